/*
 * Prepares two estimate addresses per language and opens the one that is asked for, with the
 * answers attached. The constructor joins each language's site from the build settings to its two
 * paths. A press then looks up the address by the current language and adds the model's answer
 * code, the fixed ending and the tracking text.
 */
#include "tulvia/mediators/RegistroMediator.h"

#include "tulvia/BuildSettings.h"
#include "tulvia/models/FormularioModel.h"

namespace {

struct SitePaths
{
    const char *lang;
    // Already ends in the query's first key, so the answer code can follow directly.
    const char *estimateRequest;
    // Holds the path alone; linkEmailEstimate() opens the query itself.
    const char *emailEstimate;
};

// The codes serve as keys twice, for the site in the build settings and for the current language
// at a press, so they must match both.
constexpr SitePaths Paths[] = {
    {"es", "/quedar-embarazada/solucion/mi-presupuesto?resp=",
     "/quedar-embarazada/presupuesto-personalizado"},
    {"ca",
     "/quedar-embarassada/pressupost-personalitzat?resp=", "/quedar-embarassada/mail-pressupost"},
    {"en",
     "/get-pregnant/solution/send-me-my-estimate?resp=", "/get-pregnant/send-cost-estimate-email"},
    {"it", "/rimanere-incinta/soluzione-preventivo-personalizzato?resp=",
     "/rimanere-incinta/preventivo-personalizzato"},
    {"fr", "/etre-enceinte-solution/devis-personnalise?resp=",
     "/etre-enceinte-solution/envoyez-devis-mail"},
    {"de", "/schwanger-werden/loesung/kostenvoranschlag?resp=",
     "/schwanger-werden/schicken-kostenvoranschlag"},
};

} // namespace

RegistroMediator::RegistroMediator(RegistroView &view) : SectionMediator(view, Constants::REGISTRO)
{
    for (const SitePaths &paths : Paths) {
        const QString site = buildSettings().sites.value(paths.lang);
        urlInicioObject.insert(paths.lang, site + paths.estimateRequest);
        urlSolicitarPresupuestoObject.insert(paths.lang, site + paths.emailEstimate);
    }
}

void RegistroMediator::linkWeb()
{
    openURL(urlInicioObject.value(AssetsProxy::getInstance().getLang()) +
            FormularioModel::getInstance().toString() + registroUrlFin + Constants::TRACKING);
}

void RegistroMediator::onButtonClicked(const Payload &o)
{
    if (o.id == u"goRegistro")
        linkWeb();
    else if (o.id == u"solicitarPresupuestoEmail")
        linkEmailEstimate();
    else if (o.id == u"goBack")
        navigator.setPrev();
    else if (o.id == u"logoButton" || o.id == u"inicio")
        slideTo(Constants::HOME);
}

void RegistroMediator::linkEmailEstimate()
{
    const FormularioModel &model = FormularioModel::getInstance();
    // The question mark opens the query, so the later parts start with an ampersand. The
    // treatments are those that ResultadoMediator stored in the model.
    openURL(urlSolicitarPresupuestoObject.value(AssetsProxy::getInstance().getLang()) +
            "?resp=" + model.toString() + registroUrlFin + "&treatments=" + model.getResults() +
            Constants::TRACKING);
}

/*
 * Requests treatments for the current answers, stores and announces the reply, and loads the
 * treatment pictures. Entry takes two steps: as the section begins to come in, the old request is
 * abandoned and listeners are told to start afresh; once it has arrived, the answer code is noted
 * and sent. A reply goes to the model first and then out as two updates, the entries and the end.
 */
#include "tulvia/mediators/ResultadoMediator.h"

#include "tulvia/BuildSettings.h"
#include "tulvia/components/logic/webservice/Reply.h"

// The service address is built on the Spanish site whatever the language, which affects only the
// currency passed to the parser and the picture's folder.
ResultadoMediator::ResultadoMediator(ResultadoView &view)
    : SectionMediator(view, Constants::RESULTADO)
    , baseUrl(buildSettings().sites.value("es") +
              "/wp-content/themes/vavudevezeriz/webserviceV2.php?resp=")
{
    sm.addCallback(SignalsManager::ON_WEBSERVICE_UPDATE, this,
                   &ResultadoMediator::onWebServiceUpdate);
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this,
                   [this](const Payload &o) { lang = o.lang; });
    // The id is read on completion, not at the press; loadImage() clears the loader before each
    // new file so that the two belong together.
    imageLoader.completed.add(
        *this, [this, &view] { view.renderImage(imageLoader.take(currentImageID)); });
}

void ResultadoMediator::onViewBeginLoad(const Payload &o)
{
    if (o.id != Constants::RESULTADO)
        return;
    // The answers may have changed since the last visit: neither its late reply nor its treatments
    // may pass for the new ones'.
    webServiceLoader.abandon();
    // With unchanged answers the stored treatments stay in place until the new reply replaces
    // them.
    if (formularioModel.toString() != askedCode)
        formularioModel.setResults({});
    sm.dispatchSignal(SignalsManager::ON_UPDATE_RESULTS, {.type = Constants::INIT_RESULTS});
}

void ResultadoMediator::onViewLoad(const Payload &)
{
    if (!isCurrent())
        return;
    askedCode = formularioModel.toString();
    webServiceLoader.loadData(askedCode);
}

void ResultadoMediator::onButtonClicked(const Payload &o)
{
    if (o.id == u"saberMas")
        loadImage(o.resultadoID);
    else if (o.id == u"preRegistro")
        slideTo(Constants::REGISTRO);
    else if (o.id == u"logoButton" || o.id == u"inicio")
        slideTo(Constants::HOME);
    else if (o.id == u"arrowLeft")
        slideTo(Constants::FORMULARIO);
    else if (o.id == u"popupCloseButton")
        view.closePopup();
}

void ResultadoMediator::onWebServiceUpdate(const Payload &o)
{
    if (o.state != Constants::WEBSERVICE_LOADED)
        return;
    // English alone takes pounds; other languages, and an empty one before any has been announced,
    // take euros.
    const auto reply = Reply::parse(o.data, lang == u"en" ? "GBP" : "EUR");
    if (!reply)
        return;
    // Indexes 2 and 5, for example, are stored as "2-5".
    formularioModel.setResults(reply->indexes.join(u'-'));
    sm.dispatchSignal(SignalsManager::ON_UPDATE_RESULTS,
                      {.type = Constants::ADD_ALL_RESULTS, .valores = reply->entries});
    sm.dispatchSignal(
        SignalsManager::ON_UPDATE_RESULTS,
        {.type = Constants::END_RESULTS, .tieneDonacionOvulos = reply->usesDonatedEggs});
}

void ResultadoMediator::loadImage(const QString &kind)
{
    currentImageID = kind;
    // The last press wins.
    imageLoader.clear();
    imageLoader.add(QStringLiteral("assets/images/tratamientos/%1/t_%2.gif")
                        .arg(AssetsProxy::getInstance().getLang(), kind),
                    currentImageID);
    imageLoader.start();
}

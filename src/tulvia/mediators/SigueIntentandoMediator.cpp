/*
 * Shows how many months to go on trying, and offers a fresh start or the current language's web
 * site.
 */
#include "tulvia/mediators/SigueIntentandoMediator.h"

#include "tulvia/BuildSettings.h"

SigueIntentandoMediator::SigueIntentandoMediator(SigueIntentandoView &view)
    : SectionMediator(view, Constants::SIGUE_INTENTANDO), urlObject(buildSettings().nidoraSites)
{
    // Catalan takes the Spanish address; insert() replaces an entry that is already there.
    urlObject.insert("ca", urlObject.value("es"));
    sm.addCallback(SignalsManager::ON_SIGUE_INTENTANDO_UPDATE, *this,
                   [&view](const Payload &o) { view.updateMeses(o.meses); });
}

void SigueIntentandoMediator::onButtonClicked(const Payload &o)
{
    if (o.id == u"back") {
        // With nothing excepted, the age and its band are cleared too.
        sm.dispatchSignal(SignalsManager::ON_RESET_FORM, {.except = {}});
        slideTo(Constants::EDAD);
    } else if (o.id == u"planA") {
        openURL(urlObject.value(AssetsProxy::getInstance().getLang()));
    }
}

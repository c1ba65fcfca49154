/*
 * Opens the language selector from the flag button, and moves, fades and repaints that button as
 * sections and languages change. isLanguageSelectorActive pairs two events: it is set, with a fade
 * out, when the selector begins to come in, and cleared, with a fade in, when another section has
 * arrived. Because it starts as true and the button starts transparent, the first ordinary section
 * to load brings the button in by the same path.
 */
#include "tulvia/mediators/LanguageModuleMediator.h"

#include "platform/Tween.h"
#include "tulvia/components/logic/navigator/Navigator.h"

namespace {

constexpr Duration MotionLength = 500ms;

// The flag keeps below the upper band, which lies lower on the first screens.
int flagHeight(const QString &section)
{
    if (section == Constants::HOME)
        return 95;
    return section == Constants::EDAD || section == Constants::INTENTOS ? 50 : 5;
}

} // namespace

LanguageModuleMediator::LanguageModuleMediator(LanguageModuleView &view) : view(view)
{
    sm.addCallback(SignalsManager::ON_BUTTON_CLICKED, this,
                   &LanguageModuleMediator::onButtonClicked);
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this,
                   [&view](const Payload &o) { view.updateFlag(o.lang); });
    sm.addCallback(SignalsManager::ON_VIEW_LOAD, this, &LanguageModuleMediator::onSectionArrived);
    sm.addCallback(SignalsManager::ON_VIEW_BEGIN_LOAD, this,
                   &LanguageModuleMediator::onSectionComing);
}

void LanguageModuleMediator::onAssetsLoaded(const Payload &)
{
    view.renderView();
    tween(view).autoAlpha(0);
    sm.dispatchSignal(SignalsManager::ON_VIEW_RENDERED, {.id = Constants::LANGUAGE_MODULE});
}

void LanguageModuleMediator::onButtonClicked(const Payload &o)
{
    Navigator &navigator = Navigator::getInstance();
    // This signal carries the presses of other buttons too, so their ids are dropped. The second
    // test keeps the selector from being recorded as the section to return to.
    if (o.id != Constants::LANGUAGE_MODULE ||
        navigator.getCurrentSection() == Constants::LANGUAGE_SELECTOR)
        return;
    // LanguageSelectorMediator reads this to find its way back, so it must be stored before the
    // move.
    Constants::LAST_SECTION_BEFORE_LANG = navigator.getCurrentSection();
    navigator.setView(Constants::LANGUAGE_SELECTOR, Constants::TRANSITION_DYNAMIC);
}

void LanguageModuleMediator::onSectionArrived(const Payload &o)
{
    // Without the second test, each arrival in an ordinary section would start the fade again.
    if (o.id != Constants::LANGUAGE_SELECTOR && isLanguageSelectorActive) {
        isLanguageSelectorActive = false;
        tween(view).autoAlpha(1).over(MotionLength);
    }
}

void LanguageModuleMediator::onSectionComing(const Payload &o)
{
    if (o.id != Constants::LANGUAGE_SELECTOR) {
        // An earlier move may still be running, and two tweens would pull the button towards
        // different heights.
        view.stopTweens();
        tween(view).y(flagHeight(o.id)).over(MotionLength);
    } else if (!isLanguageSelectorActive) {
        isLanguageSelectorActive = true;
        tween(view).autoAlpha(0).over(MotionLength);
    }
}

/*
 * Finds the flag whose button was pressed, asks for its language and then slides to the remembered
 * section.
 */
#include "tulvia/mediators/LanguageSelectorMediator.h"

void LanguageSelectorMediator::onButtonClicked(const Payload &o)
{
    for (const auto &flag : LanguageSelectorView::Flags) {
        if (o.id != flag.buttonID())
            continue;
        sm.dispatchSignal(SignalsManager::ON_NEW_LANGUAGE_PETITION, {.lang = flag.lang});
        const QString &last = Constants::LAST_SECTION_BEFORE_LANG;
        // TO_SET stands for no remembered section, so home takes its place.
        slideTo(last == Constants::TO_SET ? Constants::HOME : last);
    }
}

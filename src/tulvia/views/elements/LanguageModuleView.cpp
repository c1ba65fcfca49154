#include "tulvia/views/elements/LanguageModuleView.h"

#include "tulvia/components/logic/constants/Constants.h"

void LanguageModuleView::renderView()
{
    languageButton = &add<View>();
    languageButton->setX(903);
    // Never seen: the flag stays hidden until a language has been chosen.
    languageImage = &languageButton->addImage("fr_small");
    languageButton->pressed.add(*this, [this](QPointF) {
        sm.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, {.id = Constants::LANGUAGE_MODULE});
    });
}

void LanguageModuleView::updateFlag(const QString &lang)
{
    if (languageImage)
        swapImage(*languageImage, lang + "_small");
}

#pragma once

#include "tulvia/views/View.h"

/// The small flag of the current language, which leads to the language selector.
class LanguageModuleView : public View
{
public:
    void renderView();
    /// Does nothing before the build.
    void updateFlag(const QString &lang);

private:
    View *languageButton = nullptr;
    Bitmap *languageImage = nullptr;
};

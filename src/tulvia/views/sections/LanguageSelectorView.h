#pragma once

#include "tulvia/views/View.h"

class AButton;

/// The row of six flags from which the user picks her language.
class LanguageSelectorView : public View
{
public:
    struct Flag
    {
        const char *word;
        const char *lang;

        QString imageID() const { return word + QStringLiteral("_big"); }
        QString buttonID() const { return word + QStringLiteral("Big"); }
    };

    /// From left to right.
    static constexpr Flag Flags[] = {
        {"english", "en"}, {"french", "fr"},  {"italian", "it"},
        {"german", "de"},  {"spanish", "es"}, {"catalan", "ca"},
    };

    void renderView();

private:
    std::vector<AButton *> idiomasArray;
};

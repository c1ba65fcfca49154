#pragma once

#include "tulvia/components/renderables/text/Text.h"

class NineSlice;

/// A speech bubble that grows upward with its text; the origin is the tip of its tail.
class Bocadillo : public View
{
public:
    explicit Bocadillo(const QString &idImage = "bocadillo", QRgb textColor = Colour::Black);

    void setText(const QString &html);
    /// With TRANSITION_DYNAMIC the bubble shrinks away and comes back with the new text.
    void changeText(const QString &html, const QString &type);

private:
    NineSlice &image;
    Text &text;
    /// What a shrinking bubble comes back with: setText, at a language change, may overtake it.
    QString newestText;
};

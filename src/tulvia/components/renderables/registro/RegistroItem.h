#pragma once

#include "tulvia/components/renderables/text/Text.h"

/// An icon with a line or two of text beside it, on the registration screen.
class RegistroItem : public View
{
public:
    RegistroItem(const QString &id, const QString &labelID);

private:
    Bitmap &icon;
    Text &text;
};

#pragma once

#include "tulvia/components/logic/constants/Theme.h"
#include "tulvia/views/View.h"

#include <span>

class TextField;

/// A style class of one text; what it leaves unset comes from the text.
struct StyleRecord
{
    QString className;
    QString fontFamily{};
    std::optional<QRgb> color{};
    std::optional<int> fontSize{};
};

/// An HTML fragment in an embedded face, which can be bound to a text id to follow the language.
class Text : public View
{
public:
    static constexpr QLatin1StringView Left{"left"};
    static constexpr QLatin1StringView Center{"center"};

    /// Writes `size` into each of the style records that has no size.
    explicit Text(const QString &fontName, int size = 12, QRgb color = Colour::White,
                  const QString &initialText = {}, int width = 400, const QString &align = Left,
                  int leading = 5, bool underline = false, std::span<StyleRecord> styleSheets = {});

    const QString &text() const { return currentText; }
    void setText(const QString &html);

    // Neither loads anything before the next language change.
    void bindToID(const QString &textID);
    void changeBindedID(const QString &textID);

    // The extent of the words, not of the box that they wrap in.
    qreal width() const override;
    qreal height() const override;
    qreal globalWidth() const { return width(); }
    qreal globalHeight() const { return height(); }

    /// Colours all of the text, its styled spans too.
    void color(QRgb c);

private:
    TextField *tf = nullptr;
    QString currentText;
    QString id;
};

/*
 * Wraps a TextField: the constructor turns its arguments and style records into the field's
 * format, and setText hands over the HTML. Once bound, a text fetches its words by id at each
 * language change. Its size is that of the present words, so a caller that placed it by its height
 * must place it again when they change.
 */
#include "tulvia/components/renderables/text/Text.h"

#include "platform/Fonts.h"
#include "platform/TextField.h"

#include <mutex>

namespace {

// Which files these are is a build setting. Every text is set in italic, so the upright names
// share the italic files.
void registerFaces()
{
    Fonts::add(":/fonts/serif-italic", QFont::Normal, {Face::GeorgiaItalic, Face::Georgia});
    Fonts::add(":/fonts/serif-bold-italic", QFont::Bold,
               {Face::GeorgiaBoldItalic, Face::BoldItalicFamily, Face::BoldFamily});
    Fonts::add(":/fonts/sans-bold-italic", QFont::Bold, {Face::FrutigerBold});
}

} // namespace

Text::Text(const QString &fontName, int size, QRgb color, const QString &initialText, int width,
           const QString &align, int leading, bool underline, std::span<StyleRecord> styleSheets)
{
    // The faces must be registered before the first field is built, and only once for all texts.
    static std::once_flag facesRegistered;
    std::call_once(facesRegistered, registerFaces);

    TextField::Format format{
        .base = {fontName, size, color},
        .width = width,
        .isCentred = align == Center,
        .leading = leading,
        .isUnderlined = underline,
    };
    for (StyleRecord &record : styleSheets) {
        // The span refers to the caller's own records, so a size filled in here stays in them:
        // with a text size of 34, an unset record becomes 34 and one of 20 keeps 20.
        record.fontSize = record.fontSize.value_or(size);
        format.classes.insert(record.className, {record.fontFamily, *record.fontSize,
                                                 record.color ? QColor(*record.color) : QColor()});
    }

    tf = &add<TextField>(std::move(format));
    tf->cacheAsBitmap();
    setText(initialText);
}

void Text::setText(const QString &html)
{
    currentText = html;
    tf->setHtml(html);
}

void Text::bindToID(const QString &textID)
{
    changeBindedID(textID);
    // The callback reads the id when the signal comes, so changeBindedID redirects a bound text
    // without a new callback.
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this,
                   [this](const Payload &) { setText(assets.getText(id)); });
}

void Text::changeBindedID(const QString &textID)
{
    id = textID;
    name = textID;
}

qreal Text::width() const
{
    return tf->extent().width();
}

qreal Text::height() const
{
    return tf->extent().height();
}

void Text::color(QRgb c)
{
    tf->setColor(c);
}

/*
 * Keeps a table from names to a font family and weight, filled by add and read by italic, so a
 * face must be added before it is asked for. An unknown name gives a warning and a font with an
 * empty family and normal weight.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {

struct Face
{
    QString family;
    QFont::Weight weight = QFont::Normal;
};

QHash<QString, Face> faces;

} // namespace

void Fonts::add(const QString &file, QFont::Weight weight, const QStringList &names)
{
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0)
        return qWarning("Cannot read the font %s", qPrintable(file));
    // Only the file's first family is used, and a name that is added again takes the later face.
    for (const QString &name : names)
        faces.insert(name, {QFontDatabase::applicationFontFamilies(id).value(0), weight});
}

QFont Fonts::italic(const QString &name, int size)
{
    if (!faces.contains(name))
        qWarning("No face is named \"%s\"", qPrintable(name));
    const Face face = faces.value(name);

    QFont font(QStringList{face.family});
    font.setWeight(face.weight);
    font.setItalic(true);
    font.setPixelSize(size);
    // Unhinted, a text wraps at the same words on every screen and at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/*
 * Serves pictures and texts by id. The atlas and the texts of all languages are parsed from
 * embedded files in the constructor, while the sprite sheet arrives later through the loader that
 * loadAssets starts. Pictures can therefore be cut out only after ON_ASSETS_COMPLETED, but sizes
 * and texts are there at once. A language request changes which text table getText reads.
 */
#include "tulvia/components/logic/workers/AssetsWorker.h"

#include <QCoreApplication>
#include <QResource>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Each code needs an embedded file, such as textos_es.xml for "es".
constexpr const char *Languages[] = {"es", "en", "de", "fr", "ca", "it"};
constexpr auto SheetKey = "sheet"_L1;

QByteArray embedded(const QString &path)
{
    // A path that does not exist gives empty data, which forEachEntry then reports as a broken
    // file.
    return QResource(u":/"_s + path).uncompressedData();
}

/// Calls `read` at the start of each child of the root that has the name; it reads to the child's
/// end.
void forEachEntry(const QByteArray &xml, QStringView name,
                  const std::function<void(QXmlStreamReader &)> &read)
{
    QXmlStreamReader reader(xml);
    // Steps onto the root. Each later call finds the next child, or returns false at the root's
    // end, which works only if every child has been read to its own end.
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        if (reader.name() == name)
            read(reader);
        else
            reader.skipCurrentElement();
    }
    // Entries read before the error stay in the caller's table.
    if (reader.hasError())
        qWarning("A built-in file is broken at line %lld: %s", reader.lineNumber(),
                 qPrintable(reader.errorString()));
}

} // namespace

AssetsWorker::AssetsWorker() : _xml(parseAtlas(embedded(u"assets/images/sheet1024.xml"_s)))
{
    for (const QString lang : Languages)
        xmlIdiomas.insert(lang, parseTexts(embedded(u"assets/textos/textos_%1.xml"_s.arg(lang))));
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_PETITION, this,
                   &AssetsWorker::onNewLanguagePetition);

    loader.progressed.add(*this, [this](double done) {
        sm.dispatchSignal(SignalsManager::ON_LOADING, {.percent = done, .ratio_loaded = done});
    });
    loader.completed.add(*this, [this] {
        // The sheet is stored before the signal goes out, so that listeners can ask for pictures
        // at once.
        tileSheetBitmapData = loader.take(SheetKey);
        sm.dispatchSignal(SignalsManager::ON_ASSETS_COMPLETED, {.id = u"1"_s});
    });
    // Without its pictures the app could only show its loading text for ever.
    loader.failed.add(*this, [](const QString &path) {
        qCritical("Cannot read the sprite sheet %s", qPrintable(path));
        QCoreApplication::exit(EXIT_FAILURE);
    });
}

AssetsWorker::Atlas AssetsWorker::parseAtlas(const QByteArray &xml)
{
    Atlas atlas;
    forEachEntry(xml, u"SubTexture", [&](QXmlStreamReader &reader) {
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto number = [&](const char *name) {
            // Going through double accepts "12.0" as 12; a missing or unreadable attribute becomes
            // 0.
            return int(attributes.value(name).toDouble());
        };
        atlas.insert(attributes.value("nameID").toString(),
                     {number("x"), number("y"), number("width"), number("height")});
        // Consumes the element's end, as forEachEntry expects.
        reader.skipCurrentElement();
    });
    return atlas;
}

AssetsWorker::TextTable AssetsWorker::parseTexts(const QByteArray &xml)
{
    TextTable table;
    forEachEntry(xml, u"nodo", [&](QXmlStreamReader &reader) {
        // Makes the entry even if the node is empty, so getText does not report an empty text as
        // missing.
        QString &text = table[reader.attributes().value("id").toString()];
        // The error test ends the loop on a truncated file, where no end element would ever come.
        while (reader.readNext() != QXmlStreamReader::EndElement && !reader.hasError()) {
            // The indentation around a CDATA section is layout; the spaces inside it are text.
            if (reader.isCDATA() || (reader.isCharacters() && !reader.isWhitespace()))
                text += reader.text();
        }
    });
    return table;
}

void AssetsWorker::loadAssets()
{
    loader.add(u"assets/images/sheet1024.png"_s, SheetKey);
    loader.start();
}

QPixmap AssetsWorker::getBitmapData(const QString &id) const
{
    const QRect entry = entryOf(id);
    // Asked for an empty rectangle, QPixmap copies all of itself.
    return entry.isEmpty() ? QPixmap() : tileSheetBitmapData.copy(entry);
}

QString AssetsWorker::getText(const QString &id) const
{
    // An unknown language gives an empty table, so each lookup warns and returns an empty string.
    const TextTable table = xmlIdiomas.value(currentLanguage);
    if (!table.contains(id))
        qWarning("The text \"%s\" is missing in \"%s\"", qPrintable(id),
                 qPrintable(currentLanguage));
    return table.value(id);
}

QRect AssetsWorker::entryOf(const QString &id) const
{
    // Callers leave out the extension that the atlas keeps: "logo" looks up "logo.png". A missing
    // picture gives a null rectangle, hence a size of 0 by 0.
    const QRect entry = _xml.value(id + ".png"_L1);
    if (entry.isNull())
        qWarning("The picture \"%s\" is missing", qPrintable(id));
    return entry;
}

void AssetsWorker::onNewLanguagePetition(const Payload &o)
{
    // Set before the signal, so that listeners already get the new language from getText.
    currentLanguage = o.lang;
    sm.dispatchSignal(SignalsManager::ON_NEW_LANGUAGE_READY, {.lang = currentLanguage});
}

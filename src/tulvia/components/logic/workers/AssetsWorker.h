#pragma once

#include "platform/FileLoader.h"
#include "tulvia/components/logic/controller/Controller.h"

/// The asset service's data side: the atlas, the sprite sheet, the text tables and the language.
class AssetsWorker : public Controller
{
public:
    /// Picture rectangles by `nameID`.
    using Atlas = QHash<QString, QRect>;
    /// Texts by id.
    using TextTable = QHash<QString, QString>;

    AssetsWorker();

    static Atlas parseAtlas(const QByteArray &xml);
    static TextTable parseTexts(const QByteArray &xml);

    void loadAssets();

    QPixmap getBitmapData(const QString &id) const;
    QSize getSize(const QString &id) const { return entryOf(id).size(); }
    QString getText(const QString &id) const;
    QString getLang() const { return currentLanguage; }

private:
    QRect entryOf(const QString &id) const;
    void onNewLanguagePetition(const Payload &o);

    FileLoader loader;
    Atlas _xml;
    QString currentLanguage = "es";
    QHash<QString, TextTable> xmlIdiomas;
    QPixmap tileSheetBitmapData;
};

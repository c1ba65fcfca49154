#pragma once

#include "platform/Bitmap.h"

class AssetsWorker;

/// The one source of pictures, picture sizes, texts and the current language.
///
/// It answers from the moment it is put on the display, whose root then owns it; pictures exist
/// only after ON_ASSETS_COMPLETED.
class AssetsProxy : public DisplayObject
{
    struct SingletonEnforcer;

public:
    explicit AssetsProxy(SingletonEnforcer);
    ~AssetsProxy() override;
    static AssetsProxy &getInstance();

    void loadAssets();

    // Each call makes new pixels.
    std::unique_ptr<Bitmap> getImage(const QString &id) const;
    QPixmap getBitmapData(const QString &id) const;

    QSize getSize(const QString &id) const;
    /// Empty when the current language has no such text.
    QString getText(const QString &id) const;
    QString getLang() const;

private:
    static inline AssetsProxy *_instance = nullptr;
    std::unique_ptr<AssetsWorker> assetsWorker;
};

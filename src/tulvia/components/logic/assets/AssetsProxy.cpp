/*
 * Passes its requests on to an AssetsWorker, which is created when the object is first added to
 * the stage. The object must therefore be on the stage before the first request; getInstance()
 * alone does not create the worker.
 */
#include "tulvia/components/logic/assets/AssetsProxy.h"

#include "tulvia/components/logic/workers/AssetsWorker.h"

struct AssetsProxy::SingletonEnforcer
{};

AssetsProxy::AssetsProxy(SingletonEnforcer)
{
    addedToStage.add(*this, [this] {
        if (!assetsWorker)
            assetsWorker = std::make_unique<AssetsWorker>();
    });
}

AssetsProxy::~AssetsProxy()
{
    // Lets getInstance() build a new object after this one has been destroyed, instead of
    // returning a dangling pointer.
    _instance = nullptr;
}

AssetsProxy &AssetsProxy::getInstance()
{
    if (!_instance)
        _instance = new AssetsProxy(SingletonEnforcer{});
    return *_instance;
}

void AssetsProxy::loadAssets()
{
    assetsWorker->loadAssets();
}

std::unique_ptr<Bitmap> AssetsProxy::getImage(const QString &id) const
{
    auto image = std::make_unique<Bitmap>(getBitmapData(id));
    image->name = id;
    return image;
}

QPixmap AssetsProxy::getBitmapData(const QString &id) const
{
    return assetsWorker->getBitmapData(id);
}

QSize AssetsProxy::getSize(const QString &id) const
{
    return assetsWorker->getSize(id);
}

QString AssetsProxy::getText(const QString &id) const
{
    return assetsWorker->getText(id);
}

QString AssetsProxy::getLang() const
{
    return assetsWorker->getLang();
}

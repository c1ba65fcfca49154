#pragma once

#include "tulvia/components/logic/assets/AssetsProxy.h"
#include "tulvia/components/logic/signals/SignalsManager.h"

/// The base of every screen and widget: a container that reaches the asset service and the bus.
class View : public DisplayObject
{
public:
    /// A filled rectangle from the origin; it takes the pointer also when it is transparent.
    static std::unique_ptr<DisplayObject> getRectangleShape(int w, int h, QRgb color = 0xFF3300,
                                                            qreal alpha = 1);

    Bitmap &addImage(const QString &id, QPointF at = {});

protected:
    /// Releases the pixels that `image` shows and puts a fresh copy of the picture `id` in.
    void swapImage(Bitmap &image, const QString &id) const;

    AssetsProxy &assets = AssetsProxy::getInstance();
    SignalsManager &sm = SignalsManager::getInstance();
};

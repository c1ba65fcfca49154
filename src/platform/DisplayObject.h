#pragma once

#include "platform/Signal.h"

#include <QGraphicsItem>

#include <concepts>
#include <optional>

class BitmapCache;
class Stage;
class Tween;

/// A node of the display tree: a container, and the base of everything that draws.
///
/// The graphics item is a private base because every change has to pass through here: unlike Qt's
/// own cache, ours holds an object together with its children.
class DisplayObject : private QGraphicsItem, public Owner
{
public:
    DisplayObject();
    ~DisplayObject() override;

    /// Makes a topmost child that this object owns.
    template <std::derived_from<DisplayObject> T, class... Args>
    T &add(Args &&...args)
    {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <std::derived_from<DisplayObject> T>
    T &adopt(std::unique_ptr<T> child)
    {
        T &adopted = *child.release();
        addChild(adopted);
        return adopted;
    }

    /// Puts an object on top of this one's children, or raises it there. Children are destroyed
    /// with their parent, so one that has an owner of its own must not outlive it.
    void addChild(DisplayObject &child);
    /// Takes a child off the display without destroying it; ignores any other object.
    void removeChild(DisplayObject &child);

    DisplayObject *parent() const;
    /// From bottom to top.
    std::vector<DisplayObject *> children() const;
    /// Null while the object is off the display.
    Stage *stage() const;

    qreal x() const { return pos().x(); }
    qreal y() const { return pos().y(); }
    QPointF position() const { return pos(); }
    void setX(qreal x) { setPosition({x, y()}); }
    void setY(qreal y) { setPosition({x(), y}); }
    void setPosition(QPointF position);

    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    void setScale(qreal scale) { setScaleXY(scale, scale); }
    void setScaleXY(qreal scaleX, qreal scaleY);

    /// Degrees, clockwise about the origin.
    qreal rotation() const { return QGraphicsItem::rotation(); }
    void setRotation(qreal degrees);

    qreal alpha() const { return opacity(); }
    void setAlpha(qreal alpha);

    /// False also while an ancestor is hidden.
    bool isVisible() const { return QGraphicsItem::isVisible(); }
    void setVisible(bool visible);

    /// What the object and its children cover, in its own units and in its parent's.
    QRectF contentBounds() const;
    QRectF bounds() const { return mapRectToParent(contentBounds()); }

    /// In the parent's units. Setting a size scales the content to it.
    virtual qreal width() const { return bounds().width(); }
    virtual qreal height() const { return bounds().height(); }
    virtual void setWidth(qreal width);
    void setHeight(qreal height);

    QPointF mapFromStage(QPointF point) const { return mapFromScene(point); }
    QRectF mapToStage(const QRectF &rect) const { return mapRectToScene(rect); }
    /// Screen pixels to one of this object's units.
    qreal stageScale() const;

    /// Draws the object and its children from one bitmap, made anew only when they change. The
    /// object's own position, scale, rotation and opacity apply to that bitmap.
    void cacheAsBitmap();

    /// Ends the object's tweens, also those that are still waiting.
    void stopTweens();

    /// While false, the pointer passes through the object and its children.
    void setPointerEnabled(bool enabled) { m_isPointerEnabled = enabled; }
    /// The topmost visible object of this tree at a point of the stage, whatever its opacity.
    DisplayObject *hitTest(QPointF stagePoint);

    /// Says what the object stands for, to tests and debuggers.
    QString name;

    // Pointer events carry the position in screen pixels and go to the object under the pointer
    // and then to its ancestors.
    Signal<QPointF> pressed;
    Signal<QPointF> doublePressed; ///< Follows `pressed`.
    Signal<QPointF> moved;
    Signal<QPointF> released;
    Signal<QPointF> clicked;
    // These two stay with the objects that got the press, wherever the pointer goes.
    Signal<QPointF> dragged;
    Signal<QPointF> dragEnded; ///< Also when the pointer is replaced or cancelled.

    Signal<> addedToStage;

protected:
    /// The box of what the object itself draws, without its children.
    virtual QRectF ownBounds() const { return {}; }
    virtual QRectF inkBounds() const { return ownBounds(); }
    virtual QRectF hitArea() const { return ownBounds(); }
    virtual void draw(QPainter &) const {}

    /// To be called before what the object draws, or its bounds, change.
    void aboutToChange();

    const std::optional<QRectF> &clip() const { return m_clip; }
    void setClip(const QRectF &clip);

private:
    friend class Stage;
    friend class Tween;

    QRectF boundingRect() const final;
    QPainterPath shape() const final;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) final;

    QRectF treeInkBounds() const;
    void drawTree(QPainter &painter) const;
    bool hasCachedAncestor() const;
    void dropCaches();
    void dropAncestorsCaches();
    void announceAddedToStage();

    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    qreal m_topZ = 0;
    bool m_isPointerEnabled = true;
    bool m_isShown = true;
    std::optional<QRectF> m_clip;
    std::unique_ptr<BitmapCache> m_cache;
    mutable std::optional<QRectF> m_cacheBounds;
    std::vector<std::unique_ptr<Tween>> m_tweens;
};

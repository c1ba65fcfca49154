/*
 * Keeps a tree of display objects on top of Qt's graphics items and drops each cached bitmap that
 * a change makes outdated. A change to what an object draws drops its own cache and its
 * ancestors'; a change of place, scale, rotation, opacity or visibility drops only the ancestors',
 * as its own bitmap is painted with these applied. Under a cached ancestor an object paints
 * nothing by itself: the topmost cached object renders the whole tree below it.
 */
#include "platform/DisplayObject.h"

#include "platform/BitmapCache.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <QPainter>

DisplayObject::DisplayObject()
{
    // A plain container has nothing to paint, so the scene may skip it until aboutToChange clears
    // the flag.
    setFlag(ItemHasNoContents);
}

DisplayObject::~DisplayObject()
{
    dropAncestorsCaches();
    // Left to the graphics item, the children would find their parent half destroyed.
    for (DisplayObject *child : children())
        delete child;
}

void DisplayObject::addChild(DisplayObject &child)
{
    // Read before the move, which brings the child into this scene. A child that is merely raised
    // must not be announced again.
    const bool wasOnStage = child.scene();
    child.setZValue(++m_topZ);
    child.setParentItem(this);
    dropCaches();
    if (scene() && !wasOnStage)
        child.announceAddedToStage();
}

void DisplayObject::removeChild(DisplayObject &child)
{
    if (child.parent() != this)
        return;
    dropCaches();
    // Taking an item out of the scene also parts it from its parent, and leaves it to the caller
    // to destroy.
    if (scene())
        scene()->removeItem(&child);
    else
        child.setParentItem(nullptr);
}

DisplayObject *DisplayObject::parent() const
{
    // The cast relies on the tree holding nothing but DisplayObjects.
    return static_cast<DisplayObject *>(parentItem());
}

std::vector<DisplayObject *> DisplayObject::children() const
{
    std::vector<DisplayObject *> objects;
    for (QGraphicsItem *item : childItems())
        objects.push_back(static_cast<DisplayObject *>(item));
    return objects;
}

Stage *DisplayObject::stage() const
{
    return scene() ? static_cast<Stage *>(scene()->views().constFirst()) : nullptr;
}

void DisplayObject::setPosition(QPointF position)
{
    if (position == pos())
        return;
    dropAncestorsCaches();
    setPos(position);
}

void DisplayObject::setScaleXY(qreal scaleX, qreal scaleY)
{
    if (scaleX == m_scaleX && scaleY == m_scaleY)
        return;
    dropAncestorsCaches();
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    setTransform(QTransform::fromScale(scaleX, scaleY));
}

void DisplayObject::setRotation(qreal degrees)
{
    dropAncestorsCaches();
    QGraphicsItem::setRotation(degrees);
}

void DisplayObject::setAlpha(qreal alpha)
{
    dropAncestorsCaches();
    setOpacity(alpha);
}

void DisplayObject::setVisible(bool visible)
{
    // Compared with the object's own flag, since isVisible() is false under a hidden ancestor too,
    // and a call to hide the object there would be lost.
    if (visible == m_isShown)
        return;
    dropAncestorsCaches();
    m_isShown = visible;
    QGraphicsItem::setVisible(visible);
}

// A clip sets the size, whatever the content covers. Hidden children count here, unlike in
// treeInkBounds.
QRectF DisplayObject::contentBounds() const
{
    if (m_clip)
        return *m_clip;
    QRectF bounds = ownBounds();
    for (const DisplayObject *child : children())
        bounds |= child->bounds();
    return bounds;
}

void DisplayObject::setWidth(qreal width)
{
    // The content is measured unscaled, so the new scale replaces the old one: 200 units set to a
    // width of 50 get 0.25. Empty content keeps its scale, as there is nothing to divide by.
    if (const qreal own = contentBounds().width(); own > 0)
        setScaleXY(width / own, m_scaleY);
}

void DisplayObject::setHeight(qreal height)
{
    if (const qreal own = contentBounds().height(); own > 0)
        setScaleXY(m_scaleX, height / own);
}

qreal DisplayObject::stageScale() const
{
    // The determinant is the factor by which areas grow, so its root is a mean scale: 2 across and
    // 8 down give 4. Rotation and mirroring do not alter it.
    return std::sqrt(std::abs(sceneTransform().determinant()));
}

void DisplayObject::cacheAsBitmap()
{
    m_cache = std::make_unique<BitmapCache>();
    // Needed for a plain container as well: while it is flagged as having no contents, paint would
    // not be called and the cache never shown.
    aboutToChange();
}

void DisplayObject::stopTweens()
{
    m_tweens.clear();
}

DisplayObject *DisplayObject::hitTest(QPointF stagePoint)
{
    // A scale of zero cannot be inverted, so no point could be mapped back into the object.
    if (!m_isShown || !m_isPointerEnabled || m_scaleX == 0 || m_scaleY == 0)
        return nullptr;
    const QPointF point = mapFromScene(stagePoint);
    if (m_clip && !m_clip->contains(point))
        return nullptr;

    // Children come from bottom to top and are tried in reverse. They go before the object's own
    // area, since they lie on top of it.
    const auto below = children();
    for (auto child = below.rbegin(); child != below.rend(); ++child) {
        if (DisplayObject *hit = (*child)->hitTest(stagePoint))
            return hit;
    }
    return hitArea().contains(point) ? this : nullptr;
}

void DisplayObject::aboutToChange()
{
    setFlag(ItemHasNoContents, false);
    // Has to run while the old bounds still hold, or the scene would lose track of the area to
    // repaint.
    prepareGeometryChange();
    dropCaches();
}

void DisplayObject::setClip(const QRectF &clip)
{
    aboutToChange();
    m_clip = clip;
    setFlag(ItemClipsChildrenToShape);
}

QRectF DisplayObject::boundingRect() const
{
    // With a cache the object paints for its children too, so its box must cover the whole tree.
    // That box is worked out on demand and kept until the cache is dropped.
    if (!m_cache)
        return m_clip.value_or(inkBounds());
    if (!m_cacheBounds)
        m_cacheBounds = treeInkBounds();
    return *m_cacheBounds;
}

QPainterPath DisplayObject::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void DisplayObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (hasCachedAncestor())
        return;
    if (!m_cache)
        return draw(*painter);
    // Takes the parent's scale and not the object's own, so that an object that grows or shrinks
    // by itself stretches its bitmap instead of rendering it for each frame.
    m_cache->paint(*painter, boundingRect(), parent() ? parent()->stageScale() : 1,
                   [this](QPainter &cachePainter) { drawTree(cachePainter); });
}

QRectF DisplayObject::treeInkBounds() const
{
    QRectF bounds = inkBounds();
    for (const DisplayObject *child : children()) {
        if (child->m_isShown)
            bounds |= child->mapRectToParent(child->treeInkBounds());
    }
    return m_clip ? bounds & *m_clip : bounds;
}

void DisplayObject::drawTree(QPainter &painter) const
{
    if (m_clip)
        painter.setClipRect(*m_clip, Qt::IntersectClip);
    draw(painter);
    for (const DisplayObject *child : children()) {
        if (!child->m_isShown)
            continue;
        // Qt does not place the children in this drawing, so transform and opacity are applied by
        // hand, and restored before the next sibling. A child's own cache is not used here.
        painter.save();
        painter.setTransform(child->itemTransform(this), true);
        painter.setOpacity(painter.opacity() * child->alpha());
        child->drawTree(painter);
        painter.restore();
    }
}

bool DisplayObject::hasCachedAncestor() const
{
    return parent() && (parent()->m_cache || parent()->hasCachedAncestor());
}

void DisplayObject::dropCaches()
{
    // Goes on upwards even without a cache here, since an ancestor further up may hold these
    // pixels.
    if (m_cache) {
        prepareGeometryChange();
        m_cache->drop();
        m_cacheBounds.reset();
    }
    dropAncestorsCaches();
}

void DisplayObject::dropAncestorsCaches()
{
    if (parent())
        parent()->dropCaches();
}

void DisplayObject::announceAddedToStage()
{
    // Taken first: children that a listener adds are told by addChild.
    const auto below = children();
    addedToStage.dispatch();
    for (DisplayObject *child : below)
        child->announceAddedToStage();
}

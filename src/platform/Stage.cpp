#include "platform/Stage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace {

using Chain = std::vector<Weak<DisplayObject>>;

void send(const Chain &chain, Signal<QPointF> DisplayObject::*signal, QPointF point)
{
    for (const auto &link : chain) {
        if (DisplayObject *object = link.get())
            (object->*signal).dispatch(point);
    }
}

Chain shared(Chain chain, const Chain &other)
{
    std::erase_if(chain, [&](const auto &link) {
        return std::ranges::count(other, link.get(), &Weak<DisplayObject>::get) == 0;
    });
    return chain;
}

} // namespace

Stage::Stage()
{
    // The tree is small and mostly in motion: an index would cost more than it saves.
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene.addItem(m_root.get());
    setScene(&m_scene);

    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setInteractive(false);
    setBackgroundBrush(Qt::white);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
}

QSize Stage::contentSize() const
{
    // Right after show() only the native window knows a size given with -qwindowgeometry.
    return windowHandle() ? windowHandle()->size() : size();
}

void Stage::anchorContentTopLeft()
{
    // A scene smaller than any window can't be scrolled; what lies outside it is still drawn.
    setSceneRect(0, 0, 1, 1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Stage::useLowQuality()
{
    setRenderHints(QPainter::TextAntialiasing);
}

void Stage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_isDown = true;
    m_lastPressed = chainAt(event->position());
    send(m_lastPressed, &DisplayObject::pressed, event->position());
}

void Stage::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends this in place of the second press, which still has to count as one.
    const Chain first = m_lastPressed;
    mousePressEvent(event);
    send(shared(m_lastPressed, first), &DisplayObject::doublePressed, event->position());
}

void Stage::mouseMoveEvent(QMouseEvent *event)
{
    send(chainAt(event->position()), &DisplayObject::moved, event->position());
    if (m_isDown)
        send(m_lastPressed, &DisplayObject::dragged, event->position());
}

void Stage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_isDown)
        return;
    m_isDown = false;
    const Chain under = chainAt(event->position());
    send(m_lastPressed, &DisplayObject::dragEnded, event->position());
    send(under, &DisplayObject::released, event->position());
    send(shared(under, m_lastPressed), &DisplayObject::clicked, event->position());
}

void Stage::keyPressEvent(QKeyEvent *event)
{
    keyPressed.dispatch(event->key());
}

void Stage::paintEvent(QPaintEvent *event)
{
    QGraphicsView::paintEvent(event);
    if (!std::exchange(m_hasPainted, true))
        firstPainted.dispatch();
}

Stage::Chain Stage::chainAt(QPointF point) const
{
    Chain chain;
    for (DisplayObject *object = m_root->hitTest(point); object; object = object->parent())
        chain.emplace_back(*object);
    return chain;
}

#include "platform/Stage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

namespace {

using Chain = std::vector<Weak<DisplayObject>>;

/// An id that no finger has.
constexpr int Mouse = -1;
/// How far apart, in pixels, two taps that mean the same spot may land.
constexpr int Fingertip = 40;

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
    // The mouse events that Qt would make of touches follow only the first finger.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // A scroll area would take a thumb and a moving finger for a wish to scroll.
    viewport()->ungrabGesture(Qt::PanGesture);
}

QSize Stage::contentSize() const
{
    // The widget hears of a new size later than the native window.
    return windowHandle() ? windowHandle()->size() : size();
}

void Stage::shrinkToScreen()
{
    QWindow &window = *windowHandle();
    const QRect room = screen()->availableGeometry().marginsRemoved(window.frameMargins());
    QRect fitted({}, window.size().boundedTo(room.size()));
    if (fitted.size() == window.size())
        return;
    fitted.moveCenter(room.center());
    window.setGeometry(fitted);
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

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && windowHandle()->isExposed() &&
        !std::exchange(m_wasExposed, true))
        firstExposed.dispatch();
    return QGraphicsView::eventFilter(watched, event);
}

bool Stage::viewportEvent(QEvent *event)
{
    // A touchpad's touches are not on the screen: it works the mouse.
    const auto *touches = dynamic_cast<QTouchEvent *>(event);
    if (!touches || touches->deviceType() == QInputDevice::DeviceType::TouchPad)
        return QGraphicsView::viewportEvent(event);

    if (event->type() != QEvent::TouchCancel)
        touch(*touches);
    else if (m_pointer != Mouse)
        cancel();
    event->accept();
    return true;
}

void Stage::showEvent(QShowEvent *event)
{
    // Only the native window is told of an exposure, and it did not exist until now.
    windowHandle()->installEventFilter(this);
    QGraphicsView::showEvent(event);
}

void Stage::mousePressEvent(QMouseEvent *event)
{
    // Some systems follow a touch with mouse events of their own making.
    if (event->button() == Qt::LeftButton &&
        event->deviceType() != QInputDevice::DeviceType::TouchScreen)
        press(Mouse, event->position());
}

void Stage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this in place of the second press, which still has to count as one.
    mousePressEvent(event);
}

void Stage::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pointer.value_or(Mouse) == Mouse)
        moveTo(event->position());
}

void Stage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pointer != Mouse)
        return;
    m_position = event->position();
    release();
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

void Stage::touch(const QTouchEvent &event)
{
    // The present pointer first: it may lift in the same event in which the next one lands.
    for (const QEventPoint &finger : event.points()) {
        if (finger.id() != m_pointer || finger.state() == QEventPoint::Pressed)
            continue;
        if (finger.position() != m_position)
            moveTo(finger.position());
        if (finger.state() == QEventPoint::Released)
            release();
    }
    for (const QEventPoint &finger : event.points()) {
        if (finger.state() == QEventPoint::Pressed)
            press(finger.id(), finger.position());
    }
}

void Stage::press(int pointer, QPointF point)
{
    cancel();
    m_pointer = pointer;
    m_position = point;

    const Duration now = Clock::getInstance().now();
    const Duration interval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool isDouble = isNearFirstPress() && now - m_firstPress->time <= interval;
    m_firstPress = isDouble ? std::nullopt : std::optional(Press{point, now});

    const Chain before = std::exchange(m_lastPressed, chainAt(point));
    send(m_lastPressed, &DisplayObject::pressed, point);
    if (isDouble)
        send(shared(m_lastPressed, before), &DisplayObject::doublePressed, point);
}

void Stage::moveTo(QPointF point)
{
    m_position = point;
    send(chainAt(point), &DisplayObject::moved, point);
    if (!m_pointer)
        return;
    // Two quick strokes from the same spot are no double press.
    if (!isNearFirstPress())
        m_firstPress.reset();
    send(m_lastPressed, &DisplayObject::dragged, point);
}

void Stage::release()
{
    const Chain under = chainAt(m_position);
    endDrag();
    send(under, &DisplayObject::released, m_position);
    send(shared(under, m_lastPressed), &DisplayObject::clicked, m_position);
}

void Stage::endDrag()
{
    m_pointer.reset();
    send(m_lastPressed, &DisplayObject::dragEnded, m_position);
}

void Stage::cancel()
{
    if (!m_pointer)
        return;
    m_firstPress.reset();
    endDrag();
}

bool Stage::isNearFirstPress() const
{
    const int reach =
        m_pointer == Mouse ? QGuiApplication::styleHints()->mouseDoubleClickDistance() : Fingertip;
    return m_firstPress && QLineF(m_firstPress->point, m_position).length() <= reach;
}

Stage::Chain Stage::chainAt(QPointF point) const
{
    Chain chain;
    for (DisplayObject *object = m_root->hitTest(point); object; object = object->parent())
        chain.emplace_back(*object);
    return chain;
}

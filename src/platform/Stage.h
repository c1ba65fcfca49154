#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"

#include <QGraphicsScene>
#include <QGraphicsView>

class QTouchEvent;

/// The window and the root of the display tree; turns mouse, touch and key input into signals.
///
/// There is one pointer: the mouse or finger that pressed last.
class Stage : public QGraphicsView
{
public:
    Stage();

    DisplayObject &root() { return *m_root; }

    /// The size of the window's content area.
    QSize contentSize() const;
    /// Makes a window that is too large fit its screen, frame included. The frame is not known
    /// before the first exposure.
    void shrinkToScreen();

    /// Keeps the content at the top-left corner, unscaled, whatever becomes of the window.
    void anchorContentTopLeft();
    /// Smooths nothing but text.
    void useLowQuality();

    /// Carries a Qt::Key, at every repeat too.
    Signal<int> keyPressed;
    // Some platforms send these two from inside show().
    Signal<> firstExposed; ///< The window manager has given the window its size.
    Signal<> firstPainted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// An object and its ancestors; any of them may be destroyed while an event goes round.
    using Chain = std::vector<Weak<DisplayObject>>;

    struct Press
    {
        QPointF point;
        Duration time;
    };

    void touch(const QTouchEvent &event);
    void press(int pointer, QPointF point);
    void moveTo(QPointF point);
    void release();
    void endDrag();
    /// Ends the drag, and lets the press count for neither a click nor a double press.
    void cancel();
    bool isNearFirstPress() const;
    Chain chainAt(QPointF point) const;

    QGraphicsScene m_scene;
    std::unique_ptr<DisplayObject> m_root = std::make_unique<DisplayObject>();
    Chain m_lastPressed;
    /// The id of the finger, or the mouse's, while it is down.
    std::optional<int> m_pointer;
    QPointF m_position;
    /// The last press, for as long as another could make a double press of it.
    std::optional<Press> m_firstPress;
    bool m_wasExposed = false;
    bool m_hasPainted = false;
};

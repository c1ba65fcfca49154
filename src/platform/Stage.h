#pragma once

#include "platform/DisplayObject.h"

#include <QGraphicsScene>
#include <QGraphicsView>

/// The window and the root of the display tree; turns mouse, touch and key input into signals.
class Stage : public QGraphicsView
{
public:
    Stage();

    DisplayObject &root() { return *m_root; }

    /// The size of the window's content area.
    QSize contentSize() const;

    /// Keeps the content at the top-left corner, unscaled, whatever becomes of the window.
    void anchorContentTopLeft();
    /// Smooths nothing but text.
    void useLowQuality();

    /// Carries a Qt::Key, at every repeat too.
    Signal<int> keyPressed;
    Signal<> firstPainted;

protected:
    // Qt turns an unclaimed touch into these mouse events.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// An object and its ancestors; any of them may be destroyed while an event goes round.
    using Chain = std::vector<Weak<DisplayObject>>;

    Chain chainAt(QPointF point) const;

    QGraphicsScene m_scene;
    std::unique_ptr<DisplayObject> m_root = std::make_unique<DisplayObject>();
    Chain m_lastPressed;
    bool m_isDown = false;
    bool m_hasPainted = false;
};

#pragma once

#include "platform/Clock.h"

#include <QEasingCurve>

class DisplayObject;

enum class Ease {
    Default = QEasingCurve::OutQuad,
    StrongOut = QEasingCurve::OutQuint,
    StrongInOut = QEasingCurve::InOutQuint,
};

/// One motion of a display object, which owns it; made with tween().
///
/// As it starts, a tween takes its properties over from the object's running tweens. Those keep
/// their other properties and lose their completion.
class Tween : public Owner
{
public:
    enum class Property { X, Y, Width, Height, Scale, Rotation, Alpha };

    struct Channel
    {
        Property property;
        qreal to;
        qreal from = 0;
    };

    struct Plan
    {
        std::vector<Channel> channels;
        bool drivesVisibility = false;
        Duration length{0};
        Duration delay{0};
        Ease ease = Ease::Default;
        std::function<void()> completion;
    };

    Tween(DisplayObject &target, Plan plan);

    static Weak<Tween> launch(DisplayObject &target, Plan plan);

    /// Leaves the object where it is and destroys the tween; its completion does not run.
    void stop();

private:
    void start();
    void giveUp(const std::vector<Channel> &taken);
    void apply(qreal progress);
    void finish();

    DisplayObject &m_target;
    Plan m_plan;
    QEasingCurve m_curve;
    bool m_isRunning = false;
};

/// Collects a motion's words and starts it at the end of the statement.
class TweenBuilder
{
public:
    explicit TweenBuilder(DisplayObject &target) : m_target(target) {}
    TweenBuilder(const TweenBuilder &) = delete;
    ~TweenBuilder();

    TweenBuilder &x(qreal to) { return change(Tween::Property::X, to); }
    TweenBuilder &y(qreal to) { return change(Tween::Property::Y, to); }
    TweenBuilder &position(QPointF to) { return x(to.x()).y(to.y()); }
    TweenBuilder &width(qreal to) { return change(Tween::Property::Width, to); }
    TweenBuilder &height(qreal to) { return change(Tween::Property::Height, to); }
    TweenBuilder &size(QSizeF to) { return width(to.width()).height(to.height()); }
    TweenBuilder &scale(qreal to) { return change(Tween::Property::Scale, to); }
    TweenBuilder &rotation(qreal to) { return change(Tween::Property::Rotation, to); }
    TweenBuilder &alpha(qreal to) { return change(Tween::Property::Alpha, to); }
    /// Opacity with visibility: the object is hidden exactly while its opacity is 0.
    TweenBuilder &autoAlpha(qreal to);

    /// Without a length the object is there at once, and running tweens still give way.
    TweenBuilder &over(Duration length);
    TweenBuilder &after(Duration delay);
    TweenBuilder &ease(Ease ease);
    TweenBuilder &then(std::function<void()> completion);

    /// Starts the motion now, for a caller that may want to stop it.
    Weak<Tween> start();

private:
    TweenBuilder &change(Tween::Property property, qreal to);

    DisplayObject &m_target;
    Tween::Plan m_plan;
};

inline TweenBuilder tween(DisplayObject &target)
{
    return TweenBuilder(target);
}

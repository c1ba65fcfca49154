/*
 * Animates properties of a display object, which owns its tweens. A TweenBuilder gathers a plan
 * and launches it; after any delay the tween takes its properties over from those already running,
 * notes the starting values, and then sets new ones at every frame until the clock calls finish.
 * Both clock calls belong to the tween, so destroying it ends them.
 */
#include "platform/Tween.h"

#include "platform/DisplayObject.h"

#include <utility>

namespace {

struct Accessors
{
    qreal (DisplayObject::*get)() const;
    void (DisplayObject::*set)(qreal);
};

// In the order of Tween::Property.
constexpr Accessors PropertyAccessors[] = {
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::width, &DisplayObject::setWidth},
    {&DisplayObject::height, &DisplayObject::setHeight},
    {&DisplayObject::scaleX, &DisplayObject::setScale},
    {&DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
};

const Accessors &accessors(Tween::Property property)
{
    return PropertyAccessors[int(property)];
}

} // namespace

Tween::Tween(DisplayObject &target, Plan plan)
    : m_target(target), m_plan(std::move(plan)), m_curve(QEasingCurve::Type(m_plan.ease))
{}

Weak<Tween> Tween::launch(DisplayObject &target, Plan plan)
{
    Tween &tween = *target.m_tweens.emplace_back(std::make_unique<Tween>(target, std::move(plan)));
    // Taken before the start, because a tween of no length finishes and destroys itself there; the
    // handle then yields null.
    const Weak<Tween> handle(tween);
    if (tween.m_plan.delay > 0ms)
        delayedCall(tween, tween.m_plan.delay, [&tween] { tween.start(); });
    else
        tween.start();
    return handle;
}

void Tween::stop()
{
    auto &tweens = m_target.m_tweens;
    // Destroys this tween, so no member may be touched afterwards; the completion isn't called.
    tweens.erase(std::ranges::find(tweens, this, &std::unique_ptr<Tween>::get));
}

void Tween::start()
{
    // Only running tweens yield. One still waiting out its delay keeps its channels and takes them
    // over when it starts.
    for (const auto &other : m_target.m_tweens) {
        if (other->m_isRunning)
            other->giveUp(m_plan.channels);
    }
    std::erase_if(m_target.m_tweens, [](const auto &t) { return t->m_plan.channels.empty(); });

    if (m_plan.length == 0ms)
        return finish();

    m_isRunning = true;
    // Read after the delay and the takeover, so the motion goes on from where the target now
    // stands.
    for (Channel &channel : m_plan.channels)
        channel.from = (m_target.*accessors(channel.property).get)();

    Clock &clock = Clock::getInstance();
    clock.onEveryFrame(*this, [this, &clock, began = clock.now()] {
        apply(m_curve.valueForProgress(qreal((clock.now() - began).count()) /
                                       qreal(m_plan.length.count())));
    });
    clock.delayedCall(*this, m_plan.length, [this] { finish(); });
}

void Tween::giveUp(const std::vector<Channel> &taken)
{
    const auto isTaken = [&](const Channel &channel) {
        return std::ranges::count(taken, channel.property, &Channel::property) > 0;
    };
    // Losing even one channel cancels the completion, while the channels left run on.
    if (std::erase_if(m_plan.channels, isTaken) > 0)
        m_plan.completion = nullptr;
}

void Tween::apply(qreal progress)
{
    for (const Channel &channel : m_plan.channels) {
        // A quarter of the way from 10 to 50 gives 20.
        const qreal value = std::lerp(channel.from, channel.to, progress);
        (m_target.*accessors(channel.property).set)(value);
        if (channel.property == Property::Alpha && m_plan.drivesVisibility)
            m_target.setVisible(value > 0);
    }
}

void Tween::finish()
{
    apply(1);
    // Moved out first, since stop destroys the plan along with the tween.
    const auto completion = std::move(m_plan.completion);
    stop();
    if (completion)
        completion();
}

TweenBuilder::~TweenBuilder()
{
    if (!m_plan.channels.empty())
        start();
}

TweenBuilder &TweenBuilder::autoAlpha(qreal to)
{
    m_plan.drivesVisibility = true;
    return alpha(to);
}

TweenBuilder &TweenBuilder::over(Duration length)
{
    m_plan.length = length;
    return *this;
}

TweenBuilder &TweenBuilder::after(Duration delay)
{
    m_plan.delay = delay;
    return *this;
}

TweenBuilder &TweenBuilder::ease(Ease ease)
{
    m_plan.ease = ease;
    return *this;
}

TweenBuilder &TweenBuilder::then(std::function<void()> completion)
{
    m_plan.completion = std::move(completion);
    return *this;
}

Weak<Tween> TweenBuilder::start()
{
    // Empties the plan, so that the destructor doesn't launch it again.
    return Tween::launch(m_target, std::exchange(m_plan, {}));
}

TweenBuilder &TweenBuilder::change(Tween::Property property, qreal to)
{
    m_plan.channels.push_back({property, to});
    return *this;
}

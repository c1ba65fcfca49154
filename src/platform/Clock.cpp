/*
 * Moves one time line forward, either by hand or from a single-shot timer once it follows real
 * time. An advance stops at the moment of each due call, lets the frame steps see that moment,
 * runs the call, and finally moves on to the time asked for. The timer is then set anew for the
 * next frame or call; with neither, it stays off.
 */
#include "platform/Clock.h"

#include <QCoreApplication>

Clock &Clock::getInstance()
{
    static auto *instance = new Clock;
    return *instance;
}

Duration Clock::now() const
{
    // Between two alarms m_now is stale: a slide begun by a tap would start with a jump.
    return m_alarm && !m_isAdvancing ? realTime() : m_now;
}

void Clock::delayedCall(const Owner &owner, Duration delay, std::function<void()> call)
{
    m_calls.emplace(now() + delay, Call{owner.lifeline(), std::move(call)});
    setAlarm();
}

void Clock::onEveryFrame(const Owner &owner, std::function<void()> step)
{
    m_frame.add(owner, std::move(step));
    setAlarm();
}

void Clock::advance(Duration span)
{
    advanceTo(m_now + span);
}

void Clock::followRealTime()
{
    // Real time goes on from wherever the clock was moved by hand, so pending calls keep their
    // remaining delay.
    m_realTimeStart = m_now;
    m_realTime.start();
    m_alarm = new QTimer(QCoreApplication::instance());
    m_alarm->setSingleShot(true);
    m_alarm->setTimerType(Qt::PreciseTimer);
    m_alarm->callOnTimeout([this] { advanceTo(realTime()); });
    setAlarm();
}

void Clock::advanceTo(Duration time)
{
    m_isAdvancing = true;
    // Looks at the first call afresh on each turn, since a call may add others: one added with no
    // delay still runs in this advance.
    while (!m_calls.empty() && m_calls.begin()->first <= time) {
        const auto due = m_calls.extract(m_calls.begin());
        moveTo(due.key());
        if (!due.mapped().owner.expired())
            due.mapped().run();
    }
    moveTo(time);
    m_isAdvancing = false;
    setAlarm();
}

void Clock::moveTo(Duration time)
{
    // Calls that are due at the same moment share one round of frame steps.
    if (time <= m_now)
        return;
    m_now = time;
    m_frame.dispatch();
}

Duration Clock::realTime() const
{
    return m_realTimeStart + Duration(m_realTime.elapsed());
}

// The wait leaves out time already spent: after a frame at 100 ms, at a real time of 105 ms, it is
// 11 ms. An overdue alarm gets 0. During an advance nothing is set, as advanceTo does it at its
// end.
void Clock::setAlarm()
{
    if (!m_alarm || m_isAdvancing)
        return;
    // While something moves, calls wait for the next frame, so that the frames come evenly.
    if (isAnimating())
        m_alarm->start(std::max(m_now + FramePeriod - realTime(), 0ms));
    else if (!m_calls.empty())
        m_alarm->start(std::max(m_calls.begin()->first - realTime(), 0ms));
}

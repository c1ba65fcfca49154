#pragma once

#include "platform/Signal.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <map>

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// The one time line of timers, delayed calls and tweens; it stands still until it is advanced by
/// hand or set to follow real time.
class Clock
{
public:
    static constexpr Duration FramePeriod = 16ms;

    static Clock &getInstance();

    Duration now() const;

    /// Calls that are due at the same moment run in the order in which they were asked for.
    void delayedCall(const Owner &owner, Duration delay, std::function<void()> call);

    /// Calls `step` whenever the time has moved, for as long as `owner` lives.
    void onEveryFrame(const Owner &owner, std::function<void()> step);
    bool isAnimating() const { return m_frame.hasListeners(); }

    void advance(Duration span);
    void followRealTime();

private:
    struct Call
    {
        Lifeline owner;
        std::function<void()> run;
    };

    Clock() = default;

    void advanceTo(Duration time);
    void moveTo(Duration time);
    Duration realTime() const;
    void setAlarm();

    Duration m_now{0};
    bool m_isAdvancing = false;
    std::multimap<Duration, Call> m_calls;
    Signal<> m_frame;

    Duration m_realTimeStart{0};
    QElapsedTimer m_realTime;
    QPointer<QTimer> m_alarm;
};

inline void delayedCall(const Owner &owner, Duration delay, std::function<void()> call)
{
    Clock::getInstance().delayedCall(owner, delay, std::move(call));
}

#include "platform/Timer.h"

Timer::Timer(Duration period, Mode mode, std::function<void()> onTimeout)
    : m_period(period), m_mode(mode), m_onTimeout(std::move(onTimeout))
{}

void Timer::start()
{
    // The call holds a copy of the function, which may stop or destroy this timer.
    delayedCall(m_run.emplace(), m_period, [this, onTimeout = m_onTimeout] {
        if (m_mode == Repeating)
            start();
        onTimeout();
    });
}

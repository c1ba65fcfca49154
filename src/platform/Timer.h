#pragma once

#include "platform/Clock.h"

#include <optional>

/// Calls a function after a period on the clock, once or again and again.
class Timer
{
public:
    enum Mode { Repeating, Once };

    Timer(Duration period, Mode mode, std::function<void()> onTimeout);

    /// Counts the period from now, also when the timer was running.
    void start();
    void stop() { m_run.reset(); }

private:
    Duration m_period;
    Mode m_mode;
    std::function<void()> m_onTimeout;
    std::optional<Owner> m_run;
};

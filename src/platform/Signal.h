#pragma once

#include "platform/Owner.h"

#include <algorithm>
#include <functional>
#include <vector>

/// Names one listener of a signal, for removing it before its owner's end.
using Subscription = std::weak_ptr<void>;

/// An ordered list of listeners, each of which lasts as long as its owner.
///
/// A listener may dispatch again, add or remove listeners, or destroy their owners or the signal
/// itself. One that is added during a dispatch first hears the next.
template <class... Args>
class Signal
{
public:
    using Callback = std::function<void(const Args &...)>;

    Subscription add(const Owner &owner, Callback callback)
    {
        std::erase_if(m_listeners, hasEnded);
        return m_listeners.emplace_back(
            std::make_shared<Listener>(Listener{owner.lifeline(), std::move(callback)}));
    }

    void remove(const Subscription &subscription)
    {
        for (const auto &listener : m_listeners) {
            if (listener == subscription.lock())
                listener->owner.reset();
        }
    }

    void dispatch(const Args &...args) const
    {
        const auto listeners = m_listeners;
        for (const auto &listener : listeners) {
            if (!hasEnded(listener))
                listener->callback(args...);
        }
    }

    bool hasListeners() const { return !std::ranges::all_of(m_listeners, hasEnded); }

private:
    struct Listener
    {
        Lifeline owner;
        Callback callback;
    };

    static bool hasEnded(const std::shared_ptr<Listener> &listener)
    {
        return listener->owner.expired();
    }

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

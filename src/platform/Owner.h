#pragma once

#include <memory>

/// Expires when the Owner it was taken from is destroyed.
using Lifeline = std::weak_ptr<const void>;

/// Something that subscriptions, delayed calls and tweens belong to; they end when it does.
class Owner
{
public:
    Owner() = default;
    Owner(const Owner &) = delete;
    Owner &operator=(const Owner &) = delete;

    Lifeline lifeline() const { return m_token; }

private:
    std::shared_ptr<const void> m_token = std::make_shared<char>();
};

/// A pointer to an Owner that turns null when the object is destroyed.
template <class T>
class Weak
{
public:
    Weak() = default;
    Weak(T &object) : m_object(&object), m_lifeline(object.lifeline()) {}

    T *get() const { return m_lifeline.expired() ? nullptr : m_object; }

private:
    T *m_object = nullptr;
    Lifeline m_lifeline;
};

#pragma once

/// A view that builds its content once, when the sprite sheet has loaded.
class ViewInterface
{
public:
    virtual ~ViewInterface() = default;

    virtual void renderView() = 0;
};

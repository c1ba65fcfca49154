#pragma once

#include "platform/Signal.h"

class DisplayObject;

/// Reports the horizontal movement of a drag that began on an object.
class PanRecogniser : public Owner
{
public:
    explicit PanRecogniser(DisplayObject &target);

    /// The movement since the last report, in whole units of the target's parent. The remainder
    /// is carried over, so that slow drags and scaled parents lose nothing.
    Signal<int> panned;

private:
    double m_pressX = 0;
    int m_reported = 0;
};

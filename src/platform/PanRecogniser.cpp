/*
 * Turns press and drag points into whole steps.
 */
#include "platform/PanRecogniser.h"

#include "platform/DisplayObject.h"

#include <utility>

PanRecogniser::PanRecogniser(DisplayObject &target)
{
    target.pressed.add(*this, [this](QPointF point) {
        m_pressX = point.x();
        m_reported = 0;
    });
    target.dragged.add(*this, [this, &target](QPointF point) {
        // At scale 4, points 5 and 11 pixels from the press report 1, then 2.
        const int travel = qRound((point.x() - m_pressX) / target.parent()->stageScale());
        panned.dispatch(travel - std::exchange(m_reported, travel));
    });
}

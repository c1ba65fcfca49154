/*
 * Keeps one slider's range and geometry, and answers moves that carry its id with a value update
 * on the bus.
 */
#include "tulvia/components/logic/form/slider/TrackController.h"

#include <QtMath>

TrackController::TrackController(const QString &id) : id(id)
{
    sm.addCallback(SignalsManager::ON_TRACKER_MOVED, this, &TrackController::onTrackerMoved);
}

void TrackController::setUpSteps(qreal first, qreal steps)
{
    initialStep = int(first);
    totalSteps = int(steps);
    sm.dispatchSignal(SignalsManager::ON_TRACKER_UPDATED, {.id = id, .value = "?"});
}

void TrackController::onTrackerMoved(const Payload &o)
{
    if (o.id != id)
        return;
    // With startX 185, maxWidth 500 and 30 steps from 18, a handle at 435 gives 0.5, so the value
    // is 18 + 15 = 33.
    const qreal fraction = (o.pos.x() - startX) / maxWidth;
    sm.dispatchSignal(SignalsManager::ON_TRACKER_UPDATED,
                      {.id = id, .value = initialStep + qFloor(fraction * totalSteps)});
}

#pragma once

#include "tulvia/components/logic/signals/SignalsManager.h"

/// Turns the position of a slider's handle into a whole number and announces it.
class TrackController : public Owner
{
public:
    /// Where the bars of both sliders begin on the canvas.
    static constexpr int BarLeft = 185;

    explicit TrackController(const QString &id);

    void setStartX(qreal x) { startX = int(x); }
    void setMaxWidth(qreal width) { maxWidth = int(width); }
    /// The last value, `first` + `steps`, falls only on the bar's very end.
    void setUpSteps(qreal first, qreal steps);

private:
    void onTrackerMoved(const Payload &o);

    SignalsManager &sm = SignalsManager::getInstance();
    const QString id;
    int startX = 0;
    int maxWidth = 0;
    int totalSteps = 0;
    int initialStep = 0;
};

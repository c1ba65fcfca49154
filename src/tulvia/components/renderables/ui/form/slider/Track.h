#pragma once

#include "platform/PanRecogniser.h"
#include "tulvia/views/View.h"

class Text;

/// A slider's handle, with its value and unit above it; the origin is the tip of its pin.
class Track : public View
{
public:
    /// `labelsID` holds the unit's text id, or its singular's and its plural's.
    Track(const QString &id, const QStringList &labelsID);

    void render();
    void setXLimits(qreal start, qreal end);

private:
    void onPan(int movement);
    void onTrackerUpdated(const Payload &o);
    void showNumber(const QString &number);
    void showUnit();

    const QString id;
    const QStringList labelsID;
    Text *txt = nullptr;
    Text *labelText = nullptr;
    int currentValue = 0;
    qreal startX = 0;
    qreal endX = 0;
    bool isXLimited = false;
    /// Where the drag would have taken the handle if the bar had no ends.
    qreal draggedX = 0;
    bool isInCurrentSection = false;
    std::optional<PanRecogniser> pan;
};

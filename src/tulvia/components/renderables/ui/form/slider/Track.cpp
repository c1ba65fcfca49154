/*
 * Draws a slider's handle with its number and unit, turns pans into position signals and shows the
 * value that comes back for its id. A pan does not set the number: it moves the handle and sends
 * the id and position, and the number changes when an update with the same id arrives, or goes
 * back to the question mark on a reset or on being added to the stage. render() must come before
 * all of these, because the show functions dereference the text pointers that it sets.
 */
#include "tulvia/components/renderables/ui/form/slider/Track.h"

#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

constexpr QLatin1StringView NoValue{"?"};

void showCentred(Text &text, const QString &html)
{
    text.setText(html);
    text.setX(-text.width() / 2);
}

} // namespace

Track::Track(const QString &id, const QStringList &labelsID) : id(id), labelsID(labelsID)
{
    name = id;
    sm.addCallback(SignalsManager::ON_TRACKER_UPDATED, this, &Track::onTrackerUpdated);
    sm.addCallback(SignalsManager::ON_RESET_FORM, *this,
                   [this](const Payload &) { showNumber(NoValue); });
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this,
                   [this](const Payload &) { showUnit(); });
    sm.addCallback(SignalsManager::ON_VIEW_BEGIN_LOAD, *this,
                   [this](const Payload &o) { isInCurrentSection = o.view == parent(); });
    // Each drag starts from where the handle really stands, so overshoot left over from the last
    // drag is dropped.
    pressed.add(*this, [this](QPointF) { draggedX = x(); });
    addedToStage.add(*this, [this] {
        showNumber(NoValue);
        if (!pan)
            pan.emplace(*this).panned.add(*this, [this](int movement) { onPan(movement); });
    });
}

void Track::render()
{
    Bitmap &pin = addImage("track");
    pin.setX(-pin.width() / 2);
    txt =
        &addText(*this, {}, {.face = Face::GeorgiaBoldItalic, .size = 40, .color = Colour::Purple},
                 {0, -102});
    labelText = &addText(*this, {}, {.size = 30, .color = Colour::Purple}, {0, -56});
    showUnit();
}

void Track::setXLimits(qreal start, qreal end)
{
    startX = start;
    endX = end;
    isXLimited = true;
}

void Track::onPan(int movement)
{
    // The handle of a screen that is sliding out can still be caught, and held after it has gone.
    if (!isInCurrentSection)
        return;
    // The unclamped sum is kept so that the handle waits for the finger to come back: with an end
    // at 100, a drag to 130 and then 20 back gives 110, and the handle stays at 100.
    draggedX += movement;
    setX(std::floor(isXLimited ? std::clamp(draggedX, startX, endX) : draggedX));
    sm.dispatchSignal(SignalsManager::ON_TRACKER_MOVED, {.id = id, .pos = position()});
}

void Track::onTrackerUpdated(const Payload &o)
{
    if (o.id != id)
        return;
    showNumber(o.value.toString());
    currentValue = o.value.toInt();
    showUnit();
}

void Track::showNumber(const QString &number)
{
    showCentred(*txt, number);
}

void Track::showUnit()
{
    // Only a value of 1 takes the first id, so 0 takes the last; a list of one id serves for both.
    showCentred(*labelText, assets.getText(currentValue == 1 ? labelsID.first() : labelsID.last()));
}

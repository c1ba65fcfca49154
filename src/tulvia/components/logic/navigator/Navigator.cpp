/*
 * Changes sections by hiding the current view and showing the new one, either at once or with two
 * one-second slides that run side by side. setView() works out a direction from the order of
 * sectionsArray; set() makes the change and then clears that direction. The stages of a move go
 * out on the bus with the view and its id.
 */
#include "tulvia/components/logic/navigator/Navigator.h"

#include "platform/Tween.h"
#include "tulvia/components/logic/device/Dimensions.h"
#include "tulvia/views/View.h"

namespace {

// The screen's width counts as canvas units here, which on a shrunk canvas falls short of its edge.
int offScreenX()
{
    // A screen 800 wide and 480 high has a canvas 720 wide, so this gives 800 + 980 - 720 = 1060.
    return Dimensions::w + (Dimensions::needsCorrelation ? 980 - Dimensions::canvasWidth : 0);
}

void announce(const QString &signal, View &view, const QString &id)
{
    SignalsManager::getInstance().dispatchSignal(signal, {.view = &view, .id = id});
}

} // namespace

struct Navigator::SingletonEnforcer
{};

Navigator::Navigator(SingletonEnforcer) : xOutRight(offScreenX()), xOutLeft(-xOutRight) {}

Navigator &Navigator::getInstance()
{
    if (!_instance)
        _instance = new Navigator(SingletonEnforcer{});
    return *_instance;
}

void Navigator::setView(const QString &id, const QString &transitionType)
{
    // Going from position 0 to 2 gives -2, which is forward. A section that was not registered as
    // navigable has index -1 and so counts as lying before the first.
    const auto distance = sectionsArray.indexOf(current_section) - sectionsArray.indexOf(id);
    if (distance != 0)
        currentDirection = distance > 0 ? Constants::DIRECTION_RIGHT : Constants::DIRECTION_LEFT;
    set(id, transitionType);
}

void Navigator::setNext()
{
    step(1);
}

void Navigator::setPrev()
{
    step(-1);
}

void Navigator::set(const QString &id, const QString &transitionType)
{
    if (sections_dic.contains(id)) {
        const bool isAnimated = transitionType == Constants::TRANSITION_DYNAMIC;
        if (!current_section.isEmpty())
            hide(current_section, isAnimated);
        current_section = id;
        show(id, isAnimated);
    }
    currentDirection.clear();
}

void Navigator::step(int offset)
{
    // From a section outside the list, next leads to position 0, while previous gives -2 and is
    // ignored.
    const auto position = sectionsArray.indexOf(current_section) + offset;
    if (position >= 0 && position < sectionsArray.size())
        setView(sectionsArray.at(position), Constants::TRANSITION_DYNAMIC);
}

void Navigator::hide(const QString &id, bool isAnimated)
{
    View &view = *sections_dic.value(id);
    // The lambda copies id, because the argument refers to current_section, which set() overwrites
    // before the slide ends.
    const auto finishHide = [&view, id] {
        view.setVisible(false);
        announce(SignalsManager::ON_VIEW_UNLOAD, view, id);
    };
    if (!isAnimated)
        return finishHide();

    const int target = currentDirection == Constants::DIRECTION_LEFT ? xOutLeft : xOutRight;
    announce(SignalsManager::ON_VIEW_BEGIN_UNLOAD, view, id);
    // If an animated show() brings the view back mid-slide, its tween takes x over and this
    // completion is dropped, so the view is not hidden after all.
    tween(view).x(target).over(1s).ease(Ease::StrongInOut).then(finishHide);
}

void Navigator::show(const QString &id, bool isAnimated)
{
    View &view = *sections_dic.value(id);
    const auto finishShow = [&view, id] { announce(SignalsManager::ON_VIEW_LOAD, view, id); };

    if (isAnimated)
        view.setX(currentDirection == Constants::DIRECTION_LEFT ? xOutRight : xOutLeft);
    view.setVisible(true);
    announce(SignalsManager::ON_VIEW_BEGIN_LOAD, view, id);
    if (isAnimated)
        tween(view).x(0).over(1s).ease(Ease::StrongInOut).then(finishShow);
    else
        finishShow();
}

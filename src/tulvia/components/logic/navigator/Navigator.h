#pragma once

#include "tulvia/components/logic/constants/Constants.h"

#include <QHash>
#include <QStringList>

class View;

/// Knows the sections' order and the current one, and slides from one to another.
///
/// It only announces the moves on the bus; the main view puts the views on the display.
class Navigator
{
    struct SingletonEnforcer;

public:
    explicit Navigator(SingletonEnforcer);
    /// The first call must come after the layout metrics have been filled.
    static Navigator &getInstance();

    template <class ScreenMediator>
    void add(ScreenMediator &mediator, const QString &id, const QString &features)
    {
        sections_dic.insert(id, &mediator.view);
        if (features == Constants::NAVIGABLE)
            sectionsArray.append(id);
    }

    /// Changes at the moment of a request, not at the end of the slide; empty before the first.
    const QString &getCurrentSection() const { return current_section; }

    /// Moves forward or back, as the section stands after or before the current one.
    void setView(const QString &id, const QString &transitionType);
    void setNext();
    void setPrev();
    void set(const QString &id, const QString &transitionType = Constants::TRANSITION_STATIC);

private:
    void step(int offset);
    void hide(const QString &id, bool isAnimated);
    void show(const QString &id, bool isAnimated);

    static inline Navigator *_instance = nullptr;
    QHash<QString, View *> sections_dic;
    QStringList sectionsArray;
    QString current_section;
    QString currentDirection;
    int xOutRight;
    int xOutLeft;
};

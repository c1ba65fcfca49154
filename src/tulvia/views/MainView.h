#pragma once

#include "tulvia/views/View.h"

class Mediator;

/// Creates and builds every screen, and keeps the sections that are shown in the canvas holder.
class MainView : public View
{
public:
    MainView();
    ~MainView() override;

    void addView(View &view);
    void removeView(View &view);

    /// The design canvas, centred on the screen and scaled down when the screen is low.
    DisplayObject holder;

private:
    void init();
    template <class ViewClass, class MediatorClass>
    void setupViewMediator(DisplayObject &holder, const QString &SECTION_ID = {},
                           const QString &features = {});

    void onAssetsLoaded(const Payload &);
    void attachStageLoop();
    void startApp();
    void onViewLoad(const Payload &o);
    void onViewUnLoad(const Payload &o);
    void myKeyDown(int key);

    /// Owned here, since a section that is not shown has no parent.
    std::vector<std::unique_ptr<View>> views;
    std::vector<std::unique_ptr<Mediator>> mediators_array;
    QHash<QString, View *> noNavigableViews;
    int totalViews = 0;
    int loadedViews = 0;
    Timer temporizadorMediators{100ms, Timer::Repeating, [this] { attachStageLoop(); }};
    const QString firstSectionToShow;
};

#pragma once

#include "tulvia/mediators/Mediator.h"
#include "tulvia/views/elements/BackgroundView.h"

/// Moves the background's bands apart as the user goes from the home screen into the questionnaire.
class BackgroundMediator : public Mediator
{
public:
    explicit BackgroundMediator(BackgroundView &view);

    void onAssetsLoaded(const Payload &) override;

    BackgroundView &view;

private:
    // Heights of the content band, in canvas units.
    static constexpr int openH = 640;
    static constexpr int preformH = 552;
    static constexpr int introH = 482;

    void frame(int canvasUnits);

    /// From the app's start until the home screen first leaves.
    bool isInit = false;
};

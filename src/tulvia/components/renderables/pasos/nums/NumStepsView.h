#pragma once

#include "tulvia/views/View.h"

#include <array>

class NumStep;

/// The row of numbered circles that tells which of the form's panels is current.
class NumStepsView : public View
{
public:
    NumStepsView();

    /// Gives each circle in use its look for the panel `num`, from 0, and lays the row out.
    void activeStep(int num, bool isAnimated = true);
    // The third circle, for the male partner's panel.
    void addStep();
    void removeStep();

private:
    static constexpr int totalSteps = 3;
    static constexpr int xIni = 63;
    static constexpr int yIni = 63;
    static constexpr int xOffset = 15;

    /// Where a circle belongs, which is not where it stands while the row is moving.
    qreal placeOf(int index) const;
    void moveToPlace(int index, bool isAnimated);

    std::array<NumStep *, totalSteps> steps;
    int totalActiveSteps = 2;
    int currentStep = 0;
};

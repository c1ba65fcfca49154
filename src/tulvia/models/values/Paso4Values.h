/*
 * Fills weights that hold for this question alone: SEROPOSITIVA is 8 here but 4 in Paso3Values.
 * VASECTOMIA with HEPATITIS gives 4 + 16 = 20.
 */
#pragma once

#include "tulvia/models/values/Values.h"

/// Her male partner's conditions.
class Paso4Values : public Values
{
public:
    Paso4Values()
    {
        values = {
            {Constants::POCOS_ESPERMATOZOIDES, 1},
            {Constants::NO_ESPERMATOZOIDES, 2},
            {Constants::VASECTOMIA, 4},
            {Constants::SEROPOSITIVA, 8},
            {Constants::ENFERMEDAD_HEREDITARIA, 0},
            {Constants::HEPATITIS, 16},
            {Constants::NO_LO_SE, 32},
        };
    }
};

/*
 * Fills the weights so that a sum shows which were chosen: LIGADURA_TROMPAS and SEROPOSITIVA give
 * 2 + 4 = 6.
 */
#pragma once

#include "tulvia/models/values/Values.h"

/// Her own conditions.
class Paso3Values : public Values
{
public:
    Paso3Values()
    {
        values = {
            {Constants::INSUFICIENCIA_OVARICA, 1},
            {Constants::LIGADURA_TROMPAS, 2},
            {Constants::SEROPOSITIVA, 4},
            {Constants::ENFERMEDAD_HEREDITARIA, 0},
            {Constants::NO_LO_SE, 8},
        };
    }
};

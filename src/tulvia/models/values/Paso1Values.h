/*
 * Gives the three family situations the weights 1, 2 and 4, one bit each.
 */
#pragma once

#include "tulvia/models/values/Values.h"

/// The family situation.
class Paso1Values : public Values
{
public:
    Paso1Values()
    {
        values = {
            {Constants::PAREJA_MASCULINA, 1},
            {Constants::PAREJA_FEMENINA, 2},
            {Constants::NO_PAREJA, 4},
        };
    }
};

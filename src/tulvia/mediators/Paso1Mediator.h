#pragma once

#include "tulvia/components/logic/pasos/Paso.h"
#include "tulvia/models/values/Paso1Values.h"

/// The step controller of the family situation.
class Paso1Mediator : public Paso
{
public:
    Paso1Mediator() : Paso(Constants::PASO_1, Paso1Values()) { followSingleChoice(); }
};

#pragma once

#include "tulvia/components/logic/pasos/Paso.h"
#include "tulvia/models/values/Paso3Values.h"

/// The step controller of her own conditions.
class Paso3Mediator : public Paso
{
public:
    Paso3Mediator() : Paso(Constants::PASO_3, Paso3Values()) { followMultipleChoice(); }
};

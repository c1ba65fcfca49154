#pragma once

#include "tulvia/components/logic/pasos/Paso.h"
#include "tulvia/models/values/Paso4Values.h"

/// The step controller of her male partner's conditions.
class Paso4Mediator : public Paso
{
public:
    Paso4Mediator() : Paso(Constants::PASO_4, Paso4Values()) { followMultipleChoice(); }
};

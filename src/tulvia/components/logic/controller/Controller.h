#pragma once

#include "tulvia/components/logic/signals/SignalsManager.h"

/// The base of the logic objects that have no view and talk only through the bus.
class Controller : public Owner
{
protected:
    SignalsManager &sm = SignalsManager::getInstance();
};

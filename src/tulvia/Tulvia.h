#pragma once

#include "platform/DisplayObject.h"

class LoadingMediator;

/// The entry object: starts the app when it is put on the display.
class Tulvia : public DisplayObject
{
public:
    Tulvia();
    ~Tulvia() override;

private:
    void start();

    std::unique_ptr<LoadingMediator> loadingMediator;
};

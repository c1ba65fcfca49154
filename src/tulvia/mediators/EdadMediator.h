#pragma once

#include "tulvia/mediators/Paso2Mediator.h"
#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/views/sections/EdadView.h"

/// Leads from the age screen to the months screen once an age has been given.
class EdadMediator : public SectionMediator<EdadView>
{
public:
    explicit EdadMediator(EdadView &view);

private:
    void onButtonClicked(const Payload &o) override;

    Paso2Mediator paso2Mediator;
};

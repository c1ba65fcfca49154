#pragma once

#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/views/sections/SignosInfertilidadView.h"

/// Leads from the signs of low fertility to the start of the test.
class SignosInfertilidadMediator : public SectionMediator<SignosInfertilidadView>
{
public:
    explicit SignosInfertilidadMediator(SignosInfertilidadView &view)
        : SectionMediator(view, Constants::SIGNOS_INFERTILIDAD)
    {}

private:
    void onButtonClicked(const Payload &o) override
    {
        if (o.id == u"nextSignosInfertilidad")
            slideTo(Constants::INICIO_TEST);
    }
};

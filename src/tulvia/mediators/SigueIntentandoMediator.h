#pragma once

#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/views/sections/SigueIntentandoView.h"

/// Opens the fertile-days site from the keep-trying screen, or starts the questions afresh.
class SigueIntentandoMediator : public SectionMediator<SigueIntentandoView>
{
public:
    explicit SigueIntentandoMediator(SigueIntentandoView &view);

private:
    void onButtonClicked(const Payload &o) override;

    /// Nidora's address by language code.
    QHash<QString, QString> urlObject;
};

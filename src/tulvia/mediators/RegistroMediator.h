#pragma once

#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/views/sections/RegistroView.h"

/// Opens the clinic's two estimate pages, with the answers attached.
class RegistroMediator : public SectionMediator<RegistroView>
{
public:
    explicit RegistroMediator(RegistroView &view);

    /// Opens the estimate-request page.
    void linkWeb();

private:
    static constexpr QLatin1StringView registroUrlFin{"&dgpella=0&dgpel=0"};

    void onButtonClicked(const Payload &o) override;
    void linkEmailEstimate();

    // Addresses by language code.
    QHash<QString, QString> urlInicioObject;
    QHash<QString, QString> urlSolicitarPresupuestoObject;
};

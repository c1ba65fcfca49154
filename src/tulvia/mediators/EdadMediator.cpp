#include "tulvia/mediators/EdadMediator.h"

EdadMediator::EdadMediator(EdadView &view) : SectionMediator(view, Constants::EDAD)
{
    sm.addCallback(SignalsManager::ON_RESPUESTA_UPDATE, *this, [&view](const Payload &o) {
        if (o.id == Constants::PASO_2 && !std::isnan(o.value.toDouble()))
            view.activateButton();
    });
    sm.addCallback(SignalsManager::ON_TRACKER_UPDATED, *this, [&view](const Payload &o) {
        if (o.id == Constants::TRACK_1)
            view.updateWarningText(o.value.toInt());
    });
}

void EdadMediator::onButtonClicked(const Payload &o)
{
    // The answer decides, not the button's look: a reset that keeps the age dims the button too.
    if (o.id == u"nextEdad" && FormularioModel::getInstance().isValueSetted(Constants::PASO_2))
        slideTo(Constants::INTENTOS);
}

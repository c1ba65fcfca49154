/*
 * Lays out three answer cards in a row, 200 apart, giving each its answer's constant, its step and
 * the id of its wording.
 */
#include "tulvia/views/sections/Paso1View.h"

#include "platform/Log.h"
#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/renderables/ui/buttons/SituacionItem.h"

void Paso1View::renderView()
{
    qCDebug(debugLog, "renderView Paso1");

    const auto addCard = [this](const QString &id, const QString &textID, qreal x) {
        auto &card = add<SituacionItem>(id, Constants::PASO_1, textID);
        card.renderView();
        card.setPosition({x, 200});
    };
    // The numbers in the text ids don't follow the screen order.
    addCard(Constants::PAREJA_MASCULINA, "situacionFamiliar2", 300);
    addCard(Constants::NO_PAREJA, "situacionFamiliar1", 500);
    addCard(Constants::PAREJA_FEMENINA, "situacionFamiliar3", 700);
}

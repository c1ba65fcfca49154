/*
 * Passes the base class the six options of this step, each paired with the id of its wording.
 */
#pragma once

#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/views/sections/HistorialView.h"

/// The form's panel of her male partner's conditions.
class Paso4View : public HistorialView
{
public:
    void renderView()
    {
        // Two option ids also occur in Paso3View, with other wordings, so an option id means
        // nothing without its step.
        addTiles(Constants::PASO_4, 170,
                 {
                     {Constants::POCOS_ESPERMATOZOIDES, "pocosEspermatozoides"},
                     {Constants::NO_ESPERMATOZOIDES, "noEspermatozoides"},
                     {Constants::VASECTOMIA, "vasectomia"},
                     {Constants::ENFERMEDAD_HEREDITARIA, "enfermedadHereditariaPareja"},
                     {Constants::SEROPOSITIVA, "seropositivo"},
                     {Constants::HEPATITIS, "hepatitis"},
                 });
    }
};

/*
 * Passes the base class the step's four options, each as an option id paired with the id of its
 * wording; the tiles themselves are built by addTiles.
 */
#pragma once

#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/views/sections/HistorialView.h"

/// The form's panel of her own conditions.
class Paso3View : public HistorialView
{
public:
    void renderView()
    {
        addTiles(Constants::PASO_3, 190,
                 {
                     {Constants::INSUFICIENCIA_OVARICA, "insuficienciaOvarica"},
                     {Constants::LIGADURA_TROMPAS, "ligaduraTrompas"},
                     {Constants::SEROPOSITIVA, "seropositiva"},
                     {Constants::ENFERMEDAD_HEREDITARIA, "enfermedadHereditaria"},
                 });
    }
};

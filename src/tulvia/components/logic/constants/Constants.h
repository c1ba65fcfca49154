#pragma once

#include <QString>

/// The vocabulary that screens, controllers and models share.
struct Constants
{
    Constants() = delete;

    // Sections.
    static constexpr QLatin1StringView LANGUAGE_SELECTOR{"LANGUAGE_SELECTOR"};
    static constexpr QLatin1StringView HOME{"HOME"};
    static constexpr QLatin1StringView EDAD{"EDAD"};
    static constexpr QLatin1StringView INTENTOS{"INTENTOS"};
    static constexpr QLatin1StringView SIGUE_INTENTANDO{"SIGUE_INTENTANDO"};
    static constexpr QLatin1StringView SIGNOS_INFERTILIDAD{"SIGNOS_INFERTILIDAD"};
    static constexpr QLatin1StringView INICIO_TEST{"INICIO_TEST"};
    static constexpr QLatin1StringView FORMULARIO{"FORMULARIO"};
    static constexpr QLatin1StringView RESULTADO{"RESULTADO"};
    static constexpr QLatin1StringView REGISTRO{"REGISTRO"};
    static constexpr QLatin1StringView LANGUAGE_MODULE{"LANGUAGE_MODULE"};
    static constexpr QLatin1StringView BACKGROUND{"background"};

    // How a screen is registered.
    static constexpr QLatin1StringView NAVIGABLE{"NAVIGABLE"};
    static constexpr QLatin1StringView NO_NAVIGABLE{"NO_NAVIGABLE"};

    // Transitions: at once, or animated.
    static constexpr QLatin1StringView TRANSITION_STATIC{"TRANSITION_STATIC"};
    static constexpr QLatin1StringView TRANSITION_DYNAMIC{"TRANSITION_DYNAMIC"};

    // To the navigator DIRECTION_LEFT is forward (the way the old view leaves); to the form it is
    // back (the arrow that was pressed).
    static constexpr QLatin1StringView DIRECTION_LEFT{"DIRECTION_LEFT"};
    static constexpr QLatin1StringView DIRECTION_RIGHT{"DIRECTION_RIGHT"};

    // The form's two arrows.
    static constexpr QLatin1StringView LEFT{"LEFT"};
    static constexpr QLatin1StringView RIGHT{"RIGHT"};

    // States of a page dot or an answer option.
    static constexpr QLatin1StringView ACTIVE{"ACTIVE"};
    static constexpr QLatin1StringView INACTIVE{"INACTIVE"};

    // The home screen's page menu and the actions of ON_PAGES_UPDATE.
    static constexpr QLatin1StringView HOME_MENU_PAGES{"HOME_MENU_PAGES"};
    static constexpr QLatin1StringView ADD_PAGE{"ADD_PAGE"};
    static constexpr QLatin1StringView SWIPE_PAGE{"SWIPE_PAGE"};
    static constexpr QLatin1StringView SHOW_PAGE{"SHOW_PAGE"};
    static constexpr QLatin1StringView HIDE_PAGE{"HIDE_PAGE"};
    static constexpr QLatin1StringView SET_PAGE_ITEM{"SET_PAGE_ITEM"};

    // Sliders: age, months.
    static constexpr QLatin1StringView TRACK_1{"TRACK_1"};
    static constexpr QLatin1StringView TRACK_2{"TRACK_2"};

    // Questions: family situation, age band, her conditions, his conditions.
    static constexpr QLatin1StringView PASO_1{"PASO_1"};
    static constexpr QLatin1StringView PASO_2{"PASO_2"};
    static constexpr QLatin1StringView PASO_3{"PASO_3"};
    static constexpr QLatin1StringView PASO_4{"PASO_4"};

    // Answer options; each text is also the option's button id and image id.
    static constexpr QLatin1StringView PAREJA_MASCULINA{"parejaMasculina"};
    static constexpr QLatin1StringView PAREJA_FEMENINA{"parejaFemenina"};
    static constexpr QLatin1StringView NO_PAREJA{"noPareja"};
    static constexpr QLatin1StringView INSUFICIENCIA_OVARICA{"insuficienciaOvarica"};
    static constexpr QLatin1StringView LIGADURA_TROMPAS{"ligaduraTrompas"};
    static constexpr QLatin1StringView SEROPOSITIVA{"seroPositiva"};
    static constexpr QLatin1StringView ENFERMEDAD_HEREDITARIA{"enfermedadHereditaria"};
    static constexpr QLatin1StringView NO_LO_SE{"noLoSe"};
    static constexpr QLatin1StringView POCOS_ESPERMATOZOIDES{"pocosEspermatozoides"};
    static constexpr QLatin1StringView NO_ESPERMATOZOIDES{"noEspermatozoides"};
    static constexpr QLatin1StringView VASECTOMIA{"vasectomia"};
    static constexpr QLatin1StringView HEPATITIS{"hepatitis"};

    // Treatment kinds.
    static constexpr QLatin1StringView FIV_OVULE{"FIV_OVULE"};
    static constexpr QLatin1StringView FIV_SEMEN_OVULE{"FIV_SEMEN_OVULE"};
    static constexpr QLatin1StringView FIV_PROPIA{"FIV_PROPIA"};
    static constexpr QLatin1StringView FIV_SEMEN{"FIV_SEMEN"};
    static constexpr QLatin1StringView IAD{"IAD"};
    static constexpr QLatin1StringView IAC{"IAC"};

    // Types of ON_UPDATE_RESULTS.
    static constexpr QLatin1StringView INIT_RESULTS{"INIT_RESULTS"};
    static constexpr QLatin1StringView ADD_ALL_RESULTS{"ADD_ALL_RESULTS"};
    static constexpr QLatin1StringView END_RESULTS{"END_RESULTS"};

    // States of ON_WEBSERVICE_UPDATE.
    static constexpr QLatin1StringView WEBSERVICE_LOADING{"WEBSERVICE_LOADING"};
    static constexpr QLatin1StringView WEBSERVICE_LOADED{"WEBSERVICE_LOADED"};

    /// Ends both estimate addresses.
    static constexpr QLatin1StringView TRACKING{
        "&utm_source=app_brevola&utm_medium=mobile&utm_campaign=app_brevola"};

    static constexpr QLatin1StringView TO_SET{"TO_SET"};
    /// The section that the language selector returns to; TO_SET until the flag is first pressed.
    static inline QString LAST_SECTION_BEFORE_LANG = TO_SET;
};

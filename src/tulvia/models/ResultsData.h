/*
 * Turns a treatment index into a treatment's kind, label and donated-egg flag through a table
 * fixed at compile time. Several indexes share one treatment, so a treatment does not lead back to
 * a single index.
 */
#pragma once

#include "tulvia/components/logic/constants/Constants.h"

#include <array>

struct Treatment
{
    QLatin1StringView kind;
    QLatin1StringView labelID;
    bool usesDonatedEggs;
};

/// The treatment table: what the indexes of the clinic's web service stand for.
class ResultsData
{
    static constexpr Treatment FivOvule{Constants::FIV_OVULE, QLatin1StringView("fivOvule"), true};
    static constexpr Treatment FivSemenOvule{Constants::FIV_SEMEN_OVULE,
                                             QLatin1StringView("fivSemenOvule"), true};
    static constexpr Treatment FivPropia{Constants::FIV_PROPIA, QLatin1StringView("fivPropia"),
                                         false};
    static constexpr Treatment FivSemen{Constants::FIV_SEMEN, QLatin1StringView("fivSemen"), false};
    static constexpr Treatment Iad{Constants::IAD, QLatin1StringView("iad"), false};
    static constexpr Treatment Iac{Constants::IAC, QLatin1StringView("iac"), false};

public:
    // The position is the index, so an entry put in or taken out shifts the meaning of those after
    // it: 4 is FivSemenOvule, 10 is FivSemen and 12 is Iad.
    static constexpr std::array treatmentsTab{
        FivOvule,  FivOvule,  FivOvule,  FivOvule,  FivSemenOvule, FivOvule,  // 0 to 5
        FivPropia, FivPropia, FivPropia, FivPropia, FivSemen,      FivPropia, // 6 to 11
        Iad,       Iac,       Iac,       Iac,       Iac,                      // 12 to 16
    };

    /// The kind of an index; empty outside the table.
    static QString getID(int num)
    {
        // The table has 17 entries, so 16 gives the kind of Iac, while 17 and -1 give an empty
        // string.
        return num >= 0 && num < std::ssize(treatmentsTab) ? treatmentsTab[num].kind : QString();
    }
};

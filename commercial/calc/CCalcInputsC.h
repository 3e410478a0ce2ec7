#pragma once
// What every commercial load family may read besides its own component: the job's design
// values, the hour code of the Time of Peak Load, the summer difference corrected to that
// hour and the building weight letter. The building calculation takes them once per pass;
// a component calculated on its own takes them afresh. Nothing changes them once made.

#include "commercial/calc/CDesignTDC.h"

#include <array>
#include <cstdint>
#include <optional>
#include <QString>

struct CCalcInputsC {
    // The solar gains (BTUH per square foot) of glass facing each direction code at these
    // inputs' latitude, building weight and time of peak load, bare and with inside
    // shading, as the window catalogue gives them (CWindowLoads::ySolar); codes 1 to 9,
    // every other code gains nothing.
    struct SolarGains {
        std::array<std::array<std::uint8_t, 10>, 2> ay{}; // [0] bare, [1] shaded; by code
        std::uint8_t yGain(bool abBare, std::int32_t alDir) const {
            return alDir >= 1 && alDir <= 9 ? ay[abBare ? 0 : 1][static_cast<std::size_t>(alDir)]
                                            : 0;
        }
    };

    CDesignTDC td;
    // enPeakHour: 9 (10 AM), 12 (1 PM), 3 (4 PM), 6 (7 PM); as stored, so a code outside
    // them finds no table record.
    int32_t lPeakHour = CDesignTDC::kNoPeakHour;
    // td.iTimeCorrectedSTD(lPeakHour).
    int32_t lSTDt = 0;
    // "L", "M" or "H".
    QString sWeight;
    // Made with the inputs by CCalcC::InputsOf from the values above, so every window of a
    // pass reads its gains here instead of searching the tables; inputs put together
    // without them (the families' own tests) look the gains up.
    std::optional<SolarGains> solar = std::nullopt;
};

#pragma once
// GENERATED DATA - do not edit by hand.
// The building tightness names of the infiltration catalogue.

#include <array>

namespace CResInfiltData {

// clang-format off
// Building tightness, ids 1 to 4 (index 0 holds id 1).
inline constexpr std::array<const char*, 4> kTightnessNames{
    "Tight",
    "Average",
    "Poor",
    "Loose",
};
// clang-format on

} // namespace CResInfiltData

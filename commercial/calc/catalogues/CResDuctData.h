#pragma once
// GENERATED DATA - do not edit by hand.
// The duct catalogue's list texts and loss and gain fraction table.

#include "commercial/calc/catalogues/CResDuct.h"

#include <array>
#include <cstdint>

namespace CResDuctData {

// clang-format off
// Duct locations, ids 0 to 4 (0 the blank entry).
inline constexpr std::array<const char*, 5> kLocationNames{
    "",
    "Exposed to outdoor temperatures, e.g. roof",
    "In enclosed insulated unconditioned space",
    "In or under concrete slab",
    "Ducts stubbed from unit to space, negligible run",
};

// The percentage list in order: the blank entry, then 100% down to 10%.
inline constexpr std::array<const char*, 11> kPercentNames{
    "",
    "100%",
    "90%",
    "80%",
    "70%",
    "60%",
    "50%",
    "40%",
    "30%",
    "20%",
    "10%",
};
inline constexpr std::array<std::int16_t, 11> kPercentIDs{0, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

// Duct insulations, ids 0 to 4 (0 the blank entry).
inline constexpr std::array<const char*, 5> kInsulNames{
    "",
    "None",
    "R-2",
    "R-4",
    "R-6",
};

// The fraction table, records 0 to 32 (index = record number).
inline constexpr std::array<CResDuct::DuctRecord, 33> kDuctTable{{
    {0, 0, 0, 0.0F, 0.0F},
    {1, 1, 1, 0.25F, 0.30F},
    {1, 1, 2, 0.15F, 0.20F},
    {1, 1, 3, 0.10F, 0.15F},
    {1, 1, 4, 0.05F, 0.10F},
    {1, 2, 1, 0.20F, 0.25F},
    {1, 2, 2, 0.10F, 0.15F},
    {1, 2, 3, 0.05F, 0.10F},
    {1, 2, 4, 0.03F, 0.05F},
    {1, 3, 1, 0.10F, 0.15F},
    {1, 3, 2, 0.05F, 0.10F},
    {1, 3, 3, 0.03F, 0.08F},
    {1, 3, 4, 0.00F, 0.03F},
    {1, 4, 1, 0.00F, 0.00F},
    {1, 4, 2, 0.00F, 0.00F},
    {1, 4, 3, 0.00F, 0.00F},
    {1, 4, 4, 0.00F, 0.00F},
    {2, 1, 1, 0.15F, 0.15F},
    {2, 1, 2, 0.08F, 0.08F},
    {2, 1, 3, 0.06F, 0.06F},
    {2, 1, 4, 0.03F, 0.03F},
    {2, 2, 1, 0.12F, 0.12F},
    {2, 2, 2, 0.06F, 0.06F},
    {2, 2, 3, 0.03F, 0.03F},
    {2, 2, 4, 0.00F, 0.00F},
    {2, 3, 1, 0.06F, 0.06F},
    {2, 3, 2, 0.03F, 0.03F},
    {2, 3, 3, 0.00F, 0.00F},
    {2, 3, 4, 0.00F, 0.00F},
    {2, 4, 1, 0.00F, 0.00F},
    {2, 4, 2, 0.00F, 0.00F},
    {2, 4, 3, 0.00F, 0.00F},
    {2, 4, 4, 0.00F, 0.00F},
}};
// clang-format on

} // namespace CResDuctData

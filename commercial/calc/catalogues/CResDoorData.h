#pragma once
// GENERATED DATA - do not edit by hand.
// The door catalogue's names, areas and door table.

#include "commercial/calc/catalogues/CResDoor.h"

#include <array>
#include <cstdint>

namespace CResDoorData {

// clang-format off
// Door types, ids 1 to 9 (index 0 holds id 1).
inline constexpr std::array<const char*, 9> kTypeNames{
    "Glass double door, no vestibule",
    "Glass double door, with vestibule",
    "Glass single door",
    "Wood single door",
    "Metal single door",
    "Revolving door",
    "Overhead door, 8 X 8",
    "Overhead door, 12 X 10",
    "Overhead door, 12 X 20",
};

// The area of one door of each type in square feet, ids 1 to 9.
inline constexpr std::array<std::int32_t, 9> kTypeAreas{40, 40, 20, 20, 20, 40, 64, 120, 240};

// Door constructions, ids 1 to 16.
inline constexpr std::array<const char*, 16> kConstrNames{
    "Single pane, clear glass",
    "Single pane, low e glass",
    "Double pane, clear glass",
    "Double pane, low e glass",
    "Hollow core",
    "Solid core",
    "Panel",
    "Fiberglass core",
    "Polystyrene core",
    "Urethane core",
    "Bare metal panels",
    "Metal with fiberglass core",
    "Metal with polystyrene core",
    "Metal with urethane core",
    "Wood panels",
    "Glass",
};

// Storm-door choices, ids 1 to 4.
inline constexpr std::array<const char*, 4> kStormNames{
    "No storm",
    "Wood storm",
    "Metal storm",
    "Storm",
};

// The door table in record order (index 0 holds record 1).
inline constexpr std::array<CResDoor::DoorRecord, 43> kDoorTable{{
    {1, 1, 1, 1.1F, 240, 140, 7, 4},
    {1, 2, 1, 0.79F, 240, 140, 7, 4},
    {1, 3, 1, 0.62F, 240, 140, 7, 4},
    {1, 4, 1, 0.32F, 240, 140, 7, 4},
    {2, 1, 1, 1.1F, 150, 90, 4, 2},
    {2, 2, 1, 0.79F, 150, 90, 4, 2},
    {2, 3, 1, 0.62F, 150, 90, 4, 2},
    {2, 4, 1, 0.32F, 150, 90, 4, 2},
    {3, 1, 1, 1.1F, 20, 10, 7, 4},
    {3, 2, 1, 0.79F, 20, 10, 7, 4},
    {3, 3, 1, 0.62F, 20, 10, 7, 4},
    {3, 4, 1, 0.32F, 20, 10, 7, 4},
    {4, 5, 1, 0.56F, 20, 10, 7, 4},
    {4, 5, 2, 0.33F, 20, 10, 7, 4},
    {4, 5, 3, 0.36F, 20, 10, 7, 4},
    {4, 6, 1, 0.46F, 20, 10, 7, 4},
    {4, 6, 2, 0.29F, 20, 10, 7, 4},
    {4, 6, 3, 0.32F, 20, 10, 7, 4},
    {4, 7, 1, 0.67F, 20, 10, 7, 4},
    {4, 7, 2, 0.36F, 20, 10, 7, 4},
    {4, 7, 3, 0.41F, 20, 10, 7, 4},
    {5, 8, 1, 0.56F, 20, 10, 7, 4},
    {5, 8, 4, 0.33F, 20, 10, 7, 4},
    {5, 9, 1, 0.36F, 20, 10, 7, 4},
    {5, 9, 4, 0.46F, 20, 10, 7, 4},
    {5, 10, 1, 0.29F, 20, 10, 7, 4},
    {5, 10, 4, 0.32F, 20, 10, 7, 4},
    {6, 16, 1, 0.62F, 110, 70, 1, 1},
    {7, 11, 1, 1.2F, 500, 300, 100, 60},
    {7, 12, 1, 0.56F, 500, 300, 100, 60},
    {7, 13, 1, 0.36F, 500, 300, 100, 60},
    {7, 14, 1, 0.29F, 500, 300, 100, 60},
    {7, 15, 1, 0.78F, 500, 300, 100, 60},
    {8, 11, 1, 1.2F, 800, 500, 140, 80},
    {8, 12, 1, 0.56F, 800, 500, 140, 80},
    {8, 13, 1, 0.36F, 800, 500, 140, 80},
    {8, 14, 1, 0.29F, 800, 500, 140, 80},
    {8, 15, 1, 0.78F, 800, 500, 140, 80},
    {9, 11, 1, 1.2F, 1200, 700, 360, 220},
    {9, 12, 1, 0.56F, 1200, 700, 360, 220},
    {9, 13, 1, 0.36F, 1200, 700, 360, 220},
    {9, 14, 1, 0.29F, 1200, 700, 360, 220},
    {9, 15, 1, 0.78F, 1200, 700, 360, 220},
}};
// clang-format on

} // namespace CResDoorData

#pragma once
// Generated from the engineering tables; do not edit by hand.
// Floor catalogue: locations, constructions, insulations, U-factors.

#include <array>
#include <cstdint>

namespace ResFloorData {

struct URecord {
    std::uint8_t yLoc;
    std::int16_t iConstr;
    std::int16_t iInsul;
    float fWinterU;
    float fSummerU;
};

inline constexpr std::array<const char*, 5> kLocations{
    "Over conditioned space",
    "Over unconditioned space",
    "Basement floor, 2' or more below grade",
    "Concrete slab on grade",
    "Concrete slab with perimeter ducts",
};

inline constexpr std::array<const char*, 5> kConstructions{
    "Wood",
    "Heavy weight concrete",
    "Light weight concrete",
    "Precast hollow core concrete panels",
    "Concrete",
};

inline constexpr std::array<const char*, 11> kInsulations{
    "No ceiling, no insulation",
    "Ceiling, no insulation",
    "R-7  (2 - 2.75 inch)",
    "R-11 (3 - 3.5 inch)",
    "R-19 (4 - 6.5 inch)",
    "R-30 (8 - 9 inch)",
    "Not applicable",
    "No edge insulation",
    "1 in. edge R - 5",
    "1.5 in. edge R - 8",
    "2 in. edge R - 11",
};

inline constexpr std::array<URecord, 35> kU{{
    {1, 1, 7, 0.0f, 0.0f},   {1, 5, 7, 0.0f, 0.0f},   {2, 1, 1, 0.33f, 0.33f},
    {2, 1, 2, 0.22f, 0.22f}, {2, 1, 3, 0.09f, 0.09f}, {2, 1, 4, 0.06f, 0.06f},
    {2, 1, 5, 0.04f, 0.04f}, {2, 1, 6, 0.03f, 0.03f}, {2, 2, 1, 0.24f, 0.24f},
    {2, 2, 2, 0.18f, 0.18f}, {2, 2, 3, 0.08f, 0.08f}, {2, 2, 4, 0.06f, 0.06f},
    {2, 2, 5, 0.04f, 0.04f}, {2, 2, 6, 0.03f, 0.03f}, {2, 3, 1, 0.19f, 0.19f},
    {2, 3, 2, 0.15f, 0.15f}, {2, 3, 3, 0.07f, 0.07f}, {2, 3, 4, 0.06f, 0.06f},
    {2, 3, 5, 0.04f, 0.04f}, {2, 3, 6, 0.03f, 0.03f}, {2, 4, 1, 0.21f, 0.21f},
    {2, 4, 2, 0.16f, 0.16f}, {2, 4, 3, 0.08f, 0.08f}, {2, 4, 4, 0.06f, 0.06f},
    {2, 4, 5, 0.04f, 0.04f}, {2, 4, 6, 0.03f, 0.03f}, {3, 5, 7, 0.024f, 0.0f},
    {4, 5, 8, 0.81f, 0.0f},  {4, 5, 9, 0.41f, 0.0f},  {4, 5, 10, 0.27f, 0.0f},
    {4, 5, 11, 0.21f, 0.0f}, {5, 5, 8, 1.9f, 0.0f},   {5, 5, 9, 1.14f, 0.0f},
    {5, 5, 10, 1.0f, 0.0f},  {5, 5, 11, 0.93f, 0.0f},
}};

} // namespace ResFloorData

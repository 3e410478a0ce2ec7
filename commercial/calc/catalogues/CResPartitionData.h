#pragma once
// Generated from the engineering tables; do not edit by hand.
// Partition catalogue: constructions, finishes, insulations, U-factors.

#include <array>
#include <cstdint>

namespace ResPartitionData {

struct URecord {
    std::uint8_t yConstr;
    std::int16_t iFinish;
    std::int16_t iInsul;
    float fU;
};

inline constexpr std::array<const char*, 5> kConstructions{
    "Metal frame",     "Wood frame", "Block or tile, filled core", "Block or tile, hollow core",
    "Poured concrete",
};

inline constexpr std::array<const char*, 6> kFinishes{
    "Metal sheet one side, no finish other", "Metal sheet one side, finish other", "No finish",
    "Finish or sheathing one side",          "Finish or sheathing both sides",     "Finish",
};

inline constexpr std::array<const char*, 6> kInsulations{
    "No insulation",       "R-11 (3 1/2 in.)",       "R-19 (5 1/2 in.)",
    "1/2 in. board R-1.8", "1 in. bead board R-3.6", "1 in. extruded board R-5",
};

inline constexpr std::array<URecord, 23> kU{{
    {1, 1, 1, 0.735f}, {1, 2, 1, 0.35f},  {1, 2, 2, 0.094f}, {1, 2, 3, 0.055f}, {2, 4, 1, 0.463f},
    {2, 5, 1, 0.273f}, {2, 5, 2, 0.087f}, {2, 5, 3, 0.052f}, {3, 3, 1, 0.169f}, {3, 6, 1, 0.135f},
    {3, 6, 4, 0.109f}, {3, 6, 5, 0.091f}, {3, 6, 6, 0.081f}, {4, 3, 1, 0.405f}, {4, 6, 1, 0.252f},
    {4, 6, 4, 0.173f}, {4, 6, 5, 0.132f}, {4, 6, 6, 0.111f}, {5, 3, 1, 0.244f}, {5, 6, 1, 0.179f},
    {5, 6, 4, 0.135f}, {5, 6, 5, 0.109f}, {5, 6, 6, 0.094f},
}};

} // namespace ResPartitionData

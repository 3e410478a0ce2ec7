#pragma once
// Generated from the engineering tables; do not edit by hand.
// Skylight catalogue: types, treatments, angles, U-factors, shading factors.

#include <array>
#include <cstdint>

namespace ResSkylightData {

struct URecord {
    std::uint8_t yType;
    float fUh;
    float fUc;
};

struct SFRecord {
    std::uint8_t yType;
    std::uint8_t yTreat;
    float fSF;
};

inline constexpr std::array<const char*, 4> kTypes{
    "Single, clear glass",
    "Single, plastic dome",
    "Double, plastic dome or clear glass",
    "Double, low emittance glass",
};

inline constexpr std::array<const char*, 3> kTreatments{
    "None, clear glass or plastic",
    "Tinted glass or opaque plastic",
    "Reflective coating",
};

inline constexpr std::array<const char*, 4> kAngles{
    "Horizontal",
    "30 degrees",
    "45 degrees",
    "60 degrees",
};

inline constexpr std::array<URecord, 4> kU{{
    {1, 1.23f, 0.83f},
    {2, 1.15f, 0.80f},
    {3, 0.70f, 0.57f},
    {4, 0.48f, 0.36f},
}};

inline constexpr std::array<SFRecord, 12> kSF{{
    {1, 1, 0.94f},
    {1, 2, 0.69f},
    {1, 3, 0.50f},
    {2, 1, 0.99f},
    {2, 2, 0.57f},
    {2, 3, 0.50f},
    {3, 1, 0.81f},
    {3, 2, 0.55f},
    {3, 3, 0.40f},
    {4, 1, 0.81f},
    {4, 2, 0.55f},
    {4, 3, 0.40f},
}};

} // namespace ResSkylightData

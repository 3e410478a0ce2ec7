#pragma once
// Small pieces that the commercial load families share: a stored value taken as a table
// key, a component's area, the two loads most families write, and the 32-bit sums of the
// building pass.

#include "model/CItem.h"
#include "platform/core/Numbers.h"

#include <cstdint>
#include <QString>

namespace CommercialLoadTools {

// A value "taken as a byte" for a table key (an id, a direction, an hour code). Values
// come from job files: one outside 0 to 254 must find no record rather than wrap onto
// another (direction 264 is not north), so it becomes 255, which no commercial table
// carries as a key.
constexpr std::uint8_t kNoKey = 255;
constexpr std::uint8_t yKey(std::int64_t alValue) {
    return alValue < 0 || alValue >= kNoKey ? kNoKey : static_cast<std::uint8_t>(alValue);
}

// The heat loss and the sensible heat gain of one component, BTUH.
struct LossAndGain {
    std::int32_t lLoss = 0;
    std::int32_t lGain = 0;
};

// A component's area in square feet as entered; 0 for a type without an area.
inline float fAreaOf(const CItem& arItem) {
    const CAreaInfo* pArea = arItem.rAreaInfo();
    return pArea ? pArea->fArea() : 0.0f;
}

// An exact 32-bit sum; beyond 32 bits the calculation stops with plat::OverflowError.
inline std::int32_t lAdd(std::int32_t a, std::int32_t b) {
    return plat::lAddChecked(a, b, "A load sum of the building is too large");
}

} // namespace CommercialLoadTools

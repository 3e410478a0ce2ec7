/*
 * Turns six stored design values into three differences: the two temperature differences are plain
 * subtractions through lDiff, and the moisture difference looks up the indoor grains in
 * kIndoorGrains by summer indoor temperature and humidity, subtracts them from the outdoor grains
 * and floors the result at zero.
 */
#include "model/CDesignDifferences.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Indoor grains of moisture by summer indoor temperature (rows: above 79, 79 down to 68,
// below 68) and relative humidity (50, 55, 60 %).
constexpr std::array<std::array<int16_t, 3>, 14> kIndoorGrains{{
    {77, 84, 92}, // above 79
    {74, 81, 89}, // 79
    {72, 78, 86}, // 78
    {70, 77, 83}, // 77
    {67, 75, 80}, // 76
    {64, 71, 78}, // 75
    {62, 69, 76}, // 74
    {60, 67, 73}, // 73
    {58, 64, 70}, // 72
    {57, 62, 68}, // 71
    {55, 60, 66}, // 70
    {53, 58, 64}, // 69
    {51, 55, 61}, // 68
    {46, 50, 55}, // below 68
}};

} // namespace

CDesignDifferences::CDesignDifferences(int32_t alSummerOut, int32_t alWinterOut, int32_t alSummerIn,
                                       int32_t alWinterIn, int32_t alGrains, int32_t alRH)
    : mlSummerOut(alSummerOut), mlWinterOut(alWinterOut), mlSummerIn(alSummerIn),
      mlWinterIn(alWinterIn), mlGrains(alGrains), mlRH(alRH) {}

int32_t CDesignDifferences::lDiff(int64_t a, int64_t b) {
    // For example, a = 2147483647 and b = -10 give 2147483657 in 64 bits, which the clamp holds at
    // 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(a - b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t CDesignDifferences::iWTD() const {
    return lDiff(mlWinterIn, mlWinterOut);
}

int32_t CDesignDifferences::iSTD() const {
    return lDiff(mlSummerOut, mlSummerIn);
}

int32_t CDesignDifferences::lIndoorGrains(int32_t alSummerIn, int32_t alRH) {
    int iColumn = -1;
    if (alRH == 50)
        iColumn = 0;
    else if (alRH == 55)
        iColumn = 1;
    else if (alRH == 60)
        iColumn = 2;
    if (iColumn < 0)
        return 0;
    // Rows 1 through 12 hold 79 down to 68, so 75 °F gives row 79 - 75 + 1 = 5 and, at 55 %, 71
    // grains.
    int iRow;
    if (alSummerIn > 79)
        iRow = 0;
    else if (alSummerIn < 68)
        iRow = 13;
    else
        iRow = 79 - alSummerIn + 1;
    return kIndoorGrains[static_cast<size_t>(iRow)][static_cast<size_t>(iColumn)];
}

int32_t CDesignDifferences::iGrDiff() const {
    const int32_t lGrains = lDiff(mlGrains, lIndoorGrains(mlSummerIn, mlRH));
    // Outdoor grains of 60 against 64 indoor give -4, which is reported as 0.
    return lGrains < 0 ? 0 : lGrains;
}

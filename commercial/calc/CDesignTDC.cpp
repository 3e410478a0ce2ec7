#include "commercial/calc/CDesignTDC.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <limits>

CDesignTDC::CDesignTDC(int32_t alSummerOut, int32_t alWinterOut, int32_t alSummerIn,
                       int32_t alWinterIn, int32_t alGrains, int32_t alLatitude,
                       int32_t alDailyRange, int32_t alRH)
    : mlSummerOut(alSummerOut), mlSummerIn(alSummerIn), mlLatitude(alLatitude),
      mlDailyRange(alDailyRange) {
    const CDesignDifferences diffs(alSummerOut, alWinterOut, alSummerIn, alWinterIn, alGrains,
                                   alRH);
    mlWTD = diffs.iWTD();
    mlSTD = diffs.iSTD();
    mlGrDiff = diffs.iGrDiff();
}

float CDesignTDC::fPeakHourFactor(int32_t alPeakHour) {
    switch (alPeakHour) {
    case 6:
        return 0.21f;
    case 9:
        return 0.71f;
    case 12:
        return 0.23f;
    default: // 3 (4 PM) and any code that is none of the four
        return 0.0f;
    }
}

int32_t CDesignTDC::iTimeCorrectedSTD(int32_t alPeakHour) const {
    // The product is kept in single precision: at a daily range of 50 the 7 PM product
    // 0.21 x 50 is 10.5 as a single, which rounds the corrected 84.5 down to 84.
    const float fShift =
        static_cast<float>(static_cast<double>(fPeakHourFactor(alPeakHour)) * mlDailyRange);
    const double dCorrected =
        plat::dRoundHalfEven(static_cast<double>(mlSummerOut) - static_cast<double>(fShift));
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    const auto lOutdoor = static_cast<int64_t>(std::clamp(dCorrected, kMin, kMax));
    const int32_t lDiff = CDesignDifferences::lDiff(lOutdoor, mlSummerIn);
    return lDiff < 0 ? 0 : lDiff;
}

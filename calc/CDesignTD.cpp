/*
 * Forms the design differences once from the Design Conditions through CDesignDifferences. Each
 * ETD is derived from the summer difference plus an offset picked by the daily range, floored at
 * zero. Partition walls instead start from their own entered difference and may shift the daily
 * range by one step.
 */
#include "calc/CDesignTD.h"

#include "calc/EnumsR.h"
#include "model/CItem.h"

namespace {

float fMax0(float afValue) {
    return afValue > 0.0f ? afValue : 0.0f;
}

} // namespace

// Delegates with the seven properties in the order the second constructor takes them: summer out,
// winter out, summer in, winter in, grains, daily range, RH.
CDesignTD::CDesignTD(const CItem& arDesign)
    : CDesignTD(arDesign.iProps(dpSummerOut), arDesign.iProps(dpWinterOut),
                arDesign.iProps(dpSummerIn), arDesign.iProps(dpWinterIn), arDesign.iProps(dpGrains),
                arDesign.iProps(dpDailyRange), arDesign.iProps(dpRH)) {}

CDesignTD::CDesignTD(int32_t alSummerOut, int32_t alWinterOut, int32_t alSummerIn,
                     int32_t alWinterIn, int32_t alGrains, int32_t alDailyRange, int32_t alRH)
    : mlWinterOut(alWinterOut), mlDailyRange(alDailyRange) {
    const CDesignDifferences d(alSummerOut, alWinterOut, alSummerIn, alWinterIn, alGrains, alRH);
    mlWTD = d.iWTD();
    mlSTD = d.iSTD();
    mlGrDiff = d.iGrDiff();
}

float CDesignTD::fByRange(float afLow, float afMedium, float afHigh) const {
    float d = 0.0f;
    // Example: with STD 20 and daily range 2, fETDDoor gives 20 + 3.6 = 23.6. With STD 1 and range
    // 3 it gives 1 - 1.4 = -0.4, which is floored to 0.
    switch (mlDailyRange) {
    case 1:
        d = afLow;
        break;
    case 2:
        d = afMedium;
        break;
    case 3:
        d = afHigh;
        break;
    default:
        break;
    }
    // The sum is a single before it is compared.
    const float fSum = static_cast<float>(iSTD()) + d;
    return fMax0(fSum);
}

float CDesignTD::fETDDoor() const {
    return fByRange(7.6f, 3.6f, -1.4f);
}

float CDesignTD::fETDFloorOverGarage() const {
    return fByRange(-1.0f, -5.0f, -10.0f);
}

float CDesignTD::fETDCeiling(int32_t alColor) const {
    switch (alColor) {
    case 1:
        return fByRange(28.0f, 24.0f, 19.0f);
    case 2:
        return fByRange(20.0f, 16.0f, 11.0f);
    default:
        return fByRange(0.0f, 0.0f, 0.0f);
    }
}

float CDesignTD::fETDWall(int32_t alWallType, int32_t alPartitionTD) const {
    switch (alWallType) {
    case 1:
        return fByRange(7.6f, 3.6f, -1.4f);
    case 2:
        return fByRange(0.3f, -3.7f, -8.7f);
    case 3:
    case 4:
    case 6:
    case 7:
        return 0.0f; // below grade: the earth keeps the summer difference away
    case 8:
        return fByRange(20.0f, 20.0f, 20.0f);
    case 9:
    case 10: {
        // The entered difference moves the daily range one step; each test reads the
        // stored code, so at most one step is taken.
        const double dT = static_cast<double>(alPartitionTD);
        int32_t lRange = mlDailyRange;
        // Example: with range 1 and an entered 30, the first test moves to 2. The second test
        // still reads the stored 1, so there is no move to 3. A frame wall then takes d = -5,
        // giving 30 - 5 = 25.
        if (mlDailyRange == 1 && dT > 24.5)
            lRange = 2;
        if (mlDailyRange == 2 && dT > 29.5)
            lRange = 3;
        if (mlDailyRange == 3 && dT < 10.5)
            lRange = 2;
        static constexpr float kFrame[3] = {-1.0f, -5.0f, -10.0f};
        static constexpr float kMasonry[3] = {-7.5f, -11.5f, -16.5f};
        float d = 0.0f;
        // A stored range code outside 1 to 3 leaves d at 0, so the result is max(entered
        // difference, 0).
        if (lRange >= 1 && lRange <= 3)
            d = (alWallType == 9 ? kFrame : kMasonry)[lRange - 1];
        return fMax0(static_cast<float>(static_cast<double>(alPartitionTD) + d));
    }
    default:
        return fByRange(0.0f, 0.0f, 0.0f);
    }
}

float CDesignTD::fETDWall41(int32_t alGroup) const {
    static constexpr float kBase[11] = {15.5f, 13.1f, 10.5f, 8.5f, 6.4f, 4.3f,
                                        2.3f,  1.7f,  1.0f,  0.4f, -0.4f};
    const float fBase = (alGroup >= 1 && alGroup <= 11) ? kBase[alGroup - 1] : 0.0f;
    // Example: group 3, STD 15 and range 3 give 10.5 + 15 - 9 = 16.5. Range 1, or any other code,
    // has no correction.
    int32_t lCorrection = 0;
    if (mlDailyRange == 2)
        lCorrection = 4;
    else if (mlDailyRange == 3)
        lCorrection = 9;
    const float fSum = fBase + static_cast<float>(iSTD());
    return fMax0(fSum - static_cast<float>(lCorrection));
}

/*
 * Computes the sensible gain of a Lights component. Each row's watts product is weighted by the
 * factor of its lamp type, and the weighted rows are summed. CalcHLHG stores that sum as the
 * item's sensible value.
 */
#include "commercial/calc/CLightsLoads.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

float CLightsLoads::fFactor(int32_t alLampType) {
    switch (alLampType) {
    case CommItemProps::Lights::iIncandescent:
        return 3.4f;
    case CommItemProps::Lights::iFluorescent:
        return 4.1f;
    default:
        return 0.0f;
    }
}

int32_t CLightsLoads::lRowWatts(const CItem& arLights, int16_t aiRow) {
    namespace L = CommItemProps::Lights;
    // The three values are widened to 64 bits before any multiplying. For example, 100 watts x 2
    // bulbs x 10 fixtures gives 2000.
    const int64_t lWatts = arLights.iProps(L::iSlot(aiRow, L::iWattsPer));
    const int64_t lBulbs = arLights.iProps(L::iSlot(aiRow, L::iBulbs));
    const int64_t lFixtures = arLights.iProps(L::iSlot(aiRow, L::iFixtures));
    // Each factor is below 2^31, so the first product fits 64 bits; the second is checked
    // there, and the watts then into 32 bits (a zero anywhere gives 0 watts).
    int64_t lProduct = 0;
    if (__builtin_mul_overflow(lWatts * lBulbs, lFixtures, &lProduct))
        throw plat::OverflowError(QStringLiteral("The watts of a lights row are too large"));
    return plat::lCLng(static_cast<double>(lProduct));
}

int32_t CLightsLoads::lSensible(const CItem& arLights) {
    namespace L = CommItemProps::Lights;
    int32_t lSum = 0;
    for (int16_t r = 0; r < L::iRows; ++r) {
        // An unknown lamp type gets a factor of 0, so its row adds nothing, although its watts are
        // still formed and can still throw.
        const double dFactor = fFactor(arLights.iProps(L::iSlot(r, L::iType)));
        // Rounding follows each row. A fluorescent row of 2000 watts adds 4.1 x 2000, and the
        // single-precision factor makes that product slightly below 8200, which lCLng rounds to
        // 8200.
        lSum = plat::lCLng(static_cast<double>(lSum) +
                           dFactor * static_cast<double>(lRowWatts(arLights, r)));
    }
    return lSum;
}

void CLightsLoads::CalcHLHG(CItem& arLights, CCalcC&, const CCalcInputsC&) {
    arLights.SetlVal(CommItemProps::lSensible, lSensible(arLights));
}

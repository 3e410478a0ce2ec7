#pragma once
// The roof and ceiling family of the commercial calculation: the U-factor and roof number
// from the roof and ceiling catalogue, then either the differences entered for a ceiling
// below unconditioned space (type 1), or for a roof the winter design difference and the
// roof ETD at the time of peak load, corrected like a wall's and weighted by the roof's
// colour; both over the net area (gross less the skylights below it). A ceiling has no
// latent gain.

#include "commercial/calc/CommercialLoadTools.h"

#include <cstdint>

class CCalcC;
class CItem;
class CResCeiling;
struct CCalcInputsC;

class CCeilingLoads {
public:
    struct Values {
        int32_t lType = 0; // 1 below unconditioned space, 2 to 5 roofs
        int32_t lConstr = 0;
        int32_t lColor = 0; // 1 dark, 2 medium, 3 light
        int32_t lThird = 0;
        int32_t lInsul = 0;
        int32_t lWinterTD = 0; // entered, type 1
        int32_t lSummerTD = 0; // entered, type 1; may be negative
        float fNetArea = 0.0f;
        float fU = 0.0f; // in and out: choices not in the table keep it
    };
    struct Result : CommercialLoadTools::LossAndGain {
        float fSummerTD = 0.0f; // the summer difference the gain used
    };

    static Result Calc(const CResCeiling& arCatalogue, Values& arValues, const CCalcInputsC& arIn);

    // The roof colour factor: 1.0, 0.83, 0.65 for colours 1 to 3, 0 for any other.
    static float fColorFactor(int32_t alColor);

    // The family entry of the calculation frame.
    static void CalcHLHG(CItem& arCeiling, CCalcC& arCalc, const CCalcInputsC& arIn);
};

#pragma once
// The floor family of the commercial calculation: the floor's winter and summer U-factors
// (a slab's per foot of exposed perimeter) from the floor catalogue, then by location:
// over conditioned space and basement floors lose at the winter design difference over
// their area, a floor over unconditioned space loses and gains at the differences entered
// for it, slabs lose at the winter design difference along their perimeter. A floor has
// no latent gain.

#include "commercial/calc/CommercialLoadTools.h"

#include <cstdint>

class CCalcC;
class CItem;
class CResFloor;
struct CCalcInputsC;

class CFloorLoads {
public:
    struct Values {
        int32_t lLocation = 0; // 1 over conditioned, 2 over unconditioned, 3 basement,
                               // 4 slab on grade, 5 slab with perimeter ducts
        int32_t lConstr = 0;
        int32_t lInsul = 0;
        int32_t lSummerTD = 0; // entered, location 2
        int32_t lWinterTD = 0; // entered, location 2
        float fArea = 0.0f;
        float fPerimeter = 0.0f; // feet, locations 4 and 5
        float fUWinter = 0.0f;   // in and out: a combination not in the table keeps them
        float fUSummer = 0.0f;
    };

    // The loss of a location outside 1 to 5 is alLossBefore, left as it was; the gain
    // is 0 but for location 2.
    static CommercialLoadTools::LossAndGain Calc(const CResFloor& arCatalogue, Values& arValues,
                                                 const CCalcInputsC& arIn, int32_t alLossBefore);

    // The family entry of the calculation frame.
    static void CalcHLHG(CItem& arFloor, CCalcC& arCalc, const CCalcInputsC& arIn);
};

#pragma once
// The skylight family of the commercial calculation: conduction with the skylight
// catalogue's U-factors, plus a solar gain blended from the window catalogue's bare-glass
// values for the horizontal and for the skylight's own direction by its angle above
// horizontal, reduced by the skylight's shading factor. A skylight has no latent gain.
//
// Calc works on plain values; CalcHLHG reads a Skylight component, runs Calc and writes
// the results back.

#include "commercial/calc/CommercialLoadTools.h"

#include <cstdint>

class CCalcC;
class CItem;
class CResSkylight;
class CResWindow;
struct CCalcInputsC;

class CSkylightLoads {
public:
    struct Values {
        int32_t lType = 0;  // 1 to 4
        int32_t lTreat = 0; // 1 to 3
        int32_t lAngle = 0; // 1 horizontal, 2 30, 3 45, 4 60 degrees
        int32_t lDir = 0;   // enDirection, 5 horizontal
        float fArea = 0.0f;
        float fUh = 0.0f; // in and out: a type outside 1 to 4 leaves them
        float fUc = 0.0f;
    };

    // Loss = A x WTD x Uh; gain = A x STDt x Uc + A x S x SF, each rounded once.
    static CommercialLoadTools::LossAndGain Calc(const CResWindow& arWindows,
                                                 const CResSkylight& arSkylights, Values& arValues,
                                                 const CCalcInputsC& arIn);

    // The tilted solar value S from the horizontal value H and the directional value D:
    // H (angle 1), 0.866 H + 0.5 D, 0.7071 H + 0.7071 D, 0.5 H + 0.866 D (angles 2 to 4),
    // 0 for any other angle; single-precision weights, the sum rounded halves to even.
    static uint8_t yTilted(int32_t alAngle, uint8_t ayH, uint8_t ayD);

    // The family entry of the calculation frame.
    static void CalcHLHG(CItem& arSkylight, CCalcC& arCalc, const CCalcInputsC& arIn);
};

#pragma once
// The door family of the commercial calculation. A Door component stands for a number of
// like doors in one wall. Transmission: the glass door types (1 to 3) are computed as a
// window of the doors' area facing the way the door's wall faces (1/4 in glass, no
// treatment or shading, panes by construction); the other types at the design
// differences with the door table's U. Leakage around and through the doors for every
// door: winter loss, summer sensible and latent gain of the leaking air.

#include "commercial/calc/CommercialLoadTools.h"

#include <cstdint>

class CCalcC;
class CItem;
class CResDoor;
class CResWindow;
struct CCalcInputsC;

class CDoorLoads {
public:
    struct Values {
        int32_t lQuantity = 0; // number of doors
        int32_t lType = 0;     // 1 to 3 glass doors
        int32_t lConstr = 0;
        int32_t lStorm = 0;
        int32_t lOpenings = 0; // per door and hour
        float fArea = 0.0f;    // all the doors together
        int32_t lDir = 0;      // the direction of the door's wall, for the glass
        float fULoss = 0.0f;   // in and out: the door table's U, kept when nothing matches
        float fUGain = 0.0f;
    };
    struct Result : CommercialLoadTools::LossAndGain {
        int32_t lLeakLoss = 0;
        int32_t lLeakLatent = 0;
        int32_t lLeakSensible = 0;
    };

    // Throws plat::OverflowError for a load beyond 32 bits.
    static Result Calc(const CResDoor& arDoors, const CResWindow& arWindows, Values& arValues,
                       const CCalcInputsC& arIn);

    // The panes of a glass door's window by its construction: 1 single, 2 and 3 double,
    // 4 double with low e; 0 (no glass record) for any other.
    static int32_t lGlassPanes(int32_t alConstr);

    // The family entry of the calculation frame.
    static void CalcHLHG(CItem& arDoor, CCalcC& arCalc, const CCalcInputsC& arIn);
};

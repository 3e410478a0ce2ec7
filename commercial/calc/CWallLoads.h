#pragma once
// The wall family of the commercial calculation: a wall's U-factors and cooling-load group
// letter from the wall catalogue, its equivalent temperature difference (ETD) for its
// direction, letter and the time of peak load, corrected for the design conditions, and
// its heat loss and sensible gain over its net area. A wall has no latent gain.
//
// Calc works on plain values (so it is checked without a job); CalcHLHG reads a Wall
// component, runs Calc and writes the results back.

#include "commercial/calc/CommercialLoadTools.h"

#include <cstdint>
#include <QString>

class CCalcC;
class CItem;
class CResWall;
struct CCalcInputsC;

class CWallLoads {
public:
    // What the calculation reads of a wall, and the two values it may keep: the heating
    // U-factor and the group letter, which a type and insulation not in the table leave
    // as they were.
    struct Values {
        int32_t lType = 0;  // wall type id; 8 to 11 are below grade
        int32_t lInsul = 0; // insulation id
        int32_t lColor = 0; // 1 dark, 2 light, 0 not applicable
        int32_t lDir = 0;   // enDirection
        float fNetArea = 0.0f;
        float fUh = 0.0f; // in and out
        QString sGroup;   // in and out, "A" to "G"
    };
    struct Result : CommercialLoadTools::LossAndGain {
        float fUc = 0.0f;  // the cooling U-factor: the heating one, 0 below grade
        float fETD = 0.0f; // the corrected ETD the gain used
    };

    static Result Calc(const CResWall& arCatalogue, Values& arValues, const CCalcInputsC& arIn);

    // A table ETD corrected for the design conditions, as walls and roofs correct it:
    // ETD + (STD - 20) + 0.5 x (20 - DR) with the plain summer difference; single
    // precision, no floor.
    static float fCorrectETD(float afTableETD, int32_t alSTD, int32_t alDailyRange);
    // A wall's ETD: corrected, below 0 made 0, then times 0.65 for a light colour (2).
    static float fCorrectedETD(float afTableETD, int32_t alSTD, int32_t alDailyRange,
                               int32_t alColor);
    static bool bBelowGrade(int32_t alType) { return alType >= 8 && alType <= 11; }

    // The family entry of the calculation frame.
    static void CalcHLHG(CItem& arWall, CCalcC& arCalc, const CCalcInputsC& arIn);
};

#pragma once
// The window family of the commercial calculation: conduction through the glass with the
// window catalogue's U-factors, plus the solar gain at the job's latitude, building weight
// and time of peak load, reduced by the glass's shading factor; the part of the window
// that an outside structure shades gains as north glass. A window has no latent gain.
//
// Calc is a function of the window's own values and a direction, so the glass of a door
// calls it with its wall's direction. CalcHLHG reads a Window component, takes the
// direction of the Wall above it, runs Calc and writes the results back.

#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommercialLoadTools.h"

#include <climits>
#include <cstdint>

class CCalcC;
class CItem;
class CResWindow;

class CWindowLoads {
public:
    // The choice ids of the Window panel, the glass area, and the U-factors, which a
    // panes and inside-shading pair not in the table leaves as they were.
    struct Values {
        int32_t lPanes = 0;
        int32_t lThick = 0;
        int32_t lTreat = 0;
        int32_t lInside = 0;  // 1 "None" takes the bare-glass table, others the shaded one
        int32_t lOutside = 0; // 1 "None" .. 11 "100%": (id - 1) / 10 shaded from outside
        float fArea = 0.0f;
        float fUh = 0.0f; // in and out
        float fUc = 0.0f; // in and out
    };

    // Loss = A x WTD x Uh; gain = A x STDt x Uc + A x f x S(north) x SF +
    // (1 - f) x A x S(direction) x SF, each rounded once. A direction code outside 1 to 9
    // finds no solar row, so the sunlit part gains nothing while the shaded part still
    // gains as north glass. kNoWall (a window under no wall, outside the data model) gains
    // no sun at all.
    static constexpr int32_t kNoWall = INT32_MIN;
    static CommercialLoadTools::LossAndGain Calc(const CResWindow& arCatalogue, Values& arValues,
                                                 int32_t alDir, const CCalcInputsC& arIn);

    // The solar gain (BTUH per square foot) through the glass facing a direction, from the
    // bare or the shaded table, interpolated to the latitude; 0 when the table has no row.
    // Read from the inputs' solar gains when they carry them, else looked up.
    static uint8_t ySolar(const CResWindow& arCatalogue, bool abBare, int32_t alDir,
                          const CCalcInputsC& arIn);
    // The same looked up in the catalogue, whatever the inputs carry.
    static uint8_t yLookUpSolar(const CResWindow& arCatalogue, bool abBare, int32_t alDir,
                                const CCalcInputsC& arIn);
    // The looked-up gains of every direction code for the inputs (their solar gains).
    static CCalcInputsC::SolarGains SolarGainsOf(const CResWindow& arCatalogue,
                                                 const CCalcInputsC& arIn);

    // The family entry of the calculation frame.
    static void CalcHLHG(CItem& arWindow, CCalcC& arCalc, const CCalcInputsC& arIn);
};

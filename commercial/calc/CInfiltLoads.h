#pragma once
// The infiltration family of the commercial calculation, and the building's infiltration
// airflows that the Infiltration panel and the report also show: the air changes of the
// volume, plus the forced exhaust that the ventilation air of the People/Vent components
// does not make up. The loads: winter loss, summer sensible and latent gain of that air.

#include "commercial/calc/CommercialLoadTools.h"

#include <cstdint>

class CAppWideC;
class CCalcC;
class CItem;
struct CCalcInputsC;

class CInfiltLoads {
public:
    // Air changes per hour x volume / 60, single precision, plus exhaust less ventilation
    // when that is above 0 (formed in 64 bits); never below the air changes' part.
    static float fCFM(float afAirChanges, int32_t alVolume, int32_t alExhaust, int32_t alVentCFM);
    // The winter and summer airflow (CFM) of an Infiltration component with the store's
    // ventilation air (a sum beyond 32 bits throws plat::OverflowError).
    static float fCFMw(const CItem& arInfilt, const CAppWideC& arStore);
    static float fCFMs(const CItem& arInfilt, const CAppWideC& arStore);
    // The same with the ventilation air given.
    static float fCFMw(const CItem& arInfilt, int32_t alVentCFM);
    static float fCFMs(const CItem& arInfilt, int32_t alVentCFM);

    struct Result : CommercialLoadTools::LossAndGain {
        int32_t lLatent = 0;
    };
    // WTD x 1.1 x CFMw, STDt x 1.1 x CFMs, GD x 0.68 x CFMs.
    static Result Calc(float afCFMw, float afCFMs, const CCalcInputsC& arIn);

    // The family entry of the calculation frame.
    static void CalcHLHG(CItem& arInfilt, CCalcC& arCalc, const CCalcInputsC& arIn);
};

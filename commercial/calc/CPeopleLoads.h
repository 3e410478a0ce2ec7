#pragma once
// The People/Vent family of the commercial calculation: the sensible and latent heat of
// the people at their activity, and the loss and gains of the outdoor (ventilation) air
// the component brings in. People have no heat loss of their own; the ventilation air
// loses heat in winter.

#include <cstdint>

class CCalcC;
class CItem;
struct CCalcInputsC;

class CPeopleLoads {
public:
    struct Result {
        int32_t lSensible = 0; // the people
        int32_t lLatent = 0;
        int32_t lVentLoss = 0; // their outdoor air
        int32_t lVentLatent = 0;
        int32_t lVentSensible = 0;
    };

    // People x per-person gain, exact (formed in 64 bits); ventilation 1.1 x CFM x WTD,
    // 1.1 x CFM x STDt and 0.68 x CFM x GD. A load beyond 32 bits throws
    // plat::OverflowError.
    static Result Calc(int32_t alPeople, int32_t alSensiblePerPerson, int32_t alLatentPerPerson,
                       int32_t alFreshAirCFM, const CCalcInputsC& arIn);

    // The family entry of the calculation frame; an activity outside the table gives the
    // people no gain.
    static void CalcHLHG(CItem& arPeople, CCalcC& arCalc, const CCalcInputsC& arIn);
};

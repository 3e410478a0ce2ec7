#pragma once
// The Misc family of the commercial calculation: the sensible and latent heat of up to
// three rows of equipment (a stored quantity in tenths times the gain of one unit), plus
// the other sensible and latent loads entered by the user. No heat loss.

#include <cstdint>

class CCalcC;
class CItem;
class CResMisc;
struct CCalcInputsC;

class CMiscLoads {
public:
    struct Result {
        int32_t lSensible = 0;
        int32_t lLatent = 0;
    };

    // For each row: the running sums plus (stored quantity / 10) x the unit's gains,
    // rounded after each row (so a half can round differently by row order, as the
    // stored loads always have); then the other loads added. Sums beyond 32 bits throw
    // plat::OverflowError. An equipment id outside the table adds nothing.
    static Result Calc(const CItem& arMisc, const CResMisc& arCatalogue);

    // The family entry of the calculation frame (needs no design values).
    static void CalcHLHG(CItem& arMisc, CCalcC& arCalc, const CCalcInputsC& arIn);
};

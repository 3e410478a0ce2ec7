#pragma once
// The Lights family of the commercial calculation: the sensible heat of up to three rows
// of lamps, each its watts times the BTUH per watt of its lamp type. Lights add neither
// a heat loss nor a latent gain. The row watts are also what the report prints.

#include <cstdint>

class CCalcC;
class CItem;
struct CCalcInputsC;

class CLightsLoads {
public:
    // BTUH per watt of a lamp type (LightsType item data): incandescent 3.4, fluorescent
    // 4.1, anything else (the empty entry, no entry) 0. Held in single precision, as the
    // Lights panel holds it, so the calculation and the panel agree to the BTUH.
    static float fFactor(int32_t alLampType);

    // Watts per bulb x bulbs per fixture x fixtures of stored row 0 to 2, whatever the
    // row's type; formed in 64 bits, beyond 32 bits plat::OverflowError.
    static int32_t lRowWatts(const CItem& arLights, int16_t aiRow);

    // The running sum over the rows of factor x row watts, rounded after each row.
    static int32_t lSensible(const CItem& arLights);

    // The family entry of the calculation frame (needs no design values).
    static void CalcHLHG(CItem& arLights, CCalcC& arCalc, const CCalcInputsC& arIn);
};

#pragma once
// The design differences that both programs take from their Design Conditions: the winter
// difference (indoor minus outdoor), the summer difference (outdoor minus indoor) and the
// summer moisture difference (outdoor grains minus the indoor grains that the summer
// indoor temperature and relative humidity give). Each program reads the values from its
// own Design Conditions slots and hands them in; this class knows no slot.
//
// Temperatures are degrees F, moisture grains of water per pound of dry air. The values
// come from job files, so every difference is formed in 64 bits and held at the 32-bit
// limits: nothing overflows here, and a job whose differences are that large overflows
// where its loads are converted, and says so.

#include <cstdint>

class CDesignDifferences {
public:
    CDesignDifferences(int32_t alSummerOut, int32_t alWinterOut, int32_t alSummerIn,
                       int32_t alWinterIn, int32_t alGrains, int32_t alRH);

    // Winter indoor minus winter outdoor.
    int32_t iWTD() const;
    // Summer outdoor minus summer indoor; may be zero or negative.
    int32_t iSTD() const;
    // Summer outdoor grains less the indoor grains; never negative.
    int32_t iGrDiff() const;

    // Indoor grains at a summer indoor temperature (rows above 79, 79 down to 68, below 68)
    // and relative humidity 50, 55 or 60 %; any other humidity gives 0.
    static int32_t lIndoorGrains(int32_t alSummerIn, int32_t alRH);
    // a - b held at the 32-bit limits.
    static int32_t lDiff(int64_t a, int64_t b);

private:
    int32_t mlSummerOut;
    int32_t mlWinterOut;
    int32_t mlSummerIn;
    int32_t mlWinterIn;
    int32_t mlGrains;
    int32_t mlRH;
};

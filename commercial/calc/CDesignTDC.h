#pragma once
// The design values of a commercial job that the load families read, taken once from the
// Design Conditions (and the Time of Peak Load's hour code): the winter, summer and
// moisture differences, the summer difference corrected to the time of peak load, the
// latitude and the daily range. A small value object, so the arithmetic can be checked
// without a job.
//
// Temperatures are degrees F (the daily range too), moisture grains per pound of dry air,
// latitude whole degrees north. Every difference is formed without overflow whatever a
// job file holds (held at the 32-bit limits).

#include "model/CDesignDifferences.h"

#include <cstdint>

class CDesignTDC {
public:
    // The hour code that stands for "no Time of Peak Load": 4 PM, no correction.
    static constexpr int32_t kNoPeakHour = 3;

    CDesignTDC(int32_t alSummerOut, int32_t alWinterOut, int32_t alSummerIn, int32_t alWinterIn,
               int32_t alGrains, int32_t alLatitude, int32_t alDailyRange, int32_t alRH);

    int32_t iWTD() const { return mlWTD; }
    int32_t iSTD() const { return mlSTD; }
    int32_t iGrDiff() const { return mlGrDiff; }
    int32_t iLatitude() const { return mlLatitude; }
    int32_t iDailyRange() const { return mlDailyRange; }

    // The summer difference at the time of peak load (hour code 9, 12, 3 or 6; any other
    // code gives no correction): the outdoor temperature lowered by a fraction of the
    // daily range (0.71 at 9, 0.23 at 12, 0.21 at 6), the product kept in single
    // precision, rounded to a whole degree halves to even, less the indoor temperature;
    // never below 0.
    int32_t iTimeCorrectedSTD(int32_t alPeakHour) const;

    // The factor of the daily range by hour code (single precision).
    static float fPeakHourFactor(int32_t alPeakHour);

private:
    // The differences of the values given (CDesignDifferences), formed once: every
    // component of a pass reads them.
    int32_t mlWTD;
    int32_t mlSTD;
    int32_t mlGrDiff;
    int32_t mlSummerOut;
    int32_t mlSummerIn;
    int32_t mlLatitude;
    int32_t mlDailyRange;
};

#pragma once
// The temperature and moisture differences of the job's design conditions: the winter
// and summer design differences, the equivalent temperature differences (ETD) that
// replace the summer difference for doors, walls, ceilings and floors over a garage, and
// the summer moisture difference. They read only the Design Conditions component's
// whole numbers (enDesignProp), so they are a small value object taken from it.
//
// Temperatures are degrees F; moisture is grains of water per pound of dry air.

#include "model/CDesignDifferences.h"

#include <cstdint>

class CItem;

class CDesignTD {
public:
    // Reads iProps 2 to 8 of a Design Conditions component.
    explicit CDesignTD(const CItem& arDesign);
    CDesignTD(int32_t alSummerOut, int32_t alWinterOut, int32_t alSummerIn, int32_t alWinterIn,
              int32_t alGrains, int32_t alDailyRange, int32_t alRH);

    // Winter indoor minus winter outdoor; summer outdoor minus summer indoor (may be
    // zero or negative). Formed without overflow whatever the stored values.
    int32_t iWTD() const { return mlWTD; }
    int32_t iSTD() const { return mlSTD; }

    // Each ETD is max(STD + d, 0) with d chosen by the daily range (none for a code
    // outside 1 to 3); never negative.
    float fETDDoor() const;
    float fETDFloorOverGarage() const;
    // Roof colour 1 "Dark", 2 "Light"; any other colour gives max(STD, 0).
    float fETDCeiling(int32_t alColor) const;
    // Wall type ids of the wall catalogue. Below-grade types 3, 4, 6, 7 give 0; the
    // partitions 9 and 10 start from the summer difference entered for the partition
    // (alPartitionTD) and adjust the daily range by it; other types outside 1 to 10
    // give max(STD, 0).
    float fETDWall(int32_t alWallType, int32_t alPartitionTD) const;
    // Walls whose construction record carries an ETD group (1 to 11; 0 or any other
    // group has base 0): max(base + STD - correction by daily range, 0).
    float fETDWall41(int32_t alGroup) const;
    // Summer outdoor grains minus the indoor grains at the summer indoor temperature and
    // relative humidity (50, 55 or 60 %; any other gives indoor 0); never negative.
    int32_t iGrDiff() const { return mlGrDiff; }

    // The winter outdoor design temperature as entered.
    int32_t lWinterOutdoor() const { return mlWinterOut; }

private:
    // max(STD + d, 0) with d picked by the daily range code.
    float fByRange(float afLow, float afMedium, float afHigh) const;

    int32_t mlWinterOut;
    int32_t mlDailyRange;
    // The winter, summer and moisture differences (CDesignDifferences, which both
    // programs share), formed once: every component's loads read them.
    int32_t mlWTD = 0;
    int32_t mlSTD = 0;
    int32_t mlGrDiff = 0;
};

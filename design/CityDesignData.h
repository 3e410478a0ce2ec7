#pragma once
// The five outdoor design values the catalogue holds for a city, in the order the
// catalogue hands them out.

#include <cstdint>

struct CityDesignData {
    int16_t iWinter = 0;     // winter outdoor design temperature, degrees F
    int16_t iSummer = 0;     // summer outdoor design temperature, degrees F
    int16_t iGrains = 0;     // summer moisture, grains of water per pound of dry air
    int16_t iLatitude = 0;   // whole degrees north
    int16_t iDailyRange = 0; // daily temperature range, degrees F

    friend bool operator==(const CityDesignData&, const CityDesignData&) = default;
};

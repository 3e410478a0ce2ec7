#pragma once
// A program's built-in design location: what its Design Conditions template starts with
// in a new defaults file.

#include "design/CityDesignData.h"

#include <cstdint>
#include <QString>

struct DesignDefault {
    QString sLocation;  // the location text
    int16_t iState = 0; // state list position stored with it
    int16_t iCity = 0;  // city list position stored with it
    CityDesignData dd;  // the outdoor design values
};

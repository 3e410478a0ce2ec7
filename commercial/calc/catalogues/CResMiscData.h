#pragma once
// GENERATED DATA - do not edit by hand.
// The equipment catalogue's table.

#include "commercial/calc/catalogues/CResMisc.h"

#include <array>

namespace CResMiscData {

// clang-format off
// Equipment, ids 0 to 44 (index = id): name, sensible and latent BTUH of one unit.
inline constexpr std::array<CResMisc::MiscEquipment, 45> kEquipment{{
    {"", 0, 0},
    {"Coffee brewer, per burner", 770, 230},
    {"Coffee brewer, per burner, with hood", 340, 0},
    {"Coffee urn, 3 gallon", 2550, 850},
    {"Coffee urn, 3 gallon, with hood", 1000, 0},
    {"Coffee urn, 5 gallon", 3850, 1250},
    {"Coffee urn, 5 gallon, with hood", 1600, 0},
    {"Roaster", 1700, 1100},
    {"Roaster, with hood", 900, 0},
    {"Deep fat fryer, electric, 15 lbs", 2800, 6600},
    {"Deep fat fryer, electric, 15 lbs, with hood", 3000, 0},
    {"Deep fat fryer, gas, 15 lbs", 7500, 7500},
    {"Deep fat fryer, gas, 15 lbs, with hood", 3000, 0},
    {"Deep fat fryer, electric, 21 lbs", 4100, 9600},
    {"Deep fat fryer, electric, 21 lbs, with hood", 4300, 0},
    {"Dry food warmer per sq. ft. top", 320, 80},
    {"Griddle, per sq. ft. top", 3000, 1600},
    {"Hot plate (2 heating elements)", 5300, 3600},
    {"Hot plate (2 heating elements), with hood", 2800, 0},
    {"Short order stove, per burner", 3200, 1800},
    {"Short order stove, per burner, with hood", 1000, 0},
    {"Steam table, per sq. ft.", 750, 500},
    {"Steam table, per sq. ft., with hood", 250, 0},
    {"Toaster", 2230, 1970},
    {"Toaster, with hood", 1300, 0},
    {"Waffle iron, 2 grids", 1680, 1120},
    {"Waffle iron, 2 grids, with hood", 900, 0},
    {"Hair dryer, blower type", 2300, 400},
    {"Hair dryer, helmet type", 1870, 330},
    {"Neon sign, per foot of tube", 60, 0},
    {"Sterilizer", 625, 1200},
    {"Refrigerator or Freezer", 625, 0},
    {"Vending machine - hot drinks", 700, 500},
    {"Vending machine - cold drinks", 625, 0},
    {"Typewriter", 350, 0},
    {"Photocopier, small", 4500, 0},
    {"Photocopier, large", 9000, 0},
    {"Computer, with monitor", 1500, 0},
    {"Computer printer", 700, 0},
    {"Motor, .05 amps, 1/20 HP", 360, 0},
    {"Motor, .125 amps, 1/8 HP", 900, 0},
    {"Motor, .25 amps, 1/4 HP", 1180, 0},
    {"Motor, .33 amps, 1/3 HP", 1500, 0},
    {"Motor, .50 amps, 1/2 HP", 2120, 0},
    {"Motor, 1 amp", 3390, 0},
}};
// clang-format on

} // namespace CResMiscData

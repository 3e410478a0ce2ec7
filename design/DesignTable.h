#pragma once
// The compiled-in design-condition table: the states and provinces in catalogue order,
// each naming its run of rows in the city table, and every city in catalogue order with
// its design values. DesignTable.cpp is generated from design/data/cities.csv by
// design/data/generate.py; change the CSV and regenerate, never the .cpp by hand.
//
// Jobs store a place as (state position, city position), so rows may be appended to a
// state's run only with care and never moved or removed.

#include "design/CityDesignData.h"

#include <span>

struct DesignStateRow {
    const char* sName; // UTF-8, exactly as listed
    int iFirstCity;    // row of the state's first city in DesignCities()
    int iNumCities;
};

struct DesignCityRow {
    const char* sName; // UTF-8, exactly as listed: trailing blanks and letter case kept
    CityDesignData dd;
};

std::span<const DesignStateRow> DesignStates();
std::span<const DesignCityRow> DesignCities();

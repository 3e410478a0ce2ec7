#pragma once
// The enumerations of the component model. Shared code compares type codes against the
// Edition's codes (EditionTypeCodes); enItemType names the residential codes for code
// that belongs to the residential program only (its calculation, panels and reports).

#include <cstdint>

// Residential component type codes.
enum enItemType : int32_t {
    itCeiling = 1,
    itDesign = 2,
    itDoor = 3,
    itDuct = 4,
    itFireplace = 5,
    itFloor = 6,
    itGlassdoor = 7,
    itInfilt = 8,
    itJob = 9,
    itMisc = 10,
    itPeople = 11,
    itRoom = 12,
    itSkylight = 13,
    itWall = 14,
    itWindow = 15,
    itZone = 16,
};

// Compass directions laid out like a numeric keypad; 5 is horizontal.
enum enDirection : uint8_t {
    dirSW = 1,
    dirS = 2,
    dirSE = 3,
    dirW = 4,
    dirH = 5,
    dirE = 6,
    dirNW = 7,
    dirN = 8,
    dirNE = 9,
};

// Direction groups of the glass cooling tables (CAppWide::yDirectionID).
enum enDirectionGroup : uint8_t {
    dgNorth = 1, // and horizontal
    dgNorthEastWest = 2,
    dgEastWest = 3,
    dgSouthEastWest = 4,
    dgSouth = 5,
};

// The first lVal slots of every load-bearing component (BTUH); the room, zone, duct and
// job sums use further slots.
enum enLoadSlot : int16_t {
    lsLoss = 0,
    lsLatent = 1,
    lsSensible = 2,
};

// The whole numbers of the Design Conditions component.
enum enDesignProp : int16_t {
    dpState = 0,     // list position in the catalogue's states, -1 for none
    dpCity = 1,      // list position in the state's cities, -1 for none
    dpSummerOut = 2, // degrees F
    dpWinterOut = 3,
    dpSummerIn = 4,
    dpWinterIn = 5,
    dpGrains = 6,     // summer outdoor moisture, grains per pound of dry air
    dpDailyRange = 7, // 1 Low, 2 Medium, 3 High
    dpRH = 8,         // indoor relative humidity, percent
};

// What a validation slot (CItem::yErrorState) holds.
enum enErrorKind : uint8_t {
    ekNone = 0,
    ekError = 1,
    ekWarning = 2,
};

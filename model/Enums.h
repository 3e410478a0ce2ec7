#pragma once
// The enumerations of the component model both programs share: compass directions, the
// glass tables' direction groups, the load and text slots every component has and what
// a validation slot holds. Shared code compares type codes against the Edition's codes
// (EditionTypeCodes); the residential program's own codes and slots are in calc/EnumsR.h.

#include <cstdint>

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

// The texts (sProps) of every component: its name first.
enum enTextSlot : int16_t { tsName = 0 };
// What a validation slot (CItem::yErrorState) holds.
enum enErrorKind : uint8_t {
    ekNone = 0,
    ekError = 1,
    ekWarning = 2,
};

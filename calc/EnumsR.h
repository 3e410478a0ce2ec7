#pragma once
// The residential program's component type codes and the slots of its components'
// values, by type. The job file's record layout keeps these positions. Shared code never
// names them: it reads type codes from the Edition (EditionTypeCodes).

#include "model/Enums.h"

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

// The second text of the Design Conditions component: the city shown in its box.
enum enDesignText : int16_t { dtCity = 1 };
// The texts of the residential Job component, by slot (its name is tsName).
enum enJobText : int16_t {
    jtStreetNumber = 1,
    jtAddress2 = 2,
    jtCity = 3,
    jtState = 4,
    jtZip = 5,
    jtPhone = 6,
    jtComment = 7,
    jtStreetName = 8,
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

// The whole numbers (iProps) of the residential components, by slot: choices hold the
// catalogue's choice id. The job file's record layout keeps these positions.
enum enCeilingProp : int16_t { cpType = 0, cpRoofColor = 2, cpInsul = 4 };
enum enDoorProp : int16_t { drMaterial = 0, drCore = 1, drStorm = 2 };
enum enDuctProp : int16_t { duSupplyAir = 0, duLocation = 1, duInsul = 2 };
enum enFireplaceProp : int16_t { fpQuality = 0 };
enum enFloorProp : int16_t { flLocation = 0, flType = 1, flInsul = 2 };
enum enGlassDoorProp : int16_t {
    gdStyle = 0,
    gdType = 1,
    gdGlass = 2,
    gdFrame = 3,
    gdInShade = 4,
    gdCoating = 5,
    gdUnshaded = 6, // the share left unshaded by outside shading
};
enum enInfiltProp : int16_t {
    ipTightness = 0,
    ipFreshAir = 1, // CFM
    ipAutoACH = 2,  // 1: the air changes follow the tightness and the floor area
};
enum enMiscProp : int16_t { mpSensible = 0 }; // BTUH of cooling load
enum enPeopleProp : int16_t { ppPeople = 0 }; // number of people
enum enSkylightProp : int16_t {
    skType = 0,
    skFrame = 1,
    skTreatment = 2,
    skAngle = 3,
    skDirection = 4,
};
enum enWallProp : int16_t {
    wpType = 0,
    wpCavity = 1,
    wpExterior = 2,
    wpDirection = 3,
    wpWinterTD = 4, // a partition's entered temperature differences, degrees F
    wpSummerTD = 5,
};
enum enWindowProp : int16_t {
    wnType = 0,
    wnGlass = 1,
    wnFrame = 2,
    wnInShade = 3,
    wnCoating = 4,
    wnUnshaded = 5, // the share left unshaded by outside shading
};

// The decimal values (fVal) of the residential components, by slot.
enum enUValue : int16_t {
    uvCooling = 2, // cooling U-factor, or the glass's heat transfer multiplier
    uvHeating = 3, // heating U-factor (a slab floor's: per foot of exposed perimeter)
};
enum enFloorValue : int16_t { fvPerimeter = 1 }; // exposed perimeter of a slab, feet
enum enInfiltValue : int16_t { ivSummerACH = 0, ivWinterACH = 1 };

// Floor locations and wall types that the calculation treats apart.
enum enFloorLocation : int32_t {
    flOverGarage = 4, // over garage or open crawl space
    flSlab = 6,
    flSlabWithDucts = 7,
    flMobileHome = 8,
};
enum enWallType : int32_t {
    wtBlockTo5Ft = 3, // block or brick, extends to 5' below grade
    wtBlockOver5Ft = 4,
    wtICF = 5, // insulated concrete form, above grade
    wtICFTo5Ft = 6,
    wtICFOver5Ft = 7,
    wtPartitionFrame = 9,
    wtPartitionMasonry = 10,
    wtLogs = 11,
    wtSIP = 12, // structural insulated panels
};

// The validation slots (CItem::yErrorState) of the residential rules.
enum enValidationSlot : int16_t {
    vsArea = 0,      // (gross) area zero
    vsZeroInput = 0, // Misc: no cooling load; People: no people
    vsNetArea = 1,   // ceilings and walls: nothing left after their openings
    vsPerimeter = 1, // slab floors: no exposed perimeter
    vsNoU = 1,       // windows: no U for the type, frame and glass chosen
    vsNoTD = 2,      // partitions: no temperature difference
};

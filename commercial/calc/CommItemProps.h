#pragma once
// The layout of a commercial component's value arrays: which slot of sProps, iProps,
// fVal and lVal holds which input or result, per component type. The calculation, the
// panels, the reports and the store read and write components through these names,
// never through bare indexes. The slots are those of the job file's records, so a name
// may be added but a number never changes.
//
// Units: temperatures and temperature differences whole degrees F, airflows whole CFM,
// loads whole BTUH, areas square feet, lengths feet. A list choice is stored as the id
// (ItemData) of the chosen entry, except the Design component's state and city, which
// are list positions.

#include <cstdint>

// The commercial component type codes (alphabetical by key word).
enum enCommItemType : int32_t {
    ctCeiling = 0,
    ctDesign = 1,
    ctDoor = 2,
    ctDuct = 3,
    ctFloor = 4,
    ctInfilt = 5,
    ctJob = 6,
    ctLights = 7,
    ctMisc = 8,
    ctPartition = 9,
    ctPeople = 10,
    ctSkylight = 11,
    ctTime = 12,
    ctWall = 13,
    ctWindow = 14,
};

// The rows of the commercial results table (CClassWides::ResultsTable).
enum enCommResultsRow : int16_t {
    crFloors = 0,
    crWalls = 1,
    crWindows = 2,
    crDoors = 3,
    crDoorLeakage = 4,
    crPartitions = 5,
    crCeilings = 6,
    crSkylights = 7,
    crDuct = 8,
    crPeople = 9,
    crVentilation = 10,
    crInfiltration = 11,
    crLights = 12,
    crMiscellaneous = 13,
};

// The time of peak load: the code that keys the commercial cooling tables, not a clock
// hour (9 stands for 10 AM, 12 for 1 PM, 3 for 4 PM, 6 for 7 PM, daylight saving time).
enum enPeakHour : int32_t {
    ph10AM = 9,
    ph1PM = 12,
    ph4PM = 3,
    ph7PM = 6,
};

namespace CommItemProps {

// Every component type: the name and the three loads the calculation writes.
inline constexpr int16_t sName = 0;
inline constexpr int16_t lLoss = 0;
inline constexpr int16_t lLatent = 1;
inline constexpr int16_t lSensible = 2;

// The area types (Ceiling, Door, Floor, Partition, Skylight, Wall, Window): the U-factors
// the calculation takes from the catalogue; no panel shows them and a template holds 0.
inline constexpr int16_t fUCooling = 2;
inline constexpr int16_t fUHeating = 3;

namespace Ceiling {
inline constexpr int16_t iType = 0;   // LstCeilingType, 1 to 5
inline constexpr int16_t iConstr = 1; // LstCeilingConstr (by type)
inline constexpr int16_t iColor = 2;  // LstCeilingColor: 1 dark, 2 medium, 3 light
// Floor covering above (type 1), insulation above the deck (types 2 and 3), nothing
// (types 4 and 5): the panel's third list.
inline constexpr int16_t iThird = 3;
inline constexpr int16_t iInsul = 4;    // LstCeilingInsul
inline constexpr int16_t iWinterTD = 5; // used for type 1 only
inline constexpr int16_t iSummerTD = 6; // used for type 1 only
inline constexpr int16_t iTypeBelowUnconditioned = 1;
} // namespace Ceiling

namespace Design {
inline constexpr int16_t sLocation = 1; // the city text
inline constexpr int16_t iState = 0;    // 0-based position in the state list
inline constexpr int16_t iCity = 1;     // 0-based position in the state's cities
inline constexpr int16_t iSummerOut = 2;
inline constexpr int16_t iWinterOut = 3;
inline constexpr int16_t iSummerIn = 4;
inline constexpr int16_t iWinterIn = 5;
inline constexpr int16_t iGrains = 6; // summer moisture, grains per pound of dry air
inline constexpr int16_t iLatitude = 7;
inline constexpr int16_t iDailyRange = 8; // degrees F
inline constexpr int16_t iRH = 9;         // indoor relative humidity: 50, 55 or 60
} // namespace Design

namespace Door {
inline constexpr int16_t iQuantity = 0; // DoorQ
inline constexpr int16_t iType = 1;     // LstDoorType, 1 to 9 (fixed area per door)
inline constexpr int16_t iConstr = 2;   // LstDoorConstr (by type)
inline constexpr int16_t iStorm = 3;    // LstDoorStorm (by type)
inline constexpr int16_t iOpenings = 4; // openings per hour, DoorQOpens
// The air leaking through the doors.
inline constexpr int16_t lLeakLoss = 3;
inline constexpr int16_t lLeakLatent = 4;
inline constexpr int16_t lLeakSensible = 5;
} // namespace Door

namespace Duct {
inline constexpr int16_t iRows = 4;
inline constexpr int16_t iSlotsPerRow = 4;
// Row r (0 to 3) uses iProps(4r) to iProps(4r + 3); a row with any blank choice is
// stored as four zeros.
inline constexpr int16_t iPercent = 0;        // DuctPerc: 0 blank, else 10 to 100
inline constexpr int16_t iSupplyOrReturn = 1; // DuctSorR: 0 blank, 1 supply, 2 return
inline constexpr int16_t iLocation = 2;       // DuctLoc, 0 to 4
inline constexpr int16_t iInsul = 3;          // DuctInsul, 0 to 4
constexpr int16_t iSlot(int16_t aiRow, int16_t aiField) {
    return aiRow * iSlotsPerRow + aiField;
}
// The heat-loss and heat-gain fractions the calculation writes.
inline constexpr int16_t fGainFraction = 2;
inline constexpr int16_t fLossFraction = 3;
inline constexpr int32_t iSupply = 1;
inline constexpr int32_t iReturn = 2;
} // namespace Duct

namespace Floor {
inline constexpr int16_t iLocation = 0;  // LstFloorLoc, 1 to 5
inline constexpr int16_t iConstr = 1;    // LstFloorType (by location); 1 is wood
inline constexpr int16_t iInsul = 2;     // LstFloorInsul (by location and construction)
inline constexpr int16_t iSummerTD = 3;  // 0 unless the location is 2
inline constexpr int16_t iWinterTD = 4;  // 0 unless the location is 2
inline constexpr int16_t fPerimeter = 1; // feet; 0 unless the location is 4 or 5
inline constexpr int32_t iLocOverUnconditioned = 2;
inline constexpr int32_t iLocSlab = 4;
inline constexpr int32_t iLocSlabPerimeterDucts = 5;
inline constexpr int32_t iConstrWood = 1;
} // namespace Floor

namespace Infilt {
inline constexpr int16_t iTightness = 0; // LstInfiltTightness: 1 tight to 4 loose
inline constexpr int16_t iExhaust = 1;   // forced exhaust, CFM
inline constexpr int16_t iVolume = 2;    // cubic feet
inline constexpr int16_t fSummerACH = 0;
inline constexpr int16_t fWinterACH = 1;
} // namespace Infilt

namespace Job {
inline constexpr int16_t sStreetNumber = 1;
inline constexpr int16_t sAddress2 = 2;
inline constexpr int16_t sCity = 3;
inline constexpr int16_t sState = 4;
inline constexpr int16_t sZip = 5;
inline constexpr int16_t sPhone = 6;
inline constexpr int16_t sComment = 7;
inline constexpr int16_t sStreetName = 8;
inline constexpr int16_t sCreated = 9; // the creation date as text, set by the store
// lVal 0 to 2: the building's total loss, latent and sensible gain.
} // namespace Job

namespace Lights {
inline constexpr int16_t iRows = 3;
inline constexpr int16_t iSlotsPerRow = 5;
// Row r (0 to 2) uses iProps(5r) to iProps(5r + 4).
inline constexpr int16_t iType = 0;     // LightsType: 0 blank, 1 incandescent, 2 fluorescent
inline constexpr int16_t iWattsPer = 1; // watts per bulb
inline constexpr int16_t iBulbs = 2;    // bulbs per fixture
inline constexpr int16_t iFixtures = 3;
inline constexpr int16_t iRowBTUH = 4; // the row's load as shown
constexpr int16_t iSlot(int16_t aiRow, int16_t aiField) {
    return aiRow * iSlotsPerRow + aiField;
}
inline constexpr int32_t iIncandescent = 1;
inline constexpr int32_t iFluorescent = 2;
} // namespace Lights

namespace Misc {
inline constexpr int16_t iOtherSensible = 0; // BTUH
inline constexpr int16_t iOtherLatent = 1;   // BTUH
inline constexpr int16_t iRows = 3;
// Row r (0 to 2): the quantity times 10 (5 is 0.5) and the equipment id (0 to 44).
constexpr int16_t iQuantity(int16_t aiRow) {
    return 2 * aiRow + 2;
}
constexpr int16_t iItem(int16_t aiRow) {
    return 2 * aiRow + 3;
}
} // namespace Misc

namespace Partition {
inline constexpr int16_t iConstr = 0; // LstPartitionConstr, 1 to 5
inline constexpr int16_t iFinish = 1; // LstPartitionFinish (by construction)
inline constexpr int16_t iInsul = 2;  // LstPartitionInsul (by construction and finish)
inline constexpr int16_t iSummerTD = 3;
inline constexpr int16_t iWinterTD = 4;
} // namespace Partition

namespace People {
inline constexpr int16_t iQuantity = 0;
inline constexpr int16_t iActivity = 1;    // 1 to 10
inline constexpr int16_t iApplication = 2; // 0 to 40; 0 is "not in this list"
inline constexpr int16_t iFreshAirCFM = 3;
// The ventilation air.
inline constexpr int16_t lVentLoss = 3;
inline constexpr int16_t lVentLatent = 4;
inline constexpr int16_t lVentSensible = 5;
} // namespace People

namespace Skylight {
inline constexpr int16_t iType = 0;      // LstSkylightType
inline constexpr int16_t iTreatment = 1; // LstSkylightTreatment
inline constexpr int16_t iAngle = 2;     // 1 horizontal, 2 30, 3 45, 4 60 degrees
inline constexpr int16_t iDirection = 3; // enDirection 1 to 9; 5 when horizontal
inline constexpr int32_t iAngleHorizontal = 1;
} // namespace Skylight

namespace Time {
inline constexpr int16_t iPeakHour = 0; // enPeakHour
} // namespace Time

namespace Wall {
inline constexpr int16_t sGroupLetter = 1; // ETD group "A" to "G", written by the calculation
inline constexpr int16_t iType = 0;        // LstWallType
inline constexpr int16_t iInsul = 1;       // LstWallInsul (by wall type)
inline constexpr int16_t iColor = 2;       // 0 not applicable, 1 dark, 2 light
inline constexpr int16_t iDirection = 3;   // enDirection 1 to 9
} // namespace Wall

namespace Window {
// A window faces the direction of its wall (the parent Wall's direction).
inline constexpr int16_t iPanes = 0;
inline constexpr int16_t iThickness = 1;
inline constexpr int16_t iTreatment = 2;
inline constexpr int16_t iInsideShading = 3;
inline constexpr int16_t iOutsideShading = 4; // percentage always in the shade
} // namespace Window

} // namespace CommItemProps

#include "programs/commercial/CommercialEdition.h"

#include "commercial/calc/CommItemProps.h"
#include "model/Enums.h"

namespace {
Edition build() {
    Edition e;
    e.sProgramName = QStringLiteral("Quorvent Commercial 4");
    e.sJobListCaption = QStringLiteral("Quorvent Commercial 4.0");
    e.sMainWindowCaption = QStringLiteral("Quorvent Commercial 4.0.70A");
    e.sAppName = QStringLiteral("QuorventComm4");
    e.sSignature = QStringLiteral("qvntcomm4000");
    e.sOtherSignature = QStringLiteral("qvntresi4000");
    e.sOtherProgramName = QStringLiteral("Quorvent Residential 4");
    e.sExtension = QStringLiteral(".hdb");
    e.sDefaultsFile = QStringLiteral("sysres/sys4000.hdb");
    e.sDefaultJobFolder = QStringLiteral("Quorvent Jobs/Commercial 4/");
    e.sDefaultReportFolder = QStringLiteral("Quorvent Reports/");
    e.sManualFile = QStringLiteral("Manual for Commercial 4.0.pdf");
    e.iFirstType = 0;
    e.iLastType = 14;
    EditionTypeCodes& c = e.codes;
    c.iCeiling = 0;
    c.iDesign = 1;
    c.iDoor = 2;
    c.iDuct = 3;
    c.iFloor = 4;
    c.iInfilt = 5;
    c.iJob = 6;
    c.iLights = 7;
    c.iMisc = 8;
    c.iPartition = 9;
    c.iPeople = 10;
    c.iSkylight = 11;
    c.iTime = 12;
    c.iWall = 13;
    c.iWindow = 14;
    e.asTypeKeys = {"Ceiling", "Design",   "Door",   "Duct", "Floor",
                    "Infilt",  "Job",      "Lights", "Misc", "Partition",
                    "People",  "Skylight", "Time",   "Wall", "Window"};

    // Per-type rows: caption, single, counts of sProps/iProps/fVal/lVal, child order, area.
    // The child order places a node among its siblings: under the Job Design 1 to Misc
    // 11, under a Wall Window 1 and Door 2, under a Ceiling Skylight 1. Every type has
    // one parent type, so one number per type is enough. Slot 15 stays empty.
    e.aTypeRows.resize(16);
    auto row = [&](int aiType, const char* asCaption, bool abSingle, int16_t s, int16_t i,
                   int16_t f, int16_t l, int16_t aiOrder, bool abArea) {
        e.aTypeRows[aiType] =
            EditionTypeRow{QString::fromLatin1(asCaption), abSingle, s, i, f, l, aiOrder, abArea};
    };
    row(c.iCeiling, "Ceiling", false, 1, 7, 4, 3, 6, true);
    row(c.iDesign, "Design Conditions", true, 2, 10, 0, 0, 1, false);
    row(c.iDoor, "Door", false, 1, 5, 4, 6, 2, true);
    row(c.iDuct, "Duct", false, 1, 16, 4, 0, 7, false);
    row(c.iFloor, "Floor", false, 1, 5, 4, 0, 3, true);
    row(c.iInfilt, "Infilt/Exhaust", true, 1, 3, 2, 0, 9, false);
    row(c.iJob, "Job", true, 10, 0, 0, 6, 0, false);
    row(c.iLights, "Lights", false, 1, 15, 1, 0, 10, false);
    row(c.iMisc, "Misc", false, 1, 8, 2, 0, 11, false);
    row(c.iPartition, "Partition", false, 1, 5, 4, 3, 5, true);
    row(c.iPeople, "People/Vent", false, 1, 4, 0, 6, 8, false);
    row(c.iSkylight, "Skylight", false, 1, 4, 4, 3, 1, true);
    row(c.iTime, "Time of Load", true, 1, 1, 0, 0, 2, false);
    row(c.iWall, "Wall", false, 2, 4, 5, 3, 4, true);
    row(c.iWindow, "Window", false, 1, 5, 5, 3, 1, true);

    // The area widget of the panels that show it: captions, then the compass. A door's
    // area comes with its type, so its panel has no widget; a window shows the compass of
    // its wall without letting it be turned.
    using Compass = EditionAreaWidget::Compass;
    auto area = [&e](int aiType, bool abLengthWidth, Compass aCompass) {
        e.ShowAreaWidget(aiType, abLengthWidth, aCompass);
    };
    area(c.iCeiling, true, Compass::Hidden);
    area(c.iFloor, true, Compass::Hidden);
    area(c.iPartition, false, Compass::Hidden);
    area(c.iSkylight, true, Compass::EnabledRedrawn);
    area(c.iWall, false, Compass::Enabled);
    area(c.iWindow, false, Compass::Disabled);

    e.aiTypeOrder = {c.iJob,    c.iDesign, c.iTime,      c.iFloor,   c.iWall,
                     c.iWindow, c.iDoor,   c.iPartition, c.iCeiling, c.iSkylight,
                     c.iDuct,   c.iPeople, c.iInfilt,    c.iLights,  c.iMisc};
    e.asResultNames = {"Floors",      "Walls",        "Windows",   "Doors",        "Door Leakage",
                       "Partitions",  "Ceilings",     "Skylights", "Duct",         "People",
                       "Ventilation", "Infiltration", "Lights",    "Miscellaneous"};

    // The built-in templates of a new defaults file; the Job's name is blank.
    namespace D = CommItemProps::Design;
    namespace W = CommItemProps::Wall;
    e.aBuiltInTemplates = {
        {c.iCeiling, "Ceiling", std::nullopt, {}},
        // State 1 and city 2 (list positions), 94 F and 22 F outside, 75 F and 72 F
        // inside, 112 grains, latitude 33, daily range 21 F, 50 % RH.
        {c.iDesign,
         "Design Conditions",
         QStringLiteral("Sample City"),
         {{D::iState, 1},
          {D::iCity, 2},
          {D::iSummerOut, 94},
          {D::iWinterOut, 22},
          {D::iSummerIn, 75},
          {D::iWinterIn, 72},
          {D::iGrains, 112},
          {D::iLatitude, 33},
          {D::iDailyRange, 21},
          {D::iRH, 50}}},
        {c.iDoor, "Door", std::nullopt, {}},
        {c.iDuct, "Duct", std::nullopt, {}},
        {c.iFloor, "Floor", std::nullopt, {}},
        {c.iInfilt, "Infilt/Exhaust", std::nullopt, {}},
        {c.iJob, "", std::nullopt, {}},
        {c.iLights, "Lights", std::nullopt, {}},
        {c.iMisc, "Miscellaneous", std::nullopt, {}},
        {c.iPartition, "Partition", std::nullopt, {}},
        {c.iPeople, "People/Vent", std::nullopt, {}},
        {c.iSkylight, "Skylight", std::nullopt, {}},
        {c.iTime, "4:00 P.M.", std::nullopt, {{CommItemProps::Time::iPeakHour, ph4PM}}},
        // The first wall type, insulation and colour, facing north.
        {c.iWall,
         "Wall",
         std::nullopt,
         {{W::iType, 1}, {W::iInsul, 1}, {W::iColor, 1}, {W::iDirection, dirN}}},
        {c.iWindow, "Window", std::nullopt, {}},
    };
    return e;
}
} // namespace

const Edition& CommercialEdition() {
    static const Edition edition = build();
    return edition;
}

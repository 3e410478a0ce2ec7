#include "programs/residential/ResidentialEdition.h"

#include "programs/residential/ResidentialChangeAll.h"

namespace {
Edition build() {
    Edition e;
    e.sProgramName = QStringLiteral("Quorvent Residential 4");
    e.sJobListCaption = QStringLiteral("Quorvent Residential 4.0");
    e.sMainWindowCaption = QStringLiteral("Quorvent Residential 4.0.70A");
    e.sAppName = QStringLiteral("QuorventRes4");
    e.sSignature = QStringLiteral("qvntresi4000");
    e.sOtherSignature = QStringLiteral("qvntcomm4000");
    e.sOtherProgramName = QStringLiteral("Quorvent Commercial 4");
    e.sExtension = QStringLiteral(".rld");
    e.sDefaultsFile = QStringLiteral("sysres/sysRes4000.rld");
    e.sDefaultJobFolder = QStringLiteral("Quorvent Jobs/Residential 4/");
    e.sDefaultReportFolder = QStringLiteral("Quorvent Reports/");
    e.sManualFile = QStringLiteral("Manual for Residential 4.0.pdf");
    e.sMainCaption = QStringLiteral("Quorvent Residential 4.0.70A");
    e.iVersionMajor = 4;
    e.iVersionMinor = 0;
    e.iVersionRevision = 70;
    e.sMakerName = QStringLiteral("Ostrowand");
    e.sMakerURL = QStringLiteral("https://www.ostrowand.com/");
    e.sHelpSiteURL = QStringLiteral("https://help.ostrowand.com/");
    e.sVideoURL = QStringLiteral("https://www.ostrowand.com/videos/");
    e.sReaderURL = QStringLiteral("https://get.adobe.com/reader/");
    e.sContactLines = QStringLiteral("Fairhaven\r\nUSA\r\n(555) 010-4477");
    e.sDisclaimer = QStringLiteral("This program is provided as is, without warranty of any "
                                   "kind, express or implied.You are responsible for checking "
                                   "its results before you rely on them.");
    e.sReportCaption = QStringLiteral("Quorvent Residential 4.0 Report");
    e.sReportProgramLine = QStringLiteral("Quorvent Residential 4.0");
    e.sReportMakerLine = QStringLiteral("by Ostrowand Ltd.");
    e.iFirstType = 1;
    e.iLastType = 16;
    EditionTypeCodes& c = e.codes;
    c.iCeiling = 1;
    c.iDesign = 2;
    c.iDoor = 3;
    c.iDuct = 4;
    c.iFireplace = 5;
    c.iFloor = 6;
    c.iGlassdoor = 7;
    c.iInfilt = 8;
    c.iJob = 9;
    c.iMisc = 10;
    c.iPeople = 11;
    c.iRoom = 12;
    c.iSkylight = 13;
    c.iWall = 14;
    c.iWindow = 15;
    c.iZone = 16;
    e.asTypeKeys = {QString(), "Ceiling",   "Design", "Door",   "Duct", "Fireplace",
                    "Floor",   "Glassdoor", "Infilt", "Job",    "Misc", "People",
                    "Room",    "Skylight",  "Wall",   "Window", "Zone"};

    // Per-type rows: caption, single, counts of sProps/iProps/fVal/lVal, child order, area.
    e.aTypeRows.resize(17);
    auto row = [&](int aiType, const char* asCaption, bool abSingle, int16_t s, int16_t i,
                   int16_t f, int16_t l, int16_t aiOrder, bool abArea) {
        e.aTypeRows[aiType] =
            EditionTypeRow{QString::fromLatin1(asCaption), abSingle, s, i, f, l, aiOrder, abArea};
    };
    row(c.iCeiling, "Ceiling", false, 1, 7, 4, 3, 6, true);
    row(c.iDesign, "Design Conditions", true, 2, 9, 0, 0, 1, false);
    row(c.iDoor, "Door", false, 1, 3, 4, 3, 2, true);
    row(c.iDuct, "Duct", true, 1, 5, 4, 3, 1, false);
    row(c.iFireplace, "Fireplace", false, 1, 1, 2, 3, 3, false);
    row(c.iFloor, "Floor", false, 1, 5, 4, 0, 4, true);
    row(c.iGlassdoor, "Glass Door", false, 1, 7, 5, 3, 3, true);
    row(c.iInfilt, "Infiltration", true, 1, 3, 2, 0, 2, false);
    row(c.iJob, "Job", true, 10, 0, 0, 4, 0, false);
    row(c.iMisc, "Misc", false, 1, 5, 4, 0, 2, false);
    row(c.iPeople, "People", true, 1, 1, 0, 3, 1, false);
    row(c.iRoom, "Room", false, 1, 1, 3, 13, 2, false);
    row(c.iSkylight, "Skylight", false, 1, 5, 4, 3, 1, true);
    row(c.iWall, "Wall", false, 2, 7, 5, 3, 5, true);
    row(c.iWindow, "Window", false, 1, 6, 5, 3, 1, true);
    row(c.iZone, "Zone", false, 0, 0, 3, 0, 3, false);

    // The area widget of the area types' panels: captions, then the compass. An opening
    // shows the compass of its wall without letting it be turned.
    using Compass = EditionAreaWidget::Compass;
    auto area = [&e](int aiType, bool abLengthWidth, Compass aCompass) {
        e.ShowAreaWidget(aiType, abLengthWidth, aCompass);
    };
    area(c.iCeiling, true, Compass::Hidden);
    area(c.iFloor, true, Compass::Hidden);
    area(c.iDoor, false, Compass::Disabled);
    area(c.iGlassdoor, false, Compass::Disabled);
    area(c.iWindow, false, Compass::Disabled);
    area(c.iSkylight, true, Compass::EnabledRedrawn);
    area(c.iWall, false, Compass::Enabled);

    e.iJobButton = c.iJob;
    e.aOwnershipTree = {{"Job", "Job Name", c.iJob, ""},
                        {"Design", "Design Conditions", c.iDesign, "Job"},
                        {"Infilt", "Infiltration/Ventilation", c.iInfilt, "Job"},
                        {"Zone", "Zone", c.iZone, "Job"},
                        {"Duct", "Duct", c.iDuct, "Zone"},
                        {"Room", "Room", c.iRoom, "Zone"},
                        {"Floor", "Floor", c.iFloor, "Room"},
                        {"Wall", "Wall", c.iWall, "Room"},
                        {"Ceiling", "Ceiling", c.iCeiling, "Room"},
                        {"People", "People", c.iPeople, "Room"},
                        {"Fireplace", "Fireplace", c.iFireplace, "Room"},
                        {"Misc", "Miscellaneous", c.iMisc, "Room"},
                        {"Window", "Window", c.iWindow, "Wall"},
                        {"Door", "Door", c.iDoor, "Wall"},
                        {"Glassdoor", "Glass door", c.iGlassdoor, "Wall"},
                        {"Skylight", "Skylight", c.iSkylight, "Ceiling"}};
    e.aiTypeOrder = {c.iJob,    c.iDesign, c.iInfilt,    c.iZone,    c.iDuct,      c.iRoom,
                     c.iFloor,  c.iWall,   c.iCeiling,   c.iPeople,  c.iFireplace, c.iMisc,
                     c.iWindow, c.iDoor,   c.iGlassdoor, c.iSkylight};
    e.asResultNames = {"Duct", "Floors",  "Walls", "Ceilings",   "People",    "Fireplaces",
                       "Misc", "Windows", "Doors", "Glassdoors", "Skylights", "Infiltration"};
    // The built-in templates; the Job's name is blank.
    e.aBuiltInTemplates = {
        {c.iCeiling, "Ceiling", std::nullopt, {}},
        {c.iDesign,
         "Design Conditions",
         QStringLiteral("Newville"),
         {{0, 15}, {1, 13}, {2, 105}, {3, -25}, {4, 75}, {5, 72}, {6, 100}, {7, 2}, {8, 50}}},
        {c.iDoor, "Door", std::nullopt, {}},
        {c.iDuct, "Duct", std::nullopt, {}},
        {c.iFireplace, "Fireplace", std::nullopt, {}},
        {c.iFloor, "Floor", std::nullopt, {}},
        {c.iGlassdoor, "Glassdoor", std::nullopt, {{6, 100}}},
        {c.iInfilt, "Infiltration", std::nullopt, {{0, 2}}},
        {c.iJob, "", std::nullopt, {}},
        {c.iMisc, "Miscellaneous", std::nullopt, {{0, 2}}},
        {c.iPeople, "People", std::nullopt, {{0, 2}}},
        {c.iRoom, "All Rooms", std::nullopt, {{0, 2}}},
        {c.iSkylight, "Skylight", std::nullopt, {{0, 2}}},
        {c.iWall,
         "Default Wall",
         std::nullopt,
         {{0, 1}, {1, 1}, {2, 1}, {3, 8 /* north */}, {6, 100}}},
        {c.iWindow, "Window", std::nullopt, {{5, 100}}},
        {c.iZone, "First Floor", std::nullopt, {}},
    };
    e.aChangeAll = ResidentialChangeAll(c);
    return e;
}
} // namespace

const Edition& ResidentialEdition() {
    static const Edition edition = build();
    return edition;
}

/*
 * Assembles the residential program's Edition: its naming strings, version, menus, the sixteen
 * component types with their per-type rows, area widgets, ownership tree, built-in templates,
 * Change All rules and window settings. The type codes 1 to 16 are set first, and every later
 * table is indexed by them or built from them, so the codes block must come before those tables.
 * Per-type rows are written whole by a helper and only then adjusted field by field.
 * ResidentialEdition hands out a reference to the single instance, which is built on first use.
 */
#include "programs/residential/ResidentialEdition.h"

#include "programs/residential/ResidentialChangeAll.h"

namespace {
// The main window's menus: name, caption, parent, array index, check mark, command, and
// the command's number. A report item's number is the report set's kind (0 by room, 1 by
// component, 2 room airflow, 3 hot-water baseboard); its array index is the sub-kind.
std::vector<EditionMenuItem> Menus() {
    // Items that share a name, such as the three sorting entries, are told apart by their array
    // index, 1 to 3 here; the others carry -1. Top-level items have an empty parent, and a child
    // names its parent's name in the third field.
    std::vector<EditionMenuItem> m = {
        {"mnuFile", "&File", "", -1, false, "", 0},
        {"mnuNewJob", "Start New Job", "mnuFile", -1, false, "StartNewJob", 0},
        {"mnuOpenExisting", "Open Existing Job", "mnuFile", -1, false, "OpenExistingJob", 0},
        {"mnuCopy", "Make a Copy of This Job", "mnuFile", -1, false, "MakeACopy", 0},
        {"mnuExit", "Exit", "mnuFile", -1, false, "Exit", 0},
        {"mnuReports", "&Reports", "", -1, false, "", 0},
        {"mnuByComponent", "&By Component", "mnuReports", 0, false, "", 0},
        {"mnuByComponentSorting", "Sorted by Heat &Gain", "mnuByComponent", 1, false, "Report", 1},
        {"mnuByComponentSorting", "Sorted by Heat &Loss", "mnuByComponent", 2, false, "Report", 1},
        {"mnuByComponentSorting", "&Not Sorted", "mnuByComponent", 3, false, "Report", 1},
        {"mnuReportRoom", "By &Room", "mnuReports", -1, false, "", 0},
    };
    // Captions of the six by-room report levels, stored at array index minus one.
    const char* asLevels[] = {"&Totals Only",
                              "Totals &Only with Sq Ft",
                              "&Each Component",
                              "Each Component, &with Sq Ft",
                              "Each Component, with &Selections",
                              "Each Component, with Selections, Sq &Ft"};
    // Each level becomes an mnuByRoom item with array index 1 to 6 and report kind 0. For example,
    // i = 3 gives "&Each Component" with index 3.
    for (int i = 1; i <= 6; ++i)
        m.push_back({"mnuByRoom", asLevels[i - 1], "mnuReportRoom", i, false, "Report", 0});
    m.insert(m.end(),
             {
                 {"mnuTools", "&Tools", "", -1, false, "", 0},
                 {"mnuHotWater", "Hot Water Baseboard Sizing", "mnuTools", -1, false, "Report", 3},
                 {"mnuCFMReport", "CFM per Room Calculation", "mnuTools", -1, false, "Report", 2},
                 {"mnuDuctSizer", "Size Ducts", "mnuTools", -1, false, "SizeDucts", 0},
                 {"mnuRotate", "Rotate Building", "mnuTools", -1, false, "", 0},
                 {"mnuClockwise", "Clockwise", "mnuRotate", -1, false, "", 0},
                 {"mnuCounterClock", "Counter Clockwise", "mnuRotate", -1, false, "", 0},
             });
    // Rotation submenus: each angle yields one clockwise item with a positive command number and
    // one counter-clockwise item with the negated number.
    const int aiDegrees[] = {45, 90, 135, 180};
    const char* asClock[] = {"mnu45clock", "mnu90Clock", "mnu135Clock", "mnu180Clock"};
    const char* asCounter[] = {"mnu45Counter", "mnu90Counter", "mnu135Counter", "mnu180Counter"};
    for (int i = 0; i < 4; ++i) {
        // For 135 this gives the caption "135 Degrees". The clockwise item (number 135) and the
        // counter-clockwise item (number -135) both use it.
        const QString sCaption = QStringLiteral("%1 Degrees").arg(aiDegrees[i]);
        m.push_back({asClock[i], sCaption, "mnuClockwise", -1, false, "Rotate", aiDegrees[i]});
        m.push_back(
            {asCounter[i], sCaption, "mnuCounterClock", -1, false, "Rotate", -aiDegrees[i]});
    }
    // The remaining menus. Only the tonnage and teacher items start with a check mark, and the
    // Help menu's "sep" item has caption "-" and no command.
    m.insert(
        m.end(),
        {
            {"mnuSettings", "&Settings", "", -1, false, "", 0},
            {"mnuMobile", "Include Mobile Home Choices", "mnuSettings", -1, false, "MobileHome", 0},
            {"mnuPart", "Include Partition Wall Choices", "mnuSettings", -1, false,
             "PartitionWalls", 0},
            {"mnuHeading", "Set Company &Heading", "mnuSettings", -1, false, "StoreHeading", 0},
            {"mnuSlogan", "Set Company &Slogan", "mnuSettings", -1, false, "StoreSlogan", 0},
            {"mnubShowTonnage", "Show Tonnage On Reports", "mnuSettings", -1, true, "ShowTons", 0},
            {"mnuTeacher", "Show Teacher", "mnuSettings", -1, true, "ShowTeacher", 0},
            {"mnubPrinterChoice", "Allow Printer Choice", "mnuSettings", -1, false, "PrinterChoice",
             0},
            {"mnuSetMaxPages", "Max Screen Pages for Reports", "mnuSettings", -1, false,
             "SetMaxPages", 0},
            {"mnuJobDir", "Set Job Folder", "mnuSettings", -1, false, "StoreJobDir", 0},
            {"mnuManualTop", "&View Manual", "", -1, false, "Manual", 0},
            {"mnuTopVideos", "&Watch Videos", "", -1, false, "Videos", 0},
            {"mnuHelp", "&Help", "", -1, false, "", 0},
            {"mnuGenHelp", "General Help", "mnuHelp", -1, false, "GeneralHelp", 0},
            {"mnuVideo", "View Instructional Videos", "mnuHelp", -1, false, "Videos", 0},
            {"mnuManual", "View Manual", "mnuHelp", -1, false, "Manual", 0},
            {"mnuFAQ", "Help Site (FAQ)", "mnuHelp", -1, false, "HelpSite", 0},
            {"mnuAdobe", "Get Adobe Reader", "mnuHelp", -1, false, "Reader", 0},
            {"sep", "-", "mnuHelp", -1, false, "", 0},
            {"mnuAbout", "&About", "mnuHelp", -1, false, "About", 0},
        });
    // The finished list, in the order the items were added.
    return m;
}

// Fills an Edition field by field. Order matters where a later step reads or overwrites an earlier
// one: type codes come before every table, and whole rows come before field tweaks.
Edition build() {
    Edition e;
    // Names, signatures, extension, files and folders of this program; the other program's
    // signature and name sit alongside its own.
    e.sProgramName = QStringLiteral("Quorvent Residential 4");
    e.sJobListCaption = QStringLiteral("Quorvent Residential 4.0");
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
    // The numeric version parts match the 4.0.70 in the main caption.
    e.iVersionMajor = 4;
    e.iVersionMinor = 0;
    e.iVersionRevision = 70;
    SetMakerDetails(e);
    e.sReportCaption = QStringLiteral("Quorvent Residential 4.0 Report");
    e.sReportProgramLine = QStringLiteral("Quorvent Residential 4.0");
    e.iSplitterLeft = 2460;
    e.bTreeExpanderBar = true;
    e.bRoomMoverBar = true;
    e.bBoldClickedNode = true;
    e.aMenus = Menus();
    // Codes run from 1 to 16, matching the codes assigned below.
    e.iFirstType = 1;
    e.iLastType = 16;
    // A reference, so the codes below are written straight into e.codes and read back by every
    // table that follows.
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
    // Keys indexed by type code. Entry 0 is a blank string so that, for example, index 14 is
    // "Wall" and matches c.iWall.
    e.asTypeKeys = {QString(), "Ceiling",   "Design", "Door",   "Duct", "Fireplace",
                    "Floor",   "Glassdoor", "Infilt", "Job",    "Misc", "People",
                    "Room",    "Skylight",  "Wall",   "Window", "Zone"};

    // Per-type rows: caption, single, counts of sProps/iProps/fVal/lVal, child order, area.
    e.aTypeRows.resize(17);
    // Replaces the whole row for a type, so it must run before the field-by-field settings below,
    // which it would otherwise undo. For example, the wall row declares 2 string, 7 whole-number,
    // 5 fVal and 3 lVal properties, child order 5 and an area. Row 0 stays default because no type
    // has code 0.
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

    // Rooms and zones move up and down the tree; the expander opens the Job at every
    // level, zones from level 1, rooms from level 2 and everything at level 3.
    for (const int iType : {c.iRoom, c.iZone})
        e.aTypeRows[iType].bMoves = true;
    e.aTypeRows[c.iJob].iExpanderLevel = 0;
    e.aTypeRows[c.iZone].iExpanderLevel = 1;
    e.aTypeRows[c.iRoom].iExpanderLevel = 2;
    // The owners of the ownership tree below; a Duct is single under its Zone, People
    // under their Room. A Ceiling panel stands closer below 7800 twips of window
    // height, a Floor panel below 7300.
    for (const int iType : {c.iCeiling, c.iJob, c.iRoom, c.iWall, c.iZone})
        e.aTypeRows[iType].bOwnsOthers = true;
    e.aTypeRows[c.iDuct].iSingleUnder = c.iZone;
    e.aTypeRows[c.iPeople].iSingleUnder = c.iRoom;
    e.aTypeRows[c.iCeiling].iSmallGapBelowHeight = 7800;
    e.aTypeRows[c.iFloor].iSmallGapBelowHeight = 7300;
    // The Zone template is named "First Floor" again after every zone.
    e.aTypeRows[c.iZone].sTemplateName = QStringLiteral("First Floor");
    // A direction is kept in whole-number slot 4, a Wall's in slot 3; walls and
    // skylights turn with the building.
    for (EditionTypeRow& row : e.aTypeRows)
        row.iDirectionSlot = 4;
    // Must follow the loop above, which sets slot 4 on all seventeen rows, blank row 0 included;
    // this line then overrides the wall alone.
    e.aTypeRows[c.iWall].iDirectionSlot = 3;
    for (const int iType : {c.iWall, c.iSkylight})
        e.aTypeRows[iType].bTurnsWithBuilding = true;

    // The area widget of the area types' panels: captions, then the compass. An opening
    // shows the compass of its wall without letting it be turned.
    using Compass = EditionAreaWidget::Compass;
    // Forwards to Edition::ShowAreaWidget. The flag is true for ceilings, floors and skylights and
    // false for walls, doors, glass doors and windows.
    auto area = [&e](int aiType, bool abLengthWidth, Compass aCompass) {
        e.ShowAreaWidget(aiType, abLengthWidth, aCompass);
    };
    area(c.iCeiling, true, Compass::Hidden);
    area(c.iFloor, true, Compass::Hidden);
    area(c.iDoor, false, Compass::Disabled);
    area(c.iGlassdoor, false, Compass::Disabled);
    area(c.iWindow, false, Compass::Disabled);
    // Skylights and walls are the two types with a turnable compass, matching the two types that
    // turn with the building; only the skylight's compass is marked as redrawn.
    area(c.iSkylight, true, Compass::EnabledRedrawn);
    area(c.iWall, false, Compass::Enabled);
    // A skylight may face up: the compass's centre.
    e.aAreaWidgets[c.iSkylight].bFacesUp = true;

    e.iJobButton = c.iJob;
    // Each entry is key, caption, type code and the key of its owner. Each parent names a key that
    // appears earlier in the list, and the Job, with an empty parent, is the root. The same
    // ownership is drawn in the help page's chart.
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
    // The same sixteen types, in the same order as the ownership tree above.
    e.aiTypeOrder = {c.iJob,    c.iDesign, c.iInfilt,    c.iZone,    c.iDuct,      c.iRoom,
                     c.iFloor,  c.iWall,   c.iCeiling,   c.iPeople,  c.iFireplace, c.iMisc,
                     c.iWindow, c.iDoor,   c.iGlassdoor, c.iSkylight};
    // Twelve result names; the Job, Design, Room and Zone types have none.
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
    // Change All: offered for the types these rules name, every type but the Design, the
    // Infiltration, the Job, Misc, People, rooms and zones.
    e.aChangeAll = ResidentialChangeAll(c);
    // The printer choice is read back; the job list stands at 5 % and 15 % of the screen
    // beside the tutorial (the kit centres it while the tutorial is off).
    e.settings.bRestorePrinterChoice = true;
    e.settings.iJobListLeftPercent = 5;
    e.settings.iJobListTopPercent = 15;
    return e;
}
} // namespace

// A function-local static: build() runs on the first call only, and concurrent first calls wait
// for it as the language requires. Every caller shares the same instance.
const Edition& ResidentialEdition() {
    static const Edition edition = build();
    return edition;
}

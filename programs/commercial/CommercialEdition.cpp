#include "programs/commercial/CommercialEdition.h"

#include "commercial/calc/CommItemProps.h"
#include "model/Enums.h"
#include "programs/commercial/CommercialChangeAll.h"

namespace {
// The main window's menus: name, caption, parent, array index, check mark, command, and
// the command's number. A report item's number is the report kind (0 total only, 1 by
// individual components, 2 by components summarized); its array index is the sub-kind. No airflow,
// baseboard, duct-sizing, building-option, slogan, tutorial, page-limit or general-help items.
std::vector<EditionMenuItem> Menus() {
    std::vector<EditionMenuItem> m = {
        {"mnuFile", "&File", "", -1, false, "", 0},
        {"mnuNewJob", "Start New Job", "mnuFile", -1, false, "StartNewJob", 0},
        {"mnuOpenExisting", "Open Existing Job", "mnuFile", -1, false, "OpenExistingJob", 0},
        {"mnuCopy", "Make a Copy of This Job", "mnuFile", -1, false, "MakeACopy", 0},
        {"mnuExit", "Exit", "mnuFile", -1, false, "Exit", 0},
        {"mnuReports", "&Reports", "", -1, false, "", 0},
        {"mnuReportTotal", "&Total Only", "mnuReports", -1, false, "Report", 0},
        {"mnuByComponent", "by Components &Summarized", "mnuReports", -1, false, "", 0},
        {"mnuByComponentSorting", "Sorted By Heat &Gain", "mnuByComponent", 1, false, "Report", 2},
        {"mnuByComponentSorting", "Sorted By Heat &Loss", "mnuByComponent", 2, false, "Report", 2},
        {"mnuByComponentSorting", "&Not Sorted", "mnuByComponent", 3, false, "Report", 2},
        {"mnuByIndividual", "by Individual  &Components", "mnuReports", -1, false, "", 0},
        {"mnuByIndividualLevel", "&Each Component", "mnuByIndividual", 1, false, "Report", 1},
        {"mnuByIndividualLevel", "Each &Component with Sq. Ft.", "mnuByIndividual", 2, false,
         "Report", 1},
        {"mnuTools", "&Tools", "", -1, false, "", 0},
        {"mnuRotate", "Rotate Building", "mnuTools", -1, false, "", 0},
        {"mnuClockwise", "Clockwise", "mnuRotate", -1, false, "", 0},
        {"mnuCounterClock", "Counter Clockwise", "mnuRotate", -1, false, "", 0},
    };
    const int aiDegrees[] = {45, 90, 135, 180};
    const char* asClock[] = {"mnu45clock", "mnu90Clock", "mnu135Clock", "mnu180Clock"};
    const char* asCounter[] = {"mnu45Counter", "mnu90Counter", "mnu135Counter", "mnu180Counter"};
    for (int i = 0; i < 4; ++i) {
        const QString sCaption = QStringLiteral("%1 degrees").arg(aiDegrees[i]);
        m.push_back({asClock[i], sCaption, "mnuClockwise", -1, false, "Rotate", aiDegrees[i]});
        m.push_back(
            {asCounter[i], sCaption, "mnuCounterClock", -1, false, "Rotate", -aiDegrees[i]});
    }
    m.insert(
        m.end(),
        {
            {"mnuSettings", "&Settings", "", -1, false, "", 0},
            {"mnuHeading", "Set Company &Heading", "mnuSettings", -1, false, "StoreHeading", 0},
            {"mnubShowTonnage", "Show Tonnage On Reports", "mnuSettings", -1, true, "ShowTons", 0},
            {"mnubPrinterChoice", "Allow Printer Choice", "mnuSettings", -1, false, "PrinterChoice",
             0},
            {"mnuJobDir", "Set Job Folder", "mnuSettings", -1, false, "StoreJobDir", 0},
            {"mnuManualTop", "&View Manual", "", -1, false, "Manual", 0},
            {"mnuTopVideos", "&Watch Videos", "", -1, false, "Videos", 0},
            {"mnuHelp", "&Help", "", -1, false, "", 0},
            {"mnuVideo", "Watch Instructional Videos", "mnuHelp", -1, false, "Videos", 0},
            {"mnuManual", "View Manual", "mnuHelp", -1, false, "Manual", 0},
            {"mnuFAQ", "Help Site (FAQ)", "mnuHelp", -1, false, "HelpSite", 0},
            {"mnuAdobe", "Get Adobe Reader", "mnuHelp", -1, false, "Reader", 0},
            {"mnuAbout", "&About", "mnuHelp", -1, false, "About", 0},
        });
    return m;
}

Edition build() {
    Edition e;
    e.sProgramName = QStringLiteral("Quorvent Commercial 4");
    e.sJobListCaption = QStringLiteral("Quorvent Commercial 4.0");
    e.sAppName = QStringLiteral("QuorventComm4");
    e.sSignature = QStringLiteral("qvntcomm4000");
    e.sOtherSignature = QStringLiteral("qvntresi4000");
    e.sOtherProgramName = QStringLiteral("Quorvent Residential 4");
    e.sExtension = QStringLiteral(".hdb");
    e.sDefaultsFile = QStringLiteral("sysres/sys4000.hdb");
    e.sDefaultJobFolder = QStringLiteral("Quorvent Jobs/Commercial 4/");
    e.sDefaultReportFolder = QStringLiteral("Quorvent Reports/");
    e.sManualFile = QStringLiteral("Manual for Commercial 4.0.pdf");
    e.sMainCaption = QStringLiteral("Quorvent Commercial 4.0.70A");
    e.iVersionMajor = 4;
    e.iVersionMinor = 0;
    e.iVersionRevision = 70;
    SetMakerDetails(e);
    e.sReportCaption = QStringLiteral("Quorvent Commercial 4.0 Report");
    e.sReportProgramLine = QStringLiteral("Quorvent Commercial 4.0");
    // The tree is narrower than the residential one and has no expander or mover bar.
    e.iSplitterLeft = 2250;
    e.bTreeExpanderBar = false;
    e.bRoomMoverBar = false;
    e.aMenus = Menus();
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

    // Nothing moves between rooms and zones (there are none); Change All is offered for
    // the construction-bearing types only (their rules).
    e.aTypeRows[c.iJob].iExpanderLevel = 0;
    // The owners of the ownership tree below. A Ceiling panel stands closer below 7800
    // twips of window height, a Floor panel below 7300.
    for (const int iType : {c.iCeiling, c.iJob, c.iWall})
        e.aTypeRows[iType].bOwnsOthers = true;
    e.aTypeRows[c.iCeiling].iSmallGapBelowHeight = 7800;
    e.aTypeRows[c.iFloor].iSmallGapBelowHeight = 7300;
    // Only a Wall and a Skylight have a direction (a Window faces its wall's and stores
    // none; a Door's slot 4 is its openings per hour); both turn with the building.
    e.aTypeRows[c.iWall].iDirectionSlot = CommItemProps::Wall::iDirection;
    e.aTypeRows[c.iSkylight].iDirectionSlot = CommItemProps::Skylight::iDirection;
    for (const int iType : {c.iWall, c.iSkylight})
        e.aTypeRows[iType].bTurnsWithBuilding = true;
    e.iJobButton = c.iJob;
    e.aChangeAll = CommercialChangeAll(c);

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
    // A skylight may face up: the compass's centre.
    e.aAreaWidgets[c.iSkylight].bFacesUp = true;
    // Each commercial panel captions the widget with its own step 1.
    e.bAreaStepLabel = false;

    // Which type may own which: a Job owns every type but Window, Door and Skylight; a
    // Wall owns Windows and Doors; a Ceiling owns Skylights. Read depth first, the type
    // order; Misc is added last under the Job.
    e.aOwnershipTree = {{"Job", "Job Name", c.iJob, ""},
                        {"Design", "Design Conditions", c.iDesign, "Job"},
                        {"Time", "Time of Peak Load", c.iTime, "Job"},
                        {"Floor", "Floor", c.iFloor, "Job"},
                        {"Wall", "Wall", c.iWall, "Job"},
                        {"Window", "Window", c.iWindow, "Wall"},
                        {"Door", "Door", c.iDoor, "Wall"},
                        {"Partition", "Partition", c.iPartition, "Job"},
                        {"Ceiling", "Ceiling", c.iCeiling, "Job"},
                        {"Skylight", "Skylight", c.iSkylight, "Ceiling"},
                        {"Duct", "Duct", c.iDuct, "Job"},
                        {"People", "People", c.iPeople, "Job"},
                        {"Infilt", "Infiltration/Ventilation", c.iInfilt, "Job"},
                        {"Lights", "Lights", c.iLights, "Job"},
                        {"Misc", "Misc", c.iMisc, "Job"}};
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
    // Only the shared settings; F7 does nothing; the job list stands at 10 % and 15 %
    // of the screen, tutorial or not (the defaults of EditionSettingsProfile).
    e.settings = EditionSettingsProfile();
    return e;
}
} // namespace

const Edition& CommercialEdition() {
    static const Edition edition = build();
    return edition;
}

#include "programs/residential/ResidentialEdition.h"

namespace {
Edition build() {
    Edition e;
    e.sProgramName = QStringLiteral("Quorvent Residential 4");
    e.sAppName = QStringLiteral("QuorventRes4");
    e.sSignature = QStringLiteral("qvntresi4000");
    e.sExtension = QStringLiteral(".rld");
    e.sDefaultsFile = QStringLiteral("sysres/sysRes4000.rld");
    e.sDefaultJobFolder = QStringLiteral("Quorvent Jobs/Residential 4/");
    e.sDefaultReportFolder = QStringLiteral("Quorvent Reports/");
    e.sManualFile = QStringLiteral("Manual for Residential 4.0.pdf");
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
    return e;
}
} // namespace

const Edition& ResidentialEdition() {
    static const Edition edition = build();
    return edition;
}

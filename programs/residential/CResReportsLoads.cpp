// The by-room and by-component reports and the line printers they share.

#include "programs/residential/CResReports.h"

#include "reports/CReporter.h"
#include "reports/LoadColumns.h"

#include "calc/CBldgCalcR.h"
#include "calc/CCalcR.h"
#include "calc/CGeometryR.h"
#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CModel.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

#include <array>

namespace {

// Colour of the thin separators drawn under inner lines; the outer separators use the device
// default.
constexpr int32_t kGrey = 0x808080; // red, green and blue 128
constexpr int16_t kColArea = 12;

QString sSqFt() {
    return QStringLiteral(" sq.ft.");
}

} // namespace

// Without square feet, an empty string is passed, so the whole-building line shows no area.
void CResReports::PrintWholeHouseLine(bool abSqFt) {
    mrReporter.PrintWholeBuildingLine(
        abSqFt ? plat::sFormatSng(CGeometryR::fGetFloorArea(Model()), false) : QString());
}

// The area column depends on type. A room's floor area shows only on its own line, where alWhich
// is 0. People show their property 0 with no unit, ducts and fireplaces show nothing, and other
// components show their net area.
void CResReports::PrintComponentLine(CItem& arItem, bool abSqFt, int32_t alWhich) {
    IReportDevice& dev = Dev();
    const EditionTypeCodes& codes = Model().rCodes();
    const int32_t type = arItem.iType();
    const bool room = type == codes.iRoom;
    if (abSqFt) {
        if (room) {
            if (alWhich == 0) {
                dev.RPrint(plat::sFormatLng(CGeometryR::lRoomFloorArea(arItem), false), kColArea);
                dev.LPrint(sSqFt(), kColArea);
            }
        } else if (type == codes.iPeople) {
            dev.RPrint(plat::sFormatLng(arItem.iProps(0), false), kColArea);
        } else if (type != codes.iDuct && type != codes.iFireplace) {
            dev.RPrint(plat::sFormatSng(arItem.fMyNetArea(), false), kColArea);
            dev.LPrint(sSqFt(), kColArea);
        }
    }
    // Going by the other branches, lVal(2), lVal(1) and lVal(0) fill the sensible, latent and loss
    // columns. Ducts have no latent load, so 0 is passed. For a room, an alWhich other than 0 to 2
    // prints no load columns, only the line feed.
    if (!room || alWhich == 0) {
        PrintLoadColumns(dev, arItem.lVal(2), arItem.lVal(1), arItem.lVal(0));
    } else if (alWhich == 1) {
        PrintLoadColumns(dev, arItem.lVal(CBldgCalcR::lsInfSensible),
                         arItem.lVal(CBldgCalcR::lsInfLatent), arItem.lVal(CBldgCalcR::lsInfLoss));
    } else if (alWhich == 2) {
        PrintLoadColumns(dev, arItem.lVal(CBldgCalcR::lsDuctSensible), 0,
                         arItem.lVal(CBldgCalcR::lsDuctLoss));
    }
    dev.LF();
}

void CResReports::PrintSelections(CItem& arItem, int32_t alWhich) {
    IReportDevice& dev = Dev();
    const EditionTypeCodes& codes = Model().rCodes();
    const int32_t type = arItem.iType();
    // Each description takes one line. Constructions and fireplaces indent to column 2, and
    // openings to column 3.
    auto line = [&dev](const QString& asText, int16_t aiCol) {
        dev.LPrint(asText, aiCol);
        dev.LF();
    };
    if (type == codes.iCeiling) {
        line(mrCalc.rCeilings().sDesc(arItem), 2);
    } else if (type == codes.iFloor) {
        line(mrCalc.rFloors().sDesc(arItem), 2);
    } else if (type == codes.iWall) {
        line(mrCalc.rWalls().sDesc(arItem), 2);
    } else if (type == codes.iFireplace) {
        line(mrCalc.rFireplaces().sDesc(arItem), 2);
    } else if (type == codes.iDoor) {
        line(mrCalc.rDoors().sDesc(arItem), 3);
    } else if (type == codes.iSkylight) {
        line(mrCalc.rSkylights().sDesc(arItem), 3);
    } else if (type == codes.iWindow) {
        // Windows and glass doors print two description lines, one from sDescW and one from
        // sDescS.
        line(mrCalc.rWindows().sDescW(arItem), 3);
        line(mrCalc.rWindows().sDescS(arItem), 3);
    } else if (type == codes.iGlassdoor) {
        line(mrCalc.rGlassDoors().sDescW(arItem), 3);
        line(mrCalc.rGlassDoors().sDescS(arItem), 3);
    } else if (type == codes.iRoom && alWhich == 1) {
        CAppWide::rItem infilt;
        if (Model().rAppWide().bGetInfilt(infilt)) {
            line(mrCalc.rInfilt().sDesc(*infilt), 2);
        }
    } else if (type == codes.iRoom && alWhich == 2) {
        // A room's duct is the one belonging to its parent zone. If the room has no parent or the
        // zone has no duct, nothing prints.
        const plat::TreeNode* zoneNode = arItem.rMyNode().Parent();
        std::shared_ptr<CItem> duct;
        if (zoneNode && mrCalc.rBldgCalc().bGetDuctThisZone(*zoneNode, duct)) {
            line(mrCalc.rDucts().sDesc(*duct), 2);
        }
    }
}

void CResReports::PrintByRoomBody() {
    IReportDevice& dev = Dev();
    const EditionTypeCodes& codes = Model().rCodes();
    // For example, level 4 gives square feet and each component but no selections. Level 1 gives
    // only zone and room totals.
    const int16_t level = mrReporter.iReportSubKind();
    const bool sqFt = level == 2 || level == 4 || level == 6;
    const bool eachComponent = level >= 3;
    const bool selections = level >= 5;

    // The whole-house line prints both above and below the zones, each time followed by a full
    // separator.
    PrintWholeHouseLine(sqFt);
    dev.LF(1.1f);
    dev.Separator();
    dev.SetFontStyle(2);

    for (const plat::TreeNode* top = pFirstTopNode(); top; top = top->Next()) {
        // Only zones print: the job's other components carry no room loads.
        CItem* zone = pItemOf(*top);
        if (!zone || zone->iType() != codes.iZone) {
            continue;
        }
        dev.LPrint(zone->sProps(0), 0);
        PrintComponentLine(*zone, false, 0);
        dev.Separator(kGrey, 0);
        for (const plat::TreeNode* node = top->Child(); node; node = node->Next()) {
            CItem* item = pItemOf(*node);
            // Duct children of a zone get no line here.
            if (!item || item->iType() == codes.iDuct) {
                continue;
            }
            dev.LPrint(item->sProps(0), 1);
            PrintComponentLine(*item, sqFt, 0);
            if (selections) {
                PrintSelections(*item, 0);
            }
            dev.Separator(kGrey, 1);
            // Levels 1 and 2 stop at each room's own line.
            if (!eachComponent) {
                continue;
            }
            if (item->iType() == codes.iRoom) {
                dev.LPrint(QStringLiteral("Infiltration"), 2);
                PrintComponentLine(*item, sqFt, 1);
                if (selections) {
                    PrintSelections(*item, 1);
                }
                dev.Separator(kGrey, 2);
                // The room's duct share prints whenever it carries a load of either
                // season, so the lines under the room add up to the room's line.
                if (item->lVal(CBldgCalcR::lsDuctLoss) != 0 ||
                    item->lVal(CBldgCalcR::lsDuctSensible) != 0) {
                    dev.LPrint(QStringLiteral("Duct"), 2);
                    PrintComponentLine(*item, sqFt, 2);
                    if (selections) {
                        PrintSelections(*item, 2);
                    }
                    dev.Separator(kGrey, 2);
                }
            }
            // Constructions print with their selections. Misc lines never show area. People show
            // their count in the area column. A part of any other type gets no line of its own,
            // but it still gets a separator and its openings are still listed.
            for (const plat::TreeNode* part = node->Child(); part; part = part->Next()) {
                CItem* comp = pItemOf(*part);
                if (!comp) {
                    continue;
                }
                const int32_t type = comp->iType();
                if (type == codes.iCeiling || type == codes.iFireplace || type == codes.iFloor ||
                    type == codes.iWall) {
                    dev.LPrint(comp->sProps(0), 2);
                    PrintComponentLine(*comp, sqFt, 0);
                    if (selections) {
                        PrintSelections(*comp, 0);
                    }
                } else if (type == codes.iMisc) {
                    dev.LPrint(comp->sProps(0), 2);
                    PrintComponentLine(*comp, false, 0);
                } else if (type == codes.iPeople) {
                    dev.LPrint(comp->sProps(0), 2);
                    PrintComponentLine(*comp, sqFt, 0);
                }
                dev.Separator(kGrey, 2);
                // Openings hang one level under a part and indent to column 3.
                for (const plat::TreeNode* opening = part->Child(); opening;
                     opening = opening->Next()) {
                    CItem* glass = pItemOf(*opening);
                    if (!glass) {
                        continue;
                    }
                    dev.LPrint(glass->sProps(0), 3);
                    PrintComponentLine(*glass, sqFt, 0);
                    if (selections) {
                        PrintSelections(*glass, 0);
                    }
                    dev.Separator(kGrey, 3);
                }
            }
        }
    }

    dev.LF();
    dev.Separator();
    PrintWholeHouseLine(sqFt);
    dev.LF(1.1f);
    dev.Separator();
}

void CResReports::PrintComponentBody() {
    mrReporter.PrintCategoryBody();
}

// The by-room and by-component reports and the line printers they share.

#include "programs/residential/CResReports.h"

#include "reports/CReporter.h"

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

constexpr int32_t kGrey = 0x808080; // red, green and blue 128
constexpr int16_t kColArea = 12;

// A load as the report prints it; a sum beyond 32 bits is a fault of the job's loads.
QString sLng(int64_t allValue) {
    if (allValue > INT32_MAX || allValue < INT32_MIN) {
        throw plat::OverflowError();
    }
    return plat::sFormatLng(static_cast<int32_t>(allValue), false);
}

QString sSqFt() {
    return QStringLiteral(" sq.ft.");
}

// Sensible, latent, their sum and loss at the load columns.
void LoadColumns(IReportDevice& arDev, int32_t alSensible, int32_t alLatent, int32_t alLoss) {
    arDev.RPrint(sLng(alSensible), 22);
    arDev.RPrint(sLng(alLatent), 28);
    arDev.RPrint(sLng(int64_t{alSensible} + alLatent), 34);
    arDev.RPrint(sLng(alLoss), 40);
}

} // namespace

void CResReports::PrintWholeHouseLine(bool abSqFt) {
    IReportDevice& dev = Dev();
    dev.SetFontStyle(1);
    dev.LPrint(QStringLiteral("Whole House"), 0);
    if (abSqFt) {
        dev.RPrint(plat::sFormatSng(CGeometryR::fGetFloorArea(Model()), false), kColArea);
        dev.LPrint(sSqFt(), kColArea);
    }
    const auto job = Model().rAppWide().rBuildingItem();
    const int32_t sensible = job ? job->lVal(2) : 0;
    const int32_t latent = job ? job->lVal(1) : 0;
    LoadColumns(dev, sensible, latent, job ? job->lVal(0) : 0);
    if (mrReporter.rHost().bShowTonnage()) {
        dev.LF();
        const int32_t total = plat::lAddChecked(sensible, latent);
        dev.RPrint("( " + CAppWide::sBTUHToTons(total) + " )", 34);
    }
}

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
    if (!room || alWhich == 0) {
        LoadColumns(dev, arItem.lVal(2), arItem.lVal(1), arItem.lVal(0));
    } else if (alWhich == 1) {
        LoadColumns(dev, arItem.lVal(CBldgCalcR::lsInfSensible),
                    arItem.lVal(CBldgCalcR::lsInfLatent), arItem.lVal(CBldgCalcR::lsInfLoss));
    } else if (alWhich == 2) {
        LoadColumns(dev, arItem.lVal(CBldgCalcR::lsDuctSensible), 0,
                    arItem.lVal(CBldgCalcR::lsDuctLoss));
    }
    dev.LF();
}

void CResReports::PrintSelections(CItem& arItem, int32_t alWhich) {
    IReportDevice& dev = Dev();
    const EditionTypeCodes& codes = Model().rCodes();
    const int32_t type = arItem.iType();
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
    const int16_t level = mrReporter.iReportSubKind();
    const bool sqFt = level == 2 || level == 4 || level == 6;
    const bool eachComponent = level >= 3;
    const bool selections = level >= 5;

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
            if (!item || item->iType() == codes.iDuct) {
                continue;
            }
            dev.LPrint(item->sProps(0), 1);
            PrintComponentLine(*item, sqFt, 0);
            if (selections) {
                PrintSelections(*item, 0);
            }
            dev.Separator(kGrey, 1);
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
                if (item->lVal(CBldgCalcR::lsDuctLoss) > 0) {
                    dev.LPrint(QStringLiteral("Duct"), 2);
                    PrintComponentLine(*item, sqFt, 2);
                    if (selections) {
                        PrintSelections(*item, 2);
                    }
                    dev.Separator(kGrey, 2);
                }
            }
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

void CResReports::PrintComponentRow(int aiRow) {
    IReportDevice& dev = Dev();
    const CResultsRow& row = Model().rClassWides().ResultsTable.at(static_cast<size_t>(aiRow));
    dev.LPrint(row.sName, 0);
    LoadColumns(dev, row.lSensible, row.lLatent, row.lLoss);
    dev.LF();
}

void CResReports::PrintComponentBody() {
    IReportDevice& dev = Dev();
    dev.SetFontStyle(2);
    const auto& table = Model().rClassWides().ResultsTable;
    const int rows = static_cast<int>(table.size());
    const int16_t order = mrReporter.iReportSubKind();
    if (order == 1 || order == 2) {
        auto value = [&table, order](int aiRow) -> int64_t {
            const CResultsRow& row = table[static_cast<size_t>(aiRow)];
            return order == 1 ? int64_t{row.lSensible} + row.lLatent : int64_t{row.lLoss};
        };
        std::vector<bool> printed(static_cast<size_t>(rows), false);
        for (int pass = 0; pass < rows; ++pass) {
            // The largest value left; among equals the higher row.
            int best = -1;
            for (int row = 0; row < rows; ++row) {
                if (!printed[static_cast<size_t>(row)] && (best < 0 || value(row) >= value(best))) {
                    best = row;
                }
            }
            printed[static_cast<size_t>(best)] = true;
            PrintComponentRow(best);
        }
    } else {
        for (int row = 0; row < rows; ++row) {
            PrintComponentRow(row);
        }
    }
    PrintWholeHouseLine(false);
    dev.LF(1.1f);
    dev.Separator();
}

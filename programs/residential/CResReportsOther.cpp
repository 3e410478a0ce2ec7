// The room airflow, hot-water baseboard and duct sizing reports.

#include "programs/residential/CResReports.h"

#include "reports/CReporter.h"

#include "calc/RoomShares.h"
#include "ducts/CCFMMgr.h"
#include "ducts/CDuctLine.h"
#include "model/CAppWide.h"
#include "model/CModel.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

namespace {

// Passed to Separator for the rules between rows; the headers use Separator() with no argument.
constexpr int32_t kGrey = 0x808080;
constexpr int32_t kDefaultBTUH = 600; // BTUH per foot that an empty or zero answer stands for

// Every figure in these reports goes through this one call, so all print in the same format.
QString sLng(int32_t alValue) {
    return plat::sFormatLng(alValue, false);
}

// A share of an airflow, to the whole CFM with halves to even.
int32_t lShare(float afShare, int32_t alCFM) {
    // The float share is widened to double before the multiply. Example: a share of 0.25 of 1000
    // CFM gives 250.
    return plat::lCLng(static_cast<double>(afShare) * alCFM);
}

} // namespace

// --- Airflow

int32_t CResReports::lCFMTotal() const {
    // In house mode the single house airflow is the total.
    if (mrCFMMgr.bIsByHouse()) {
        return mrCFMMgr.iHouseCFM();
    }
    // The house airflow means nothing in zone mode; the zones' own airflows add up to
    // the equipment's.
    const int zoneType = Model().rCodes().iZone;
    int32_t total = 0;
    // Only top-level nodes tagged with the zone code add to the sum. Example: zones of 800 and 400
    // CFM give 1200; with no zone nodes the total is 0.
    for (const plat::TreeNode* top = pFirstTopNode(); top; top = top->Next()) {
        if (top->Tag().toInt() == zoneType) {
            total = plat::lAddChecked(total, mrCFMMgr.lZoneCFM(top->Key()));
        }
    }
    return total;
}

void CResReports::PrintCFMHeader() {
    IReportDevice& dev = Dev();
    // Style 1 for the header; style 2 is set back at the end so the rows that follow print in the
    // body style.
    dev.SetFontStyle(1);
    dev.LF(2);
    dev.LPrint("Total CFM: " + sLng(lCFMTotal()), 0);
    dev.LF();
    dev.Separator();
    dev.LPrint(QStringLiteral("Room"), 2);
    // The right edges 28, 34 and 40 match the columns CFMLine prints into.
    dev.RPrint(QStringLiteral("Cooling CFM"), 28);
    dev.RPrint(QStringLiteral("Heating CFM"), 34);
    dev.RPrint(QStringLiteral("Both"), 40);
    dev.LF();
    dev.Separator();
    dev.SetFontStyle(2);
}

// Each stored fraction of the item is scaled by alCFM: value 1 goes under Cooling, 0 under
// Heating, 2 under Both. Example: a fraction of 0.2 of 1500 CFM prints 300.
void CResReports::CFMLine(const QString& asName, int16_t aiCol, const CItem& arItem,
                          int32_t alCFM) {
    IReportDevice& dev = Dev();
    dev.LPrint(asName, aiCol);
    dev.RPrint(sLng(lShare(arItem.fValStored(1), alCFM)), 28);
    dev.RPrint(sLng(lShare(arItem.fValStored(0), alCFM)), 34);
    dev.RPrint(sLng(lShare(arItem.fValStored(2), alCFM)), 40);
    dev.LF();
    dev.Separator(kGrey);
}

void CResReports::PrintCFMByHouse() {
    // The header prints before the check below, so a job without the needed values still gets the
    // header and no rows.
    PrintCFMHeader();
    CAppWide& store = Model().rAppWide();
    const auto job = store.rBuildingItem();
    if (!job || job->lVal(0) == 0 || job->lVal(2) == 0) {
        return;
    }
    // Called once, before the loop, ahead of any line that reads a stored share.
    CalcFractionCFMPerRoom(Model());
    const EditionTypeCodes& codes = Model().rCodes();
    const int32_t house = mrCFMMgr.iHouseCFM();
    for (const plat::TreeNode* top = pFirstTopNode(); top; top = top->Next()) {
        CItem* zone = pItemOf(*top);
        if (!zone || top->Tag().toInt() != codes.iZone) {
            continue;
        }
        // The zone and its rooms all take shares of the one house airflow; rooms are indented to
        // column 2.
        CFMLine(zone->sProps(0), 0, *zone, house);
        for (const plat::TreeNode* node = top->Child(); node; node = node->Next()) {
            CItem* room = pItemOf(*node);
            // Children whose tag is not the room code are left out.
            if (room && node->Tag().toInt() == codes.iRoom) {
                CFMLine(room->sProps(0), 2, *room, house);
            }
        }
    }
}

// Unlike the house report, each zone gets its own heading with its airflow, and its rooms take
// shares of that zone airflow.
void CResReports::PrintCFMByZone() {
    PrintCFMHeader();
    CAppWide& store = Model().rAppWide();
    const auto job = store.rBuildingItem();
    if (!job || job->lVal(0) == 0 || job->lVal(2) == 0) {
        return;
    }
    IReportDevice& dev = Dev();
    const EditionTypeCodes& codes = Model().rCodes();
    for (const plat::TreeNode* top = pFirstTopNode(); top; top = top->Next()) {
        CItem* zone = pItemOf(*top);
        if (!zone || top->Tag().toInt() != codes.iZone) {
            continue;
        }
        // A zone without loss or gain gets no shares: its rooms print 0 rather than
        // shares of an earlier calculation. It is told about on the preview only, so
        // print and PDF do not ask again.
        const bool shares =
            CalcFractionCFMPerRoomByZone(Model(), top->Key(), mrReporter.bOnPreview());
        // A zone added after the question was answered has no airflow: 0.
        const int32_t zoneCFM = mrCFMMgr.lZoneCFM(top->Key());
        dev.LPrint(zone->sProps(0) + " CFM: " + sLng(zoneCFM), 0);
        dev.LF();
        dev.Separator(kGrey);
        for (const plat::TreeNode* node = top->Child(); node; node = node->Next()) {
            CItem* room = pItemOf(*node);
            if (room && node->Tag().toInt() == codes.iRoom) {
                // With no shares the zone passes 0, so every column of its rooms prints 0.
                CFMLine(room->sProps(0), 2, *room, shares ? zoneCFM : 0);
            }
        }
    }
}

// --- Baseboard

int32_t CResReports::lBaseboardFeet(int32_t alLoss, int32_t aiBTUH, int32_t aiSafety) {
    // Dividing by 100.0 keeps the percentage fractional: a safety of 10 gives a factor of 1.1.
    const float factor = static_cast<float>(1.0 + aiSafety / 100.0);
    // A zero rate is replaced before the division below, so the division never uses zero.
    const int32_t perFoot = aiBTUH == 0 ? kDefaultBTUH : aiBTUH;
    // Example: a loss of 12000 with 600 BTUH per foot and 10% safety gives 1.1 × 12000 / 600 = 22
    // feet.
    const auto feet = static_cast<float>(static_cast<double>(factor) * alLoss / perFoot);
    return plat::lCLng(feet);
}

void CResReports::PrintBaseboardHeader() {
    IReportDevice& dev = Dev();
    dev.SetFontStyle(1);
    dev.LF(2);
    // Prints miBbBTUH after PrintBaseboardBody has replaced a zero, so the header shows the rate
    // actually used.
    dev.LPrint("BTUH per linear foot of baseboard: " + sLng(miBbBTUH), 0);
    dev.LF();
    dev.LPrint("A safety factor of " + sLng(miBbSafety) + "% was used.", 0);
    dev.LF();
    dev.Separator();
    dev.LPrint(QStringLiteral("Room"), 2);
    dev.RPrint(QStringLiteral("Heating Load (BTUH)"), 28);
    dev.RPrint(QStringLiteral("Feet of Baseboard"), 40);
    dev.LF();
    dev.Separator();
    dev.SetFontStyle(2);
}

void CResReports::PrintBaseboardBody() {
    // An empty or zero answer stands for 600, and the header says so.
    if (miBbBTUH == 0) {
        miBbBTUH = kDefaultBTUH;
    }
    // The replaced value stays in miBbBTUH after this report.
    PrintBaseboardHeader();
    IReportDevice& dev = Dev();
    const EditionTypeCodes& codes = Model().rCodes();
    for (const plat::TreeNode* top = pFirstTopNode(); top; top = top->Next()) {
        if (top->Tag().toInt() != codes.iZone) {
            continue;
        }
        // The zone heading comes from the node's own text, and a zone node without an item still
        // gets its heading.
        dev.LPrint(top->Text(), 0);
        dev.LF();
        dev.Separator(kGrey);
        for (const plat::TreeNode* node = top->Child(); node; node = node->Next()) {
            CItem* room = pItemOf(*node);
            if (!room || node->Tag().toInt() != codes.iRoom) {
                continue;
            }
            // Value 0 of the room is printed as its heating load and is the loss the feet are
            // worked from.
            const int32_t loss = room->lVal(0);
            dev.LPrint(room->sProps(0), 2);
            dev.RPrint(sLng(loss), 28);
            dev.RPrint(sLng(lBaseboardFeet(loss, miBbBTUH, miBbSafety)), 40);
            dev.LF();
            dev.Separator(kGrey);
        }
    }
}

// --- Ducts

void CResReports::PrintDuctTableHeader() {
    IReportDevice& dev = Dev();
    dev.SetFontStyle(1);
    dev.LF(1.5f);
    // The top rule and the column separators start from this one height.
    const int32_t top = dev.CurY();
    dev.MakeLine(dev.lLMarg(), top, dev.lRMarg(), top);
    // Seven positions bound the six columns the labels below fill.
    for (int16_t col : {0, 12, 17, 22, 27, 32, 40}) {
        dev.VertSeparatorBlack(col, top);
    }
    // Returns to the rule's height so the labels are placed from it, not from wherever the
    // separator calls left the cursor.
    dev.SetCurY(top);
    dev.LF(0.8f);
    dev.LPrint(QStringLiteral("Rooms Serviced"), 0, 0.5f);
    dev.LPrint(QStringLiteral("Supply"), 12, 0.5f);
    dev.LPrint(QStringLiteral("Material"), 17, 0.5f);
    dev.LPrint(QStringLiteral("CFM"), 22, 0.5f);
    dev.LPrint(QStringLiteral("FPM"), 27, 0.5f);
    dev.LPrint(QStringLiteral("Duct Size"), 32, 0.5f);
    dev.LF();
    // The second line of the Supply label, under it at column 12.
    dev.LPrint(QStringLiteral("or Return"), 12, 0.5f);
    dev.SetFontStyle(2);
    dev.LF();
    // Closing rule under the labels.
    dev.MakeLine(dev.lLMarg(), dev.CurY(), dev.lRMarg(), dev.CurY());
    dev.LF(0.4f);
}

void CResReports::PrintDuctLines() {
    IReportDevice& dev = Dev();
    CAppWide& store = Model().rAppWide();
    const QString delim = QStringLiteral("||");
    // A rooms text holds room names joined by "||". Example: "Kitchen||Dining" prints Kitchen on
    // the row with the duct's values and Dining alone on the next line.
    for (const CDuctLine& line : mDuctLines) {
        QString room;
        // An empty text would carry on with the tokenizer's earlier rest.
        const QString& rooms = line.sRoomsServiced();
        if (!rooms.isEmpty() && store.bGetToken(rooms, delim, room)) {
            dev.LPrint(line.sSorR(), 12, 0.75f);
            dev.LPrint(line.sMaterial(), 17, 0.75f);
            dev.LPrint(line.sCFM(), 22, 0.75f);
            dev.LPrint(line.sSpeed(), 27, 0.75f);
            dev.LPrint(line.sSize(), 32, 0.75f);
            dev.LPrint(room, 0, 0.75f);
            dev.LF();
            // An empty text tells bGetToken to go on with the same text, giving each further room
            // its own line at column 0.
            while (store.bGetToken(QString(), delim, room)) {
                dev.LPrint(room, 0, 0.75f);
                dev.LF();
            }
            dev.LF(0.25f);
            dev.MakeLine(dev.lLMarg(), dev.CurY(), dev.lRMarg(), dev.CurY());
        }
        // Runs for every duct line, so a line with no rooms still leaves a blank line.
        dev.LF();
    }
}

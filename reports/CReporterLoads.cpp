// The blocks of the load reports that both programs print alike: the load columns, the
// whole-building line and the by-category body over the results table.

#include "reports/CReporter.h"
#include "reports/LoadColumns.h"

#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CModel.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

#include <vector>

QString sReportLoad(int64_t allValue) {
    // Values outside 32 bits throw OverflowError instead of being cut to fit.
    if (allValue > INT32_MAX || allValue < INT32_MIN) {
        throw plat::OverflowError();
    }
    return plat::sFormatLng(static_cast<int32_t>(allValue), false);
}

void PrintLoadColumns(IReportDevice& arDev, int32_t alSensible, int32_t alLatent, int32_t alLoss) {
    // The four load columns are right-aligned at columns 22, 28, 34 and 40: sensible, latent,
    // their sum and loss.
    arDev.RPrint(sReportLoad(alSensible), 22);
    arDev.RPrint(sReportLoad(alLatent), 28);
    // The sum is taken in 64 bits, so two large loads throw OverflowError in sReportLoad instead
    // of wrapping.
    arDev.RPrint(sReportLoad(int64_t{alSensible} + alLatent), 34);
    arDev.RPrint(sReportLoad(alLoss), 40);
}

void CReporter::PrintWholeBuildingLine(const QString& asArea) {
    IReportDevice& dev = *rDevice();
    dev.SetFontStyle(1);
    dev.LPrint(mSet.sWholeBuildingLine, 0);
    if (!asArea.isEmpty()) {
        dev.RPrint(asArea, 12);
        // " sq.ft." starts at column 12's x, exactly where the right-aligned area ends.
        dev.LPrint(QStringLiteral(" sq.ft."), 12);
    }
    const auto job = mrModel.rAppWide().rBuildingItem();
    // The job's values are read by index: 2 is sensible, 1 latent and 0 loss. With no job, all
    // three print as 0.
    const int32_t sensible = job ? job->lVal(2) : 0;
    const int32_t latent = job ? job->lVal(1) : 0;
    PrintLoadColumns(dev, sensible, latent, job ? job->lVal(0) : 0);
    if (mrHost.bShowTonnage()) {
        dev.LF();
        // The tonnage total goes through lAddChecked rather than a plain sum, and is printed on
        // the next line under the total column.
        const int32_t total = plat::lAddChecked(sensible, latent);
        dev.RPrint("( " + CAppWide::sBTUHToTons(total) + " )", 34);
    }
}

void CReporter::PrintCategoryBody() {
    IReportDevice& dev = *rDevice();
    dev.SetFontStyle(2);
    const auto& table = mrModel.rClassWides().ResultsTable;
    auto printRow = [&dev, &table](size_t aRow) {
        const CResultsRow& row = table[aRow];
        dev.LPrint(row.sName, 0);
        PrintLoadColumns(dev, row.lSensible, row.lLatent, row.lLoss);
        dev.LF();
    };
    const int16_t order = miReportSubKind;
    if (order == 1 || order == 2) {
        auto value = [&table, order](size_t aRow) -> int64_t {
            const CResultsRow& row = table[aRow];
            // Sub-kind 1 ranks rows by total gain (sensible plus latent), and sub-kind 2 ranks
            // them by loss.
            return order == 1 ? int64_t{row.lSensible} + row.lLatent : int64_t{row.lLoss};
        };
        std::vector<bool> printed(table.size(), false);
        for (size_t pass = 0; pass < table.size(); ++pass) {
            // The largest value left; among equals the later row.
            size_t best = table.size();
            for (size_t row = 0; row < table.size(); ++row) {
                // ">=" lets a later equal row replace the current best. Values 5, 7, 7 print rows
                // 2, 1, 0. Each pass scans the whole table, so the work grows with the square of
                // the row count.
                if (!printed[row] && (best == table.size() || value(row) >= value(best))) {
                    best = row;
                }
            }
            printed[best] = true;
            printRow(best);
        }
    } else {
        for (size_t row = 0; row < table.size(); ++row) {
            printRow(row);
        }
    }
    // The whole-building line ends without a line feed, so the feed of 1.1 here spaces the closing
    // rule below it.
    PrintWholeBuildingLine();
    dev.LF(1.1f);
    dev.Separator();
}

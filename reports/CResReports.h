#pragma once
// The bodies of the residential program's reports, plugged into the report generator
// per kind: the by-room report (detail levels 1 to 6), the by-component report (sorted by
// gain, by loss, or in table order), the room airflow report (by house or by zone), the
// hot-water baseboard report and the duct sizing report; with the three line printers the
// load reports share (a component's line, its construction descriptions and the
// whole-house line) and the column headers of the later pages.

#include "reports/ReportKind.h"

#include <cstdint>
#include <functional>
#include <QString>

class CCalcR;
class CCFMMgr;
class CItem;
class CModel;
class CReporter;
class IReportDevice;
namespace plat {
class TreeNode;
}

class CResReports {
public:
    // Asked on the preview before the airflow report: the equipment airflow.
    using AirflowQuestion = std::function<void()>;
    // Asked on the preview before the baseboard report: BTUH per foot and safety percent,
    // handed to the generator (SetiBbBTUH, SetiBbSafety).
    using BaseboardQuestion = std::function<void(CReporter&)>;

    CResReports(CReporter& arReporter, CCalcR& arCalc, CCFMMgr& arCFMMgr);
    CResReports(const CResReports&) = delete;
    CResReports& operator=(const CResReports&) = delete;

    // Plugs every residential body, column header and question into the generator.
    void Install();
    void SetAirflowQuestion(AirflowQuestion aQuestion) { mfnAskAirflow = std::move(aQuestion); }
    void SetBaseboardQuestion(BaseboardQuestion aQuestion) {
        mfnAskBaseboard = std::move(aQuestion);
    }

    // --- Load reports
    void PrintByRoomBody();
    void PrintWholeHouseLine(bool abSqFt);
    // lWhich, for rooms only: 0 the room's own totals, 1 its infiltration, 2 its ducts.
    void PrintComponentLine(CItem& arItem, bool abSqFt, int32_t alWhich);
    void PrintSelections(CItem& arItem, int32_t alWhich);
    void PrintComponentBody();
    void PrintComponentRow(int aiRow);

    // --- Airflow, baseboard, ducts
    void PrintCFMHeader();
    void PrintCFMByHouse();
    void PrintCFMByZone();
    void PrintBaseboardHeader();
    void PrintBaseboardBody();
    void PrintDuctTableHeader();
    void PrintDuctLines();

    // Feet of baseboard for a room's heat loss: (1 + safety / 100) x loss / BTUH per foot,
    // each step in single precision as the report has always computed it, rounded halves
    // to even. A BTUH per foot of 0 stands for 600.
    static int32_t lBaseboardFeet(int32_t alLoss, int32_t aiBTUH, int32_t aiSafety);

private:
    IReportDevice& Dev() const;
    CModel& Model() const;
    // Top-level nodes of the job (the Job node's children), or null without a job.
    const plat::TreeNode* pFirstTopNode() const;
    CItem* pItemOf(const plat::TreeNode& arNode) const;
    // The house total shown in the airflow header: the house airflow, or in zone mode
    // the sum of the zone airflows the report prints.
    int32_t lCFMTotal() const;
    // One airflow line: a name and the three airflows of the shares given.
    void CFMLine(const QString& asName, int16_t aiCol, const CItem& arItem, int32_t alCFM);

    CReporter& mrReporter;
    CCalcR& mrCalc;
    CCFMMgr& mrCFMMgr;
    AirflowQuestion mfnAskAirflow;
    BaseboardQuestion mfnAskBaseboard;
};

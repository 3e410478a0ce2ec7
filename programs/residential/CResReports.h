#pragma once
// The residential program's report set, installed in the report generator: the by-room
// report (detail levels 1 to 6), the by-component report (sorted by gain, by loss, or in
// table order), the room airflow report (by house or by zone), the hot-water baseboard
// report and the duct sizing report, with their names, titles and bodies; a report needs
// the Design Conditions and the Infiltration component and no error; the preview shows
// at most the pages the "MP" setting allows. Also the three line printers the load
// reports share (a component's line, its construction descriptions and the whole-house
// line), the column headers of the later pages, and the answers of the baseboard
// question and the duct tool's lines that the baseboard and duct reports print.

#include "ducts/CDuctLine.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <vector>

class CCalcR;
class CCFMMgr;
class CItem;
class CModel;
class CReporter;
class IReportDevice;
namespace plat {
class TreeNode;
}

// The residential report kinds (the generator's kind numbers) and their sub-kinds.
namespace ResReportKind {
enum : int32_t {
    ByRoom = 0,      // detail levels 1 to 6
    ByComponent = 1, // sorting 1 to 3
    CFM = 2,         // room airflow
    Radiator = 3,    // hot-water baseboard
    Duct = 4,        // duct sizing
};
} // namespace ResReportKind

class CResReports {
public:
    static constexpr const char* kTitle = "Residential Heat Loss and Heat Gain Calculation";
    static constexpr const char* kDuctTitle = "Duct Sizing Report";

    // Asked on the preview before the airflow report: the equipment airflow.
    using AirflowQuestion = std::function<void()>;
    // Asked on the preview before the baseboard report: BTUH per foot and safety percent,
    // handed over through SetiBbBTUH and SetiBbSafety.
    using BaseboardQuestion = std::function<void(CResReports&)>;

    // afnPreviewPages: the maximum preview pages setting as stored ("MP").
    CResReports(CReporter& arReporter, CCalcR& arCalc, CCFMMgr& arCFMMgr,
                std::function<QString()> afnPreviewPages);
    CResReports(const CResReports&) = delete;
    CResReports& operator=(const CResReports&) = delete;

    // Installs the residential report set in the generator.
    void Install();
    void SetAirflowQuestion(AirflowQuestion aQuestion) { mfnAskAirflow = std::move(aQuestion); }
    void SetBaseboardQuestion(BaseboardQuestion aQuestion) {
        mfnAskBaseboard = std::move(aQuestion);
    }

    // The duct sizing tool's report: its lines in the order of its report list. Print
    // and PDF of the preview print the same lines.
    void EV_ViewDuctSizeReport(std::vector<CDuctLine> aLines = {});
    const std::vector<CDuctLine>& rDuctLines() const { return mDuctLines; }

    // The baseboard question's answers, kept for the rest of the run.
    void SetiBbBTUH(int32_t aiBbBTUH) { miBbBTUH = aiBbBTUH; }
    void SetiBbSafety(int32_t aiBbSafety) { miBbSafety = aiBbSafety; }
    int32_t iBbBTUH() const { return miBbBTUH; }
    int32_t iBbSafety() const { return miBbSafety; }

    // --- Load reports
    void PrintByRoomBody();
    void PrintWholeHouseLine(bool abSqFt);
    // lWhich, for rooms only: 0 the room's own totals, 1 its infiltration, 2 its ducts.
    void PrintComponentLine(CItem& arItem, bool abSqFt, int32_t alWhich);
    void PrintSelections(CItem& arItem, int32_t alWhich);
    void PrintComponentBody();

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
    std::function<QString()> mfnPreviewPages;
    AirflowQuestion mfnAskAirflow;
    BaseboardQuestion mfnAskBaseboard;
    std::vector<CDuctLine> mDuctLines;
    int32_t miBbBTUH = 0;
    int32_t miBbSafety = 0;
};

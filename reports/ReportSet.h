#pragma once
// A program's report set: the report kinds it offers, each with its sub-kinds and their
// names, its page-one title, the blocks it draws and its body, and the rules the shared
// generator applies to all of them (when a report is available, how page one's heading
// lines are spaced, the preview's page limit). Each program installs its own set in the
// one report generator; the generator knows no program's kinds.

#include <cstdint>
#include <functional>
#include <QString>
#include <vector>

class CReporter;
class IReportDevice;

// The places where a kind's own drawing plugs into the generator.
struct ReportKindHooks {
    // The report's body, drawn after the page frame's blocks on the current device.
    std::function<void(CReporter&, IReportDevice&)> fnBody;
    // Asked on the preview only, before the body, while the preview window is shown
    // without waiting; print and PDF reuse the answer.
    std::function<void(CReporter&)> fnQuestion;
    // The column header of every later page (and of page one when the kind prints it
    // there). Without one a kind has the load-table header.
    std::function<void(CReporter&, IReportDevice&)> fnColumnHeader;
};

// How a kind treats the page-break reserve (the points kept free above the bottom margin).
enum class BottomAllowance {
    // Uses the reserve as the last fitting preview left it.
    Keep,
    // On the preview, drawn again with a growing reserve until its last page is not
    // nearly empty; the reserve found stays for every later report, print and PDF.
    FitOnPreview,
};

struct ReportKindSpec {
    int32_t lKind = 0;
    // A kind without sub-kinds: its name for every sub-kind.
    QString sName;
    // A kind with sub-kinds: sub-kind n is named by entry n - 1; a sub-kind outside the
    // list has an empty name. The view command of such a kind takes its sub-kind; a kind
    // without sub-kinds keeps the one last chosen.
    std::vector<QString> asSubKindNames;
    // Page one: the title centred on the first line, and a standard line centred under
    // its rule ("" for none).
    QString sTitle;
    QString sStandardLine;
    // The design conditions block after the job block.
    bool bDesignBlock = true;
    // The kind's column header on page one, before the body.
    bool bColumnHeaderFirst = true;
    BottomAllowance eAllowance = BottomAllowance::Keep;
    // The view command chooses the kind before it makes the preview, whatever the
    // availability, and shows the hourglass while the report is built.
    bool bChosenFirst = false;
    ReportKindHooks hooks;
};

// One condition a report needs, and the two lines of the "Report Not Available" page
// that say what is missing ("Reports are not available until", then these).
struct ReportRequirement {
    std::function<bool(const CReporter&)> fnMet;
    QString sWhat;
    QString sThen;

    // A component of the job: "the <name> component", "is added to the job.".
    static ReportRequirement Component(const QString& asName,
                                       std::function<bool(const CReporter&)> afnPresent);
    // No validation error stands in the job.
    static ReportRequirement NoErrors();
    // The last building calculation finished (no load beyond 32 bits).
    static ReportRequirement LoadsCalculated();
};

// The spacing of page one's heading lines.
struct PageOneStyle {
    // Heading line 5 (a program's own line, such as a slogan) centred under the standard
    // line; off unless the program's set turns it on.
    bool bSlogan = false;
    // Line feeds before and after the "Report Prepared By:" label.
    float fBeforePreparedBy = 1.2f;
    float fAfterPreparedBy = 1.5f;
};

struct ReportSet {
    std::vector<ReportKindSpec> kinds;
    // Tested in order; the first one not met is the reason shown.
    std::vector<ReportRequirement> availability;
    PageOneStyle pageOne;
    // The name of the whole-building line of the load reports.
    QString sWholeBuildingLine;
    // The font style of a later page's header line; -1 keeps the style in force at the
    // break.
    int32_t lLaterPageStyle = 2;
    // The pages the preview shows, as stored, read at every page break; without it the
    // preview shows every page.
    std::function<QString()> fnPreviewPages;
    // The program's own design conditions block, in place of the standard one.
    std::function<void(CReporter&, IReportDevice&)> fnDesignBlock;

    // The kind with that number, or null.
    const ReportKindSpec* pKind(int32_t alKind) const;
    ReportKindSpec* pKind(int32_t alKind);
    // The name of a kind and sub-kind; "" for a combination the set does not hold.
    QString sName(int32_t alKind, int32_t aiSubKind) const;
};

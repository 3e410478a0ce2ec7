#pragma once
// The one report generator of the program: answers the report commands of the menus and
// of the preview window, decides whether a report can be made, creates the output device
// of each command (preview, printer or PDF file) and lays the chosen report out on it
// inside the common page frame. What reports there are, and what each draws, is the
// program's installed report set (ReportSet).

#include "reports/IReportDevice.h"
#include "reports/IReportHost.h"
#include "reports/IReportPager.h"
#include "reports/IReportSurface.h"
#include "reports/ReportSet.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QString>

class CModel;
class IPreviewHost;
class cDevScreen;

class CReporter : public IReportPager {
public:
    // Surfaces of the print and PDF commands; tests print to files or record.
    using PrinterSurfaceMaker =
        std::function<std::unique_ptr<IReportSurface>(const QString& asPrinterName)>;
    using PdfSurfaceMaker = std::function<std::unique_ptr<IReportSurface>()>;

    // Where previews are shown, asked at each preview (so the window may be made after the
    // generator, as a preview window over it is); no function, or null: the generator
    // makes its own frmPrint.
    using PreviewWindow = std::function<IPreviewHost*()>;

    CReporter(CModel& arModel, IReportHost& arHost, PreviewWindow aPreview = {});
    ~CReporter() override;
    CReporter(const CReporter&) = delete;
    CReporter& operator=(const CReporter&) = delete;

    void SetPrinterSurfaceMaker(PrinterSurfaceMaker aMaker) { mMakePrinter = std::move(aMaker); }
    void SetPdfSurfaceMaker(PdfSurfaceMaker aMaker) { mMakePdf = std::move(aMaker); }
    // The program's report set; replaces the one installed before.
    void SetReportSet(ReportSet aSet) { mSet = std::move(aSet); }
    const ReportSet& rReportSet() const { return mSet; }
    // Replaces the drawing of one kind of the set (std::out_of_range for a kind it lacks).
    void SetKindHooks(int32_t alKind, ReportKindHooks aHooks);

    // --- Commands
    // Previews a kind and sub-kind of the set, modally: the report, or why it is not
    // available. A kind the set does not hold shows the footer only.
    void EV_ViewReport(int32_t alKind, int16_t aiSubKind);
    // Prints the report last previewed, one job per copy.
    void EV_Print();
    // Writes the report last previewed into a PDF file.
    void EV_PDF();

    // IReportPager: the later-page header, and the page-break reserve.
    void DoNewPage() override;
    int32_t lBottomAdjust() const override { return mlBottomAdjust; }

    // The report's type name, for PDF file names.
    QString sReportType() const;

    // Points kept free above the bottom margin before a page break. Set by the preview of
    // a fitting kind and kept by every later report until the next such preview.
    int32_t mlBottomAdjust = 0;

    int32_t lReportKind() const { return mlReportKind; }
    int16_t iReportSubKind() const { return miReportSubKind; }
    // The device of the last command (null before the first).
    IReportDevice* rDevice() const { return mpDevice.get(); }
    // The current device is the preview's (questions are asked and told there only).
    bool bOnPreview() const { return mpScreen != nullptr; }
    IPreviewHost& rPreview();
    IReportHost& rHost() const { return mrHost; }
    CModel& rModel() const { return mrModel; }

    // The page frame, drawn on the current device. Page one's header has the title, the
    // standard line under it ("" for none) and the heading lines spaced as the set says.
    void PrintPageOneHeader(const QString& asTitle, const QString& asStandardLine = {});
    void PrintJobBlock();
    // The design conditions block of the job's Design Conditions component.
    void PrintDesignConditions();
    // The design conditions block of the values given, as texts: the place on the
    // heading's line from column 9, then the indoor and outdoor rows between rules.
    struct DesignBlockValues {
        QString sPlace;
        QString sSummerIn, sSummerOut, sWinterIn, sWinterOut;
        QString sHumidity, sGrains, sDailyRange;
    };
    void PrintDesignBlock(const DesignBlockValues& arValues);
    void PrintLoadTableHeader();
    void PrintFooter();
    // The building's line in font style 1: the set's whole-building name at column 0, an
    // area (when given) right-aligned at column 12 followed by " sq.ft.", the Job's four
    // load columns and, with "Show Tonnage On Reports", the total gain in tons under its
    // column. It ends on its last line, with no line feed.
    void PrintWholeBuildingLine(const QString& asArea = {});
    // The results table's rows in the sub-kind's order (1 the largest gain first, 2 the
    // largest loss first, among equals the later row; else table order), then the
    // whole-building line, a line feed of 1.1 and a black rule.
    void PrintCategoryBody();

private:
    // A new preview device, made current, laid out and captioned.
    cDevScreen& NewScreenDevice();
    // Takes the kind and, when the kind has sub-kinds, the sub-kind.
    void Choose(int32_t alKind, int16_t aiSubKind);
    bool bReportAvailable();
    void PrintNotAvailable(const ReportRequirement& arMissing);
    void MakeReport();
    // Page one's blocks and the body; the question only when abAsk.
    void DrawReport(const ReportKindSpec& arKind, bool abAsk);
    void ColumnHeader();
    bool bHeadingShown(int aiLine) const;
    QString sJobName() const;

    CModel& mrModel;
    IReportHost& mrHost;
    PreviewWindow mPreviewWindow;
    std::unique_ptr<IPreviewHost> mpOwnPreview;
    PrinterSurfaceMaker mMakePrinter;
    PdfSurfaceMaker mMakePdf;
    ReportSet mSet;

    std::unique_ptr<IReportDevice> mpDevice;
    cDevScreen* mpScreen = nullptr; // the current device when it is the preview's
    int32_t mlReportKind = 0;
    int16_t miReportSubKind = 0;
};

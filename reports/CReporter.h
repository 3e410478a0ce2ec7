#pragma once
// The one report generator of the program: answers the report commands of the menus, of
// the preview window and of the duct sizing tool, decides whether a report can be made,
// creates the output device of each command (preview, printer or PDF file) and lays the
// chosen report out on it inside the common page frame. Each kind's body, its question
// and its later-page column header plug in through ReportKindHooks.

#include "reports/IReportDevice.h"
#include "reports/IReportHost.h"
#include "reports/IReportPager.h"
#include "reports/IReportSurface.h"
#include "reports/ReportKind.h"

#include "ducts/CDuctLine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <QString>
#include <vector>

class CModel;
class IPreviewHost;
class cDevScreen;

class CReporter : public IReportPager {
public:
    // Surfaces of the print and PDF commands; tests print to files or record.
    using PrinterSurfaceMaker =
        std::function<std::unique_ptr<IReportSurface>(const QString& asPrinterName)>;
    using PdfSurfaceMaker = std::function<std::unique_ptr<IReportSurface>()>;

    static constexpr const char* kResidentialTitle =
        "Residential Heat Loss and Heat Gain Calculation";
    static constexpr const char* kDuctTitle = "Duct Sizing Report";

    CReporter(CModel& arModel, IReportHost& arHost);
    ~CReporter() override;
    CReporter(const CReporter&) = delete;
    CReporter& operator=(const CReporter&) = delete;

    // The preview window; without one installed the generator makes its own frmPrint.
    void SetPreviewHost(IPreviewHost* apHost) { mpPreviewHost = apHost; }
    void SetPrinterSurfaceMaker(PrinterSurfaceMaker aMaker) { mMakePrinter = std::move(aMaker); }
    void SetPdfSurfaceMaker(PdfSurfaceMaker aMaker) { mMakePdf = std::move(aMaker); }
    void SetKindHooks(ReportKind aeKind, ReportKindHooks aHooks);

    // --- Commands
    void EV_ViewByRoomReport(int16_t aiDetailLevel);
    void EV_ViewComponentReport(int16_t aiSorting);
    void EV_ViewCFMReport();
    void EV_ViewHWReport();
    // The duct sizing tool's report: its lines in the order of its report list. Print
    // and PDF of the preview print the same lines.
    void EV_ViewDuctSizeReport(std::vector<CDuctLine> aLines = {});
    // Prints the report last previewed, one job per copy.
    void EV_Print();
    // Writes the report last previewed into a PDF file.
    void EV_PDF();

    // IReportPager: the later-page header, and the page-break reserve.
    void DoNewPage() override;
    int32_t lBottomAdjust() const override { return mlBottomAdjust; }

    // The report's type name, for PDF file names.
    QString sReportType() const;
    void SetiBbBTUH(int32_t aiBbBTUH) { miBbBTUH = aiBbBTUH; }
    void SetiBbSafety(int32_t aiBbSafety) { miBbSafety = aiBbSafety; }
    int32_t iBbBTUH() const { return miBbBTUH; }
    int32_t iBbSafety() const { return miBbSafety; }

    // Points kept free above the bottom margin before a page break. Set by the by-room
    // preview and kept by every later report until the next by-room preview.
    int32_t mlBottomAdjust = 0;

    ReportKind lReportKind() const { return meReportKind; }
    int16_t iReportSubKind() const { return miReportSubKind; }
    // The device of the last command (null before the first).
    IReportDevice* rDevice() const { return mpDevice.get(); }
    // The current device is the preview's (questions are asked and told there only).
    bool bOnPreview() const { return mpScreen != nullptr; }
    // The lines of the last duct report.
    const std::vector<CDuctLine>& rDuctLines() const { return mDuctLines; }
    IPreviewHost& rPreview();
    IReportHost& rHost() const { return mrHost; }
    CModel& rModel() const { return mrModel; }

    // The page frame, drawn on the current device.
    void PrintPageOneHeader(const QString& asTitle);
    void PrintJobBlock();
    void PrintDesignConditions();
    void PrintLoadTableHeader();
    void PrintFooter();

private:
    // A new preview device, made current, laid out and captioned.
    cDevScreen& NewScreenDevice();
    void ViewOther(ReportKind aeKind, int16_t aiSubKind);
    bool bReportAvailable();
    void PrintNotAvailable(int aiReason);
    void MakeReport();
    void DrawLoadReport();
    void DrawBody();
    void ColumnHeader();
    bool bHeadingShown(int aiLine) const;
    QString sJobName() const;

    CModel& mrModel;
    IReportHost& mrHost;
    IPreviewHost* mpPreviewHost = nullptr;
    std::unique_ptr<IPreviewHost> mpOwnPreview;
    PrinterSurfaceMaker mMakePrinter;
    PdfSurfaceMaker mMakePdf;
    std::array<ReportKindHooks, 5> mHooks;

    std::unique_ptr<IReportDevice> mpDevice;
    cDevScreen* mpScreen = nullptr; // the current device when it is the preview's
    ReportKind meReportKind = ReportKind::ByRoom;
    int16_t miReportSubKind = 0;
    int32_t miBbBTUH = 0;
    int32_t miBbSafety = 0;
    std::vector<CDuctLine> mDuctLines;
};

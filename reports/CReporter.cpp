/*
 * Each command builds a fresh device and makes it current in mpDevice before drawing. mpScreen is
 * cleared first and set again only for a preview, so a printer or PDF device is never taken for
 * the preview. MakeReport draws the chosen kind from mSet through its hooks or the built-in
 * blocks, and always ends with the footer. The page-break reserve is set only by a fitting preview
 * and kept for later print and PDF commands. Print and PDF reuse the kind last chosen, and a
 * failure of their surface ends the document and shows a message.
 */
#include "reports/CReporter.h"

#include "reports/cDevPDF.h"
#include "reports/cDevPrinter.h"
#include "reports/cDevScreen.h"
#include "reports/CPdfSurface.h"
#include "reports/CPrinterSurface.h"
#include "reports/frmPrint.h"
#include "reports/IPreviewHost.h"

#include "model/CAppWide.h"
#include "model/CModel.h"
#include "platform/core/Errors.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Printer.h"
#include "platform/widgets/Shell.h"

#include <stdexcept>

namespace {
constexpr int kFitRenderings = 5;   // at most this many renderings of a fitting preview
constexpr int32_t kFitPercent = 40; // a last page used less than this is refitted
constexpr int32_t kFitStep = 72;    // points added to the reserve per refit
} // namespace

CReporter::CReporter(CModel& arModel, IReportHost& arHost, PreviewWindow aPreview)
    : mrModel(arModel), mrHost(arHost), mPreviewWindow(std::move(aPreview)) {
    // An empty printer name is passed when the host offers no printer choice.
    mMakePrinter = [](const QString& asPrinterName) -> std::unique_ptr<IReportSurface> {
        return std::make_unique<CPrinterSurface>(std::make_unique<plat::Printer>(asPrinterName));
    };
    mMakePdf = []() -> std::unique_ptr<IReportSurface> { return std::make_unique<CPdfSurface>(); };
}

CReporter::~CReporter() = default;

void CReporter::SetKindHooks(int32_t alKind, ReportKindHooks aHooks) {
    ReportKindSpec* kind = mSet.pKind(alKind);
    if (!kind) {
        throw std::out_of_range("no such report kind");
    }
    kind->hooks = std::move(aHooks);
}

IPreviewHost& CReporter::rPreview() {
    // The callback is asked on every call. When there is none or it returns null, the generator's
    // own frmPrint is used; it is made once and kept.
    if (IPreviewHost* pGiven = mPreviewWindow ? mPreviewWindow() : nullptr) {
        return *pGiven;
    }
    if (!mpOwnPreview) {
        mpOwnPreview = std::make_unique<frmPrint>(*this);
    }
    return *mpOwnPreview;
}

QString CReporter::sJobName() const {
    const auto job = mrModel.rAppWide().rBuildingItem();
    return job ? job->sProps(0) : QString();
}

QString CReporter::sReportType() const {
    return mSet.sName(mlReportKind, miReportSubKind);
}

// --- View commands

cDevScreen& CReporter::NewScreenDevice() {
    IPreviewHost& preview = rPreview();
    // Cleared before mpDevice is replaced, so it never points at the device destroyed by that
    // assignment.
    mpScreen = nullptr;
    auto screen = std::make_unique<cDevScreen>(*this, preview, mSet.fnPreviewPages);
    cDevScreen& device = *screen;
    mpDevice = std::move(screen);
    mpScreen = &device;
    device.Constructor();
    device.SetCaption(mrModel.rEdition().sReportCaption);
    return device;
}

void CReporter::Choose(int32_t alKind, int16_t aiSubKind) {
    mlReportKind = alKind;
    const ReportKindSpec* kind = mSet.pKind(alKind);
    // A missing kind, or one with sub-kinds, takes the sub-kind. A kind without sub-kinds keeps
    // the previous sub-kind.
    if (!kind || !kind->asSubKindNames.empty()) {
        miReportSubKind = aiSubKind;
    }
}

void CReporter::EV_ViewReport(int32_t alKind, int16_t aiSubKind) {
    const ReportKindSpec* kind = mSet.pKind(alKind);
    // A chosen-first kind is taken even when the report turns out unavailable. Other kinds are
    // taken only when the report can be made.
    const bool chosenFirst = kind && kind->bChosenFirst;
    if (chosenFirst) {
        Choose(alKind, aiSubKind);
    }
    NewScreenDevice();
    if (bReportAvailable()) {
        if (chosenFirst) {
            plat::CWaitCursor hourglass;
            MakeReport();
        } else {
            Choose(alKind, aiSubKind);
            MakeReport();
        }
    } else {
        // Another kind stays as it was; the disabled buttons keep it from being printed.
        rPreview().SetPrintEnabled(false);
        rPreview().SetPdfEnabled(false);
    }
    rPreview().ShowModal();
}

bool CReporter::bReportAvailable() {
    for (const ReportRequirement& need : mSet.availability) {
        // A requirement with no test counts as met. Only the first unmet one is reported.
        if (need.fnMet && !need.fnMet(*this)) {
            PrintNotAvailable(need);
            return false;
        }
    }
    return true;
}

void CReporter::PrintNotAvailable(const ReportRequirement& arMissing) {
    // This draws on the preview device that NewScreenDevice just made current.
    IReportDevice& dev = *mpDevice;
    constexpr int16_t col = 16;
    dev.SetToTopMarg();
    dev.SetFontStyle(0);
    dev.LF();
    dev.LPrint(QStringLiteral("Report Not Available"), col);
    dev.LF(2);
    dev.Separator(0);
    dev.LF();
    dev.SetFontStyle(2);
    dev.LPrint(QStringLiteral("Reports are not available until"), col);
    dev.LF(1.2f);
    dev.LPrint(arMissing.sWhat, col);
    dev.LF(1.2f);
    dev.LPrint(arMissing.sThen, col);
    rPreview().SetPrintEnabled(false);
}

// --- Building a report

void CReporter::DrawReport(const ReportKindSpec& arKind, bool abAsk) {
    // Order on page one: header, job block, design block (the set's function replaces the built-in
    // one), then optionally the column header before the body.
    PrintPageOneHeader(arKind.sTitle, arKind.sStandardLine);
    PrintJobBlock();
    if (arKind.bDesignBlock) {
        if (mSet.fnDesignBlock) {
            mSet.fnDesignBlock(*this, *mpDevice);
        } else {
            PrintDesignConditions();
        }
    }
    if (arKind.bColumnHeaderFirst) {
        ColumnHeader();
    }
    // The question is asked only on the preview and when abAsk is set. The preview is shown
    // modeless during the question and hidden afterwards.
    if (abAsk && mpScreen && arKind.hooks.fnQuestion) {
        rPreview().ShowModeless();
        arKind.hooks.fnQuestion(*this);
        rPreview().Hide();
    }
    if (arKind.hooks.fnBody) {
        arKind.hooks.fnBody(*this, *mpDevice);
    }
}

void CReporter::MakeReport() {
    const ReportKindSpec* kind = mSet.pKind(mlReportKind);
    if (!kind) {
        // A kind the program does not have: the footer only.
    } else if (kind->eAllowance == BottomAllowance::FitOnPreview && mpScreen) {
        // Redraw with a growing reserve until the last page is not nearly empty. The
        // reserve only grows when another rendering follows, so it always is the one the
        // shown preview used, and print and PDF break pages like it.
        mlBottomAdjust = 0;
        // With a last page used at 30 percent, the reserve grows by 72 and the report is drawn
        // again. Drawing stops once the page is used at least 40 percent, or after 5 renderings.
        // The reserve therefore reaches at most 4 × 72 = 288.
        for (int count = 0; count < kFitRenderings && mpScreen->PageUsed() < kFitPercent; ++count) {
            mpScreen->StartAgain();
            // The question is asked only on the first rendering, not on each refit.
            DrawReport(*kind, count == 0);
            if (mpScreen->PageUsed() < kFitPercent && count + 1 < kFitRenderings) {
                mlBottomAdjust += kFitStep;
            }
        }
    } else {
        DrawReport(*kind, true);
    }
    PrintFooter();
}

// --- Print and PDF

void CReporter::EV_Print() {
    int copies = 1;
    QString printerName;
    // Without a printer choice there is one copy on the default-named printer. A cancelled dialog
    // prints nothing.
    if (mrHost.bPrinterChoice()) {
        plat::CommonDialog& cd = rPreview().rCD1();
        if (!cd.ShowPrinter()) {
            return;
        }
        copies = cd.Copies();
        printerName = cd.PrinterName();
    }
    mpScreen = nullptr;
    auto printer = std::make_unique<cDevPrinter>(*this, mMakePrinter(printerName));
    cDevPrinter& device = *printer;
    mpDevice = std::move(printer);
    device.Constructor();
    try {
        for (int copy = 1; copy <= copies; ++copy) {
            // Each copy restarts at page 1 and is handed to the printer as its own job by
            // Finished.
            device.SetlPageNum(1);
            MakeReport();
            device.Finished();
        }
    } catch (const plat::PrinterError& e) {
        // The unfinished job is killed before the message. Errors of other types pass through
        // without killing it.
        device.KillDoc();
        plat::MsgBox("The report could not be printed.\n" + e.sText(), plat::vbExclamation);
    }
}

void CReporter::EV_PDF() {
    PdfNaming naming;
    naming.sPdfDir = mrHost.sGetReportPdfDir();
    naming.sDefaultDir = mrModel.rEdition().sDefaultReportPath();
    naming.sJobName = sJobName();
    naming.sReportType = sReportType();
    // Captures this, so the naming must not outlive the generator.
    naming.fnSavePdfDir = [this](const QString& asDir) { mrHost.SaveReportPdfDir(asDir); };
    mpScreen = nullptr;
    auto pdf = std::make_unique<cDevPDF>(*this, mMakePdf(), rPreview().rCD1(), naming);
    cDevPDF& device = *pdf;
    mpDevice = std::move(pdf);
    bool opened = false;
    device.Constructor(opened);
    // A device that did not open draws nothing, and the previous device is already gone.
    if (!opened) {
        return;
    }
    try {
        MakeReport();
        device.Finished();
    } catch (const plat::FileError&) {
        // Nothing of a failed export is kept: the target and any older file stay.
        device.AbandonDoc();
        cDevPDF::ShowSavingProblem();
    } catch (...) {
        // Any other error also abandons the file before rethrowing, so no partial PDF takes the
        // target's name.
        device.AbandonDoc();
        throw;
    }
}

// --- Later pages

void CReporter::ColumnHeader() {
    const ReportKindSpec* kind = mSet.pKind(mlReportKind);
    // Kinds without their own column header get the load table header.
    if (kind && kind->hooks.fnColumnHeader) {
        kind->hooks.fnColumnHeader(*this, *mpDevice);
    } else {
        PrintLoadTableHeader();
    }
}

void CReporter::DoNewPage() {
    IReportDevice& dev = *mpDevice;
    dev.StashCurrentFont();
    // A negative style keeps the current font for the header line.
    if (mSet.lLaterPageStyle >= 0) {
        dev.SetFontStyle(mSet.lLaterPageStyle);
    }
    // The header line has the page number at column 0, the job name centered and the date
    // right-aligned at column 40. y has just been set to the top margin, so this LPrint stays well
    // above the break limit. The font stash is restored at the end, so the body continues in its
    // own font.
    dev.LPrint("Page " + QString::number(dev.lPageNum()), 0);
    dev.LPrintCenter(sJobName());
    dev.RPrint(mrHost.sShortDate(), 40);
    dev.LF(2);
    ColumnHeader();
    dev.LF();
    dev.RestoreStashFont();
}

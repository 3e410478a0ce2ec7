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

namespace {
constexpr int kFitRenderings = 5;   // at most this many by-room renderings on the preview
constexpr int32_t kFitPercent = 40; // a last page used less than this is refitted
constexpr int32_t kFitStep = 72;    // points added to the reserve per refit
} // namespace

CReporter::CReporter(CModel& arModel, IReportHost& arHost) : mrModel(arModel), mrHost(arHost) {
    mMakePrinter = [](const QString& asPrinterName) -> std::unique_ptr<IReportSurface> {
        return std::make_unique<CPrinterSurface>(std::make_unique<plat::Printer>(asPrinterName));
    };
    mMakePdf = []() -> std::unique_ptr<IReportSurface> { return std::make_unique<CPdfSurface>(); };
}

CReporter::~CReporter() = default;

void CReporter::SetKindHooks(ReportKind aeKind, ReportKindHooks aHooks) {
    mHooks.at(static_cast<size_t>(aeKind)) = std::move(aHooks);
}

IPreviewHost& CReporter::rPreview() {
    if (mpPreviewHost) {
        return *mpPreviewHost;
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
    switch (meReportKind) {
    case ReportKind::ByRoom: {
        static const char* const names[] = {"ByRoomTotalsOnly",
                                            "ByRoomTotalsSqFt",
                                            "ByRoomEachComponent",
                                            "ByRoomEachComponentSqFt",
                                            "ByRoomEachComponentSelections",
                                            "ByRoomEachComponentSelectionsSqFt"};
        return miReportSubKind >= 1 && miReportSubKind <= 6 ? names[miReportSubKind - 1]
                                                            : QString();
    }
    case ReportKind::ByComponent: {
        static const char* const names[] = {"ByComponentSortedByGain", "ByComponentSortedByLoss",
                                            "ByComponent"};
        return miReportSubKind >= 1 && miReportSubKind <= 3 ? names[miReportSubKind - 1]
                                                            : QString();
    }
    case ReportKind::CFM:
        return QStringLiteral("CFMReport");
    case ReportKind::Radiator:
        return QStringLiteral("RadiatorReport");
    case ReportKind::Duct:
        return QStringLiteral("DuctReport");
    }
    return QString();
}

// --- View commands

cDevScreen& CReporter::NewScreenDevice() {
    IPreviewHost& preview = rPreview();
    mpScreen = nullptr;
    auto screen =
        std::make_unique<cDevScreen>(*this, preview, [this] { return mrHost.sGetMaxPages(); });
    cDevScreen& device = *screen;
    mpDevice = std::move(screen);
    mpScreen = &device;
    device.Constructor();
    device.SetCaption(mrModel.rEdition().sReportCaption);
    return device;
}

void CReporter::EV_ViewByRoomReport(int16_t aiDetailLevel) {
    miReportSubKind = aiDetailLevel;
    meReportKind = ReportKind::ByRoom;
    NewScreenDevice();
    if (bReportAvailable()) {
        plat::CWaitCursor hourglass;
        MakeReport();
    } else {
        rPreview().SetPrintEnabled(false);
        rPreview().SetPdfEnabled(false);
    }
    rPreview().ShowModal();
}

void CReporter::ViewOther(ReportKind aeKind, int16_t aiSubKind) {
    NewScreenDevice();
    if (bReportAvailable()) {
        meReportKind = aeKind;
        miReportSubKind = aiSubKind;
        MakeReport();
    } else {
        // The kind stays as it was; the disabled buttons keep it from being printed.
        rPreview().SetPrintEnabled(false);
        rPreview().SetPdfEnabled(false);
    }
    rPreview().ShowModal();
}

void CReporter::EV_ViewComponentReport(int16_t aiSorting) {
    ViewOther(ReportKind::ByComponent, aiSorting);
}

void CReporter::EV_ViewCFMReport() {
    ViewOther(ReportKind::CFM, miReportSubKind);
}

void CReporter::EV_ViewHWReport() {
    ViewOther(ReportKind::Radiator, miReportSubKind);
}

void CReporter::EV_ViewDuctSizeReport(std::vector<CDuctLine> aLines) {
    mDuctLines = std::move(aLines);
    ViewOther(ReportKind::Duct, miReportSubKind);
}

bool CReporter::bReportAvailable() {
    CAppWide& store = mrModel.rAppWide();
    CAppWide::rItem item;
    int reason = 0;
    if (!store.bGetDesign(item)) {
        reason = 1;
    } else if (!store.bGetInfilt(item)) {
        reason = 3;
    } else if (!mrHost.sLoadsNotAvailable().isEmpty()) {
        reason = 4; // the last calculation went beyond 32 bits: no load is right
    } else if (mrHost.bThereIsAnError()) {
        reason = 2;
    }
    if (reason == 0) {
        return true;
    }
    PrintNotAvailable(reason);
    return false;
}

void CReporter::PrintNotAvailable(int aiReason) {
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
    const char* second = aiReason == 1   ? "the Design Conditions component"
                         : aiReason == 2 ? "the error conditions are cleared."
                         : aiReason == 4 ? "the loads are small enough to calculate."
                                         : "the Infiltration component";
    const char* third = aiReason == 2   ? "Look in the Tree for the red circle."
                        : aiReason == 4 ? "Look for an area entered much too large."
                                        : "is added to the job.";
    dev.LPrint(QStringLiteral("Reports are not available until"), col);
    dev.LF(1.2f);
    dev.LPrint(QString::fromLatin1(second), col);
    dev.LF(1.2f);
    dev.LPrint(QString::fromLatin1(third), col);
    rPreview().SetPrintEnabled(false);
}

// --- Building a report

void CReporter::DrawBody() {
    const auto& hooks = mHooks[static_cast<size_t>(meReportKind)];
    if (hooks.fnBody) {
        hooks.fnBody(*this, *mpDevice);
    }
}

void CReporter::DrawLoadReport() {
    PrintPageOneHeader(QString::fromLatin1(kResidentialTitle));
    PrintJobBlock();
    PrintDesignConditions();
    PrintLoadTableHeader();
    DrawBody();
}

void CReporter::MakeReport() {
    switch (meReportKind) {
    case ReportKind::ByRoom:
        if (mpScreen) {
            // Redraw with a growing reserve until the last page is not nearly empty. The
            // reserve only grows when another rendering follows, so it always is the
            // one the shown preview used, and print and PDF break pages like it.
            mlBottomAdjust = 0;
            for (int count = 0; count < kFitRenderings && mpScreen->PageUsed() < kFitPercent;
                 ++count) {
                mpScreen->StartAgain();
                DrawLoadReport();
                if (mpScreen->PageUsed() < kFitPercent && count + 1 < kFitRenderings) {
                    mlBottomAdjust += kFitStep;
                }
            }
        } else {
            DrawLoadReport();
        }
        break;
    case ReportKind::ByComponent:
        DrawLoadReport();
        break;
    case ReportKind::CFM:
    case ReportKind::Radiator: {
        PrintPageOneHeader(QString::fromLatin1(kResidentialTitle));
        PrintJobBlock();
        const auto& hooks = mHooks[static_cast<size_t>(meReportKind)];
        if (mpScreen && hooks.fnQuestion) {
            rPreview().ShowModeless();
            hooks.fnQuestion(*this);
            rPreview().Hide();
        }
        DrawBody();
        break;
    }
    case ReportKind::Duct:
        PrintPageOneHeader(QString::fromLatin1(kDuctTitle));
        PrintJobBlock();
        ColumnHeader();
        DrawBody();
        break;
    }
    PrintFooter();
}

// --- Print and PDF

void CReporter::EV_Print() {
    int copies = 1;
    QString printerName;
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
            device.SetlPageNum(1);
            MakeReport();
            device.Finished();
        }
    } catch (const plat::PrinterError& e) {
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
    naming.fnSavePdfDir = [this](const QString& asDir) { mrHost.SaveReportPdfDir(asDir); };
    mpScreen = nullptr;
    auto pdf = std::make_unique<cDevPDF>(*this, mMakePdf(), rPreview().rCD1(), naming);
    cDevPDF& device = *pdf;
    mpDevice = std::move(pdf);
    bool opened = false;
    device.Constructor(opened);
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
        device.AbandonDoc();
        throw;
    }
}

// --- Later pages

void CReporter::ColumnHeader() {
    const auto& hooks = mHooks[static_cast<size_t>(meReportKind)];
    if (hooks.fnColumnHeader) {
        hooks.fnColumnHeader(*this, *mpDevice);
    } else if (meReportKind == ReportKind::ByRoom || meReportKind == ReportKind::ByComponent) {
        PrintLoadTableHeader();
    }
}

void CReporter::DoNewPage() {
    IReportDevice& dev = *mpDevice;
    dev.StashCurrentFont();
    dev.SetFontStyle(2);
    dev.LPrint("Page " + QString::number(dev.lPageNum()), 0);
    dev.LPrintCenter(sJobName());
    dev.RPrint(mrHost.sShortDate(), 40);
    dev.LF(2);
    ColumnHeader();
    dev.LF();
    dev.RestoreStashFont();
}

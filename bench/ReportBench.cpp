// Laying out a long report: fifty pages of load lines inside the page frame, written into
// a PDF file and drawn on the preview's paper with fifty preview pages allowed. The user
// waits for both.

#include "reports/CPdfSurface.h"
#include "reports/CRecordingSurface.h"
#include "reports/CReporter.h"
#include "reports/frmPrint.h"
#include "reports/IPreviewHost.h"

#include "model/CAppWide.h"
#include "model/CModel.h"
#include "platform/widgets/CommonDialog.h"
#include "programs/residential/ResidentialEdition.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int kPages = 50;

class BenchHost : public IReportHost {
public:
    QString sHeading(int) const override { return QString(); }
    QString sGetMaxPages() const override { return QString::number(kPages); }
    QString sGetReportPdfDir() const override { return msDir; }
    void SaveReportPdfDir(const QString& asDir) override { msDir = asDir; }
    bool bPrinterChoice() const override { return false; }
    bool bShowTonnage() const override { return false; }
    bool bThereIsAnError() const override { return false; }
    QString sShortDate() const override { return QStringLiteral("12/12/2026"); }
    QString msDir;
};

// The preview window without a window: the paper keeps its drawing as a list.
class BenchPreview : public IPreviewHost {
public:
    void LayOut() override {
        mPaper.Clear();
        mdHeight = 792;
    }
    void SetCaption(const QString&) override {}
    IReportSurface& rPaper() override { return mPaper; }
    double dPaperHeight() const override { return mdHeight; }
    void SetPaperHeight(double adPoints) override { mdHeight = adPoints; }
    void ClearPaper() override { mPaper.Clear(); }
    double dWindowLineHeight() const override { return 13; }
    void SetPrintEnabled(bool) override {}
    void SetPdfEnabled(bool) override {}
    plat::CommonDialog& rCD1() override { return mCD1; }
    void ShowModal() override {}
    void ShowModeless() override {}
    void Hide() override {}

    CRecordingSurface mPaper;
    double mdHeight = 792;
    plat::CommonDialog mCD1;
};

// A job with its design conditions and infiltration, and a by-component body of load
// lines running to page fifty.
struct Fixture {
    Fixture() {
        CAppWide& store = model.rAppWide();
        auto job = model.rNewItem(model.rCodes().iJob, QStringLiteral("BJ0000000001"));
        job->SetsProps(0, QStringLiteral("Bench House"));
        store.AddToBldg(job);
        store.AddToBldg(model.rNewItem(model.rCodes().iDesign, QStringLiteral("BD0000000002")));
        store.AddToBldg(model.rNewItem(model.rCodes().iInfilt, QStringLiteral("BI0000000003")));
        reporter.SetPreviewHost(&preview);
        ReportKindHooks hooks;
        hooks.fnBody = [](CReporter&, IReportDevice& dev) {
            for (int i = 1; dev.lPageNum() < kPages || dev.CurY() < 600; ++i) {
                dev.LPrint("Room " + QString::number(i) + " wall facing north", 0);
                dev.RPrint(QStringLiteral("1,234 "), 22);
                dev.RPrint(QStringLiteral("56 "), 28);
                dev.RPrint(QStringLiteral("1,290 "), 34);
                dev.RPrint(QStringLiteral("2,345 "), 40);
                dev.LF();
            }
        };
        reporter.SetKindHooks(ReportKind::ByComponent, hooks);
    }
    CModel model{ResidentialEdition()};
    BenchHost host;
    BenchPreview preview;
    CReporter reporter{model, host};
};

void BM_PdfFiftyPages(benchmark::State& state) {
    Fixture f;
    QTemporaryDir dir;
    f.host.msDir = dir.path();
    f.reporter.EV_ViewComponentReport(3);
    plat::SetCommonDialogHooks(
        [&dir](const plat::SaveFileCall&) -> std::optional<QString> {
            return dir.filePath("bench.pdf");
        },
        {});
    for (auto _ : state) {
        f.reporter.EV_PDF();
    }
    plat::SetCommonDialogHooks({}, {});
}
BENCHMARK(BM_PdfFiftyPages)->Unit(benchmark::kMillisecond);

// The preview window itself (offscreen), drawn but not waited on.
class DrawnPreview : public frmPrint {
public:
    using frmPrint::frmPrint;
    void ShowModal() override {}
};

void BM_PreviewFiftyPages(benchmark::State& state) {
    Fixture f;
    DrawnPreview window(f.reporter);
    f.reporter.SetPreviewHost(&window);
    for (auto _ : state) {
        f.reporter.EV_ViewComponentReport(3);
    }
    state.counters["pages"] = window.dPaperHeight() / 792;
    window.Unload();
}
BENCHMARK(BM_PreviewFiftyPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

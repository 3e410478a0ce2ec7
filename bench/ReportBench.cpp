// Laying out a long report: fifty pages of load lines inside the page frame, written into
// a PDF file and drawn on the preview's paper with fifty preview pages allowed. The user
// waits for both.

#include "programs/residential/CResReports.h"
#include "reports/CPdfSurface.h"
#include "reports/CRecordingSurface.h"
#include "reports/CReporter.h"
#include "reports/frmPrint.h"
#include "reports/IPreviewHost.h"

#include "calc/CBldgCalcR.h"
#include "calc/CCalcR.h"
#include "ducts/CCFMMgr.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommonDialog.h"
#include "support/HeadlessResidential.h"
#include "ui/CCleaner.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int kPages = 50;

// With QV_BENCH_KEEP_PDF set to a folder, the written PDF is copied there, so the pages
// of two builds can be compared.
void KeepPdf(const QString& asFile) {
    const QString folder = qEnvironmentVariable("QV_BENCH_KEEP_PDF");
    if (!folder.isEmpty()) {
        const QString target = QDir(folder).filePath(QFileInfo(asFile).fileName());
        QFile::remove(target);
        QFile::copy(asFile, target);
    }
}

class BenchHost : public IReportHost {
public:
    QString sHeading(int) const override { return QString(); }
    QString sGetReportPdfDir() const override { return msDir; }
    void SaveReportPdfDir(const QString& asDir) override { msDir = asDir; }
    bool bPrinterChoice() const override { return false; }
    bool bShowTonnage() const override { return false; }
    bool bThereIsAnError() const override { return false; }
    QString sShortDate() const override { return QStringLiteral("12/12/2026"); }
    QString msDir;
    QString msMaxPages = QString::number(kPages);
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
        bodies.Install();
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
        reporter.SetKindHooks(ResReportKind::ByComponent, hooks);
    }
    HeadlessResidential<CCalcR> program{HeadlessSettings(QStringLiteral("QuorventRes4Bench"))};
    CModel& model{program.Model};
    BenchHost host;
    BenchPreview preview;
    // Where previews show: the listed preview unless a benchmark shows them in a window.
    IPreviewHost* pPreview = &preview;
    CReporter reporter{model, host, [this] { return pPreview; }};
    CCalcR& calc{program.Calc};
    CCleaner cleaner;
    CCFMMgr cfm{model, cleaner};
    CResReports bodies{reporter, calc, cfm, [this] { return host.msMaxPages; }};
};

void BM_PdfFiftyPages(benchmark::State& state) {
    Fixture f;
    QTemporaryDir dir;
    f.host.msDir = dir.path();
    f.reporter.EV_ViewReport(ResReportKind::ByComponent, 3);
    plat::SetCommonDialogHooks(
        [&dir](const plat::SaveFileCall&) -> std::optional<QString> {
            // The last round's file goes first, so the save window asks nothing.
            QFile::remove(dir.filePath("bench.pdf"));
            return dir.filePath("bench.pdf");
        },
        {});
    for (auto _ : state) {
        f.reporter.EV_PDF();
    }
    plat::SetCommonDialogHooks({}, {});
    KeepPdf(dir.filePath("bench.pdf"));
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
    f.pPreview = &window;
    for (auto _ : state) {
        f.reporter.EV_ViewReport(ResReportKind::ByComponent, 3);
    }
    state.counters["pages"] = window.dPaperHeight() / 792;
    window.Unload();
}
BENCHMARK(BM_PreviewFiftyPages)->Unit(benchmark::kMillisecond);

// A generated house whose by-room report at level 6 (each component with selections and
// square feet) runs to about fifty pages: ten zones of twelve rooms, each room with a
// floor, a wall holding a window and a door, a ceiling and its people.
struct HouseFixture {
    HouseFixture() {
        const EditionTypeCodes& c = model.rCodes();
        job = Add(c.iJob, "Bench House", nullptr);
        Add(c.iDesign, "Design", job);
        auto infilt = Add(c.iInfilt, "Infiltration", job);
        infilt->SetiProps(0, 2);
        Loads(job, 900000, 40000, 300000);
        for (int z = 1; z <= 10; ++z) {
            auto zone = Add(c.iZone, "Zone " + QString::number(z), job);
            Loads(zone, 90000, 4000, 30000);
            auto duct = Add(c.iDuct, "Duct", zone);
            Ids(*duct, {2, 1, 3});
            for (int r = 1; r <= 12; ++r) {
                auto room = Add(c.iRoom, QStringLiteral("Room %1-%2").arg(z).arg(r), zone);
                Loads(room, 6400, 280, 2100);
                room->SetlVal(CBldgCalcR::lsInfLoss, 1200);
                room->SetlVal(CBldgCalcR::lsDuctLoss, 600);
                auto floor = Add(c.iFloor, "Floor", room);
                Ids(*floor, {6, 3, 8});
                floor->rAreaInfo()->SetfArea(200.0f);
                auto wall = Add(c.iWall, "North wall", room);
                Ids(*wall, {1, 3, 1, 8});
                wall->rAreaInfo()->SetfArea(160.0f);
                auto window = Add(c.iWindow, "Window", wall);
                Ids(*window, {3, 1, 1, 2, 1, 100});
                window->rAreaInfo()->SetfArea(20.0f);
                auto door = Add(c.iDoor, "Door", wall);
                Ids(*door, {1, 2, 1});
                door->rAreaInfo()->SetfArea(20.0f);
                auto ceiling = Add(c.iCeiling, "Ceiling", room);
                Ids(*ceiling, {1, 0, 2, 0, 8});
                ceiling->rAreaInfo()->SetfArea(200.0f);
                auto people = Add(c.iPeople, "People", room);
                people->SetiProps(0, 2);
                for (const auto& item : {floor, wall, window, door, ceiling, people}) {
                    Loads(item, 800, 50, 300);
                }
            }
        }
        bodies.Install();
    }
    std::shared_ptr<CItem> Add(int aiType, const QString& asName,
                               const std::shared_ptr<CItem>& arParent) {
        // A stored id, so no per-user id counter is touched.
        auto item = model.rNewItem(aiType, QStringLiteral("stored"));
        item->SetsLUID(QStringLiteral("BH%1").arg(++id, 10, 10, QChar('0')));
        item->SetsProps(0, asName);
        model.rAppWide().AddToBldg(item);
        plat::TreeNode& node =
            arParent ? tree.Add(arParent->sLUID(), plat::tvwChild, item->sLUID(), asName)
                     : tree.Add(QString(), plat::tvwLast, item->sLUID(), asName);
        node.SetTag(aiType);
        return item;
    }
    static void Loads(const std::shared_ptr<CItem>& arItem, int32_t alLoss, int32_t alLatent,
                      int32_t alSensible) {
        arItem->SetlVal(0, alLoss);
        arItem->SetlVal(1, alLatent);
        arItem->SetlVal(2, alSensible);
    }
    static void Ids(CItem& arItem, std::initializer_list<int32_t> aIds) {
        int16_t i = 0;
        for (int32_t v : aIds) {
            arItem.SetiProps(i++, v);
        }
    }

    HeadlessResidential<CCalcR> program{HeadlessSettings(QStringLiteral("QuorventRes4Bench"))};
    CModel& model{program.Model};
    plat::TreeNodes& tree{program.Tree};
    CCalcR& calc{program.Calc};
    CCleaner cleaner;
    CCFMMgr cfm{model, cleaner};
    BenchHost host;
    BenchPreview preview;
    // Where previews show: the listed preview unless a benchmark shows them in a window.
    IPreviewHost* pPreview = &preview;
    CReporter reporter{model, host, [this] { return pPreview; }};
    CResReports bodies{reporter, calc, cfm, [this] { return host.msMaxPages; }};
    std::shared_ptr<CItem> job;
    int id = 0;
};

void BM_ByRoomLevel6Pdf(benchmark::State& state) {
    HouseFixture f;
    QTemporaryDir dir;
    f.host.msDir = dir.path();
    f.reporter.EV_ViewReport(ResReportKind::ByRoom, 6);
    plat::SetCommonDialogHooks(
        [&dir](const plat::SaveFileCall&) -> std::optional<QString> {
            // The last round's file goes first, so the save window asks nothing.
            QFile::remove(dir.filePath("byroom.pdf"));
            return dir.filePath("byroom.pdf");
        },
        {});
    for (auto _ : state) {
        f.reporter.EV_PDF();
    }
    plat::SetCommonDialogHooks({}, {});
    state.counters["pages"] = f.reporter.rDevice()->lPageNum();
    KeepPdf(dir.filePath("byroom.pdf"));
}
BENCHMARK(BM_ByRoomLevel6Pdf)->Unit(benchmark::kMillisecond);

// The by-room preview in the preview window (offscreen) at the default page limit, with
// its refitting renderings.
void BM_ByRoomLevel6Preview(benchmark::State& state) {
    HouseFixture f;
    f.host.msMaxPages = QStringLiteral("3");
    DrawnPreview window(f.reporter);
    f.pPreview = &window;
    for (auto _ : state) {
        f.reporter.EV_ViewReport(ResReportKind::ByRoom, 6);
    }
    state.counters["reserve"] = f.reporter.mlBottomAdjust;
    window.Unload();
}
BENCHMARK(BM_ByRoomLevel6Preview)->Unit(benchmark::kMillisecond);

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

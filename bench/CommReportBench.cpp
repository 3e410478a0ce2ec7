// The commercial by-each-component report of a generated job of about 10,000 components
// (about 320 pages with square feet): written into a PDF file, and previewed on the
// preview window (offscreen) with its re-renderings (909 groups: one drawing; 902 groups:
// three drawings, the last with 144 points of reserve, about 420 pages); and the message line's
// refresh for a component in view over a control with a help text. The user waits for each.

#include "commercial/app/CCommReports.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "guidance/CMsgMngr.h"
#include "guidance/IMessageLine.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommonDialog.h"
#include "programs/commercial/CommercialMsgTexts.h"
#include "reports/CReporter.h"
#include "reports/frmPrint.h"
#include "support/HeadlessCommercial.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

namespace cip = CommItemProps;

class BenchHost : public IReportHost {
public:
    QString sHeading(int aiLine) const override {
        return aiLine == 0 ? QStringLiteral("Bench Mechanical") : QString();
    }
    QString sGetReportPdfDir() const override { return msDir; }
    void SaveReportPdfDir(const QString& asDir) override { msDir = asDir; }
    bool bPrinterChoice() const override { return false; }
    bool bShowTonnage() const override { return true; }
    bool bThereIsAnError() const override { return false; }
    QString sShortDate() const override { return QStringLiteral("12/12/2026"); }
    QString msDir;
};

// Groups of a wall with two windows and a door, a roof with a skylight, a floor, a
// partition, people, lights and equipment: 11 components a group, 909 groups.
struct BigJob {
    explicit BigJob(int aiGroups = 909) {
        auto job = add(ctJob, "Bench Store", nullptr);
        auto design = add(ctDesign, "Design", job);
        ids(*design, {0, 0, 95, 5, 75, 70, 100, 36, 24, 50});
        add(ctTime, "1:00 P.M.", job)->SetiProps(cip::Time::iPeakHour, 12);
        auto infilt = add(ctInfilt, "Infiltration", job);
        ids(*infilt, {2, 100, 200000});
        infilt->SetfVal(cip::Infilt::fSummerACH, 0.3f);
        infilt->SetfVal(cip::Infilt::fWinterACH, 0.6f);
        for (int g = 0; g < aiGroups; ++g) {
            auto wall = add(ctWall, "Wall", job);
            if (!firstWall)
                firstWall = wall;
            ids(*wall, {1 + g % 7, 1 + g % 7, 1 + g % 2, 1 + g % 8});
            area(*wall, 400.0f);
            for (int n = 0; n < 2; ++n) {
                auto window = add(ctWindow, "Window", wall);
                ids(*window, {1 + g % 4, 1 + g % 3, 1 + g % 4, 1 + n, 1 + g % 11});
                area(*window, 24.0f);
            }
            auto door = add(ctDoor, "Door", wall);
            ids(*door, {2, 1 + g % 9, 1, 1, 4});
            area(*door, 42.0f);
            auto ceiling = add(ctCeiling, "Roof", job);
            ids(*ceiling, {3, 7, 2, 7, 4});
            area(*ceiling, 900.0f);
            auto skylight = add(ctSkylight, "Skylight", ceiling);
            ids(*skylight, {3, 2, 2, 2});
            area(*skylight, 16.0f);
            auto floor = add(ctFloor, "Floor", job);
            ids(*floor, {1, 1, 1});
            area(*floor, 900.0f);
            auto partition = add(ctPartition, "Partition", job);
            ids(*partition, {2, 5, 2, 10, 30});
            area(*partition, 160.0f);
            ids(*add(ctPeople, "People", job), {20, 4, 0, 200});
            ids(*add(ctLights, "Lights", job), {2, 40, 4, 20, 0});
            ids(*add(ctMisc, "Misc", job), {500, 100, 10, 37});
        }
        calc.CalcBldgHLHG();
        reports.Install();
    }
    std::shared_ptr<CItem> add(int aiType, const char* asName,
                               const std::shared_ptr<CItem>& arParent) {
        auto r = model.rNewItem(aiType, QStringLiteral("bench"));
        r->SetsLUID(QStringLiteral("BC%1").arg(++next, 10, 10, QLatin1Char('0')));
        r->SetsProps(cip::sName, QString::fromLatin1(asName));
        model.rAppWide().AddToBldg(r);
        plat::TreeNode& node =
            arParent ? tree.Add(arParent->sLUID(), plat::tvwChild, r->sLUID(), r->sProps(0))
                     : tree.Add(QString(), plat::tvwLast, r->sLUID(), r->sProps(0));
        node.SetTag(aiType);
        return r;
    }
    static void ids(CItem& arItem, std::initializer_list<int32_t> aIds) {
        int16_t i = 0;
        for (int32_t id : aIds)
            arItem.SetiProps(i++, id);
    }
    static void area(CItem& arItem, float afArea) { arItem.rAreaInfo()->SetfArea(afArea); }

    HeadlessCommercial<> program{HeadlessSettings(QStringLiteral("QuorventComm4Bench"))};
    CModel& model{program.Model};
    plat::TreeNodes& tree{program.Tree};
    CCalcC& calc{program.Calc};
    BenchHost host;
    // Where previews show: the window a benchmark shows them in.
    IPreviewHost* pPreview = nullptr;
    CReporter reporter{model, host, [this] { return pPreview; }};
    CCommReports reports{reporter, calc};
    std::shared_ptr<CItem> firstWall;
    int next = 0;
};

// The preview window itself (offscreen), drawn but not waited on.
class DrawnPreview : public frmPrint {
public:
    using frmPrint::frmPrint;
    void ShowModal() override {}
};

void BM_CommPdfByEachComponent(benchmark::State& state) {
    BigJob f;
    QTemporaryDir dir;
    DrawnPreview window(f.reporter);
    f.pPreview = &window;
    f.reporter.EV_ViewReport(CommReportKind::ByEachComponent, 2);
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
    state.counters["pages"] = f.reporter.rDevice()->lPageNum();
    plat::SetCommonDialogHooks({}, {});
    window.Unload();
    // With QV_BENCH_KEEP_PDF set to a folder, the written PDF is copied there as
    // comm.pdf, so the pages of two builds can be compared.
    const QString keep = qEnvironmentVariable("QV_BENCH_KEEP_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath("comm.pdf"));
        QFile::copy(dir.filePath("bench.pdf"), QDir(keep).filePath("comm.pdf"));
    }
}
BENCHMARK(BM_CommPdfByEachComponent)->Unit(benchmark::kMillisecond);

void BM_CommPreviewByEachComponent(benchmark::State& state) {
    BigJob f(static_cast<int>(state.range(0)));
    DrawnPreview window(f.reporter);
    f.pPreview = &window;
    for (auto _ : state) {
        f.reporter.EV_ViewReport(CommReportKind::ByEachComponent, 2);
    }
    state.counters["pages"] = window.dPaperHeight() / 792;
    state.counters["reserve"] = f.reporter.mlBottomAdjust;
    window.Unload();
}
BENCHMARK(BM_CommPreviewByEachComponent)->Unit(benchmark::kMillisecond)->Arg(909)->Arg(902);

// A message line measuring text at 90 twips a character.
class BenchLine : public IMessageLine {
public:
    void SetHeading(const QString& asCaption, uint32_t) override { msHeading = asCaption; }
    void SetText(const QString& asCaption) override { msText = asCaption; }
    int32_t lHeadingWidth() const override { return lTextWidth(msHeading); }
    int32_t lTextWidth(const QString& asText) const override {
        return 90 * static_cast<int32_t>(asText.size());
    }
    QString msHeading, msText;
};

void BM_CommDisplayMsg(benchmark::State& state) {
    BigJob f;
    CMsgMngr msgs{CommercialMsgTexts()};
    BenchLine line;
    CItem* wall = f.firstWall.get();
    msgs.Install({.rLine = line, .inView = [wall] { return wall; }});
    const QString tags[2] = {QStringLiteral("LstWallInsul"), QStringLiteral("area")};
    int i = 0;
    for (auto _ : state) {
        msgs.SetsCtrlTag(tags[i++ & 1]);
        benchmark::DoNotOptimize(line.msText);
    }
}
BENCHMARK(BM_CommDisplayMsg)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

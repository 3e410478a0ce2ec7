// Saving and opening a large job: the full rewrite of a generated job of about 10,000
// components, and its load with the building calculation and validation that every
// load runs. The user waits for the load when opening a job.

#include "calc/CCalcR.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Dialogs.h"
#include "support/HeadlessResidential.h"

#include "PreparedJob.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// One program run over a job folder; a load calculates and validates the whole job, as
// the controller does.
struct Run : HeadlessResidential<CCalcR> {
    explicit Run(const QString& asDir)
        : HeadlessResidential(HeadlessSettings(QStringLiteral("QuorventBench"), asDir)) {
        CalculateLoads();
        OpenFiles();
    }
};

int32_t glId = 0;

std::shared_ptr<CItem> add(Run& r, int aiType, const QString& asName, const QString& asParent) {
    auto rItem = r.Model.rNewItem(aiType, QStringLiteral("empty"));
    rItem->SetsLUID(QStringLiteral("Bm%1").arg(++glId, 10, 10, QLatin1Char('0')));
    rItem->SetsProps(0, asName);
    for (int16_t i = 0; i < rItem->iIPropsCount(); ++i)
        rItem->SetiProps(i, 1);
    if (CAreaInfo* pArea = rItem->rAreaInfo())
        pArea->SetfArea(aiType == itWall ? 120.0f : 15.0f);
    r.Model.rAppWide().AddToBldg(rItem);
    r.Tree.Add(asParent, plat::tvwChild, rItem->sLUID(), asName).SetTag(aiType);
    return rItem;
}

// A house of zones of rooms, each room with a floor, a ceiling with a skylight, people
// and four walls with a window and a door each: 17 components per room.
int BuildJob(Run& r, int aiTarget) {
    auto job = r.Model.rNewItem(itJob, QStringLiteral("empty"));
    job->SetsLUID(QStringLiteral("Bm0000000000"));
    job->SetsProps(0, QStringLiteral("Big House"));
    r.Model.rAppWide().AddToBldg(job);
    r.Tree.Add(QString(), plat::tvwLast, job->sLUID(), job->sProps(0)).SetTag(itJob);
    auto design = add(r, itDesign, QStringLiteral("Design Conditions"), job->sLUID());
    const int32_t aDesign[] = {15, 13, 105, -25, 75, 72, 100, 2, 50};
    for (int16_t i = 0; i < 9; ++i)
        design->SetiProps(i, aDesign[i]);
    add(r, itInfilt, QStringLiteral("Infiltration"), job->sLUID());
    int iCount = 3;
    std::shared_ptr<CItem> zone;
    std::shared_ptr<CItem> room;
    int iRoomsInZone = 0;
    while (iCount + 17 <= aiTarget) {
        if (!zone || iRoomsInZone == 50) {
            zone = add(r, itZone, QStringLiteral("Zone"), job->sLUID());
            add(r, itDuct, QStringLiteral("Duct"), zone->sLUID());
            iCount += 2;
            iRoomsInZone = 0;
            continue;
        }
        room = add(r, itRoom, QStringLiteral("Room %1").arg(iRoomsInZone), zone->sLUID());
        add(r, itPeople, QStringLiteral("People"), room->sLUID());
        add(r, itFloor, QStringLiteral("Floor"), room->sLUID());
        for (int w = 0; w < 4; ++w) {
            auto wall = add(r, itWall, QStringLiteral("Wall %1").arg(w), room->sLUID());
            wall->SetiProps(3, static_cast<int32_t>(2 * w + 2)); // S, W, E, N
            add(r, itWindow, QStringLiteral("Window"), wall->sLUID());
            add(r, itDoor, QStringLiteral("Door"), wall->sLUID());
        }
        auto ceiling = add(r, itCeiling, QStringLiteral("Ceiling"), room->sLUID());
        add(r, itSkylight, QStringLiteral("Skylight"), ceiling->sLUID());
        iCount += 17;
        ++iRoomsInZone;
    }
    for (; iCount < aiTarget && room; ++iCount)
        add(r, itMisc, QStringLiteral("Misc"), room->sLUID());
    return iCount;
}

using Prepared = PreparedJobFile;

Prepared& PreparedJob() {
    return ::PreparedJob<Run>(BuildJob);
}

void BM_SaveAll(benchmark::State& state) {
    QTemporaryDir dir;
    Run r(dir.path() + QLatin1Char('/'));
    const int n = BuildJob(r, static_cast<int>(state.range(0)));
    r.DataMgr->UpdateDB(*r.Model.rAppWide().rBuildingItem());
    for (auto _ : state) {
        if (!r.DataMgr->SaveAll())
            state.SkipWithError("save failed");
    }
    state.counters["components"] = n;
}

void BM_LoadJob(benchmark::State& state) {
    Prepared& p = PreparedJob();
    for (auto _ : state) {
        state.PauseTiming();
        auto r = std::make_unique<Run>(p.sDir);
        state.ResumeTiming();
        if (!r->DataMgr->bLoadJob(p.sName))
            state.SkipWithError("load failed");
        state.PauseTiming();
        if (r->Model.rAppWide().rBldg().Count() != p.iComponents)
            state.SkipWithError("not every component was read");
        r.reset();
        state.ResumeTiming();
    }
    state.counters["components"] = p.iComponents;
    state.SetLabel("with calculation and validation");
}

// The floor beside the load, in the same run: the job file's bytes read from the page
// cache, with nothing made of them.
void BM_ReadJobBytesFloor(benchmark::State& state) {
    Prepared& p = PreparedJob();
    QFile file(p.sDir + p.sName);
    for (auto _ : state) {
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the job file");
        benchmark::DoNotOptimize(file.readAll().size());
        file.close();
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}

} // namespace

BENCHMARK(BM_SaveAll)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJobBytesFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // No window may wait for an answer in a benchmark.
    plat::SetDialogHooks([](const plat::MsgBoxCall&) { return static_cast<int>(plat::vbOK); },
                         [](const plat::InputBoxCall&) { return QString(); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

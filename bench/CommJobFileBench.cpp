// Opening a large commercial job: a generated job of about 10,000 components of every
// commercial type, written once by a full rewrite and then loaded, with the building
// calculation and the validation pass that close every load. The user waits for all of
// it when opening a job.

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAreaInfo.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Dialogs.h"
#include "support/HeadlessCommercial.h"

#include "PreparedJob.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

namespace cip = CommItemProps;

// One program run over a job folder; the loader's host is for it what the commercial
// controller is: calculation and validation.
struct Run : HeadlessCommercial<> {
    explicit Run(const QString& asDir)
        : HeadlessCommercial(HeadlessSettings(QStringLiteral("QuorventCommBench"), asDir)) {
        CalculateLoads();
        OpenFiles();
    }
};

int32_t glId = 0;

std::shared_ptr<CItem> add(Run& r, int aiType, const QString& asName, const QString& asParent) {
    auto rItem = r.Model.rNewItem(aiType, QStringLiteral("empty"));
    rItem->SetsLUID(QStringLiteral("Cb%1").arg(++glId, 10, 10, QLatin1Char('0')));
    rItem->SetsProps(cip::sName, asName);
    for (int16_t i = 0; i < rItem->iIPropsCount(); ++i)
        rItem->SetiProps(i, 1);
    if (CAreaInfo* pArea = rItem->rAreaInfo())
        pArea->SetfArea(aiType == ctWall ? 400.0f : 20.0f);
    r.Model.rAppWide().AddToBldg(rItem);
    // Placed as the program places it, so siblings stand in the commercial order.
    r.Tree.SetSelectedItem(asParent.isEmpty() ? nullptr : &r.Tree.Item(asParent));
    r.Host.rAddToTree(*rItem);
    return rItem;
}

// A building of storeys, each with a floor, four walls with two windows and a door
// each, a ceiling with two skylights, a partition, people, lights, equipment and a
// duct: 25 components per storey.
int BuildJob(Run& r, int aiTarget) {
    const QString sJob = add(r, ctJob, QStringLiteral("Big Offices"), QString())->sLUID();
    auto design = add(r, ctDesign, QStringLiteral("Design Conditions"), sJob);
    const int32_t aDesign[] = {1, 2, 94, 22, 75, 72, 112, 33, 21, 50};
    for (int16_t i = 0; i < 10; ++i)
        design->SetiProps(i, aDesign[i]);
    add(r, ctTime, QStringLiteral("Time 4:00 PM "), sJob)->SetiProps(cip::Time::iPeakHour, ph4PM);
    add(r, ctInfilt, QStringLiteral("Infilt/Exhaust"), sJob);
    int iCount = 4;
    while (iCount + 25 <= aiTarget) {
        add(r, ctFloor, QStringLiteral("Floor"), sJob);
        for (int w = 0; w < 4; ++w) {
            auto wall = add(r, ctWall, QStringLiteral("Wall"), sJob);
            wall->SetiProps(cip::Wall::iDirection, 2 * w + 2);
            wall->SetsProps(cip::Wall::sGroupLetter, QStringLiteral("C"));
            add(r, ctWindow, QStringLiteral("Window"), wall->sLUID());
            add(r, ctWindow, QStringLiteral("Window"), wall->sLUID());
            add(r, ctDoor, QStringLiteral("Door"), wall->sLUID());
        }
        auto ceiling = add(r, ctCeiling, QStringLiteral("Ceiling"), sJob);
        add(r, ctSkylight, QStringLiteral("Skylight"), ceiling->sLUID());
        add(r, ctSkylight, QStringLiteral("Skylight"), ceiling->sLUID());
        add(r, ctPartition, QStringLiteral("Partition"), sJob);
        add(r, ctPeople, QStringLiteral("People/Vent"), sJob);
        add(r, ctLights, QStringLiteral("Lights"), sJob);
        add(r, ctMisc, QStringLiteral("Miscellaneous"), sJob);
        add(r, ctDuct, QStringLiteral("Duct"), sJob);
        iCount += 25;
    }
    for (; iCount < aiTarget; ++iCount)
        add(r, ctMisc, QStringLiteral("Miscellaneous"), sJob);
    return iCount;
}

using Prepared = PreparedJobFile;

Prepared& PreparedJob() {
    return ::PreparedJob<Run>(BuildJob);
}

void BM_CommLoadJob(benchmark::State& state) {
    Prepared& p = PreparedJob();
    for (auto _ : state) {
        state.PauseTiming();
        auto r = std::make_unique<Run>(p.sDir);
        state.ResumeTiming();
        const bool bLoaded = r->DataMgr->bLoadJob(p.sName);
        state.PauseTiming();
        if (!bLoaded || r->Model.rAppWide().rBldg().Count() != p.iComponents) {
            state.SkipWithError("the job was not read whole");
            break;
        }
        r.reset();
        state.ResumeTiming();
    }
    state.counters["components"] = p.iComponents;
    state.SetLabel("load, calculation and validation");
}

} // namespace

BENCHMARK(BM_CommLoadJob)->Unit(benchmark::kMillisecond);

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

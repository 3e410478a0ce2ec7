// The commercial program on its kit, offscreen: start-up to the shown main window; one
// Add of a Wall through the real controller (the panel read, the store, the tree's
// sibling order, the calculation and validation, the record written) under the Job of a
// flat job of about 10,000 components, beside its floor (the calculation and validation
// alone); and the loading of that job as the job list loads it (records read, tree
// placed, calculated, checked, the Job shown).

#include "app/CProgram.h"
#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "model/CAppWide.h"
#include "model/CAreaInfo.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TreeView.h"
#include "programs/commercial/CommercialEdition.h"

#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>
#include <QFileInfo>

namespace {

enum : int {
    kCeiling = 0,
    kDesign = 1,
    kDuct = 3,
    kFloor = 4,
    kJob = 6,
    kLights = 7,
    kMisc = 8,
    kPartition = 9,
    kPeople = 10,
    kTime = 12,
    kWall = 13
};

std::unique_ptr<CProgram> StartCommercial() {
    auto program = modMain::Main(std::make_unique<CCommercialKit>(CommercialEdition()));
    program->SetProgramEnd([] {});
    return program;
}

// A job of about 10,000 components directly under its Job, its Design Conditions and
// Time of Peak Load first; written whole, calculated and checked. Returns its file name.
QString BuildFlatJob(CProgram& arProgram) {
    CModel& model = arProgram.rModel();
    CAppWide& store = model.rAppWide();
    plat::TreeNodes& tree = arProgram.rMain().Tree().Nodes();
    CBrain& brain = arProgram.rBrain();
    int iNext = 0;
    const auto add = [&](int aiType, const std::shared_ptr<CItem>& arParent) {
        auto r = model.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("BC%1").arg(++iNext, 10, 10, QLatin1Char('0')));
        r->SetsProps(0, QStringLiteral("Item %1").arg(iNext));
        if (CAreaInfo* pArea = r->rAreaInfo())
            pArea->SetfArea(120);
        store.AddToBldg(r);
        tree.SetSelectedItem(arParent ? tree.Find(arParent->sLUID()) : nullptr);
        brain.CJobHost::rAddToTree(*r);
        return r;
    };
    auto job = add(kJob, nullptr);
    add(kDesign, job);
    add(kTime, job);
    const int aiTypes[] = {kWall,   kFloor,  kPartition, kCeiling, kWall,
                           kLights, kPeople, kDuct,      kMisc,    kWall};
    while (store.rBldg().Count() < 10000)
        add(aiTypes[iNext % 10], job);
    CDataMgr& files = arProgram.rDataMgr();
    files.UpdateDB(*job);
    files.SaveAll();
    brain.CalcBldgHLHG();
    brain.ErrorCheckBldg();
    return QFileInfo(files.sJobFile()).fileName();
}

void BM_CommStartUp(benchmark::State& aState) {
    // A first start writes the defaults file, so every measured start reads one.
    StartCommercial().reset();
    for (auto _ : aState) {
        auto program = StartCommercial();
        benchmark::DoNotOptimize(program.get());
        aState.PauseTiming();
        program.reset();
        aState.ResumeTiming();
    }
}
BENCHMARK(BM_CommStartUp)->Unit(benchmark::kMillisecond);

void BM_CommAddWall(benchmark::State& aState) {
    auto program = StartCommercial();
    BuildFlatJob(*program);
    CBrain& brain = program->rBrain();
    frmMain& f = program->rMain();
    CAppWide& store = program->rModel().rAppWide();
    plat::TreeNodes& tree = f.Tree().Nodes();
    plat::TreeNode& jobNode = *tree.FirstRoot();
    for (auto _ : aState) {
        aState.PauseTiming();
        brain.ForgetLastClickedNode();
        tree.SetSelectedItem(&jobNode);
        brain.EV_TreeNodeClick(jobNode);
        brain.EV_ItemButtonClick(f.cmdItemButton()(kWall));
        const int iBefore = store.rBldg().Count();
        aState.ResumeTiming();

        f.cmdACD()(0).SetValue(true);

        aState.PauseTiming();
        if (store.rBldg().Count() != iBefore + 1) {
            aState.SkipWithError("the Add added nothing");
            break;
        }
        // The new wall stays in view (a wall owns types); it leaves again, untimed.
        const std::shared_ptr<CItem> added = brain.rObjInView();
        store.RemoveFromBldg(*added);
        tree.Remove(added->sLUID());
        program->rDataMgr().DeleteItem(*added);
        aState.ResumeTiming();
    }
    aState.counters["components"] = store.rBldg().Count();
}
BENCHMARK(BM_CommAddWall)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

namespace commbench {
// The floor of that Add: the one calculation and validation pass every Add runs. A
// function of its own, so that callgrind counts it apart from the job's building, which
// runs a pass too.
[[gnu::noinline]] void AddFloorPass(CBrain& arBrain) {
    arBrain.CalcBldgHLHG();
    arBrain.ErrorCheckBldg();
}
} // namespace commbench

namespace {

void BM_CommAddWallFloor(benchmark::State& aState) {
    auto program = StartCommercial();
    BuildFlatJob(*program);
    CBrain& brain = program->rBrain();
    for (auto _ : aState)
        commbench::AddFloorPass(brain);
    aState.counters["components"] = program->rModel().rAppWide().rBldg().Count();
}
BENCHMARK(BM_CommAddWallFloor)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_CommLoadJob(benchmark::State& aState) {
    auto program = StartCommercial();
    const QString sName = BuildFlatJob(*program);
    CBrain& brain = program->rBrain();
    for (auto _ : aState) {
        aState.PauseTiming();
        brain.EV_StartNewJob();
        aState.ResumeTiming();

        if (!program->rDataMgr().bLoadJob(sName)) {
            aState.SkipWithError("the job did not load");
            break;
        }
    }
    aState.counters["components"] = program->rModel().rAppWide().rBldg().Count();
}
BENCHMARK(BM_CommLoadJob)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

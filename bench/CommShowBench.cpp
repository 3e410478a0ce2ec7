// What the commercial program does while the user looks through a large job, offscreen:
// a component of each of the fifteen types shown on its built panel by a first click on
// its node (the fill, the list clicks it raises, the suggestions; Infiltration and
// People/Vent sum the ventilation over the whole store); and the results frame's Display,
// which runs on the Results tab and after every Change. The job holds about 10,000
// components of every type, each made from its type's template (the built-in values),
// calculated and checked. Aims: a show under 10 ms, a Display under 2 ms.

#include "app/CProgram.h"
#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TreeView.h"
#include "programs/commercial/CommercialEdition.h"
#include "ui/CResults.h"

#include "WindowBenchMain.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using rItem = std::shared_ptr<CItem>;

// A started commercial program holding the generated job; one component of each type is
// kept for the shows.
struct LargeCommJob {
    LargeCommJob()
        : mpProgram(modMain::Main(std::make_unique<CCommercialKit>(CommercialEdition()))) {
        mpProgram->SetProgramEnd([] {});
        CBrain& brain = mpProgram->rBrain();
        auto job = Add(ctJob, nullptr);
        Add(ctDesign, job);
        Add(ctTime, job);
        Add(ctInfilt, job);
        CAppWide& store = mpProgram->rModel().rAppWide();
        while (store.rBldg().Count() < 10000) {
            auto wall = Add(ctWall, job);
            Add(ctWindow, wall);
            Add(ctDoor, wall);
            auto ceiling = Add(ctCeiling, job);
            Add(ctSkylight, ceiling);
            for (int iType : {ctFloor, ctPartition, ctLights, ctPeople, ctMisc, ctDuct})
                Add(iType, job);
        }
        brain.CalcBldgHLHG();
        brain.ErrorCheckBldg();
        // The templates' values leave most components in error (no area, no count); the
        // findings are dropped so the results frame shows the loads, reading every
        // component as it does on a sound job.
        for (const auto& r : store.rBldg()) {
            for (int i = 0; i < 3; ++i)
                r->SetyErrorState(i, 0);
        }
    }
    // A copy of the type's template under the parent (none for the Job), in the store and
    // the tree; the first of each type is kept.
    rItem Add(int aiType, const rItem& arParent) {
        CAppWide& store = mpProgram->rModel().rAppWide();
        rItem r = store.rDefaultObj(aiType)->rCopyConstructor();
        r->SetsLUID(QStringLiteral("CS%1").arg(++miNext, 10, 10, QLatin1Char('0')));
        r->SetsProps(0, QStringLiteral("Item %1").arg(miNext));
        store.AddToBldg(r);
        plat::TreeNodes& tree = mpProgram->rMain().Tree().Nodes();
        tree.SetSelectedItem(arParent ? tree.Find(arParent->sLUID()) : nullptr);
        mpProgram->rBrain().CJobHost::rAddToTree(*r);
        rItem& rFirst = mFirst.at(static_cast<size_t>(aiType));
        if (!rFirst)
            rFirst = r;
        return r;
    }
    // A first click on the component's node, as the user gives it.
    void Show(const rItem& arItem) {
        CBrain& brain = mpProgram->rBrain();
        plat::TreeNodes& tree = mpProgram->rMain().Tree().Nodes();
        plat::TreeNode& node = tree.Item(arItem->sLUID());
        brain.ForgetLastClickedNode();
        tree.SetSelectedItem(&node);
        brain.EV_TreeNodeClick(node);
    }

    std::unique_ptr<CProgram> mpProgram;
    std::array<rItem, 15> mFirst{};
    int miNext = 0;
};

// Built once for the whole run and kept to its end: it must not outlive the application
// object, so it is never destroyed.
// The timed show, apart by name so an instruction count can single it out:
//     scripts/bench-instructions.sh build/bench/bench_comm_show 'BM_CommShowComponent/5$'
//     '*ShowTimed*'
[[gnu::noinline]] void ShowTimed(LargeCommJob& arJob, const rItem& arItem) {
    arJob.Show(arItem);
}

LargeCommJob& Job() {
    static LargeCommJob* pJob = new LargeCommJob;
    return *pJob;
}

void BM_CommShowComponent(benchmark::State& aState) {
    LargeCommJob& job = Job();
    const rItem& rShown = job.mFirst.at(static_cast<size_t>(aState.range(0)));
    // Another type's component in view before each show, so each one fills its panel anew;
    // the first shows build both panels.
    const rItem& rOther = job.mFirst.at(aState.range(0) == ctJob ? ctDesign : ctJob);
    job.Show(rShown);
    for (auto _ : aState) {
        aState.PauseTiming();
        job.Show(rOther);
        aState.ResumeTiming();
        ShowTimed(job, rShown);
    }
    if (job.mpProgram->rBrain().rObjInView() != rShown)
        aState.SkipWithError("the component is not in view");
    aState.counters["components"] = job.mpProgram->rModel().rAppWide().rBldg().Count();
}
BENCHMARK(BM_CommShowComponent)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

void BM_CommResultsDisplay(benchmark::State& aState) {
    LargeCommJob& job = Job();
    job.Show(job.mFirst.at(ctWall));
    CResults& results = job.mpProgram->rResults();
    results.LoadControls();
    results.Lines(); // the labels made, as the Results tab's first showing makes them
    for (auto _ : aState)
        results.Display();
    if (results.MessageLabel()->Visible())
        aState.SkipWithError("the results are not available");
    aState.counters["components"] = job.mpProgram->rModel().rAppWide().rBldg().Count();
}
BENCHMARK(BM_CommResultsDisplay)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

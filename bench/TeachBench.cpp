// The tutorial's step derivation, which runs every 400 ms on the user's thread (also
// under modal windows): a 10,000-node tree of a whole job in the order its components
// were added, its error images near the end, so the scan reads every node.

#include "guidance/CTeach.h"
#include "guidance/ITeachHost.h"
#include "platform/core/TreeNodes.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialTeach.h"

#include <benchmark/benchmark.h>

namespace {

// Gives the teacher fixed answers for everything but the tree, which it builds here and lends as
// the nodes to scan.
class BenchHost : public ITeachHost {
public:
    const plat::TreeNodes& TeachNodes() const override { return mNodes; }
    bool bResultsFrameSelected() const override { return false; }
    int32_t iTypeInView() const override { return 0; }
    bool bItemButtonEnabled(int32_t) const override { return true; }
    void SetItemButtonBold(int32_t, bool) override {}
    bool bJobListVisible() const override { return false; }
    float fPanelTop() const override { return 0; }
    plat::Form* pOwnerForm() const override { return nullptr; }
    void EV_ShowTeacherClicked() override {}

    plat::TreeNodes mNodes;
};

// Keys are n plus the node count before the add, so n0, n1 and onward stay unique; an error node
// gets the Error image.
void Add(BenchHost& arHost, plat::TreeNode* apParent, int aiType, bool abError = false) {
    plat::TreeNode& node = arHost.mNodes.Add(
        apParent, plat::tvwChild, QStringLiteral("n%1").arg(arHost.mNodes.Count()),
        QStringLiteral("Node"), abError ? QStringLiteral("Error") : QString());
    node.SetTag(aiType);
}

void BM_DetermineState(benchmark::State& aState) {
    const EditionTypeCodes& t = ResidentialEdition().codes;
    BenchHost host;
    Add(host, nullptr, t.iJob);
    plat::TreeNode* pJob = host.mNodes.FirstRoot();
    Add(host, pJob, t.iDesign);
    Add(host, pJob, t.iInfilt);
    // Each zone adds 81 nodes (itself and ten rooms of eight), so from 3 nodes the loop stops
    // after 124 zones at 10,047.
    while (host.mNodes.Count() < 10000) {
        Add(host, pJob, t.iZone);
        // Item(Count()) is taken as the node just added.
        plat::TreeNode* pZone = &host.mNodes.Item(host.mNodes.Count());
        for (int r = 0; r < 10; ++r) {
            Add(host, pZone, t.iRoom);
            plat::TreeNode* pRoom = &host.mNodes.Item(host.mNodes.Count());
            for (const int iType : {t.iFloor, t.iWall, t.iWall, t.iCeiling, t.iPeople, t.iMisc})
                Add(host, pRoom, iType);
            // After floor, wall, wall, ceiling, people and misc, Count() - 3 is the second wall,
            // which takes the window.
            Add(host, &host.mNodes.Item(host.mNodes.Count() - 3), t.iWindow);
        }
    }
    // The two error nodes come last, under the job, so the scan passes every other node first;
    // with them the count is 10,049.
    Add(host, pJob, t.iFloor, true);
    Add(host, pJob, t.iDoor, true);

    CTeach teach(t, ResidentialTeachScript(), host);
    for (auto _ : aState) {
        teach.DetermineState();
        benchmark::DoNotOptimize(teach.lState());
    }
    // A run that ends in any other state is flagged with an error instead of passing.
    if (teach.lState() != tsDoorError)
        aState.SkipWithError("unexpected state");
    aState.counters["nodes"] = host.mNodes.Count();
}
BENCHMARK(BM_DetermineState)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// One Add on the real main window (offscreen) holding a job of about 10,000 components:
// from the Add button's click to the updated tree, button states, message line and the
// new record on disk. The autosave's full rewrite is not part of it (its timer never
// ticks here). The new wall goes under a room in the middle of the job and is taken out
// again, untimed, after each Add.

#include "ResidentialJobShape.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/ResidentialEdition.h"

#include "programs/residential/CResidentialKit.h"
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

using benchjob::rItem;

void BM_AddWallToRoom(benchmark::State& aState) {
    auto program = modMain::Main(ResidentialKit());
    program->SetProgramEnd([] {});
    CModel& model = program->rModel();
    CAppWide& store = model.rAppWide();
    plat::TreeNodes& tree = program->rMain().Tree().Nodes();
    int iNext = 0;
    rItem middleRoom;
    const auto add = [&](int aiType, const rItem& arParent) {
        auto r = model.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("BM%1").arg(++iNext, 10, 10, QLatin1Char('0')));
        r->SetsProps(0, QStringLiteral("Item %1").arg(iNext));
        store.AddToBldg(r);
        tree.SetSelectedItem(arParent ? tree.Find(arParent->sLUID()) : nullptr);
        program->rBrain().CJobHost::rAddToTree(*r);
        if (aiType == itRoom && store.rBldg().Count() > 5000 && !middleRoom)
            middleRoom = r;
        return r;
    };
    const rItem job = benchjob::BuildJob(add, 1);
    CDataMgr& files = program->rDataMgr();
    files.UpdateDB(*job);
    files.SaveAll();
    program->rBrain().CalcBldgHLHG();
    program->rBrain().ErrorCheckBldg();
    // The tree opened to its rooms, as a user works in it.
    rResidentialKit(*program).rCommands().EV_TreeExpanding(1);

    CBrain& brain = program->rBrain();
    frmMain& f = program->rMain();
    plat::TreeNode& roomNode = tree.Item(middleRoom->sLUID());
    for (auto _ : aState) {
        aState.PauseTiming();
        brain.ForgetLastClickedNode();
        tree.SetSelectedItem(&roomNode);
        brain.EV_TreeNodeClick(roomNode);
        brain.EV_ItemButtonClick(f.cmdItemButton()(itWall));
        aState.ResumeTiming();

        f.cmdACD()(0).SetValue(true);

        aState.PauseTiming();
        const rItem added = brain.rObjInView();
        store.RemoveFromBldg(*added);
        tree.Remove(added->sLUID());
        files.DeleteItem(*added);
        aState.ResumeTiming();
    }
    aState.counters["components"] = store.rBldg().Count();
}
BENCHMARK(BM_AddWallToRoom)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

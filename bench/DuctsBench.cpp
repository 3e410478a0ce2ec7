// The duct sizing tool on a large job: opening it (the tree built from the job and the
// window laid out, offscreen) by house and by zone on 50 zones of 10 rooms, and a Change
// CFM on the house, which rescales every node below it.

#include "ducts/CCFMMgr.h"
#include "ducts/CDuctSize.h"
#include "ducts/frmDuct.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/TreeView.h"
#include "support/HeadlessResidential.h"
#include "ui/CCleaner.h"

#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

// A job of 50 zones with 10 rooms each, every one with a loss and a sensible gain.
struct BigJob {
    BigJob() {
        const EditionTypeCodes& t = mModel.rCodes();
        auto add = [this](int aiType, const QString& asName, CItem* apParent, int32_t alLoad) {
            auto r = mModel.rNewItem(aiType);
            r->SetsProps(0, asName);
            r->SetlVal(0, alLoad);
            r->SetlVal(2, alLoad);
            mModel.rAppWide().AddToBldg(r);
            plat::TreeNode& node =
                apParent ? mTree.Add(apParent->sLUID(), plat::tvwChild, r->sLUID(), asName)
                         : mTree.Add(QString(), plat::tvwLast, r->sLUID(), asName);
            node.SetTag(aiType);
            return r;
        };
        auto rJob = add(t.iJob, QStringLiteral("Big House"), nullptr, 50 * 10 * 1000);
        for (int z = 0; z < 50; ++z) {
            auto rZone = add(t.iZone, QStringLiteral("Zone %1").arg(z + 1), rJob.get(), 10 * 1000);
            for (int r = 0; r < 10; ++r)
                add(t.iRoom, QStringLiteral("Room %1").arg(r + 1), rZone.get(), 1000);
            mCFM.StoreZoneAnswer(rZone->sLUID(), QStringLiteral("400"));
        }
        mCFM.iHouseCFM(20000);
    }
    HeadlessResidential<> mProgram{HeadlessSettings(QStringLiteral("QuorventBench"))};
    plat::TreeNodes& mTree{mProgram.Tree};
    CModel& mModel{mProgram.Model};
    CCleaner mCleaner;
    CCFMMgr mCFM{mModel, mCleaner};
};

void BM_OpenTool(benchmark::State& aState) {
    BigJob job;
    job.mCFM.bIsByHouse(aState.range(0) == 0);
    for (auto _ : aState) {
        CDuctSize tool(job.mModel, job.mCFM, job.mCleaner, CNoDuctReportView::rShared());
        tool.PrepareWindow();
        benchmark::DoNotOptimize(tool.rForm().treDuct->Nodes().Count());
    }
    aState.SetLabel(aState.range(0) == 0 ? "by house" : "by zone");
}

void BM_ChangeHouseCFM(benchmark::State& aState) {
    BigJob job;
    CDuctSize tool(job.mModel, job.mCFM, job.mCleaner, CNoDuctReportView::rShared());
    tool.PrepareWindow();
    plat::TreeNode& rHouse = *tool.rForm().treDuct->Nodes().FirstRoot();
    bool bUp = true;
    for (auto _ : aState) {
        tool.rTree().ChangeCFM(rHouse, bUp ? QStringLiteral("24000") : QStringLiteral("20000"));
        bUp = !bUp;
    }
}

} // namespace

BENCHMARK(BM_OpenTool)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeHouseCFM)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

// Whole-job commands as the user waits for them, on the real main window (offscreen):
// - the job list of a folder of 1,000 job files, from the listing to the sorted list;
// - Move Down of a room in a job of about 10,000 components, from the button's click to
//   the updated tree, results and record (the room is moved back up, untimed);
// - Rotate 90 degrees of that job (every wall and skylight turned, renamed and written);
// - Make a Copy of it (the full rewrite of the source, the copy's new file, the Job
//   panel of the copy; the message box is answered at once).
// The autosave's timer never ticks here: only what runs inside each command is timed.

#include "ResidentialJobShape.h"

#include "app/CProgram.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/ResidentialEdition.h"

#include "programs/residential/CResidentialKit.h"
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using benchjob::rItem;

// The program over a job folder of its own.
std::unique_ptr<CProgram> StartProgram(const QString& asJobDir) {
    QDir().mkpath(asJobDir + QStringLiteral("sysres"));
    auto program = modMain::Main(ResidentialKit());
    program->SetProgramEnd([] {});
    program->rSettings().SetsJobDir(asJobDir);
    return program;
}

void BM_JobListOf1000Files(benchmark::State& aState) {
    QTemporaryDir dir;
    const QString sJobDir = dir.path() + QStringLiteral("/jobs/");
    auto program = StartProgram(sJobDir);
    CModel& model = program->rModel();
    CAppWide& store = model.rAppWide();
    CDataMgr& files = program->rDataMgr();
    // 1,000 one-component jobs with names, streets and dates in no particular order.
    for (int i = 0; i < 1000; ++i) {
        const int iKey = (i * 7919) % 1000;
        files.SetClock([iKey] { return 40000.0 + iKey * 0.37; });
        auto job = model.rNewItem(itJob);
        job->SetsProps(0, QStringLiteral("Customer %1").arg(iKey, 4, 10, QLatin1Char('0')));
        job->SetsProps(1, QString::number(100 + i));
        job->SetsProps(8, QStringLiteral("Street %1").arg((i * 31) % 1000));
        job->SetsProps(7, QStringLiteral("Comment %1").arg(i));
        store.AddToBldg(job);
        files.UpdateDB(*job);
        files.CloseCurrentJob();
        store.ClearBldg();
    }

    CStartupMgr::Host host;
    host.pModel = &model;
    host.pDataMgr = &files;
    CStartupMgr list(std::move(host));
    list.PrepareForm();
    for (auto _ : aState) {
        list.FillJobList();
        benchmark::DoNotOptimize(list.rForm().lstJobs().ListCount());
    }
    aState.counters["rows"] = list.rForm().lstJobs().ListCount();
}
BENCHMARK(BM_JobListOf1000Files)->Unit(benchmark::kMillisecond)->Iterations(20);

// A program holding the large job, its tree opened to the zones, with a room in the
// middle of a zone (neither first nor last) and the job folder.
struct LargeJob {
    QTemporaryDir dir;
    std::unique_ptr<CProgram> program;
    rItem job;
    rItem middleRoom;

    LargeJob() {
        program = StartProgram(dir.path() + QStringLiteral("/jobs/"));
        CModel& model = program->rModel();
        CAppWide& store = model.rAppWide();
        plat::TreeNodes& tree = program->rMain().Tree().Nodes();
        int iNext = 0;
        int iRoomInZone = 0;
        const auto add = [&](int aiType, const rItem& arParent) {
            auto r = model.rNewItem(aiType, QStringLiteral("fixed"));
            r->SetsLUID(QStringLiteral("BM%1").arg(++iNext, 10, 10, QLatin1Char('0')));
            r->SetsProps(0, aiType == itWall ? QStringLiteral("N Wall %1").arg(iNext)
                                             : QStringLiteral("Item %1").arg(iNext));
            store.AddToBldg(r);
            tree.SetSelectedItem(arParent ? tree.Find(arParent->sLUID()) : nullptr);
            program->rBrain().CJobHost::rAddToTree(*r);
            if (aiType == itZone)
                iRoomInZone = 0;
            if (aiType == itRoom && ++iRoomInZone == 5 && store.rBldg().Count() > 5000 &&
                !middleRoom)
                middleRoom = r;
            return r;
        };
        job = benchjob::BuildJob(add, 1);
        CDataMgr& files = program->rDataMgr();
        files.UpdateDB(*job);
        files.SaveAll();
        CBrain& brain = program->rBrain();
        brain.CalcBldgHLHG();
        brain.ErrorCheckBldg();
        rResidentialKit(*program).rCommands().EV_TreeExpanding(1);
        store.SetsBuildingLUID(job->sLUID());
    }
    CBrain& Brain() { return program->rBrain(); }
    frmMain& Main() { return program->rMain(); }
    plat::TreeNodes& Tree() { return program->rMain().Tree().Nodes(); }
};

void BM_MoveDownARoom(benchmark::State& aState) {
    LargeJob j;
    plat::TreeNode& start = j.Tree().Item(j.middleRoom->sLUID());
    j.Brain().ForgetLastClickedNode();
    j.Tree().SetSelectedItem(&start);
    j.Brain().EV_TreeNodeClick(start);
    for (auto _ : aState) {
        j.Main().cmdMove()(1).SetValue(true);

        aState.PauseTiming();
        // The moved room is selected: back to where it was.
        rResidentialKit(*j.program).rCommands().EV_Move(0);
        rResidentialKit(*j.program).rSaving().bFileSaveNeeded(false);
        aState.ResumeTiming();
    }
    aState.counters["components"] = j.program->rModel().rAppWide().rBldg().Count();
}
BENCHMARK(BM_MoveDownARoom)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Rotate90(benchmark::State& aState) {
    LargeJob j;
    for (auto _ : aState)
        j.Brain().EV_Rotate(90);
    aState.counters["components"] = j.program->rModel().rAppWide().rBldg().Count();
}
BENCHMARK(BM_Rotate90)->Unit(benchmark::kMillisecond)->Iterations(20);

// Delete of a room that owns 100 walls, in the 10,000-component job: its 101 records are
// flagged in a copy of the file's bytes, which replaces the file. Each iteration first
// adds the room and its walls again, written record by record (not timed).
void BM_DeleteOwning100(benchmark::State& aState) {
    LargeJob j;
    CModel& model = j.program->rModel();
    CAppWide& store = model.rAppWide();
    CDataMgr& files = j.program->rDataMgr();
    plat::SetDialogHooks([](const plat::MsgBoxCall&) { return static_cast<int>(plat::vbYes); },
                         [](const plat::InputBoxCall&) { return QString(); });
    const rItem zone = store.rGetItemByKey(j.Tree().Item(j.middleRoom->sLUID()).Parent()->Key());
    int iNext = 0;
    const auto add = [&](int aiType, const rItem& arParent, const QString& asName) {
        auto r = model.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("DL%1").arg(++iNext, 10, 10, QLatin1Char('0')));
        r->SetsProps(0, asName);
        store.AddToBldg(r);
        j.Tree().SetSelectedItem(j.Tree().Find(arParent->sLUID()));
        j.program->rBrain().CJobHost::rAddToTree(*r);
        files.UpdateDB(*r);
        return r;
    };
    for (auto _ : aState) {
        aState.PauseTiming();
        const rItem room = add(itRoom, zone, QStringLiteral("Bench Room %1").arg(iNext));
        for (int i = 0; i < 100; ++i)
            add(itWall, room, QStringLiteral("Bench Wall %1").arg(iNext));
        plat::TreeNode& node = j.Tree().Item(room->sLUID());
        j.Brain().ForgetLastClickedNode();
        j.Tree().SetSelectedItem(&node);
        j.Brain().EV_TreeNodeClick(node);
        aState.ResumeTiming();

        j.Brain().EV_DeleteCurrentObj();

        aState.PauseTiming();
        rResidentialKit(*j.program).rSaving().bFileSaveNeeded(false);
        aState.ResumeTiming();
    }
    aState.counters["components"] = store.rBldg().Count();
}
BENCHMARK(BM_DeleteOwning100)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MakeACopy(benchmark::State& aState) {
    LargeJob j;
    CDataMgr& files = j.program->rDataMgr();
    for (auto _ : aState) {
        aState.PauseTiming();
        const QString sSource = files.sJobFile();
        aState.ResumeTiming();

        j.Brain().EV_MakeACopy();

        aState.PauseTiming();
        // The source file is not needed again; the folder stays small.
        QFile::remove(sSource);
        QFile::remove(QFileInfo(sSource).path() + QStringLiteral("/current.bak"));
        aState.ResumeTiming();
    }
    aState.counters["components"] = j.program->rModel().rAppWide().rBldg().Count();
}
BENCHMARK(BM_MakeACopy)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

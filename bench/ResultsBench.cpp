// What runs while the user works: the message line rebuilt on the real bar (offscreen) on
// every mouse move over a tagged control, with a 40-character component name in view; and
// the results frame's Display, which runs after every Change, on a job of about 10,000
// components.

#include "app/CProgram.h"
#include "app/modMain.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"
#include "ui/CResults.h"

#include "programs/residential/CResidentialKit.h"
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QTemporaryDir>

namespace {

using rItem = std::shared_ptr<CItem>;

// Adds components the way the program holds them: each goes into the model's building store and
// gets a node in the main window's tree under its parent's node, keyed by the same LUID.
class Job {
public:
    explicit Job(CProgram& arProgram) : mrProgram(arProgram) {}
    rItem Add(int aiType, const rItem& arParent, const QString& asName = QString()) {
        auto r = mrProgram.rModel().rNewItem(aiType, QStringLiteral("fixed"));
        // The LUID comes from the counter, ten digits wide: the third Add gives BR0000000003.
        r->SetsLUID(QStringLiteral("BR%1").arg(++mlNext, 10, 10, QLatin1Char('0')));
        // Without a name, the counter gives one, such as Item 3.
        r->SetsProps(0, asName.isEmpty() ? QStringLiteral("Item %1").arg(mlNext) : asName);
        mrProgram.rModel().rAppWide().AddToBldg(r);
        plat::TreeNodes& nodes = mrProgram.rMain().Tree().Nodes();
        // A parent's node takes the new node as a child; with no parent it goes last among the
        // roots.
        plat::TreeNode& node =
            arParent ? nodes.Add(arParent->sLUID(), plat::tvwChild, r->sLUID(), r->sProps(0))
                     : nodes.Add(QString(), plat::tvwLast, r->sLUID(), r->sProps(0));
        // The node's tag holds the component's type code.
        node.SetTag(aiType);
        return r;
    }

private:
    CProgram& mrProgram;
    int mlNext = 0;
};

// Puts a wall with a 40-character name in view once; each round only sets the control tag, and the
// caption is read after the loop so its text counts as used.
void BM_DisplayMsg(benchmark::State& state) {
    auto program = modMain::Main(ResidentialKit(ResidentialMsgTexts()));
    Job job(*program);
    auto house = job.Add(itJob, nullptr);
    auto wall = job.Add(itWall, house, QStringLiteral("North wall of the upstairs guest bedroom"));
    program->rBrain().SetrObjInView(wall);
    CMsgMngr& msgs = program->rMsgMngr();
    for (auto _ : state)
        msgs.SetsCtrlTag(QStringLiteral("LstWallType"));
    benchmark::DoNotOptimize(program->rMain().lblMsg().Caption());
}

// Per room, the room, floor, ceiling, skylight, four walls each with a window, door and glass
// door, and people make 21; a zone adds itself and its duct, so 50 zones give 10,600, and the job,
// design and infiltration bring it to 10,603.
void BM_ResultsDisplay(benchmark::State& state) {
    auto program = modMain::Main(ResidentialKit(ResidentialMsgTexts()));
    Job job(*program);
    auto house = job.Add(itJob, nullptr);
    job.Add(itDesign, house);
    job.Add(itInfilt, house);
    rItem selected;
    for (int z = 0; z < 50; ++z) {
        auto zone = job.Add(itZone, house);
        job.Add(itDuct, zone);
        for (int r = 0; r < 10; ++r) {
            auto room = job.Add(itRoom, zone);
            job.Add(itFloor, room);
            auto ceiling = job.Add(itCeiling, room);
            job.Add(itSkylight, ceiling);
            for (int w = 0; w < 4; ++w) {
                auto wall = job.Add(itWall, room);
                job.Add(itWindow, wall);
                job.Add(itDoor, wall);
                job.Add(itGlassdoor, wall);
                // After the loops this holds the last wall of the last room.
                selected = wall;
            }
            job.Add(itPeople, room);
        }
    }
    // The tree's selection is set to that wall's node before Display is timed.
    program->rMain().Tree().Nodes().SetSelectedItem(
        &program->rMain().Tree().Nodes()(selected->sLUID()));
    CResults& results = program->rResults();
    results.LoadControls();
    results.Lines(); // the labels made, as the Results tab's first showing makes them
    for (auto _ : state)
        results.Display();
    state.counters["components"] = program->rModel().rAppWide().rBldg().Count();
}

} // namespace

BENCHMARK(BM_DisplayMsg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsDisplay)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

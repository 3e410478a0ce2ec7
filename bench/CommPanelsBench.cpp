// The commercial input panels on the offscreen platform, beside the residential panel
// benchmark: building every panel of the fifteen types in a started commercial program
// (what the first display of each costs together), and laying one panel out again at
// another frame size (what every resize of the main window costs the panel in view).

#include "app/CProgram.h"
#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "commercial/panels/CPanelsC.h"
#include "platform/widgets/Frame.h"
#include "programs/commercial/CommercialEdition.h"
#include "ui/NoWindowTargets.h"
#include "ui/PanelFrames.h"
#include "WindowBenchMain.h"

#include <array>
#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

// A started commercial program with a panel builder of its own, each type's frame made on
// first use and fitted to the tab strip.
struct CommPanelHost : IPanelFrames {
    CommPanelHost()
        : mpProgram(modMain::Main(std::make_unique<CCommercialKit>(CommercialEdition()))) {
        mpProgram->SetProgramEnd([] {});
        CCommercialKit& kit = rCommercialKit(*mpProgram);
        mpPanels = std::make_unique<CPanelsC>(
            mpProgram->rMain(), mpProgram->rRunTimeUI(), CommercialEdition(), kit.rCalc(),
            PanelShared{*this, mpProgram->rArea(), mpProgram->rPerim(), CNoResultsFrame::rShared()},
            CPanelsC::Parts{CNoController::rShared(), kit.rVolume(), kit.rDesign(), mLists});
    }
    ~CommPanelHost() {
        mpPanels.reset();
        mpProgram->rMain().Unload();
    }
    plat::Frame* pFrame(int aiType) override { return Frame(aiType); }
    plat::Frame* Frame(int aiType) {
        plat::Frame*& p = mFrames.at(static_cast<size_t>(aiType));
        if (!p) {
            p = &mpProgram->rRunTimeUI().rLoadTypeFrame();
            mpProgram->rRunTimeUI().ResizeFrame(p);
        }
        return p;
    }

    std::unique_ptr<CProgram> mpProgram;
    DesignPanelLists mLists;
    std::unique_ptr<CPanelsC> mpPanels;
    std::array<plat::Frame*, CPanelsC::kTypes> mFrames{};
};

void BM_BuildAllCommercialPanels(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<CommPanelHost>();
        for (int type = 0; type < CPanelsC::kTypes; ++type)
            host->Frame(type);
        state.ResumeTiming();
        for (int type = 0; type < CPanelsC::kTypes; ++type) {
            host->mpPanels->LoadControls(type);
            host->mpPanels->DrawControls(type);
        }
        QApplication::processEvents();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}

void BM_LayOutCommercialPanelAgain(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    CommPanelHost host;
    host.mpPanels->DrawControls(type);
    plat::Frame& frame = *host.Frame(type);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        frame.Move(frame.Left(), frame.Top(), wide ? 9360 : 7200, wide ? 7185 : 5400);
        host.mpPanels->DrawControls(type);
    }
}

} // namespace

BENCHMARK(BM_BuildAllCommercialPanels)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LayOutCommercialPanelAgain)->DenseRange(0, 14)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

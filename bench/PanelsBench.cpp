// The residential input panels on the offscreen platform: building every panel of the
// sixteen types in a fresh main window (what the first display of each costs together),
// and laying one panel out again at another frame size (what every resize of the main
// window costs the panel in view). A type whose panel does not exist yet is skipped.

#include "app/CProgram.h"
#include "app/modMain.h"
#include "calc/CChoiceSettings.h"
#include "design/CInfDesignR.h"
#include "design/DesignPanelLists.h"
#include "panels/CDrawerR.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Frame.h"
#include "programs/residential/ResidentialEdition.h"

#include "programs/residential/CResidentialKit.h"
#include "ui/PanelFrames.h"
#include "WindowBenchMain.h"
#include <array>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

// A started program with a panel builder of its own, each type's frame made on first use
// and fitted to the tab strip.
struct PanelHost : IPanelFrames {
    PanelHost() : mpProgram(modMain::Main(ResidentialKit())) {
        mpProgram->SetProgramEnd([] {});
        mpDrawer = std::make_unique<CDrawerR>(
            mpProgram->rMain(), mpProgram->rRunTimeUI(),
            PanelShared{*this, mpProgram->rArea(), mpProgram->rPerim(), CNoResultsFrame::rShared()},
            CDrawerR::Catalogues{rResidentialKit(*mpProgram).rCalc(), mDesign, mLists, mChoices});
    }
    ~PanelHost() {
        mpDrawer.reset();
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
    CInfDesignR mDesign{mLists};
    const CChoiceSettings mChoices; // both off
    std::unique_ptr<CDrawerR> mpDrawer;
    std::array<plat::Frame*, 17> mFrames{};
};

void BM_BuildAllPanels(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<PanelHost>();
        for (int type = 1; type <= 16; ++type)
            host->Frame(type);
        state.ResumeTiming();
        for (int type = 1; type <= 16; ++type) {
            host->mpDrawer->LoadControls(type);
            host->mpDrawer->DrawControls(type);
        }
        QApplication::processEvents();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}

void BM_LayOutPanelAgain(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    PanelHost host;
    if (!host.mpDrawer->pPanel(type)) {
        state.SkipWithError("no panel of this type yet");
        return;
    }
    host.mpDrawer->DrawControls(type);
    plat::Frame& frame = *host.Frame(type);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        frame.Move(frame.Left(), frame.Top(), wide ? 9360 : 7200, wide ? 7185 : 5400);
        host.mpDrawer->DrawControls(type);
    }
}

} // namespace

BENCHMARK(BM_BuildAllPanels)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LayOutPanelAgain)->DenseRange(1, 16)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

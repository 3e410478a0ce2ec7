// Start-up from modMain's entry to the shown main window: the program-wide objects, the
// settings, the screen builder (with the defaults file already on disk) and the first
// screen, on the offscreen platform with the application object already made.

#include "app/CProgram.h"
#include "app/modMain.h"
#include "platform/widgets/Dialogs.h"
#include "programs/residential/ResidentialEdition.h"

#include "programs/residential/CResidentialKit.h"
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

void BM_StartUp(benchmark::State& state) {
    // The defaults file is written by a first start, so every measured start reads one.
    modMain::Main(ResidentialKit()).reset();
    for (auto _ : state) {
        auto program = modMain::Main(ResidentialKit());
        benchmark::DoNotOptimize(program.get());
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

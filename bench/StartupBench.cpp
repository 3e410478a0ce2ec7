// Start-up from modMain's entry to the shown main window: the program-wide objects, the
// settings, the screen builder (with the defaults file already on disk) and the first
// screen, on the offscreen platform with the application object already made.

#include "app/CProgram.h"
#include "app/modMain.h"
#include "programs/residential/CResidentialKit.h"
#include "PlainWindow.h"
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>
#include <memory>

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

// The floor beside it, in the same run: a plain main window with a menu bar, a tree and a
// line of text, made and shown the same way. Start-up should stay within 1.5 times it.
void BM_PlainWindowFloor(benchmark::State& state) {
    for (auto _ : state) {
        auto window = ShowPlainWindow();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWindowFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

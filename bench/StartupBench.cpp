// Start-up from modMain's entry to the shown main window: the program-wide objects, the
// settings, the screen builder (with the defaults file already on disk) and the first
// screen, on the offscreen platform with the application object already made.

#include "app/CProgram.h"
#include "app/modMain.h"
#include "platform/widgets/Dialogs.h"
#include "programs/residential/ResidentialEdition.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

void BM_StartUp(benchmark::State& state) {
    // The defaults file is written by a first start, so every measured start reads one.
    modMain::Main(ResidentialEdition()).reset();
    for (auto _ : state) {
        auto program = modMain::Main(ResidentialEdition());
        benchmark::DoNotOptimize(program.get());
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private home and settings folder: the benchmark never touches the user's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QApplication app(argc, argv);
    plat::SetDialogHooks([](const plat::MsgBoxCall&) { return static_cast<int>(plat::vbOK); },
                         [](const plat::InputBoxCall&) { return QString(); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once
// The main() of the benchmarks that make windows: offscreen unless a platform is named,
// in a private home and settings folder (a benchmark never touches the user's own), and
// every message or input box answered at once, since no window may wait for a user.

#include "platform/widgets/Dialogs.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

inline int RunWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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

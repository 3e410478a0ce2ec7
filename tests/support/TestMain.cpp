// The main of the test programs that show windows: no display, no real home folder, no
// real settings, US number conventions, and message boxes that fail the test unless a test
// expects them.

#include "platform/widgets/Shell.h"
#include "support/CommonDialogQueue.h"
#include "support/DialogQueue.h"
#include "support/TestIsolation.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QTemporaryDir root(QDir::tempPath() + "/quorvent-test-XXXXXX");
    if (!IsolateTestRun(root))
        return 2;

    QApplication app(argc, argv);
    UseTestLocale();
    InstallStrictDialogHooks();
    InstallStrictCommonDialogHooks();
    plat::SetShellHook([](const QString&) { return true; });

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The main of the test programs of the libraries that compute and store: the same
// isolation as the window tests' main (temporary home, settings and runtime folders, US
// number conventions) over a core application object, so these programs link no Qt Gui
// or Widgets.

#include "support/TestIsolation.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QTemporaryDir root(QDir::tempPath() + "/quorvent-test-XXXXXX");
    if (!IsolateTestRun(root))
        return 2;

    QCoreApplication app(argc, argv);
    UseTestLocale();

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

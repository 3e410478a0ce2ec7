// The main of every test program: no display, no real home folder, no real settings,
// US number conventions, and message boxes that fail the test unless a test expects them.

#include "platform/widgets/Shell.h"
#include "support/CommonDialogQueue.h"
#include "support/DialogQueue.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <sys/stat.h>

int main(int argc, char** argv) {
    // Everything the run writes goes below one temporary folder, removed at the end.
    QTemporaryDir root(QDir::tempPath() + "/quorvent-test-XXXXXX");
    if (!root.isValid())
        return 2;
    const QString home = root.path() + "/home";
    const QString config = root.path() + "/config";
    const QString runtime = root.path() + "/runtime";
    QDir().mkpath(home);
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    ::chmod(runtime.toLocal8Bit().constData(), 0700);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root.path() + "/cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, config);
        QSettings::setPath(format, QSettings::SystemScope, root.path() + "/system-config");
    }

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InstallStrictDialogHooks();
    InstallStrictCommonDialogHooks();
    plat::SetShellHook([](const QString&) { return true; });

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Points every place a test run could write below one temporary folder before the application
 * object exists. HOME and the XDG folders go into the environment, and both settings formats get
 * user and system paths below the same root. It returns false and creates nothing when the
 * temporary folder itself failed. UseTestLocale then fixes number formatting once that object
 * exists.
 */
#include "support/TestIsolation.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

bool IsolateTestRun(const QTemporaryDir& arRoot) {
    if (!arRoot.isValid())
        return false;
    const QString home = arRoot.path() + "/home";
    const QString config = arRoot.path() + "/config";
    const QString runtime = arRoot.path() + "/runtime";
    QDir().mkpath(home);
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    ::chmod(runtime.toLocal8Bit().constData(), 0700);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (arRoot.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (arRoot.path() + "/cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    // Only when unset, so a run can still pick its own platform plugin from outside.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    // Both formats are redirected, because a settings object made with either one would otherwise
    // read or write the real user's or the system's files.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, config);
        QSettings::setPath(format, QSettings::SystemScope, arRoot.path() + "/system-config");
    }
    return true;
}

void UseTestLocale() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

#pragma once
// The per-user settings of a program without a window, as tests, benchmarks and tools run
// it: a fixed application name (the section its other settings are kept under) and a job
// folder held in memory. With a default folder, an empty or missing job folder falls back
// to it, made with its "sysres" folder, as the program's settings do (one this account
// may not reach stays); without one, the job folder is whatever was set last.

#include "model/IAppSettings.h"
#include "platform/core/SharedFolder.h"

#include <QDir>
#include <QString>

class HeadlessSettings : public IAppSettings {
public:
    explicit HeadlessSettings(QString asAppName, QString asJobDir = QString(),
                              QString asDefaultDir = QString())
        : msAppName(std::move(asAppName)), msJobDir(std::move(asJobDir)),
          msDefaultDir(std::move(asDefaultDir)) {}

    QString sAppName() const override { return msAppName; }
    QString sJobDir() override {
        if (!msRunDir.isEmpty())
            return msRunDir;
        if (!msDefaultDir.isEmpty() &&
            (msJobDir.isEmpty() || (!QDir(msJobDir).exists() && plat::bReadPermitted(msJobDir)))) {
            QDir().mkpath(msDefaultDir + "sysres");
            msJobDir = msDefaultDir;
        }
        return msJobDir;
    }
    void SetsJobDir(const QString& asRHS) override {
        msRunDir.clear();
        msJobDir = asRHS;
    }
    QString UseDefaultJobDirThisRun() override {
        if (msDefaultDir.isEmpty())
            return sJobDir();
        QDir().mkpath(msDefaultDir + "sysres");
        msRunDir = msDefaultDir;
        return msRunDir;
    }
    // The job folder as stored, whatever this run uses.
    const QString& sStoredJobDir() const { return msJobDir; }

private:
    QString msAppName;
    QString msJobDir;
    QString msDefaultDir;
    QString msRunDir; // the default folder while this run uses it
};

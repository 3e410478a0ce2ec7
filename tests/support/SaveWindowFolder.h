#pragma once
// What the key tests open the save window over, offscreen and under real input alike: a
// folder "Jobs" in a temporary folder of its own, holding one (empty) job file, Smith.rld;
// the window starts in it with "Report" as the name.

#include "platform/widgets/CommonDialog.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

struct SaveWindowFolder {
    QTemporaryDir dir;
    const QString sTop = QDir(dir.path()).absolutePath();
    const QString sJobs = QDir(sTop).filePath(QStringLiteral("Jobs"));
    const QString sFile = QDir(sJobs).filePath(QStringLiteral("Smith.rld"));

    // Makes the folder and its file; false when they cannot be made.
    bool bMake() const {
        QFile file(sFile);
        return QDir().mkpath(sJobs) && file.open(QIODevice::WriteOnly);
    }
    // The save window of arDialog starts in the folder, with "Report" as the name.
    void OpenIn(plat::CommonDialog& arDialog) const {
        arDialog.SetInitDir(sJobs);
        arDialog.SetFileName(QDir(sJobs).filePath(QStringLiteral("Report")));
    }
};

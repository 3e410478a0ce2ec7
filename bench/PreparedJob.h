#pragma once
// A generated job of about 10,000 components, written once by a full rewrite into a
// temporary folder and kept for the whole benchmark run, ready to be loaded. Each
// program's job benchmark gives its own run (model, host, data manager) and job builder.

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

struct PreparedJobFile {
    QTemporaryDir Dir;
    QString sDir;
    QString sName;
    int iComponents = 0;
};

template <class TRun, class TBuild> PreparedJobFile& PreparedJob(TBuild aBuildJob) {
    static PreparedJobFile p;
    if (p.sName.isEmpty()) {
        p.sDir = p.Dir.path() + QLatin1Char('/');
        TRun r(p.sDir);
        p.iComponents = aBuildJob(r, 10000);
        r.DataMgr->UpdateDB(*r.Model.rAppWide().rBuildingItem());
        r.DataMgr->SaveAll();
        p.sName = QFileInfo(r.DataMgr->sJobFile()).fileName();
    }
    return p;
}

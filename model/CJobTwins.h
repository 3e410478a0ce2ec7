#pragma once
// Two or more files of one job in a folder, whatever their names: a file is the job whose
// id its header carries. A renamed Job whose old file outlived a full rewrite that was
// stopped, or a copy the user keeps under another name. The newest is kept; the others are
// set aside under a name no job list shows, nothing deleted, and the user is told once.
// Names that lead to one file (a second name of it, a link beside it) are one version,
// shown under one name, none set aside. A link to an older file is set aside with it and
// leads to it under the name it then bears: no link is left leading nowhere. While the job is open
// in another program its files are left as they are.

#include "model/JobRecords.h"

#include <QHash>
#include <QString>
#include <QStringList>

class CJobFolder;
class CJobLock;

class CJobTwins {
public:
    explicit CJobTwins(CJobFolder& arFolder) : mrFolder(arFolder) {}

    // Of the files of the job asId in the folder (two or more), the one kept: the open
    // job's (asOpenJob), else the newest by the header's date, then the file's, then the
    // one named after its header. The others, but the names that lead to the kept file
    // itself, are set aside when the job's lock is arLock's or can be taken; the paths they
    // got are added to asAsideBkt.
    QString KeepNewest(const QString& asFolder, const QStringList& asNames, const QString& asId,
                       QStringList& asAsideBkt, const QString& asOpenJob,
                       const CJobLock& arLock) const;
    // The names among asNames (files in the folder) by the id their headers carry; a file
    // whose header cannot be read, is no job file's (JobHeaderRecord::bOfJobFile) or
    // carries no valid id, is under none. The headers read go to apHeadersBkt by file
    // name, when given.
    QHash<QString, QStringList>
    ByJob(const QString& asFolder, const QStringList& asNames,
          QHash<QString, JobHeaderRecord>* apHeadersBkt = nullptr) const;
    // The other job files in the folder whose header carries the id asId.
    QStringList Of(const QString& asJobPath, const QString& asId) const;
    // Tells the user where the files set aside went (nothing when none was).
    void ShowSetAside(const QStringList& asAside) const;
    // Of the files of the job asId set aside in asFolder (ending in "/"), the newest that
    // reads whole, as a path; "" when there is none.
    QString sWholeSetAside(const QString& asFolder, const QString& asId) const;
    // What a file set aside as asPath bears after its job file's name (".older", ".older-2").
    QString sSetAsideSuffix(const QString& asPath) const;

private:
    CJobFolder& mrFolder;
};

#pragma once
// Two or more files of one job in a folder: a renamed Job whose old file outlived a full
// rewrite that was stopped. The newest is kept; the others are set aside under a name no
// job list shows, nothing deleted, and the user is told once. While the job is open in
// another program its files are left as they are.

#include <QString>
#include <QStringList>

class CJobFolder;
class CJobLock;

class CJobTwins {
public:
    explicit CJobTwins(CJobFolder& arFolder) : mrFolder(arFolder) {}

    // Of the files of one job in the folder (two or more), the one kept: the open job's
    // (asOpenJob), else the newest by the header's date, then the file's, then the one
    // named after its header. The others are set aside when the job's lock is arLock's or
    // can be taken; the paths they got are added to asAsideBkt.
    QString KeepNewest(const QString& asFolder, const QStringList& asNames, QStringList& asAsideBkt,
                       const QString& asOpenJob, const CJobLock& arLock) const;
    // The other job files in the folder whose header carries the job's id.
    QStringList Of(const QString& asJobPath) const;
    // Tells the user where the files set aside went (nothing when none was).
    void ShowSetAside(const QStringList& asAside) const;

private:
    CJobFolder& mrFolder;
};

#pragma once
// The job folder as every role of the job files sees it: where it is, how a job's file is
// named, the signature the program's files start with, the clock that dates them, the
// prompts that tell the user, and the disk steps every write goes through.

#include "model/JobRecords.h"

#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>

class CFileSteps;
class CItem;
class CModel;
class IHostPrompts;

class CJobFolder {
public:
    CJobFolder(CModel& arModel, CFileSteps& arSteps);
    CJobFolder(const CJobFolder&) = delete;
    CJobFolder& operator=(const CJobFolder&) = delete;

    CModel& rModel() const { return mrModel; }
    CFileSteps& rSteps() const { return mrSteps; }
    IHostPrompts& Prompts() const;
    // The program's file signature as its files start with it.
    const QByteArray& ySignature() const { return mySignature; }

    // The job folder, ending in "/".
    QString sJobDir() const;
    // The time for dCreated and dModified (an OLE date): the clock set, else now.
    double dNow() const;
    void SetClock(std::function<double()> aNow) { mNow = std::move(aNow); }

    // The job file name of a Job: its id, "_", the cleaned name and the extension.
    QString sJobFileName(const CItem& arJob) const;
    QString sJobFileName(const QString& asId, const QString& asName) const;
    // The header of a job file, read without a lock (plat::ShareMode::Glance) so that it
    // never makes another program's open of the job fail; false when it is not one of
    // the program's job files or cannot be read.
    bool bReadJobHeader(const QString& asPath, JobHeaderRecord& aHeaderBkt) const;
    // The names of the files in asFolder (ending in "/") a job list takes for job files:
    // regular files with the program's extension, whatever the rest of their names (a job
    // is the id inside its file). A folder, a named pipe (which a read would wait on) or a
    // link that leads nowhere is passed over.
    QStringList JobFiles(const QString& asFolder) const;

    // Each character outside 0-9, A-Z, a-z and "_" becomes "_"; the length stays.
    static QString sCleanName(const QString& asName);
    // A plain file name: not empty, no folder separator, not "." or "..".
    static bool bIsPlainFileName(const QString& asName);
    static QString sWithSlash(const QString& asFolder);

private:
    CModel& mrModel;
    CFileSteps& mrSteps;
    QByteArray mySignature;
    std::function<double()> mNow;
};

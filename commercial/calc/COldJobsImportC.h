#pragma once
// The commercial program's one-time import of the job files of an older installation
// into the job folder.

#include "model/CFileSteps.h"

#include <QString>
#include <utility>
#include <vector>

class CModel;

class COldJobsImportC {
public:
    // asDefaultsFile is the defaults file of the present job folder; every disk step goes
    // through arSteps, the job files' own.
    COldJobsImportC(CModel& arModel, CFileSteps& arSteps, QString asDefaultsFile)
        : mrModel(arModel), mrSteps(arSteps), msDefaultsFile(std::move(asDefaultsFile)) {}
    virtual ~COldJobsImportC() = default;
    COldJobsImportC(const COldJobsImportC&) = delete;
    COldJobsImportC& operator=(const COldJobsImportC&) = delete;

    // What one import did.
    struct ImportResult {
        int iCopied = 0;         // job files and archived job files copied
        int iSkipped = 0;        // names the job folder already had, left as they were
        int iFailed = 0;         // job files that could not be copied
        int iFailedArchived = 0; // of those, archived job files
        bool bDefaults = false;  // the old defaults file became the defaults file
        QString sFromFolder;     // the old data folder
        QString sFromArchive;    // its archive folder ("" when it has none)
        // Why the jobs that failed were not copied: each reason with the file or folder it
        // speaks of (the old job's file that could not be read, or the folder the copy
        // could not be made in), and how many jobs it kept out; one entry for each reason
        // at each place, so one reason at two places names both.
        std::vector<std::pair<CFileSteps::Refusal, int>> whyFailed;
        // The notice shown to the user (through the model's prompts): how many jobs could
        // not be copied, from where and why, that they are left as they were in the old
        // folders (named), and that a job copied into the job folder is listed there; ""
        // when every copy went well.
        QString sMessage;
    };

    // Brings the job files of an older installation into the job folder. The older
    // installation is the folder of the setting "importdir" (section "HeadingLines"),
    // which held "Comm4Data/" and "sys4000.hdb"; with no such setting or no such data
    // folder nothing happens. Every regular file (links are not followed) of the data
    // folder whose name matches "*_*.hdb" in any case is copied into the job folder, and
    // those of its "ColdStorage/" folder into the job folder's "ColdStorage/": each copy
    // goes to a temporary name beside its destination, is checked for length and takes
    // its name only when that name is still free. A name the job folder already has (or
    // takes meanwhile) is skipped and left untouched; a failed copy does not stop the
    // others, and the notice says why each failed, in the program's words. The old
    // defaults file is copied only when it carries the commercial signature and the job
    // folder has no defaults file yet. Nothing of the older installation is changed. A
    // disk step that fails is counted and told here, never thrown.
    ImportResult CopyOldFiles();

protected:
    // Copies a file to a name that does not exist yet (see CopyOldFiles); false when the
    // name was taken meanwhile. Throws plat::QvError when the copy failed (naming the file
    // the failure came from, plat::FileError::sPath), with nothing left behind.
    virtual bool bCopyToNewName(const QString& asSource, const QString& asDest);

private:
    // Copies the job files of asFrom into asTo, the folder of the role asToRole (the Job
    // Folder, the Cold Storage folder: a reason that speaks of it calls it so); with
    // apBlocked (asTo could not be made) each fails for that reason.
    void ImportFolder(const QString& asFrom, const QString& asTo, const QString& asToRole,
                      ImportResult& aResultBkt, const CFileSteps::Refusal* apBlocked = nullptr);

    CModel& mrModel;
    CFileSteps& mrSteps;
    QString msDefaultsFile;
};

#pragma once
// Keeps the open job on disk and the job folder's files in order. Every component the
// user adds or changes is written into the job file at once, record by record; a
// deletion only flags the record; the full rewrite compacts the file into tree order,
// keeping the previous version as "current.bak"; a job is read back into the building
// store and the component tree. It also reads and writes the defaults file (the
// template of every component type and the remembered list choices) and moves job files
// between the job folder, its "ColdStorage" folder and the removable-media place.
//
// Saving never risks the job: a whole-file rewrite or copy goes to a new file beside the
// old one and replaces it by rename only once complete, and a load that stops part way
// first copies the file aside. While a job is open its file stays open with a shared
// lock, so a second running copy of the program finds it in use.

#include "model/CCollection.h"
#include "model/CJobReader.h"
#include "model/CSelection.h"
#include "model/JobRecords.h"
#include "platform/core/BinaryFile.h"
#include "platform/core/SharedFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QByteArray>
#include <QString>
#include <vector>

class CItem;
class CJobHost;
class CModel;
class IHostPrompts;

// The places a job file can be kept, numbered as the job list's views.
enum enJobListView : int {
    jlvActive = 0,      // the job folder
    jlvColdStorage = 1, // the job folder's "ColdStorage" folder
    jlvFloppy = 2,      // the removable-media place
};

class CDataMgr {
public:
    // arSelections is the remembered-choice collection the defaults file fills and saves.
    CDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections);
    virtual ~CDataMgr();
    CDataMgr(const CDataMgr&) = delete;
    CDataMgr& operator=(const CDataMgr&) = delete;

    // --- Job storage

    // Writes the component's record (the Job: the header), creating the job file first
    // when none is open. A component with no record yet is appended and gets its record
    // number. False when nothing was written; the user has been told why (a template is
    // never written here: it belongs to the defaults file).
    bool UpdateDB(CItem& arItem);
    // Writes the records of several components as UpdateDB does each, in the given order,
    // with the file's header checked and its date stamped once for all: a command that
    // changes many components at once (Rotate) writes them in one pass. Stops at the first
    // failure, which the user has been told of once, and answers false.
    bool UpdateDB(const std::vector<CItem*>& apItems);
    // Rewrites the open job file in tree order under the Job's present name; the previous
    // file becomes "current.bak". On any failure the old file stays as it was, the user
    // is told and false comes back. Nothing to do (true) when no job file is open; false,
    // silently, while the job is read-only. A rewrite whose bytes would equal the file's
    // (but for the time of writing) leaves the file, its time and "current.bak" alone.
    bool SaveAll();
    // Writes the whole job, in tree order, into a new job file named after arNewJobItem
    // and makes it the open job file. The old file is left as it is.
    bool CopyFile(CItem& arNewJobItem);
    // Flags the component's record deleted; for the Job deletes the whole job file.
    // False when the user gave up or the file could not be changed.
    bool DeleteItem(CItem& arItem);
    // Forgets the open job file (and lets go of it and of its lock file, which goes)
    // without touching the job file.
    void CloseCurrentJob();
    // Reads the job file of that name in the job folder into the building store and the
    // tree, then runs the calculation and validation. False (with its message) when the
    // file is in use or cannot be used, or the account may not read it (said as such);
    // true when the job is open, also when only part of it could be read (the file as it
    // was is then copied aside first; when no whole copy can be made the job is
    // read-only) and when a pass after a whole read fails (said, the file not damaged).
    bool bLoadJob(const QString& asFileName);

    // The full path of the open job file, "" when none is open.
    const QString& sJobFile() const { return msJobFile; }

    // True when the file is not empty and starts with the program's signature.
    bool bHeaderOK(plat::CBinaryFile& arFile) const;
    // 1-based byte position of record n.
    static int64_t lRecordPosition(int32_t alRecord);
    // Whole records of a job file of that length (a trailing fragment is not counted).
    static int32_t lNumRecords(int64_t alFileLength);

    // The job file name of a Job: its id, "_", the cleaned name and the extension.
    QString sJobFileName(const CItem& arJob) const;
    QString sJobFileName(const QString& asId, const QString& asName) const;
    // The header of a job file, for the job list; false when it is not one of the
    // program's job files or cannot be read.
    bool bReadJobHeader(const QString& asPath, JobHeaderRecord& aHeaderBkt) const;
    // The job files of a place as the job list shows them, in the folder listing's
    // order. Of two or more files of one job (a renamed Job whose old file outlived a
    // full rewrite that was stopped) only the newest is listed; the others are set aside
    // under a name no list shows, nothing deleted, and the user is told once. While the
    // job is open in another program its files are left as they are.
    QStringList ListJobFiles(enJobListView aenView);

    // --- Defaults file

    // Reads the templates and the remembered choices; a missing or empty file is made
    // again from the built-in templates, and so is a damaged one or the other program's,
    // once it is kept beside as found (the user told). A file that cannot be read resets the job
    // folder (with a message) and reads the new folder's file, else uses the built-in
    // templates, so every type always has its template.
    void LoadDefaults();
    // Writes every template and remembered choice; false (with its message) when the
    // file cannot be written.
    bool SaveDefaults();
    // The full path of the defaults file in the present job folder.
    QString sDefaultsFile() const;

    // --- Job places

    // Each character outside 0-9, A-Z, a-z and "_" becomes "_"; the length stays.
    static QString sCleanName(const QString& asName);
    // Deletes the job file of that name in the place; false when it could not be
    // deleted (the user has been told) or the removable-media place is not ready.
    bool KillFile(const QString& asFileName, enJobListView aenView);
    // Copies a job file between places, deleting the source when abMove is set and the
    // copy is complete.
    bool MoveOrCopyJob(const QString& asFileName, enJobListView aenDestination,
                       enJobListView aenSource, bool abMove);
    // True when a file can be written in the removable-media place; asks Retry/Cancel.
    bool bCheckDriveA();
    // The removable-media folder ending in "/", "" when there is none.
    static QString sFloppyFolder();

    // A plain file name: not empty, no folder separator, not "." or "..".
    static bool bIsPlainFileName(const QString& asName);

    // The clock used for dCreated and dModified (OLE dates); tests fix it.
    void SetClock(std::function<double()> aNow) { mNow = std::move(aNow); }

    // True while the open job is read-only: it was not read whole and no copy of its
    // file as it was could be kept, so nothing may write over that file. Each write
    // tries to keep the copy again; once one is kept the job is writable.
    bool bReadOnly() const { return !myUnkept.isEmpty(); }

protected:
    // Every write, truncation, flush, rename and removal of the job and defaults files
    // goes through these, so a test can make one fail part way or stop the program there.
    virtual void PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes);
    virtual void TruncateFile(plat::CBinaryFile& arFile, int64_t alLength);
    virtual void FlushFile(plat::CBinaryFile& arFile);
    // Renames over an existing file in one step.
    virtual void RenameOver(const QString& asFrom, const QString& asTo);
    virtual void RemoveFile(const QString& asPath);
    // Flushes the folder's entries after files were made, renamed or removed in it.
    virtual void FlushFolder(const QString& asFolder);
    // Opens the open job's file or its lock file.
    virtual void OpenJobFile(plat::CBinaryFile& arFile, const QString& asPath,
                             plat::ShareMode aeMode);
    // The built-in template records in type order, the Job's as a header record, made
    // from the program's Edition (aBuiltInTemplates).
    virtual QByteArray BuiltInDefaults() const;
    // Whether component records carry their tree placement text. A program whose records
    // carry none places each component under its parent in file order and stops reading
    // at the first record whose parent has no node.
    virtual bool bWritesPlacement() const { return true; }
    // Whether a load validates the job before the first node's click (else after it).
    virtual bool bChecksBeforeFirstClick() const { return false; }

    CModel& rModel() const { return mrModel; }

private:
    struct WalkEntry {
        std::shared_ptr<CItem> rItem;
        int16_t iRecordNumber;
    };

    QString sJobDir() const;
    double dNow() const;
    int iTemplatesLength() const;
    IHostPrompts& Prompts() const;
    void ShowCorrupt() const;
    void ShowCannotUse() const;
    void ShowSaveFailed(const QString& asReason) const;

    // The open job file, opened and locked again when needed; nullptr when that fails.
    plat::CBinaryFile* pJobFile();
    void HoldJobFile(const QString& asPath);
    // The lock that says the job is open in a program: a file beside the job named after
    // its id, held exclusively (an advisory lock, which dies with its program) from
    // before the first read until the job is closed, whichever file bears the job's name
    // meanwhile. Any account that may write the job can take it (plat::CLockFile).
    // Throws plat::SharingViolation when another program holds it, plat::LockBlocked
    // when it cannot be made or replaced.
    static QString sLockFile(const QString& asJobPath);
    void TakeJobLock(const QString& asJobPath);
    // Removes what killed full rewrites or copies of the job left under their temporary
    // names; run with the job's lock held.
    void RemoveSavingLeftovers(const QString& asJobPath);
    bool CreateJobFile(CItem& arJob);
    // Whether a record write names the component's next sibling as the node it stands
    // before: a first child with a next sibling whose record is already in the file.
    bool bBeforeNext(const CItem& arItem) const;
    // Writes a component's record (not the Job's) at its place, or appends it and gives it
    // its record number. False, the user told, when the file is full; throws on a failed
    // write.
    bool WriteRecord(plat::CBinaryFile& arFile, CItem& arItem);
    // The job, in tree order, as the bytes of a job file; the record numbers each
    // component gets in it come back in aOrderBkt.
    QByteArray BuildJobImage(const CItem& arJob, std::vector<WalkEntry>& aOrderBkt) const;
    // Writes a whole job file under a temporary name beside asFinal, flushes it and gives
    // the temporary path back; throws on failure (the temporary file is then gone).
    QString WriteTempFile(const QString& asFinal, const QByteArray& ayImage);
    // Gives the temporary file the permissions and group of asBackupOf (else of asFinal),
    // makes asBackup a copy of asBackupOf (when given and there) without removing it,
    // renames the temporary file over asFinal in one step and flushes the folder; throws
    // on failure (the temporary file is then gone and asFinal as it was).
    void ReplaceWithTemp(const QString& asTemp, const QString& asFinal, const QString& asBackupOf,
                         const QString& asBackup);
    // WriteTempFile and ReplaceWithTemp without a backup.
    void WriteWholeFile(const QString& asFinal, const QByteArray& ayImage);
    // Places what the reader read: the Job, then each component once what its placement
    // names stands in the tree; a component joins the store only once its node is
    // placed. Returns how many component records were lost (refused or not placeable).
    int PlaceJob(CJobReader::Result& arRead);
    // Keeps ayFound, the bytes of the file at asPath as they were read, in a copy beside
    // it ("<name>.as-found", "-2", ...) and returns the copy's path; a copy that already
    // holds exactly these bytes serves again. A copy that cannot be made whole is removed
    // and "" comes back.
    QString CopyAside(const QString& asPath, const QByteArray& ayFound);
    // Whether the open job may be written: not read-only, or its copy kept now (the
    // user told where). abSay: a refusal is said.
    bool bMayWrite(bool abSay = true);
    // Whether the job file's bytes equal ayImage but for the header's two dates.
    bool bFileHolds(const QByteArray& ayImage);

    bool ReadDefaults(const QString& asPath);
    // Keeps a defaults file that cannot be used beside it as found and tells the user;
    // false when it could not be copied (it must then stay as it is).
    bool KeepUnusableDefaults(const QString& asPath, const QByteArray& ayFound);
    bool ParseDefaults(const QByteArray& ayBytes, bool abWithSelections);
    void UseBuiltInDefaults();
    bool RebuildDefaults(const QString& asPath);
    bool bCopyFileChecked(const QString& asSource, const QString& asDest);
    QString sPlaceFolder(enJobListView aenPlace) const;

    // Of the files of one job in the folder (two or more), the one kept: the newest by
    // the header's date, then the file's, then the one named after its header. The
    // others are set aside when the job's lock is this program's or can be taken; the
    // paths they got are added to asAsideBkt.
    QString KeepNewestTwin(const QString& asFolder, const QStringList& asNames,
                           QStringList& asAsideBkt);
    // The other job files in the folder whose header carries the job's id.
    QStringList TwinsOf(const QString& asJobPath) const;
    void ShowTwinsSetAside(const QStringList& asAside) const;

    CModel& mrModel;
    CJobHost& mrHost;
    CCollection<CSelection>& mrSelections;
    QByteArray mySignature;
    QString msJobFile;
    std::unique_ptr<plat::CBinaryFile> mrJobFile; // held while the job is open
    std::unique_ptr<plat::CLockFile> mrJobLock;   // the job's lock file, the same
    std::function<double()> mNow;
    QString msSupportPhone;
    QByteArray myUnkept; // the open job's file as read, while no copy of it is kept
};

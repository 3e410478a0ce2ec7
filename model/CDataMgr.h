#pragma once
// The job files of a program, behind one front: the open job's file (CJobFile: records,
// the job's image, the safe rewrite, the job's lock CJobLock), opening a job (CJobLoad),
// the defaults file (CDefaultsFile) and the places job files are kept (CJobPlaces, with
// the twin files of one job, CJobTwins). What differs between the programs is the
// JobFileFormat its kit passes in; every disk step goes through one CFileSteps, which a
// test replaces to make a step fail part way or stop the program there.
//
// Saving never risks the job: a whole-file rewrite or copy goes to a new file beside the
// old one and replaces it by rename only once complete, and a load that stops part way
// first copies the file aside. While a job is open its file stays open with a shared
// lock, so a second running copy of the program finds it in use.

#include "model/CCollection.h"
#include "model/CDefaultsFile.h"
#include "model/CFileSteps.h"
#include "model/CJobFile.h"
#include "model/CJobFolder.h"
#include "model/CJobLoad.h"
#include "model/CJobPlaces.h"
#include "model/CJobReader.h"
#include "model/CJobTwins.h"
#include "model/CSelection.h"
#include "model/JobFileFormat.h"
#include "model/JobRecords.h"
#include "platform/core/BinaryFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QByteArray>
#include <QString>
#include <vector>

class CItem;
class CJobHost;
class CModel;

class CDataMgr {
public:
    // arSelections is the remembered-choice collection the defaults file fills and saves;
    // arFormat what the program's files are like. The disk steps are the plain ones.
    CDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections,
             JobFileFormat arFormat);
    // The same over disk steps of the caller's, which outlive the job files.
    CDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections,
             JobFileFormat arFormat, CFileSteps& arSteps);
    virtual ~CDataMgr();
    CDataMgr(const CDataMgr&) = delete;
    CDataMgr& operator=(const CDataMgr&) = delete;

    // --- Job storage

    // Writes the component's record (the Job: the header), creating the job file first
    // when none is open. A component with no record yet is appended and gets its record
    // number. False when nothing was written; the user has been told why (a template is
    // never written here: it belongs to the defaults file).
    bool UpdateDB(CItem& arItem);
    // The records of the components a command changed (Rotate, Change All): one record
    // as UpdateDB writes it; more than one are put into a copy of the file's bytes as they
    // would go into the file (each record at its place, a component without one appended),
    // and that copy is written at the open job file's own path (a job opened under another
    // name stays under it, a link stays a link) through a temporary file as SaveAll does,
    // the previous file becoming "current.bak": a kill leaves the file holding the job
    // before the command or after it, never part of the change. While the file lacks an
    // earlier change (bChangeUnsaved), the whole job as shown is written instead. A job
    // without a file gets one first. False when nothing was written; the user has been
    // told why.
    bool UpdateDB(const std::vector<CItem*>& apItems);
    // Rewrites the open job file in tree order under the Job's present name; the previous
    // file becomes "current.bak". Another file under that name (not the one opened) is
    // kept beside it as found first, the user told; the file opened goes only when its
    // name carries the Job's id (the Job was renamed), a copy under another name stays.
    // On any failure the old file stays as it was, the user is told and false comes
    // back. Nothing to do (true) when no job file is open; false, silently, while the job
    // is read-only. A rewrite whose bytes would equal the file's (but for the time of
    // writing) leaves the file, its time and "current.bak" alone. abOnlyNews: the save
    // carries no change of a command's own (the timed rewrite two seconds after the last
    // change, the save at leaving the job): a failure is said only where it would lose what
    // the user has not heard of. The file as this program left it holds every change but
    // those refused, each said at its own command, and a job in no file or another
    // program's bytes in its file were said by the refusal that found them so; only another
    // program's write, replacement or removal of the file since, or a copy kept of it on
    // the way, is then said.
    bool SaveAll(bool abOnlyNews = false);
    // Writes the whole job, in tree order, into a new job file named after arNewJobItem
    // and makes it the open job file. The old file is left as it is.
    bool CopyFile(CItem& arNewJobItem);
    // Flags the component's record deleted; for the Job deletes the whole job file (a job
    // whose file was never made is forgotten, as CloseCurrentJob does). False when the
    // user gave up or the file could not be changed.
    bool DeleteItem(CItem& arItem);
    // A Delete's one write: apRemoved (none of them the Job) have left the store and the
    // tree, apChanged (the siblings renumbered) are to be written as they are now. Each
    // removed component's record is flagged deleted, keeping its place, and each sibling's
    // rewritten at its place; one record in all is written in place, more as UpdateDB
    // writes many: all or nothing at a kill.
    bool DeleteItems(const std::vector<CItem*>& apRemoved,
                     const std::vector<CItem*>& apChanged = {});
    // Forgets the open job file (and lets go of it and of its lock file, which goes)
    // without touching the job file.
    void CloseCurrentJob();
    // Before the open job is left (another job started or opened, a copy made, the program
    // ending): with abRewrite, or while the file lacks a change, the whole job is written
    // again as SaveAll(true) does; either way a job file another program wrote over,
    // replaced or removed gets the whole job again, the other bytes kept beside it and named
    // (the job told as saved again: its changes went to the file when made). A failure is
    // said only as news, as the timed rewrite says it: a refusal said at its own command is
    // not said again, and a rewrite that fails where the file holds every change, as this
    // program left it, loses nothing and says nothing. Why it failed: sWhyNotSaved.
    bool SaveBeforeLeaving(bool abRewrite);
    // Why the last SaveBeforeLeaving could not write the job, in the program's words,
    // naming the file or folder the reason speaks of (what leaving then asks gives it); ""
    // when it wrote the job or had nothing to write.
    const QString& sWhyNotSaved() const { return mJob.sWhyNotSaved(); }
    // Whether the job as shown holds a change its file lacks (a write that failed, or a
    // change refused while the job is read-only). The next write of any command, and
    // leaving the job, write the whole job as shown; this stays true until one succeeds.
    bool bChangeUnsaved() const { return mJob.bChangeUnsaved(); }
    // Reads the job file of that name in the job folder into the building store and the
    // tree, then runs the calculation and validation. False (with its message) when the
    // file is in use or cannot be used, or the account may not read it (said as such);
    // true when the job is open, also when only part of it could be read (the file as it
    // was is then copied aside first; when no whole copy can be made the job is
    // read-only) and when a pass after a whole read fails (said, the file not damaged).
    bool bLoadJob(const QString& asFileName);

    // The full path of the open job file, "" when none is open.
    const QString& sJobFile() const { return mJob.sPath(); }
    // The full path its Job's id and name give the open job in the job folder: where a
    // whole save writes it, and a job without a file yet gets its first. "" when there is
    // no Job, or its id is not one.
    QString sNamedPath() const { return mJob.sNamedPath(); }

    // The job file name of a Job: its id, "_", the cleaned name and the extension.
    QString sJobFileName(const CItem& arJob) const;
    QString sJobFileName(const QString& asId, const QString& asName) const;
    // The header of a job file, for the job list; false when it is not one of the
    // program's job files or cannot be read.
    bool bReadJobHeader(const QString& asPath, JobHeaderRecord& aHeaderBkt) const;
    // The job files of a place as the job list shows them, in the folder listing's
    // order: regular files only (anything else bearing such a name is passed over). Of two or more
    // files of one job (the id inside them, whatever their names: a renamed Job whose old file
    // outlived a full rewrite that was stopped, a copy kept under another name) only the newest is
    // listed; the others are set aside under a name no list shows, nothing deleted, and the user
    // is told once. While the job is open in another program its files are left as they are.
    // The headers read on the way, by file name, go to apHeadersBkt when given.
    QStringList ListJobFiles(enJobListView aenView,
                             QHash<QString, JobHeaderRecord>* apHeadersBkt = nullptr);

    // --- Defaults file

    // Reads the templates and the remembered choices; a missing or empty file is made
    // again from the built-in templates, and so is a damaged one or the other program's,
    // once it is kept beside as found (the user told); a read-only file is never made
    // again. A job folder or file this account has no permission to read is named in a
    // message, the stored job folder kept, and this run works in the default folder;
    // any other file that cannot be read resets the job folder (with a message). The new
    // folder's file is read, else the built-in templates are used, so every type always
    // has its template.
    void LoadDefaults();
    // Writes every template and remembered choice; false (with its message) when the
    // file cannot be written or is read-only (it is never replaced then).
    bool SaveDefaults();
    // The full path of the defaults file in the present job folder.
    QString sDefaultsFile() const;
    // The disk steps every step of the job and defaults files goes through.
    CFileSteps& rSteps() const { return mFolder.rSteps(); }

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
    // The clock used for dCreated and dModified (OLE dates); tests fix it.
    void SetClock(std::function<double()> aNow) { mFolder.SetClock(std::move(aNow)); }

    // True while the open job is read-only: it was not read whole and no copy of its
    // file as it was could be kept, so nothing may write over that file. Each write
    // tries to keep the copy again; once one is kept the job is writable.
    bool bReadOnly() const { return mJob.bReadOnly(); }

private:
    CDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections,
             JobFileFormat arFormat, std::unique_ptr<CFileSteps> apSteps);

    std::unique_ptr<CFileSteps> mpOwnSteps; // the plain steps, unless the caller's are used
    const JobFileFormat mFormat;
    CJobFolder mFolder;
    CJobFile mJob;
    CJobTwins mTwins;
    CJobLoad mLoad;
    CDefaultsFile mDefaults;
    CJobPlaces mPlaces;
};

#pragma once
// The open job's file. Every component the user adds or changes is written into it at
// once, record by record; a deletion only flags the record. A command that changes more
// than one record (Rotate, Change All, a Delete with what it owns or with its siblings
// renumbered) puts its records into a copy of the file's bytes, just as it would put them
// into the file, and that copy replaces the file whole: the file after the command is the
// one its records written in place would leave, and a kill leaves the job as before the
// command or as after it. While the file lacks a change the user made (its write failed),
// the next write of any command, and leaving the job, write the whole job as shown
// instead. The full rewrite builds the job's image in tree order and puts it in place of
// the file through a temporary file, keeping the previous version as "current.bak". A job
// file that is a symbolic link (the user keeps the file itself in another place) is
// written where it leads, by records and whole, and stays a link. While a job is open its
// file stays open with a shared lock and the job's lock file is held (CJobLock), so a
// second running copy of the program finds it in use. A job read only in part whose file
// could not be copied aside as it was is read-only: nothing may write over that file.
//
// Before each write the file at the job's path must still be what this program last read
// or wrote there: the same file (device and inode), length and bytes, every byte compared
// whatever its change time says (CHeldJobFile, through which every write goes).
// Anything else means another program replaced, deleted or wrote over it: no record goes
// into those bytes; they are kept beside it as found, the whole job is written to the
// path and the user is told where the other bytes are.

#include "model/CHeldJobFile.h"
#include "model/CJobLock.h"
#include "model/CWholeSave.h"
#include "model/JobFileFormat.h"
#include "platform/core/BinaryFile.h"

#include <cstdint>
#include <QByteArray>
#include <QString>
#include <vector>

namespace plat {
class QvError;
}

class CItem;
class CJobFolder;

class CJobFile {
public:
    CJobFile(CJobFolder& arFolder, const JobFileFormat& arFormat);
    CJobFile(const CJobFile&) = delete;
    CJobFile& operator=(const CJobFile&) = delete;

    // See CDataMgr: UpdateDB, SaveAll, CopyFile, DeleteItem, DeleteItems, CloseCurrentJob.
    bool UpdateDB(CItem& arItem);
    bool UpdateDB(const std::vector<CItem*>& apItems);
    bool SaveAll(bool abOnlyNews = false);
    bool CopyFile(CItem& arNewJobItem);
    bool DeleteItem(CItem& arItem);
    bool DeleteItems(const std::vector<CItem*>& apRemoved,
                     const std::vector<CItem*>& apChanged = {});
    void Close();
    // Before the open job is left (another job started or opened, a copy made, the program
    // ending). With abRewrite, or while the file lacks a change, the whole job is written
    // again as SaveAll does; otherwise only when the file at its path is no longer what this
    // program left there: a job whose changes all went to its file at once would otherwise
    // be left as another program's bytes. Every change went to the file when made, so a
    // file found written over, replaced or removed is told as the job saved again, without
    // speaking of changes. The save carries no change of a command's own: its failure is
    // said only as news (SaveAll(true)), so a refusal said at its own command is not said
    // again, and one that loses nothing (the file holds every change, as this program left
    // it) says nothing; why it failed is kept (sWhyNotSaved). False when the job could not
    // be written.
    bool SaveBeforeLeaving(bool abRewrite);
    // Whether the job as shown holds a change its file lacks: a write that failed, or a
    // change refused while the job is read-only, until the whole job is written.
    bool bChangeUnsaved() const { return mbChangeUnsaved; }
    // Why the last whole save (or a read-only job's refusal) could not write the job, in the
    // program's words, naming the file or folder the reason speaks of; "" once one wrote it.
    // SaveBeforeLeaving clears it first: after it, "" means it wrote the job or had nothing
    // to write.
    const QString& sWhyNotSaved() const { return msWhyNotSaved; }

    // The full path of the open job file, "" when none is open.
    const QString& sPath() const { return msPath; }
    // The path the Job's id and name give in the job folder: where a whole save writes the
    // job, and a job without a file yet gets its first. "" when the job has no Job or its
    // id is not one; with abSay the user is told why.
    QString sNamedPath(bool abSay = false) const;
    bool bReadOnly() const { return !myUnkept.isEmpty(); }
    // The open job's file while this program holds it open, else nullptr.
    const plat::CBinaryFile* pHeld() const { return mHeld.pHeld(); }

    // 1-based byte position of record n.
    static int64_t lRecordPosition(int32_t alRecord);
    // Whole records of a job file of that length (a trailing fragment is not counted).
    static int32_t lNumRecords(int64_t alFileLength);

    // --- The steps of opening a job (CJobLoad)

    CJobLock& rLock() { return mLock; }
    const CJobLock& rLock() const { return mLock; }
    // Opens the file and holds it open; throws when that fails.
    void Hold(const QString& asPath) { mHeld.Hold(asPath); }
    // The job at asPath is the open one from now on; ayRead is what was read from it and
    // aRead the file's stamp right after that read: what the next write expects there.
    void Opened(const QString& asPath, const plat::FileStamp& aRead, const QByteArray& ayRead);
    // The open job's file as read, kept while no copy of it is kept: the job is read-only.
    void KeepUnkept(const QByteArray& ayFound) { myUnkept = ayFound; }
    // Removes what killed full rewrites or copies of the job left under their temporary
    // names; run with the job's lock held.
    void RemoveSavingLeftovers(const QString& asJobPath);
    // What the user is told once the file as found is kept at asAside.
    static QString sKeptAside(const QString& asAside);
    // What the user is told when a job file could not be deleted.
    static const QString& sDeleteFailed();
    // sDeleteFailed and why the file at asFile was not deleted (arError the failure), in
    // the program's words, naming the file.
    static QString sDeleteFailed(const QString& asFile, const plat::QvError& arError);

private:
    void ShowSaveFailed(const QString& asReason) const;
    // A whole job just written at asPath (ayImage) is the open one, held, its components
    // numbered as written; apWritten is the file written, when still open.
    void HoldWritten(const QString& asPath, const std::vector<JobImageEntry>& aOrder,
                     const QByteArray& ayImage, plat::CBinaryFile* apWritten);
    // True when the file is not empty and starts with the program's signature.
    bool bHeaderOK(IRecordTarget& arFile) const;

    // The records one command writes.
    struct Records {
        std::vector<CItem*> written; // at their places, appended when they have none
        std::vector<CItem*> flagged; // flagged deleted, each with a record number
        bool bJob = false;           // the Job among written: the header is written whole
        CItem* pJob = nullptr;       // the Job, whose header a file without one gets
        size_t iCount() const { return written.size() + flagged.size(); }
    };
    // How a command's records reach the file: while the file lacks an earlier change, or the
    // job has no file yet, the whole job as shown; one record in place; more than one put
    // into a copy of the file's bytes, which replaces the file whole.
    enum class Way { WholeJob, InPlace, Copy };
    Way eWayOf(const Records& arRecords) const;
    // What a command's write came to.
    enum class Reached {
        Done,  // its records are in the file, which holds the job as shown
        Level, // the file holds the job as shown, but not under its name (the user told)
        Short, // the file lacks part of the job as shown (the user told why)
    };
    static Reached eReached(CWholeSave::Outcome aeOutcome);
    // The one entry of every command's write: its records written the way eWayOf gives
    // (abRetry as for eWriteInPlace), and whether the file now lacks a change kept here
    // (bChangeUnsaved). True when the records are in the file under its name.
    bool WriteRecords(const Records& arRecords, bool abRetry);
    // WriteRecords' work. A read-only job is written only once its copy as read is kept
    // (bMayWrite).
    Reached eWriteRecords(const Records& arRecords, bool abRetry);
    // The whole job as shown, at the job's path, or where it has none yet at the path its
    // Job's id and name give.
    Reached eWriteWholeJob();
    // Puts a command's records into arTarget as they go into the job's file: the header
    // checked, the room they take past its end reserved, the flags, the header's date (the
    // whole header for the Job, or for a file without one), then each record at its place or
    // appended, the appended component numbered. False, the user told, when the header is wrong or
    // the file full; throws on a failed write.
    bool bPutRecords(IRecordTarget& arTarget, const Records& arRecords);
    // The length a file of alLength bytes has once bPutRecords put the records into it: the
    // header for a file without one, each record at its place, an appended one after the
    // last whole record.
    int64_t lLengthAfter(const Records& arRecords, int64_t alLength) const;
    // The one way into the open job's file in place (see CHeldJobFile::eWrite), for a
    // command of one record, with what follows when the write could not run: a file another
    // program replaced, removed or wrote over gets the whole job instead; a file that
    // cannot be opened is said, and with abRetry the user may try again. A write that
    // would make the file longer takes its room on the disk first, so a full disk refuses
    // it before any byte goes in. A write that fails or is refused part way (where the
    // file system takes no room ahead, say) is taken back, so the file holds the job as
    // before the command; the user is told, and told that part of the change may be in the
    // file only where taking it back failed too.
    Reached eWriteInPlace(bool abRetry, const Records& arRecords);
    // A command of many records: put into a copy of the file's bytes as this program left
    // them (read by the one comparison that finds them still there) and written whole at
    // the job's own path as eWriteWhole writes, so the file holds the job before the
    // command or after it whenever the program is killed; the file's bytes otherwise, its
    // length and every other record, stay as they are. A file another program wrote over
    // gets the whole job as shown instead. Appended components keep their new numbers once
    // the file holds them, whether or not its name could be made to lead there.
    Reached eWriteCommandCopy(const Records& arRecords);
    // Whether a record write names the component's next sibling as the node it stands
    // before: a first child with a next sibling whose record is already in the file.
    bool bBeforeNext(const CItem& arItem) const;
    // Writes a component's record (not the Job's) at its place, or appends it and gives it
    // its record number. False, the user told, when the file is full; throws on a failed
    // write.
    bool WriteRecord(IRecordTarget& arFile, CItem& arItem);
    // Writes the job header's last-modified date in place.
    void StampModified(IRecordTarget& arFile, double adModified);
    // The job, in tree order, as the bytes of a job file; the record numbers each
    // component gets in it come back in aOrderBkt.
    QByteArray BuildJobImage(const CItem& arJob, std::vector<JobImageEntry>& aOrderBkt) const;
    // Whether the open job may be written: not read-only, or its copy kept now (the
    // user told where). abSay: a refusal is said. Why not is kept in msWhyNotSaved.
    bool bMayWrite(bool abSay = true);
    // What a whole save of the job is asked to write.
    struct WholeWrite {
        QString sFinal; // where: the job's path, or the path its Job's id and name give
        // It carries the user's changes (said so when another program's file stood there).
        bool bChanges = false;
        // It carries a command's change (WriteRecords), which a failure leaves out of the
        // file.
        bool bCommand = false;
        // It carries no change of a command's own (the timed rewrite, the save at leaving):
        // its failure is said only where the user has not heard of what it finds
        // (CWholeSave::Request::bOnlyNews).
        bool bOnlyNews = false;
        // The bytes to write (a command's records put into the file's bytes as left, found
        // as left just now), written as they are, the components' numbers kept; else the
        // job in tree order.
        const QByteArray* pImage = nullptr;
    };
    // A whole save of the job (CWholeSave: through a temporary file, keeping the previous
    // version as "current.bak", as a plan made from what it finds), the file written then
    // held and the components numbered as written. What the save came to; why it failed is
    // kept in msWhyNotSaved.
    CWholeSave::Outcome eWriteWhole(const WholeWrite& arWrite);
    // SaveAll's work: the whole job at the path its Job's id and name give, arWrite's
    // bChanges and bOnlyNews as asked.
    bool SaveJob(bool abChanges, bool abOnlyNews);

    CJobFolder& mrFolder;
    const JobFileFormat& mrFormat;
    QString msPath;
    // The file held while the job is open, and what it was when this program left it.
    CHeldJobFile mHeld;
    CJobLock mLock;      // the job's lock file, held the same
    QByteArray myUnkept; // the open job's file as read, while no copy of it is kept
    // A change the user made is not in the file (its write failed or was refused), until
    // the whole job is written: set only by WriteRecords, the one entry of every command's
    // write; a later failed save then does not say every change is in the file. Each such
    // refusal is said at its own command, so neither the timed rewrite nor the save at
    // leaving says it again.
    bool mbChangeUnsaved = false;
    // With mbChangeUnsaved: that refusal was said while the job was in no file, or its file
    // not as this program left it (another program's bytes there, or part of the change
    // left in it); a save at no command that finds the same says nothing more.
    bool mbRefusalToldNotAsLeft = false;
    // Why the last whole save, or the save at leaving, could not write the job.
    QString msWhyNotSaved;
};

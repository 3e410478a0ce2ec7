#pragma once
// The disk steps of the job and defaults files, and the whole-file writes made of them. Every
// write, truncation, flush, rename, removal, link or second name made, folder made, open that
// makes a missing file, lock taken and copy of a whole file to another place goes through the
// virtual steps, so a test can make one fail part way or stop the program there, and so does
// every read of the job file held open (CHeldJobFile: the comparison with the bytes as left, a
// record read in a write), so a test sees when and how often it is read; only the best-effort
// removal of a leftover (TryRemove) and the permissions a file is given once written
// (plat::KeepModeAndGroup) go round them. A whole file is written under a temporary name
// beside its final one and takes that name by rename only once complete, so a failed write
// never damages the file already there. The final name is the file itself: a symbolic link
// there would be replaced, so a save that keeps a link a link names the file it leads to
// (plat::sLinkTarget), beside which the temporary file is then written and whose permissions
// the new file keeps. Every file made here for a job's bytes (its next version, a copy as
// found, "current.bak") is never more open than the file its bytes come from: made readable
// by its owner alone in that file's group, and given that file's permissions once written
// (plat::MakeFileLike).

#include "platform/core/BinaryFile.h"

#include <cstdint>
#include <QByteArray>
#include <QString>

namespace plat {
class CLockFile;
class QvError;
} // namespace plat

class CFileSteps {
public:
    CFileSteps() = default;
    virtual ~CFileSteps() = default;
    CFileSteps(const CFileSteps&) = delete;
    CFileSteps& operator=(const CFileSteps&) = delete;

    // Reads up to alCount bytes at a 1-based position of the job file held (fewer at its
    // end).
    virtual QByteArray GetBytes(plat::CBinaryFile& arFile, int64_t alPos, int64_t alCount);
    virtual void PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes);
    virtual void TruncateFile(plat::CBinaryFile& arFile, int64_t alLength);
    // Takes the disk's room for alCount bytes at a 1-based position of a file written in
    // place (the job file held), before they are put (plat::CBinaryFile::bReserve): false
    // where its file system cannot take room ahead; throws when the disk has not the room,
    // the file as it was.
    virtual bool bReserveRoom(plat::CBinaryFile& arFile, int64_t alPos, int64_t alCount);
    virtual void FlushFile(plat::CBinaryFile& arFile);
    // Renames over an existing file in one step.
    virtual void RenameOver(const QString& asFrom, const QString& asTo);
    // Renames a file or a symbolic link (the link itself, wherever it leads); fails when
    // something bears asTo (plat::Name).
    virtual void Rename(const QString& asFrom, const QString& asTo);
    virtual void RemoveFile(const QString& asPath);
    // Flushes the folder's entries after files were made, renamed or removed in it.
    virtual void FlushFolder(const QString& asFolder);
    // Opens a file of the job folders: the open job's file or its lock file, the defaults
    // file, the removable place's probe. Any mode but a glance makes a missing file
    // (plat::CBinaryFile), so this is a step that makes a file too.
    virtual void OpenJobFile(plat::CBinaryFile& arFile, const QString& asPath,
                             plat::ShareMode aeMode);
    // Whether this account may rename a file over asPath or remove it (plat::bMayReplace:
    // in a shared folder with the sticky bit, only its owner may).
    virtual bool bMayReplace(const QString& asPath);
    // Makes asLink a symbolic link holding asText.
    virtual void MakeLink(const QString& asText, const QString& asLink);
    // Gives the file asFrom the second name asTo, or where the file system has none, copies
    // it (plat::LinkOrCopy): the backup of a file about to be replaced.
    virtual void LinkOrCopy(const QString& asFrom, const QString& asTo);
    // Makes the new, empty file asPath for bytes of the file at asFrom (plat::MakeFileLike).
    virtual void MakeFile(const QString& asPath, const QString& asFrom);
    // Copies the whole file asFrom to asTo, flushed (plat::FileCopy: a new copy is never
    // more open than asFrom); throws on failure, asTo then as far as it was written.
    virtual void CopyWholeFile(const QString& asFrom, const QString& asTo);
    // Takes the job's lock file asLock, which guards the job file asGuarded
    // (plat::CLockFile::Take).
    virtual void TakeLock(plat::CLockFile& arLock, const QString& asLock, const QString& asGuarded);
    // Makes the folder asPath and any missing folder above it; one already there is fine
    // (plat::MkDir).
    virtual void MakeFolder(const QString& asPath);

    // Writes a whole file under a temporary name beside asFinal, flushes it, gives it the
    // permissions and group of asLike (else of asFinal) and gives the temporary path back;
    // throws on failure (the temporary file is then gone).
    QString WriteTempFile(const QString& asFinal, const QByteArray& ayImage,
                          const QString& asLike = QString());
    // Makes asBackup a copy of asBackupOf (when given and there) without removing it,
    // renames the temporary file over asFinal in one step and flushes the folder; throws
    // on failure (the temporary file is then gone and asFinal as it was). A backup that
    // cannot be kept never makes it fail. Where asFinal may not be replaced (another
    // account's file in a shared folder with the sticky bit) the new bytes are written
    // into it in place and flushed, once its backup is kept as a copy; should that write
    // fail, the file's bytes as they were are put back.
    void ReplaceWithTemp(const QString& asTemp, const QString& asFinal, const QString& asBackupOf,
                         const QString& asBackup);
    // WriteTempFile and ReplaceWithTemp without a backup.
    void WriteWholeFile(const QString& asFinal, const QByteArray& ayImage,
                        const QString& asLike = QString());
    // Removes the file (or the symbolic link) when it is there; a failure is ignored (a
    // leftover temporary file harms nothing).
    static void TryRemove(const QString& asPath);
    // What a disk step was doing when it failed, for saying why (sWhyNot).
    enum class Act {
        Write,      // writing the file at the path (in place, or a new file renamed over it)
        MakeIn,     // making a new file (or folder) at the path, in its folder (a copy, the lock)
        MakeFolder, // making the folder at the path, and any missing folder above it
        Remove,     // deleting the file at the path
        Read,       // reading the file at the path (the source of a copy)
    };
    // Why a step failed, as sWhyNot says it: each reason speaks of a folder (which the
    // refusal then names) or of a file.
    enum class Reason {
        Other, // a text of the caller's own (a copy cut short, say), of a file
        NotAFile,
        ReadOnlyFile,
        NoPermissionFile,
        NoPermissionRead,
        ReadOnlyDisk,
        NoPermissionFolder, // of a folder
        DiskFull,
        FolderGone,    // of a folder
        FileForFolder, // of a folder: a file stands where it goes
        FileGone,
        OthersFile,
        NameTaken,
        InUse,
        DiskTrouble,
        Unknown,
    };
    // Why a step failed, and the place that reason speaks of.
    struct Refusal {
        QString sWhy;   // in the program's words, to follow "because"
        QString sWhere; // the folder, where sWhy speaks of the folder; else the file
        Reason eReason = Reason::Other;
        // Whether sWhy speaks of a folder, which sWhere then is.
        bool bOfFolder() const;
        // This refusal with the folder asFolder called by its role asRole ("the Cold
        // Storage folder") in sWhy, where sWhy speaks of that folder; as it is otherwise.
        Refusal Naming(const QString& asFolder, const QString& asRole) const;
    };
    // The folders a reason may speak of, by their roles (Refusal::Naming): "its folder" would
    // read as the job file's own.
    static inline const QString kJobFolderRole = QStringLiteral("the Job Folder");
    static inline const QString kColdStorageRole = QStringLiteral("the Cold Storage folder");
    static inline const QString kTemplatesRole = QStringLiteral("the folder of templates");
    // Why the step aeAct on asPath failed with arError, in the program's words, to follow
    // "because": "you have no permission to write in its folder", "the disk is full", "the
    // file is read-only", "the disk may not be written", "the folder is not there", "a file
    // stands where its folder goes"... What the file and its folder show now comes first
    // (for a write plat::eWriteObstacle), else what the failure's system number says
    // (plat::FileError::iSystemError), else its program number; never the system's own
    // text, nor the name of a lock or temporary file. The one rule by which every message
    // of a file not written, made, read or deleted says why; the place it names after the
    // reason is WhyNot's sWhere.
    static QString sWhyNot(Act aeAct, const QString& asPath, const plat::QvError& arError);
    // sWhyNot with the place to name after it, which each reason carries: the folder where
    // it speaks of a folder (the one that may not be written, is not there, or in whose
    // place a file stands), else asPath.
    static Refusal WhyNot(Act aeAct, const QString& asPath, const plat::QvError& arError);
    // Keeps ayFound, the bytes of the file at asPath as they were read, in a copy beside
    // it ("<name>.as-found", "-2", ...) and returns the copy's path; a copy that already
    // holds exactly these bytes serves again. A copy that cannot be made whole is removed
    // and "" comes back, with why in apWhyBkt when given: said of the folder the copy goes
    // in (WhyNot, Act::MakeIn), where the copy could not be written.
    QString CopyAside(const QString& asPath, const QByteArray& ayFound,
                      Refusal* apWhyBkt = nullptr);

    // Whether the failure came from the file at asPath (plat::FileError::sPath, also the
    // file a link there leads to): in a step over two files, which one failed.
    static bool bFailedAt(const plat::QvError& arError, const QString& asPath);
    // Why a link was not made: made there, it would lead elsewhere than the link or file it
    // stands for.
    static const QString& sWhyLeadsElsewhere();
    // Whether the failure's text goes to the user as it is: said in the program's words
    // already (plat::FileError::bSaid), or no disk step's (a limit of the job file's own, as
    // the components it holds). Any other is said by sWhyNot.
    static bool bSaidAsItIs(const plat::QvError& arError);
    // The temporary name a whole file for asFor is written under: asFor and the temporary
    // suffix, once a leftover of that name is removed. A leftover that cannot be removed
    // (another account's in a shared folder) never blocks a save: the first free of
    // asFor-2, asFor-3, ... with the suffix is taken instead.
    static QString sFreeTempName(const QString& asFor);

    // The suffix of a whole file while it is written, and of a copy as found.
    static const QString& sTempSuffix();
    static const QString& sAsideSuffix();

private:
    // Writes ayBytes as the whole of a new file at asPath (nothing may bear the name) made
    // for bytes of the file at asFrom, flushed and closed, with asFrom's permissions and
    // group; throws on failure, asIncomplete when the file is not as long as the bytes.
    void WriteFlushed(const QString& asPath, const QByteArray& ayBytes, const QString& asIncomplete,
                      const QString& asFrom);
    // Writes ayBytes over the whole of the existing file at asPath, cut to their length
    // and flushed, the room they take past its end reserved first (a full disk refuses them
    // there, the file untouched); on failure its bytes as they were are put back (as far
    // as they can be) and the failure is thrown.
    void WriteInPlace(const QString& asPath, const QByteArray& ayBytes);
    // Makes asBackup hold what asFrom holds: a second name of the file, or with abCopy
    // (the file is about to be written in place) a copy of its bytes; another account's
    // backup that may not be replaced gets the bytes in place. Never throws: a backup that
    // cannot be kept is left as it is.
    void KeepBackup(const QString& asFrom, const QString& asBackup, bool abCopy);
};

#pragma once
// Whole-file operations on the job folders: existence, folder creation, copy, rename,
// delete, length and listing by a pattern. Failures throw FileError with the number the
// callers test (file not found, permission denied, path not found, disk full). The job and
// defaults files make, change and remove files and folders here only through their disk
// steps (model/CFileSteps), so a test can fail any of them; only the best-effort removal of
// a leftover goes round them.

#include "platform/core/Errors.h"

#include <cstdint>
#include <QString>
#include <QStringList>

namespace plat {

// The failure the system's error number aiErr (errno) gives for the step asWhat ("Cannot
// open") on asPath: the program's number for it (a missing folder, a full disk, permission
// denied, also a read-only disk), the system's number kept (FileError::iSystemError) and
// the system's text for a log, and asPath as the place the failure came from
// (FileError::sPath). Every step that fails with an errno throws this one mapping, and so
// does one that finds a failure itself (a file missing, a name taken), with the number the
// system would give; a step whose callers tell its failures apart by another number gives
// it (aiNumber).
FileError ErrnoError(int aiErr, const QString& asWhat, const QString& asPath, int aiNumber = 0);

bool bFileExists(const QString& asPath);
bool bDirExists(const QString& asPath);
// What a path names, for telling the user what stands where a file was looked for.
enum class PathKind {
    Missing,  // nothing bears the name
    File,     // a regular file (also through a link)
    NotAFile, // a folder, a named pipe, a device
    DeadLink, // a link that leads nowhere (to nothing, or round in a loop)
};
PathKind ePathKind(const QString& asPath);
// Creates the folder and any missing parents; an existing folder is fine. A failure names
// the folder that could not be made.
void MkDir(const QString& asPath);
// Copies over an existing destination, like the platform's FileCopy. A new destination is
// never more open than its source: it is made readable by its owner alone in the source's
// group, and given the source's permissions once whole (see MakeFileLike).
void FileCopy(const QString& asFrom, const QString& asTo);
// Gives the file asFrom leads to a second name asTo (a hard link; asFrom may be a symbolic
// link, whose file is taken, never the link itself), or where the file system has none
// (or the two are on different disks), copies it; fails when asTo exists.
void LinkOrCopy(const QString& asFrom, const QString& asTo);
// Whether asPath is a symbolic link (one that leads nowhere too).
bool bIsLink(const QString& asPath);
// The file asPath leads to: asPath itself when it is no symbolic link, else the path its
// link names (a relative one taken from the link's folder), link after link to the end of
// a chain. That file need not exist (a link to a file that is gone gives the file's path).
// Throws FileError when the links go round in a loop.
QString sLinkTarget(const QString& asPath);
// What the symbolic link asPath holds, as written; throws FileError when it is no link.
QString sLinkText(const QString& asPath);
// Where the symbolic link asPath leads in one step, as a whole path: its text, a way from
// its folder taken from that folder as the system finds it (see sLinkTarget). Throws
// FileError when it is no link.
QString sLinkStep(const QString& asPath);
// Makes asLink a symbolic link holding asText; fails when asLink exists.
void MakeLink(const QString& asText, const QString& asLink);
// Whether the paths asA and asB stand in one folder, as written (no link followed).
bool bOneFolder(const QString& asA, const QString& asB);
// What a new symbolic link holds to lead where a link holding asText leads (one step,
// asStep, its whole path, see sLinkStep): asText itself where the two links stand in one
// folder (abOneFolder) or where asText is a whole path; else asStep, since a way from one
// folder leads elsewhere from another. Every new link that must lead where another leads
// takes its text from here, so none holds a way that is right only beside the old one.
QString sNewLinkText(const QString& asText, const QString& asStep, bool abOneFolder);
// What a new link at asNewLink holds to lead where the link asOldLink leads (sNewLinkText
// of asOldLink's text and step); throws FileError when asOldLink is no link.
QString sLinkTextLike(const QString& asOldLink, const QString& asNewLink);
// What a new link at asLink holds to lead to the file asFile (a whole path), taken as a
// link beside that file holding its name: the name where asLink stands beside it, else
// the whole path (sNewLinkText).
QString sLinkTextTo(const QString& asFile, const QString& asLink);
// Flushes a folder's entries (files made, renamed or removed in it) to the disk.
void FlushFolder(const QString& asFolder);
// Renames (a symbolic link itself, even one that leads nowhere); fails when the
// destination exists (a link too), also one made there while it renames: it never
// replaces a file. Where the file system cannot rename without replacing, the file gets
// the second name (a hard link, which fails where the name is taken) and then loses the
// first; a first name that cannot be removed fails the rename with the system's number
// (the second name taken back, so both names are as they were).
void Name(const QString& asFrom, const QString& asTo);
// The system calls Name is made of, each 0 or -1 with errno set: the system's own here. A
// test passes its own to take the way of a file system that cannot rename without
// replacing (the rename failing EINVAL), to make a step fail, or to act as another program
// between two steps.
class NameCalls {
public:
    virtual ~NameCalls() = default;
    // renameat2 with RENAME_NOREPLACE.
    virtual int iRenameNoReplace(const char* apFrom, const char* apTo) const;
    virtual int iLink(const char* apFrom, const char* apTo) const;
    virtual int iUnlink(const char* apPath) const;
};
void Name(const QString& asFrom, const QString& asTo, const NameCalls& arCalls);
// Renames over an existing destination in one step.
void ReplaceFile(const QString& asFrom, const QString& asTo);
// Deletes the file; a symbolic link (one that leads nowhere too) goes itself, never the
// file it leads to.
void Kill(const QString& asPath);
int64_t FileLen(const QString& asPath);
// File names (not paths) in asFolder matching a '*' and '?' pattern, case-insensitive,
// sorted by name.
QStringList Dir(const QString& asFolder, const QString& asPattern);
// Joins a folder and a name with one '/'.
QString sJoinPath(const QString& asFolder, const QString& asName);

// The removable-media place that stands in for the floppy drive: the first writable
// folder mounted under /media/<user>/ or /run/media/<user>/, or "" when there is none.
QString sRemovableMediaFolder();
// Tests and special set-ups set the place; an empty text restores the lookup.
void SetRemovableMediaFolder(const QString& asFolder);

// The folder of the running program, where its manual is installed beside it.
QString sProgramFolder();
// Tests set the folder (a program's folder in the build); an empty text restores the
// program's own.
void SetProgramFolder(const QString& asFolder);

} // namespace plat

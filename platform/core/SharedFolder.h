#pragma once
// Files in a folder that several accounts share: a lock file that every account able to
// write the file it guards can take, and a new file that keeps the permissions and group
// of the file it replaces, so that a save by one account never shuts another out.

#include "platform/core/Errors.h"

#include <QString>

namespace plat {

// The lock file cannot be taken, for a reason no other program causes: its folder may
// not be written (no lock can be made), or the lock file belongs to another account,
// may not be opened and cannot be replaced. sObstacle() names the folder or the file;
// sFolderToo() names the folder as well when the lock file cannot be replaced because
// the folder may not be written ("" otherwise).
class LockBlocked : public FileError {
public:
    LockBlocked(const QString& asObstacle, bool abFolder, const QString& asText,
                const QString& asFolderToo = QString(), int aiSystemError = 0)
        : FileError(errPermissionDenied, asText, aiSystemError, asObstacle), msObstacle(asObstacle),
          mbFolder(abFolder), msFolderToo(asFolderToo) {}
    const QString& sObstacle() const { return msObstacle; }
    bool bFolder() const { return mbFolder; }
    const QString& sFolderToo() const { return msFolderToo; }

private:
    QString msObstacle;
    bool mbFolder;
    QString msFolderToo;
};

// An exclusive advisory lock (flock) on a file that holds nothing: it dies with its
// program, and it is released when the object goes.
class CLockFile {
public:
    CLockFile() = default;
    ~CLockFile();
    CLockFile(const CLockFile&) = delete;
    CLockFile& operator=(const CLockFile&) = delete;

    // Takes the lock at asPath without waiting. asGuarded is the file the lock guards,
    // which every holder of the lock also holds open (with a shared advisory lock).
    // - A missing lock file is made with asGuarded's permissions and group (the folder's
    //   when asGuarded does not exist), readable wherever writable, whatever the umask.
    //   It is made and locked under a temporary name (the lock's name, ".new-" and a
    //   number) and only then given its own, so it never bears its name with another
    //   mode; what a killed taker left under such a name is removed when it may be, and
    //   harms nothing where it may not.
    // - An existing one is opened for writing or, where this account may not write it,
    //   for reading: a lock needs no more.
    // - One this account may not even read is replaced by a new one, only when the folder
    //   may be written and nobody holds asGuarded: then nobody holds the lock either.
    // Throws SharingViolation when another opener holds the lock (or asGuarded), and
    // LockBlocked or FileError when it cannot be taken.
    void Take(const QString& asPath, const QString& asGuarded);
    // Lets the lock go; a lock file that still bears its name is removed first, while
    // held, so a clean end leaves none behind (one a killed program left stays, and the
    // next taker finds it free). Another opener that had it open sees its name gone.
    void Release();
    bool bHeld() const { return miFd >= 0; }
    const QString& sPath() const { return msPath; }
    // Whether the lock's name still names the file held: another account may replace a
    // lock file nobody seemed to hold, and a holder checks this once it holds asGuarded.
    bool bStillNamed() const;

private:
    int miFd = -1;
    QString msPath;
};

// Gives asTo the permission bits and the group of asFrom, as far as this account may: a
// file that cannot be put in asFrom's group gets no permission for its own group, which
// asFrom never gave it. Does nothing when asFrom does not exist. Never throws: the new
// file stays usable by its writer either way.
void KeepModeAndGroup(const QString& asFrom, const QString& asTo);
// Makes a new, empty file at asPath for bytes that come from the file at asFrom (a copy of
// it, or its next version), never more open than that file from its first moment: only its
// owner may read or write it, and it is in asFrom's group as far as this account may put
// it there; KeepModeAndGroup gives it the rest once it is written. Where nothing is at
// asFrom it is made as any new file. Throws FileError when it cannot be made, or when
// something bears the name already.
void MakeFileLike(const QString& asPath, const QString& asFrom);

// Whether this account may make, rename and remove files in the folder.
bool bFolderWritable(const QString& asFolder);
// Whether this account may rename another file over asPath or remove it, as far as the
// folder's sticky bit goes: in a folder with that bit set (a shared folder) only the
// owner of the file or of the folder (or the super-user) may. True when nothing bears
// the name.
bool bMayReplace(const QString& asPath);
// False when the file is there and this account may not write it, or it grants writing
// to nobody (the user made it read-only).
bool bWritePermitted(const QString& asPath);
// What keeps this account from writing the file at asPath as a new file renamed over
// it (or from making it), as far as the file and its folder show: nothing (None, also
// when the trouble only shows in the writing, as a full disk does), something that is no
// file bears the name (a folder, a named pipe, a device), the file grants writing to
// nobody, this account may not write it, the disk may not be written, or this account
// may not write in the folder (or make the missing folder).
enum class WriteObstacle {
    None,
    NotAFile,
    ReadOnly,
    NoPermission,
    ReadOnlyDisk,
    FolderNoPermission
};
WriteObstacle eWriteObstacle(const QString& asPath);
// What keeps this account from making a file in the existing folder asFolder: nothing
// (None), the disk may not be written, or this account may not write in the folder.
WriteObstacle eFolderObstacle(const QString& asFolder);
// False only when this account lacks the permission to read the file, or to list and
// enter the folder: a refusal for lack of permission, not for damage.
bool bReadPermitted(const QString& asPath);

} // namespace plat

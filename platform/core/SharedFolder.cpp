#include "platform/core/SharedFolder.h"

#include "platform/core/BinaryFile.h"
#include "platform/core/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

QByteArray nativePath(const QString& asPath) {
    return QFile::encodeName(asPath);
}

bool bDeniedErrno(int aiErr) {
    return aiErr == EACCES || aiErr == EPERM || aiErr == EROFS;
}

// The permission bits a new lock file gets: those of the file it guards (or of its
// folder), no execute bits, and read wherever write, so whoever may write the guarded
// file may open its lock.
mode_t newLockMode(const struct stat& aSt) {
    mode_t m = aSt.st_mode & 0666;
    m |= (m & 0222) << 1;
    return m;
}

// Gives a lock file just made the group and mode of aLike. A group this account is not
// in stays as made; fchmod is not cut by the umask, and comes after the group, whose
// change may clear mode bits.
void giveLockModeAndGroup(int aiFd, const struct stat& aLike) {
    (void)!::fchown(aiFd, static_cast<uid_t>(-1), aLike.st_gid);
    (void)!::fchmod(aiFd, newLockMode(aLike));
}

// Lock files in the making bear the lock's name, this infix, the process id and a count,
// so no two makers ever share one; no taker opens them as a lock.
const QString& sMakingInfix() {
    static const QString s = QStringLiteral(".new-");
    return s;
}

QString sMakingName(const QString& asPath) {
    static std::atomic<unsigned> uMade{0};
    return asPath + sMakingInfix() + QString::number(::getpid()) + QLatin1Char('-') +
           QString::number(uMade++);
}

// Makes a new file under the temporary name asTemp with the mode and group of aLike and
// locks it before any other account can use it; -1 with errno when it cannot be made,
// EAGAIN when the name is taken or another taker is removing the file as a leftover (a
// new name is then tried).
int makeHeldFile(const QString& asTemp, const struct stat& aLike) {
    const int fd =
        ::open(nativePath(asTemp).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            errno = EAGAIN;
        return -1;
    }
    giveLockModeAndGroup(fd, aLike);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    // Another taker may have found the file before the lock above, taken it for a
    // leftover and removed it: then the name no longer leads to this file. Held now, it
    // can no longer be removed so.
    if (!bNamesOpenFile(fd, asTemp)) {
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    return fd;
}

// Removes what killed takers left of lock files in the making beside asPath: a leftover
// nobody holds, as far as this account may remove it. One that stays (another account's
// in a folder with the sticky bit) harms nothing: no taker opens it as a lock.
// The folder's names are read as they stand, with no look at each file: a job folder may
// hold thousands.
void removeMakingLeftovers(const QString& asPath) {
    const QFileInfo lock(asPath);
    const QByteArray folder = nativePath(lock.path());
    const QByteArray prefix = nativePath(lock.fileName() + sMakingInfix());
    DIR* pDir = ::opendir(folder.constData());
    if (!pDir)
        return;
    QList<QByteArray> left;
    while (const struct dirent* pEntry = ::readdir(pDir)) {
        if (std::strncmp(pEntry->d_name, prefix.constData(), static_cast<size_t>(prefix.size())) ==
            0)
            left << folder + '/' + pEntry->d_name;
    }
    ::closedir(pDir);
    for (const QByteArray& sLeft : left) {
        const int fd = ::open(sLeft.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        // Held: a taker is making it right now.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            (void)::unlink(sLeft.constData());
        ::close(fd);
    }
}

// makeHeldFile under the first free name for a lock file in the making beside asPath,
// given back in asTempBkt.
int makeHeldBeside(const QString& asPath, const struct stat& aLike, QString& asTempBkt) {
    for (int iTry = 0; iTry < 8; ++iTry) {
        asTempBkt = sMakingName(asPath);
        const int fd = makeHeldFile(asTempBkt, aLike);
        if (fd >= 0 || errno != EAGAIN)
            return fd;
    }
    return -1;
}

// Makes the lock file at asPath, held, with the mode and group of aLike; -1 with errno
// when it cannot be made (EEXIST when someone made it first). It is made whole under a
// temporary name and linked to its own, which fails when that name exists: whoever looks
// finds no lock file or one with its final mode, and a taker killed at any moment leaves
// no lock file that other accounts cannot open.
int makeLockFile(const QString& asPath, const struct stat& aLike) {
    QString sTemp;
    const int fd = makeHeldBeside(asPath, aLike, sTemp);
    if (fd < 0)
        return -1;
    const int iLinked = ::link(nativePath(sTemp).constData(), nativePath(asPath).constData());
    const int iErr = errno;
    (void)::unlink(nativePath(sTemp).constData());
    if (iLinked == 0)
        return fd;
    ::close(fd);
    if (iErr != EPERM && iErr != EOPNOTSUPP && iErr != ENOSYS) {
        errno = iErr;
        return -1;
    }
    // A file system without hard links (removable media): the file is made under its
    // name. Such a file system gives all its files one mode, so nobody sees it narrower
    // than it stays.
    const int made = ::open(nativePath(asPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                            newLockMode(aLike));
    if (made >= 0)
        giveLockModeAndGroup(made, aLike);
    return made;
}

class LockFd {
public:
    explicit LockFd(int aiFd = -1) : miFd(aiFd) {}
    ~LockFd() {
        if (miFd >= 0)
            ::close(miFd);
    }
    LockFd(const LockFd&) = delete;
    LockFd& operator=(const LockFd&) = delete;
    int get() const { return miFd; }
    void reset(int aiFd) {
        if (miFd >= 0)
            ::close(miFd);
        miFd = aiFd;
    }
    int release() {
        const int fd = miFd;
        miFd = -1;
        return fd;
    }

private:
    int miFd;
};

} // namespace

CLockFile::~CLockFile() {
    Release();
}

void CLockFile::Release() {
    if (miFd >= 0) {
        // Removed while still held: whoever opened it meanwhile finds, once it has the
        // lock, that the name no longer names it, and takes a new one. A lock file that
        // cannot be removed (another account's in a sticky folder) stays, free.
        if (bStillNamed())
            (void)::unlink(nativePath(msPath).constData());
        ::close(miFd); // releases the lock
        miFd = -1;
    }
}

bool CLockFile::bStillNamed() const {
    return miFd >= 0 && bNamesOpenFile(miFd, msPath);
}

void CLockFile::Take(const QString& asPath, const QString& asGuarded) {
    Release();
    const QString sFolder = QFileInfo(asPath).path();
    struct stat like {};
    if (::stat(nativePath(asGuarded).constData(), &like) != 0 &&
        ::stat(nativePath(sFolder).constData(), &like) != 0) {
        like.st_mode = 0644;
        like.st_gid = ::getegid();
    }

    // A taker killed between making its lock file and naming it may have left it under
    // its temporary name, also beside a lock file it named.
    removeMakingLeftovers(asPath);
    // A few rounds: the lock file may be made, or replaced, by another program between
    // two steps here.
    for (int iRound = 0; iRound < 8; ++iRound) {
        LockFd fd(::open(nativePath(asPath).constData(), O_RDWR | O_CLOEXEC));
        if (fd.get() < 0 && bDeniedErrno(errno))
            fd.reset(::open(nativePath(asPath).constData(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0 && errno == ENOENT) {
            const int made = makeLockFile(asPath, like);
            const int iErr = errno;
            if (made < 0 && (iErr == EEXIST || iErr == EAGAIN))
                continue;
            if (made < 0) {
                const FileError e =
                    ErrnoError(iErr, QStringLiteral("Cannot make the lock file"), asPath);
                if (bDeniedErrno(iErr))
                    throw LockBlocked(sFolder, true, e.sText(), QString(), iErr);
                throw e;
            }
            fd.reset(made);
        } else if (fd.get() < 0 && bDeniedErrno(errno)) {
            // Another account's lock that this one may not even read. Nobody holds it when
            // nobody holds the file it guards; that file is held while the replacement
            // is made, so nobody can take the old lock meanwhile and believe it theirs.
            const int iOpenErr = errno;
            const QString sNotOpened =
                ErrnoError(iOpenErr, QStringLiteral("Cannot open the lock file"), asPath).sText();
            LockFd guarded(::open(nativePath(asGuarded).constData(), O_RDONLY | O_CLOEXEC));
            if (guarded.get() < 0 && errno != ENOENT)
                throw LockBlocked(asPath, false, sNotOpened, QString(), iOpenErr);
            if (guarded.get() >= 0 && ::flock(guarded.get(), LOCK_EX | LOCK_NB) != 0)
                throw SharingViolation(asGuarded);
            if (!bFolderWritable(sFolder))
                throw LockBlocked(asPath, false, sNotOpened, sFolder, iOpenErr);
            // The new one is made whole and held under another name, then renamed over.
            QString sNew;
            LockFd fresh(makeHeldBeside(asPath, like, sNew));
            if (fresh.get() < 0 ||
                ::rename(nativePath(sNew).constData(), nativePath(asPath).constData()) != 0) {
                const int iErr = errno;
                ::unlink(nativePath(sNew).constData());
                throw LockBlocked(
                    asPath, false,
                    ErrnoError(iErr, QStringLiteral("Cannot replace the lock file"), asPath)
                        .sText(),
                    QString(), iErr);
            }
            miFd = fresh.release();
            msPath = asPath;
            return;
        } else if (fd.get() < 0) {
            throw ErrnoError(errno, QStringLiteral("Cannot open the lock file"), asPath);
        }
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            const int iErr = errno;
            if (iErr == EWOULDBLOCK)
                throw SharingViolation(asPath);
            throw ErrnoError(iErr, QStringLiteral("Cannot lock"), asPath);
        }
        miFd = fd.release();
        msPath = asPath;
        // Replaced between the open and the lock: the lock taken is on a file gone.
        if (bStillNamed())
            return;
        Release();
    }
    throw SharingViolation(asPath);
}

void KeepModeAndGroup(const QString& asFrom, const QString& asTo) {
    struct stat st {};
    if (::stat(nativePath(asFrom).constData(), &st) != 0)
        return;
    const QByteArray to = nativePath(asTo);
    (void)!::chown(to.constData(), static_cast<uid_t>(-1), st.st_gid);
    struct stat now {};
    mode_t mode = st.st_mode & 0777;
    if (::stat(to.constData(), &now) == 0 && now.st_gid != st.st_gid)
        mode &= ~static_cast<mode_t>(0070);
    // After the group: a change of group may clear the set-group-id bit.
    (void)!::chmod(to.constData(), mode);
}

void MakeFileLike(const QString& asPath, const QString& asFrom) {
    struct stat like {};
    const bool bLike = ::stat(nativePath(asFrom).constData(), &like) == 0;
    // O_EXCL: a name that something bears already (a link too) is never opened, so the
    // file written is the one made here, with the mode given here.
    const int fd = ::open(nativePath(asPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          bLike ? 0600 : 0666);
    if (fd < 0)
        throw ErrnoError(errno, QStringLiteral("Cannot open"), asPath);
    if (bLike)
        (void)!::fchown(fd, static_cast<uid_t>(-1), like.st_gid);
    ::close(fd);
}

bool bFolderWritable(const QString& asFolder) {
    return ::access(nativePath(asFolder).constData(), W_OK | X_OK) == 0;
}

bool bMayReplace(const QString& asPath) {
    struct stat st {};
    struct stat folder {};
    if (::lstat(nativePath(asPath).constData(), &st) != 0 ||
        ::stat(nativePath(QFileInfo(asPath).path()).constData(), &folder) != 0 ||
        (folder.st_mode & S_ISVTX) == 0)
        return true;
    const uid_t me = ::geteuid();
    return me == 0 || st.st_uid == me || folder.st_uid == me;
}

bool bWritePermitted(const QString& asPath) {
    const QByteArray native = nativePath(asPath);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return true;
    return (st.st_mode & 0222) != 0 && ::access(native.constData(), W_OK) == 0;
}

WriteObstacle eWriteObstacle(const QString& asPath) {
    const QByteArray native = nativePath(asPath);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return WriteObstacle::NotAFile;
        if ((st.st_mode & 0222) == 0)
            return WriteObstacle::ReadOnly;
        if (::access(native.constData(), W_OK) != 0)
            return errno == EROFS ? WriteObstacle::ReadOnlyDisk : WriteObstacle::NoPermission;
    } else if (::lstat(native.constData(), &st) == 0) {
        return WriteObstacle::NotAFile; // a link that leads nowhere
    }
    // The nearest folder that exists: the file's, or the one its missing folder goes in.
    QString sFolder = QFileInfo(asPath).path();
    while (!QFileInfo(sFolder).isDir() && QFileInfo(sFolder).path() != sFolder)
        sFolder = QFileInfo(sFolder).path();
    return eFolderObstacle(sFolder);
}

WriteObstacle eFolderObstacle(const QString& asFolder) {
    if (::access(nativePath(asFolder).constData(), W_OK | X_OK) != 0)
        return errno == EROFS ? WriteObstacle::ReadOnlyDisk : WriteObstacle::FolderNoPermission;
    return WriteObstacle::None;
}

bool bReadPermitted(const QString& asPath) {
    const QByteArray native = nativePath(asPath);
    struct stat st {};
    const int iMode =
        ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? R_OK | X_OK : R_OK;
    if (::access(native.constData(), iMode) == 0)
        return true;
    return !bDeniedErrno(errno) || errno == EROFS;
}

} // namespace plat

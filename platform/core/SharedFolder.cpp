#include "platform/core/SharedFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <QFileInfo>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

QByteArray nativePath(const QString& asPath) {
    return QFile::encodeName(asPath);
}

QString sErrnoText(int aiErr) {
    return QString::fromLocal8Bit(std::strerror(aiErr));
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

// Makes the lock file under that name, with the mode and group of aLike; -1 with errno
// when it cannot be made (EEXIST when someone made it first).
int makeLockFile(const QString& asPath, const struct stat& aLike) {
    const int fd =
        ::open(nativePath(asPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // fchmod is not cut by the umask; a group this account is not in stays as made.
    (void)!::fchmod(fd, newLockMode(aLike));
    (void)!::fchown(fd, static_cast<uid_t>(-1), aLike.st_gid);
    return fd;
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
    if (miFd < 0)
        return false;
    struct stat held {};
    struct stat named {};
    return ::fstat(miFd, &held) == 0 && ::stat(nativePath(msPath).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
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

    // A few rounds: the lock file may be made, or replaced, by another program between
    // two steps here.
    for (int iRound = 0; iRound < 8; ++iRound) {
        LockFd fd(::open(nativePath(asPath).constData(), O_RDWR | O_CLOEXEC));
        if (fd.get() < 0 && bDeniedErrno(errno))
            fd.reset(::open(nativePath(asPath).constData(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0 && errno == ENOENT) {
            const int made = makeLockFile(asPath, like);
            const int iErr = errno;
            if (made < 0 && iErr == EEXIST)
                continue;
            const QString sWhy =
                QStringLiteral("Cannot make the lock file %1: %2").arg(asPath, sErrnoText(iErr));
            if (made < 0 && bDeniedErrno(iErr))
                throw LockBlocked(sFolder, true, sWhy);
            if (made < 0)
                throw FileError(errPathFileAccess, sWhy);
            fd.reset(made);
        } else if (fd.get() < 0 && bDeniedErrno(errno)) {
            // Another account's lock that this one may not even read. Nobody holds it when
            // nobody holds the file it guards; that file is held while the replacement
            // is made, so nobody can take the old lock meanwhile and believe it theirs.
            const int iOpenErr = errno;
            LockFd guarded(::open(nativePath(asGuarded).constData(), O_RDONLY | O_CLOEXEC));
            if (guarded.get() < 0 && errno != ENOENT)
                throw LockBlocked(asPath, false,
                                  QStringLiteral("Cannot open the lock file %1: %2")
                                      .arg(asPath, sErrnoText(iOpenErr)));
            if (guarded.get() >= 0 && ::flock(guarded.get(), LOCK_EX | LOCK_NB) != 0)
                throw SharingViolation(asGuarded);
            if (!bFolderWritable(sFolder))
                throw LockBlocked(asPath, false,
                                  QStringLiteral("Cannot open the lock file %1: %2")
                                      .arg(asPath, sErrnoText(iOpenErr)),
                                  sFolder);
            const QString sNew = asPath + QStringLiteral(".new-") + QString::number(::getpid());
            ::unlink(nativePath(sNew).constData());
            LockFd fresh(makeLockFile(sNew, like));
            if (fresh.get() < 0 || ::flock(fresh.get(), LOCK_EX | LOCK_NB) != 0 ||
                ::rename(nativePath(sNew).constData(), nativePath(asPath).constData()) != 0) {
                const int iErr = errno;
                ::unlink(nativePath(sNew).constData());
                throw LockBlocked(asPath, false,
                                  QStringLiteral("Cannot replace the lock file %1: %2")
                                      .arg(asPath, sErrnoText(iErr)));
            }
            miFd = fresh.release();
            msPath = asPath;
            return;
        } else if (fd.get() < 0) {
            const int iErr = errno;
            throw FileError(
                errPathFileAccess,
                QStringLiteral("Cannot open the lock file %1: %2").arg(asPath, sErrnoText(iErr)));
        }
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            const int iErr = errno;
            if (iErr == EWOULDBLOCK)
                throw SharingViolation(asPath);
            throw FileError(errPathFileAccess,
                            QStringLiteral("Cannot lock %1: %2").arg(asPath, sErrnoText(iErr)));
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
    // After the group: a change of group may clear the set-group-id bit.
    (void)!::chmod(to.constData(), st.st_mode & 0777);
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

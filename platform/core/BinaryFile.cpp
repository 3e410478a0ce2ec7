#include "platform/core/BinaryFile.h"

#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <QtGlobal>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {
[[noreturn]] void throwErrno(int aiErr, const QString& asWhat, const QString& asPath) {
    throw ErrnoError(aiErr, asWhat, asPath);
}
// A test switch: -1 until read from its environment variable, then 0 or 1.
class StampSwitch {
public:
    explicit StampSwitch(const char* apVariable) : mpVariable(apVariable) {}
    bool bOn() {
        int i = miOn.load(std::memory_order_relaxed);
        if (i < 0) {
            i = qEnvironmentVariable(mpVariable) == QLatin1String("1") ? 1 : 0;
            miOn.store(i, std::memory_order_relaxed);
        }
        return i == 1;
    }
    void Set(bool abOn) { miOn.store(abOn ? 1 : 0, std::memory_order_relaxed); }

private:
    const char* mpVariable;
    std::atomic<int> miOn{-1};
};
StampSwitch gWholeSeconds("QV_TEST_WHOLE_SECOND_STAMPS");
StampSwitch gStill("QV_TEST_STILL_STAMPS");

FileStamp stampOf(const struct stat& st) {
    FileStamp out;
    out.iDevice = static_cast<uint64_t>(st.st_dev);
    out.iInode = static_cast<uint64_t>(st.st_ino);
    out.lLength = static_cast<int64_t>(st.st_size);
    out.lChangeSecs = static_cast<int64_t>(st.st_ctim.tv_sec);
    out.lChangeNanos = static_cast<int64_t>(st.st_ctim.tv_nsec);
    if (gStill.bOn()) {
        out.lChangeSecs = 1;
        out.lChangeNanos = 1;
    } else if (gWholeSeconds.bOn()) {
        out.lChangeNanos = 0;
    }
    return out;
}
} // namespace

void SetWholeSecondStamps(bool abOn) {
    gWholeSeconds.Set(abOn);
}

void SetStillStamps(bool abOn) {
    gStill.Set(abOn);
}

bool bStampOf(const QString& asPath, FileStamp& aStampBkt) {
    struct stat st {};
    if (::stat(QFile::encodeName(asPath).constData(), &st) != 0)
        return false;
    aStampBkt = stampOf(st);
    return true;
}

bool bSameFile(const QString& asA, const QString& asB) {
    FileStamp a;
    FileStamp b;
    return bStampOf(asA, a) && bStampOf(asB, b) && a.bSameFile(b);
}

bool bNamesOpenFile(int aiFd, const QString& asPath) {
    struct stat held {};
    FileStamp named;
    return aiFd >= 0 && ::fstat(aiFd, &held) == 0 && bStampOf(asPath, named) &&
           stampOf(held).bSameFile(named);
}

CBinaryFile::~CBinaryFile() {
    Close();
}

CBinaryFile::CBinaryFile(CBinaryFile&& other) noexcept
    : miFd(other.miFd), msPath(std::move(other.msPath)), mlPos(other.mlPos) {
    other.miFd = -1;
}

CBinaryFile& CBinaryFile::operator=(CBinaryFile&& other) noexcept {
    if (this != &other) {
        Close();
        miFd = other.miFd;
        msPath = std::move(other.msPath);
        mlPos = other.mlPos;
        other.miFd = -1;
    }
    return *this;
}

void CBinaryFile::Open(const QString& asPath, ShareMode aeMode) {
    Close();
    const QByteArray native = QFile::encodeName(asPath);
    const bool bGlance = aeMode == ShareMode::Glance;
    const int access = aeMode == ShareMode::SharedRead || bGlance ? O_RDONLY : O_RDWR;
    // A new file gets what the user's umask leaves of read and write for all, as any
    // program's files do: in a folder a group shares, its members may write it.
    // Without waiting: a named pipe opened for reading would wait for a writer.
    int fd =
        ::open(native.constData(), access | (bGlance ? 0 : O_CREAT) | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0 && aeMode == ShareMode::SharedRead && errno == EACCES)
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A file this account may read but not write (one the user made read-only, or on a
    // disk that may not be written) is still held from others to be read: a job copied to
    // another place needs no more, and its exclusive lock holds on a file open for reading.
    if (fd < 0 && aeMode == ShareMode::NoReadByOthers && (errno == EACCES || errno == EROFS))
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throwErrno(errno, QStringLiteral("Cannot open"), asPath);
    // Only a regular file is one of the program's files: a folder, a named pipe or a
    // device that bears the name is refused, never read or waited on.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int iErr = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        throw ErrnoError(iErr, QStringLiteral("Cannot open (it is not a file)"), asPath,
                         errPathFileAccess);
    }
    (void)!::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const int lock =
        (aeMode == ShareMode::Exclusive || aeMode == ShareMode::NoReadByOthers) ? LOCK_EX : LOCK_SH;
    if (!bGlance && ::flock(fd, lock | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            throw SharingViolation(asPath);
        throwErrno(err, QStringLiteral("Cannot lock"), asPath);
    }
    miFd = fd;
    msPath = asPath;
    mlPos = 0;
}

void CBinaryFile::Close() {
    if (miFd >= 0) {
        ::close(miFd); // releases the lock
        miFd = -1;
    }
}

QByteArray CBinaryFile::Get(int64_t alPos, int64_t alCount) {
    if (alPos < 1)
        throw ErrnoError(EINVAL, QStringLiteral("Bad record position %1 in").arg(alPos), msPath,
                         errPathFileAccess);
    mlPos = alPos - 1;
    return Get(alCount);
}

QByteArray CBinaryFile::Get(int64_t alCount) {
    if (miFd < 0)
        throw ErrnoError(EBADF, QStringLiteral("File not open"), msPath, errPathFileAccess);
    // Not zero-filled first: every byte kept is read, and the rest is cut off below.
    QByteArray out(static_cast<qsizetype>(std::max<int64_t>(alCount, 0)), Qt::Uninitialized);
    int64_t done = 0;
    while (done < alCount) {
        const ssize_t n = ::pread(miFd, out.data() + done, alCount - done, mlPos + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwErrno(errno, QStringLiteral("Cannot read"), msPath);
        }
        if (n == 0)
            break;
        done += n;
    }
    out.truncate(done);
    mlPos += done;
    return out;
}

void CBinaryFile::Put(int64_t alPos, const QByteArray& ayBytes) {
    if (alPos < 1)
        throw ErrnoError(EINVAL, QStringLiteral("Bad record position %1 in").arg(alPos), msPath,
                         errPathFileAccess);
    mlPos = alPos - 1;
    Put(ayBytes);
}

void CBinaryFile::Put(const QByteArray& ayBytes) {
    if (miFd < 0)
        throw ErrnoError(EBADF, QStringLiteral("File not open"), msPath, errPathFileAccess);
    int64_t done = 0;
    while (done < ayBytes.size()) {
        const ssize_t n =
            ::pwrite(miFd, ayBytes.constData() + done, ayBytes.size() - done, mlPos + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwErrno(errno, QStringLiteral("Cannot write"), msPath);
        }
        done += n;
    }
    mlPos += done;
}

bool CBinaryFile::bNamedBy(const QString& asPath) const {
    return bNamesOpenFile(miFd, asPath);
}

FileStamp CBinaryFile::Stamp() const {
    struct stat st {};
    if (miFd < 0 || ::fstat(miFd, &st) != 0)
        throwErrno(miFd < 0 ? EBADF : errno, QStringLiteral("Cannot measure"), msPath);
    return stampOf(st);
}

int64_t CBinaryFile::lLength() const {
    if (miFd < 0)
        return 0;
    struct stat st {};
    if (::fstat(miFd, &st) != 0)
        throwErrno(errno, QStringLiteral("Cannot measure"), msPath);
    return st.st_size;
}

void CBinaryFile::Truncate(int64_t alLength) {
    if (miFd < 0 || ::ftruncate(miFd, alLength) != 0)
        throwErrno(miFd < 0 ? EBADF : errno, QStringLiteral("Cannot truncate"), msPath);
}

bool CBinaryFile::bReserve(int64_t alPos, int64_t alCount) {
    if (miFd < 0)
        throwErrno(EBADF, QStringLiteral("Cannot reserve room in"), msPath);
    if (alCount <= 0)
        return true;
    for (;;) {
        if (::fallocate(miFd, FALLOC_FL_KEEP_SIZE, alPos - 1, alCount) == 0)
            return true;
        const int err = errno;
        if (err == EINTR)
            continue;
        if (err == EOPNOTSUPP || err == ENOSYS)
            return false;
        // Blocks taken before the disk ran out lie past the file's end: cut to its own
        // length, the file gives them back to the disk (its bytes and length as they were).
        struct stat st {};
        if (::fstat(miFd, &st) == 0)
            (void)!::ftruncate(miFd, st.st_size);
        throwErrno(err, QStringLiteral("Cannot reserve room in"), msPath);
    }
}

void CBinaryFile::Flush() {
    if (miFd >= 0 && ::fsync(miFd) != 0)
        throwErrno(errno, QStringLiteral("Cannot flush"), msPath);
}

} // namespace plat

#include "platform/core/FileSystem.h"

#include "platform/core/Errors.h"
#include "platform/core/SharedFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {
QString gsMediaOverride;
bool gbMediaOverridden = false;
QString gsProgramFolderOverride;

// A step that fails before or without a system call fails as the system would: with the
// error number the call would have given (a missing file, a name taken, links in a loop).
[[noreturn]] void fail(int aiErr, const QString& asWhat, const QString& asPath, int aiNumber = 0) {
    throw ErrnoError(aiErr, asWhat, asPath, aiNumber);
}

// The program's number for the system's error number aiErr.
int iNumberOfErrno(int aiErr) {
    switch (aiErr) {
    case ENOENT:
    case ENOTDIR:
        return errPathNotFound;
    case ENOSPC:
    case EDQUOT:
        return errDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return errPermissionDenied;
    default:
        return errPathFileAccess;
    }
}
} // namespace

FileError ErrnoError(int aiErr, const QString& asWhat, const QString& asPath, int aiNumber) {
    return FileError(aiNumber != 0 ? aiNumber : iNumberOfErrno(aiErr),
                     QStringLiteral("%1 %2: %3")
                         .arg(asWhat, asPath, QString::fromLocal8Bit(std::strerror(aiErr))),
                     aiErr, asPath);
}

bool bFileExists(const QString& asPath) {
    const QFileInfo fi(asPath);
    return fi.exists() && !fi.isDir();
}

bool bDirExists(const QString& asPath) {
    return QFileInfo(asPath).isDir();
}

PathKind ePathKind(const QString& asPath) {
    const QByteArray native = QFile::encodeName(asPath);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? PathKind::File : PathKind::NotAFile;
    if (::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return PathKind::DeadLink;
    return PathKind::Missing;
}

void MkDir(const QString& asPath) {
    if (bDirExists(asPath))
        return;
    // The missing parents first, each as the system makes it, so a failure keeps its number
    // and names the folder that could not be made.
    const QString sParent = QFileInfo(QDir::cleanPath(asPath)).path();
    if (sParent != QDir::cleanPath(asPath) && !bDirExists(sParent))
        MkDir(sParent);
    if (::mkdir(QFile::encodeName(asPath).constData(), 0777) != 0 && errno != EEXIST)
        throw ErrnoError(errno, QStringLiteral("Cannot create the folder"), asPath,
                         errPathFileAccess);
    if (!bDirExists(asPath))
        fail(EEXIST, QStringLiteral("Cannot create the folder"), asPath, errPathFileAccess);
}

void FileCopy(const QString& asFrom, const QString& asTo) {
    if (!bFileExists(asFrom))
        fail(ENOENT, QStringLiteral("File not found"), asFrom, errFileNotFound);
    // Each failure keeps the system's number and names the file it came from: the source
    // read, or the copy written.
    QFile src(asFrom);
    errno = 0;
    if (!src.open(QIODevice::ReadOnly))
        throw ErrnoError(errno != 0 ? errno : EACCES, QStringLiteral("Cannot read"), asFrom,
                         errPermissionDenied);
    // A new copy is made closed to others before a byte of the source goes in.
    const bool bNew = !QFileInfo::exists(asTo) && !bIsLink(asTo);
    if (bNew)
        MakeFileLike(asTo, asFrom);
    QFile dst(asTo);
    errno = 0;
    if (!dst.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The open's own errno, as far as the system left it.
        const int iErr = errno;
        throw ErrnoError(iErr, QStringLiteral("Cannot write"), asTo,
                         bDirExists(QFileInfo(asTo).path()) ? errPermissionDenied
                                                            : errPathNotFound);
    }
    while (!src.atEnd()) {
        errno = 0;
        const QByteArray chunk = src.read(1 << 20);
        if (chunk.isEmpty() && src.error() != QFileDevice::NoError)
            throw ErrnoError(errno != 0 ? errno : EIO, QStringLiteral("Cannot read"), asFrom,
                             errPathFileAccess);
        errno = 0;
        if (dst.write(chunk) != chunk.size())
            throw ErrnoError(errno != 0 ? errno : ENOSPC, QStringLiteral("Cannot write"), asTo,
                             errDiskFull);
    }
    errno = 0;
    if (!dst.flush())
        throw ErrnoError(errno != 0 ? errno : ENOSPC, QStringLiteral("Cannot write"), asTo,
                         errDiskFull);
    if (::fsync(dst.handle()) != 0)
        throw ErrnoError(errno, QStringLiteral("Cannot write"), asTo);
    if (bNew)
        KeepModeAndGroup(asFrom, asTo);
}

void LinkOrCopy(const QString& asFrom, const QString& asTo) {
    if (!bFileExists(asFrom))
        fail(ENOENT, QStringLiteral("File not found"), asFrom, errFileNotFound);
    if (QFileInfo::exists(asTo))
        fail(EEXIST, QStringLiteral("File already exists"), asTo, errPathFileAccess);
    // Through a symbolic link to its file: a second name of the link would follow the
    // link's file wherever it changes.
    if (::linkat(AT_FDCWD, QFile::encodeName(asFrom).constData(), AT_FDCWD,
                 QFile::encodeName(asTo).constData(), AT_SYMLINK_FOLLOW) == 0)
        return;
    // File systems without hard links (removable media) get a copy.
    FileCopy(asFrom, asTo);
}

bool bIsLink(const QString& asPath) {
    struct stat st {};
    return ::lstat(QFile::encodeName(asPath).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QString sLinkText(const QString& asPath) {
    const QByteArray native = QFile::encodeName(asPath);
    QByteArray ay(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(native.constData(), ay.data(), static_cast<size_t>(ay.size()));
        if (n < 0)
            fail(errno, QStringLiteral("Cannot read the link"), asPath, errPathFileAccess);
        if (n < ay.size())
            return QFile::decodeName(ay.left(n));
        ay.resize(ay.size() * 2);
    }
}

QString sLinkStep(const QString& asPath) {
    const QString sText = sLinkText(asPath);
    const QFileInfo next(QDir::isAbsolutePath(sText) ? sText
                                                     : QFileInfo(asPath).path() + '/' + sText);
    // The folder as the system finds it (a ".." after a linked folder leads out of the
    // folder the link leads to); written out plainly when it is gone.
    QString sFolder = next.dir().canonicalPath();
    if (sFolder.isEmpty())
        sFolder = QDir::cleanPath(next.path());
    return sJoinPath(sFolder, next.fileName());
}

QString sLinkTarget(const QString& asPath) {
    // As many links as the system itself follows in one path.
    constexpr int kMaxLinks = 40;
    QString sPath = asPath;
    for (int i = 0; i < kMaxLinks; ++i) {
        if (!bIsLink(sPath))
            return sPath;
        sPath = sLinkStep(sPath);
    }
    fail(ELOOP, QStringLiteral("Cannot follow the link"), asPath, errPathFileAccess);
}

void MakeLink(const QString& asText, const QString& asLink) {
    if (::symlink(QFile::encodeName(asText).constData(), QFile::encodeName(asLink).constData()) !=
        0) {
        const int iErr = errno;
        throw ErrnoError(iErr, QStringLiteral("Cannot make the link"), asLink,
                         iErr == EEXIST ? errPathFileAccess : errPermissionDenied);
    }
}

bool bOneFolder(const QString& asA, const QString& asB) {
    return QDir::cleanPath(QFileInfo(asA).absolutePath()) ==
           QDir::cleanPath(QFileInfo(asB).absolutePath());
}

QString sNewLinkText(const QString& asText, const QString& asStep, bool abOneFolder) {
    return abOneFolder || QDir::isAbsolutePath(asText) ? asText : asStep;
}

QString sLinkTextLike(const QString& asOldLink, const QString& asNewLink) {
    return sNewLinkText(sLinkText(asOldLink), sLinkStep(asOldLink),
                        bOneFolder(asOldLink, asNewLink));
}

QString sLinkTextTo(const QString& asFile, const QString& asLink) {
    return sNewLinkText(QFileInfo(asFile).fileName(), asFile, bOneFolder(asFile, asLink));
}

void FlushFolder(const QString& asFolder) {
    const int fd = ::open(QFile::encodeName(asFolder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        fail(errno, QStringLiteral("Cannot open the folder"), asFolder, errPathNotFound);
    const int iResult = ::fsync(fd);
    const int iErr = errno;
    ::close(fd);
    // Some file systems cannot flush a folder (EINVAL): their renames are as durable as
    // they get.
    if (iResult != 0 && iErr != EINVAL)
        throw ErrnoError(iErr, QStringLiteral("Cannot flush the folder"), asFolder, errDiskFull);
}

int NameCalls::iRenameNoReplace(const char* apFrom, const char* apTo) const {
    return ::renameat2(AT_FDCWD, apFrom, AT_FDCWD, apTo, RENAME_NOREPLACE);
}

int NameCalls::iLink(const char* apFrom, const char* apTo) const {
    return ::link(apFrom, apTo);
}

int NameCalls::iUnlink(const char* apPath) const {
    return ::unlink(apPath);
}

void Name(const QString& asFrom, const QString& asTo) {
    static const NameCalls kSystem;
    Name(asFrom, asTo, kSystem);
}

void Name(const QString& asFrom, const QString& asTo, const NameCalls& arCalls) {
    // A link is renamed itself, wherever it leads (nowhere too).
    if (!QFileInfo::exists(asFrom) && !bIsLink(asFrom))
        fail(ENOENT, QStringLiteral("File not found"), asFrom, errFileNotFound);
    if (QFileInfo::exists(asTo) || bIsLink(asTo))
        fail(EEXIST, QStringLiteral("File already exists"), asTo, errPathFileAccess);
    // The name is taken in the same step as it is checked: a file that comes under it
    // between the check above and the rename is never replaced.
    const QByteArray yFrom = QFile::encodeName(asFrom);
    const QByteArray yTo = QFile::encodeName(asTo);
    if (arCalls.iRenameNoReplace(yFrom.constData(), yTo.constData()) == 0)
        return;
    int iErr = errno;
    if (iErr == EINVAL || iErr == ENOSYS || iErr == EOPNOTSUPP) {
        // A file system that cannot rename without replacing: a second name made (which
        // fails where the name is taken; a link is linked itself), then the first removed.
        if (arCalls.iLink(yFrom.constData(), yTo.constData()) == 0) {
            if (arCalls.iUnlink(yFrom.constData()) == 0)
                return;
            iErr = errno;
            // Gone meanwhile: the file bears the new name alone, as renamed.
            if (iErr == ENOENT)
                return;
            // Both names would stand: the second one goes again, so nothing is renamed,
            // where it still names the file (else another program's file bears it now).
            struct stat from {};
            struct stat to {};
            if (::lstat(yFrom.constData(), &from) == 0 && ::lstat(yTo.constData(), &to) == 0 &&
                from.st_dev == to.st_dev && from.st_ino == to.st_ino)
                (void)arCalls.iUnlink(yTo.constData());
        } else {
            iErr = errno;
        }
    }
    if (iErr == EEXIST)
        fail(EEXIST, QStringLiteral("File already exists"), asTo, errPathFileAccess);
    throw ErrnoError(iErr, QStringLiteral("Cannot rename"), asFrom, errPathFileAccess);
}

void ReplaceFile(const QString& asFrom, const QString& asTo) {
    if (std::rename(QFile::encodeName(asFrom).constData(), QFile::encodeName(asTo).constData()) !=
        0) {
        const int iErr = errno;
        throw ErrnoError(iErr, QStringLiteral("Cannot rename %1 to").arg(asFrom), asTo,
                         iErr == ENOENT ? errFileNotFound : errPathFileAccess);
    }
}

void Kill(const QString& asPath) {
    if (!bFileExists(asPath) && !bIsLink(asPath))
        fail(ENOENT, QStringLiteral("File not found"), asPath, errFileNotFound);
    // A symbolic link goes itself, never the file it leads to.
    if (::unlink(QFile::encodeName(asPath).constData()) != 0) {
        const int iErr = errno;
        throw ErrnoError(iErr, QStringLiteral("Cannot delete"), asPath, errPermissionDenied);
    }
}

int64_t FileLen(const QString& asPath) {
    const QFileInfo fi(asPath);
    if (!fi.exists())
        fail(ENOENT, QStringLiteral("File not found"), asPath, errFileNotFound);
    return fi.size();
}

QStringList Dir(const QString& asFolder, const QString& asPattern) {
    QDir dir(asFolder);
    if (!dir.exists())
        return {};
    // Name filters match without regard to letter case unless told otherwise.
    return dir.entryList({asPattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QString sJoinPath(const QString& asFolder, const QString& asName) {
    if (asFolder.isEmpty())
        return asName;
    if (asFolder.endsWith('/'))
        return asFolder + asName;
    return asFolder + '/' + asName;
}

QString sRemovableMediaFolder() {
    if (gbMediaOverridden)
        return gsMediaOverride;
    const QString user = qEnvironmentVariable("USER");
    for (const QString& base :
         {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user}) {
        const QDir d(base);
        if (!d.exists())
            continue;
        for (const QString& sub : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString path = d.filePath(sub);
            if (QFileInfo(path).isWritable())
                return path;
        }
    }
    return {};
}

void SetRemovableMediaFolder(const QString& asFolder) {
    gbMediaOverridden = !asFolder.isEmpty();
    gsMediaOverride = asFolder;
}

QString sProgramFolder() {
    if (!gsProgramFolderOverride.isEmpty())
        return gsProgramFolderOverride;
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& asFolder) {
    gsProgramFolderOverride = asFolder;
}

} // namespace plat

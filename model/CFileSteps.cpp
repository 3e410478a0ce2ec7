#include "model/CFileSteps.h"

#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/SharedFolder.h"

#include <cerrno>
#include <QDir>
#include <QFileInfo>

const QString& CFileSteps::sTempSuffix() {
    static const QString s = QStringLiteral(".saving");
    return s;
}

const QString& CFileSteps::sAsideSuffix() {
    static const QString s = QStringLiteral(".as-found");
    return s;
}

void CFileSteps::TryRemove(const QString& asPath) {
    try {
        if (plat::bFileExists(asPath) || plat::bIsLink(asPath))
            plat::Kill(asPath);
    } catch (const plat::QvError&) {
        // Best effort: a leftover temporary file harms nothing.
    }
}

QString CFileSteps::sFreeTempName(const QString& asFor) {
    QString sTemp = asFor + sTempSuffix();
    for (int i = 2; i < 1000; ++i) {
        TryRemove(sTemp);
        // Free only where nothing bears the name, not even a link that leads nowhere.
        if (plat::ePathKind(sTemp) == plat::PathKind::Missing)
            break;
        sTemp = asFor + QLatin1Char('-') + QString::number(i) + sTempSuffix();
    }
    return sTemp;
}

QByteArray CFileSteps::GetBytes(plat::CBinaryFile& arFile, int64_t alPos, int64_t alCount) {
    return arFile.Get(alPos, alCount);
}

void CFileSteps::PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) {
    arFile.Put(alPos, ayBytes);
}

void CFileSteps::TruncateFile(plat::CBinaryFile& arFile, int64_t alLength) {
    arFile.Truncate(alLength);
}

bool CFileSteps::bReserveRoom(plat::CBinaryFile& arFile, int64_t alPos, int64_t alCount) {
    return arFile.bReserve(alPos, alCount);
}

void CFileSteps::FlushFile(plat::CBinaryFile& arFile) {
    arFile.Flush();
}

void CFileSteps::RenameOver(const QString& asFrom, const QString& asTo) {
    plat::ReplaceFile(asFrom, asTo);
}

void CFileSteps::Rename(const QString& asFrom, const QString& asTo) {
    plat::Name(asFrom, asTo);
}

void CFileSteps::RemoveFile(const QString& asPath) {
    plat::Kill(asPath);
}

void CFileSteps::FlushFolder(const QString& asFolder) {
    plat::FlushFolder(asFolder);
}

void CFileSteps::OpenJobFile(plat::CBinaryFile& arFile, const QString& asPath,
                             plat::ShareMode aeMode) {
    arFile.Open(asPath, aeMode);
}

bool CFileSteps::bMayReplace(const QString& asPath) {
    return plat::bMayReplace(asPath);
}

void CFileSteps::MakeLink(const QString& asText, const QString& asLink) {
    plat::MakeLink(asText, asLink);
}

void CFileSteps::MakeFile(const QString& asPath, const QString& asFrom) {
    plat::MakeFileLike(asPath, asFrom);
}

void CFileSteps::CopyWholeFile(const QString& asFrom, const QString& asTo) {
    plat::FileCopy(asFrom, asTo);
}

void CFileSteps::TakeLock(plat::CLockFile& arLock, const QString& asLock,
                          const QString& asGuarded) {
    arLock.Take(asLock, asGuarded);
}

void CFileSteps::MakeFolder(const QString& asPath) {
    plat::MkDir(asPath);
}

namespace {

const QString kWhyNotAFile =
    QStringLiteral("what bears its name is not a file (a folder or a device, for example)");
const QString kWhyReadOnlyFile = QStringLiteral("the file is read-only");
const QString kWhyNoPermissionFile = QStringLiteral("you have no permission to write the file");
const QString kWhyNoPermissionRead = QStringLiteral("you have no permission to read the file");
const QString kWhyReadOnlyDisk = QStringLiteral("the disk may not be written");
const QString kWhyNoPermissionFolder =
    QStringLiteral("you have no permission to write in its folder");
const QString kWhyDiskFull = QStringLiteral("the disk is full");
const QString kWhyFolderGone =
    QStringLiteral("the folder is not there (is the disk it is on connected?)");
const QString kWhyFileGone =
    QStringLiteral("the file is not there any more (another program may have moved or deleted "
                   "it)");
const QString kWhyOthersFile = QStringLiteral(
    "the file is another user's, in a shared folder where only its owner may delete it");
const QString kWhyNameTaken =
    QStringLiteral("something in its folder already bears the name it is made under (a "
                   "folder or a file, for example)");
const QString kWhyInUse = QStringLiteral("another program is using it right now");
const QString kWhyDiskTrouble =
    QStringLiteral("the disk could not be read or written (it may be disconnected or damaged)");
const QString kWhyUnknown =
    QStringLiteral("the system refused it (the disk may be disconnected, damaged or full)");
const QString kWhyLeadsElsewhere = QStringLiteral("a link made there would lead elsewhere");

// What the folder of asPath shows: a missing folder, one this account may not write in (or
// whose disk may not be written); "" when it may be written.
QString sFolderObstacle(const QString& asPath) {
    const QString sFolder = QFileInfo(asPath).path();
    if (!plat::bDirExists(sFolder))
        return kWhyFolderGone;
    switch (plat::eFolderObstacle(sFolder)) {
    case plat::WriteObstacle::ReadOnlyDisk:
        return kWhyReadOnlyDisk;
    case plat::WriteObstacle::None:
        return QString();
    default:
        return kWhyNoPermissionFolder;
    }
}

// What the failure itself says: its system number, else its program number.
QString sFailureSays(CFileSteps::Act aeAct, const plat::QvError& arError) {
    using Act = CFileSteps::Act;
    if (dynamic_cast<const plat::SharingViolation*>(&arError))
        return kWhyInUse;
    const auto* pFile = dynamic_cast<const plat::FileError*>(&arError);
    const QString& sNoPermission = aeAct == Act::Write  ? kWhyNoPermissionFile
                                   : aeAct == Act::Read ? kWhyNoPermissionRead
                                                        : kWhyNoPermissionFolder;
    // A file deleted or read that is not there; a new file whose folder is not.
    const QString& sGone =
        aeAct == Act::Remove || aeAct == Act::Read ? kWhyFileGone : kWhyFolderGone;
    switch (pFile ? pFile->iSystemError() : 0) {
    case 0:
        break;
    case EACCES:
    case EPERM:
        return sNoPermission;
    case EROFS:
        return kWhyReadOnlyDisk;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kWhyDiskFull;
    case ENOENT:
    case ENOTDIR:
        return sGone;
    case EISDIR:
    case EEXIST:
        // A new file's own name is taken (its temporary name, say): never the user's doing.
        return aeAct == Act::MakeIn ? kWhyNameTaken : kWhyNotAFile;
    case EIO:
    case ENXIO:
    case ENODEV:
        return kWhyDiskTrouble;
    default:
        return kWhyUnknown;
    }
    switch (arError.iNumber()) {
    case plat::errDiskFull:
        return kWhyDiskFull;
    case plat::errPermissionDenied:
        return sNoPermission;
    case plat::errPathNotFound:
        return kWhyFolderGone;
    case plat::errFileNotFound:
        return sGone;
    case plat::errDeviceUnavailable:
        return kWhyDiskTrouble;
    default:
        return kWhyUnknown;
    }
}

} // namespace

QString CFileSteps::sWhyNot(Act aeAct, const QString& asPath, const plat::QvError& arError) {
    switch (aeAct) {
    case Act::Write:
        switch (plat::eWriteObstacle(asPath)) {
        case plat::WriteObstacle::NotAFile:
            return kWhyNotAFile;
        case plat::WriteObstacle::ReadOnly:
            return kWhyReadOnlyFile;
        case plat::WriteObstacle::NoPermission:
            return kWhyNoPermissionFile;
        case plat::WriteObstacle::ReadOnlyDisk:
            return kWhyReadOnlyDisk;
        case plat::WriteObstacle::FolderNoPermission:
            return kWhyNoPermissionFolder;
        case plat::WriteObstacle::None:
            break;
        }
        break;
    case Act::MakeIn:
        if (const QString sWhy = sFolderObstacle(asPath); !sWhy.isEmpty())
            return sWhy;
        break;
    case Act::Remove:
        if (plat::ePathKind(asPath) == plat::PathKind::Missing)
            return kWhyFileGone;
        if (const QString sWhy = sFolderObstacle(asPath); !sWhy.isEmpty())
            return sWhy;
        if (!plat::bMayReplace(asPath))
            return kWhyOthersFile;
        break;
    case Act::Read:
        // Another program's hold shows in the failure alone.
        if (dynamic_cast<const plat::SharingViolation*>(&arError))
            return kWhyInUse;
        switch (plat::ePathKind(asPath)) {
        case plat::PathKind::Missing:
            return kWhyFileGone;
        case plat::PathKind::NotAFile:
        case plat::PathKind::DeadLink:
            return kWhyNotAFile;
        case plat::PathKind::File:
            break;
        }
        if (!plat::bReadPermitted(asPath))
            return kWhyNoPermissionRead;
        break;
    }
    return sFailureSays(aeAct, arError);
}

CFileSteps::Refusal CFileSteps::WhyNot(Act aeAct, const QString& asPath,
                                       const plat::QvError& arError) {
    const QString sWhy = sWhyNot(aeAct, asPath, arError);
    return Refusal{sWhy, sWhere(sWhy, asPath)};
}

QString CFileSteps::sWhere(const QString& asWhy, const QString& asPath) {
    // A reason that speaks of the folder names the folder, never a file in it.
    if (asWhy == kWhyNoPermissionFolder || asWhy == kWhyFolderGone)
        return QFileInfo(asPath).path();
    return asPath;
}

bool CFileSteps::bFailedAt(const plat::QvError& arError, const QString& asPath) {
    const auto* pFile = dynamic_cast<const plat::FileError*>(&arError);
    if (!pFile || pFile->sPath().isEmpty())
        return false;
    return QDir::cleanPath(pFile->sPath()) == QDir::cleanPath(asPath) ||
           plat::bSameFile(pFile->sPath(), asPath);
}

const QString& CFileSteps::sWhyLeadsElsewhere() {
    return kWhyLeadsElsewhere;
}

bool CFileSteps::bSaidAsItIs(const plat::QvError& arError) {
    const auto* pFile = dynamic_cast<const plat::FileError*>(&arError);
    return !pFile || pFile->bSaid();
}

QString CFileSteps::sWhyNotWritten(const QString& asFile, const plat::QvError& arError) {
    return sWhyNot(Act::Write, asFile, arError);
}

namespace {
QByteArray readWhole(const QString& asPath) {
    plat::CBinaryFile file(asPath, plat::ShareMode::SharedRead);
    return file.Get(1, file.lLength());
}
} // namespace

void CFileSteps::WriteFlushed(const QString& asPath, const QByteArray& ayBytes,
                              const QString& asIncomplete, const QString& asFrom) {
    MakeFile(asPath, asFrom);
    plat::CBinaryFile file(asPath, plat::ShareMode::Exclusive);
    TruncateFile(file, 0);
    PutBytes(file, 1, ayBytes);
    FlushFile(file);
    if (file.lLength() != ayBytes.size())
        throw plat::ErrnoError(ENOSPC, asIncomplete, asPath, plat::errDiskFull);
    file.Close();
    plat::KeepModeAndGroup(asFrom, asPath);
}

void CFileSteps::WriteInPlace(const QString& asPath, const QByteArray& ayBytes) {
    plat::CBinaryFile file(asPath, plat::ShareMode::Unrestricted);
    const QByteArray ayBefore = file.Get(1, file.lLength());
    // The room the new bytes take past the file's end first: a full disk refuses them with
    // the file as it was, before any byte goes in.
    if (ayBytes.size() > ayBefore.size())
        bReserveRoom(file, ayBefore.size() + 1, ayBytes.size() - ayBefore.size());
    try {
        PutBytes(file, 1, ayBytes);
        TruncateFile(file, ayBytes.size());
        FlushFile(file);
        if (file.lLength() != ayBytes.size())
            throw plat::ErrnoError(ENOSPC, QStringLiteral("Incomplete:"), asPath,
                                   plat::errDiskFull);
    } catch (...) {
        try {
            PutBytes(file, 1, ayBefore);
            TruncateFile(file, ayBefore.size());
            FlushFile(file);
        } catch (const plat::QvError&) {
            // The backup kept before holds them.
        }
        throw;
    }
}

void CFileSteps::KeepBackup(const QString& asFrom, const QString& asBackup, bool abCopy) {
    try {
        if (plat::bFileExists(asBackup) && !bMayReplace(asBackup)) {
            WriteInPlace(asBackup, readWhole(asFrom));
            return;
        }
        const QString sTemp = sFreeTempName(asBackup);
        try {
            if (abCopy)
                WriteFlushed(sTemp, readWhole(asFrom), QStringLiteral("The backup is incomplete."),
                             asFrom);
            else
                plat::LinkOrCopy(asFrom, sTemp);
            RenameOver(sTemp, asBackup);
        } catch (...) {
            TryRemove(sTemp);
            throw;
        }
    } catch (const plat::QvError&) {
        // The backup is a convenience: the save goes on without it.
    }
}

QString CFileSteps::WriteTempFile(const QString& asFinal, const QByteArray& ayImage,
                                  const QString& asLike) {
    const QString sTemp = sFreeTempName(asFinal);
    try {
        // The new file keeps the permissions and group of the one it replaces, so every
        // account that could write it still can, and no other.
        WriteFlushed(sTemp, ayImage, QStringLiteral("The new Job file is incomplete."),
                     asLike.isEmpty() ? asFinal : asLike);
    } catch (...) {
        TryRemove(sTemp);
        throw;
    }
    return sTemp;
}

void CFileSteps::ReplaceWithTemp(const QString& asTemp, const QString& asFinal,
                                 const QString& asBackupOf, const QString& asBackup) {
    try {
        // Another account's file in a shared folder with the sticky bit cannot be
        // replaced: it is written in place, its backup kept first as a copy (a second
        // name of the file would change with it).
        const bool bInPlace = plat::bFileExists(asFinal) && !bMayReplace(asFinal);
        // The backup is a second name of the old file, which keeps its own name until
        // the new file replaces it in one step: the job's name never stands empty.
        if (!asBackupOf.isEmpty() && plat::bFileExists(asBackupOf))
            KeepBackup(asBackupOf, asBackup, bInPlace);
        if (bInPlace) {
            WriteInPlace(asFinal, readWhole(asTemp));
            TryRemove(asTemp);
        } else {
            RenameOver(asTemp, asFinal);
        }
    } catch (...) {
        TryRemove(asTemp);
        throw;
    }
    FlushFolder(QFileInfo(asFinal).path());
}

void CFileSteps::WriteWholeFile(const QString& asFinal, const QByteArray& ayImage,
                                const QString& asLike) {
    ReplaceWithTemp(WriteTempFile(asFinal, ayImage, asLike), asFinal, QString(), QString());
}

QString CFileSteps::CopyAside(const QString& asPath, const QByteArray& ayFound, QString* apWhyBkt) {
    QString sAside;
    for (int i = 1; i < 1000; ++i) {
        sAside = asPath + sAsideSuffix();
        if (i > 1)
            sAside += QLatin1Char('-') + QString::number(i);
        if (!plat::bFileExists(sAside))
            break;
        // The same damaged file opened again: the copy kept before serves.
        if (QFileInfo(sAside).size() == ayFound.size()) {
            try {
                plat::CBinaryFile kept(sAside, plat::ShareMode::SharedRead);
                if (kept.Get(1, ayFound.size()) == ayFound)
                    return sAside;
            } catch (const plat::QvError&) {
                // Not readable: another name is taken.
            }
        }
    }
    // Written under a temporary name and named only once whole.
    const QString sTemp = sFreeTempName(sAside);
    try {
        WriteFlushed(sTemp, ayFound, QStringLiteral("The copy is incomplete."), asPath);
        RenameOver(sTemp, sAside);
        FlushFolder(QFileInfo(sAside).path());
        return sAside;
    } catch (const plat::QvError& e) {
        TryRemove(sTemp);
        // The copy is a new file in the job file's folder: why is said of that folder,
        // never of the file copied.
        if (apWhyBkt)
            *apWhyBkt = sWhyNot(Act::MakeIn, sAside, e);
        return QString();
    }
}

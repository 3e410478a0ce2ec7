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

void CFileSteps::LinkOrCopy(const QString& asFrom, const QString& asTo) {
    plat::LinkOrCopy(asFrom, asTo);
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

using Reason = CFileSteps::Reason;

// Each reason in the program's words; one that speaks of a folder also as said of the
// folder by its role (%1: "the Cold Storage folder").
struct ReasonWords {
    Reason eReason;
    QString sText;
    QString sOfRole; // "" for a reason of a file
};
const ReasonWords kReasons[] = {
    {Reason::NotAFile,
     QStringLiteral("what bears its name is not a file (a folder or a device, for example)"),
     {}},
    {Reason::ReadOnlyFile, QStringLiteral("the file is read-only"), {}},
    {Reason::NoPermissionFile, QStringLiteral("you have no permission to write the file"), {}},
    {Reason::NoPermissionRead, QStringLiteral("you have no permission to read the file"), {}},
    {Reason::ReadOnlyDisk, QStringLiteral("the disk may not be written"), {}},
    {Reason::NoPermissionFolder, QStringLiteral("you have no permission to write in its folder"),
     QStringLiteral("you have no permission to write in %1")},
    {Reason::DiskFull, QStringLiteral("the disk is full"), {}},
    {Reason::FolderGone,
     QStringLiteral("the folder is not there (is the disk it is on connected?)"),
     QStringLiteral("%1 is not there (is the disk it is on connected?)")},
    {Reason::FileForFolder, QStringLiteral("a file stands where its folder goes"),
     QStringLiteral("a file stands where %1 goes")},
    {Reason::FileGone,
     QStringLiteral("the file is not there any more (another program may have moved or deleted "
                    "it)"),
     {}},
    {Reason::OthersFile,
     QStringLiteral(
         "the file is another user's, in a shared folder where only its owner may delete it"),
     {}},
    {Reason::NameTaken,
     QStringLiteral("something in its folder already bears the name it is made under (a "
                    "folder or a file, for example)"),
     {}},
    {Reason::InUse, QStringLiteral("another program is using it right now"), {}},
    {Reason::DiskTrouble,
     QStringLiteral("the disk could not be read or written (it may be disconnected or damaged)"),
     {}},
    {Reason::Unknown,
     QStringLiteral("the system refused it (the disk may be disconnected, damaged or full)"),
     {}},
};

const ReasonWords* pWordsOf(Reason aeReason) {
    for (const ReasonWords& w : kReasons)
        if (w.eReason == aeReason)
            return &w;
    return nullptr;
}

const QString kWhyLeadsElsewhere = QStringLiteral("a link made there would lead elsewhere");

// A reason and the place it speaks of.
struct Found {
    Reason eReason = Reason::Other;
    QString sWhere;
};

bool bIsFolder(const QString& asPath) {
    return plat::bDirExists(asPath);
}

// Something that is no folder stands at asPath (a file, a device, a link that leads
// nowhere): nothing can be made in it, nor a folder in its place.
bool bFileInPlace(const QString& asPath) {
    return !bIsFolder(asPath) && plat::ePathKind(asPath) != plat::PathKind::Missing;
}

// The folder asPath is in, or where that is missing, the nearest folder above it.
QString sNearestFolder(const QString& asPath) {
    QString sFolder = QFileInfo(asPath).path();
    while (!bIsFolder(sFolder) && QFileInfo(sFolder).path() != sFolder)
        sFolder = QFileInfo(sFolder).path();
    return sFolder;
}

// What the existing folder asFolder shows to a file made in it at asPath: its disk may not
// be written (said of the file), this account may not write in it; None when it may.
Found FolderObstacle(const QString& asFolder, const QString& asPath) {
    switch (plat::eFolderObstacle(asFolder)) {
    case plat::WriteObstacle::ReadOnlyDisk:
        return {Reason::ReadOnlyDisk, asPath};
    case plat::WriteObstacle::None:
        return {};
    default:
        return {Reason::NoPermissionFolder, asFolder};
    }
}

// What the folder of asPath shows: a missing folder, a file in its place, one this account
// may not write in (or whose disk may not be written); Other when it may be written.
Found FolderOf(const QString& asPath) {
    const QString sFolder = QFileInfo(asPath).path();
    if (bFileInPlace(sFolder))
        return {Reason::FileForFolder, sFolder};
    if (!bIsFolder(sFolder))
        return {Reason::FolderGone, sFolder};
    return FolderObstacle(sFolder, asPath);
}

// What keeps the folder asPath from being made: a file in its place or in the place of a
// missing folder above it, or the nearest folder above it that may not be written.
Found FolderNotMade(const QString& asPath) {
    if (bFileInPlace(asPath))
        return {Reason::FileForFolder, asPath};
    QString sAbove = QFileInfo(asPath).path();
    while (plat::ePathKind(sAbove) == plat::PathKind::Missing && QFileInfo(sAbove).path() != sAbove)
        sAbove = QFileInfo(sAbove).path();
    if (bFileInPlace(sAbove))
        return {Reason::FileForFolder, sAbove};
    return FolderObstacle(sAbove, asPath);
}

// What the failure itself says: its system number, else its program number.
Reason eFailureSays(CFileSteps::Act aeAct, const plat::QvError& arError) {
    using Act = CFileSteps::Act;
    if (dynamic_cast<const plat::SharingViolation*>(&arError))
        return Reason::InUse;
    const auto* pFile = dynamic_cast<const plat::FileError*>(&arError);
    const Reason eNoPermission = aeAct == Act::Write  ? Reason::NoPermissionFile
                                 : aeAct == Act::Read ? Reason::NoPermissionRead
                                                      : Reason::NoPermissionFolder;
    // A file deleted or read that is not there; a new file whose folder is not.
    const Reason eGone =
        aeAct == Act::Remove || aeAct == Act::Read ? Reason::FileGone : Reason::FolderGone;
    switch (pFile ? pFile->iSystemError() : 0) {
    case 0:
        break;
    case EACCES:
    case EPERM:
        return eNoPermission;
    case EROFS:
        return Reason::ReadOnlyDisk;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Reason::DiskFull;
    case ENOENT:
    case ENOTDIR:
        return eGone;
    case EISDIR:
    case EEXIST:
        // A new file's own name is taken (its temporary name, say): never the user's doing.
        return aeAct == Act::MakeIn || aeAct == Act::MakeFolder ? Reason::NameTaken
                                                                : Reason::NotAFile;
    case EIO:
    case ENXIO:
    case ENODEV:
        return Reason::DiskTrouble;
    default:
        return Reason::Unknown;
    }
    switch (arError.iNumber()) {
    case plat::errDiskFull:
        return Reason::DiskFull;
    case plat::errPermissionDenied:
        return eNoPermission;
    case plat::errPathNotFound:
        return Reason::FolderGone;
    case plat::errFileNotFound:
        return eGone;
    case plat::errDeviceUnavailable:
        return Reason::DiskTrouble;
    default:
        return Reason::Unknown;
    }
}

// What the file and its folder show now, for the step aeAct on asPath: Other when they
// show nothing that keeps it from being done.
Found Shown(CFileSteps::Act aeAct, const QString& asPath, const plat::QvError& arError) {
    using Act = CFileSteps::Act;
    switch (aeAct) {
    case Act::Write:
        if (const QString sFolder = QFileInfo(asPath).path(); bFileInPlace(sFolder))
            return {Reason::FileForFolder, sFolder};
        switch (plat::eWriteObstacle(asPath)) {
        case plat::WriteObstacle::NotAFile:
            return {Reason::NotAFile, asPath};
        case plat::WriteObstacle::ReadOnly:
            return {Reason::ReadOnlyFile, asPath};
        case plat::WriteObstacle::NoPermission:
            return {Reason::NoPermissionFile, asPath};
        case plat::WriteObstacle::ReadOnlyDisk:
            return {Reason::ReadOnlyDisk, asPath};
        case plat::WriteObstacle::FolderNoPermission:
            return {Reason::NoPermissionFolder, sNearestFolder(asPath)};
        case plat::WriteObstacle::None:
            break;
        }
        break;
    case Act::MakeIn:
        return FolderOf(asPath);
    case Act::MakeFolder:
        return FolderNotMade(asPath);
    case Act::Remove:
        if (plat::ePathKind(asPath) == plat::PathKind::Missing)
            return {Reason::FileGone, asPath};
        if (const Found found = FolderOf(asPath); found.eReason != Reason::Other)
            return found;
        if (!plat::bMayReplace(asPath))
            return {Reason::OthersFile, asPath};
        break;
    case Act::Read:
        // Another program's hold shows in the failure alone.
        if (dynamic_cast<const plat::SharingViolation*>(&arError))
            return {Reason::InUse, asPath};
        switch (plat::ePathKind(asPath)) {
        case plat::PathKind::Missing:
            return {Reason::FileGone, asPath};
        case plat::PathKind::NotAFile:
        case plat::PathKind::DeadLink:
            return {Reason::NotAFile, asPath};
        case plat::PathKind::File:
            break;
        }
        if (!plat::bReadPermitted(asPath))
            return {Reason::NoPermissionRead, asPath};
        break;
    }
    return {};
}

} // namespace

bool CFileSteps::Refusal::bOfFolder() const {
    const ReasonWords* pWords = pWordsOf(eReason);
    return pWords && !pWords->sOfRole.isEmpty();
}

CFileSteps::Refusal CFileSteps::Refusal::Naming(const QString& asFolder,
                                                const QString& asRole) const {
    if (!bOfFolder() || QDir::cleanPath(sWhere) != QDir::cleanPath(asFolder))
        return *this;
    Refusal named = *this;
    named.sWhy = pWordsOf(eReason)->sOfRole.arg(asRole);
    return named;
}

QString CFileSteps::sWhyNot(Act aeAct, const QString& asPath, const plat::QvError& arError) {
    return WhyNot(aeAct, asPath, arError).sWhy;
}

CFileSteps::Refusal CFileSteps::WhyNot(Act aeAct, const QString& asPath,
                                       const plat::QvError& arError) {
    Found found = Shown(aeAct, asPath, arError);
    if (found.eReason == Reason::Other) {
        found.eReason = eFailureSays(aeAct, arError);
        // A folder not made that is not there is the one made; else a reason of a folder
        // speaks of the folder the step was made in, never of a file in it.
        const bool bOfFolder = !pWordsOf(found.eReason)->sOfRole.isEmpty();
        found.sWhere =
            !bOfFolder || (aeAct == Act::MakeFolder && found.eReason != Reason::NoPermissionFolder)
                ? asPath
                : QFileInfo(asPath).path();
    }
    return Refusal{pWordsOf(found.eReason)->sText, found.sWhere, found.eReason};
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
                LinkOrCopy(asFrom, sTemp);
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

QString CFileSteps::CopyAside(const QString& asPath, const QByteArray& ayFound, Refusal* apWhyBkt) {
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
            *apWhyBkt = WhyNot(Act::MakeIn, sAside, e);
        return QString();
    }
}

#include "model/CFileSteps.h"

#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"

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
        if (plat::bFileExists(asPath))
            plat::Kill(asPath);
    } catch (const plat::QvError&) {
        // Best effort: a leftover temporary file harms nothing.
    }
}

void CFileSteps::PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) {
    arFile.Put(alPos, ayBytes);
}

void CFileSteps::TruncateFile(plat::CBinaryFile& arFile, int64_t alLength) {
    arFile.Truncate(alLength);
}

void CFileSteps::FlushFile(plat::CBinaryFile& arFile) {
    arFile.Flush();
}

void CFileSteps::RenameOver(const QString& asFrom, const QString& asTo) {
    plat::ReplaceFile(asFrom, asTo);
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

void CFileSteps::WriteFlushed(const QString& asPath, const QByteArray& ayBytes,
                              const QString& asIncomplete) {
    plat::CBinaryFile file(asPath, plat::ShareMode::Exclusive);
    TruncateFile(file, 0);
    PutBytes(file, 1, ayBytes);
    FlushFile(file);
    if (file.lLength() != ayBytes.size())
        throw plat::FileError(plat::errDiskFull, asIncomplete);
    file.Close();
}

QString CFileSteps::WriteTempFile(const QString& asFinal, const QByteArray& ayImage) {
    const QString sTemp = asFinal + sTempSuffix();
    try {
        WriteFlushed(sTemp, ayImage, QStringLiteral("The new Job file is incomplete."));
    } catch (...) {
        TryRemove(sTemp);
        throw;
    }
    return sTemp;
}

void CFileSteps::ReplaceWithTemp(const QString& asTemp, const QString& asFinal,
                                 const QString& asBackupOf, const QString& asBackup) {
    try {
        // The new file keeps the permissions and group of the one it replaces, so every
        // account that could write it still can.
        plat::KeepModeAndGroup(asBackupOf.isEmpty() ? asFinal : asBackupOf, asTemp);
        // The backup is a second name of the old file, which keeps its own name until
        // the new file replaces it in one step: the job's name never stands empty.
        if (!asBackupOf.isEmpty() && plat::bFileExists(asBackupOf)) {
            const QString sLink = asBackup + sTempSuffix();
            TryRemove(sLink);
            plat::LinkOrCopy(asBackupOf, sLink);
            try {
                RenameOver(sLink, asBackup);
            } catch (...) {
                TryRemove(sLink);
                throw;
            }
        }
        RenameOver(asTemp, asFinal);
    } catch (...) {
        TryRemove(asTemp);
        throw;
    }
    FlushFolder(QFileInfo(asFinal).path());
}

void CFileSteps::WriteWholeFile(const QString& asFinal, const QByteArray& ayImage) {
    ReplaceWithTemp(WriteTempFile(asFinal, ayImage), asFinal, QString(), QString());
}

QString CFileSteps::CopyAside(const QString& asPath, const QByteArray& ayFound) {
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
    const QString sTemp = sAside + sTempSuffix();
    try {
        WriteFlushed(sTemp, ayFound, QStringLiteral("The copy is incomplete."));
        RenameOver(sTemp, sAside);
        FlushFolder(QFileInfo(sAside).path());
        return sAside;
    } catch (const plat::QvError&) {
        TryRemove(sTemp);
        return QString();
    }
}

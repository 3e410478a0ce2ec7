#pragma once
// Disk steps a test watches and breaks, and the job files of either program over them:
// what the job-file tests of both programs and the programs' own tests use to log, stop or
// kill a program at a step of its files.

#include "model/CFileSteps.h"
#include "platform/core/BinaryFile.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/SharedFolder.h"
#include "support/FilesOver.h"
#include "support/StepLog.h"

#include <cerrno>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// Disk steps whose whole-file writes and copies can be made to fail half way, as a full
// disk or a pulled medium would, or be refused outright as the system refuses them, and
// whose every write, truncation, flush, rename, removal, link made and copy can be logged or
// watched (OnStep runs right before and right after each one); the reads of the open job's
// file are logged too while bLogReads is set.
class FailingSteps : public CFileSteps {
public:
    bool bFailLargeWrites = false;
    // Every lock and new file made in a folder refused, as the system refuses an account
    // that may not write there (a job folder of mode 0555 to an ordinary account).
    bool bReadOnlyFolder = false;
    // Every write into a file and every copy refused before a byte goes in, as on a full
    // disk (the lock, which holds no bytes, is still made).
    bool bNoRoomAtAll = false;
    bool bLog = false;
    bool bLogReads = false;
    QStringList Log; // "put", "truncate", "flush", "rename", "name" (a rename that replaces
                     // nothing), "remove", "link", "copy", "folder" and names (the reads as
                     // sReadStep writes them)
    std::function<void()> OnStep;
    // Flushes do nothing but their step: a killed process loses nothing in the cache.
    bool bSkipSync = false;
    // Opening a job with this path reads as if the file or folder were read-only.
    QString sReadOnlyPath;
    // Names of files that may not be replaced or removed, as another account's in a
    // shared folder with the sticky bit.
    QStringList OthersFiles;

protected:
    QByteArray GetBytes(plat::CBinaryFile& arFile, int64_t alPos, int64_t alCount) override {
        if (bLog && bLogReads)
            Log << sReadStep(arFile.sPath(), alPos, alCount);
        return CFileSteps::GetBytes(arFile, alPos, alCount);
    }
    void PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) override {
        Step("put " + Name(arFile.sPath()), [&] {
            if (bNoRoomAtAll)
                throw plat::ErrnoError(ENOSPC, QStringLiteral("Cannot write"), arFile.sPath());
            if (bFailLargeWrites && ayBytes.size() > 600) {
                CFileSteps::PutBytes(arFile, alPos, ayBytes.left(ayBytes.size() / 2));
                throw plat::FileError(plat::errDiskFull, "Disk full");
            }
            CFileSteps::PutBytes(arFile, alPos, ayBytes);
        });
    }
    void TruncateFile(plat::CBinaryFile& arFile, int64_t alLength) override {
        Step("truncate " + Name(arFile.sPath()),
             [&] { CFileSteps::TruncateFile(arFile, alLength); });
    }
    void FlushFile(plat::CBinaryFile& arFile) override {
        Step("flush " + Name(arFile.sPath()), [&] {
            if (!bSkipSync)
                CFileSteps::FlushFile(arFile);
        });
    }
    void RenameOver(const QString& asFrom, const QString& asTo) override {
        Step("rename " + Name(asFrom) + " " + Name(asTo),
             [&] { CFileSteps::RenameOver(asFrom, asTo); });
    }
    void Rename(const QString& asFrom, const QString& asTo) override {
        Step("name " + Name(asFrom) + " " + Name(asTo), [&] { CFileSteps::Rename(asFrom, asTo); });
    }
    void RemoveFile(const QString& asPath) override {
        Step("remove " + Name(asPath), [&] { CFileSteps::RemoveFile(asPath); });
    }
    void MakeLink(const QString& asText, const QString& asLink) override {
        Step("link " + Name(asLink), [&] { CFileSteps::MakeLink(asText, asLink); });
    }
    // A whole file copied to another place; with bFailLargeWrites one of more than 600
    // bytes gets its first half, then the disk is full.
    void CopyWholeFile(const QString& asFrom, const QString& asTo) override {
        Step("copy " + Name(asFrom) + " " + Name(asTo), [&] {
            if (bReadOnlyFolder || bNoRoomAtAll)
                throw plat::ErrnoError(bReadOnlyFolder ? EACCES : ENOSPC,
                                       QStringLiteral("Cannot copy"), asTo);
            if (bFailLargeWrites && QFileInfo(asFrom).size() > 600) {
                QFile from(asFrom);
                CFileSteps::MakeFile(asTo, asFrom);
                QFile to(asTo);
                if (from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly))
                    to.write(from.read(from.size() / 2));
                throw plat::FileError(plat::errDiskFull, "Disk full");
            }
            CFileSteps::CopyWholeFile(asFrom, asTo);
        });
    }
    void FlushFolder(const QString& asFolder) override {
        Step("folder", [&] {
            if (!bSkipSync)
                CFileSteps::FlushFolder(asFolder);
        });
    }
    void OpenJobFile(plat::CBinaryFile& arFile, const QString& asPath,
                     plat::ShareMode aeMode) override {
        if (!sReadOnlyPath.isEmpty() && asPath == sReadOnlyPath)
            throw plat::FileError(plat::errPermissionDenied, "Permission denied: " + asPath);
        CFileSteps::OpenJobFile(arFile, asPath, aeMode);
    }

    bool bMayReplace(const QString& asPath) override {
        return !OthersFiles.contains(Name(asPath)) && CFileSteps::bMayReplace(asPath);
    }
    void MakeFile(const QString& asPath, const QString& asFrom) override {
        if (bReadOnlyFolder)
            throw plat::ErrnoError(EACCES, QStringLiteral("Cannot open"), asPath);
        CFileSteps::MakeFile(asPath, asFrom);
    }
    // Refused as plat::CLockFile::Take refuses a lock in a folder that may not be written.
    void TakeLock(plat::CLockFile& arLock, const QString& asLock,
                  const QString& asGuarded) override {
        if (!bReadOnlyFolder)
            return CFileSteps::TakeLock(arLock, asLock, asGuarded);
        throw plat::LockBlocked(QFileInfo(asLock).path(), true,
                                QStringLiteral("Cannot make the lock file ") + asLock, QString(),
                                EACCES);
    }

private:
    static QString Name(const QString& asPath) { return QFileInfo(asPath).fileName(); }
    template <class F> void Step(const QString& asWhat, F aDo) {
        if (bLog)
            Log << asWhat;
        if (OnStep)
            OnStep();
        aDo();
        if (OnStep)
            OnStep();
    }
};

// The job files over those steps.
using FailingDataMgr = FilesOver<FailingSteps>;

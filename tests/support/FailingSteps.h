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

#include <algorithm>
#include <cerrno>
#include <functional>
#include <initializer_list>
#include <map>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <utility>

// Disk steps whose writes and copies can be made to fail half way, as a full disk or a
// pulled medium would, or whose files in one folder may be neither made, renamed nor
// removed, as in a folder this account may not write in; and whose every write, room taken
// ahead, truncation, flush, rename, removal, link made and copy can be logged or watched
// (OnStep runs right before and right after each one); the reads of the open job's file
// are logged too while bLogReads is set. A file system that takes no room ahead is theirs
// to play too.
class FailingSteps : public CFileSteps {
public:
    // A disk nearly full: a write of more than 600 bytes (a whole job, a copy) puts in its
    // first half and fails; a component's record (and the header's date) still goes in.
    bool bFailLargeWrites = false;
    // A disk without a free block: room taken ahead past a file's reserved end (its length,
    // or the end of the room taken ahead for it since it was last cut to a length) is
    // refused, and a write past that end puts in what falls within it and half the rest,
    // then fails; a write within it goes in. Room taken before the disk filled is the
    // file's: the write it was taken for goes in, and a byte more does not.
    bool bNoRoom = false;
    // A disk with room for this many bytes more (-1: as many as asked; bNoRoom: none): room
    // taken ahead and bytes put past a file's reserved end use it up, a file cut to a length
    // gives back what lay past it (a file removed gives nothing back). Where it falls short,
    // room taken ahead is refused and a write fails as on a disk without a free block.
    int64_t lRoomLeft = -1;
    // A file system that takes no room ahead (as some do): a write finds out at its put.
    bool bNoRoomAhead = false;
    // A folder (with its trailing slash) in which nothing may be made, renamed or removed,
    // as one of mode 0555 refuses an account without the super-user's rights, whom the
    // suites do not run as: each such step there fails, permission denied.
    QString sNoWriteFolder;
    bool bLog = false;
    bool bLogReads = false;
    QStringList Log; // "put", "reserve", "truncate", "flush", "rename", "name" (a rename
                     // that replaces nothing), "remove", "link", "copy", "folder" and names
                     // (the reads as sReadStep writes them)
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
            const int64_t lHeld = lHeldEnd(arFile);
            const int64_t lPast = std::max<int64_t>(0, alPos - 1 + ayBytes.size() - lHeld);
            if (!bHasRoom(lPast)) {
                const int64_t lFits =
                    std::clamp<int64_t>(lHeld - (alPos - 1) + lRoom(), 0, ayBytes.size());
                CFileSteps::PutBytes(arFile, alPos,
                                     ayBytes.left(lFits + (ayBytes.size() - lFits) / 2));
                UseRoom(lRoom());
                throw plat::ErrnoError(ENOSPC, "Cannot write", arFile.sPath());
            }
            if (bFailLargeWrites && ayBytes.size() > 600) {
                CFileSteps::PutBytes(arFile, alPos, ayBytes.left(ayBytes.size() / 2));
                throw plat::FileError(plat::errDiskFull, "Disk full");
            }
            CFileSteps::PutBytes(arFile, alPos, ayBytes);
            UseRoom(lPast);
        });
    }
    bool bReserveRoom(plat::CBinaryFile& arFile, int64_t alPos, int64_t alCount) override {
        bool bTaken = false;
        Step("reserve " + Name(arFile.sPath()), [&] {
            if (bNoRoomAhead)
                return;
            const int64_t lEnd = alPos - 1 + alCount;
            const int64_t lPast = std::max<int64_t>(0, lEnd - lHeldEnd(arFile));
            if (!bHasRoom(lPast))
                throw plat::ErrnoError(ENOSPC, "Cannot reserve room in", arFile.sPath());
            // The disk played here holds the room, whatever the test's own file system
            // does with it.
            (void)CFileSteps::bReserveRoom(arFile, alPos, alCount);
            if (lPast > 0)
                mReservedEnd[Key(arFile)] = lEnd;
            UseRoom(lPast);
            bTaken = true;
        });
        return bTaken;
    }
    void TruncateFile(plat::CBinaryFile& arFile, int64_t alLength) override {
        Step("truncate " + Name(arFile.sPath()), [&] {
            const int64_t lHeld = lHeldEnd(arFile);
            CFileSteps::TruncateFile(arFile, alLength);
            mReservedEnd.erase(Key(arFile));
            if (lRoomLeft >= 0)
                lRoomLeft += std::max<int64_t>(0, lHeld - alLength);
        });
    }
    void FlushFile(plat::CBinaryFile& arFile) override {
        Step("flush " + Name(arFile.sPath()), [&] {
            if (!bSkipSync)
                CFileSteps::FlushFile(arFile);
        });
    }
    void RenameOver(const QString& asFrom, const QString& asTo) override {
        Step("rename " + Name(asFrom) + " " + Name(asTo), [&] {
            RefuseIn({asFrom, asTo});
            CFileSteps::RenameOver(asFrom, asTo);
        });
    }
    void Rename(const QString& asFrom, const QString& asTo) override {
        Step("name " + Name(asFrom) + " " + Name(asTo), [&] {
            RefuseIn({asFrom, asTo});
            CFileSteps::Rename(asFrom, asTo);
        });
    }
    void RemoveFile(const QString& asPath) override {
        Step("remove " + Name(asPath), [&] {
            RefuseIn({asPath});
            CFileSteps::RemoveFile(asPath);
        });
    }
    void MakeLink(const QString& asText, const QString& asLink) override {
        Step("link " + Name(asLink), [&] {
            RefuseIn({asLink});
            CFileSteps::MakeLink(asText, asLink);
        });
    }
    void MakeFile(const QString& asPath, const QString& asFrom) override {
        RefuseIn({asPath});
        CFileSteps::MakeFile(asPath, asFrom);
        // A new file holds no room, whatever one of its device and inode held before.
        plat::FileStamp made;
        if (plat::bStampOf(asPath, made))
            mReservedEnd.erase({made.iDevice, made.iInode});
    }
    // Refused in sNoWriteFolder as plat::CLockFile::Take refuses a lock in a folder that
    // may not be written: blocked by the folder.
    void TakeLock(plat::CLockFile& arLock, const QString& asLock,
                  const QString& asGuarded) override {
        if (bRefusedIn({asLock}))
            throw plat::LockBlocked(QFileInfo(asLock).path(), true,
                                    QStringLiteral("Cannot make the lock file ") + asLock,
                                    QString(), EACCES);
        CFileSteps::TakeLock(arLock, asLock, asGuarded);
    }
    // A whole file copied to another place; with bNoRoom, or with bFailLargeWrites one of
    // more than 600 bytes, the copy gets its first half, then the disk is full.
    void CopyWholeFile(const QString& asFrom, const QString& asTo) override {
        Step("copy " + Name(asFrom) + " " + Name(asTo), [&] {
            RefuseIn({asTo});
            if (bNoRoom || (bFailLargeWrites && QFileInfo(asFrom).size() > 600)) {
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

private:
    static QString Name(const QString& asPath) { return QFileInfo(asPath).fileName(); }
    // Where room taken ahead ends past a file's length, by the file's device and inode.
    std::map<std::pair<uint64_t, uint64_t>, int64_t> mReservedEnd;
    static std::pair<uint64_t, uint64_t> Key(const plat::CBinaryFile& arFile) {
        const plat::FileStamp stamp = arFile.Stamp();
        return {stamp.iDevice, stamp.iInode};
    }
    // The end of what the file holds of the disk: its length, or the end of the room taken
    // ahead for it where that lies past its length.
    int64_t lHeldEnd(const plat::CBinaryFile& arFile) const {
        const auto it = mReservedEnd.find(Key(arFile));
        return std::max(arFile.lLength(), it == mReservedEnd.end() ? 0 : it->second);
    }
    // The room the disk has left, -1 for as much as asked.
    int64_t lRoom() const { return bNoRoom ? 0 : lRoomLeft; }
    bool bHasRoom(int64_t alCount) const {
        return alCount <= 0 || lRoom() < 0 || alCount <= lRoom();
    }
    void UseRoom(int64_t alCount) {
        if (!bNoRoom && lRoomLeft >= 0)
            lRoomLeft -= std::min(alCount, lRoomLeft);
    }
    // Whether one of the paths lies in sNoWriteFolder.
    bool bRefusedIn(std::initializer_list<QString> aPaths) const {
        if (sNoWriteFolder.isEmpty())
            return false;
        for (const QString& sPath : aPaths)
            if (QFileInfo(sPath).absolutePath() + '/' == sNoWriteFolder)
                return true;
        return false;
    }
    // Fails, permission denied, where one of the paths lies in sNoWriteFolder.
    void RefuseIn(std::initializer_list<QString> aPaths) const {
        for (const QString& sPath : aPaths)
            if (bRefusedIn({sPath}))
                throw plat::FileError(plat::errPermissionDenied, "Permission denied: " + sPath,
                                      EACCES);
    }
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

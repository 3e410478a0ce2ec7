#include "platform/core/BinaryFile.h"
#include "platform/core/Errors.h"
#include "support/AnotherAccount.h"
#include "support/QtPrinters.h"
#include "support/SmallDisk.h"
#include "support/WriteOver.h"

#include <cerrno>
#include <climits>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace plat;

class BinaryFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("job.rld"); }
};

TEST_F(BinaryFileTest, OpeningAMissingFileCreatesItEmpty) {
    CBinaryFile f(path(), ShareMode::Unrestricted);
    EXPECT_EQ(f.lLength(), 0);
    EXPECT_TRUE(QFileInfo::exists(path()));
}

TEST_F(BinaryFileTest, ReadsAndWritesAtOneBasedPositions) {
    CBinaryFile f(path(), ShareMode::Exclusive);
    f.Put(1, "qvntresi4000");
    f.Put(13, "AB");
    EXPECT_EQ(f.lLength(), 14);
    EXPECT_EQ(f.Get(5, 4), QByteArray("resi"));
    EXPECT_EQ(f.Get(4), QByteArray("4000")); // continues at the current position
    EXPECT_EQ(f.lPosition(), 13);
    f.Put("CD");                                  // at the current position
    EXPECT_EQ(f.Get(11, 10), QByteArray("00CD")); // short at the end of the file
    f.Put(20, "Z");                               // past the end: the gap holds zero bytes
    EXPECT_EQ(f.Get(15, 6), QByteArray("\0\0\0\0\0Z", 6));
    f.Truncate(12);
    EXPECT_EQ(f.lLength(), 12);
    EXPECT_THROW(f.Get(0, 1), FileError);
}

TEST_F(BinaryFileTest, SharingModesCollideAsDesigned) {
    // Which second open succeeds while a first open holds the file.
    const ShareMode modes[] = {ShareMode::Exclusive, ShareMode::Unrestricted, ShareMode::SharedRead,
                               ShareMode::NoReadByOthers, ShareMode::Glance};
    const bool allowed[5][5] = {
        // second: Exclusive, Unrestricted, SharedRead, NoReadByOthers, Glance
        {false, false, false, false, true}, // first Exclusive
        {false, true, true, false, true},   // first Unrestricted
        {false, true, true, false, true},   // first SharedRead
        {false, false, false, false, true}, // first NoReadByOthers
        {true, true, true, true, true},     // first Glance
    };
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) {
            CBinaryFile first(path(), modes[a]);
            CBinaryFile second;
            bool opened = true;
            try {
                second.Open(path(), modes[b]);
            } catch (const SharingViolation& e) {
                opened = false;
                EXPECT_EQ(e.iNumber(), errPermissionDenied);
            }
            EXPECT_EQ(opened, allowed[a][b]) << "first " << a << " second " << b;
        }
}

// A file its account may only read, held from others (as a job is while it is copied to
// another place), opens for reading and still keeps every other opener out; it is not
// written. Run by an account without the super-user's rights, for whom no permission holds.
TEST_F(BinaryFileTest, AReadOnlyFileHeldFromOthersOpensForReading) {
    const QByteArray native = QFile::encodeName(path());
    {
        CBinaryFile f(path(), ShareMode::Exclusive);
        f.Put(1, "qvntresi4000");
    }
    if (AnotherAccount::bSwitchable()) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        ASSERT_EQ(::chown(native.constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(native.constData(), 0444), 0);
    const QString sAnswer = AnotherAccount::sWithoutPrivilege([this]() -> QString {
        try {
            CBinaryFile held(path(), ShareMode::NoReadByOthers);
            QString s = QString::fromLatin1(held.Get(1, held.lLength()));
            for (const ShareMode eOther : {ShareMode::SharedRead, ShareMode::NoReadByOthers}) {
                try {
                    CBinaryFile other(path(), eOther);
                    s += ", another opened it";
                } catch (const SharingViolation&) {
                    s += ", kept out";
                }
            }
            try {
                held.Put(1, "x");
                s += ", written";
            } catch (const FileError&) {
                s += ", not written";
            }
            return s;
        } catch (const QvError& e) {
            return e.sText();
        }
    });
    if (sAnswer == AnotherAccount::kCannotSwitch)
        GTEST_SKIP() << "This machine does not let a process take another account's user id.";
    EXPECT_EQ(sAnswer, QString("qvntresi4000, kept out, kept out, not written"));
}

// A glance reads what is there and makes nothing.
TEST_F(BinaryFileTest, AGlanceAtAMissingFileCreatesNothing) {
    EXPECT_THROW(CBinaryFile(path(), ShareMode::Glance), FileError);
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(BinaryFileTest, ClosingReleasesTheLock) {
    {
        CBinaryFile first(path(), ShareMode::Exclusive);
        EXPECT_THROW(CBinaryFile(path(), ShareMode::Exclusive), SharingViolation);
    }
    EXPECT_NO_THROW(CBinaryFile(path(), ShareMode::Exclusive));
}

TEST_F(BinaryFileTest, AMissingFolderIsAFileError) {
    try {
        CBinaryFile f(dir.filePath("no/such/folder/x.rld"), ShareMode::Unrestricted);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.iNumber(), errPathNotFound);
    }
}

// Room taken on the disk ahead of bytes past the file's end changes neither its length nor a
// byte (a kill right after leaves the file as it was), and the bytes then go in. Room the
// disk cannot give (here past the longest file any disk holds) is a FileError with the
// system's number, the file as it was.
TEST_F(BinaryFileTest, RoomTakenAheadLeavesTheFileAsItWas) {
    CBinaryFile f(path(), ShareMode::Unrestricted);
    f.Put(1, "qvntresi4000");
    constexpr int64_t kRoom = 256 * 1024;
    const bool bTaken = f.bReserve(13, kRoom);
    EXPECT_EQ(f.lLength(), 12);
    EXPECT_EQ(f.Get(1, 100), QByteArray("qvntresi4000"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    EXPECT_EQ(st.st_size, 12);
    // Where the file system takes room ahead (the test's own folder's does), the file holds it.
    if (bTaken) {
        EXPECT_GE(static_cast<int64_t>(st.st_blocks) * 512, kRoom);
    }
    const QByteArray ayRecord(291, 'r');
    f.Put(13, ayRecord);
    EXPECT_EQ(f.lLength(), 12 + 291);
    EXPECT_EQ(f.Get(13, 1000), ayRecord);
    try {
        f.bReserve(f.lLength() + 1, INT64_MAX - f.lLength());
        FAIL() << "room past the longest file was given";
    } catch (const FileError& e) {
        EXPECT_EQ(e.iSystemError(), EFBIG);
    }
    EXPECT_EQ(f.lLength(), 12 + 291);
}

// On a small disk with one free block: room for more than that block is refused with the
// system's ENOSPC (a full disk, never taken for a file system that takes no room ahead),
// the file byte for byte as before and whatever part of the room was taken given back; a
// record that fits the block takes its room and is then written; once the disk is full, a
// record past the block is refused too, the file as it was.
TEST_F(BinaryFileTest, OnAFullDiskRoomTakenAheadIsRefusedWithTheFileAsItWas) {
    const QString sFolder = dir.filePath("small disk");
    ASSERT_TRUE(QDir().mkpath(sFolder));
    const SmallDisk disk(sFolder, 64);
    if (!disk.sWhyNot().isEmpty())
        GTEST_SKIP() << "No small disk here, " << disk.sWhyNot().toStdString();
    const int64_t lBlock = disk.lBlockSize();
    // The job's file ends at a block's end: its next byte needs a new block.
    CBinaryFile f(sFolder + "/job.rld", ShareMode::Unrestricted);
    QByteArray ayHeld = "qvntresi4000" + QByteArray(2 * lBlock - 12, 'j');
    f.Put(1, ayHeld);
    // Another file takes every other block, then gives one back.
    const QByteArray yOther = QFile::encodeName(sFolder + "/other");
    ASSERT_TRUE(disk.bFillWith(sFolder + "/other"));
    ASSERT_EQ(::truncate(yOther.constData(), QFileInfo(sFolder + "/other").size() - lBlock), 0);
    ASSERT_EQ(disk.lFreeBlocks(), 1);
    const auto blocksOf = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(f.sPath()).constData(), &st);
        return st.st_blocks;
    };
    const auto expectRefused = [&](int64_t alCount) {
        const auto iBlocks = blocksOf();
        const int64_t lFree = disk.lFreeBlocks();
        try {
            const bool bTaken = f.bReserve(f.lLength() + 1, alCount);
            ADD_FAILURE() << "room the disk has not was "
                          << (bTaken ? "taken" : "left to the write");
        } catch (const FileError& e) {
            EXPECT_EQ(e.iSystemError(), ENOSPC) << e.sText().toStdString();
            EXPECT_EQ(e.iNumber(), errDiskFull);
        }
        EXPECT_EQ(f.lLength(), ayHeld.size());
        EXPECT_TRUE(f.Get(1, 4 * lBlock) == ayHeld) << "the file is not as it was";
        EXPECT_EQ(blocksOf(), iBlocks);
        EXPECT_EQ(disk.lFreeBlocks(), lFree);
    };
    {
        SCOPED_TRACE("two blocks past the file's end, one free");
        expectRefused(2 * lBlock);
    }
    {
        SCOPED_TRACE("a record within the free block");
        const QByteArray ayRecord(291, 'r');
        EXPECT_TRUE(f.bReserve(f.lLength() + 1, ayRecord.size()));
        EXPECT_EQ(disk.lFreeBlocks(), 0);
        EXPECT_EQ(f.lLength(), ayHeld.size());
        f.Put(f.lLength() + 1, ayRecord);
        ayHeld += ayRecord;
        EXPECT_TRUE(f.Get(1, 4 * lBlock) == ayHeld);
    }
    {
        SCOPED_TRACE("a record past the block, the disk full");
        expectRefused(lBlock);
    }
}

// A file's stamp stays while only it is read and moves with any write, also one by another
// opener that keeps the length; another file renamed over the name has another; nothing
// bearing the name has none.
TEST_F(BinaryFileTest, TheStampMovesWithEveryWriteAndNamesTheFile) {
    CBinaryFile f(path(), ShareMode::Unrestricted);
    f.Put(1, "qvntresi4000");
    const FileStamp written = f.Stamp();
    EXPECT_EQ(written.lLength, 12);
    FileStamp named;
    ASSERT_TRUE(bStampOf(path(), named));
    EXPECT_EQ(named, written);
    f.Get(1, 12);
    EXPECT_EQ(f.Stamp(), written);

    // Another opener writes as many bytes over them.
    ASSERT_TRUE(bWriteOver(path(), "qvntcomm4000"));
    const FileStamp over = f.Stamp();
    EXPECT_EQ(over.lLength, written.lLength);
    EXPECT_EQ(over.iInode, written.iInode);
    EXPECT_NE(over, written);
    ASSERT_TRUE(bStampOf(path(), named));
    EXPECT_EQ(named, over);

    // Another file renamed over the name.
    const QString sOther = dir.filePath("other.rld");
    {
        QFile other(sOther);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::remove(path()) && QFile::rename(sOther, path()));
    ASSERT_TRUE(bStampOf(path(), named));
    EXPECT_NE(named.iInode, over.iInode);
    ASSERT_TRUE(QFile::remove(path()));
    EXPECT_FALSE(bStampOf(path(), named));
    CBinaryFile closed;
    EXPECT_THROW(closed.Stamp(), FileError);
}

// Names lead to one file when they reach the same device and inode: the name itself, a
// second name of the file, a link to it (also one through another link); never another
// file with the same bytes, nor a name of nothing or a link that leads nowhere. The
// stamps say the same, whatever the length and change time.
TEST_F(BinaryFileTest, NamesOfOneFileAreTheSameFileWhateverTheirKind) {
    const QString sFile = path();
    const auto write = [](const QString& asPath) {
        QFile f(asPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("qvntresi4000");
    };
    const auto link = [](const QString& asText, const QString& asLink) {
        ASSERT_EQ(
            ::symlink(QFile::encodeName(asText).constData(), QFile::encodeName(asLink).constData()),
            0);
    };
    write(sFile);
    write(dir.filePath("copy.rld"));
    ASSERT_EQ(::link(QFile::encodeName(sFile).constData(),
                     QFile::encodeName(dir.filePath("second.rld")).constData()),
              0);
    link("job.rld", dir.filePath("link.rld"));
    link(dir.filePath("link.rld"), dir.filePath("chain.rld"));
    link("gone.rld", dir.filePath("dead.rld"));
    const struct {
        const char* sName;
        bool bSame;
    } kCases[] = {
        {"job.rld", true},   {"second.rld", true}, {"link.rld", true},  {"chain.rld", true},
        {"copy.rld", false}, {"dead.rld", false},  {"none.rld", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.sName);
        const QString sName = dir.filePath(c.sName);
        EXPECT_EQ(bSameFile(sName, sFile), c.bSame);
        EXPECT_EQ(bSameFile(sFile, sName), c.bSame);
        FileStamp a;
        FileStamp b;
        if (bStampOf(sName, a) && bStampOf(sFile, b)) {
            EXPECT_EQ(a.bSameFile(b), c.bSame);
        }
        CBinaryFile held(sFile, ShareMode::SharedRead);
        EXPECT_EQ(held.bNamedBy(sName), c.bSame);
    }
    // The change time and length aside: a stamp of the file after a write is of one file.
    FileStamp before;
    ASSERT_TRUE(bStampOf(sFile, before));
    ASSERT_TRUE(bWriteOver(sFile, "qvntcomm4000 and more"));
    FileStamp after;
    ASSERT_TRUE(bStampOf(sFile, after));
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.bSameFile(before));
}

// Roads through the job files both programs share that take a turn only in a corner: a file
// of the job's very bytes renamed over the job's file, a command of many records that appends
// more than one component, a whole save into another folder that fails, a change refused
// while the job is read-only or its file full, and a job's move to Cold Storage cut short.
// Each is run over each program's own files.

#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CJobLock.h"
#include "model/CModel.h"
#include "model/JobRecords.h"
#include "platform/core/Errors.h"
#include "support/FailingSteps.h"
#include "support/JobFilesTyped.h"
#include "support/JobKills.h"
#include "support/PromptQueue.h"
#include "support/QtPrinters.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

using namespace JobFileLayout;

const QString kInUse =
    "This file is marked as 'In Use'.  Is someone else working on this job at the same time?";

template <class TProgram> class JobFileRoads : public JobFilesTest<TProgram> {
protected:
    std::shared_ptr<CItem> Item(const QString& asId) { return this->Store().rGetItemByKey(asId); }

    // The job written (JobFilesTest::WriteJob); the job file's path.
    QString WrittenJobPath() {
        this->WriteJob();
        return this->Files().sJobFile();
    }
    // The job as this run shows it.
    QString sShown() { return JobDump(this->mRun->Tree, this->Store()); }
    // The job this run shows, let go, then read from asPath by a second run of the program:
    // the job as that run shows it, nothing said.
    QString sReopened(const QString& asPath) {
        this->CloseJob();
        PromptQueue prompts;
        auto run = this->NewRun(prompts);
        run->Settings.SetsJobDir(QFileInfo(asPath).absolutePath() + '/');
        EXPECT_TRUE(run->DataMgr->bLoadJob(QFileInfo(asPath).fileName()));
        EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
        return JobDump(run->Tree, run->Store());
    }

    // The bytes of record aiRecord in a job file's bytes.
    static QByteArray Record(const QByteArray& ayFile, int aiRecord) {
        return ayFile.mid(kFirstRecordOffset + (aiRecord - 1) * kItemSize, kItemSize);
    }
    QString LockIn(const QString& asFolder) const {
        return asFolder + '.' + QString(this->kJobId) + ".lock";
    }
};

using Programs = BothPrograms<FailingDataMgr>;
TYPED_TEST_SUITE(JobFileRoads, Programs, ProgramName);

// A file-sync tool puts its version in the job's place by renaming it over the job's file;
// here one with the job's very bytes. It is another file all the same: the next change goes
// to the file at the job's path (the whole job, with the change), never into the file the
// program still holds, which no name leads to any more; what stood there is kept as found
// and said, as for any file another program put there. The change after that goes into the
// file as any other, without a word.
TYPED_TEST(JobFileRoads, AFileOfTheJobsVeryBytesRenamedOverItTakesTheNextChange) {
    const QString sPath = this->WrittenJobPath();
    const QByteArray ayBefore = this->ReadAll(sPath);
    const QString sSynced = this->msJobDir + "synced.tmp";
    this->WriteAll(sSynced, ayBefore);
    ASSERT_EQ(
        std::rename(QFile::encodeName(sSynced).constData(), QFile::encodeName(sPath).constData()),
        0);
    ASSERT_EQ(this->ReadAll(sPath), ayBefore);

    auto rMain = this->Item("CD0000000001");
    rMain->SetsProps(0, "Ground Floor");
    ASSERT_TRUE(this->Files().UpdateDB(*rMain));
    EXPECT_TRUE(this->ReadAll(sPath).contains("Ground Floor"));
    ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
    EXPECT_EQ(this->mPrompts.sLastPrompt(),
              "While this Job was open, another program put a different file in the place of "
              "its file. The whole Job, with your changes, was saved in its place again. The "
              "file that stood there is kept as:\n" +
                  sPath + ".as-found");
    EXPECT_EQ(this->ReadAll(sPath + ".as-found"), ayBefore);
    EXPECT_FALSE(this->Files().bChangeUnsaved());

    auto rUpstairs = this->Item("CD0000000002");
    rUpstairs->SetsProps(0, "Loft");
    ASSERT_TRUE(this->Files().UpdateDB(*rUpstairs));
    EXPECT_EQ(this->mPrompts.Shown().size(), 1u) << this->mPrompts.sLastPrompt().toStdString();
    EXPECT_TRUE(this->ReadAll(sPath).contains("Loft"));
    const QString sShown = this->sShown();
    ASSERT_TRUE(sShown.contains("Ground Floor") && sShown.contains("Loft"));
    EXPECT_EQ(this->sReopened(sPath), sShown);
}

// One command of many records that appends two new components (no record numbers yet) and
// changes one the file holds: each appended component takes a number of its own after the
// file's last record, in the command's order, the changed one keeps its place, and the file
// holds all three, as a second run reads it.
TYPED_TEST(JobFileRoads, ACommandAppendingTwoComponentsGivesEachItsOwnRecord) {
    const QString sPath = this->WrittenJobPath();
    auto rMain = this->Item("CD0000000001");
    rMain->SetsProps(0, "Ground Floor");
    auto rAttic = this->Add("Attic", "CD0000000003");
    auto rCellar = this->Add("Cellar", "CD0000000004");
    ASSERT_LT(rAttic->iRecordNumber(), 1);
    ASSERT_LT(rCellar->iRecordNumber(), 1);
    ASSERT_TRUE(
        this->Files().UpdateDB(std::vector<CItem*>{rAttic.get(), rMain.get(), rCellar.get()}));
    EXPECT_TRUE(this->mPrompts.Shown().empty()) << this->mPrompts.sLastPrompt().toStdString();

    const QByteArray ay = this->ReadAll(sPath);
    EXPECT_EQ(ay.size(), kFirstRecordOffset + 4 * kItemSize);
    const struct {
        const char* sName;
        std::shared_ptr<CItem> rItem;
        int iRecord;
    } records[] = {{"Ground Floor", rMain, 1},
                   {"Upstairs", this->Item("CD0000000002"), 2},
                   {"Attic", rAttic, 3},
                   {"Cellar", rCellar, 4}};
    for (const auto& r : records) {
        SCOPED_TRACE(r.sName);
        EXPECT_EQ(r.rItem->iRecordNumber(), r.iRecord);
        EXPECT_TRUE(this->Record(ay, r.iRecord).contains(r.sName));
    }
    const QString sShown = this->sShown();
    EXPECT_EQ(this->sReopened(sPath), sShown);
}

// A whole save into another folder (the Job Folder set elsewhere while the job is open) takes
// the job's lock there before it writes. When the write fails (the disk full) the lock where
// the job still is comes back: nothing is left in the other folder, the lock stays held
// beside the job, and a second run of the program finds the job in use. With room again the
// save moves the job and its lock.
TYPED_TEST(JobFileRoads, AFailedSaveIntoAnotherFolderKeepsTheLockWhereTheJobIs) {
    const QString sPath = this->WrittenJobPath();
    const QString sName = QFileInfo(sPath).fileName();
    const QString sElsewhere = this->mTemp.path() + "/elsewhere/jobs/";
    QDir().mkpath(sElsewhere + "sysres");
    ASSERT_TRUE(QFile::exists(this->LockIn(this->msJobDir)));

    this->mRun->Settings.SetsJobDir(sElsewhere);
    this->Files().bFailLargeWrites = true;
    EXPECT_FALSE(this->Files().SaveAll());
    ASSERT_EQ(this->mPrompts.Shown().size(), 1u);
    EXPECT_TRUE(this->mPrompts.sLastPrompt().startsWith("The Job could not be saved.\n"))
        << this->mPrompts.sLastPrompt().toStdString();
    EXPECT_EQ(this->Files().sJobFile(), sPath);
    EXPECT_TRUE(QFile::exists(this->LockIn(this->msJobDir)));
    EXPECT_EQ(this->AllIn(sElsewhere), QStringList());
    {
        PromptQueue prompts;
        auto second = this->NewRun(prompts);
        second->Settings.SetsJobDir(this->msJobDir);
        EXPECT_FALSE(second->DataMgr->bLoadJob(sName));
        EXPECT_EQ(prompts.sLastPrompt(), kInUse);
        // The lock itself is held there, not a file of it left behind.
        CFileSteps steps;
        CJobLock other(&steps);
        EXPECT_THROW(other.Take(sPath, this->kJobId), plat::SharingViolation);
    }

    this->Files().bFailLargeWrites = false;
    ASSERT_TRUE(this->Files().SaveAll());
    EXPECT_EQ(this->Files().sJobFile(), sElsewhere + sName);
    EXPECT_TRUE(QFile::exists(this->LockIn(sElsewhere)));
    EXPECT_FALSE(QFile::exists(this->LockIn(this->msJobDir)));
    EXPECT_FALSE(QFile::exists(sPath));
}

// A change refused by the job files themselves (not by the disk) is one the file lacks, as
// a failed write is: while the job is open read-only (a damaged file no copy of which could
// be kept), and when the file holds as many records as a job file may. The job files say so
// (bChangeUnsaved, which the program asks about before the job is left), and leaving the job
// writes the whole job as shown once it can: the file then holds the change.
TYPED_TEST(JobFileRoads, AChangeRefusedByTheJobFilesIsOneTheFileLacks) {
    const struct {
        const char* sName;
        // Opens the job so that the next change of "Main" is refused.
        std::function<void()> Open;
        // Leaving is refused too at first, until the disk has room.
        bool bLeavingRefusedFirst;
        QString sRefused; // what the refusal says
    } cases[] = {
        {"the job read-only, no copy of its damaged file kept",
         [this] {
             // The last record of a type no program has: the job is read in part, and the
             // full disk keeps any copy of the file as it was from being made.
             QByteArray ay = this->ReadAll(this->Files().sJobFile());
             const QString sName = QFileInfo(this->Files().sJobFile()).fileName();
             this->CloseJob();
             const int iType = kFirstRecordOffset + kItemSize + 7;
             ay[iType] = 99;
             ay[iType + 1] = ay[iType + 2] = ay[iType + 3] = 0;
             this->WriteAll(this->msJobDir + sName, ay);
             this->Files().bFailLargeWrites = true;
             ASSERT_TRUE(this->Files().bLoadJob(sName));
             ASSERT_TRUE(this->Files().bReadOnly());
             this->mPrompts = PromptQueue();
         },
         true,
         "This change was not saved: the Job is open read-only, because no copy of its damaged "
         "file could be kept (the disk is full). Give the disk room or the folder permission, "
         "and try again."},
        {"the file holding as many records as a job file may",
         [this] {
             // The records but the job's own two flagged deleted: none is read, but the
             // next component appended finds no room.
             QByteArray ay = this->ReadAll(this->Files().sJobFile());
             const QString sName = QFileInfo(this->Files().sJobFile()).fileName();
             this->CloseJob();
             QByteArray ayDeleted = this->Record(ay, 2);
             ayDeleted[kDeletedOffset] = ayDeleted[kDeletedOffset + 1] = '\xFF';
             ay.reserve(kFirstRecordOffset + kMaxRecords * kItemSize);
             for (int i = 2; i < kMaxRecords; ++i)
                 ay += ayDeleted;
             this->WriteAll(this->msJobDir + sName, ay);
             ASSERT_TRUE(this->Files().bLoadJob(sName));
             this->Add("Loft", "CD0000000003");
         },
         false,
         "The Job could not be saved, and its file was left as it was.\nA Job file holds at "
         "most 32767 components."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        this->CloseJob();
        for (const QString& s : this->AllIn(this->msJobDir))
            QFile::remove(this->msJobDir + s);
        this->mPrompts = PromptQueue();
        const QString sPath = this->WrittenJobPath();
        c.Open();
        ASSERT_FALSE(this->HasFatalFailure());
        const QByteArray ayBefore = this->ReadAll(sPath);
        ASSERT_FALSE(this->Files().bChangeUnsaved());

        // The change: "Main" renamed, and where one was added, the component added.
        auto rMain = this->Item("CD0000000001");
        rMain->SetsProps(0, "Ground Floor");
        std::vector<CItem*> changed{rMain.get()};
        if (auto rLoft = this->Item("CD0000000003"))
            changed = {rLoft.get()};
        EXPECT_FALSE(this->Files().UpdateDB(*changed.front()));
        EXPECT_EQ(this->mPrompts.sLastPrompt(), c.sRefused);
        // Byte for byte: the header's date of change, written before the record was
        // refused, is taken back with it.
        EXPECT_EQ(this->ReadAll(sPath), ayBefore);
        EXPECT_TRUE(this->Files().bChangeUnsaved());

        if (c.bLeavingRefusedFirst) {
            EXPECT_FALSE(this->Files().SaveBeforeLeaving(false));
            EXPECT_TRUE(this->Files().bChangeUnsaved());
            EXPECT_EQ(this->ReadAll(sPath), ayBefore);
            this->Files().bFailLargeWrites = false;
        }
        EXPECT_TRUE(this->Files().SaveBeforeLeaving(false));
        EXPECT_FALSE(this->Files().bChangeUnsaved());
        const QString sShown = this->sShown();
        EXPECT_TRUE(sShown.contains(changed.front()->sProps(0)));
        EXPECT_EQ(this->sReopened(sPath), sShown);
    }
}

// Moving a job to Cold Storage copies its file through the job files' disk steps: a copy the
// full disk cuts short leaves the job where it was, as it was, and nothing in Cold Storage;
// with room again the job moves.
TYPED_TEST(JobFileRoads, AMoveToColdStorageCutShortLeavesTheJobWhereItWas) {
    const QString sPath = this->WrittenJobPath();
    const QString sName = QFileInfo(sPath).fileName();
    const QString sCold = this->msJobDir + "ColdStorage/";
    const QString sShown = this->sShown();
    this->CloseJob();
    const QByteArray ayBefore = this->ReadAll(sPath);

    this->Files().bFailLargeWrites = true;
    EXPECT_FALSE(this->Files().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, true));
    EXPECT_EQ(this->mPrompts.sLastPrompt(),
              "The file could NOT be copied, sorry.\nIt was not moved, because the disk is "
              "full:\n" +
                  sCold + sName);
    EXPECT_EQ(this->ReadAll(sPath), ayBefore);
    EXPECT_EQ(this->AllIn(sCold), QStringList());

    this->Files().bFailLargeWrites = false;
    ASSERT_TRUE(this->Files().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, true));
    EXPECT_FALSE(QFile::exists(sPath));
    EXPECT_EQ(this->ReadAll(sCold + sName), ayBefore);
    EXPECT_EQ(this->sReopened(sCold + sName), sShown);
}

} // namespace

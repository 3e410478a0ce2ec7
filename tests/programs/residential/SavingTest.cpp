// The saving strategies over a real job file: what each one writes, and what becomes of
// the whole-job strategy's wait, for every event the controller reports; and what the
// whole-job strategy's timed rewrite tells the user when it cannot write.

#include "BrainFixture.h"

#include "app/CSaving.h"
#include "app/CSettings.h"
#include "model/CDataMgr.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Timer.h"
#include "programs/residential/CResidentialKit.h"
#include "support/DialogQueue.h"
#include "support/LeaveJob.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

class Saving : public BrainFixture {
protected:
    QString sBackup() {
        return QFileInfo(program->rDataMgr().sJobFile()).absoluteDir().filePath("current.bak");
    }
    CWholeJobSaving& whole() { return rResidentialKit(*program).rSaving(); }
    QString sJobDir() { return program->rSettings().sJobDir(); }
    QByteArray Bytes() {
        QFile file(program->rDataMgr().sJobFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The prompts of the boxes shown.
    static QStringList Said(const DialogQueue& arBoxes) {
        QStringList as;
        for (const plat::MsgBoxCall& c : arBoxes.Shown())
            as << c.sPrompt;
        return as;
    }
    // The two-second wait runs, and its tick comes: the boxes it showed (any box fails
    // the test unless its answer is queued: iBoxes OKs are).
    QStringList Tick(int aiBoxes = 0) {
        EXPECT_TRUE(whole().tmrSaveFile().Enabled());
        DialogQueue boxes;
        for (int i = 0; i < aiBoxes; ++i)
            boxes.ExpectMsgBox(plat::vbOK);
        whole().EV_SaveFileTimerFired();
        EXPECT_FALSE(whole().tmrSaveFile().Enabled());
        return Said(boxes);
    }
    // Another program's write over the job's file: one byte of the room's name, the length
    // kept. The bytes it left.
    QByteArray WriteOver() {
        QByteArray ay = Bytes();
        ay.replace("Kitchen", "Kitchem");
        QFile other(program->rDataMgr().sJobFile());
        EXPECT_TRUE(other.open(QIODevice::WriteOnly));
        other.write(ay);
        return ay;
    }
    // The job files' disk as it was: room on it, the job folder to be written.
    void Room() {
        files().bNoRoom = files().bFailLargeWrites = false;
        files().sNoWriteFolder.clear();
    }
};

const QString kNotSaved = QStringLiteral("The Job could not be saved.");

// One box for one refusal. A change refused by the disk is said at its own command; the
// timed rewrite that follows two seconds later tries the whole job again and, failing for
// the same cause, says nothing more: not the refusal again, whatever the file holds (no
// file yet, the file as before the change, another program's bytes, each said with the
// refusal), nor "could not be saved" where every change is in the file already (the disk
// full, but the one record fitted). A second refusal is said again at its own command.
// Until a write gets through, the job files say the file lacks the refused change (leaving
// asks then); once the disk has room the tick writes the whole job, every change in it.
TEST_F(Saving, TheTimedRewriteSaysNoRefusalTwiceAndNoLossWhereNothingIsLost) {
    enum class Way { NewJob, Record, ManyRecords, WrittenOver, RecordFits };
    const struct {
        const char* sName;
        Way eWay;
        int iSaidAtRoom; // boxes the tick shows once the disk has room
    } cases[] = {
        {"a new job in a Job Folder that may not be written", Way::NewJob, 0},
        {"a component's record refused on a full disk", Way::Record, 0},
        {"a Delete of many records refused on a full disk", Way::ManyRecords, 0},
        // Saved at last, the copy of the other program's bytes kept is said.
        {"a change refused after another program wrote over the file", Way::WrittenOver, 1},
        {"a full disk on which the component's record fits", Way::RecordFits, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        if (store().rBuildingItem())
            brain().EV_StartNewJob();
        Room();
        std::vector<std::shared_ptr<CItem>> added;
        // A refused change is said once, at its command (after the question a Delete asks).
        const auto refused = [&](const std::function<void()>& aDo, bool abAsked = false) {
            DialogQueue boxes;
            if (abAsked)
                boxes.ExpectMsgBox(plat::vbYes);
            boxes.ExpectMsgBox(plat::vbOK);
            aDo();
            const QStringList said = Said(boxes);
            ASSERT_EQ(said.size(), abAsked ? 2 : 1) << said.join(" | ").toStdString();
            EXPECT_TRUE(said.back().startsWith(kNotSaved)) << said.back().toStdString();
        };
        QByteArray ayBefore;
        switch (c.eWay) {
        case Way::NewJob:
            files().sNoWriteFolder = sJobDir();
            refused([&] { added.push_back(Add(nullptr, kJob, "New House")); });
            break;
        case Way::Record:
        case Way::RecordFits:
            MakeHouse();
            ASSERT_TRUE(Tick().isEmpty());
            ayBefore = Bytes();
            (c.eWay == Way::Record ? files().bNoRoom : files().bFailLargeWrites) = true;
            if (c.eWay == Way::Record) {
                refused([&] { added.push_back(Add(room, kWall, "North Wall")); });
            } else {
                DialogQueue boxes;
                added.push_back(Add(room, kWall, "North Wall"));
                EXPECT_TRUE(Said(boxes).isEmpty()) << Said(boxes).join(" | ").toStdString();
            }
            break;
        case Way::ManyRecords: {
            MakeHouse();
            const auto wall = Add(room, kWall, "North Wall");
            Add(wall, kWindow, "Bay");
            ASSERT_TRUE(Tick().isEmpty());
            ayBefore = Bytes();
            files().bNoRoom = true;
            Click(Node(wall));
            refused([&] { brain().EV_DeleteCurrentObj(); }, true);
            break;
        }
        case Way::WrittenOver: {
            MakeHouse();
            ASSERT_TRUE(Tick().isEmpty());
            ayBefore = WriteOver();
            // No copy of the other bytes can be kept, nor the whole job written.
            files().bFailLargeWrites = true;
            refused([&] { added.push_back(Add(room, kWall, "North Wall")); });
            break;
        }
        }
        if (HasFatalFailure())
            return;
        const bool bLacks = c.eWay != Way::RecordFits;
        EXPECT_EQ(program->rDataMgr().bChangeUnsaved(), bLacks);
        // The tick: nothing said, the file as the refusal left it.
        EXPECT_EQ(Tick(), QStringList());
        EXPECT_EQ(program->rDataMgr().bChangeUnsaved(), bLacks);
        if (c.eWay == Way::NewJob)
            EXPECT_EQ(QDir(sJobDir()).entryList({"*.rld"}, QDir::Files), QStringList());
        else if (bLacks)
            EXPECT_EQ(Bytes(), ayBefore);
        else
            EXPECT_TRUE(Bytes().contains("North Wall"));

        // A second change: refused, said at its own command (or fitting, said nowhere), and
        // nothing said at the tick.
        const auto second = [&] {
            added.push_back(c.eWay == Way::NewJob ? Add(store().rBuildingItem(), kZone, "Upstairs")
                                                  : Add(room, kWall, "South Wall"));
        };
        if (bLacks) {
            refused(second);
        } else {
            DialogQueue boxes;
            second();
            EXPECT_TRUE(Said(boxes).isEmpty()) << Said(boxes).join(" | ").toStdString();
        }
        EXPECT_EQ(Tick(), QStringList());
        EXPECT_EQ(program->rDataMgr().bChangeUnsaved(), bLacks);

        // Room again: the next tick (a change asks for it) writes the whole job, every
        // change in it.
        Room();
        whole().bFileSaveNeeded(true);
        const QStringList said = Tick(c.iSaidAtRoom);
        EXPECT_EQ(said.size(), c.iSaidAtRoom) << said.join(" | ").toStdString();
        EXPECT_FALSE(program->rDataMgr().bChangeUnsaved());
        EXPECT_TRUE(QFileInfo::exists(sBackup()) || c.eWay == Way::NewJob);
        for (const auto& r : added) {
            if (r && r->iType() != kJob) {
                EXPECT_TRUE(Bytes().contains(r->sProps(0).toLatin1()))
                    << r->sProps(0).toStdString();
            }
        }
        if (c.eWay == Way::ManyRecords) {
            EXPECT_FALSE(Bytes().contains("Bay"));
        }
    }
}

// A failure of the timed rewrite that loses what the user has not heard of is said, once:
// another program wrote over the job's file since the last write (every change in it, or
// a refused one said while the file was still this program's), and the tick can neither
// keep a copy of the other bytes nor write the whole job.
TEST_F(Saving, TheTimedRewriteSaysALossTheUserHasNotHeardOf) {
    for (const bool bRefusedBefore : {false, true}) {
        SCOPED_TRACE(bRefusedBefore ? "a refused change said before" : "every change in the file");
        if (store().rBuildingItem())
            brain().EV_StartNewJob();
        Room();
        MakeHouse();
        ASSERT_TRUE(Tick().isEmpty());
        if (bRefusedBefore) {
            files().bNoRoom = true;
            DialogQueue boxes;
            boxes.ExpectMsgBox(plat::vbOK);
            Add(room, kWall, "North Wall");
            ASSERT_EQ(Said(boxes).size(), 1);
            files().bNoRoom = false;
        } else {
            Add(room, kWall, "North Wall");
        }
        const QByteArray ay = WriteOver();
        files().bFailLargeWrites = true;
        const QStringList said = Tick(1);
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith(kNotSaved)) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains("another program wrote over its file"))
            << said[0].toStdString();
        EXPECT_EQ(Bytes(), ay);
        Room();
        // Saved at last: the other program's bytes kept, and said.
        whole().bFileSaveNeeded(true);
        EXPECT_EQ(Tick(1).size(), 1);
        EXPECT_TRUE(Bytes().contains("North Wall"));
    }
}

// Leaving a job whose file holds every change (the disk full, but each record fitted) loses
// nothing when the whole rewrite at leaving fails, and so says nothing of the job; the file
// keeps every change.
TEST_F(Saving, LeavingAFileThatHoldsEveryChangeSaysNothingWhenItsRewriteFails) {
    for (const JobLeave eLeave : {JobLeave::NewJob, JobLeave::Exit}) {
        SCOPED_TRACE(sJobLeave(eLeave));
        if (store().rBuildingItem())
            brain().EV_StartNewJob();
        Room();
        MakeHouse();
        ASSERT_TRUE(Tick().isEmpty());
        files().bFailLargeWrites = true;
        {
            DialogQueue boxes;
            Add(room, kWall, "North Wall");
            ASSERT_TRUE(Said(boxes).isEmpty()) << Said(boxes).join(" | ").toStdString();
        }
        ASSERT_FALSE(program->rDataMgr().bChangeUnsaved());
        const QString sFile = program->rDataMgr().sJobFile();
        const QByteArray ayBefore = Bytes();
        ASSERT_TRUE(ayBefore.contains("North Wall"));
        // Exit's defaults file, a large write too, is refused and said; the job is not.
        const QStringList said = LeaveJob(brain(), eLeave);
        EXPECT_EQ(said.filter(kNotSaved), QStringList()) << said.join(" | ").toStdString();
        EXPECT_EQ(said.filter("Change Not Saved"), QStringList());
        QFile file(sFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), ayBefore);
        if (eLeave == JobLeave::Exit)
            break;
    }
    Room();
}

TEST_F(Saving, EachEventWritesWhatTheStrategySays) {
    struct Case {
        const char* sEvent;
        std::function<void(ISaving&)> run;
        bool bWholeJobRewrites; // the whole-job strategy writes the job at once
        bool bWaitAfter;        // its two-second wait runs afterwards (it ran before)
    };
    const Case cases[] = {
        {"TreeChanged", [](ISaving& s) { s.TreeChanged(); }, false, true},
        {"JobDeleted", [](ISaving& s) { s.JobDeleted(); }, false, false},
        {"BeforeNewJob", [](ISaving& s) { s.BeforeNewJob(); }, true, false},
        {"BeforeCopy", [](ISaving& s) { s.BeforeCopy(); }, true, true},
        {"AtUnload", [](ISaving& s) { s.AtUnload(); }, true, true},
    };
    MakeHouse();
    CWholeJobSaving& whole = rResidentialKit(*program).rSaving();
    CRecordSaving records;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sEvent);
        QFile::remove(sBackup());
        records.TreeChanged();
        c.run(records);
        EXPECT_FALSE(QFileInfo::exists(sBackup()));

        // Something to write: a rewrite of what the file holds leaves it alone.
        room->SetsProps(0, QString("Kitchen ") + c.sEvent);
        whole.bFileSaveNeeded(true);
        c.run(whole);
        EXPECT_EQ(QFileInfo::exists(sBackup()), c.bWholeJobRewrites);
        EXPECT_EQ(whole.tmrSaveFile().Enabled(), c.bWaitAfter);
        if (c.bWaitAfter) {
            EXPECT_EQ(whole.tmrSaveFile().Interval(), 2000);
        }
    }
    whole.bFileSaveNeeded(false);
}

// The residential program with the records-only strategy in place of its own.
class SavingRecordsOnly : public Saving {
protected:
    void SetUp() override {
        mbRecordSaving = true;
        Saving::SetUp();
    }
};

// The controller reports its commands to the strategy it holds; with the records-only
// strategy installed, Add, Delete and Start New Job write records and nothing more.
TEST_F(SavingRecordsOnly, TheControllerUsesTheInstalledStrategy) {
    MakeHouse();
    Add(room, kWall, "Wall");
    EXPECT_FALSE(rResidentialKit(*program).rSaving().tmrSaveFile().Enabled());
    EXPECT_FALSE(QFileInfo::exists(sBackup()));
    const QString sJob = program->rDataMgr().sJobFile();
    brain().EV_StartNewJob();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(sJob).absoluteDir().filePath("current.bak")));
}

} // namespace

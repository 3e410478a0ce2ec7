// The job file as a user's machine treats it: a job edited only by record writes and
// never rewritten, ids that differ only in letter case, read-only and oversized files,
// long names, and the order of the steps of a full rewrite.

#include "FilesFixture.h"

#include "model/CHeldJobFile.h"
#include "model/CJobReader.h"
#include "platform/core/FileSystem.h"
#include "support/AnotherAccount.h"
#include "support/LinkedJob.h"
#include "support/WithinATick.h"
#include "support/WriteOver.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const char* kJobFile = "AB0000000123_Smith_House__2.rld";

// The loaded tree in pre-order: each node's key, its parent's key and its name, and the
// store's count, so two loads compare whole.
QStringList TreeDump(ProgramRun& arRun) {
    QStringList out;
    const plat::TreeNode* pRoot = arRun.Tree.FirstRoot();
    for (const plat::TreeNode* p = pRoot; p;) {
        auto rItem = arRun.Store().rGetItemByKey(p->Key());
        out << p->Key() + " < " + (p->Parent() ? p->Parent()->Key() : QString()) + " " +
                   (rItem ? rItem->sProps(0) : QStringLiteral("(not in the store)"));
        if (p->Child()) {
            p = p->Child();
            continue;
        }
        while (p && p != pRoot && !p->Next())
            p = p->Parent();
        p = (!p || p == pRoot) ? nullptr : p->Next();
    }
    out << QString("store %1").arg(arRun.Store().rBldg().Count());
    return out;
}

} // namespace

class JobFileSafety : public FilesFixture {
protected:
    QString JobPath() const { return msJobDir + kJobFile; }
    std::unique_ptr<ProgramRun> NewRun() {
        return std::make_unique<ProgramRun>(msJobDir, mTemp.path() + "/default jobs/", &mPrompts);
    }
    // Job, zone, room with a floor and a wall, the wall with a door; each written by
    // its own record write as the controller does after each add.
    void BuildRoom() {
        job = NewJob("Smith House #2");
        ASSERT_TRUE(Mgr().UpdateDB(*job));
        zone = Add(itZone, "Main", job);
        room = Add(itRoom, "Kitchen", zone);
        floor = Add(itFloor, "Floor", room);
        wall = Add(itWall, "North Wall", room);
        door = Add(itDoor, "Door", wall);
        for (auto& r : {zone, room, floor, wall, door})
            ASSERT_TRUE(Mgr().UpdateDB(*r));
    }
    // Loads the job in a second run: it must load whole, with no message, as shown.
    void ExpectLoadsAsShown() {
        const QStringList shown = TreeDump(*mRun);
        Mgr().CloseCurrentJob();
        auto run2 = NewRun();
        ASSERT_TRUE(run2->DataMgr->bLoadJob(QFileInfo(JobPath()).fileName()));
        EXPECT_TRUE(mPrompts.Shown().empty()) << mPrompts.sLastPrompt().toStdString();
        EXPECT_EQ(TreeDump(*run2), shown);
    }

    std::shared_ptr<CItem> job, zone, room, floor, wall, door;
};

// Edits left as record writes only (the program stopped before the full rewrite): each
// loads whole and in the order the tree showed.
struct RecordWriteCase {
    const char* sName;
    void (*Edit)(JobFileSafety&);
};

class RecordWritesOnly : public JobFileSafety,
                         public ::testing::WithParamInterface<RecordWriteCase> {
public:
    using JobFileSafety::Add;
    using JobFileSafety::door;
    using JobFileSafety::floor;
    using JobFileSafety::Mgr;
    using JobFileSafety::room;
    using JobFileSafety::Store;
    using JobFileSafety::Tree;
    using JobFileSafety::wall;
    using JobFileSafety::zone;
};

TEST_P(RecordWritesOnly, LoadWholeInTheOrderShown) {
    BuildRoom();
    GetParam().Edit(*this);
    ExpectLoadsAsShown();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, RecordWritesOnly,
    ::testing::Values(
        // The Misc sorts before the room's Floor; the Floor's record, written again, then
        // names the Misc, which stands later in the file.
        RecordWriteCase{"AddBeforeASiblingThenChangeIt",
                        [](JobFileSafety& t) {
                            auto& f = static_cast<RecordWritesOnly&>(t);
                            auto misc = f.Add(itMisc, "Misc", f.room);
                            ASSERT_TRUE(f.Mgr().UpdateDB(*misc));
                            f.floor->SetsProps(0, "Slab");
                            ASSERT_TRUE(f.Mgr().UpdateDB(*f.floor));
                        }},
        // A Window sorts before the wall's Door: added as the first child.
        RecordWriteCase{"AddAFirstChild",
                        [](JobFileSafety& t) {
                            auto& f = static_cast<RecordWritesOnly&>(t);
                            auto window = f.Add(itWindow, "Window", f.wall);
                            ASSERT_TRUE(f.Mgr().UpdateDB(*window));
                        }},
        // A first child added, then its next sibling changed (which now names it).
        RecordWriteCase{"AddAFirstChildThenChangeItsSibling",
                        [](JobFileSafety& t) {
                            auto& f = static_cast<RecordWritesOnly&>(t);
                            auto window = f.Add(itWindow, "Window", f.wall);
                            ASSERT_TRUE(f.Mgr().UpdateDB(*window));
                            f.door->SetsProps(0, "Back Door");
                            ASSERT_TRUE(f.Mgr().UpdateDB(*f.door));
                        }},
        // The wall's neighbour deleted, then a new wall added where it stood.
        RecordWriteCase{"DeleteANeighbourThenAdd",
                        [](JobFileSafety& t) {
                            auto& f = static_cast<RecordWritesOnly&>(t);
                            auto wall2 = f.Add(itWall, "East Wall", f.room);
                            ASSERT_TRUE(f.Mgr().UpdateDB(*wall2));
                            ASSERT_TRUE(f.Mgr().DeleteItem(*f.door));
                            ASSERT_TRUE(f.Mgr().DeleteItem(*f.wall));
                            f.Tree().Remove(f.door->sLUID());
                            f.Store().RemoveFromBldg(*f.door);
                            f.Tree().Remove(f.wall->sLUID());
                            f.Store().RemoveFromBldg(*f.wall);
                            auto wall3 = f.Add(itWall, "South Wall", f.room);
                            ASSERT_TRUE(f.Mgr().UpdateDB(*wall3));
                        }}),
    [](const auto& info) { return std::string(info.param.sName); });

// A first child with a next sibling names that sibling, with the "previous" relationship
// of the tree; a lone or last child keeps the forms of before.
TEST_F(JobFileSafety, AFirstChildRecordNamesItsNextSibling) {
    BuildRoom();
    auto window = Add(itWindow, "Window", wall);
    ASSERT_TRUE(Mgr().UpdateDB(*window));
    const ItemRecord r = ItemRecord::Decode(ReadAll(JobPath()).mid(514 + 5 * 291, 291));
    EXPECT_EQ(r.asTexts[2].value(), door->sLUID() + "|3|False|");
    const ItemRecord d = ItemRecord::Decode(ReadAll(JobPath()).mid(514 + 4 * 291, 291));
    EXPECT_EQ(d.asTexts[2].value(), wall->sLUID() + "|4|False|");
}

// Ids are two random letters and a counter, so two users' ids can differ only in case.
TEST_F(JobFileSafety, IdsDifferingOnlyInCaseSurviveLoadRewriteLoad) {
    job = NewJob("Smith House #2");
    ASSERT_TRUE(Mgr().UpdateDB(*job));
    auto a = Model().rNewItem(itZone, "empty");
    auto b = Model().rNewItem(itZone, "empty");
    a->SetsLUID("Rl0000000001");
    b->SetsLUID("RL0000000001");
    a->SetsProps(0, "Lower");
    b->SetsProps(0, "Upper");
    for (auto& r : {a, b}) {
        Store().AddToBldg(r);
        Tree().SetSelectedItem(&Tree().Item(job->sLUID()));
        mRun->Host.rAddToTree(*r);
        ASSERT_TRUE(Mgr().UpdateDB(*r));
    }
    EXPECT_EQ(Store().rBldg().Count(), 3);
    Mgr().CloseCurrentJob();

    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
    ASSERT_TRUE(run2->DataMgr->SaveAll());
    run2->DataMgr->CloseCurrentJob();
    auto run3 = NewRun();
    ASSERT_TRUE(run3->DataMgr->bLoadJob(kJobFile));
    EXPECT_TRUE(mPrompts.Shown().empty());
    EXPECT_EQ(run3->Store().rBldg().Count(), 3);
    EXPECT_EQ(run3->Store().rGetItemByKey("Rl0000000001")->sProps(0), "Lower");
    EXPECT_EQ(run3->Store().rGetItemByKey("RL0000000001")->sProps(0), "Upper");
}

TEST_F(JobFileSafety, AReadOnlyJobIsToldSoNotInUse) {
    BuildRoom();
    Mgr().CloseCurrentJob();
    auto run2 = NewRun();
    if (::geteuid() == 0) {
        // Permissions do not hold for the super-user: the open fails as they would.
        run2->DataMgr->sReadOnlyPath = JobPath();
    } else {
        QFile::setPermissions(JobPath(), QFileDevice::ReadOwner);
    }
    EXPECT_FALSE(run2->DataMgr->bLoadJob(kJobFile));
    QFile::setPermissions(JobPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(mPrompts.Shown().size(), 1u);
    EXPECT_EQ(mPrompts.Shown()[0].sText,
              ::geteuid() == 0
                  ? "This Job cannot be opened because its file cannot be written (you have no "
                    "permission to write the file):\n" +
                        JobPath()
                  : "This Job cannot be opened because its file cannot be written (the file is "
                    "read-only):\n" +
                        JobPath());
    EXPECT_TRUE(run2->DataMgr->sJobFile().isEmpty());
    // Nothing held: the job opens once it can be written.
    run2->DataMgr->sReadOnlyPath.clear();
    EXPECT_TRUE(run2->DataMgr->bLoadJob(kJobFile));
}

TEST_F(JobFileSafety, AThreeHundredCharacterNameSavesAndReloads) {
    const QString sName = QString("Long Name ").repeated(30);
    job = NewJob(sName);
    ASSERT_TRUE(Mgr().UpdateDB(*job));
    zone = Add(itZone, "Main", job);
    ASSERT_TRUE(Mgr().UpdateDB(*zone));
    ASSERT_TRUE(Mgr().SaveAll());
    EXPECT_TRUE(mPrompts.Shown().empty());
    const QString sFile = QFileInfo(Mgr().sJobFile()).fileName();
    EXPECT_LE(sFile.toUtf8().size() + 13, 255);
    EXPECT_TRUE(sFile.startsWith("AB0000000123_Long_Name_"));
    EXPECT_TRUE(QFile::exists(Mgr().sJobFile()));
    Mgr().CloseCurrentJob();

    auto run2 = NewRun();
    ASSERT_TRUE(run2->DataMgr->bLoadJob(sFile));
    EXPECT_EQ(run2->Store().rBuildingItem()->sProps(0), sName.left(50).trimmed());
    EXPECT_EQ(run2->Store().rBldg().Count(), 2);
}

// A job whose file was never made (its folder was missing) is written by the full
// rewrite, never reported saved without a file.
TEST_F(JobFileSafety, SaveAllWritesAJobWhoseFileWasNeverMade) {
    job = NewJob("Smith House #2");
    ASSERT_TRUE(Mgr().SaveAll());
    EXPECT_EQ(Mgr().sJobFile(), JobPath());
    EXPECT_EQ(ReadAll(JobPath()).size(), 514);
}

TEST_F(JobFileSafety, AnOversizedFileIsRefusedUnread) {
    BuildRoom();
    Mgr().CloseCurrentJob();
    // Sparse: reading it whole would take gigabytes.
    QFile f(JobPath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(3LL << 30));
    f.close();
    auto run2 = NewRun();
    EXPECT_FALSE(run2->DataMgr->bLoadJob(kJobFile));
    EXPECT_EQ(mPrompts.sLastPrompt(),
              "This Job file is corrupt and cannot be used.  You should delete it.");
    EXPECT_EQ(QFileInfo(JobPath()).size(), 3LL << 30);
    // One byte past the longest job file is refused too; the longest is read.
    EXPECT_EQ(CJobReader::lMaxFileLength(), 514 + 32768LL * 291 - 1);
}

// The full rewrite: the new file is written and flushed, the backup becomes a second name
// of the old file (which keeps its own), the new file replaces the job's name in one step,
// and the folder is flushed.
TEST_F(JobFileSafety, FullRewriteStepsInOrder) {
    BuildRoom();
    Mgr().bLog = true;
    ASSERT_TRUE(Mgr().SaveAll());
    const QString sTemp = QString(kJobFile) + ".saving";
    EXPECT_EQ(Mgr().Log, QStringList({"truncate " + sTemp, "put " + sTemp, "flush " + sTemp,
                                      "rename current.bak.saving current.bak",
                                      "rename " + sTemp + " " + kJobFile, "folder"}));
}

// Stopped right before the new file takes the job's name, the old job is whole under
// its name and the backup holds it too.
TEST_F(JobFileSafety, AFailedFinalRenameLeavesTheOldJobInPlace) {
    BuildRoom();
    const QByteArray ayOld = ReadAll(JobPath());
    Mgr().OnStep = [this, n = 0]() mutable {
        // Before the second rename.
        if (Mgr().Log.size() == 5 && ++n == 1)
            throw plat::FileError(plat::errPathFileAccess, "stopped");
    };
    Mgr().bLog = true;
    EXPECT_FALSE(Mgr().SaveAll());
    EXPECT_EQ(ReadAll(JobPath()), ayOld);
    EXPECT_EQ(ReadAll(msJobDir + "current.bak"), ayOld);
    EXPECT_EQ(Files(msJobDir), QStringList({kJobFile, "current.bak"}));
}

// A command that changes many components (Rotate, Change All, a Delete with all it owns
// or its siblings renumbered) puts its records into a copy of the file's bytes, which
// replaces the file at the job's path through a temporary file, as the full rewrite does,
// in one write: a kill leaves the job before it or after it. A component never written is
// appended in it and numbered, so the record write that follows goes to its place. A
// failing write leaves the file as it was, told once.
TEST_F(JobFileSafety, ACommandOfManyRecordsReplacesTheFileOnce) {
    BuildRoom();
    auto south = Add(itWall, "South Wall", room);
    wall->SetsProps(0, "East Wall");
    Tree().Item(wall->sLUID()).SetText("East Wall");
    const QByteArray ayBefore = ReadAll(JobPath());
    Mgr().bLog = true;
    ASSERT_TRUE(Mgr().UpdateDB(std::vector<CItem*>{wall.get(), south.get(), door.get()}));
    const QString sTemp = QString(kJobFile) + ".saving";
    EXPECT_EQ(Mgr().Log, QStringList({"truncate " + sTemp, "put " + sTemp, "flush " + sTemp,
                                      "rename current.bak.saving current.bak",
                                      "rename " + sTemp + " " + kJobFile, "folder"}));
    EXPECT_EQ(ReadAll(msJobDir + "current.bak"), ayBefore);
    EXPECT_GT(south->iRecordNumber(), 0);
    EXPECT_TRUE(mPrompts.Shown().empty());

    // One record alone goes in place: the header's date, then the record where the whole
    // write put it.
    Mgr().Log.clear();
    door->SetsProps(0, "Back Door");
    Tree().Item(door->sLUID()).SetText("Back Door");
    ASSERT_TRUE(Mgr().UpdateDB(*door));
    EXPECT_EQ(Mgr().Log, QStringList(2, "put " + QString(kJobFile)));

    Mgr().Log.clear();
    const QByteArray ayShown = ReadAll(JobPath());
    zone->SetsProps(0, "Upstairs");
    Tree().Item(zone->sLUID()).SetText("Upstairs");
    Mgr().OnStep = [this, n = 0]() mutable {
        if (Mgr().Log.size() == 2 && ++n == 1)
            throw plat::FileError(plat::errDiskFull, "Disk full");
    };
    EXPECT_FALSE(
        Mgr().UpdateDB(std::vector<CItem*>{zone.get(), room.get(), floor.get(), wall.get()}));
    EXPECT_EQ(ReadAll(JobPath()), ayShown);
    EXPECT_EQ(mPrompts.Shown().size(), 1u);
    Mgr().OnStep = nullptr;
    mPrompts = PromptQueue();
    ASSERT_TRUE(Mgr().UpdateDB(std::vector<CItem*>{zone.get(), room.get()}));
    ExpectLoadsAsShown();
}

// Another program renames a copy over the open job's file (as file-sync tools do),
// deletes it, or writes other bytes into it (as a copy over it does, which keeps the
// file): with the same header or another, the same length or another. The write that
// follows (a record write, a flag, or the full rewrite after a record write that went
// into the file held) never goes into those bytes: it puts the whole job, the change
// with it, at the job's path; what stood there is kept beside it, as it was, and named to
// the user, and the job loads as shown.
struct ReplacedCase {
    const char* sName;
    enum How { RenamedOver, Deleted, WrittenOver } eHow;
    // What the other program brings, made from the job's file as it stands.
    QByteArray (*Other)(QByteArray ayJob);
    enum Write { Record, Flag, Rewrite } eWrite;
};

// The job as another machine has it: its name changed, the length kept.
QByteArray OtherName(QByteArray ay) {
    return ay.replace(QByteArray("Smith House #2"), QByteArray("Smith House #3"));
}
// A room renamed, the header and the length kept: only the file's change time tells.
QByteArray OtherRoom(QByteArray ay) {
    return ay.replace(QByteArray("Kitchen"), QByteArray("Pantry "));
}
// Another job's file: another id, one record fewer.
QByteArray OtherJob(QByteArray ay) {
    ay.replace(QByteArray("AB0000000123"), QByteArray("CD0000000777"));
    return ay.left(ay.size() - JobFileLayout::kItemSize);
}

class FileReplacedUnderTheProgram : public JobFileSafety,
                                    public ::testing::WithParamInterface<ReplacedCase> {};

TEST_P(FileReplacedUnderTheProgram, LosesNoChange) {
    const ReplacedCase& c = GetParam();
    BuildRoom();
    ASSERT_TRUE(Mgr().SaveAll());
    const QByteArray ayOther = c.Other(ReadAll(JobPath()));
    ASSERT_NE(ayOther, ReadAll(JobPath()));
    const auto replaceOrDelete = [&] {
        switch (c.eHow) {
        case ReplacedCase::Deleted:
            ASSERT_TRUE(QFile::remove(JobPath()));
            break;
        case ReplacedCase::RenamedOver:
            WriteAll(msJobDir + "synced.tmp", ayOther);
            ASSERT_EQ(::rename(QFile::encodeName(msJobDir + "synced.tmp").constData(),
                               QFile::encodeName(JobPath()).constData()),
                      0);
            break;
        case ReplacedCase::WrittenOver:
            ASSERT_TRUE(bWriteOver(JobPath(), ayOther));
            break;
        }
    };
    if (c.eWrite != ReplacedCase::Rewrite)
        replaceOrDelete();
    switch (c.eWrite) {
    case ReplacedCase::Record:
    case ReplacedCase::Rewrite:
        wall->SetsProps(0, "West Wall");
        Tree().Item(wall->sLUID()).SetText("West Wall");
        ASSERT_TRUE(Mgr().UpdateDB(*wall));
        if (c.eWrite == ReplacedCase::Rewrite) {
            replaceOrDelete();
            ASSERT_TRUE(Mgr().SaveAll());
        }
        break;
    case ReplacedCase::Flag:
        Tree().Remove(door->sLUID());
        Store().RemoveFromBldg(*door);
        ASSERT_TRUE(Mgr().DeleteItem(*door));
        break;
    }
    const QString sAside = JobPath() + ".as-found";
    ASSERT_EQ(mPrompts.Shown().size(), 1u);
    switch (c.eHow) {
    case ReplacedCase::Deleted:
        EXPECT_EQ(mPrompts.Shown()[0].sText,
                  "While this Job was open, another program deleted its file. The whole Job, with "
                  "your changes, was saved to its file again:\n" +
                      JobPath());
        EXPECT_FALSE(QFile::exists(sAside));
        break;
    case ReplacedCase::RenamedOver:
        EXPECT_EQ(mPrompts.Shown()[0].sText,
                  "While this Job was open, another program put a different file in the place of "
                  "its file. The whole Job, with your changes, was saved in its place again. The "
                  "file that stood there is kept as:\n" +
                      sAside);
        EXPECT_EQ(ReadAll(sAside), ayOther);
        break;
    case ReplacedCase::WrittenOver:
        EXPECT_EQ(mPrompts.Shown()[0].sText,
                  "While this Job was open, another program wrote over its file. The whole Job, "
                  "with your changes, was saved to its file again. What the other program had "
                  "put in the file is kept as:\n" +
                      sAside);
        EXPECT_EQ(ReadAll(sAside), ayOther);
        break;
    }
    // Told once: the next writes go into the file at the job's path.
    mPrompts = PromptQueue();
    ASSERT_TRUE(Mgr().UpdateDB(*room));
    ASSERT_TRUE(Mgr().SaveAll());
    EXPECT_TRUE(mPrompts.Shown().empty());
    ExpectLoadsAsShown();
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FileReplacedUnderTheProgram,
    ::testing::Values(
        ReplacedCase{"ReplacedThenARecordWrite", ReplacedCase::RenamedOver, OtherName,
                     ReplacedCase::Record},
        ReplacedCase{"ReplacedThenAFlag", ReplacedCase::RenamedOver, OtherName, ReplacedCase::Flag},
        ReplacedCase{"ReplacedThenTheRewriteOfARecordWrite", ReplacedCase::RenamedOver, OtherName,
                     ReplacedCase::Rewrite},
        ReplacedCase{"DeletedThenARecordWrite", ReplacedCase::Deleted, OtherName,
                     ReplacedCase::Record},
        ReplacedCase{"DeletedThenAFlag", ReplacedCase::Deleted, OtherName, ReplacedCase::Flag},
        ReplacedCase{"DeletedThenTheRewriteOfARecordWrite", ReplacedCase::Deleted, OtherName,
                     ReplacedCase::Rewrite},
        ReplacedCase{"WrittenOverByAnotherJobThenARecordWrite", ReplacedCase::WrittenOver, OtherJob,
                     ReplacedCase::Record},
        ReplacedCase{"WrittenOverWithAnotherNameThenARecordWrite", ReplacedCase::WrittenOver,
                     OtherName, ReplacedCase::Record},
        ReplacedCase{"WrittenOverKeepingHeaderAndLengthThenARecordWrite", ReplacedCase::WrittenOver,
                     OtherRoom, ReplacedCase::Record},
        ReplacedCase{"WrittenOverKeepingHeaderAndLengthThenAFlag", ReplacedCase::WrittenOver,
                     OtherRoom, ReplacedCase::Flag},
        ReplacedCase{"WrittenOverByAnotherJobThenAFlag", ReplacedCase::WrittenOver, OtherJob,
                     ReplacedCase::Flag},
        ReplacedCase{"WrittenOverKeepingHeaderAndLengthThenTheRewrite", ReplacedCase::WrittenOver,
                     OtherRoom, ReplacedCase::Rewrite}),
    [](const auto& info) { return std::string(info.param.sName); });

// Another program writes over the job's file within the tick of the file system's clock
// of the program's own write (as a synchronising tool pulling another machine's version
// does), or through a shared mapping of the file: one byte of the last record changed, the
// length and the header kept, so the file's stamp is what the program left. Three clocks:
// a clock that counts whole seconds, the coarse clock most kernels date files by (held
// still through the platform layer), and a real write through a shared mapping, which
// leaves the change time as it was on any file system. Whatever writes next (a record
// write, a flag, a command that writes many records, leaving the job with or without the
// whole rewrite) never mixes its bytes into the other program's: what that program wrote
// is kept beside the file, the whole job is written to the path and the user is told, of
// changes only when the write carried some.
struct SameTickCase {
    const char* sName;
    enum Write { Record, Flag, ManyRecords, Leave, LeaveRewriting } eWrite;
    TickClock eClock;
    friend void PrintTo(const SameTickCase& c, std::ostream* os) { *os << c.sName; }
};

class WrittenOverWithinATick : public JobFileSafety,
                               public ::testing::WithParamInterface<SameTickCase> {
protected:
    // Where the last record's name starts in the file (the door's).
    qsizetype iDoorName() {
        const QByteArray ay = ReadAll(JobPath());
        const qsizetype iName = ay.lastIndexOf(QByteArray("Door"));
        EXPECT_GE(iName, ay.size() - JobFileLayout::kItemSize);
        return iName;
    }
};

TEST_P(WrittenOverWithinATick, IsFoundAndLosesNothing) {
    const SameTickCase& c = GetParam();
    WithinATick tick(c.eClock);
    BuildRoom();
    const qsizetype iName = iDoorName();
    tick.BeforeOwnWrite(JobPath());
    ASSERT_FALSE(HasFatalFailure());
    wall->SetsProps(0, "West Wall");
    Tree().Item(wall->sLUID()).SetText("West Wall");
    ASSERT_TRUE(Mgr().UpdateDB(*wall));

    // The other write: the door's name with its first letter in the other case. The
    // file's stamp stays the one the program's own write left.
    QByteArray ayOther;
    tick.WriteOver(JobPath(), iName, 'd', ayOther);
    ASSERT_FALSE(HasFatalFailure());

    switch (c.eWrite) {
    case SameTickCase::Record:
        room->SetsProps(0, "Den");
        Tree().Item(room->sLUID()).SetText("Den");
        ASSERT_TRUE(Mgr().UpdateDB(*room));
        break;
    case SameTickCase::Flag:
        Tree().Remove(floor->sLUID());
        Store().RemoveFromBldg(*floor);
        ASSERT_TRUE(Mgr().DeleteItem(*floor));
        break;
    case SameTickCase::ManyRecords:
        room->SetsProps(0, "Den");
        Tree().Item(room->sLUID()).SetText("Den");
        ASSERT_TRUE(Mgr().UpdateDB(std::vector<CItem*>{wall.get(), room.get()}));
        break;
    case SameTickCase::Leave:
        ASSERT_TRUE(Mgr().SaveBeforeLeaving(false));
        break;
    case SameTickCase::LeaveRewriting:
        ASSERT_TRUE(Mgr().SaveBeforeLeaving(true));
        break;
    }
    const bool bChanges =
        c.eWrite != SameTickCase::Leave && c.eWrite != SameTickCase::LeaveRewriting;
    ASSERT_EQ(mPrompts.Shown().size(), 1u);
    EXPECT_EQ(mPrompts.Shown()[0].sText,
              QString("While this Job was open, another program wrote over its file. The whole "
                      "Job%1 was saved to its file again. What the other program had put in the "
                      "file is kept as:\n")
                      .arg(bChanges ? ", with your changes," : "") +
                  JobPath() + ".as-found");
    EXPECT_EQ(ReadAll(JobPath() + ".as-found"), ayOther);
    mPrompts = PromptQueue();
    ExpectLoadsAsShown();
}

namespace {
std::vector<SameTickCase> SameTickCases() {
    const std::pair<const char*, TickClock> clocks[] = {{"WholeSeconds", TickClock::WholeSeconds},
                                                        {"CoarseTick", TickClock::CoarseTick},
                                                        {"SharedMapping", TickClock::Mapping}};
    const std::pair<const char*, SameTickCase::Write> writes[] = {
        {"ThenARecordWrite", SameTickCase::Record},
        {"ThenAFlag", SameTickCase::Flag},
        {"ThenACommandOfManyRecords", SameTickCase::ManyRecords},
        {"ThenTheJobLeft", SameTickCase::Leave},
        {"ThenTheJobLeftWithItsRewrite", SameTickCase::LeaveRewriting}};
    // The names live as long as the test program.
    static std::vector<std::string> names;
    names.reserve(std::size(clocks) * std::size(writes));
    std::vector<SameTickCase> out;
    for (const auto& [sClock, eClock] : clocks) {
        for (const auto& [sWrite, eWrite] : writes) {
            names.push_back(std::string(sClock) + "_" + sWrite);
            out.push_back(SameTickCase{names.back().c_str(), eWrite, eClock});
        }
    }
    return out;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Writes, WrittenOverWithinATick, ::testing::ValuesIn(SameTickCases()),
                         [](const auto& info) { return std::string(info.param.sName); });

// A job of 600 walls, its file several pieces of the comparison long (the last partial):
// the file is compared with the bytes as left piece by piece, from its start to its end,
// once per command.
class LargeJob : public JobFileSafety {
protected:
    void SetUp() override {
        job = NewJob("Smith House #2");
        zone = Add(itZone, "Main", job);
        room = Add(itRoom, "Hall", zone);
        for (int i = 1; i <= 600; ++i)
            walls.push_back(Add(itWall, QString("Wall %1").arg(i, 4, 10, QChar('0')), room));
        ASSERT_TRUE(Mgr().SaveAll());
        lLength = QFileInfo(JobPath()).size();
        ASSERT_GE(lLength / CHeldJobFile::kComparedPiece, 2);
        ASSERT_NE(lLength % CHeldJobFile::kComparedPiece, 0);
        Mgr().bLogReads = true;
    }
    void Rename(const std::shared_ptr<CItem>& arItem, const QString& asName) {
        arItem->SetsProps(0, asName);
        Tree().Item(arItem->sLUID()).SetText(asName);
    }

    std::vector<std::shared_ptr<CItem>> walls;
    qint64 lLength = 0;
};

// A command that writes many records reads the file for one comparison, before its first
// write, however it writes them.
TEST_F(LargeJob, ACommandOfManyRecordsComparesTheFileOnceBeforeItWrites) {
    std::vector<CItem*> apChanged;
    for (size_t i = 0; i < walls.size(); i += 3) {
        Rename(walls[i], "Turned " + walls[i]->sProps(0));
        apChanged.push_back(walls[i].get());
    }
    Mgr().bLog = true;
    ASSERT_TRUE(Mgr().UpdateDB(apChanged));
    const QStringList log = Mgr().Log;
    const std::vector<qsizetype> at = ComparisonsAt(log, kJobFile, lLength);
    ASSERT_EQ(at.size(), 1u) << log.join('\n').toStdString();
    EXPECT_EQ(iComparisonsStarted(log, kJobFile, lLength), 1);
    EXPECT_LT(at[0], iFirstWriteStep(log));
    EXPECT_LT(iFirstWriteStep(log), log.size());
    EXPECT_TRUE(mPrompts.Shown().empty());
    ExpectLoadsAsShown();
}

// A whole save of a job its file already holds compares the file once and writes nothing:
// the image is compared with the bytes just found as left, not with a second read.
TEST_F(LargeJob, AWholeSaveOfWhatTheFileHoldsReadsItOnceAndWritesNothing) {
    Mgr().bLog = true;
    ASSERT_TRUE(Mgr().SaveAll());
    EXPECT_EQ(Mgr().Log, ComparisonReads(kJobFile, lLength));
}

// Another program changes one byte of the large job's file within the tick of the
// program's own write (the stamps held still, the file and its length kept): in a middle
// piece, or in the last partial one. The next write finds it, keeps the other program's
// bytes beside the file and tells the user; the program's own writes are never told as
// another program's, with or without such a byte.
struct LargeJobCase {
    const char* sName;
    enum Where { Nowhere, MiddlePiece, LastPiece } eWhere;
    friend void PrintTo(const LargeJobCase& c, std::ostream* os) { *os << c.sName; }
};

class LargeJobWrittenOverWithinATick : public LargeJob,
                                       public ::testing::WithParamInterface<LargeJobCase> {};

TEST_P(LargeJobWrittenOverWithinATick, IsFoundWhereverTheByte) {
    const LargeJobCase& c = GetParam();
    StillStamps still;
    Rename(walls.front(), "West Wall");
    ASSERT_TRUE(Mgr().UpdateDB(*walls.front()));
    EXPECT_TRUE(mPrompts.Shown().empty()) << mPrompts.sLastPrompt().toStdString();

    QByteArray ayOther = ReadAll(JobPath());
    ASSERT_EQ(ayOther.size(), lLength);
    const qsizetype kPiece = CHeldJobFile::kComparedPiece;
    if (c.eWhere != LargeJobCase::Nowhere) {
        // The first letter of a wall's name in the piece.
        const qsizetype iAt = c.eWhere == LargeJobCase::MiddlePiece
                                  ? ayOther.indexOf(QByteArray("Wall "), kPiece + kPiece / 2)
                                  : ayOther.lastIndexOf(QByteArray("Wall "));
        ASSERT_GE(iAt, 0);
        const qsizetype iPiece = iAt / kPiece;
        if (c.eWhere == LargeJobCase::MiddlePiece)
            ASSERT_TRUE(iPiece > 0 && iPiece < lLength / kPiece) << iAt;
        else
            ASSERT_EQ(iPiece, lLength / kPiece) << iAt;
        plat::FileStamp own;
        plat::FileStamp now;
        ASSERT_TRUE(plat::bStampOf(JobPath(), own));
        ayOther[iAt] = 'w';
        ASSERT_TRUE(bWriteOverAtOnce(JobPath(), ayOther));
        ASSERT_TRUE(plat::bStampOf(JobPath(), now));
        ASSERT_EQ(now, own) << "the other write moved the stamp the program sees";
    }

    Rename(room, "Den");
    ASSERT_TRUE(Mgr().UpdateDB(*room));
    if (c.eWhere == LargeJobCase::Nowhere) {
        EXPECT_TRUE(mPrompts.Shown().empty()) << mPrompts.sLastPrompt().toStdString();
        EXPECT_FALSE(QFile::exists(JobPath() + ".as-found"));
    } else {
        ASSERT_EQ(mPrompts.Shown().size(), 1u);
        EXPECT_EQ(mPrompts.Shown()[0].sText,
                  "While this Job was open, another program wrote over its file. The whole Job, "
                  "with your changes, was saved to its file again. What the other program had "
                  "put in the file is kept as:\n" +
                      JobPath() + ".as-found");
        EXPECT_EQ(ReadAll(JobPath() + ".as-found"), ayOther);
        mPrompts = PromptQueue();
    }
    ExpectLoadsAsShown();
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, LargeJobWrittenOverWithinATick,
    ::testing::Values(LargeJobCase{"NothingElseWritten", LargeJobCase::Nowhere},
                      LargeJobCase{"AByteInAMiddlePiece", LargeJobCase::MiddlePiece},
                      LargeJobCase{"AByteInTheLastPartialPiece", LargeJobCase::LastPiece}),
    [](const auto& info) { return std::string(info.param.sName); });

namespace {

// Frees whoever waits to open the named pipe for reading (by opening and closing its
// writing end) once a few seconds have passed, and tells whether anyone had to be freed:
// a program that waits on a pipe fails the test rather than hanging it.
class PipeWatchdog {
public:
    explicit PipeWatchdog(const QString& asPipe)
        : mPipe(QFile::encodeName(asPipe)), mThread([this] {
              for (int i = 0; i < 50 && !mbDone; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              while (!mbDone) {
                  const int fd = ::open(mPipe.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      mbFreed = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~PipeWatchdog() { Stop(); }
    // Stops watching; whether a reader had to be freed.
    bool bFreed() {
        Stop();
        return mbFreed;
    }

private:
    void Stop() {
        mbDone = true;
        if (mThread.joinable())
            mThread.join();
    }
    QByteArray mPipe;
    std::atomic<bool> mbDone{false};
    std::atomic<bool> mbFreed{false};
    std::thread mThread;
};

} // namespace

// What bears a job's name may be no job file at all: nothing (the file went since the
// list was shown), a folder, a named pipe, a link that leads nowhere or round in a loop.
// Each is said as what it is, with no advice to delete anything; nothing waits on the
// pipe, and the job list passes over everything but regular files.
TEST_F(JobFileSafety, WhatIsNoJobFileIsNamedAsWhatItIs) {
    const QString kGone = "This Job cannot be opened because its file is gone: another program "
                          "may have moved or deleted it. It was looked for as:\n";
    const QString kNotAFile = "This Job cannot be opened because what bears its file's name is "
                              "not a file (a folder or a device, for example):\n";
    const QString kDeadLink = "This Job cannot be opened because its file is a link that leads "
                              "nowhere (to a file that is gone, or round in a loop):\n";
    struct Case {
        const char* sName;
        std::function<void(const QString&)> Make;
        QString sSays;
    };
    const Case cases[] = {
        {"gone", [](const QString&) {}, kGone},
        {"a folder", [](const QString& s) { QDir().mkpath(s); }, kNotAFile},
        {"a named pipe",
         [](const QString& s) { ASSERT_EQ(::mkfifo(QFile::encodeName(s).constData(), 0666), 0); },
         kNotAFile},
        {"a link to nothing",
         [this](const QString& s) { QFile::link(msJobDir + "nothing.rld", s); }, kDeadLink},
        {"a link round in a loop",
         [](const QString& s) {
             QFile::link(s + ".b", s);
             QFile::link(s, s + ".b");
         },
         kDeadLink},
    };
    BuildRoom();
    Mgr().CloseCurrentJob();
    // A name with no id or underscore is taken for a job file as any other.
    for (const QString sOther : {"AB0000000124_Not_A_Job.rld", "Not a job.rld"})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.sName + (" as " + sOther).toStdString());
            const QString sPath = msJobDir + sOther;
            c.Make(sPath);
            PipeWatchdog watch(sPath);
            PromptQueue prompts;
            ProgramRun run(msJobDir, mTemp.path() + "/default jobs/", &prompts);
            EXPECT_EQ(run.DataMgr->ListJobFiles(jlvActive), QStringList{kJobFile});
            JobHeaderRecord h;
            EXPECT_FALSE(run.DataMgr->bReadJobHeader(sPath, h));
            EXPECT_FALSE(run.DataMgr->bLoadJob(sOther));
            EXPECT_FALSE(watch.bFreed());
            ASSERT_EQ(prompts.Shown().size(), 1u);
            EXPECT_EQ(prompts.Shown()[0].sText, c.sSays + sPath);
            EXPECT_TRUE(run.DataMgr->sJobFile().isEmpty());
            // The job beside it opens as ever.
            EXPECT_TRUE(run.DataMgr->bLoadJob(kJobFile));
            run.DataMgr->CloseCurrentJob();
            QFile::remove(sPath + ".b");
            QFile::remove(sPath);
            QDir(sPath).removeRecursively();
        }
}

// In a shared folder with the sticky bit another account's job file and backup may not
// be replaced: the save keeps the backup first, as a copy written into the backup's own
// file, then writes the job into its file in place; leftovers of another account's
// stopped save that cannot be removed (here folders bearing their names) block nothing.
TEST_F(JobFileSafety, AnotherAccountsFilesInAStickyFolderAreWrittenInPlace) {
    BuildRoom();
    ASSERT_TRUE(Mgr().SaveAll());
    wall->SetsProps(0, "West Wall");
    Tree().Item(wall->sLUID()).SetText("West Wall");
    ASSERT_TRUE(Mgr().SaveAll()); // current.bak now holds a job file too
    const auto inode = iInodeOf;
    const ino_t iJob = inode(JobPath());
    const ino_t iBak = inode(msJobDir + "current.bak");
    ASSERT_NE(iJob, iBak);
    Mgr().OthersFiles = QStringList{kJobFile, "current.bak"};
    QDir().mkpath(msJobDir + kJobFile + ".saving");
    QDir().mkpath(msJobDir + "current.bak.saving");
    const QByteArray ayBefore = ReadAll(JobPath());

    door->SetsProps(0, "Back Door");
    Tree().Item(door->sLUID()).SetText("Back Door");
    Mgr().bLog = true;
    ASSERT_TRUE(Mgr().SaveAll());
    EXPECT_TRUE(mPrompts.Shown().empty());
    EXPECT_EQ(inode(JobPath()), iJob);
    EXPECT_EQ(inode(msJobDir + "current.bak"), iBak);
    EXPECT_EQ(ReadAll(msJobDir + "current.bak"), ayBefore);
    // The new file under a free name; the backup into its file before the job into its.
    const QString sTemp = QString(kJobFile) + "-2.saving";
    EXPECT_EQ(
        Mgr().Log,
        QStringList({"truncate " + sTemp, "put " + sTemp, "flush " + sTemp, "put current.bak",
                     "truncate current.bak", "flush current.bak", "put " + QString(kJobFile),
                     "truncate " + QString(kJobFile), "flush " + QString(kJobFile), "folder"}));
    EXPECT_EQ(Files(msJobDir), QStringList({kJobFile, "current.bak"}));
    // A renamed Job keeps the file it may not remove, its new name inside.
    job->SetsProps(0, "Jones House");
    Tree().Item(job->sLUID()).SetText("Jones House");
    ASSERT_TRUE(Mgr().SaveAll());
    EXPECT_EQ(Mgr().sJobFile(), JobPath());
    EXPECT_EQ(inode(JobPath()), iJob);
    EXPECT_EQ(Files(msJobDir), QStringList({kJobFile, "current.bak"}));
    EXPECT_TRUE(mPrompts.Shown().empty());
    ExpectLoadsAsShown();
}

// A job kept in another place behind a link under its name: the new file a whole save puts
// there keeps the permissions of the file it replaces, and where that file may not be
// replaced (another account's in a shared folder with the sticky bit, whatever the link's
// own owner) it is written in place, its backup kept first as a copy. The link stays a
// link and "current.bak" holds the version before either way.
TEST_F(JobFileSafety, AFileBehindALinkKeepsItsModeAndIsWrittenInPlaceWhereItMayNotBeReplaced) {
    BuildRoom();
    Mgr().CloseCurrentJob();
    const QString sFile = MoveBehindALink(JobPath(), mTemp.path() + "/away/", "smith.rld");
    ASSERT_EQ(::chmod(QFile::encodeName(sFile).constData(), 0640), 0);
    mRun = NewRun();
    ASSERT_TRUE(Mgr().bLoadJob(kJobFile));
    const auto mode = [](const QString& asPath) {
        struct stat st {};
        return ::stat(QFile::encodeName(asPath).constData(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    for (const bool bInPlace : {false, true}) {
        SCOPED_TRACE(bInPlace ? "another account's file" : "the user's own file");
        Mgr().OthersFiles = bInPlace ? QStringList{"smith.rld"} : QStringList();
        const ino_t iBefore = iInodeOf(sFile);
        const QByteArray ayBefore = ReadAll(sFile);
        const QString sName = bInPlace ? "Den" : "Study";
        Store().rGetItemByKey(room->sLUID())->SetsProps(0, sName);
        ASSERT_TRUE(Mgr().SaveAll());
        EXPECT_TRUE(mPrompts.Shown().empty()) << mPrompts.sLastPrompt().toStdString();
        EXPECT_EQ(sLinkHolds(JobPath()), sFile);
        EXPECT_EQ(iInodeOf(sFile) == iBefore, bInPlace);
        EXPECT_EQ(mode(sFile), 0640u);
        EXPECT_TRUE(ReadAll(sFile).contains(sName.toLatin1()));
        EXPECT_TRUE(ReadAll(msJobDir + "current.bak") == ayBefore) << "not the version before";
        EXPECT_FALSE(bIsSymLink(msJobDir + "current.bak"));
    }
}

// An in-place write that fails part way (another account's file in a shared folder with
// the sticky bit, the disk full after the new bytes went in) puts the file's bytes back,
// as its message says; the next save writes it whole.
TEST_F(JobFileSafety, AFailedWriteInPlaceLeavesTheFileAsItWas) {
    BuildRoom();
    ASSERT_TRUE(Mgr().SaveAll());
    Mgr().OthersFiles = QStringList{kJobFile};
    const QByteArray ayBefore = ReadAll(JobPath());
    wall->SetsProps(0, "West Wall");
    Tree().Item(wall->sLUID()).SetText("West Wall");
    mRun->dClock += 1;
    // Fails right after the new bytes were put into the job's file, before they are cut
    // to length and flushed.
    int iPutSteps = 0;
    Mgr().bLog = true;
    Mgr().OnStep = [&] {
        if (Mgr().Log.last() == "put " + QString(kJobFile) && ++iPutSteps == 2)
            throw plat::FileError(plat::errDiskFull, "Disk full");
    };
    EXPECT_FALSE(Mgr().SaveAll());
    Mgr().OnStep = nullptr;
    EXPECT_EQ(mPrompts.sLastPrompt(),
              "The Job could not be saved.\nThe Job's file could not be written, because the "
              "disk is full:\n" +
                  JobPath() +
                  "\nIts file was left as this program last wrote it: the changes you made are "
                  "in it, each written into it when you made it.");
    EXPECT_EQ(ReadAll(JobPath()), ayBefore);
    EXPECT_EQ(Files(msJobDir), QStringList({kJobFile, "current.bak"}));
    const size_t iShown = mPrompts.Shown().size();
    ASSERT_TRUE(Mgr().SaveAll());
    EXPECT_EQ(mPrompts.Shown().size(), iShown);
    EXPECT_TRUE(ReadAll(JobPath()).contains("West Wall"));
}

// Another account's file written in place, on a disk that had room for the new file beside
// it but has none left for the job's file to grow: the room is asked for before any byte goes
// into the file, so the save is refused with the file untouched (a kill meanwhile finds it
// as it was), and the new file beside it is gone.
TEST_F(JobFileSafety, AWriteInPlaceTheDiskHasNoRoomForIsRefusedBeforeAnyByte) {
    BuildRoom();
    ASSERT_TRUE(Mgr().SaveAll());
    Mgr().OthersFiles = QStringList{kJobFile};
    const QByteArray ayBefore = ReadAll(JobPath());
    Add(itWall, "South Wall", room);
    const QString sReserve = "reserve " + QString(kJobFile);
    Mgr().bLog = true;
    Mgr().OnStep = [&] {
        if (Mgr().Log.last() == sReserve)
            Mgr().bNoRoom = true;
    };
    EXPECT_FALSE(Mgr().SaveAll());
    Mgr().OnStep = nullptr;
    Mgr().bNoRoom = false;
    EXPECT_TRUE(mPrompts.sLastPrompt().contains("because the disk is full"))
        << mPrompts.sLastPrompt().toStdString();
    EXPECT_TRUE(Mgr().Log.contains(sReserve)) << Mgr().Log.join(", ").toStdString();
    EXPECT_FALSE(Mgr().Log.contains("put " + QString(kJobFile)))
        << Mgr().Log.join(", ").toStdString();
    EXPECT_TRUE(ReadAll(JobPath()) == ayBefore) << "the file is not as it was";
    EXPECT_EQ(Files(msJobDir), QStringList({kJobFile, "current.bak"}));
}

// Another account's file written in place takes the room its new bytes need past its end to
// the byte: a disk that fills once the room is taken still takes the save, and so does one
// with room for the growth and not a byte more; one with a byte less refuses it before any
// byte goes in, the file as it was.
TEST_F(JobFileSafety, AWriteInPlaceTakesItsRoomAheadToTheByte) {
    enum class Disk { FillsOnceTaken, RoomForTheGrowth, AByteShort };
    const struct {
        const char* sName;
        Disk eDisk;
    } cases[] = {{"the disk fills once the room is taken", Disk::FillsOnceTaken},
                 {"room for the growth and no more", Disk::RoomForTheGrowth},
                 {"room for a byte less than the growth", Disk::AByteShort}};
    BuildRoom();
    ASSERT_TRUE(Mgr().SaveAll());
    Mgr().OthersFiles = QStringList{kJobFile};
    const QString sReserve = "reserve " + QString(kJobFile);
    const QString sNew = JobPath() + CFileSteps::sTempSuffix();
    int iWall = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        const QByteArray ayBefore = ReadAll(JobPath());
        const QString sWall = QString("Wall %1").arg(++iWall);
        Add(itWall, sWall, room);
        const bool bWritten = c.eDisk != Disk::AByteShort;
        // Right before the room is taken, the disk has what the case gives (the new bytes
        // wait in the file beside the job's); right after, it may fill.
        int iAtReserve = 0;
        int64_t lGrowth = 0;
        Mgr().Log.clear();
        Mgr().bLog = true;
        Mgr().OnStep = [&] {
            if (Mgr().Log.last() != sReserve)
                return;
            if (++iAtReserve == 1) {
                lGrowth = QFileInfo(sNew).size() - QFileInfo(JobPath()).size();
                if (c.eDisk != Disk::FillsOnceTaken)
                    Mgr().lRoomLeft = c.eDisk == Disk::AByteShort ? lGrowth - 1 : lGrowth;
            }
            if (iAtReserve == 2 && c.eDisk == Disk::FillsOnceTaken)
                Mgr().bNoRoom = true;
        };
        const size_t iShown = mPrompts.Shown().size();
        EXPECT_EQ(Mgr().SaveAll(), bWritten);
        Mgr().OnStep = nullptr;
        Mgr().bNoRoom = false;
        Mgr().lRoomLeft = -1;
        Mgr().bLog = false;
        EXPECT_EQ(iAtReserve, bWritten ? 2 : 1); // a refused step runs nothing after it
        EXPECT_GT(lGrowth, 0);
        const QByteArray ayAfter = ReadAll(JobPath());
        if (bWritten) {
            EXPECT_EQ(mPrompts.Shown().size(), iShown) << mPrompts.sLastPrompt().toStdString();
            EXPECT_EQ(ayAfter.size(), ayBefore.size() + lGrowth);
            EXPECT_TRUE(ayAfter.contains(sWall.toLatin1()));
        } else {
            EXPECT_TRUE(mPrompts.sLastPrompt().contains("because the disk is full"))
                << mPrompts.sLastPrompt().toStdString();
            EXPECT_TRUE(ayAfter == ayBefore) << "the file is not as it was";
            EXPECT_FALSE(Mgr().Log.contains("put " + QString(kJobFile)))
                << Mgr().Log.join(", ").toStdString();
        }
        EXPECT_EQ(Files(msJobDir), QStringList({kJobFile, "current.bak"}));
    }
}

namespace {

// Disk steps that log each step that makes, writes, flushes or renames a file with the
// permission bits and the group that file has at that moment, in the order they ran
// ("put job.rld.saving 600 65530", "rename job.rld.saving 640 65530 -> job.rld"), then do
// it as the plain steps do. One file's name may be made one that may not be replaced, as
// another account's in a shared folder with the sticky bit.
class ModeLoggedSteps : public CFileSteps {
public:
    QStringList Log;
    QString sNotReplaceable;

protected:
    void MakeFile(const QString& asPath, const QString& asFrom) override {
        CFileSteps::MakeFile(asPath, asFrom);
        Log << "make " + sAsFound(asPath);
    }
    void TruncateFile(plat::CBinaryFile& arFile, int64_t alLength) override {
        Log << "truncate " + sAsFound(arFile.sPath());
        CFileSteps::TruncateFile(arFile, alLength);
    }
    void PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) override {
        Log << "put " + sAsFound(arFile.sPath());
        CFileSteps::PutBytes(arFile, alPos, ayBytes);
    }
    void FlushFile(plat::CBinaryFile& arFile) override {
        Log << "flush " + sAsFound(arFile.sPath());
        CFileSteps::FlushFile(arFile);
    }
    void RenameOver(const QString& asFrom, const QString& asTo) override {
        Log << "rename " + sAsFound(asFrom) + " -> " + QFileInfo(asTo).fileName();
        CFileSteps::RenameOver(asFrom, asTo);
    }
    void FlushFolder(const QString& asFolder) override {
        Log << "folder";
        CFileSteps::FlushFolder(asFolder);
    }
    bool bMayReplace(const QString& asPath) override {
        return QFileInfo(asPath).fileName() != sNotReplaceable && CFileSteps::bMayReplace(asPath);
    }

private:
    // The file's name, its permission bits in octal and its group.
    static QString sAsFound(const QString& asPath) {
        struct stat st {};
        ::stat(QFile::encodeName(asPath).constData(), &st);
        return QStringLiteral("%1 %2 %3")
            .arg(QFileInfo(asPath).fileName())
            .arg(st.st_mode & 07777, 0, 8)
            .arg(st.st_gid);
    }
};

// A file's permission bits in octal and its group, or "missing".
QString sModeAndGroup(const QString& asPath) {
    struct stat st {};
    if (::stat(QFile::encodeName(asPath).constData(), &st) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2").arg(st.st_mode & 07777, 0, 8).arg(st.st_gid);
}

} // namespace

// Every file made of a job's bytes (a copy kept as found, the job's next version, a file
// written like another, "current.bak" kept before a write in place) is readable by its
// owner alone, in the job file's group, from its making until its bytes are in and
// flushed; it has the job file's permissions only then, before it takes its name: a job
// file of mode 0640 in a group that is not the user's own, whatever the user's umask.
TEST_F(JobFileSafety, ACopyOfAJobsBytesHasItsModeOnlyOnceTheyAreIn) {
    const gid_t group = ::geteuid() == 0 ? 65530 : ::getegid();
    const QString g = QString::number(group);
    const QString sOwnerOnly = " 600 " + g;
    const QString sLikeJob = " 640 " + g;
    const QByteArray ayBefore = "the job as it was";
    const QByteArray ayAfter = "the job as it is now";
    enum Road { AsFound, NextVersion, WrittenLike, BackupBeforeInPlace };
    const struct {
        const char* sName;
        Road eRoad;
        QString sMade; // the file made, once named
        QByteArray ayMade;
        QStringList steps;
    } cases[] = {
        {"a copy kept as found",
         AsFound,
         "job.rld.as-found",
         ayBefore,
         {"make job.rld.as-found.saving" + sOwnerOnly,
          "truncate job.rld.as-found.saving" + sOwnerOnly,
          "put job.rld.as-found.saving" + sOwnerOnly, "flush job.rld.as-found.saving" + sOwnerOnly,
          "rename job.rld.as-found.saving" + sLikeJob + " -> job.rld.as-found", "folder"}},
        {"the job's next version",
         NextVersion,
         "job.rld",
         ayAfter,
         {"make job.rld.saving" + sOwnerOnly, "truncate job.rld.saving" + sOwnerOnly,
          "put job.rld.saving" + sOwnerOnly, "flush job.rld.saving" + sOwnerOnly,
          "rename job.rld.saving" + sLikeJob + " -> job.rld", "folder"}},
        {"a file written like the job's",
         WrittenLike,
         "other.rld.saving",
         ayAfter,
         {"make other.rld.saving" + sOwnerOnly, "truncate other.rld.saving" + sOwnerOnly,
          "put other.rld.saving" + sOwnerOnly, "flush other.rld.saving" + sOwnerOnly}},
        {"current.bak kept before a write in place",
         BackupBeforeInPlace,
         "current.bak",
         ayBefore,
         {"make current.bak.saving" + sOwnerOnly, "truncate current.bak.saving" + sOwnerOnly,
          "put current.bak.saving" + sOwnerOnly, "flush current.bak.saving" + sOwnerOnly,
          "rename current.bak.saving" + sLikeJob + " -> current.bak", "put job.rld" + sLikeJob,
          "truncate job.rld" + sLikeJob, "flush job.rld" + sLikeJob, "folder"}},
    };
    const mode_t umaskBefore = ::umask(0);
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        const QString sDir = mTemp.path() + QStringLiteral("/modes%1/").arg(++i);
        QDir().mkpath(sDir);
        const QString sJob = sDir + "job.rld";
        WriteAll(sJob, ayBefore);
        ASSERT_EQ(::chown(QFile::encodeName(sJob).constData(), static_cast<uid_t>(-1), group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(sJob).constData(), 0640), 0);
        ModeLoggedSteps steps;
        switch (c.eRoad) {
        case AsFound:
            EXPECT_EQ(steps.CopyAside(sJob, ayBefore), sDir + c.sMade);
            break;
        case NextVersion:
            steps.WriteWholeFile(sJob, ayAfter);
            break;
        case WrittenLike:
            EXPECT_EQ(steps.WriteTempFile(sDir + "other.rld", ayAfter, sJob), sDir + c.sMade);
            break;
        case BackupBeforeInPlace: {
            const QString sTemp = steps.WriteTempFile(sJob, ayAfter);
            steps.Log.clear();
            steps.sNotReplaceable = "job.rld";
            steps.ReplaceWithTemp(sTemp, sJob, sJob, sDir + "current.bak");
            EXPECT_EQ(ReadAll(sJob), ayAfter);
            break;
        }
        }
        EXPECT_EQ(steps.Log, c.steps);
        EXPECT_EQ(sModeAndGroup(sDir + c.sMade), "640 " + g);
        EXPECT_EQ(ReadAll(sDir + c.sMade), c.ayMade);
    }
    ::umask(umaskBefore);
}

// Every copy of a read-only file is made whole by an account without the super-user's
// rights (for whom no permission holds), with that file's permissions and, where the
// account may put it there, its group: the copy takes them only once its bytes are in, so
// its own maker is never shut out of it part way. The file is the account's own job it made
// read-only, one it may read only through its group, or another account's anyone may read
// (whose group the copy cannot be put in: the copy gives its own group nothing). A job
// moved or copied to another place is only read, so its being read-only stops neither.
TEST_F(JobFileSafety, ACopyOfAReadOnlyFileIsMadeWholeWithoutPrivilege) {
    if (!AnotherAccount::bSwitchable())
        GTEST_SKIP() << "Taking an account without privilege needs the super-user; this runs as "
                        "user "
                     << ::geteuid() << ".";
    constexpr uid_t kNobody = 65534;
    const QString sShared = mTemp.path() + "/shared/";
    QDir().mkpath(sShared);
    for (const QString& s : {mTemp.path(), sShared, msJobDir})
        ASSERT_EQ(::chmod(QFile::encodeName(s).constData(), 0777), 0);
    const QByteArray ay = "a job's bytes, read-only";
    // The removable place, for a copy carried away.
    const QString sMedia = sShared + "media/";
    QDir().mkpath(sMedia);
    ASSERT_EQ(::chmod(QFile::encodeName(sMedia).constData(), 0777), 0);
    plat::SetRemovableMediaFolder(sMedia);
    const std::unique_ptr<const QString, void (*)(const QString*)> mediaBack(
        &sMedia, [](const QString*) { plat::SetRemovableMediaFolder(QString()); });
    enum Road { AsFound, WholeLike, TempLike, Copy, ColdStorage, RemovablePlace };
    const std::pair<const char*, Road> roads[] = {
        {"a copy kept as found", AsFound},
        {"a whole file written like it", WholeLike},
        {"a temporary file written like it", TempLike},
        {"a copy (plat::FileCopy)", Copy},
        {"the job moved to Cold Storage", ColdStorage},
        {"the job copied to the removable place", RemovablePlace},
    };
    const struct {
        const char* sName;
        uid_t iOwner;
        gid_t iGroup;
        mode_t iMode;
        const char* sCopy; // the copy's mode and group
    } files[] = {
        {"its own job made read-only", kNobody, kNobody, 0444, "444 65534"},
        {"a job it may read through its group", 0, kNobody, 0440, "440 65534"},
        {"another's job anyone may read", 0, 0, 0444, "404 65534"},
    };
    int i = 0;
    for (const auto& [sRoad, eRoad] : roads) {
        for (const auto& f : files) {
            SCOPED_TRACE(std::string(sRoad) + ", " + f.sName);
            const QString sTag = QString::number(++i);
            const QString sFile =
                eRoad == ColdStorage || eRoad == RemovablePlace
                    ? msJobDir + "AB00000000" + sTag.rightJustified(2, '0') + "_Smith.rld"
                    : sShared + "job" + sTag + ".rld";
            WriteAll(sFile, ay);
            ASSERT_EQ(::chown(QFile::encodeName(sFile).constData(), f.iOwner, f.iGroup), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(sFile).constData(), f.iMode), 0);
            const QString sMade = AnotherAccount(kNobody).Run([&]() -> QString {
                CFileSteps steps;
                try {
                    switch (eRoad) {
                    case AsFound:
                        return steps.CopyAside(sFile, ay);
                    case WholeLike:
                        steps.WriteWholeFile(sShared + "whole" + sTag, ay, sFile);
                        return sShared + "whole" + sTag;
                    case TempLike:
                        return steps.WriteTempFile(sShared + "temp" + sTag, ay, sFile);
                    case Copy:
                        plat::FileCopy(sFile, sShared + "copy" + sTag);
                        return sShared + "copy" + sTag;
                    case ColdStorage: {
                        const QString sName = QFileInfo(sFile).fileName();
                        return Mgr().MoveOrCopyJob(sName, jlvColdStorage, jlvActive, true)
                                   ? msJobDir + "ColdStorage/" + sName
                                   : "not moved: " + mPrompts.sLastPrompt();
                    }
                    case RemovablePlace: {
                        const QString sName = QFileInfo(sFile).fileName();
                        return Mgr().MoveOrCopyJob(sName, jlvFloppy, jlvActive, false)
                                   ? sMedia + sName
                                   : "not copied: " + mPrompts.sLastPrompt();
                    }
                    }
                } catch (const plat::QvError& e) {
                    return "failed: " + e.sText();
                }
                return QString();
            });
            ASSERT_NE(sMade, AnotherAccount::kCannotSwitch);
            if (!sMade.startsWith('/')) {
                ADD_FAILURE() << "no copy: " << sMade.toStdString();
                continue;
            }
            EXPECT_EQ(ReadAll(sMade), ay);
            EXPECT_EQ(sModeAndGroup(sMade), f.sCopy);
        }
    }
}

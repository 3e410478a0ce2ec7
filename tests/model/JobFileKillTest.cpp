// A job file treated as a user's machine treats it: the program killed at any moment
// while it writes, and a second program opening the job meanwhile. A child process
// loads a generated job of about a thousand components and changes it as the program
// does; it is killed right before or after single writes, renames, truncations and
// flushes (the data manager's hooks), or at a random moment. After each kill the job
// list shows no job twice (a renamed Job's old file that outlived the kill is set
// aside), and every job file in the folder loads whole and equals the job before or
// after one of the changes. The renaming change is also killed at every one of its steps,
// and so is each command that changes many records at once (Rotate, Change All, a Delete
// with all it owns), which must leave the job as before it or as after it.
//
// QV_JOB_KILLS sets the number of kills (a few hundred by default; thousands for a long
// run outside the regular test run).

#include "FilesFixture.h"

#include "support/CommandBytes.h"
#include "support/CommandWrites.h"
#include "support/JobKills.h"
#include "support/WriteOver.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* kJobFile = "AB0000000123_Generated_Job.rld";
constexpr int kZones = 10;
constexpr int kRoomsPerZone = 12;

int iKills() {
    const int n = qEnvironmentVariableIntValue("QV_JOB_KILLS");
#if defined(__SANITIZE_ADDRESS__)
    // Each child runs many times slower under the sanitizers, which look for memory
    // faults on the same paths: fewer kills there.
    constexpr int kDefault = 40;
#else
    constexpr int kDefault = 200;
#endif
    return n > 0 ? n : kDefault;
}

// Called after each of the program's own steps (a record write, a flag, a rewrite, a
// copy): the disk then holds one of the states a kill may leave.
std::function<void()> gStepDone;
void Done() {
    if (gStepDone)
        gStepDone();
}

// The n-th component of a type in the store's order (the file's order after a load).
std::shared_ptr<CItem> Nth(ProgramRun& arRun, int aiType, int n) {
    for (const auto& r : arRun.Store().rBldg().Items()) {
        if (r->iType() == aiType && n-- == 0)
            return r;
    }
    return nullptr;
}

// Adds a component under the parent as the controller does: store, tree, record.
// A new component with the next of a fixed series of ids, the same in every run (and no
// write to the settings, where the id generator keeps its counter).
std::shared_ptr<CItem> NewItem(ProgramRun& arRun, int aiType, const QString& asPrefix) {
    static int iNext = 0;
    auto r = arRun.Model.rNewItem(aiType, QStringLiteral("empty"));
    r->SetsLUID(asPrefix + QString::number(++iNext).rightJustified(10, '0'));
    return r;
}
int giNextAdded = 0;

std::shared_ptr<CItem> AddAndWrite(ProgramRun& arRun, int aiType, const QString& asName,
                                   CItem& arParent) {
    auto r = arRun.Model.rNewItem(aiType, QStringLiteral("empty"));
    r->SetsLUID("NW" + QString::number(++giNextAdded).rightJustified(10, '0'));
    r->SetsProps(0, asName);
    arRun.Store().AddToBldg(r);
    arRun.Tree.SetSelectedItem(&arRun.Tree.Item(arParent.sLUID()));
    arRun.Host.rAddToTree(*r);
    arRun.DataMgr->UpdateDB(*r);
    Done();
    return r;
}

void Remove(ProgramRun& arRun, CItem& arItem) {
    arRun.DataMgr->DeleteItem(arItem);
    Done();
    arRun.Tree.Remove(arItem.sLUID());
    arRun.Store().RemoveFromBldg(arItem);
}

// The changes a user makes, each a few of the program's own steps.
struct Change {
    const char* sName;
    void (*Apply)(ProgramRun&);
    bool bEveryStep = false; // killed once at each step besides the random kills
};

const Change kChanges[] = {
    {"RecordWrites",
     [](ProgramRun& r) {
         for (int i = 0; i < 3; ++i) {
             auto room = Nth(r, itRoom, 5 * i);
             room->SetsProps(0, "Changed " + QString::number(i));
             r.DataMgr->UpdateDB(*room);
             Done();
         }
         // Before the room's Floor, then the Floor changed; a Window before a Door.
         auto room = Nth(r, itRoom, 7);
         AddAndWrite(r, itMisc, "Misc", *room);
         auto floor = Nth(r, itFloor, 7);
         floor->SetsProps(0, "Slab");
         r.DataMgr->UpdateDB(*floor);
         Done();
         AddAndWrite(r, itWindow, "Added Window", *Nth(r, itWall, 3 * 7 + 1));
     }},
    {"FlagsAndAppends",
     [](ProgramRun& r) {
         Remove(r, *Nth(r, itWindow, 10));
         AddAndWrite(r, itDoor, "New Door", *Nth(r, itWall, 30));
         Remove(r, *Nth(r, itCeiling, 4));
     }},
    {"RenamedJobRewrite",
     [](ProgramRun& r) {
         auto job = r.Store().rBuildingItem();
         job->SetsProps(0, "Renamed Job");
         r.DataMgr->UpdateDB(*job);
         Done();
         r.DataMgr->SaveAll();
         Done();
     },
     true},
    {"ChangeAndRewrite",
     [](ProgramRun& r) {
         auto zone = Nth(r, itZone, 2);
         zone->SetsProps(0, "Upstairs");
         r.DataMgr->UpdateDB(*zone);
         Done();
         AddAndWrite(r, itMisc, "Misc", *Nth(r, itRoom, 3));
         r.DataMgr->SaveAll();
         Done();
     }},
    {"Copy",
     [](ProgramRun& r) {
         auto job = r.Store().rBuildingItem();
         r.Tree.Item(job->sLUID()).SetKey("CD0000000456");
         job->SetsLUID("CD0000000456");
         job->SetsProps(0, "Copy");
         r.DataMgr->CopyFile(*job);
         Done();
     }},
};

// Another job's file, as long as the job's: what a copy over the open job's file puts in
// it (set before the change below runs).
QByteArray gayOther;

// Another job copied over the open job's file (the file kept), then a room renamed and
// written, as the Change button does.
const Change kWrittenOverThenChanged = {"WrittenOverThenChanged",
                                        [](ProgramRun& r) {
                                            if (!bWriteOver(r.DataMgr->sJobFile(), gayOther))
                                                ::_exit(4);
                                            auto room = Nth(r, itRoom, 3);
                                            room->SetsProps(0, "Changed Room");
                                            r.DataMgr->UpdateDB(*room);
                                        },
                                        true};

// The commands that change many records at once, each one call of the job files: Rotate
// (360 walls), Change All of the walls, a Delete of a room with the 8 components it owns
// and its 6 later siblings renamed.
const Change kCommands[] = {
    {"Rotate", [](ProgramRun& r) { ASSERT_TRUE(commandwrites::Rotate(r)); }},
    {"ChangeAll",
     [](ProgramRun& r) { ASSERT_TRUE(commandwrites::ChangeAll(r, *Nth(r, itWall, 4))); }},
    {"DeleteWithAllItOwns",
     [](ProgramRun& r) { ASSERT_TRUE(commandwrites::DeleteWithAllItOwns(r, Nth(r, itRoom, 5))); }},
};

} // namespace

class JobFileKill : public FilesFixture {
protected:
    void SetUp() override {
        // The generated job, written once by record writes and rewritten whole.
        auto job = NewJob("Generated Job");
        ASSERT_TRUE(Mgr().UpdateDB(*job));
        // A wall faces a direction (8 north, 6 east, 2 south): Rotate turns it.
        auto write = [&](int aiType, const QString& asName, const std::shared_ptr<CItem>& p,
                         int aiDirection = 0) {
            auto r = NewItem(*mRun, aiType, "KT");
            r->SetsProps(0, asName);
            if (aiDirection)
                r->SetiProps(Model().rItemRules().iDirectionIndex(aiType), aiDirection);
            Store().AddToBldg(r);
            Tree().SetSelectedItem(&Tree().Item(p->sLUID()));
            mRun->Host.rAddToTree(*r);
            EXPECT_TRUE(Mgr().UpdateDB(*r));
            return r;
        };
        write(itDesign, "Design Conditions", job);
        write(itInfilt, "Infiltration", job);
        for (int z = 0; z < kZones; ++z) {
            auto zone = write(itZone, QString("Zone %1").arg(z), job);
            write(itDuct, "Duct", zone);
            for (int i = 0; i < kRoomsPerZone; ++i) {
                auto room = write(itRoom, QString("Room %1-%2").arg(z).arg(i), zone);
                write(itFloor, "Floor", room);
                auto w1 = write(itWall, "North", room, 8);
                write(itWindow, "Window", w1);
                auto w2 = write(itWall, "East", room, 6);
                write(itDoor, "Door", w2);
                write(itWall, "South", room, 2);
                write(itCeiling, "Ceiling", room);
                write(itMisc, "Lights", room);
            }
        }
        ASSERT_TRUE(Mgr().SaveAll());
        Mgr().CloseCurrentJob();
        mayPristine = ReadAll(JobPath());
        ASSERT_GT(Store().rBldg().Count(), 1000);
    }

    QString JobPath() const { return msJobDir + kJobFile; }

    // The folder as it was before the change: the job file alone.
    void Reset() {
        QDir dir(msJobDir);
        for (const QString& s : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            dir.remove(s);
        WriteAll(JobPath(), mayPristine);
    }

    std::unique_ptr<ProgramRun> NewRun(IHostPrompts* apPrompts, const QString& asDir = {}) {
        return std::make_unique<ProgramRun>(asDir.isEmpty() ? msJobDir : asDir,
                                            mTemp.path() + "/default jobs/", apPrompts);
    }

    // Every job file the job list shows for the folder, each loaded in a run of its own,
    // as a dump (LoadedJobs); apTwins counts the listings that set a file aside.
    QStringList Loaded(const QString& asDir = {}, int* apTwins = nullptr) {
        return LoadedJobs(
            asDir.isEmpty() ? msJobDir : asDir,
            [this](IHostPrompts* apPrompts, const QString& asFolder) {
                return NewRun(apPrompts, asFolder);
            },
            mLoadedBytes, apTwins);
    }

    // Runs the change in a child process that stops itself at the hook call numbered
    // aiKillAt (0: never) or is stopped after aiDelayUs microseconds (0: never).
    void RunChild(const Change& aChange, int aiKillAt, int aiDelayUs) {
        RunKilledChild(aiKillAt, aiDelayUs, [&](std::function<void()> aKill) {
            // Never taken down: the child ends as the change leaves it.
            ProgramRun* run = NewRun(nullptr).release();
            if (!run->DataMgr->bLoadJob(kJobFile))
                return 3;
            run->DataMgr->bSkipSync = true;
            giNextAdded = 0;
            run->DataMgr->OnStep = std::move(aKill);
            aChange.Apply(*run);
            return 0;
        });
    }

    QByteArray mayPristine;
    QHash<QByteArray, QString> mLoadedBytes; // a job file's bytes -> its dump
};

TEST_F(JobFileKill, EveryKillLeavesAWholeJobBeforeOrAfterAChange) {
    std::mt19937 random(20261212);
    const int iPerChange = std::max(2, iKills() / static_cast<int>(std::size(kChanges)));
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.sName);
        // The states the job passes through: the job files after each of the program's
        // steps, copied aside while the change runs and loaded afterwards.
        Reset();
        std::set<QString> states;
        for (const QString& s : Loaded())
            states.insert(s);
        QStringList snapshots;
        gStepDone = [&] {
            const QString sSnap = mTemp.path() + QString("/snap%1/").arg(snapshots.size());
            QDir().mkpath(sSnap);
            for (const QString& f : QDir(msJobDir).entryList({"*.rld"}, QDir::Files))
                QFile::copy(msJobDir + f, sSnap + f);
            snapshots << sSnap;
        };
        int iSteps = 0;
        giNextAdded = 0;
        {
            auto run = NewRun(nullptr);
            ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
            run->DataMgr->bSkipSync = true;
            run->DataMgr->OnStep = [&] { ++iSteps; };
            change.Apply(*run);
        }
        gStepDone = nullptr;
        for (const QString& sSnap : snapshots) {
            for (const QString& s : Loaded(sSnap))
                states.insert(s);
            QDir(sSnap).removeRecursively();
        }
        ASSERT_GT(iSteps, 0);
        for (const QString& s : states)
            ASSERT_FALSE(s.startsWith("not whole")) << s.toStdString();

        // How long a whole child run takes, for the kills at random moments.
        Reset();
        const auto t0 = std::chrono::steady_clock::now();
        RunChild(change, 0, 0);
        const auto iUs = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - t0)
                             .count();

        int iTwins = 0;
        const auto check = [&](int i) {
            const QStringList loaded = Loaded({}, &iTwins);
            ASSERT_FALSE(loaded.isEmpty()) << "kill " << i << ": no job file left";
            for (const QString& s : loaded)
                ASSERT_TRUE(states.count(s)) << "kill " << i << ": " << sNearestState(s, states);
        };
        for (int i = 0; i < iPerChange; ++i) {
            Reset();
            if (i % 2 == 0)
                RunChild(change, 1 + static_cast<int>(random() % static_cast<unsigned>(iSteps)), 0);
            else
                RunChild(change, 0,
                         1 + static_cast<int>(random() % static_cast<unsigned>(iUs + 1)));
            check(i);
        }
        if (!change.bEveryStep)
            continue;
        for (int iStep = 1; iStep <= iSteps; ++iStep) {
            Reset();
            RunChild(change, iStep, 0);
            check(iPerChange + iStep);
        }
        // Some kill fell between the renamed file's arrival and the old one's removal.
        EXPECT_GT(iTwins, 0);
    }
}

// A command that changes many records at once (Rotate, Change All, a Delete of a room
// with all it owns and its later siblings renumbered), killed at any step of its writes,
// leaves the job as it was before the command or as it is after it: never some walls
// turned and others not, never part of the room gone.
TEST_F(JobFileKill, ACommandOfManyRecordsKilledAtAnyStepLeavesTheJobBeforeOrAfterIt) {
    for (const Change& command : kCommands) {
        SCOPED_TRACE(command.sName);
        CheckCommandKilledAtEveryStep(
            kJobFile, [this] { return NewRun(nullptr); }, command.Apply, [this] { Reset(); },
            [&](int i) { RunChild(command, i, 0); }, [this] { return Loaded(); });
        ASSERT_FALSE(HasFatalFailure());
    }
}

// A job kept in another place behind a link, moved to Cold Storage and back, killed at
// each step of the move (the new link made under a temporary name, renamed to its own,
// the folder flushed, the old link removed): the job is listed in one place or the other,
// or both, and each link loads the whole job; its file is never touched.
TEST_F(JobFileKill, ALinkedJobMovedToColdStorageAndBackIsWholeWhereverTheKill) {
    const QString sAway = mTemp.path() + "/away/";
    const QString sCold = msJobDir + "ColdStorage/";
    const auto reset = [&](const QString& asLinkIn) {
        for (const QString& sDir : {msJobDir, sCold}) {
            QDir dir(sDir);
            for (const QString& s : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
                dir.remove(s);
        }
        QDir().mkpath(sAway);
        QDir().mkpath(sCold);
        WriteAll(sAway + kJobFile, mayPristine);
        // A way from the link's folder, which from the other folder would lead elsewhere.
        ASSERT_TRUE(
            QFile::link(QDir(asLinkIn).relativeFilePath(sAway + kJobFile), asLinkIn + kJobFile));
    };
    const auto loaded = [&] { return Loaded() + Loaded(sCold); };
    reset(msJobDir);
    const QStringList before = Loaded();
    ASSERT_EQ(before.size(), 1);
    ASSERT_FALSE(before[0].startsWith("not whole")) << before[0].toStdString();
    const struct {
        const char* sName;
        QString sLinkIn;
        enJobListView eTo;
        enJobListView eFrom;
    } kMoves[] = {
        {"ToColdStorage", msJobDir, jlvColdStorage, jlvActive},
        {"BackFromColdStorage", sCold, jlvActive, jlvColdStorage},
    };
    for (const auto& move : kMoves) {
        SCOPED_TRACE(move.sName);
        const auto apply = [&](ProgramRun& arRun) {
            return arRun.DataMgr->MoveOrCopyJob(kJobFile, move.eTo, move.eFrom, true);
        };
        reset(move.sLinkIn);
        int iSteps = 0;
        QStringList log;
        {
            auto run = NewRun(nullptr);
            run->DataMgr->bSkipSync = true;
            run->DataMgr->bLog = true;
            run->DataMgr->OnStep = [&] { ++iSteps; };
            ASSERT_TRUE(apply(*run));
            log = run->DataMgr->Log;
        }
        // Every step of the move is one a kill can fall at: the link made among them.
        EXPECT_TRUE(log.contains(QString("link ") + kJobFile + ".copying"))
            << log.join(", ").toStdString();
        const QString sMovedTo = move.eTo == jlvActive ? msJobDir : sCold;
        EXPECT_TRUE(QFileInfo(sMovedTo + kJobFile).isSymLink());
        EXPECT_EQ(loaded(), before);
        KillAtEveryStep(
            iSteps, [&] { reset(move.sLinkIn); },
            [&](int i) {
                RunKilledChild(i, 0, [&](std::function<void()> aKill) {
                    ProgramRun* run = NewRun(nullptr).release();
                    run->DataMgr->bSkipSync = true;
                    run->DataMgr->OnStep = std::move(aKill);
                    return apply(*run) ? 0 : 4;
                });
            },
            [&] {
                EXPECT_EQ(ReadAll(sAway + kJobFile), mayPristine);
                return loaded();
            },
            {before[0]});
        ASSERT_FALSE(HasFatalFailure());
    }
}

// Two programs on one job: while one saves again and again, the other is always told
// the job is in use; a lock left by a killed program blocks nothing.
TEST_F(JobFileKill, ASecondProgramIsToldInUseWhileTheFirstSaves) {
    Reset();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        auto run = NewRun(nullptr);
        if (!run->DataMgr->bLoadJob(kJobFile))
            ::_exit(3);
        (void)!::write(fds[1], "1", 1);
        auto zone = Nth(*run, itZone, 0);
        for (int i = 0;; ++i) {
            zone->SetsProps(0, QString("Zone %1").arg(i));
            run->DataMgr->UpdateDB(*zone);
            run->DataMgr->SaveAll();
        }
    }
    ::close(fds[1]);
    char c = 0;
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    ::close(fds[0]);
    for (int i = 0; i < 150; ++i) {
        PromptQueue prompts;
        auto run = NewRun(&prompts);
        EXPECT_FALSE(run->DataMgr->bLoadJob(kJobFile)) << i;
        EXPECT_EQ(prompts.sLastPrompt(), "This file is marked as 'In Use'.  Is someone else "
                                         "working on this job at the same time?")
            << i;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);

    // The killed program's lock is gone with it.
    PromptQueue prompts;
    auto run = NewRun(&prompts);
    EXPECT_TRUE(run->DataMgr->bLoadJob(kJobFile));
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(JobFileKill, OfTwoProgramsOpeningAClosedJobExactlyOneHoldsIt) {
    Reset();
    for (int round = 0; round < 10; ++round) {
        int go[2];
        int results[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(results), 0);
        pid_t pids[2];
        fflush(nullptr);
        for (pid_t& pid : pids) {
            pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                ::close(results[0]);
                auto run = NewRun(nullptr);
                char c = 0;
                (void)!::read(go[0], &c, 1); // both start together
                const bool bOpened = run->DataMgr->bLoadJob(kJobFile);
                (void)!::write(results[1], bOpened ? "1" : "0", 1);
                ::pause(); // holds the job until killed
                ::_exit(0);
            }
        }
        ::close(go[0]);
        ::close(results[1]);
        ::close(go[1]); // go
        char got[2] = {0, 0};
        ASSERT_EQ(::read(results[0], &got[0], 1), 1);
        ASSERT_EQ(::read(results[0], &got[1], 1), 1);
        ::close(results[0]);
        EXPECT_EQ((got[0] == '1') + (got[1] == '1'), 1) << round;
        for (pid_t pid : pids) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
}

// Two programs opening and closing one job again and again: a closed job's lock file goes
// with it, and never do both hold the job at once, however their opens and closes meet.
TEST_F(JobFileKill, JobsClosedAndOpenedAtOnceAreNeverHeldTwice) {
    Reset();
    const QByteArray marker = QFile::encodeName(msJobDir + "holder");
    pid_t pids[2];
    fflush(nullptr);
    for (pid_t& pid : pids) {
        pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto run = NewRun(nullptr);
            int iOpened = 0;
            for (int i = 0; i < 200; ++i) {
                if (!run->DataMgr->bLoadJob(kJobFile))
                    continue;
                ++iOpened;
                const int fd = ::open(marker.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
                if (fd < 0)
                    ::_exit(1); // the other holds it too
                ::close(fd);
                ::unlink(marker.constData());
                run->DataMgr->CloseCurrentJob();
                run->Store().ClearBldg();
                run->Tree.Clear();
                ::usleep(static_cast<useconds_t>(200 + 300 * (i % 5)));
            }
            ::_exit(iOpened > 0 ? 0 : 2);
        }
    }
    int iOpeners = 0;
    for (pid_t pid : pids) {
        int iStatus = -1;
        ::waitpid(pid, &iStatus, 0);
        // 1: both held the job at once; 2: this one never got it (no fault).
        ASSERT_TRUE(WIFEXITED(iStatus)) << iStatus;
        EXPECT_NE(WEXITSTATUS(iStatus), 1);
        iOpeners += WEXITSTATUS(iStatus) == 0;
    }
    EXPECT_GT(iOpeners, 0);
    EXPECT_FALSE(QFile::exists(msJobDir + ".AB0000000123.lock"));
}

// Another job's file copied over the open job's (the file kept) before a change: killed at
// each step of that change, the other job's bytes are still whole, at the job's path or
// in the copy beside it, and the job's path holds either those bytes or the whole job
// with the change; never the change written into the other job's bytes.
TEST_F(JobFileKill, AFileWrittenOverIsNeverWrittenIntoWhereverTheKill) {
    gayOther = mayPristine;
    gayOther.replace(QByteArray("AB0000000123"), QByteArray("AB0000000999"));
    gayOther.replace(QByteArray("Room 2-5"), QByteArray("Room X-X"));
    ASSERT_EQ(gayOther.size(), mayPristine.size());
    // The change run whole, its steps counted; the job it leaves, as loaded.
    Reset();
    int iSteps = 0;
    {
        PromptQueue prompts;
        auto run = NewRun(&prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
        run->DataMgr->bSkipSync = true;
        run->DataMgr->OnStep = [&] { ++iSteps; };
        kWrittenOverThenChanged.Apply(*run);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_TRUE(prompts.sLastPrompt().startsWith("While this Job was open, another program "
                                                     "wrote over its file."));
    }
    ASSERT_GT(iSteps, 0);
    EXPECT_EQ(ReadAll(JobPath() + ".as-found"), gayOther);
    const QStringList after = Loaded();
    ASSERT_EQ(after.size(), 1);
    ASSERT_TRUE(after[0].contains("Changed Room")) << after[0].toStdString();

    for (int iStep = 1; iStep <= iSteps; ++iStep) {
        SCOPED_TRACE(iStep);
        Reset();
        RunChild(kWrittenOverThenChanged, iStep, 0);
        const QByteArray ayPath = ReadAll(JobPath());
        // The other job's bytes, whole somewhere.
        EXPECT_TRUE(ayPath == gayOther || ReadAll(JobPath() + ".as-found") == gayOther);
        if (ayPath == gayOther)
            continue;
        // Else the job with the change, whole.
        PromptQueue prompts;
        auto run = NewRun(&prompts);
        ASSERT_TRUE(run->DataMgr->bLoadJob(kJobFile));
        EXPECT_TRUE(prompts.Shown().empty()) << prompts.sLastPrompt().toStdString();
        EXPECT_EQ(JobDump(run->Tree, run->Store()), after[0]);
    }
}

// A command of many records leaves the file its records written in place would leave:
// flagged, not cut, the length kept, every other record as it was (number fields of 0 and
// an earlier flagged record among them); the job loads back as shown.
TEST(JobFileCommands, ACommandOfManyRecordsLeavesTheBytesOfItsRecordsWrittenInPlace) {
    QTemporaryDir temp;
    const QString sJobs = temp.path() + "/jobs/";
    QDir().mkpath(sJobs + "sysres");
    PromptQueue prompts;
    commandbytes::CheckCommandsOfManyRecords<ProgramRun>(
        [&] {
            return std::make_unique<ProgramRun>(sJobs, temp.path() + "/default jobs/", &prompts);
        },
        [](ProgramRun& r) {
            auto add = [&](int aiType, const QString& asId, const QString& asName,
                           const QString& asUnder) {
                auto item = r.Model.rNewItem(aiType, QStringLiteral("empty"));
                item->SetsLUID(asId);
                item->SetsProps(0, asName);
                r.Store().AddToBldg(item);
                if (asUnder.isEmpty()) {
                    r.Tree.Add(QString(), plat::tvwLast, item->sLUID(), asName).SetTag(aiType);
                } else {
                    r.Tree.SetSelectedItem(&r.Tree.Item(asUnder));
                    r.Host.rAddToTree(*item);
                }
                EXPECT_TRUE(r.DataMgr->UpdateDB(*item));
                return item;
            };
            auto job = add(itJob, "AB0000000123", "Smith House", QString());
            auto zone = add(itZone, "CA0000000001", "Main", job->sLUID());
            return add(itRoom, "CA0000000002", "Kitchen", zone->sLUID());
        },
        {itWall, itWindow});
    EXPECT_EQ(prompts.sLastPrompt(), QString());
}

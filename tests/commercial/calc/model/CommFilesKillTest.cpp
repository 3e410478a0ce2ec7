// The commercial job file treated as a user's machine treats it: the program killed while
// it writes. A child process loads a generated job of about a thousand components and
// runs a command that changes many of them at once; it is killed right before or after
// each of the command's disk steps in turn. After each kill the job list shows the job
// once, and it loads whole and equals the job before the command or after it.

#include "commercial/calc/CommItemProps.h"
#include "support/CommandBytes.h"
#include "support/CommandWrites.h"
#include "support/FailingSteps.h"
#include "support/HeadlessCommercial.h"
#include "support/JobKills.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

namespace cip = CommItemProps;

const char* kJobFile = "AB0000000001_Generated_Diner.hdb";

// One commercial program run over a job folder, its job files over disk steps a test
// watches (and kills the program at), with a fixed date and clock.
struct KillRun : HeadlessCommercial<NoCalc, FailingDataMgr> {
    KillRun(const QString& asJobDir, IHostPrompts* apPrompts)
        : HeadlessCommercial(HeadlessSettings(sAppName(), asJobDir), apPrompts) {
        Store().SetToday([] { return QDate(2026, 3, 7); });
        OpenFiles().SetClock([] { return 46000.25; });
    }
};

// The n-th component of a type in the store's order (the file's order after a load).
std::shared_ptr<CItem> Nth(KillRun& arRun, int aiType, int n) {
    for (const auto& r : arRun.Store().rBldg().Items()) {
        if (r->iType() == aiType && n-- == 0)
            return r;
    }
    return nullptr;
}

// The commands that change many records at once, each one call of the job files: Rotate
// (the walls and skylights), Change All of the walls, and a Delete of a wall with its
// windows and door, the later walls renamed to close the gap.
struct Command {
    const char* sName;
    bool (*Apply)(KillRun&);
};
const Command kCommands[] = {
    {"Rotate", [](KillRun& r) { return commandwrites::Rotate(r); }},
    {"ChangeAll", [](KillRun& r) { return commandwrites::ChangeAll(r, *Nth(r, ctWall, 4)); }},
    {"DeleteWithAllItOwns",
     [](KillRun& r) { return commandwrites::DeleteWithAllItOwns(r, Nth(r, ctWall, 7)); }},
};

} // namespace

class CommFilesKill : public ::testing::Test {
protected:
    void SetUp() override {
        msJobDir = mTemp.path() + "/jobs/";
        QDir().mkpath(msJobDir + "sysres");
        // The generated job, written once by record writes.
        auto run = NewRun(nullptr);
        int iNext = 0;
        const auto write = [&](int aiType, const QString& asName, const QString& asParent,
                               int aiDirection = 0) {
            auto r = run->Model.rNewItem(aiType, QStringLiteral("empty"));
            r->SetsLUID(QStringLiteral("KT%1").arg(++iNext, 10, 10, QLatin1Char('0')));
            r->SetsProps(cip::sName, asName);
            if (aiDirection)
                r->SetiProps(run->Model.rItemRules().iDirectionIndex(aiType), aiDirection);
            run->Store().AddToBldg(r);
            run->Tree.SetSelectedItem(&run->Tree.Item(asParent));
            run->Host.rAddToTree(*r);
            EXPECT_TRUE(run->DataMgr->UpdateDB(*r));
            return r->sLUID();
        };
        auto job = run->Model.rNewItem(ctJob, QStringLiteral("empty"));
        job->SetsLUID("AB0000000001");
        job->SetsProps(cip::sName, "Generated Diner");
        run->Store().AddToBldg(job);
        run->Tree.Add(QString(), plat::tvwLast, job->sLUID(), "Generated Diner").SetTag(ctJob);
        ASSERT_TRUE(run->DataMgr->UpdateDB(*job));
        const QString sJob = job->sLUID();
        write(ctDesign, "Design Conditions", sJob);
        write(ctTime, "Time", sJob);
        // A wall faces a direction (8 north, 6 east, 2 south, 4 west): Rotate turns it.
        constexpr int kDirections[] = {8, 6, 2, 4};
        for (int i = 0; i < 150; ++i) {
            const QString sWall =
                write(ctWall, QString("Wall %1").arg(i), sJob, kDirections[i % 4]);
            write(ctWindow, "Window", sWall);
            write(ctWindow, "Window", sWall);
            write(ctDoor, "Door", sWall);
        }
        for (int i = 0; i < 60; ++i) {
            const QString sCeiling = write(ctCeiling, QString("Ceiling %1").arg(i), sJob);
            write(ctSkylight, "Skylight", sCeiling, kDirections[i % 4]);
        }
        for (int i = 0; i < 100; ++i) {
            write(ctFloor, QString("Floor %1").arg(i), sJob);
            write(ctLights, QString("Lights %1").arg(i), sJob);
            write(ctPeople, QString("People %1").arg(i), sJob);
        }
        ASSERT_GT(run->Store().rBldg().Count(), 1000);
        run->DataMgr->CloseCurrentJob();
        mayPristine = ReadAll(msJobDir + kJobFile);
        ASSERT_FALSE(mayPristine.isEmpty());
    }

    std::unique_ptr<KillRun> NewRun(IHostPrompts* apPrompts, const QString& asDir = {}) {
        return std::make_unique<KillRun>(asDir.isEmpty() ? msJobDir : asDir, apPrompts);
    }

    static QByteArray ReadAll(const QString& asPath) {
        QFile f(asPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The folder as it was before the command: the job file alone.
    void Reset() {
        QDir dir(msJobDir);
        for (const QString& s : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            dir.remove(s);
        QFile f(msJobDir + kJobFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(mayPristine);
    }

    // Every job file the job list shows, each loaded in a run of its own, as a dump.
    QStringList Loaded() {
        return LoadedJobs(
            msJobDir,
            [this](IHostPrompts* apPrompts, const QString& asDir) {
                return NewRun(apPrompts, asDir);
            },
            mLoadedBytes);
    }

    // Runs the command in a child process that stops itself at the hook call numbered
    // aiKillAt.
    void RunChild(const Command& aCommand, int aiKillAt) {
        RunKilledChild(aiKillAt, 0, [&](std::function<void()> aKill) {
            // Never taken down: the child ends as the command leaves it.
            KillRun* run = NewRun(nullptr).release();
            if (!run->DataMgr->bLoadJob(kJobFile))
                return 3;
            run->DataMgr->bSkipSync = true;
            run->DataMgr->OnStep = std::move(aKill);
            return aCommand.Apply(*run) ? 0 : 4;
        });
    }

    QTemporaryDir mTemp;
    QString msJobDir;
    QByteArray mayPristine;
    QHash<QByteArray, QString> mLoadedBytes; // a job file's bytes -> its dump
};

// A command that changes many records at once (Rotate, Change All, a Delete of a wall with
// all it owns and the later walls renamed), killed at any step of its writes, leaves the
// job as it was before the command or as it is after it: never some walls turned and
// others not, never part of the wall's openings gone.
TEST_F(CommFilesKill, ACommandOfManyRecordsKilledAtAnyStepLeavesTheJobBeforeOrAfterIt) {
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.sName);
        CheckCommandKilledAtEveryStep(
            kJobFile, [this] { return NewRun(nullptr); },
            [&](KillRun& r) { ASSERT_TRUE(command.Apply(r)); }, [this] { Reset(); },
            [&](int i) { RunChild(command, i); }, [this] { return Loaded(); });
        ASSERT_FALSE(HasFatalFailure());
    }
}

// A command of many records leaves the file its records written in place would leave:
// flagged, not cut, the length kept, every other record as it was (number fields of 0 and
// an earlier flagged record among them); the job loads back as shown.
TEST(CommFilesCommands, ACommandOfManyRecordsLeavesTheBytesOfItsRecordsWrittenInPlace) {
    QTemporaryDir temp;
    const QString sJobs = temp.path() + "/jobs/";
    QDir().mkpath(sJobs);
    PromptQueue prompts;
    commandbytes::CheckCommandsOfManyRecords<KillRun>(
        [&] { return std::make_unique<KillRun>(sJobs, &prompts); },
        [](KillRun& r) {
            auto job = r.Model.rNewItem(ctJob, QStringLiteral("empty"));
            job->SetsLUID("AB0000000001");
            job->SetsProps(cip::sName, "Diner");
            r.Store().AddToBldg(job);
            r.Tree.Add(QString(), plat::tvwLast, job->sLUID(), "Diner").SetTag(ctJob);
            EXPECT_TRUE(r.DataMgr->UpdateDB(*job));
            return job;
        },
        {ctWall, ctWindow});
    EXPECT_EQ(prompts.sLastPrompt(), QString());
}

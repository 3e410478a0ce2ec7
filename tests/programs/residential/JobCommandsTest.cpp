#include "JobFixture.h"

#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "ducts/CCFMMgr.h"
#include "guidance/CMsgMngr.h"
#include "model/JobRecords.h"
#include "panels/CDrawerR.h"
#include "panels/CJobPanel.h"
#include "platform/core/BinaryFile.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "support/DamagedJobNotice.h"
#include "support/DialogQueue.h"
#include "support/LeaveJob.h"
#include "support/LinkedJob.h"
#include "support/WithinATick.h"
#include "support/WriteOver.h"

#include <functional>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <string>

namespace {

TEST(CopyName, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"Smith", "Smith [Copy 1]"},
        {"Smith [Copy 1]", "Smith [Copy 2]"},
        {"Smith [Copy 9]", "Smith [Copy 10]"},
        {"Smith [copy 1]", "Smith [copy 1] [Copy 1]"},  // small letters are not the mark
        {"[Copy 2]", "[Copy 3]"},                       // nothing before the mark: no leading blank
        {"Smith[Copy 1]", "Smith [Copy 2]"},            // no blank before the mark: kept
        {"Smith [Copy]", "Smith [Copy 1]"},             // no digits: 0
        {"Smith [Copy  2.6]", "Smith [Copy 4]"},        // rounded
        {"Smith [Copy 99999999999]", "Smith [Copy 1]"}, // beyond 32 bits: 0
        {"Smith [Copy 2147483647]", "Smith [Copy 2147483648]"},
        {"", "[Copy 1]"},
    };
    for (const auto& [sIn, sOut] : cases)
        EXPECT_EQ(CBrain::sCopyName(sIn), sOut) << sIn;
}

TEST(CopyName, AWholeNameFitsTheFiftyCharacterField) {
    const QString s40(40, QLatin1Char('A'));
    const QString s50(50, QLatin1Char('B'));
    const struct {
        QString sIn;
        QString sOut;
    } cases[] = {
        // 41 characters + " [Copy 1]" is 50: still fits whole.
        {s40 + "C", s40 + "C [Copy 1]"},
        // One more and the base gives way, not the marker.
        {s40 + "CD", s40 + "C [Copy 1]"},
        {s50, QString(41, QLatin1Char('B')) + " [Copy 1]"},
        // A longer number takes more of the base.
        {QString(40, QLatin1Char('B')) + " [Copy 9]", QString(40, QLatin1Char('B')) + " [Copy 10]"},
        // A blank left at the cut is not kept before the marker.
        {QString(40, QLatin1Char('E')) + " F" + s40, QString(40, QLatin1Char('E')) + " [Copy 1]"},
        // The longest marker still leaves room for part of the base.
        {s50 + " [Copy 2147483647]", QString(32, QLatin1Char('B')) + " [Copy 2147483648]"},
    };
    for (const auto& c : cases) {
        const QString sName = CBrain::sCopyName(c.sIn);
        EXPECT_EQ(sName, c.sOut) << c.sIn.toStdString();
        EXPECT_LE(sName.size(), 50);
    }
}

using JobCommands = JobFixture;

TEST_F(JobCommands, NothingHappensWithoutAJob) {
    P().rBrain().EV_StartNewJob();
    P().rBrain().EV_MakeACopy(); // no message box either (the strict hooks would fail)
    EXPECT_EQ(Nodes().Count(), 0);
}

TEST_F(JobCommands, StartNewJobWritesTheJobAndDropsThePendingSave) {
    auto rJob = NewJob("Lee");
    Add(kZone, "Zone", rJob->sLUID());
    P().rMain().cmdMove()(0).SetEnabled(true); // as a selected zone leaves them
    P().rMain().cmdMove()(1).SetEnabled(true);
    const QString sFile = P().rDataMgr().sJobFile();
    rResidentialKit(P()).rSaving().bFileSaveNeeded(true);
    ASSERT_TRUE(rResidentialKit(P()).rSaving().tmrSaveFile().Enabled());
    // The equipment airflow of this job, by zone.
    CCFMMgr* pCFM = &rResidentialKit(P()).rCFMMgr();
    ASSERT_NE(pCFM, nullptr);
    pCFM->bIsByHouse(false);
    pCFM->iHouseCFM(1200);
    P().rBrain().EV_StartNewJob();
    // The next job starts with the house airflow unset, by house.
    EXPECT_TRUE(pCFM->bIsByHouse());
    EXPECT_EQ(pCFM->iHouseCFM(), 0);
    // No stale tick may write the next job's file.
    EXPECT_FALSE(rResidentialKit(P()).rSaving().tmrSaveFile().Enabled());
    EXPECT_EQ(Nodes().Count(), 0);
    EXPECT_EQ(Store().rBuildingItem(), nullptr);
    EXPECT_EQ(P().rDataMgr().sJobFile(), "");
    ASSERT_NE(P().rBrain().rObjInView(), nullptr);
    EXPECT_TRUE(P().rBrain().rObjInView()->bIsDefault());
    EXPECT_EQ(P().rBrain().rObjInView()->iType(), kJob);
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(P().rMain().cmdItemButton()(i).Enabled(), i == kJob) << i;
    EXPECT_FALSE(P().rMain().cmdMove()(0).Enabled());
    EXPECT_FALSE(P().rMain().cmdMove()(1).Enabled());
    // The file holds the zone: it was written first.
    EXPECT_GT(QFileInfo(sFile).size(), 512);
}

// On a file system whose clock counts whole seconds, or on the coarse clock most kernels
// date files by (held still here), another program writes the job's file back in place
// within the tick of an Add's record write (one byte of that last record
// changed, the length and the header kept: the file's stamp stays as the program left
// it), and the user changes nothing more. Leaving the job (another job started, a copy
// made, the program ending), whose whole rewrite would otherwise replace those bytes
// unseen, keeps them beside the file, writes the whole job again and says so once,
// speaking of no changes.
TEST_F(JobCommands, AJobWrittenOverWithinATickIsFoundWhenLeft) {
    for (const TickClock eClock : {TickClock::WholeSeconds, TickClock::CoarseTick})
        for (const JobLeave eLeave : {JobLeave::NewJob, JobLeave::Copy, JobLeave::Exit}) {
            SCOPED_TRACE(std::string(sTickClock(eClock)) + ", " + sJobLeave(eLeave));
            WithinATick tick(eClock);
            auto rJob = NewJob(QStringLiteral("Lee %1 %2")
                                   .arg(static_cast<int>(eLeave))
                                   .arg(static_cast<int>(eClock)));
            tick.BeforeOwnWrite(P().rDataMgr().sJobFile());
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(P().rDataMgr().UpdateDB(*Add(kZone, "Zone", rJob->sLUID())));
            const QString sFile = P().rDataMgr().sJobFile();
            QFile file(sFile);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const qsizetype iName = file.readAll().lastIndexOf(QByteArray("Zone"));
            file.close();
            ASSERT_GE(iName, QFileInfo(sFile).size() - JobFileLayout::kItemSize);
            QByteArray ayOther;
            tick.WriteOver(sFile, iName + 3, 'a', ayOther);
            ASSERT_FALSE(HasFatalFailure());

            const QStringList asPrompts = LeaveJob(P().rBrain(), eLeave);

            QFile kept(sFile + ".as-found");
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), ayOther);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray ayNow = file.readAll();
            file.close();
            EXPECT_TRUE(ayNow.contains("Zone"));
            EXPECT_FALSE(ayNow.contains("Zona"));
            // A copy says it was made, after.
            ASSERT_EQ(asPrompts.size(), eLeave == JobLeave::Copy ? 2 : 1)
                << asPrompts.join(" | ").toStdString();
            EXPECT_EQ(asPrompts[0], "While this Job was open, another program wrote over its file. "
                                    "The whole Job was saved to its file again. What the other "
                                    "program had put in the file is kept as:\n" +
                                        sFile + ".as-found");
            if (eLeave != JobLeave::NewJob)
                P().rBrain().EV_StartNewJob();
        }
}

// Each of the controller's ways out of a job (another job started, a copy made, the
// program ending) writes the whole job as the residential saving says, also when every
// change is already in the file as records: the file rewritten in tree order (a component
// added later under an earlier one stands right after it, not at the end) and the file as
// it was kept as "current.bak".
TEST_F(JobCommands, EveryWayOutWritesTheWholeJobInTreeOrder) {
    for (const JobLeave eLeave : {JobLeave::NewJob, JobLeave::Copy, JobLeave::Exit}) {
        SCOPED_TRACE(sJobLeave(eLeave));
        auto rJob = NewJob(QStringLiteral("Ward %1").arg(static_cast<int>(eLeave)));
        auto rFirst = Add(kZone, "First Zone", rJob->sLUID());
        auto rSecond = Add(kZone, "Second Zone", rJob->sLUID());
        auto rRoom = Add(kRoom, "Den", rFirst->sLUID());
        for (const auto& r : {rFirst, rSecond, rRoom})
            ASSERT_TRUE(P().rDataMgr().UpdateDB(*r));
        const QString sFile = P().rDataMgr().sJobFile();
        const QString sBackup = QFileInfo(sFile).absoluteDir().filePath("current.bak");
        QFile::remove(sBackup);
        const auto read = [](const QString& asPath) {
            QFile file(asPath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // The ids of the file's records, in the file's order.
        const auto records = [](const QByteArray& ay) {
            QStringList ids;
            for (qsizetype i = JobFileLayout::kFirstRecordOffset;
                 i + JobFileLayout::kItemSize <= ay.size(); i += JobFileLayout::kItemSize)
                ids << ItemRecord::Decode(ay.mid(i, JobFileLayout::kItemSize)).sLUID;
            return ids;
        };
        const QByteArray ayBefore = read(sFile);
        ASSERT_EQ(records(ayBefore),
                  QStringList({rFirst->sLUID(), rSecond->sLUID(), rRoom->sLUID()}));

        LeaveJob(P().rBrain(), eLeave);

        EXPECT_EQ(read(sBackup), ayBefore);
        EXPECT_EQ(records(read(sFile)),
                  QStringList({rFirst->sLUID(), rRoom->sLUID(), rSecond->sLUID()}));
        if (eLeave != JobLeave::NewJob)
            P().rBrain().EV_StartNewJob();
    }
}

TEST_F(JobCommands, MakeACopySwitchesToANewFile) {
    auto rJob = NewJob("Smith", "4", "Elm");
    auto rZone = Add(kZone, "Zone", rJob->sLUID());
    ASSERT_TRUE(P().rDataMgr().UpdateDB(*rZone));
    const QString sSource = P().rDataMgr().sJobFile();
    const QString sOldId = rJob->sLUID();
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    P().rBrain().EV_MakeACopy();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const plat::MsgBoxCall& box = dialogs.Shown()[0];
    EXPECT_EQ(box.sTitle, "Make A Copy");
    EXPECT_TRUE(box.iStyle & plat::vbInformation);
    EXPECT_EQ(box.sPrompt,
              "I have made a copy of Smith and loaded it in.  This new job is currently named "
              "Smith [Copy 1].  You may want to rename it now.\r\n\r\nNote: You are now working "
              "on the copy.");

    auto rCopy = Store().rBuildingItem();
    ASSERT_NE(rCopy, nullptr);
    EXPECT_NE(rCopy->sLUID(), sOldId);
    EXPECT_EQ(rCopy->sProps(0), "Smith [Copy 1]");
    EXPECT_EQ(Store().rGetItemByKey(sOldId), nullptr);
    plat::TreeNode* pRoot = Nodes().FirstRoot();
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->Key(), rCopy->sLUID());
    EXPECT_EQ(pRoot->Text(), "Smith [Copy 1]");
    EXPECT_EQ(P().rBrain().rObjInView(), rCopy);
    EXPECT_NE(P().rDataMgr().sJobFile(), sSource);

    // Later edits go to the copy; the source stays as it was at the copy.
    const QByteArray ySource = [&] {
        QFile f(sSource);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Add(kZone, "Zone 2", rCopy->sLUID());
    P().rDataMgr().SaveAll();
    QFile f(sSource);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ySource);

    // Both jobs are listed.
    JobHeaderRecord header;
    EXPECT_TRUE(P().rDataMgr().bReadJobHeader(sSource, header));
    EXPECT_EQ(header.asTexts[0].value_or("").trimmed(), "Smith");
    EXPECT_TRUE(P().rDataMgr().bReadJobHeader(P().rDataMgr().sJobFile(), header));
    EXPECT_EQ(header.asTexts[0].value_or("").trimmed(), "Smith [Copy 1]");
}

// A user keeps a job's file on another drive, with a link under its name in the job
// folder. Every whole save leaves the link a link and writes the file it leads to: the
// save two seconds after a change, another job started, a copy made (the copy then a file
// of its own in the job folder), the program ending and a renamed Job (its new name a
// link to the same file, the old name gone). "current.bak" holds the job as it was before,
// nothing is left beside the file and nothing is said but the copy's notice.
TEST_F(JobCommands, AJobFileThatIsALinkStaysALinkThroughEveryWholeSave) {
    enum Way { Timer, Started, Copy, Exit, Rename };
    const std::pair<const char*, Way> ways[] = {
        {"the save after a change", Timer}, {"another job started", Started}, {"a copy made", Copy},
        {"the program ending", Exit},       {"the Job renamed", Rename},
    };
    const auto read = [](const QString& asPath) {
        QFile f(asPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString sAway = mDir.path() + "/away/";
    CWholeJobSaving& saving = rResidentialKit(P()).rSaving();
    for (const auto& [sWay, eWay] : ways) {
        SCOPED_TRACE(sWay);
        const QString sName = QStringLiteral("Linked %1").arg(static_cast<int>(eWay));
        auto rJob = NewJob(sName);
        const QString sId = rJob->sLUID();
        ASSERT_TRUE(P().rDataMgr().UpdateDB(*Add(kZone, "Main", sId)));
        const QString sOwn = P().rDataMgr().sJobFile();
        CloseJob();
        const QString sFile = MoveBehindALink(sOwn, sAway, sName + ".rld");
        ASSERT_TRUE(P().rDataMgr().bLoadJob(QFileInfo(sOwn).fileName()));
        // A zone only the whole save writes.
        Add(kZone, "Upstairs", sId);
        QByteArray ayBefore = read(sFile);

        QString sNow = sOwn;
        QStringList asPrompts;
        switch (eWay) {
        case Timer:
            saving.bFileSaveNeeded(true);
            saving.EV_SaveFileTimerFired();
            break;
        case Started:
            asPrompts = LeaveJob(P().rBrain(), JobLeave::NewJob);
            break;
        case Copy:
            asPrompts = LeaveJob(P().rBrain(), JobLeave::Copy);
            break;
        case Exit:
            asPrompts = LeaveJob(P().rBrain(), JobLeave::Exit);
            break;
        case Rename:
            Store().rBuildingItem()->SetsProps(0, sName + " Renamed");
            ASSERT_TRUE(P().rDataMgr().UpdateDB(*Store().rBuildingItem()));
            ayBefore = read(sFile);
            asPrompts = LeaveJob(P().rBrain(), JobLeave::NewJob);
            sNow = msJobDir + P().rDataMgr().sJobFileName(sId, sName + " Renamed");
            break;
        }
        EXPECT_EQ(asPrompts.size(), eWay == Copy ? 1 : 0) << asPrompts.join(" | ").toStdString();
        EXPECT_EQ(sLinkHolds(sNow), sFile);
        if (eWay == Rename) {
            EXPECT_FALSE(QFileInfo::exists(sOwn) || bIsSymLink(sOwn));
        }
        EXPECT_TRUE(read(sFile).contains("Upstairs"));
        EXPECT_TRUE(read(msJobDir + "current.bak") == ayBefore) << "not the version before";
        EXPECT_EQ(QDir(sAway).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(sName),
                  QStringList{sName + ".rld"});
        if (eWay == Copy) {
            const QString sCopy = P().rDataMgr().sJobFile();
            EXPECT_EQ(QFileInfo(sCopy).path() + "/", msJobDir);
            EXPECT_FALSE(bIsSymLink(sCopy));
            EXPECT_TRUE(read(sCopy).contains("Upstairs"));
        }
        if (eWay == Timer || eWay == Copy || eWay == Exit)
            P().rBrain().EV_StartNewJob();
    }
}

// The job's file behind a link on a drive that is gone when the job is left (another job
// started, a copy made, the program ending): the whole save fails and says so once, the
// link left as it was; nothing tries the save a second time and tells it again.
TEST_F(JobCommands, AJobWhoseLinkedDriveIsGoneIsToldOnceWhenLeft) {
    const QString sAway = mDir.path() + "/gone drive/";
    for (const JobLeave eLeave : {JobLeave::NewJob, JobLeave::Copy, JobLeave::Exit}) {
        SCOPED_TRACE(sJobLeave(eLeave));
        const QString sName = QStringLiteral("Gone %1").arg(static_cast<int>(eLeave));
        auto rJob = NewJob(sName);
        ASSERT_TRUE(P().rDataMgr().UpdateDB(*Add(kZone, "Main", rJob->sLUID())));
        const QString sOwn = P().rDataMgr().sJobFile();
        CloseJob();
        const QString sFile = MoveBehindALink(sOwn, sAway, sName + ".rld");
        ASSERT_TRUE(P().rDataMgr().bLoadJob(QFileInfo(sOwn).fileName()));
        Add(kZone, "Upstairs", rJob->sLUID());
        // The drive goes.
        ASSERT_TRUE(QDir(sAway).removeRecursively());

        const QStringList asPrompts = LeaveJob(P().rBrain(), eLeave);

        ASSERT_GE(asPrompts.size(), 1);
        EXPECT_TRUE(asPrompts[0].startsWith("The Job could not be saved"))
            << asPrompts[0].toStdString();
        EXPECT_EQ(asPrompts.filter("could not be saved").size(), 1)
            << asPrompts.join(" | ").toStdString();
        EXPECT_EQ(sLinkHolds(sOwn), sFile);
        // Closed without saving: the drive is still gone.
        P().rDataMgr().CloseCurrentJob();
        Store().ClearBldg();
        Nodes().Clear();
    }
}

// Closing a job takes its findings with it, whether a new job is started or another one
// opened; a template's findings belong to no job and stay.
TEST_F(JobCommands, TheJobsFindingsGoWithIt) {
    const struct {
        const char* sCommand;
        std::function<void()> run;
    } commands[] = {
        {"Start New Job", [this] { P().rBrain().EV_StartNewJob(); }},
        {"Open Existing Job",
         [this] {
             QTimer::singleShot(0, [this] {
                 CStartupMgr* pList = P().rBrain().rStartupMgr();
                 ASSERT_NE(pList, nullptr);
                 // The job of the first row, never the one being closed.
                 plat::ListBox& jobs = pList->rForm().lstJobs();
                 for (int i = 0; i < jobs.ListCount(); ++i) {
                     if (jobs.List(i).startsWith("Job of Start"))
                         jobs.SetListIndex(i);
                 }
                 pList->rForm().cmd()(frmStartup::kLoad).Press();
             });
             P().rMain().MenuItem("mnuOpenExisting").Click();
         }},
    };
    CMsgMngr& msgs = P().rMsgMngr();
    auto rTemplate = Store().rDefaultObj(kWall);
    ASSERT_NE(rTemplate, nullptr);
    msgs.HaveError("AreaZero", *rTemplate, 1, 0);
    for (const auto& c : commands) {
        SCOPED_TRACE(c.sCommand);
        auto rJob = NewJob(QStringLiteral("Job of ") + c.sCommand);
        auto rWall = Add(kWall, "Wall", rJob->sLUID());
        msgs.HaveError("AreaZero", *rWall, 1, 0);
        msgs.HaveError("NoTD", *rWall, 1, 1);
        msgs.HaveError("AreaZero", *rJob, 1, 0);
        ASSERT_EQ(msgs.FindingsOf(*rWall).size(), 2u);
        c.run();
        EXPECT_TRUE(msgs.FindingsOf(*rWall).empty());
        EXPECT_TRUE(msgs.FindingsOf(*rJob).empty());
        EXPECT_EQ(msgs.FindingsOf(*rTemplate).size(), 1u);
    }
}

// Leaving the job list at start-up writes nothing; from Open Existing Job it closes the
// main window as Exit does, which writes the defaults file.
TEST_F(JobCommands, LeavingTheJobList) {
    const QString sDefaults = P().rDataMgr().sDefaultsFile();
    QFile::remove(sDefaults);
    auto pressExit = [this] {
        QTimer::singleShot(0, [this] {
            CStartupMgr* pList = P().rBrain().rStartupMgr();
            ASSERT_NE(pList, nullptr);
            pList->rForm().cmd()(frmStartup::kExit).Press();
        });
    };
    pressExit();
    EXPECT_FALSE(P().OpenFirstJob());
    EXPECT_EQ(miStartUpExits, 1);
    EXPECT_EQ(miEnded, 0);
    EXPECT_FALSE(QFileInfo::exists(sDefaults));
    EXPECT_EQ(P().rBrain().rStartupMgr(), nullptr);

    pressExit();
    P().rMain().MenuItem("mnuOpenExisting").Click();
    EXPECT_EQ(miEnded, 1);
    EXPECT_FALSE(P().rMain().IsLoaded());
    EXPECT_TRUE(QFileInfo::exists(sDefaults));
}

TEST_F(JobCommands, OpenExistingJobWritesTheOpenJobThenLists) {
    auto rJob = NewJob("Owens");
    const QString sFile = QFileInfo(P().rDataMgr().sJobFile()).fileName();
    Add(kZone, "Zone", rJob->sLUID());
    QTimer::singleShot(0, [this, sFile] {
        CStartupMgr* pList = P().rBrain().rStartupMgr();
        ASSERT_NE(pList, nullptr);
        plat::ListBox& jobs = pList->rForm().lstJobs();
        EXPECT_EQ(jobs.ListCount(), 2);
        jobs.SetListIndex(1);
        pList->rForm().cmd()(frmStartup::kLoad).Press();
    });
    P().rMain().MenuItem("mnuOpenExisting").Click();
    ASSERT_NE(Store().rBuildingItem(), nullptr);
    EXPECT_EQ(Store().rBuildingItem()->sProps(0), "Owens");
    EXPECT_EQ(Store().rBldg().Count(), 2); // the zone was written before the list
}

// A renamed Job is written under its new file name when the job list is opened, and the
// job list then offers and opens that file: no message, the job whole. A name longer than
// its field comes back cut to the field, as every text does.
TEST_F(JobCommands, ARenamedJobOpensAgainFromTheJobList) {
    for (const int iLength : {6, 50, 59}) {
        SCOPED_TRACE(iLength);
        auto rJob = NewJob("Smith");
        Add(kZone, "Zone", rJob->sLUID());
        const QString sOldFile = P().rDataMgr().sJobFile();
        const QString sName = QString(iLength, QLatin1Char('N'));
        rJob->SetsProps(0, sName);
        ASSERT_TRUE(P().rDataMgr().UpdateDB(*rJob));
        DialogQueue dialogs; // strict: any message box fails the test
        QTimer::singleShot(0, [this] {
            CStartupMgr* pList = P().rBrain().rStartupMgr();
            ASSERT_NE(pList, nullptr);
            plat::ListBox& jobs = pList->rForm().lstJobs();
            ASSERT_EQ(jobs.ListCount(), 2);
            jobs.SetListIndex(1);
            pList->rForm().cmd()(frmStartup::kLoad).Press();
        });
        P().rMain().MenuItem("mnuOpenExisting").Click();
        EXPECT_TRUE(dialogs.Shown().empty());
        ASSERT_NE(Store().rBuildingItem(), nullptr);
        EXPECT_EQ(Store().rBuildingItem()->sProps(0), sName.left(50));
        EXPECT_EQ(Store().rBldg().Count(), 2);
        EXPECT_FALSE(QFileInfo::exists(sOldFile));
        const QStringList asFiles =
            QDir(msJobDir).entryList({QStringLiteral("*.rld")}, QDir::Files);
        EXPECT_EQ(asFiles, QStringList{QFileInfo(P().rDataMgr().sJobFile()).fileName()});
        CloseJob();
        for (const QString& s : QDir(msJobDir).entryList(QDir::Files))
            QFile::remove(msJobDir + s);
    }
}

// A damaged job opened from the job list: the user is told once, in one message that
// stands over the job as it was read (its name on the Job panel, Change offered and not
// Add, the tree shown), what was damaged, where the file as it was is kept and what to do.
TEST_F(JobCommands, ADamagedJobIsToldOnceOverTheJobAsRead) {
    auto rJob = NewJob("Owens");
    auto rZone = Add(kZone, "Main", rJob->sLUID());
    ASSERT_TRUE(P().rDataMgr().UpdateDB(*rZone));
    const QString sFile = P().rDataMgr().sJobFile();
    CloseJob();
    // The zone's deleted field holds neither 0 nor the deleted flag.
    QFile file(sFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(514 + 3));
    file.write(QByteArray("\x01\x01", 2));
    file.close();

    struct Seen {
        QString sPrompt;
        QString sJobName;
        bool bAdd;
        bool bChange;
        bool bJobInView;
        bool bTreeShown;
    };
    std::vector<Seen> seen;
    CDrawerR& drawer = rResidentialKit(P()).rDrawer();
    plat::SetDialogHooks(
        [&](const plat::MsgBoxCall& c) {
            const auto rInView = P().rBrain().rObjInView();
            seen.push_back({c.sPrompt, drawer.rJob().txtJob[0]->Text(),
                            P().rMain().cmdACD()(0).Enabled(), P().rMain().cmdACD()(1).Enabled(),
                            rInView && rInView == Store().rBuildingItem(),
                            P().rMain().Tree().Visible()});
            return static_cast<int>(plat::vbOK);
        },
        [](const plat::InputBoxCall&) { return QString(); });
    QTimer::singleShot(0, [this] {
        CStartupMgr* pList = P().rBrain().rStartupMgr();
        ASSERT_NE(pList, nullptr);
        pList->rForm().lstJobs().SetListIndex(1);
        pList->rForm().cmd()(frmStartup::kLoad).Press();
    });
    P().rMain().MenuItem("mnuOpenExisting").Click();
    InstallStrictDialogHooks();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].sPrompt, DamagedJobNotice(ComponentsLost(1), sFile + ".as-found"));
    EXPECT_EQ(seen[0].sJobName, "Owens");
    EXPECT_FALSE(seen[0].bAdd);
    EXPECT_TRUE(seen[0].bChange);
    EXPECT_TRUE(seen[0].bJobInView);
    EXPECT_TRUE(seen[0].bTreeShown);
    EXPECT_EQ(Store().rBldg().Count(), 1);
}

} // namespace

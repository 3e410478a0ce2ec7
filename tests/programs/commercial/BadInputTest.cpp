// What the commercial program does with input and files it cannot use or did not expect:
// the user is told, and nothing of the job is lost.

#include "CommercialFixture.h"

#include "commercial/calc/CommercialJobFormat.h"
#include "commercial/calc/CommItemProps.h"
#include "platform/core/BinaryFile.h"
#include "platform/core/Codec.h"
#include "platform/core/Errors.h"
#include "support/DamagedJobNotice.h"
#include "support/DialogQueue.h"
#include "support/LeaveJob.h"
#include "support/LinkedJob.h"
#include "support/WriteOver.h"

namespace {

using namespace commtest;

// Disk steps whose writes fail while armed, as on a full disk.
class FailingSteps : public CFileSteps {
public:
    bool bFail = false;

protected:
    void PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) override {
        if (bFail)
            throw plat::FileError(plat::errDiskFull, QStringLiteral("Disk full"));
        CFileSteps::PutBytes(arFile, alPos, ayBytes);
    }
    void RenameOver(const QString& asFrom, const QString& asTo) override {
        if (bFail)
            throw plat::FileError(plat::errDiskFull, QStringLiteral("Disk full"));
        CFileSteps::RenameOver(asFrom, asTo);
    }
};

// The commercial job files over those steps, which they carry along.
class FailingDataMgr : public FailingSteps, public CDataMgr {
public:
    FailingDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections)
        : CDataMgr(arModel, arHost, arSelections, CommercialJobFormat(arModel.rEdition()),
                   static_cast<FailingSteps&>(*this)) {}
};

class FailingKit : public CCommercialKit {
public:
    FailingKit() : CCommercialKit(CommercialEdition()) {}
    std::unique_ptr<CDataMgr> MakeDataMgr(CModel& arModel, CJobHost& arHost,
                                          CCollection<CSelection>& arSelections) const override {
        return std::make_unique<FailingDataMgr>(arModel, arHost, arSelections);
    }
};

class CommercialBadInput : public CommercialFixture {
protected:
    std::unique_ptr<IProgramKit> MakeKit() override { return std::make_unique<FailingKit>(); }
    FailingDataMgr& Files() { return static_cast<FailingDataMgr&>(program->rDataMgr()); }
    QByteArray FileBytes(const QString& asPath) {
        QFile f(asPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A copy that cannot be written: the user is told no copy was made and why, no copy is
// announced, and the job goes on under its own name, id and file.
TEST_F(CommercialBadInput, MakeACopyThatCannotWriteKeepsTheJobOnItsFile) {
    auto job = AddCalculatedJob("Office");
    const QString sId = job->sLUID();
    const QString sCreated = job->sProps(9);
    const QString sFile = Files().sJobFile();
    const QByteArray before = FileBytes(sFile);
    Files().bFail = true;
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbOK);
        Brain().EV_MakeACopy();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_TRUE(boxes.sLastPrompt().startsWith(
            "No copy of the Job was made, because the disk is full:\n"))
            << boxes.sLastPrompt().toStdString();
    }
    Files().bFail = false;
    EXPECT_EQ(Files().sJobFile(), sFile);
    EXPECT_EQ(FileBytes(sFile), before);
    EXPECT_EQ(Store().rBuildingItem(), job);
    EXPECT_EQ(job->sLUID(), sId);
    EXPECT_EQ(job->sProps(0), "Office");
    EXPECT_EQ(job->sProps(9), sCreated);
    EXPECT_EQ(Tree().FirstRoot()->Key(), sId);
    EXPECT_EQ(Tree().FirstRoot()->Text(), "Office");
    EXPECT_EQ(QDir(JobFolder()).entryList({"*.hdb"}), QStringList({QFileInfo(sFile).fileName()}));
    // Later changes go on into the job's own file.
    Add(job, kWall, "Wall");
    EXPECT_EQ(FileBytes(sFile).size(), before.size() + 291);
}

// Deleting the Job while another program holds its file asks Retry or Cancel; Cancel
// keeps the job open as it was; once the file is free the Job deletes.
TEST_F(CommercialBadInput, DeletingTheJobOfAFileInUseAsksToRetry) {
    auto job = AddCalculatedJob("Office");
    const QString sFile = Files().sJobFile();
    auto other = std::make_unique<plat::CBinaryFile>(sFile, plat::ShareMode::Unrestricted);
    Show(job);
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        boxes.ExpectMsgBox(plat::vbRetry);
        boxes.ExpectMsgBox(plat::vbCancel);
        Brain().EV_DeleteCurrentObj();
        ASSERT_EQ(boxes.Shown().size(), 3u);
        EXPECT_EQ(boxes.sLastPrompt(),
                  "Someone is using the file right now, wait a few minutes and try again");
        EXPECT_EQ(boxes.Shown()[1].iStyle & 0xF, plat::vbRetryCancel);
    }
    EXPECT_TRUE(QFileInfo::exists(sFile));
    EXPECT_EQ(Store().rBuildingItem(), job);
    EXPECT_EQ(Tree().Count(), 3);
    EXPECT_EQ(Files().sJobFile(), sFile);
    // Still open: a change goes into the file.
    const qint64 iSize = QFileInfo(sFile).size();
    Add(job, kWall, "Wall");
    EXPECT_EQ(QFileInfo(sFile).size(), iSize + 291);

    other.reset();
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        Show(job);
        Brain().EV_DeleteCurrentObj();
    }
    EXPECT_FALSE(QFileInfo::exists(sFile));
    EXPECT_EQ(Tree().Count(), 0);
    EXPECT_EQ(sInView(), "6T");
}

// A job file where a Window stands directly under the Job opens, shows the Window, and
// deletes it cleanly.
TEST_F(CommercialBadInput, AWindowDirectlyUnderTheJobShowsAndDeletes) {
    auto job = AddCalculatedJob("Odd");
    Show(job);
    Brain().EV_ItemButtonClick(Button(kWindow));
    Store().rDefaultObj(kWindow)->SetsProps(0, "Stray window");
    Brain().EV_AddCurrentObj();
    const QString sName = QFileInfo(Files().sJobFile()).fileName();
    Brain().EV_StartNewJob();
    ASSERT_TRUE(Files().bLoadJob(sName));
    plat::TreeNode* pRoot = Tree().FirstRoot();
    ASSERT_NE(pRoot, nullptr);
    ASSERT_TRUE(Children(*pRoot).contains("Stray window"));
    std::shared_ptr<CItem> window;
    for (const auto& r : Store().rBldg()) {
        if (r->iType() == kWindow)
            window = r;
    }
    ASSERT_NE(window, nullptr);
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        Show(window);
        Brain().EV_DeleteCurrentObj();
    }
    EXPECT_FALSE(Children(*Tree().FirstRoot()).contains("Stray window"));
    Brain().EV_StartNewJob();
    ASSERT_TRUE(Files().bLoadJob(sName));
    EXPECT_EQ(Children(*Tree().FirstRoot()), QStringList({"Design Conditions", "Time 4:00 PM"}));
}

// A job file of the residential program is named as such and left alone.
TEST_F(CommercialBadInput, AResidentialJobFileIsRefused) {
    const QString sPath = JobFolder() + "House_A1B2C3D4E5F6.hdb";
    QFile f(sPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("qvntresi4000") + QByteArray(502 + 291, ' '));
    f.close();
    const QByteArray before = FileBytes(sPath);
    DialogQueue boxes;
    boxes.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(Files().bLoadJob("House_A1B2C3D4E5F6.hdb"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.sLastPrompt().startsWith(
        "This Job was made with Quorvent Residential 4 and can only be opened there."))
        << boxes.sLastPrompt().toStdString();
    EXPECT_EQ(FileBytes(sPath), before);
    EXPECT_EQ(Tree().Count(), 0);
}

// A user keeps a job's file on another drive, with a link under its name in the job
// folder. Whatever writes the job leaves the link a link and writes the file it leads to:
// a component's record, the renamed Job's header, the program ending (nothing to write), a
// copy made (the copy a file of its own in the job folder), and the whole job written
// after another program wrote over that file, by the next change or by leaving the job
// renamed (its new name then a link to the same file, the old name gone). The other
// program's bytes are kept beside the link and named once; nothing is left beside the
// file.
TEST_F(CommercialBadInput, AJobFileThatIsALinkStaysALinkWhateverWritesIt) {
    enum Way { Record, Renamed, Exit, Copy, WrittenOverThenAdd, RenamedWrittenOverThenLeft };
    const std::pair<const char*, Way> ways[] = {
        {"a component added", Record},
        {"the Job renamed", Renamed},
        {"the program ending", Exit},
        {"a copy made", Copy},
        {"written over, then a component added", WrittenOverThenAdd},
        {"the Job renamed, written over, then left", RenamedWrittenOverThenLeft},
    };
    const QString kWrittenOver = "While this Job was open, another program wrote over its file. "
                                 "The whole Job%1 was saved to its file again. What the other "
                                 "program had put in the file is kept as:\n";
    const QString sAway = QDir::homePath() + "/away/";
    for (const auto& [sWay, eWay] : ways) {
        SCOPED_TRACE(sWay);
        const QString sName = QStringLiteral("Shop %1").arg(static_cast<int>(eWay));
        auto job = AddCalculatedJob(sName);
        ASSERT_NE(Add(job, kLights, "Sales floor"), nullptr);
        const QString sOwn = Files().sJobFile();
        Brain().EV_StartNewJob();
        const QString sFile = MoveBehindALink(sOwn, sAway, sName + ".hdb");
        ASSERT_TRUE(Files().bLoadJob(QFileInfo(sOwn).fileName()));
        job = Store().rBuildingItem();
        const QByteArray ayBefore = FileBytes(sFile);
        QByteArray ayOther = ayBefore;
        ayOther.replace(QByteArray("Sales floor"), QByteArray("Sales flood"));

        QString sNow = sOwn;
        QStringList asPrompts;
        switch (eWay) {
        case Record:
            ASSERT_NE(Add(job, kFloor, "Floor"), nullptr);
            break;
        case Renamed:
        case RenamedWrittenOverThenLeft:
            job->SetsProps(cip::sName, sName + " Renamed");
            ASSERT_TRUE(Files().UpdateDB(*job));
            if (eWay == Renamed)
                break;
            ASSERT_TRUE(bWriteOver(sFile, ayOther));
            asPrompts = LeaveJob(Brain(), JobLeave::NewJob);
            sNow = JobFolder() + Files().sJobFileName(job->sLUID(), sName + " Renamed");
            break;
        case Exit:
            asPrompts = LeaveJob(Brain(), JobLeave::Exit);
            break;
        case Copy:
            asPrompts = LeaveJob(Brain(), JobLeave::Copy);
            break;
        case WrittenOverThenAdd:
            ASSERT_TRUE(bWriteOver(sFile, ayOther));
            asPrompts = PromptsShownBy([&] { EXPECT_NE(Add(job, kFloor, "Floor"), nullptr); });
            break;
        }
        const bool bWrittenOver = eWay == WrittenOverThenAdd || eWay == RenamedWrittenOverThenLeft;
        if (bWrittenOver) {
            ASSERT_EQ(asPrompts.size(), 1u) << asPrompts.join(" | ").toStdString();
            EXPECT_EQ(asPrompts[0],
                      kWrittenOver.arg(eWay == WrittenOverThenAdd ? ", with your changes," : "") +
                          sOwn + ".as-found");
            EXPECT_TRUE(FileBytes(sOwn + ".as-found") == ayOther);
        } else {
            EXPECT_EQ(asPrompts.size(), eWay == Copy ? 1 : 0)
                << asPrompts.join(" | ").toStdString();
        }
        EXPECT_EQ(sLinkHolds(sNow), sFile);
        if (sNow != sOwn) {
            EXPECT_FALSE(QFileInfo::exists(sOwn) || bIsSymLink(sOwn));
        }
        const QByteArray ayFile = FileBytes(sFile);
        EXPECT_TRUE(ayFile.contains("Sales floor"));
        EXPECT_FALSE(ayFile.contains("Sales flood"));
        EXPECT_EQ(ayFile.contains("Floor"), eWay == Record || eWay == WrittenOverThenAdd);
        EXPECT_EQ(ayFile.contains("Renamed"),
                  eWay == Renamed || eWay == RenamedWrittenOverThenLeft);
        if (eWay == Exit || eWay == Copy) {
            EXPECT_TRUE(ayFile == ayBefore) << "the file written";
        }
        EXPECT_EQ(QDir(sAway).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(sName),
                  QStringList{sName + ".hdb"});
        if (eWay == Copy) {
            const QString sCopy = Files().sJobFile();
            EXPECT_EQ(QFileInfo(sCopy).path() + "/", JobFolder());
            EXPECT_FALSE(bIsSymLink(sCopy));
            EXPECT_TRUE(FileBytes(sCopy).contains("Sales floor"));
        }
        if (!Files().sJobFile().isEmpty())
            Brain().EV_StartNewJob();
    }
}

} // namespace

// A Lights row whose watts are too large to calculate, in a job file written elsewhere:
// every component was read, so the job opens with no word of damage and no copy; the
// user is told which component to check and the loads are not shown. Opened again, the
// same, and still no copy.
TEST_F(CommercialBadInput, ALightsRowTooLargeToCalculateOpensTheJobWithoutACopy) {
    namespace L = CommItemProps::Lights;
    auto job = AddCalculatedJob("Shop");
    auto lights = Add(job, kLights, "Sales floor", [](CItem& arLights) {
        arLights.SetiProps(L::iSlot(0, L::iType), L::iFluorescent);
        arLights.SetiProps(L::iSlot(0, L::iWattsPer), 40);
        arLights.SetiProps(L::iSlot(0, L::iBulbs), 2);
        arLights.SetiProps(L::iSlot(0, L::iFixtures), 10);
    });
    ASSERT_NE(lights, nullptr);
    lights->SetiProps(L::iSlot(0, L::iWattsPer), 32767);
    lights->SetiProps(L::iSlot(0, L::iBulbs), 32767);
    lights->SetiProps(L::iSlot(0, L::iFixtures), 32767);
    ASSERT_TRUE(Files().UpdateDB(*lights));
    const QString sName = QFileInfo(Files().sJobFile()).fileName();
    const QString sFolder = QFileInfo(Files().sJobFile()).path();
    const QByteArray ay = FileBytes(Files().sJobFile());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Brain().EV_StartNewJob();
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbOK);
        ASSERT_TRUE(Files().bLoadJob(sName));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.sLastPrompt(), "The Job was opened, but the loads of Sales floor are too "
                                       "large to calculate, so no load is shown.");
        EXPECT_EQ(Store().rBldg().Count(), 4);
        EXPECT_FALSE(Brain().sLoadsNotAvailable().isEmpty());
        EXPECT_FALSE(Files().bReadOnly());
        EXPECT_EQ(QDir(sFolder).entryList({"*.as-found*"}, QDir::Files), QStringList());
        EXPECT_EQ(FileBytes(Files().sJobFile()), ay);
    }
}

// A damaged job is told once, in one message shown when the job stands on screen as it
// was read: the Job in view with Change offered, never the empty template with Add. With
// an older whole file of the job beside it (named with no id or underscore), that file is
// set aside and the damage message names it.
TEST_F(CommercialBadInput, ADamagedJobIsToldOnceOverTheJobAsRead) {
    auto job = AddCalculatedJob("Shop");
    ASSERT_NE(Add(job, kLights, "Sales floor"), nullptr);
    const QString sPath = Files().sJobFile();
    // The job closed, its last record's deleted field holds neither 0 nor the deleted flag.
    Brain().EV_StartNewJob();
    const QByteArray ayWhole = FileBytes(sPath);
    QByteArray ay = ayWhole;
    ay[ay.size() - 291 + 3] = 1;
    ay[ay.size() - 291 + 4] = 1;
    // The whole job a day older.
    QByteArray ayOlder = ayWhole;
    plat::putF64(ayOlder, 12 + 494, plat::getF64(ayOlder, 12 + 494) - 1.0);
    const QString sOlder = JobFolder() + "Shop old copy.hdb";
    const auto write = [](const QString& asPath, const QByteArray& ayBytes) {
        QFile f(asPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ayBytes);
    };
    for (const bool bOlder : {false, true}) {
        SCOPED_TRACE(bOlder ? "an older whole file beside it" : "alone");
        write(sPath, ay);
        QFile::remove(sPath + ".as-found");
        if (bOlder)
            write(sOlder, ayOlder);
        QStringList asPrompts;
        QStringList asScreen;
        plat::SetDialogHooks(
            [&](const plat::MsgBoxCall& c) {
                asPrompts << c.sPrompt;
                asScreen << sInView() + " " + sACD() + (Main().Tree().Visible() ? " tree" : "");
                return static_cast<int>(plat::vbOK);
            },
            [](const plat::InputBoxCall&) { return QString(); });
        ASSERT_TRUE(Files().bLoadJob(QFileInfo(sPath).fileName()));
        InstallStrictDialogHooks();
        const QString sDamaged = bOlder ? DamagedJobNotice(ComponentsLost(1), sPath + ".as-found",
                                                           sOlder + ".older", ".older")
                                        : DamagedJobNotice(ComponentsLost(1), sPath + ".as-found");
        ASSERT_EQ(asPrompts.size(), bOlder ? 2 : 1);
        EXPECT_EQ(asPrompts.constLast(), sDamaged);
        if (bOlder) {
            EXPECT_TRUE(asPrompts[0].endsWith("\n" + sOlder + ".older"));
            EXPECT_EQ(FileBytes(sOlder + ".older"), ayOlder);
        }
        const QString sScreen = asScreen.constLast();
        EXPECT_TRUE(sScreen.startsWith(QString::number(kJob) + " -C")) << sScreen.toStdString();
        EXPECT_TRUE(sScreen.endsWith(" tree")) << sScreen.toStdString();
        EXPECT_EQ(Children(*Tree().FirstRoot()),
                  QStringList({"Design Conditions", "Time 4:00 PM"}));
        Brain().EV_StartNewJob();
    }
}

// Another program writes over the open job's file in place (a copy over it: the same file,
// the same length, other bytes) and the user changes nothing. Leaving the job (another job
// started, a copy made, the program ending) writes the whole job to its file again: the
// job is not left as the other program's bytes, which are kept beside it as they were and
// named, once.
TEST_F(CommercialBadInput, AJobWrittenOverAndLeftUnchangedIsWrittenAgainAndTheOtherBytesKept) {
    for (const JobLeave eLeave : {JobLeave::NewJob, JobLeave::Copy, JobLeave::Exit}) {
        SCOPED_TRACE(sJobLeave(eLeave));
        const QString sName = QStringLiteral("Shop %1").arg(static_cast<int>(eLeave));
        auto job = AddCalculatedJob(sName);
        ASSERT_NE(Add(job, kLights, "Sales floor"), nullptr);
        const QString sPath = Files().sJobFile();
        const QByteArray ayOwn = FileBytes(sPath);
        QByteArray ayOther = ayOwn;
        ayOther.replace(QByteArray("Sales floor"), QByteArray("Sales flood"));
        ASSERT_TRUE(bWriteOver(sPath, ayOther));

        const QStringList asPrompts = LeaveJob(Brain(), eLeave);
        const QByteArray ayNow = FileBytes(sPath);
        EXPECT_TRUE(ayNow.contains("Sales floor"));
        EXPECT_FALSE(ayNow.contains("Sales flood"));
        EXPECT_EQ(FileBytes(sPath + ".as-found"), ayOther);
        // A copy says it was made, after.
        ASSERT_EQ(asPrompts.size(), eLeave == JobLeave::Copy ? 2 : 1)
            << asPrompts.join(" | ").toStdString();
        // Nothing was changed since the other program wrote: no changes are spoken of.
        EXPECT_EQ(asPrompts[0], "While this Job was open, another program wrote over its file. "
                                "The whole Job was saved to its file again. What the other "
                                "program had put in the file is kept as:\n" +
                                    sPath + ".as-found");
        if (eLeave != JobLeave::NewJob)
            Brain().EV_StartNewJob();
    }
}

// Leaving a job whose file lacks a change, in both programs: after a refusal told at its own
// command, every way out (Start New Job, Open Existing Job, Make a Copy, Exit, the close box)
// shows one box of the job's: "Change Not Saved", No the default, which says on a line of
// its own why the Job cannot be saved now; the save at leaving does not say the refusal
// again. What the user has not heard of (another program deleted or wrote over the file) is
// still told in a box of its own. A new job whose every write was refused has no file: the
// question says the Job was never saved and that leaving loses all of it, and names the file
// it would be saved as, the one a save makes once it can; Make a Copy of it asks nothing and
// tries the copy. A job with a file keeps its words of that file. Answered No, the job stays
// as it is. Each way out has a time limit of its own, so one that skips its question fails
// at once instead of waiting in the window it opens.

#include "ProgramKits.h"

#include "app/CBrain.h"
#include "app/CProgram.h"
#include "app/CSettings.h"
#include "app/modMain.h"
#include "calc/EnumsR.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/TreeView.h"
#include "support/DialogQueue.h"
#include "support/FailingSteps.h"
#include "support/JobKills.h"
#include "support/LeaveJob.h"
#include "support/QtPrinters.h"
#include "support/RefusingKit.h"
#include "ui/frmMain.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

namespace {

// Each program: its kit over those steps, the type of its Job, of its Design Conditions and
// of a component right under the Job.
struct Residential {
    static constexpr const char* kName = "Residential";
    static std::unique_ptr<IProgramKit> MakeKit() {
        return std::make_unique<RefusingKit<CResidentialKit>>(ResidentialMsgTexts());
    }
    static constexpr int iJob = itJob;
    static constexpr int iDesign = itDesign;
    static constexpr int iPart = itZone;
};
struct Commercial {
    static constexpr const char* kName = "Commercial";
    static std::unique_ptr<IProgramKit> MakeKit() {
        return std::make_unique<RefusingKit<CCommercialKit>>(CommercialEdition());
    }
    static constexpr int iJob = ctJob;
    static constexpr int iDesign = ctDesign;
    static constexpr int iPart = ctFloor;
};
struct ProgramName {
    template <class TProgram> static std::string GetName(int) { return TProgram::kName; }
};

const QString kTitle = "Change Not Saved";
const QString kNotSaved = "The Job could not be saved.\n";
const QString kNoCopy = "No copy of the Job was made";
// The paragraph that says why the Job cannot be saved now, when there is one.
QString sWhyLine(const QString& asWhy) {
    return asWhy.isEmpty() ? QString() : asWhy + "\n\n";
}
// The question of a job whose file lacks a change, naming the file, and why it cannot be
// saved now.
QString sChangeNotInFile(const QString& asFile, const QString& asWhy) {
    return "This Job holds a change that is not in its file:\n" + asFile + "\n\n" +
           sWhyLine(asWhy) +
           "If you leave the Job now, its file stays without that change. To keep the "
           "change, stay with the Job, give the disk room or the folder permission, and try "
           "again.\n\nLeave the Job without the change?";
}
// The question of a job whose file was never made, naming the file it would be saved as,
// and why it cannot be saved now.
QString sNeverSaved(const QString& asFile, const QString& asWhy) {
    return "This Job has not been saved at all: its file was never made. It would be saved "
           "as:\n" +
           asFile + "\n\n" + sWhyLine(asWhy) +
           "If you leave the Job now, the whole Job is lost. To keep it, stay with the Job, "
           "give the disk room or the folder permission, and try again.\n\nLeave the Job and "
           "lose all of it?";
}
// Why a refusal said the Job could not be saved: its reason and the place it names, the two
// lines after "The Job could not be saved.".
QString sWhyOf(const QString& asRefusal) {
    return asRefusal.split('\n').mid(1, 2).join('\n');
}

// How long one way out may take: far more than it ever does. A way out that opens a window
// nobody answers (the job list, where the question was not asked) ends here with a clear
// failure instead of at the suite's time limit.
constexpr int kLeaveSeconds = 10;

// Runs aDo, which must end within aiSeconds: once they are past, each modal window still
// open is unloaded (its loop ends, and aDo with it) and the row fails, naming the window
// that was waiting.
void WithinLimit(const std::string& asWhat, const std::function<void()>& aDo,
                 int aiSeconds = kLeaveSeconds) {
    QStringList waiting;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        for (plat::Form* pForm : std::vector<plat::Form*>(plat::Form::Forms())) {
            QWidget* pWindow = pForm->Window();
            if (pWindow && pWindow->isVisible() && pWindow->windowModality() != Qt::NonModal) {
                waiting << pForm->Name() + " \"" + pForm->Caption() + '"';
                pForm->Unload(plat::vbFormCode);
            }
        }
        if (waiting.isEmpty())
            waiting << "no modal window";
    });
    limit.start(aiSeconds * 1000);
    aDo();
    limit.stop();
    EXPECT_TRUE(waiting.isEmpty()) << asWhat << " did not end within " << aiSeconds
                                   << " s, waiting in " << waiting.join(", ").toStdString()
                                   << " (a question that should have come first was skipped?)";
}

// The ways out of the open job, as the user takes them.
struct Way {
    const char* sName;
    std::function<void(CProgram&)> Leave;
    // Exit and the close box write the defaults file first, which a full disk stops too,
    // and say so (it is kept in a folder of its own, which a job folder that may not be
    // written leaves be).
    bool bDefaultsFirst;
};
const Way kStartNewJob{"Start New Job", [](CProgram& p) { p.rBrain().EV_StartNewJob(); }, false};
const Way kOpenExistingJob{"Open Existing Job",
                           [](CProgram& p) { p.rBrain().EV_OpenExistingJob(); }, false};
const Way kMakeACopy{"Make a Copy", [](CProgram& p) { p.rBrain().EV_MakeACopy(); }, false};
const Way kExit{"Exit", [](CProgram& p) { p.rBrain().EV_Exit(); }, true};
const Way kCloseBox{"the close box", [](CProgram& p) { p.rMain().Unload(plat::vbFormControlMenu); },
                    true};
const Way kWays[] = {kStartNewJob, kOpenExistingJob, kMakeACopy, kExit, kCloseBox};
// The ways out that leave a job with no file.
const Way kWaysLosingAll[] = {kStartNewJob, kOpenExistingJob, kExit, kCloseBox};

// A message box shown while leaving, and the job's name in the tree while it was up.
struct Shown {
    plat::MsgBoxCall box;
    QString sRootText;
};

// Leaves the job the way given, within the time limit: "Change Not Saved" answered
// aiAnswer, every other box OK. The boxes shown, in order.
std::vector<Shown> Leave(CProgram& arProgram, const Way& aWay, int aiAnswer = plat::vbNo) {
    std::vector<Shown> shown;
    plat::SetDialogHooks(
        [&](const plat::MsgBoxCall& c) {
            const plat::TreeNode* pRoot = arProgram.rMain().Tree().Nodes().FirstRoot();
            shown.push_back({c, pRoot ? pRoot->Text() : QString()});
            return c.sTitle == kTitle ? aiAnswer : static_cast<int>(plat::vbOK);
        },
        [](const plat::InputBoxCall&) { return QString(); });
    WithinLimit(aWay.sName, [&] { aWay.Leave(arProgram); });
    InstallStrictDialogHooks();
    return shown;
}

std::string sAll(const std::vector<Shown>& aShown) {
    QStringList as;
    for (const Shown& s : aShown)
        as << s.box.sPrompt;
    return as.join(" | ").toStdString();
}

// The boxes of leaving after a refusal already told: on a full disk at Exit and the close
// box the defaults file's refusal first, as it always was; then the one question, No its
// default, the last and only box of the job's. An assertion fails otherwise.
void ExpectOneQuestion(const std::vector<Shown>& aShown, const Way& aWay, bool abDiskFull) {
    const bool bDefaultsFirst = aWay.bDefaultsFirst && abDiskFull;
    ASSERT_EQ(aShown.size(), bDefaultsFirst ? 2u : 1u) << sAll(aShown);
    if (bDefaultsFirst) {
        EXPECT_TRUE(aShown[0].box.sPrompt.startsWith("Cannot save the defaults")) << sAll(aShown);
    }
    const plat::MsgBoxCall& question = aShown.back().box;
    EXPECT_EQ(question.sTitle, kTitle);
    EXPECT_EQ(question.iStyle & 0xF, plat::vbYesNo);
    EXPECT_EQ(question.iStyle & 0xF0, plat::vbExclamation);
    EXPECT_EQ(question.iStyle & 0xF00, plat::vbDefaultButton2);
}

template <class TProgram> class LeavingAJob : public ::testing::Test {
protected:
    void SetUp() override {
        auto pKit = TProgram::MakeKit();
        const QString sApp = pKit->rEngine().rEdition().sAppName;
        plat::DeleteSetting(sApp, "HeadingLines");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
        mpProgram = modMain::Main(std::move(pKit));
        mpProgram->SetProgramEnd([this] { ++miEnded; });
        mpProgram->rBrain().SetStartUpExit([] {});
        msJobDir = mpProgram->rSettings().sJobDir();
        mFilesBefore = FolderNow();
    }
    void TearDown() override { mpProgram.reset(); }
    // The program started again over an empty job folder.
    void StartAgain() {
        TearDown();
        miEnded = 0;
        SetUp();
    }

    CBrain& Brain() { return mpProgram->rBrain(); }
    FailingDataMgr& Files() { return static_cast<FailingDataMgr&>(mpProgram->rDataMgr()); }
    CAppWide& Store() { return mpProgram->rModel().rAppWide(); }
    plat::TreeNodes& Tree() { return mpProgram->rMain().Tree().Nodes(); }
    // The job folder made one this account may not write in, or the disk made full; or
    // either put right again.
    void Refuse(bool abReadOnlyFolder, bool abOn) {
        if (abReadOnlyFolder)
            Files().sNoWriteFolder = abOn ? QDir(msJobDir).absolutePath() + '/' : QString();
        else
            Files().bNoRoom = abOn;
    }
    QStringList FolderNow() const {
        return QDir(msJobDir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // A component of the type under the Job (the Job itself when none is open), put in the
    // store and the tree as Add puts it and written as Add writes it, each box the write
    // shows answered OK; the boxes' texts. aBefore runs right before the write.
    QStringList Add(int aiType, const QString& asName,
                    const std::function<void(CItem&)>& aBefore = {}) {
        auto rItem = mpProgram->rModel().rNewItem(aiType);
        rItem->SetsProps(0, asName);
        Store().AddToBldg(rItem);
        const std::shared_ptr<CItem> rJob = Store().rBuildingItem();
        plat::TreeNode& node =
            aiType == TProgram::iJob
                ? Tree().Add(QString(), plat::tvwLast, rItem->sLUID(), asName)
                : Tree().Add(rJob->sLUID(), plat::tvwChild, rItem->sLUID(), asName);
        node.SetTag(aiType);
        if (aBefore)
            aBefore(*rItem);
        return PromptsShownBy([&] { Files().UpdateDB(*rItem); });
    }
    // A new job whose Job, Design Conditions and one more component are each refused by the
    // steps armed (or by what aBefore puts in the way of the Job's file), and told; the path
    // its Job's id and name give in the job folder. The first refusal comes back in
    // asRefusalBkt.
    QString NewJobRefusedThrice(QString* asRefusalBkt = nullptr,
                                const std::function<void(CItem&)>& aBefore = {}) {
        QStringList asSaid = Add(TProgram::iJob, "Smith House", aBefore);
        asSaid += Add(TProgram::iDesign, "Design Conditions");
        asSaid += Add(TProgram::iPart, "Main");
        EXPECT_EQ(asSaid.size(), 3) << asSaid.join(" | ").toStdString();
        for (const QString& s : asSaid)
            EXPECT_TRUE(s.startsWith(kNotSaved)) << s.toStdString();
        EXPECT_TRUE(Files().bChangeUnsaved());
        EXPECT_EQ(Files().sJobFile(), QString());
        if (asRefusalBkt)
            *asRefusalBkt = asSaid.value(0);
        return msJobDir + Files().sJobFileName(*Store().rBuildingItem());
    }
    // A job with a file, a component refused on a full disk and told; the file's path, and
    // the refusal in asRefusalBkt. aBefore runs with the file's path right before the
    // refused write.
    QString JobWithARefusedChange(QString& asRefusalBkt,
                                  const std::function<void(const QString&)>& aBefore = {}) {
        EXPECT_EQ(Add(TProgram::iJob, "Jones House"), QStringList());
        EXPECT_EQ(Add(TProgram::iDesign, "Design Conditions"), QStringList());
        const QString sFile = Files().sJobFile();
        EXPECT_FALSE(sFile.isEmpty());
        if (aBefore)
            aBefore(sFile);
        Files().bNoRoom = true;
        const QStringList asSaid = Add(TProgram::iPart, "Main");
        EXPECT_EQ(asSaid.size(), 1) << asSaid.join(" | ").toStdString();
        asRefusalBkt = asSaid.value(0);
        EXPECT_TRUE(asRefusalBkt.startsWith(kNotSaved)) << asRefusalBkt.toStdString();
        EXPECT_TRUE(Files().bChangeUnsaved());
        return sFile;
    }
    // The job stays as it was, without a file or on its own, the program running.
    void ExpectStayed(const QString& asShown, const QString& asFile) {
        EXPECT_EQ(JobDump(Tree(), Store()), asShown);
        EXPECT_TRUE(Files().bChangeUnsaved());
        EXPECT_EQ(Files().sJobFile(), asFile);
        EXPECT_TRUE(mpProgram->rMain().IsLoaded());
        EXPECT_EQ(miEnded, 0);
    }

    std::unique_ptr<CProgram> mpProgram;
    int miEnded = 0;
    QString msJobDir;
    QStringList mFilesBefore;
};

using Programs = ::testing::Types<Residential, Commercial>;
TYPED_TEST_SUITE(LeavingAJob, Programs, ProgramName);

// The refusals of a new job's writes: a job folder that may not be written, said of the
// folder; a full disk, said of the file.
const struct {
    const char* sName;
    bool bReadOnlyFolder; // else a full disk
} kRefusals[] = {
    {"a job folder that may not be written", true},
    {"a full disk", false},
};

// A new job each of whose writes was refused (a job folder that may not be written, a full
// disk), each told at its own command, has no file. Each way out shows one box of the job's:
// the question, No its default, whether to leave a Job never saved, naming the file it would
// be saved as and, on a line of its own, why it cannot be saved now: the reason and the
// place the refusal told. No keeps the job as it is, no file made, the main window up at Exit
// and the close box. Once the writes go, leaving saves the job to that very file and asks
// nothing.
TYPED_TEST(LeavingAJob, ANewJobNeverSavedIsSaidToBeLostWholeInOneBoxAtEveryWayOut) {
    for (const auto& r : kRefusals) {
        SCOPED_TRACE(r.sName);
        this->StartAgain();
        this->Refuse(r.bReadOnlyFolder, true);
        QString sRefusal;
        const QString sPath = this->NewJobRefusedThrice(&sRefusal);
        const QString sWhy = sWhyOf(sRefusal);
        EXPECT_TRUE(
            sWhy.endsWith(":\n" + (r.bReadOnlyFolder ? QFileInfo(sPath).absolutePath() : sPath)))
            << sWhy.toStdString();
        const QString sShown = JobDump(this->Tree(), this->Store());
        // Nothing of the job's but its lock, where it could be made.
        const QStringList folder = this->FolderNow();
        for (const Way& way : kWaysLosingAll) {
            SCOPED_TRACE(way.sName);
            const std::vector<Shown> shown = Leave(*this->mpProgram, way);
            ExpectOneQuestion(shown, way, !r.bReadOnlyFolder);
            if (this->HasFatalFailure())
                return;
            EXPECT_EQ(shown.back().box.sPrompt, sNeverSaved(sPath, sWhy));
            this->ExpectStayed(sShown, QString());
            EXPECT_EQ(this->FolderNow(), folder);
            EXPECT_FALSE(QFileInfo::exists(sPath));
        }
        // The writes go again: leaving saves the job whole to the file named, and asks
        // nothing.
        this->Refuse(r.bReadOnlyFolder, false);
        EXPECT_EQ(LeaveJob(this->Brain(), JobLeave::NewJob), QStringList());
        EXPECT_EQ(this->Files().sJobFile(), QString());
        ASSERT_TRUE(QFileInfo(sPath).isFile());
        bool bLoaded = false;
        EXPECT_EQ(
            PromptsShownBy([&] { bLoaded = this->Files().bLoadJob(QFileInfo(sPath).fileName()); }),
            QStringList());
        ASSERT_TRUE(bLoaded);
        EXPECT_EQ(JobDump(this->Tree(), this->Store()), sShown);
    }
}

// A job that has a file, a change to it refused on a full disk and told: every way out shows
// one box of the job's, the question of that file in the words it always had, with why the
// Job cannot be saved now on a line of its own.
TYPED_TEST(LeavingAJob, AJobWithAFileIsAskedOfItsFileInOneBoxAtEveryWayOut) {
    QString sRefusal;
    const QString sFile = this->JobWithARefusedChange(sRefusal);
    const QString sWhy = sWhyOf(sRefusal);
    EXPECT_TRUE(sWhy.endsWith(":\n" + sFile)) << sWhy.toStdString();
    const QString sShown = JobDump(this->Tree(), this->Store());
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.sName);
        const std::vector<Shown> shown = Leave(*this->mpProgram, way);
        ExpectOneQuestion(shown, way, true);
        if (this->HasFatalFailure())
            return;
        EXPECT_EQ(shown.back().box.sPrompt, sChangeNotInFile(sFile, sWhy));
        this->ExpectStayed(sShown, sFile);
    }
    this->Files().bNoRoom = false;
}

// What the user has not heard of is still told in its own box, before the question: a job
// whose change was refused on a full disk, and whose file another program then deleted or
// wrote over; or whose file another program wrote over before the change was refused (said
// with the refusal) and of which a copy is kept on the way out, the disk still too full for
// the whole job. The save at leaving says what happened to the file (and where a copy of the
// other program's bytes is kept, or that none could be); the question follows with why.
TYPED_TEST(LeavingAJob, AFailureNotHeardOfIsToldInItsOwnBoxBeforeTheQuestion) {
    enum class Other { Deletes, WritesOver, WroteOverBefore };
    const struct {
        const char* sName;
        Other eOther;
        const char* sTold;
    } cases[] = {
        {"the file deleted", Other::Deletes, "its file went away"},
        {"the file written over", Other::WritesOver, "another program wrote over its file"},
        {"a copy of the other bytes kept on the way", Other::WroteOverBefore,
         "A copy of it is kept as:"},
    };
    const auto writeOver = [](const QString& asFile) {
        QFile other(asFile);
        ASSERT_TRUE(other.open(QIODevice::ReadWrite));
        ASSERT_TRUE(other.seek(600));
        ASSERT_EQ(other.write("other"), 5);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        this->StartAgain();
        QString sRefusal;
        const QString sFile = this->JobWithARefusedChange(sRefusal, [&](const QString& asFile) {
            // Cut short: bytes few enough for a copy to fit where the whole job does not.
            if (c.eOther == Other::WroteOverBefore) {
                ASSERT_TRUE(QFile::resize(asFile, 300));
            }
        });
        switch (c.eOther) {
        case Other::Deletes:
            ASSERT_TRUE(QFile::remove(sFile));
            break;
        case Other::WritesOver:
            writeOver(sFile);
            break;
        case Other::WroteOverBefore:
            // Room for a copy of the file, not for the whole job.
            EXPECT_TRUE(sRefusal.contains("another program wrote over its file"))
                << sRefusal.toStdString();
            this->Files().bNoRoom = false;
            this->Files().bFailLargeWrites = true;
            break;
        }
        if (this->HasFatalFailure())
            return;
        const QString sShown = JobDump(this->Tree(), this->Store());
        for (const Way& way : kWays) {
            SCOPED_TRACE(way.sName);
            const std::vector<Shown> shown = Leave(*this->mpProgram, way);
            const size_t iDefaults = way.bDefaultsFirst ? 1 : 0;
            ASSERT_EQ(shown.size(), iDefaults + 2) << sAll(shown);
            const QString& sTold = shown[iDefaults].box.sPrompt;
            EXPECT_TRUE(sTold.startsWith(kNotSaved)) << sTold.toStdString();
            EXPECT_TRUE(sTold.contains(c.sTold)) << sTold.toStdString();
            const plat::MsgBoxCall& question = shown.back().box;
            EXPECT_EQ(question.sTitle, kTitle);
            // Why it cannot be saved now, as the box before said it.
            EXPECT_EQ(question.sPrompt, sChangeNotInFile(sFile, sWhyOf(sTold)));
            this->ExpectStayed(sShown, sFile);
        }
        this->Files().bNoRoom = this->Files().bFailLargeWrites = false;
    }
}

// Make a Copy of a new job never saved loses nothing, so asks nothing: the copy is tried.
// Refused (a job folder that may not be written, a full disk), one box says no copy was
// made and why; the job stays as it is, its name in the tree too, while that box is up and
// after; nothing is left in the job folder. A job whose file holds it, its copy refused the
// same, keeps its name in the tree the same.
TYPED_TEST(LeavingAJob, ACopyRefusedMakesNoCopyAndKeepsTheJobsNameAndOfANewJobAsksNothing) {
    for (const bool bNeverSaved : {true, false}) {
        for (const auto& r : kRefusals) {
            SCOPED_TRACE(r.sName);
            SCOPED_TRACE(bNeverSaved ? "a new job never saved" : "a job whose file holds it");
            this->StartAgain();
            if (bNeverSaved) {
                this->Refuse(r.bReadOnlyFolder, true);
                this->NewJobRefusedThrice();
            } else {
                EXPECT_EQ(this->Add(TypeParam::iJob, "Smith House"), QStringList());
                EXPECT_EQ(this->Add(TypeParam::iDesign, "Design Conditions"), QStringList());
                this->Refuse(r.bReadOnlyFolder, true);
            }
            const QString sFile = this->Files().sJobFile();
            EXPECT_EQ(sFile.isEmpty(), bNeverSaved);
            const QString sShown = JobDump(this->Tree(), this->Store());
            const QStringList folder = this->FolderNow();
            const std::vector<Shown> shown = Leave(*this->mpProgram, kMakeACopy);
            ASSERT_EQ(shown.size(), 1u) << sAll(shown);
            EXPECT_NE(shown[0].box.sTitle, kTitle);
            EXPECT_TRUE(shown[0].box.sPrompt.startsWith(kNoCopy)) << sAll(shown);
            EXPECT_EQ(shown[0].sRootText, "Smith House");
            EXPECT_EQ(JobDump(this->Tree(), this->Store()), sShown);
            EXPECT_EQ(this->Files().bChangeUnsaved(), bNeverSaved);
            EXPECT_EQ(this->Files().sJobFile(), sFile);
            EXPECT_EQ(this->FolderNow(), folder);
            this->Refuse(r.bReadOnlyFolder, false);
        }
    }
}

// Make a Copy of a new job never saved, where the copy can be written but not the job's own
// file (a folder stands under its name): no question, and the copy holds the whole Job, read
// back as shown.
TYPED_TEST(LeavingAJob, ACopyOfANewJobNeverSavedHoldsTheWholeJob) {
    QString sBlocked;
    this->NewJobRefusedThrice(nullptr, [&](CItem& arJob) {
        sBlocked = this->msJobDir + this->Files().sJobFileName(arJob);
        ASSERT_TRUE(QDir().mkpath(sBlocked));
    });
    ASSERT_FALSE(sBlocked.isEmpty());
    const std::vector<Shown> shown = Leave(*this->mpProgram, kMakeACopy);
    ASSERT_EQ(shown.size(), 1u) << sAll(shown);
    EXPECT_TRUE(shown[0].box.sPrompt.startsWith("I have made a copy of Smith House"))
        << sAll(shown);
    EXPECT_EQ(this->Tree().FirstRoot()->Text(), "Smith House [Copy 1]");
    EXPECT_FALSE(this->Files().bChangeUnsaved());
    const QString sCopy = this->Files().sJobFile();
    EXPECT_EQ(QFileInfo(sCopy).fileName(),
              this->Files().sJobFileName(*this->Store().rBuildingItem()));
    const QString sShown = JobDump(this->Tree(), this->Store());
    EXPECT_EQ(this->Store().rBldg().Count(), 3);
    // Read back from its file, the copy is the Job as shown.
    EXPECT_EQ(LeaveJob(this->Brain(), JobLeave::NewJob), QStringList());
    bool bLoaded = false;
    EXPECT_EQ(
        PromptsShownBy([&] { bLoaded = this->Files().bLoadJob(QFileInfo(sCopy).fileName()); }),
        QStringList());
    ASSERT_TRUE(bLoaded);
    EXPECT_EQ(JobDump(this->Tree(), this->Store()), sShown);
    QDir(sBlocked).removeRecursively();
}

// A new job never saved whose Job the user deletes is gone with all it held: leaving then
// asks nothing of it, and no lock of it is left in the job folder.
TYPED_TEST(LeavingAJob, ANewJobNeverSavedAndDeletedLeavesNothingToAsk) {
    for (const bool bReadOnly : {true, false}) {
        SCOPED_TRACE(bReadOnly ? "a job folder that may not be written" : "a full disk");
        this->StartAgain();
        this->Refuse(bReadOnly, true);
        this->NewJobRefusedThrice();
        plat::TreeNode* pRoot = this->Tree().FirstRoot();
        ASSERT_NE(pRoot, nullptr);
        this->Brain().ForgetLastClickedNode();
        this->Tree().SetSelectedItem(pRoot);
        this->Brain().EV_TreeNodeClick(*pRoot);
        {
            DialogQueue boxes;
            boxes.ExpectMsgBox(plat::vbYes);
            this->Brain().EV_DeleteCurrentObj();
            ASSERT_EQ(boxes.Shown().size(), 1u) << boxes.sLastPrompt().toStdString();
        }
        EXPECT_EQ(this->Store().rBuildingItem(), nullptr);
        EXPECT_FALSE(this->Files().bChangeUnsaved());
        EXPECT_EQ(this->FolderNow(), this->mFilesBefore);
        // Only the defaults file's refusal is said, on a full disk.
        const std::vector<Shown> shown = Leave(*this->mpProgram, kExit);
        EXPECT_EQ(shown.size(), bReadOnly ? 0u : 1u) << sAll(shown);
        for (const Shown& s : shown) {
            EXPECT_NE(s.box.sTitle, kTitle) << sAll(shown);
        }
    }
}

} // namespace

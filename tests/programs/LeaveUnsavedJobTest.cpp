// Leaving a job whose file lacks a change, in both programs: every way out (Start New Job,
// Open Existing Job, Make a Copy, Exit) asks "Change Not Saved", No the default, after the
// save at leaving was refused and said. A new job whose every write was refused has no file:
// the question says the Job was never saved and that leaving loses all of it, and names the
// file it would be saved as, the one a save makes once it can. A job with a file keeps its
// words of that file. Answered No, the job stays as it is.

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
#include "platform/widgets/TreeView.h"
#include "support/DialogQueue.h"
#include "support/FailingSteps.h"
#include "support/JobKills.h"
#include "support/LeaveJob.h"
#include "support/QtPrinters.h"
#include "ui/frmMain.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFileInfo>
#include <string>

namespace {

// A program's kit whose job files go over disk steps a test can refuse.
template <class TKit> class RefusingKit : public TKit {
public:
    using TKit::TKit;
    std::unique_ptr<CDataMgr> MakeDataMgr(CModel& arModel, CJobHost& arHost,
                                          CCollection<CSelection>& arSelections) const override {
        return std::make_unique<FailingDataMgr>(arModel, arHost, arSelections,
                                                this->rEngine().JobFormat());
    }
};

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
// The question of a job whose file lacks a change, naming the file.
QString sChangeNotInFile(const QString& asFile) {
    return "This Job holds a change that is not in its file:\n" + asFile +
           "\n\nIf you leave the Job now, its file stays without that change. To keep the "
           "change, stay with the Job, give the disk room or the folder permission, and try "
           "again.\n\nLeave the Job without the change?";
}
// The question of a job whose file was never made, naming the file it would be saved as.
QString sNeverSaved(const QString& asFile) {
    return "This Job has not been saved at all: its file was never made. It would be saved "
           "as:\n" +
           asFile +
           "\n\nIf you leave the Job now, the whole Job is lost. To keep it, stay with the Job, "
           "give the disk room or the folder permission, and try again.\n\nLeave the Job and "
           "lose all of it?";
}

// The ways out of the open job, as the user takes them.
const struct {
    const char* sName;
    std::function<void(CBrain&)> Leave;
    // Exit writes the defaults file first, which a full disk stops too, and says so (it is
    // kept in a folder of its own, which a job folder that may not be written leaves be).
    bool bDefaultsFirst;
} kWays[] = {
    {"Start New Job", [](CBrain& b) { b.EV_StartNewJob(); }, false},
    {"Open Existing Job", [](CBrain& b) { b.EV_OpenExistingJob(); }, false},
    {"Make a Copy", [](CBrain& b) { b.EV_MakeACopy(); }, false},
    {"Exit", [](CBrain& b) { b.EV_Exit(); }, true},
};

// Leaves the job the way given, each box answered OK but "Change Not Saved", answered No;
// the boxes shown, at least the job's refusal and the question last (an assertion fails
// otherwise). abDiskFull: the defaults file's write is refused too.
template <class TWay>
std::vector<plat::MsgBoxCall> StayAfterAsked(CBrain& arBrain, const TWay& aWay, bool abDiskFull) {
    const bool bDefaultsFirst = aWay.bDefaultsFirst && abDiskFull;
    DialogQueue boxes;
    if (bDefaultsFirst)
        boxes.ExpectMsgBox(plat::vbOK);
    boxes.ExpectMsgBox(plat::vbOK);
    boxes.ExpectMsgBox(plat::vbNo);
    aWay.Leave(arBrain);
    EXPECT_EQ(boxes.Shown().size(), bDefaultsFirst ? 3u : 2u) << boxes.sLastPrompt().toStdString();
    return boxes.Shown();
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
    // shows answered OK; the boxes' texts.
    QStringList Add(int aiType, const QString& asName) {
        auto rItem = mpProgram->rModel().rNewItem(aiType);
        rItem->SetsProps(0, asName);
        Store().AddToBldg(rItem);
        const std::shared_ptr<CItem> rJob = Store().rBuildingItem();
        plat::TreeNode& node =
            aiType == TProgram::iJob
                ? Tree().Add(QString(), plat::tvwLast, rItem->sLUID(), asName)
                : Tree().Add(rJob->sLUID(), plat::tvwChild, rItem->sLUID(), asName);
        node.SetTag(aiType);
        return PromptsShownBy([&] { Files().UpdateDB(*rItem); });
    }
    // A new job whose Job, Design Conditions and one more component are each refused by the
    // steps armed, and told; the path its Job's id and name give in the job folder.
    QString NewJobRefusedThrice() {
        QStringList asSaid = Add(TProgram::iJob, "Smith House");
        asSaid += Add(TProgram::iDesign, "Design Conditions");
        asSaid += Add(TProgram::iPart, "Main");
        EXPECT_EQ(asSaid.size(), 3) << asSaid.join(" | ").toStdString();
        for (const QString& s : asSaid)
            EXPECT_TRUE(s.startsWith(kNotSaved)) << s.toStdString();
        EXPECT_TRUE(Files().bChangeUnsaved());
        EXPECT_EQ(Files().sJobFile(), QString());
        return msJobDir + Files().sJobFileName(*Store().rBuildingItem());
    }

    std::unique_ptr<CProgram> mpProgram;
    int miEnded = 0;
    QString msJobDir;
    QStringList mFilesBefore;
};

using Programs = ::testing::Types<Residential, Commercial>;
TYPED_TEST_SUITE(LeavingAJob, Programs, ProgramName);

// A new job each of whose writes was refused (a job folder that may not be written, a full
// disk) has no file. Each way out says the refusal again, then asks whether to leave a Job
// never saved, naming the file it would be saved as, with No the default; No keeps the job
// as it is, no file made, the main window up at Exit. Once the writes go, leaving saves the
// job to that very file and asks nothing.
TYPED_TEST(LeavingAJob, ANewJobNeverSavedIsSaidToBeLostWholeAtEveryWayOut) {
    const struct {
        const char* sName;
        bool bReadOnlyFolder;      // else a full disk
        bool bRefusalNamesTheFile; // else the folder
    } refusals[] = {
        {"a job folder that may not be written", true, false},
        {"a full disk", false, true},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.sName);
        this->StartAgain();
        this->Refuse(r.bReadOnlyFolder, true);
        const QString sPath = this->NewJobRefusedThrice();
        const QString sShown = JobDump(this->Tree(), this->Store());
        // Nothing of the job's but its lock, where it could be made.
        const QStringList folder = this->FolderNow();
        for (const auto& way : kWays) {
            SCOPED_TRACE(way.sName);
            const std::vector<plat::MsgBoxCall> shown =
                StayAfterAsked(this->Brain(), way, !r.bReadOnlyFolder);
            ASSERT_GE(shown.size(), 2u);
            // The save at leaving refused, said of the file or of its folder.
            const QString sRefusal = shown[shown.size() - 2].sPrompt;
            EXPECT_TRUE(sRefusal.startsWith(kNotSaved)) << sRefusal.toStdString();
            EXPECT_TRUE(sRefusal.endsWith(
                ":\n" + (r.bRefusalNamesTheFile ? sPath : QFileInfo(sPath).absolutePath())))
                << sRefusal.toStdString();
            const plat::MsgBoxCall& question = shown.back();
            EXPECT_EQ(question.sTitle, kTitle);
            EXPECT_EQ(question.sPrompt, sNeverSaved(sPath));
            EXPECT_EQ(question.iStyle & 0xF, plat::vbYesNo);
            EXPECT_EQ(question.iStyle & 0xF0, plat::vbExclamation);
            EXPECT_EQ(question.iStyle & 0xF00, plat::vbDefaultButton2);
            // Stayed: the job as it was, still without a file, the program running.
            EXPECT_EQ(JobDump(this->Tree(), this->Store()), sShown);
            EXPECT_TRUE(this->Files().bChangeUnsaved());
            EXPECT_EQ(this->Files().sJobFile(), QString());
            EXPECT_EQ(this->FolderNow(), folder);
            EXPECT_FALSE(QFileInfo::exists(sPath));
            EXPECT_TRUE(this->mpProgram->rMain().IsLoaded());
            EXPECT_EQ(this->miEnded, 0);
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

// A job that has a file, a change to it refused on a full disk: every way out asks of that
// file, in the words it always had.
TYPED_TEST(LeavingAJob, AJobWithAFileIsAskedOfItsFile) {
    EXPECT_EQ(this->Add(TypeParam::iJob, "Jones House"), QStringList());
    EXPECT_EQ(this->Add(TypeParam::iDesign, "Design Conditions"), QStringList());
    const QString sFile = this->Files().sJobFile();
    ASSERT_FALSE(sFile.isEmpty());
    this->Files().bNoRoom = true;
    EXPECT_EQ(this->Add(TypeParam::iPart, "Main").size(), 1);
    ASSERT_TRUE(this->Files().bChangeUnsaved());
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.sName);
        const std::vector<plat::MsgBoxCall> shown = StayAfterAsked(this->Brain(), way, true);
        ASSERT_GE(shown.size(), 2u);
        const plat::MsgBoxCall& question = shown.back();
        EXPECT_EQ(question.sTitle, kTitle);
        EXPECT_EQ(question.sPrompt, sChangeNotInFile(sFile));
        EXPECT_EQ(question.iStyle & 0xF00, plat::vbDefaultButton2);
        EXPECT_EQ(this->Files().sJobFile(), sFile);
        EXPECT_TRUE(this->mpProgram->rMain().IsLoaded());
    }
    this->Files().bNoRoom = false;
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
        const QStringList asSaid = LeaveJob(this->Brain(), JobLeave::Exit);
        EXPECT_EQ(asSaid.size(), bReadOnly ? 0 : 1) << asSaid.join(" | ").toStdString();
        EXPECT_EQ(asSaid.filter("Leave the Job"), QStringList())
            << asSaid.join(" | ").toStdString();
    }
}

} // namespace

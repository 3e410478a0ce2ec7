// What each program says of the folders a job's files are kept in, by their roles: the job
// list's move to Cold Storage and back that is refused says it was not moved and why, of the
// Cold Storage folder or the Job Folder; a first start whose folder of templates cannot be
// there says why, in the same words as the save of the defaults at the end, and that the
// Job Folder stays as it is.

#include "ProgramKits.h"

#include "app/CBrain.h"
#include "app/CProgram.h"
#include "app/CSettings.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "calc/EnumsR.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TreeView.h"
#include "support/FailingSteps.h"
#include "support/LeaveJob.h"
#include "support/RefusingKit.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

namespace {

// Each program: its kit over those steps and the type of its Job.
struct Residential {
    static constexpr const char* kName = "Residential";
    static std::unique_ptr<IProgramKit> MakeKit() {
        return std::make_unique<RefusingKit<CResidentialKit>>(ResidentialMsgTexts());
    }
    static constexpr int iJob = itJob;
};
struct Commercial {
    static constexpr const char* kName = "Commercial";
    static std::unique_ptr<IProgramKit> MakeKit() {
        return std::make_unique<RefusingKit<CCommercialKit>>(CommercialEdition());
    }
    static constexpr int iJob = ctJob;
};
struct ProgramName {
    template <class TProgram> static std::string GetName(int) { return TProgram::kName; }
};

const QString kNotCopied = "The file could NOT be copied, sorry.\n";
const QString kNotOpened =
    "The file of component templates and list choices could not be opened, because ";

template <class TProgram> class FolderRoles : public ::testing::Test {
protected:
    void TearDown() override { mpProgram.reset(); }

    // The program started on a fresh home, aBefore run first on its default Job Folder; the
    // boxes the start showed, each answered OK.
    QStringList Start(const std::function<void(const QString& asJobDir)>& aBefore = {}) {
        auto pKit = TProgram::MakeKit();
        const Edition& edition = pKit->rEngine().rEdition();
        plat::DeleteSetting(edition.sAppName, "HeadingLines");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
        if (aBefore) {
            const QString sJobDir = QDir::homePath() + '/' + edition.sDefaultJobFolder;
            EXPECT_TRUE(QDir().mkpath(sJobDir));
            aBefore(sJobDir);
        }
        const QStringList asShown = PromptsShownBy([&] {
            mpProgram = modMain::Main(std::move(pKit));
            mpProgram->SetProgramEnd([] {});
            mpProgram->rBrain().SetStartUpExit([] {});
        });
        msJobDir = mpProgram->rSettings().sJobDir();
        return asShown;
    }

    FailingDataMgr& Files() { return static_cast<FailingDataMgr&>(mpProgram->rDataMgr()); }

    // The job "Smith House" written in the Job Folder and closed; its file's name.
    QString WrittenJob() {
        auto rJob = mpProgram->rModel().rNewItem(TProgram::iJob);
        rJob->SetsProps(0, "Smith House");
        CAppWide& store = mpProgram->rModel().rAppWide();
        store.AddToBldg(rJob);
        plat::TreeNodes& tree = mpProgram->rMain().Tree().Nodes();
        tree.Add(QString(), plat::tvwLast, rJob->sLUID(), "Smith House").SetTag(TProgram::iJob);
        EXPECT_EQ(PromptsShownBy([&] { EXPECT_TRUE(Files().UpdateDB(*rJob)); }), QStringList());
        const QString sName = QFileInfo(Files().sJobFile()).fileName();
        Files().CloseCurrentJob();
        store.ClearBldg();
        tree.Clear();
        return sName;
    }

    // The job list over the program's job files, with no window shown.
    std::unique_ptr<CStartupMgr> JobList() {
        CStartupMgr::Host host;
        host.pModel = &mpProgram->rModel();
        host.pDataMgr = &mpProgram->rDataMgr();
        host.fnStartNewJob = [] {};
        host.fnExit = [] {};
        auto list = std::make_unique<CStartupMgr>(std::move(host));
        list->PrepareForm();
        list->FillJobList();
        return list;
    }

    std::unique_ptr<CProgram> mpProgram;
    QString msJobDir;
};

using Programs = ::testing::Types<Residential, Commercial>;
TYPED_TEST_SUITE(FolderRoles, Programs, ProgramName);

// The job list's Move to Cold Storage, and back to the Job Folder, refused: the box keeps its
// apology, says the job was not moved, and why of the folder by its role: the Cold Storage
// folder that may not be written or in whose place a file stands, the Job Folder that may
// not be written. The job stays listed where it was.
TYPED_TEST(FolderRoles, AMoveRefusedInTheJobListNamesTheFolderByItsRole) {
    enum class Refused { ColdStorage, FileForColdStorage, JobFolder };
    const struct {
        const char* sName;
        Refused eRefused;
        QString sWhy;
        const char* sWhere; // in the Job Folder, "" for the Job Folder itself
    } cases[] = {
        {"Cold Storage may not be written", Refused::ColdStorage,
         "you have no permission to write in the Cold Storage folder", "/ColdStorage"},
        {"a file where Cold Storage goes", Refused::FileForColdStorage,
         "a file stands where the Cold Storage folder goes", "/ColdStorage"},
        {"the Job Folder may not be written, back from Cold Storage", Refused::JobFolder,
         "you have no permission to write in the Job Folder", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        EXPECT_EQ(this->Start(), QStringList());
        const QString sName = this->WrittenJob();
        const QString sCold = this->msJobDir + "ColdStorage/";
        auto list = this->JobList();
        if (c.eRefused == Refused::JobFolder) {
            EXPECT_EQ(PromptsShownBy([&] { list->EV_Move(1); }), QStringList());
            ASSERT_TRUE(QFileInfo::exists(sCold + sName));
            list->EV_View("View Cold Storage");
            this->Files().sNoWriteFolder = this->msJobDir;
        } else if (c.eRefused == Refused::ColdStorage) {
            ASSERT_TRUE(QDir().mkpath(sCold));
            this->Files().sNoWriteFolder = sCold;
        } else {
            QFile blocker(sCold.chopped(1));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        const int iRow = c.eRefused == Refused::JobFolder ? 0 : 1;
        const QStringList asShown = PromptsShownBy([&] { list->EV_Move(iRow); });
        this->Files().sNoWriteFolder.clear();
        EXPECT_EQ(asShown, QStringList{kNotCopied + "It was not moved, because " + c.sWhy + ":\n" +
                                       this->msJobDir.chopped(1) + c.sWhere});
        EXPECT_TRUE(
            QFileInfo::exists((c.eRefused == Refused::JobFolder ? sCold : this->msJobDir) + sName));
        EXPECT_EQ(list->rForm().lstJobs().ListCount(), c.eRefused == Refused::JobFolder ? 1 : 2);
        this->TearDown();
    }
}

// A first start whose Job Folder, the default one, holds a file named as its folder of
// templates: the box says what went wrong, why, and that the Job Folder stays as it is,
// never that it was reset; the built-in templates serve. Saving the defaults at the end says
// the same cause in the same words.
TYPED_TEST(FolderRoles, AFileNamedAsTheFolderOfTemplatesIsSaidAtTheStartAndTheEnd) {
    const QStringList asStart = this->Start([](const QString& asJobDir) {
        QFile blocker(asJobDir + "sysres");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    });
    const QString sTemplates = this->msJobDir + "sysres";
    const QString sWhy = "a file stands where the folder of templates goes:\n" + sTemplates;
    EXPECT_EQ(asStart,
              QStringList{"Something went wrong with the Job Folder. " + kNotOpened + sWhy +
                          "\nThe Job Folder stays as it is: it is the default Job "
                          "Folder already."});
    EXPECT_EQ(this->mpProgram->rModel().rAppWide().rDefaultObjs().Count(),
              this->mpProgram->rModel().rEdition().iNumTypes());
    EXPECT_TRUE(QFileInfo(sTemplates).isFile());

    bool bSaved = true;
    const QStringList asEnd =
        PromptsShownBy([&] { bSaved = this->mpProgram->rDataMgr().SaveDefaults(); });
    EXPECT_FALSE(bSaved);
    ASSERT_EQ(asEnd.size(), 1);
    EXPECT_TRUE(asEnd[0].startsWith("Cannot save the defaults, because " + sWhy +
                                    "\nIf this happens frequently, please call "))
        << asEnd[0].toStdString();
    EXPECT_TRUE(QFileInfo(sTemplates).isFile());
}

} // namespace

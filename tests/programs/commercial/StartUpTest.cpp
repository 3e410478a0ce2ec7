// The commercial program's start: the first screen over the commercial kit, the
// first-run import before the main screen is built, and the job list's place.

#include "CommercialFixture.h"

#include "app/CProgram.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/JobRecords.h"
#include "platform/core/Settings.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "programs/commercial/CommercialEdition.h"
#include "support/DialogQueue.h"
#include "support/WhenModalShown.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <utility>

namespace {

using commtest::JobFolder;
const QString& kApp = commtest::AppName();

std::unique_ptr<CProgram> StartCommercial() {
    auto program = modMain::Main(std::make_unique<CCommercialKit>(CommercialEdition()));
    program->SetProgramEnd([] {});
    program->rBrain().SetStartUpExit([] {});
    return program;
}

class CommercialStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        plat::DeleteSetting(kApp, "HeadingLines");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
    }
};

TEST_F(CommercialStartUp, ShowsTheFirstScreenWithOnlyTheJobButtonPressed) {
    auto program = StartCommercial();
    frmMain& f = program->rMain();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "Quorvent Commercial 4.0.70A");
    EXPECT_EQ(f.WindowState(), plat::vbMaximized);
    EXPECT_EQ(plat::GetSetting(kApp, "HeadingLines", "FT"), "NotFirst");

    // Fifteen item buttons in the bar's order, element index = type code; all visible,
    // only the Job enabled.
    const char* captions[] = {"Job",
                              "Design Conditions",
                              "Time of Load",
                              "Floor",
                              "Wall",
                              "Window",
                              "Door",
                              "Partition",
                              "Ceiling",
                              "Skylight",
                              "Duct",
                              "People/Vent",
                              "Infilt/Exhaust",
                              "Lights",
                              "Misc"};
    const std::vector<int> order = {6, 1, 12, 4, 13, 14, 2, 9, 0, 11, 3, 10, 5, 7, 8};
    ASSERT_EQ(CommercialEdition().aiTypeOrder, order);
    plat::ControlArray<plat::CommandButton>& buttons = f.cmdItemButton();
    EXPECT_EQ(buttons.LBound(), 0);
    EXPECT_EQ(buttons.UBound(), 14);
    for (size_t i = 0; i < order.size(); ++i) {
        plat::CommandButton& b = buttons(order[i]);
        EXPECT_EQ(b.Caption(), captions[i]);
        EXPECT_TRUE(b.Visible()) << captions[i];
        EXPECT_EQ(b.Enabled(), order[i] == 6) << captions[i];
        EXPECT_FALSE(b.FontUnderline()) << captions[i];
        EXPECT_EQ(b.Tag(), "") << captions[i];
    }
    // The Job button was pressed: the Job template is in view, ready to be added.
    ASSERT_NE(program->rBrain().rObjInView(), nullptr);
    EXPECT_EQ(program->rBrain().rObjInView()->iType(), 6);
    EXPECT_TRUE(program->rBrain().rObjInView()->bIsDefault());
    EXPECT_TRUE(f.cmdACD()(0).Enabled());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(f.cmdACD()(i).Enabled()) << i;

    // The narrower tree, no bars under it, the two tabs.
    EXPECT_EQ(f.imgSplitter().Left(), 2250);
    EXPECT_FALSE(f.picTreeEx().Visible());
    EXPECT_FALSE(f.picBarMove().Visible());
    EXPECT_EQ(f.TabStrip().Count(), 2);
    EXPECT_TRUE(f.TabStrip().Tabs(2).Caption().startsWith("    Results"));
    EXPECT_EQ(f.TabStrip().Tabs(1).Caption().trimmed(), "Job");
    // The defaults file was written with the built-in templates.
    EXPECT_TRUE(QFileInfo(JobFolder() + "sysres/sys4000.hdb").isFile());
    EXPECT_EQ(program->rModel().rAppWide().rDefaultObj(12)->sProps(0), "4:00 P.M.");
}

// Which type may own which: the hidden ownership tree the tree walk and the item buttons
// follow.
TEST_F(CommercialStartUp, OwnershipTree) {
    auto program = StartCommercial();
    plat::TreeNodes& hid = program->rMain().TreeHid();
    EXPECT_EQ(hid.Count(), 15);
    auto children = [&](const char* key) {
        QStringList keys;
        for (plat::TreeNode* n = hid.Item(key).Child(); n; n = n->Next())
            keys << n->Key();
        return keys;
    };
    EXPECT_EQ(children("Job"),
              (QStringList{"Design", "Time", "Floor", "Wall", "Partition", "Ceiling", "Duct",
                           "People", "Infilt", "Lights", "Misc"}));
    EXPECT_EQ(children("Wall"), (QStringList{"Window", "Door"}));
    EXPECT_EQ(children("Ceiling"), (QStringList{"Skylight"}));
    for (const char* leaf : {"Design", "Floor", "Window", "Skylight", "Misc"})
        EXPECT_EQ(children(leaf), QStringList()) << leaf;
    EXPECT_EQ(hid.Item("Job").Text(), "Job Name");
    EXPECT_EQ(hid.Item("Infilt").Text(), "Infiltration/Ventilation");
    EXPECT_EQ(hid.Item("Time").Tag().toInt(), 12);
    EXPECT_EQ(hid.Item("Wall").Parent()->Key(), "Job");
}

// On a narrow window the fifteen buttons wrap onto two rows, split before the first
// button whose running width passes half of the total; a wide window has one row.
TEST_F(CommercialStartUp, ItemBarWrapsOntoTwoRows) {
    auto program = StartCommercial();
    frmMain& f = program->rMain();
    CToolButton& bar = program->rRunTimeUI().rToolBar();
    f.SetWindowState(plat::vbNormal);
    f.Move(0, 0, 30000, 8000);
    program->rBrain().EV_ResizeFrmMain(false);
    EXPECT_FALSE(bar.bTwoRows());
    const float fOneRow = f.picToolBar().Height();
    f.Move(0, 0, 9000, 8000);
    program->rBrain().EV_ResizeFrmMain(false);
    ASSERT_TRUE(bar.bTwoRows());
    EXPECT_GT(f.picToolBar().Height(), fOneRow);
    plat::ControlArray<plat::CommandButton>& buttons = f.cmdItemButton();
    const std::vector<int>& order = CommercialEdition().aiTypeOrder;
    float fTotal = 0;
    for (int t : order)
        fTotal += f.picToolBar().TextWidth(buttons(t).Caption()) + 300;
    float fRunning = 0;
    const float fTop = buttons(order[0]).Top();
    int iOnTop = 0;
    for (int t : order) {
        fRunning += f.picToolBar().TextWidth(buttons(t).Caption()) + 300;
        // The first button whose running width passes half opens the second row.
        const bool bTop = fRunning <= fTotal / 2;
        EXPECT_EQ(buttons(t).Top() == fTop, bTop) << buttons(t).Caption().toStdString();
        iOnTop += bTop;
    }
    EXPECT_GT(iOnTop, 3);
    EXPECT_LT(iOnTop, 12);
}

// The job list stands at 10 % and 15 % of the screen in whole pixels, captioned with the
// program's name; leaving it ends the start without a job.
TEST_F(CommercialStartUp, JobListPlacedAtTenAndFifteenPercent) {
    plat::ScreenOverride screen(15, 1024, 768);
    auto program = StartCommercial();
    float fLeft = -1;
    float fTop = -1;
    QString sCaption;
    WhenModalShown([&](QWidget*) {
        frmStartup& list = program->rBrain().rStartupMgr()->rForm();
        fLeft = list.Left();
        fTop = list.Top();
        sCaption = list.Caption();
        list.cmd()(frmStartup::kExit).Press();
    });
    EXPECT_FALSE(program->OpenFirstJob());
    EXPECT_EQ(fLeft, 1530); // 10 % of 15360 twips, down to a whole pixel
    EXPECT_EQ(fTop, 1725);  // 15 % of 11520
    EXPECT_EQ(sCaption, "Quorvent Commercial 4.0");
}

// The first run brings the older installation's jobs and defaults file in before the
// main screen loads the templates; the marker then keeps a later start from importing.
TEST_F(CommercialStartUp, FirstRunImportsOnceBeforeTheMainScreen) {
    QTemporaryDir old;
    ASSERT_TRUE(old.isValid());
    // A defaults file of the older program: the Wall template renamed.
    {
        auto program = StartCommercial();
        program->rModel().rAppWide().rDefaultObj(13)->SetsProps(0, "Brick wall");
        ASSERT_TRUE(program->rDataMgr().SaveDefaults());
        ASSERT_TRUE(QFile::copy(JobFolder() + "sysres/sys4000.hdb", old.filePath("sys4000.hdb")));
    }
    ASSERT_TRUE(QDir(old.path()).mkpath("Comm4Data"));
    QFile job(old.filePath("Comm4Data/Office_A1B2C3.hdb"));
    ASSERT_TRUE(job.open(QIODevice::WriteOnly));
    job.write("qvntcomm4000");
    job.close();

    QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
    plat::DeleteSetting(kApp, "HeadingLines");
    plat::SaveSetting(kApp, "HeadingLines", "importdir", old.path());
    {
        auto program = StartCommercial();
        EXPECT_TRUE(program->bFirstRun());
        EXPECT_TRUE(QFileInfo(JobFolder() + "Office_A1B2C3.hdb").isFile());
        EXPECT_EQ(program->rModel().rAppWide().rDefaultObj(13)->sProps(0), "Brick wall");
        EXPECT_EQ(plat::GetSetting(kApp, "HeadingLines", "FT"), "NotFirst");
    }
    // A later start finds the marker: nothing is brought in again.
    ASSERT_TRUE(QFile::remove(JobFolder() + "Office_A1B2C3.hdb"));
    {
        auto program = StartCommercial();
        EXPECT_FALSE(program->bFirstRun());
        EXPECT_FALSE(QFileInfo::exists(JobFolder() + "Office_A1B2C3.hdb"));
    }
}

// An import that cannot copy a job tells the user once, with where the job is left and how to
// bring it in, and the program starts all the same, with everything it could bring in. The
// job copied by hand from where the box says into the Job Folder it names is in the job list
// at the next start (no import runs again, nothing is said) and opens.
TEST_F(CommercialStartUp, AFailedImportSaysWhereTheJobIsAndACopyByHandIsListed) {
    QTemporaryDir old;
    ASSERT_TRUE(QDir(old.path()).mkpath("Comm4Data/ColdStorage"));
    const auto job = [](const char* asId, const char* asName) {
        JobHeaderRecord h;
        h.sLUID = asId;
        h.asTexts[0] = QString(asName);
        return QByteArray("qvntcomm4000") + h.Encode();
    };
    for (const auto& [sName, ayJob] :
         {std::pair{"Comm4Data/Shop_A1.hdb", job("AB0000000001", "Shop")},
          std::pair{"Comm4Data/ColdStorage/Store_B2.hdb", job("AB0000000002", "Old Store")}}) {
        QFile f(old.filePath(sName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ayJob);
    }
    plat::SaveSetting(kApp, "HeadingLines", "importdir", old.path());
    // The archive cannot be made: a file stands where its folder would go.
    ASSERT_TRUE(QDir().mkpath(JobFolder()));
    QFile blocker(JobFolder() + "ColdStorage");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString sLeftIn = old.filePath("Comm4Data/ColdStorage/");
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbOK);
        std::unique_ptr<CProgram> program;
        ASSERT_NO_THROW(program = StartCommercial());
        ASSERT_EQ(boxes.Shown().size(), 1u);
        const QString sSaid = boxes.sLastPrompt();
        EXPECT_TRUE(sSaid.startsWith("1 job could not be copied from " +
                                     old.filePath("Comm4Data/") + ".\n"))
            << sSaid.toStdString();
        // Said as the job list says it of the same folder.
        EXPECT_TRUE(sSaid.contains("\nIt was not copied, because a file stands where the Cold "
                                   "Storage folder goes:\n" +
                                   QDir::cleanPath(JobFolder() + "ColdStorage") + "\n"))
            << sSaid.toStdString();
        EXPECT_TRUE(sSaid.endsWith("\nIt is left as it was in " + sLeftIn +
                                   ". Copy it into the Job Folder once it may be written, and "
                                   "the job list shows it:\n" +
                                   QDir::cleanPath(JobFolder())))
            << sSaid.toStdString();
        EXPECT_TRUE(program->rMain().Visible());
        EXPECT_TRUE(QFileInfo(JobFolder() + "Shop_A1.hdb").isFile());
        EXPECT_EQ(plat::GetSetting(kApp, "HeadingLines", "FT"), "NotFirst");
    }

    // By hand, from where the box said into the Job Folder it named.
    ASSERT_TRUE(QFile::copy(sLeftIn + "Store_B2.hdb", JobFolder() + "Store_B2.hdb"));
    auto program = StartCommercial();
    EXPECT_FALSE(program->bFirstRun());
    QStringList asListed;
    WhenModalShown([&](QWidget*) {
        CStartupMgr* pList = program->rBrain().rStartupMgr();
        ASSERT_NE(pList, nullptr);
        plat::ListBox& jobs = pList->rForm().lstJobs();
        for (int i = 0; i < jobs.ListCount(); ++i)
            asListed << jobs.List(i).section(QLatin1Char('\t'), 0, 0);
        const int iRow = static_cast<int>(asListed.indexOf("Old Store"));
        if (iRow < 0) {
            pList->rForm().cmd()(frmStartup::kExit).Press();
            return;
        }
        jobs.SetListIndex(iRow);
        pList->rForm().cmd()(frmStartup::kLoad).Press();
    });
    ASSERT_TRUE(program->OpenFirstJob()) << asListed.join(", ").toStdString();
    EXPECT_EQ(asListed.size(), 3) << asListed.join(", ").toStdString(); // and the New Job row
    EXPECT_TRUE(asListed.contains("Shop"));
    EXPECT_EQ(program->rModel().rAppWide().sBuildingLUID(), "AB0000000002");
    EXPECT_EQ(program->rMain().Tree().Nodes().Item("AB0000000002").Text(), "Old Store");
}

} // namespace

#include "app/CProgram.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"

#include "guidance/frmHelpGen.h"
#include "guidance/frmTeach.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Timer.h"

#include "model/CItem.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Settings.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/QtPrinters.h"
#include "support/WhenModalShown.h"
#include "ui/CPropList.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        plat::DeleteSetting(ResidentialEdition().sAppName, "HeadingLines");
        QDir(QDir::homePath() + "/Quorvent Jobs").removeRecursively();
        program = modMain::Main(ResidentialKit());
        program->SetProgramEnd([this] { ++iEnded; });
    }
    void TearDown() override { program.reset(); }

    std::unique_ptr<CProgram> program;
    int iEnded = 0;
};

TEST_F(StartUp, ShowsTheMaximisedFirstScreen) {
    frmMain& f = program->rMain();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "Quorvent Residential 4.0.70A");
    EXPECT_EQ(f.WindowState(), plat::vbMaximized);
    EXPECT_EQ(plat::GetSetting("QuorventRes4", "HeadingLines", "FT"), "NotFirst");

    // Sixteen item buttons on the bar in tree order; element index = type code.
    const char* captions[] = {
        "Job",        "Design Conditions", "Infiltration", "Zone",      "Duct", "Room",   "Floor",
        "Wall",       "Ceiling",           "People",       "Fireplace", "Misc", "Window", "Door",
        "Glass Door", "Skylight"};
    const std::vector<int>& order = ResidentialEdition().aiTypeOrder;
    plat::ControlArray<plat::CommandButton>& buttons = f.cmdItemButton();
    EXPECT_EQ(buttons.UBound(), 16);
    float fLastLeft = -1;
    bool bSameRow = true;
    for (size_t i = 0; i < order.size(); ++i) {
        plat::CommandButton& b = buttons(order[i]);
        EXPECT_EQ(b.Caption(), captions[i]);
        EXPECT_TRUE(b.Visible());
        EXPECT_EQ(b.Enabled(), order[i] == 9) << captions[i];
        EXPECT_EQ(b.Tag(), "");
        if (b.Top() == buttons(order[0]).Top() && bSameRow) {
            EXPECT_GT(b.Left(), fLastLeft) << captions[i];
            fLastLeft = b.Left();
        } else {
            bSameRow = false;
        }
    }
    // The Job button was pressed: the Job template is in view.
    ASSERT_NE(program->rBrain().rObjInView(), nullptr);
    EXPECT_EQ(program->rBrain().rObjInView()->iType(), 9);
    EXPECT_TRUE(program->rBrain().rObjInView()->bIsDefault());

    // The tab strip: the panel tab and the results tab.
    EXPECT_EQ(f.TabStrip().Count(), 2);
    EXPECT_EQ(f.TabStrip().Tabs(2).Key(), "Results");
    EXPECT_TRUE(f.TabStrip().Tabs(2).Caption().startsWith("    Results"));
    // The bars and the tree column.
    EXPECT_TRUE(f.Tree().Visible());
    EXPECT_FALSE(f.txt()(0).Visible());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f.cmdACD()(i).Visible());
    EXPECT_GE(f.Tree().Top(), f.picACD().Top() + f.picACD().Height());
    EXPECT_EQ(f.imgSplitter().Left(), 2460);
    // The default job folder and a defaults file now exist.
    EXPECT_TRUE(QFileInfo(QDir::homePath() + "/Quorvent Jobs/Residential 4/sysres").isDir());
}

TEST_F(StartUp, OwnershipTreeShape) {
    plat::TreeNodes& hid = program->rMain().TreeHid();
    EXPECT_EQ(hid.Count(), 16);
    auto children = [&](const char* key) {
        QStringList keys;
        for (plat::TreeNode* n = hid.Item(key).Child(); n; n = n->Next())
            keys << n->Key();
        return keys;
    };
    EXPECT_EQ(children("Job"), (QStringList{"Design", "Infilt", "Zone"}));
    EXPECT_EQ(children("Zone"), (QStringList{"Duct", "Room"}));
    EXPECT_EQ(children("Room"),
              (QStringList{"Floor", "Wall", "Ceiling", "People", "Fireplace", "Misc"}));
    EXPECT_EQ(children("Wall"), (QStringList{"Window", "Door", "Glassdoor"}));
    EXPECT_EQ(children("Ceiling"), (QStringList{"Skylight"}));
    EXPECT_EQ(hid.Item("Glassdoor").Text(), "Glass door");
    EXPECT_EQ(hid.Item("Glassdoor").Tag().toInt(), 7);
    EXPECT_EQ(hid.Item("Job").Tag().toInt(), 9);
}

TEST_F(StartUp, PaddedCaptions) {
    CBuilder& builder = program->rBuilder();
    frmMain& f = program->rMain();
    const QString sLong(60, QLatin1Char('W'));
    EXPECT_EQ(builder.sPadToWidth(sLong, 1500), sLong);
    const QString sJob = builder.sPadToWidth("Job", 1500);
    EXPECT_TRUE(sJob.startsWith("Job "));
    EXPECT_EQ(sJob.trimmed(), "Job");
    const float fBlank = f.TextWidth(" ");
    EXPECT_LE(f.TextWidth(sJob), 1500 + fBlank);
    EXPECT_GT(f.TextWidth(sJob + " "), 1500 - fBlank);
    EXPECT_EQ(program->rModel().rClassWides().CWsItemTabCaption(14),
              builder.sPadToWidth("Wall", 1500));
}

// After changes, the first screen again: only Job enabled, no underline, no tags.
TEST_F(StartUp, FirstScreenResetsTheItemButtons) {
    plat::ControlArray<plat::CommandButton>& buttons = program->rMain().cmdItemButton();
    for (int i = 1; i <= 16; ++i) {
        buttons(i).SetEnabled(true);
        buttons(i).SetFontUnderline(true);
        buttons(i).SetTag("x");
    }
    program->rBrain().SetrObjInView(nullptr);
    program->rBuilder().SetFirstScreen();
    for (int i = 0; i <= 16; ++i) {
        EXPECT_EQ(buttons(i).Enabled(), i == 9) << i;
        EXPECT_FALSE(buttons(i).FontUnderline());
        EXPECT_EQ(buttons(i).Tag(), "");
    }
    ASSERT_NE(program->rBrain().rObjInView(), nullptr);
    EXPECT_EQ(program->rBrain().rObjInView()->iType(), 9);
}

// Closing the main window writes the defaults file, unloads the other windows and ends.
TEST_F(StartUp, ClosingWritesTheDefaultsFileAndEnds) {
    const QString sDefaults = program->rSettings().sJobDir() + ResidentialEdition().sDefaultsFile;
    QFile::remove(sDefaults);
    plat::Form other(QStringLiteral("frmAbout"));
    other.Show();
    ASSERT_TRUE(program->rMain().Unload(plat::vbFormControlMenu));
    EXPECT_TRUE(QFileInfo(sDefaults).isFile());
    EXPECT_GT(QFileInfo(sDefaults).size(), 0);
    EXPECT_FALSE(other.IsLoaded());
    EXPECT_EQ(iEnded, 1);
}

// Tearing the program down closes its window without the closing's work: no defaults
// file, no end of the program.
TEST_F(StartUp, TearDownClosesTheWindowWithoutClosingWork) {
    const QString sDefaults = program->rSettings().sJobDir() + ResidentialEdition().sDefaultsFile;
    QFile::remove(sDefaults);
    ASSERT_TRUE(program->rMain().IsLoaded());
    program.reset();
    EXPECT_FALSE(QFileInfo::exists(sDefaults));
    EXPECT_EQ(iEnded, 0);
}

// File > Exit runs the same closing.
TEST_F(StartUp, ExitClosesLikeTheCloseBox) {
    program->rMain().MenuItem("mnuExit").Click();
    EXPECT_FALSE(program->rMain().IsLoaded());
    EXPECT_EQ(iEnded, 1);
}

// A remembered choice survives a defaults-file round trip unless its key was cut.
TEST_F(StartUp, RememberedChoicesRoundTripThroughTheDefaultsFile) {
    CRunTimeUI& ui = program->rRunTimeUI();
    auto shortTag = ui.rLoadPropList(nullptr, "Wall type", "LstWallType");
    auto longTag = ui.rLoadPropList(nullptr, "Long", "LstAVeryLongWallInsulTag");
    for (auto* list : {shortTag.get(), longTag.get()})
        for (int i = 0; i < 6; ++i)
            list->AddItem(QStringLiteral("choice %1").arg(i), static_cast<int16_t>(i));
    shortTag->lSelectedIndex(4);
    longTag->lSelectedIndex(3);
    CSmartSelect& smart = program->rSmartSelect();
    smart.SaveSelectionsNew(*shortTag);
    smart.SaveSelectionsNew(*longTag, shortTag.get(), shortTag.get()); // 26+ characters
    ASSERT_GT(CSmartSelect::sKey(*longTag, shortTag.get(), shortTag.get()).size(), 25);
    ASSERT_TRUE(program->rDataMgr().SaveDefaults());
    smart.Constructor();
    program->rDataMgr().LoadDefaults();
    shortTag->lSelectedIndex(0);
    longTag->lSelectedIndex(0);
    smart.MakeSelectionNew(*shortTag);
    smart.MakeSelectionNew(*longTag, shortTag.get(), shortTag.get());
    EXPECT_EQ(shortTag->lSelectedIndex(), 4);
    EXPECT_EQ(longTag->lSelectedIndex(), 0);
}

// The tutorial, with "Show Teacher" on (the stored default), stands beside the main window
// from start-up, starts once a job is open and follows the job as the tree grows; the menu
// item closes and reopens it and stores the choice.
TEST_F(StartUp, TutorialFollowsTheTreeAndTheShowTeacherItem) {
    frmMain& f = program->rMain();
    CGuidance& g = rResidentialKit(*program).rHelpWindows();
    frmTeach& teach = g.rTeachForm();
    ASSERT_TRUE(teach.Visible());
    // Beside the job list it waits; a new job chosen there starts it.
    EXPECT_EQ(g.rTeach().lState(), 0);
    WhenModalShown([this](QWidget*) {
        program->rBrain().rStartupMgr()->rForm().cmd()(frmStartup::kLoad).Press();
    });
    ASSERT_TRUE(program->OpenFirstJob());
    EXPECT_EQ(g.rTeach().lState(), 1);
    EXPECT_TRUE(teach.tmrTeach()->Enabled());
    EXPECT_TRUE(teach.lblTeach()->Caption().startsWith("We need to get started by adding a House"));

    // Components appear in the main window's tree: each step follows.
    plat::TreeNodes& nodes = f.Tree().Nodes();
    const struct {
        const char* sKey;
        const char* sParent;
        int iType;
        int iState;
    } steps[] = {{"j", "", 9, 2}, {"d", "j", 2, 3}, {"i", "j", 8, 4}, {"z", "j", 16, 5}};
    for (const auto& st : steps) {
        plat::TreeNode& node = *st.sParent ? nodes.Add(st.sParent, plat::tvwChild, st.sKey, "x")
                                           : nodes.Add(QString(), plat::tvwLast, st.sKey, "x");
        node.SetTag(st.iType);
        teach.tmrTeach()->onTimer();
        EXPECT_EQ(g.rTeach().lState(), st.iState) << st.sKey;
    }
    // State 2 with the Job template in view points at the Design Conditions button.
    nodes.Clear();
    nodes.Add(QString(), plat::tvwLast, "j", "My House").SetTag(9);
    f.cmdItemButton()(2).SetEnabled(true);
    teach.tmrTeach()->onTimer();
    EXPECT_EQ(g.rTeach().iFlashTarget(), 2);
    // The flash turns the button's lettering bold and normal, a phase a tick.
    teach.tmrFlash()->onTimer();
    const bool bFirst = f.cmdItemButton()(2).FontBold();
    teach.tmrFlash()->onTimer();
    EXPECT_NE(f.cmdItemButton()(2).FontBold(), bFirst);
    if (!f.cmdItemButton()(2).FontBold())
        teach.tmrFlash()->onTimer();
    ASSERT_TRUE(f.cmdItemButton()(2).FontBold());

    // While the job list is up the tutorial only waits at its first step.
    const QString sText = teach.lblTeach()->Caption();
    bool bSeen = false;
    WhenModalShown([&](QWidget*) {
        CStartupMgr* pList = program->rBrain().rStartupMgr();
        ASSERT_NE(pList, nullptr);
        teach.tmrTeach()->onTimer();
        EXPECT_EQ(g.rTeach().lState(), 0);
        EXPECT_EQ(teach.lblTeach()->Caption(), sText);
        bSeen = true;
        pList->rForm().lstJobs().SetListIndex(0);
        pList->rForm().cmd()(frmStartup::kLoad).Press();
    });
    f.MenuItem("mnuOpenExisting").Click();
    EXPECT_TRUE(bSeen);
    // The job the test had built again.
    nodes.Clear();
    nodes.Add(QString(), plat::tvwLast, "j", "My House").SetTag(9);
    f.cmdItemButton()(2).SetEnabled(true);

    // "Show Teacher" off: the window goes, the button is lettered normally again.
    f.MenuItem("mnuTeacher").Click();
    EXPECT_FALSE(teach.IsLoaded());
    EXPECT_FALSE(f.cmdItemButton()(2).FontBold());
    EXPECT_EQ(plat::GetSetting("QuorventRes4", "HeadingLines", "STeach"), "False");
    // On again: at the step the job has reached, timers running.
    f.MenuItem("mnuTeacher").Click();
    ASSERT_TRUE(teach.Visible());
    EXPECT_EQ(g.rTeach().lState(), 2);
    EXPECT_TRUE(teach.tmrFlash()->Enabled());
    EXPECT_EQ(plat::GetSetting("QuorventRes4", "HeadingLines", "STeach"), "True");
    // The tutorial's own button runs the same command.
    teach.cmdGoodbye()->SetValue(true);
    EXPECT_FALSE(teach.IsLoaded());
    EXPECT_FALSE(f.MenuItem("mnuTeacher").Checked());
}

// With "Show Teacher" stored off, start-up shows no tutorial.
TEST(StartUpTeacherOff, NoTutorialWindow) {
    plat::DeleteSetting(ResidentialEdition().sAppName, "HeadingLines");
    plat::SaveSetting(ResidentialEdition().sAppName, "HeadingLines", "STeach", "False");
    auto program = modMain::Main(ResidentialKit());
    program->SetProgramEnd([] {});
    EXPECT_FALSE(program->rMain().MenuItem("mnuTeacher").Checked());
    EXPECT_FALSE(rResidentialKit(*program).rHelpWindows().rTeachForm().IsLoaded());
    EXPECT_EQ(rResidentialKit(*program).rHelpWindows().rTeach().lState(), 0);
}

// "General Help" opens the help window beside the main window; a second time only brings
// it forward. Closing the main window closes it and the tutorial too.
TEST_F(StartUp, GeneralHelpAndClosingEverything) {
    frmMain& f = program->rMain();
    frmHelpGen& help = rResidentialKit(*program).rHelpWindows().rHelp().Window();
    f.MenuItem("mnuGenHelp").Click();
    ASSERT_TRUE(help.Visible());
    EXPECT_NEAR(help.Left() + help.Width(), f.Width(), 15);
    EXPECT_EQ(help.lblHelp()->UBound(), 8);
    help.VScrollView()->SetValue(600);
    f.MenuItem("mnuGenHelp").Click();
    EXPECT_EQ(help.VScrollView()->Value(), 600);
    // The manual link is the program's hyperlink to the manual beside the program.
    ASSERT_NE(rResidentialKit(*program).rHelpWindows().rHelp().pManualLink(), nullptr);
    EXPECT_EQ(help.URLManual()->Caption(), "Complete Instruction Manual");

    ASSERT_TRUE(rResidentialKit(*program).rHelpWindows().rTeachForm().IsLoaded());
    ASSERT_TRUE(f.Unload(plat::vbFormControlMenu));
    EXPECT_FALSE(help.IsLoaded());
    EXPECT_FALSE(rResidentialKit(*program).rHelpWindows().rTeachForm().IsLoaded());
    EXPECT_EQ(iEnded, 1);
}

// The model asks through the platform's message boxes.
TEST_F(StartUp, ModelPromptsThroughMessageBoxes) {
    EXPECT_EQ(&program->rModel().rPrompts(), &program->rPrompts());
}

} // namespace

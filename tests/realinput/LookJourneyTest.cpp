// The residential program as a user sees it, under real pointer and keys: five Tab presses
// on a new Wall panel each show where the focus is, and Tab from the tab strip goes
// straight to the area box; the Help menu shows its separator as a line, never as a "-"
// item; Ctrl+A in a number box selects the whole number, so what is typed next replaces
// it; the tree expander leaves every leaf its image; the wheel scrolls the tree the focus
// is not in, whose scroll bar draws its thumb darker than its trough; the job list shows
// the text of the button under the pointer. With QV_SCREENSHOT_DIR set, every panel is saved there
// as look-res-<type>.png on the window as it opens, and as look-res-low-<type>.png on a 640 x 480
// ("Low") screen.

#include "LookChecks.h"
#include "ResidentialJourney.h"

#include "calc/EnumsR.h"
#include "guidance/frmTeach.h"
#include "model/CItem.h"
#include "model/CNodePlacement.h"
#include "model/Edition.h"
#include "panels/CDrawerR.h"
#include "panels/CJobPanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "ui/CArea.h"

#include <gtest/gtest.h>
#include <map>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTreeWidget>

namespace realinput {
namespace {

class LookJourney : public ResidentialJourney {
protected:
    // The first screen, a job "Smith" with a zone "Upstairs" and a room "Bedroom"
    // selected.
    void JobToARoom() {
        StartJob("Smith");
        if (HasFatalFailure())
            return;
        AddZoneAndRoom();
        ASSERT_EQ(sSelected(), "Bedroom");
    }
    // The first screen, a new job of the name added.
    void StartJob(const QString& asName) {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);
        TypeInto(drawer().rJob().txtJob[0]->Widget(), asName);
        AddAndWait(1);
    }
    // A zone "Upstairs" added under the job, a room "Bedroom" under it.
    void AddZoneAndRoom() {
        Click(ItemButton(itZone));
        TypeInto(*drawer().rZone().cmbZoneName, "Upstairs");
        AddAndWait(2);
        Click(ItemButton(itRoom));
        TypeInto(*drawer().rRoom().cmbRoomName, "Bedroom");
        AddAndWait(3);
    }
    void AddAndWait(int aiNodes) {
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == aiNodes; })) << aiNodes;
    }
    // The type's button clicked; waits until its panel shows.
    void ShowPanel(int aiType) {
        Click(ItemButton(aiType));
        ASSERT_TRUE(WaitUntil([&] {
            const auto& r = mpProgram->rBrain().rObjInView();
            return r && r->iType() == aiType;
        })) << aiType;
        Settle(200);
    }
    // The area typed into the type's panel, Add; the new component's name.
    QString AddWithArea(int aiType, const QString& asOwner) {
        ClickNode(asOwner);
        ShowPanel(aiType);
        const int iBefore = tree().Count();
        TypeInto(mpProgram->rArea().rTxtArea()->Widget(), "100");
        Click(Acd(0));
        EXPECT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; })) << aiType;
        return sSelected();
    }
    // Every panel shown from its owner's node, and the results tab, each saved as
    // <asPrefix><type>.png.
    void Tour(const QString& asPrefix, const QString& asWall, const QString& asCeiling) {
        ClickNode("Smith");
        Settle(200);
        SaveScreen(asPrefix + "job");
        const std::pair<int, const char*> panels[] = {
            {itDesign, "Smith"},      {itInfilt, "Smith"},    {itZone, "Smith"},
            {itDuct, "Upstairs"},     {itRoom, "Upstairs"},   {itFloor, "Bedroom"},
            {itWall, "Bedroom"},      {itCeiling, "Bedroom"}, {itPeople, "Bedroom"},
            {itFireplace, "Bedroom"}, {itMisc, "Bedroom"},    {itWindow, nullptr},
            {itDoor, nullptr},        {itGlassdoor, nullptr}, {itSkylight, nullptr}};
        for (const auto& [type, owner] : panels) {
            SCOPED_TRACE(type);
            const QString sOwner = owner                ? QString::fromLatin1(owner)
                                   : type == itSkylight ? asCeiling
                                                        : asWall;
            ClickNode(sOwner);
            ShowPanel(type);
            if (HasFatalFailure())
                return;
            LookAtPanel(f(), asPrefix + QString::number(type));
        }
        LookAtResultsTab(f(), asPrefix);
    }
};

// Every panel of the program on the window as it opens and on a 640 x 480 ("Low") screen,
// saved for a look by eye (the rows above check what can be checked by program).
TEST_F(LookJourney, EveryPanelOnBothScreens) {
    JobToARoom();
    if (HasFatalFailure())
        return;
    const QString sWall = AddWithArea(itWall, "Bedroom");
    const QString sCeiling = AddWithArea(itCeiling, "Bedroom");
    if (HasFailure())
        return;
    // The Teacher stands over the right end of the item bar: closed with its own button.
    frmTeach& teach = rResidentialKit(*mpProgram).rHelpWindows().rTeachForm();
    if (teach.IsLoaded() && teach.Visible()) {
        Click(teach.cmdGoodbye()->Widget());
        ASSERT_TRUE(WaitUntil([&] { return !teach.IsLoaded(); }));
    }
    Tour("look-res-", sWall, sCeiling);
    if (HasFatalFailure())
        return;
    plat::ScreenOverride low(15, 640, 480);
    MainWindowOnTheLowScreen();
    Tour("look-res-low-", sWall, sCeiling);
}

TEST_F(LookJourney, FiveTabsOnANewWallPanelEachShowTheFocus) {
    JobToARoom();
    if (HasFatalFailure())
        return;
    ShowPanel(itWall);
    CArea& area = mpProgram->rArea();
    ASSERT_TRUE(WaitUntil([&] { return area.rTxtArea()->Widget()->isVisible(); }));
    SaveScreen("look-res-wall-focus-0");
    ExpectEveryTabShowsTheFocus(f().Window(), 5);
    SaveScreen("look-res-wall-focus-5");
    ExpectEveryTabShowsTheFocus(f().Window(), 25);
}

// A job name as long as the Job panel takes (50 characters) shows whole in the tree (a horizontal
// scroll bar reaching its end where the pane is narrower): on the new job with a zone and a room,
// after a rename through Change, and on the job opened again from the job list.
TEST_F(LookJourney, ALongJobNameShowsWholeInTheTree) {
    const QString sLong = QStringLiteral("Westbrook Family Residence Addition and Renovation");
    StartJob(sLong);
    if (HasFatalFailure())
        return;
    ExpectEveryTreeRowWhole(f().Tree(), "new job");
    AddZoneAndRoom();
    ExpectEveryTreeRowWhole(f().Tree(), "new job with a room");
    SaveScreen("look-res-long-name");

    const QString sRenamed = QStringLiteral("Northbrook Family Residence Addition and Remodel 3");
    ClickNode(sLong);
    Settle(200);
    TypeInto(drawer().rJob().txtJob[0]->Widget(), sRenamed);
    Click(Acd(1));
    ASSERT_TRUE(
        WaitUntil([&] { return tree().FirstRoot() && tree().FirstRoot()->Text() == sRenamed; }));
    ExpectEveryTreeRowWhole(f().Tree(), "renamed");
    SaveScreen("look-res-long-name-renamed");

    // File > Open Existing Job; the job picked from the list.
    bool bListed = false;
    WhenModalShown([&](QWidget*) {
        bListed = true;
        // The list shows a name's first 30 characters.
        PickJobListRow(sRenamed.left(30));
    });
    const MenuPick open = FindMenuItem(f().Window(), "File", "Open Existing Job");
    ASSERT_NE(open.pItem, nullptr);
    QMenuBar* pBar = open.pBar;
    QAction* pFile = open.pMenu;
    QAction* pOpen = open.pItem;
    Click(pBar, pBar->actionGeometry(pFile).center());
    ASSERT_TRUE(WaitUntil([&] { return pFile->menu()->isVisible(); }));
    Click(pFile->menu(), pFile->menu()->actionGeometry(pOpen).center());
    ASSERT_TRUE(WaitUntil([&] { return bListed && tree().Count() == 3; }));
    Settle(300);
    EXPECT_EQ(tree().FirstRoot()->Text().toStdString(), sRenamed.toStdString());
    ExpectEveryTreeRowWhole(f().Tree(), "opened from the job list");
    SaveScreen("look-res-long-name-reopened");
}

TEST_F(LookJourney, TheHelpMenuShowsItsSeparatorAsALine) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    Settle(200);
    ExpectHelpMenuWithoutDash(f().Window(), "look-res-help-menu");
}

// Ctrl+A in the area box holding "12,005 ", then 300: the box holds 300.
TEST_F(LookJourney, CtrlAThenANumberReplacesTheNumber) {
    JobToARoom();
    if (HasFatalFailure())
        return;
    ShowPanel(itWall);
    CArea& area = mpProgram->rArea();
    plat::TextBox& box = *area.rTxtArea();
    ASSERT_TRUE(WaitUntil([&] { return box.Widget()->isVisible(); }));
    Click(box.Widget());
    Type("12005");
    Key("Tab");
    ASSERT_TRUE(WaitUntil([&] { return box.Text() == "12,005 "; })) << box.Text().toStdString();
    Click(box.Widget());
    Key("ctrl+a");
    Type("300");
    EXPECT_TRUE(WaitUntil([&] { return box.Text() == "300"; })) << box.Text().toStdString();
}

// From the tab strip, Tab goes straight to the area box of the Wall panel: the area strip
// around the box takes no stop of its own.
TEST_F(LookJourney, TabFromTheTabStripGoesStraightToTheAreaBox) {
    JobToARoom();
    if (HasFatalFailure())
        return;
    ShowPanel(itWall);
    CArea& area = mpProgram->rArea();
    QWidget* pBox = area.rTxtArea()->Widget();
    ASSERT_TRUE(WaitUntil([&] { return pBox->isVisible(); }));
    QWidget* pTabs = f().TabStrip().TabBar();
    pTabs->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == pTabs; }));
    Key("Tab");
    EXPECT_TRUE(WaitUntil([&] { return FocusedControl() == pBox; }, 3000))
        << "Tab reached " << sDescribe(FocusedControl());
    Key("shift+Tab");
    EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == pTabs; }, 3000))
        << "shift+Tab reached " << sDescribe(FocusedControl());
}

// The tree expander's buttons open and close the owners' nodes; a leaf (people, a wall's
// window) keeps the image it had, never a folder.
TEST_F(LookJourney, TheExpanderLeavesEveryLeafItsImage) {
    JobToARoom();
    if (HasFatalFailure())
        return;
    const QString sWall = AddWithArea(itWall, "Bedroom");
    AddWithArea(itWindow, sWall);
    ClickNode("Bedroom");
    ShowPanel(itPeople);
    const int iBefore = tree().Count();
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    const Edition& e = mpProgram->rModel().rEdition();
    std::map<QString, QString> leaves; // key, image
    for (const plat::TreeNode& node : tree())
        if (!e.rTypeRow(iNodeType(node)).bOwnsOthers)
            leaves[node.Key()] = node.Image();
    ASSERT_GE(leaves.size(), 2u);
    for (const int iLevel : {3, 0, 2, 1, 3}) {
        Click(f().cmdTreeEx()(iLevel).Widget());
        Settle(200);
        for (const auto& [sKey, sImage] : leaves) {
            const plat::TreeNode& node = tree().Item(sKey);
            EXPECT_EQ(node.Image().toStdString(), sImage.toStdString())
                << node.Text().toStdString() << " after level " << iLevel;
        }
        if (iLevel == 3)
            SaveScreen("look-res-expander");
    }
}

// On a 640 x 480 screen the tree of a house with a few rooms needs its scroll bar, which
// draws its thumb darker than its trough; the wheel over the tree scrolls it while the
// focus stays in the panel's box and the selected node stays selected.
TEST_F(LookJourney, TheWheelScrollsTheTreeUnderThePointer) {
    JobToARoom();
    if (HasFatalFailure())
        return;
    plat::ScreenOverride low(15, 640, 480);
    MainWindowOnTheLowScreen();
    QTreeWidget* pTree = f().Tree().TreeWidgetPtr();
    QScrollBar* pBar = pTree->verticalScrollBar();
    // More rooms in the zone, added by the program's own commands (quicker than typing
    // each), until the tree needs its bar.
    CBrain& brain = mpProgram->rBrain();
    plat::TreeNode* pZone = tree().FirstRoot()->Child();
    ASSERT_NE(pZone, nullptr);
    for (int i = 2; pBar->maximum() == 0 && i < 40; ++i) {
        tree().SetSelectedItem(pZone);
        brain.ForgetLastClickedNode();
        brain.EV_TreeNodeClick(*pZone);
        brain.EV_ItemButtonClick(f().cmdItemButton()(itRoom));
        drawer().rRoom().cmbRoomName->SetText(QStringLiteral("Room %1").arg(i));
        brain.EV_AddCurrentObj();
        Settle(20);
    }
    ASSERT_GT(pBar->maximum(), 0) << "the tree never needed its scroll bar";
    pBar->setValue(0);
    Settle(100);
    ClickNode("Smith");
    Settle(200);
    plat::TextBox& name = *drawer().rJob().txtJob[0];
    Click(name.Widget());
    ASSERT_TRUE(WaitUntil([&] { return name.Widget()->hasFocus(); }));
    pBar->setValue(0);
    Settle(150);
    ExpectThumbDarkerThanTrough(pBar, "the tree at its top");
    SaveScreen("look-res-low-tree");
    const plat::TreeNode* pSelected = tree().SelectedItem();
    Wheel(pTree->viewport(), -2);
    EXPECT_TRUE(WaitUntil([&] { return pBar->value() > 0; }, 3000)) << "the tree did not scroll";
    EXPECT_TRUE(name.Widget()->hasFocus());
    EXPECT_EQ(tree().SelectedItem(), pSelected);
    Settle(150);
    ExpectThumbDarkerThanTrough(pBar, "the tree scrolled");
    SaveScreen("look-res-low-tree-scrolled");
}

// The job list: the pointer over Load, View Cold Storage and Exit shows each one's text on
// the hint line, and over the list the general hint. Into cold storage the View button's
// new text shows, and back the general hint, before the pointer moves.
TEST_F(LookJourney, TheJobListShowsTheTextOfTheButtonUnderThePointer) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    Settle(200);
    OpenFromJobList(QString(), [&] {
        CStartupMgr* pManager = mpProgram->rBrain().rStartupMgr();
        ASSERT_NE(pManager, nullptr);
        frmStartup& list = pManager->rForm();
        const plat::Label& hint = list.lbl()(0);
        const auto shows = [&](const QString& asStart) {
            return WaitUntil([&] { return hint.Caption().startsWith(asStart); }, 3000);
        };
        const std::pair<int, const char*> buttons[] = {
            {frmStartup::kLoad, "Click this button to start a new job"},
            {frmStartup::kView, "Click here to see all the jobs in Cold Storage."},
            {frmStartup::kExit, "Clicking here will end the program."},
        };
        for (const auto& [iButton, sText] : buttons) {
            MoveTo(list.cmd()(iButton).Widget());
            EXPECT_TRUE(shows(QString::fromLatin1(sText)))
                << iButton << ": " << hint.Caption().toStdString();
            // Nothing of the move reaches the window later to write over it.
            Settle(150);
            EXPECT_TRUE(hint.Caption().startsWith(QString::fromLatin1(sText)))
                << iButton << ": " << hint.Caption().toStdString();
            if (iButton == frmStartup::kLoad)
                SaveScreen("look-res-joblist-hover");
        }
        MoveTo(list.lstJobs().Widget());
        EXPECT_TRUE(shows(CStartupMgr::sGeneralHint())) << hint.Caption().toStdString();

        QWidget* pView = list.cmd()(frmStartup::kView).Widget();
        Click(pView);
        ASSERT_TRUE(WaitUntil([&] { return list.lblTitle().Caption() == "Jobs in Cold Storage"; }));
        // The pointer stays on the View button: its new text shows at once.
        Settle(150);
        EXPECT_EQ(hint.Caption(), "Click here to go back to the list of Active Jobs.");
        SaveScreen("look-res-joblist-cold");
        Click(pView);
        ASSERT_TRUE(WaitUntil([&] { return list.lblTitle().Caption() == "Active Jobs"; }));
        Settle(150);
        EXPECT_EQ(hint.Caption(), CStartupMgr::sGeneralHint());
        SaveScreen("look-res-joblist-back");
    });
}

} // namespace
} // namespace realinput

// The residential program as a user sees it, under real pointer and keys: five Tab presses
// on a new Wall panel each show where the focus is; the Help menu shows its separator as a
// line, never as a "-" item; Ctrl+A in a number box selects the whole number, so what is
// typed next replaces it. With QV_SCREENSHOT_DIR set, every panel is saved there as
// look-res-<type>.png on the window as it opens, and as look-res-low-<type>.png on a
// 640 x 480 ("Low") screen.

#include "LookChecks.h"
#include "ResidentialJourney.h"

#include "calc/EnumsR.h"
#include "guidance/frmTeach.h"
#include "model/CItem.h"
#include "panels/CDrawerR.h"
#include "panels/CJobPanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "ui/CArea.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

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
    f().SetWindowState(plat::vbNormal);
    f().Move(0, 0, 9600, 7200);
    Settle(300);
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

} // namespace
} // namespace realinput

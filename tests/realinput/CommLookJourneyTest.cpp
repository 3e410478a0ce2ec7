// The commercial program as a user sees it, under real pointer and keys: five Tab presses
// on a new Wall panel each show where the focus is; no menu item reads "-"; Ctrl+A in a
// number box and in a number list's box selects the whole number, so what is typed next
// replaces it; a message box shows the program's name whole in its title; no tree node
// stays bold after a copy; Tab from the tab strip goes straight into the volume strip;
// the People list scrolls under the wheel, its scroll bar's thumb the darker part. With
// QV_SCREENSHOT_DIR set, every panel is saved there as look-comm-<type>.png.

#include "CommercialJourney.h"
#include "LookChecks.h"

#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CVolume.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"
#include "ui/CArea.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace realinput {
namespace {

class CommLookJourney : public CommercialJourney {
protected:
    // A new job "Warehouse" with its Design Conditions and Time of Peak Load.
    void NewJob() {
        OpenNewJob();
        if (HasFatalFailure())
            return;
        AddNamed(ctJob, QStringLiteral("Warehouse"));
        AddNamed(ctDesign, QStringLiteral("Design Conditions"));
        ClickNode(QStringLiteral("Warehouse"));
        AddNamed(ctTime, QStringLiteral("4:00 P.M."));
        ClickNode(QStringLiteral("Warehouse"));
    }
    // "Summer" and "Winter" under the Design temperatures show whole inside their borders.
    void ExpectSeasonsWhole() {
        const PanelControls::Design& d = C().design;
        for (const plat::Label* pLabel :
             {d.lblOutSummer, d.lblOutWinter, d.lblInSummer, d.lblInWinter}) {
            const QLabel* pWidget = qobject_cast<const QLabel*>(pLabel->Widget());
            ASSERT_NE(pWidget, nullptr);
            EXPECT_GE(pWidget->contentsRect().width(),
                      QFontMetrics(pWidget->font()).horizontalAdvance(pLabel->Caption()))
                << pLabel->Caption().toStdString();
        }
    }
    // Every panel shown from its owner's node, and the results tab, each saved as
    // <asPrefix><type>.png.
    void Tour(const QString& asPrefix) {
        for (int type = ctCeiling; type <= ctWindow; ++type) {
            SCOPED_TRACE(type);
            const char* sOwner = type == ctWindow || type == ctDoor ? "N Wall"
                                 : type == ctSkylight               ? "Roof"
                                                                    : "Warehouse";
            ClickNode(QString::fromLatin1(sOwner));
            ShowPanel(type);
            if (HasFatalFailure())
                return;
            LookAtPanel(f(), asPrefix + QString::number(type));
            if (type == ctDesign)
                ExpectSeasonsWhole();
        }
        ClickNode(QStringLiteral("Warehouse"));
        LookAtResultsTab(f(), asPrefix);
    }
};

// Every panel of the program on the window as it opens and on a 640 x 480 screen, saved
// for a look by eye.
TEST_F(CommLookJourney, EveryPanelOnBothScreens) {
    NewJob();
    if (HasFatalFailure())
        return;
    AddNamed(ctWall, QStringLiteral("N Wall"));
    ClickNode(QStringLiteral("Warehouse"));
    AddNamed(ctCeiling, QStringLiteral("Roof"));
    if (HasFatalFailure())
        return;
    Tour("look-comm-");
    if (HasFatalFailure())
        return;
    plat::ScreenOverride low(15, 640, 480);
    MainWindowOnTheLowScreen();
    Tour("look-comm-low-");
}

TEST_F(CommLookJourney, FiveTabsOnANewWallPanelEachShowTheFocus) {
    NewJob();
    if (HasFatalFailure())
        return;
    ShowPanel(ctWall);
    if (HasFatalFailure())
        return;
    SaveScreen("look-comm-wall-focus-0");
    ExpectEveryTabShowsTheFocus(f().Window(), 5);
    SaveScreen("look-comm-wall-focus-5");
    ExpectEveryTabShowsTheFocus(f().Window(), 25);
}

TEST_F(CommLookJourney, NoMenuItemReadsADash) {
    OpenNewJob();
    if (HasFatalFailure())
        return;
    ExpectHelpMenuWithoutDash(f().Window(), "look-comm-help-menu");
}

// Ctrl+A, then 300, in the wall's area box holding "12,005 " and in the first Lights row's
// watts box showing "1,200 ": each holds 300.
TEST_F(CommLookJourney, CtrlAThenANumberReplacesTheNumber) {
    NewJob();
    if (HasFatalFailure())
        return;
    ShowPanel(ctWall);
    if (HasFatalFailure())
        return;
    plat::TextBox& area = *mpProgram->rArea().rTxtArea();
    Click(area.Widget());
    Type("12005");
    Key("Tab");
    ASSERT_TRUE(WaitUntil([&] { return area.Text() == "12,005 "; })) << area.Text().toStdString();
    Click(area.Widget());
    Key("ctrl+a");
    Type("300");
    EXPECT_TRUE(WaitUntil([&] { return area.Text() == "300"; })) << area.Text().toStdString();

    ShowPanel(ctLights);
    if (HasFatalFailure())
        return;
    plat::ComboBox& watts = *C().lights.cmbWatts[0];
    QLineEdit* pEdit = watts.Widget()->findChild<QLineEdit*>();
    ASSERT_NE(pEdit, nullptr);
    watts.SetText(QStringLiteral("1,200 "));
    Click(pEdit);
    Key("ctrl+a");
    Type("300");
    EXPECT_TRUE(WaitUntil([&] { return watts.Text() == "300"; })) << watts.Text().toStdString();
}

// The box a refused number brings up is as wide as the window manager needs for its
// title.
TEST_F(CommLookJourney, AMessageBoxShowsItsWholeTitle) {
    OpenNewJob();
    if (HasFatalFailure())
        return;
    // The program's title, as its start-up sets it.
    const QString sTitleBefore = plat::sAppTitle();
    plat::SetAppTitle(CommercialEdition().sProgramName);
    plat::SetDialogHooks({}, {});
    int iWidth = 0;
    QTimer::singleShot(300, [&] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox)
            return;
        iWidth = pBox->width();
        SaveScreen("look-comm-message-box");
        Click(pBox->button(QMessageBox::Ok));
    });
    plat::MsgBox(QStringLiteral("This number is too big!"), plat::vbExclamation);
    InstallStrictDialogHooks();
    EXPECT_GE(iWidth, plat::iTitleWidth(plat::sAppTitle())) << plat::sAppTitle().toStdString();
    plat::SetAppTitle(sTitleBefore);
}

// The commercial tree marks no node in bold: after a click down to a Miscellaneous node and
// File > Make a Copy (which selects the Job) no node shows bold.
TEST_F(CommLookJourney, NoNodeStaysBoldAfterACopy) {
    NewJob();
    if (HasFatalFailure())
        return;
    AddNamed(ctMisc, QStringLiteral("Miscellaneous"));
    ClickNode(QStringLiteral("Miscellaneous"));
    Settle(200);
    QTreeWidget* pTree = f().Tree().TreeWidgetPtr();
    const auto bold = [&] {
        QStringList as;
        for (QTreeWidgetItemIterator it(pTree); *it; ++it)
            if ((*it)->font(0).bold())
                as << (*it)->text(0);
        for (const plat::TreeNode& node : tree())
            if (node.Bold())
                as << node.Text();
        return as.join(QLatin1Char(',')).toStdString();
    };
    EXPECT_EQ(bold(), "");
    DialogQueue boxes;
    boxes.ExpectMsgBox(plat::vbOK); // the notice of the copy
    const MenuPick copy = FindMenuItem(f().Window(), "File", "Make a Copy of This Job");
    ASSERT_NE(copy.pItem, nullptr);
    Click(copy.pBar, copy.pBar->actionGeometry(copy.pMenu).center());
    ASSERT_TRUE(WaitUntil([&] { return copy.pMenu->menu()->isVisible(); }));
    Click(copy.pMenu->menu(), copy.pMenu->menu()->actionGeometry(copy.pItem).center());
    ASSERT_TRUE(WaitUntil([&] { return boxes.Shown().size() == 1; }));
    Settle(200);
    EXPECT_EQ(sSelected(), tree().FirstRoot()->Text());
    EXPECT_EQ(bold(), "");
    SaveScreen("look-comm-copy-no-bold");
}

// From the tab strip, Tab goes straight to a box of the Infiltration panel's volume strip:
// the strip takes no stop of its own, at any Tab along the panel.
TEST_F(CommLookJourney, TabFromTheTabStripGoesStraightToTheVolumeBox) {
    NewJob();
    if (HasFatalFailure())
        return;
    ShowPanel(ctInfilt);
    if (HasFatalFailure())
        return;
    QWidget* pStrip = kit().rVolume().rPicVolume()->Widget();
    ASSERT_TRUE(pStrip->isVisible());
    QWidget* pTabs = f().TabStrip().TabBar();
    pTabs->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == pTabs; }));
    Key("Tab");
    EXPECT_TRUE(WaitUntil(
        [&] {
            QWidget* pFocus = FocusedControl();
            return pFocus && pFocus != pStrip && pStrip->isAncestorOf(pFocus);
        },
        3000))
        << "Tab reached " << sDescribe(FocusedControl());
    for (int i = 0; i < 12; ++i) {
        Key("Tab");
        Settle(100);
        EXPECT_NE(FocusedControl(), pStrip) << "Tab " << i + 2;
    }
}

// The People panel's list of applications scrolls under the pointer's wheel while the
// focus stays in the number of people, and its scroll bar draws its thumb darker than its
// trough, before and after.
TEST_F(CommLookJourney, ThePeopleListScrollsUnderThePointer) {
    NewJob();
    if (HasFatalFailure())
        return;
    ShowPanel(ctPeople);
    if (HasFatalFailure())
        return;
    plat::ListBox& list = *C().people.lstApplication;
    plat::TextBox& people = *C().people.txtPeople;
    Click(people.Widget());
    ASSERT_TRUE(WaitUntil([&] { return people.Widget()->hasFocus(); }));
    QScrollBar* pBar = qobject_cast<QListWidget*>(list.Widget())->verticalScrollBar();
    ExpectThumbDarkerThanTrough(pBar, "the People list at first");
    SaveScreen("look-comm-people-list");
    ExpectWheelScrollsWithoutFocus(list, "the People list");
    Settle(150);
    ExpectThumbDarkerThanTrough(pBar, "the People list scrolled");
    SaveScreen("look-comm-people-list-scrolled");
}

} // namespace
} // namespace realinput

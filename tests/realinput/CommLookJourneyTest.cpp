// The commercial program as a user sees it, under real pointer and keys: five Tab presses
// on a new Wall panel each show where the focus is; no menu item reads "-"; Ctrl+A in a
// number box and in a number list's box selects the whole number, so what is typed next
// replaces it; a message box shows the program's name whole in its title. With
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
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"
#include "ui/CArea.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace realinput {
namespace {

class CommLookJourney : public CommercialJourney {
protected:
    void Started() {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);
        WhenModalShown([&](QWidget*) { PickFirstJobListRow(); });
        ASSERT_TRUE(mpProgram->OpenFirstJob());
        Settle(200);
        ASSERT_TRUE(WaitUntil([&] { return Frame(ctJob) && Frame(ctJob)->Widget()->isVisible(); }));
    }
    // A new job "Warehouse" with its Design Conditions and Time of Peak Load.
    void NewJob() {
        Started();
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
    f().SetWindowState(plat::vbNormal);
    f().Move(0, 0, 9600, 7200);
    Settle(300);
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
    Started();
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
    Started();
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

} // namespace
} // namespace realinput

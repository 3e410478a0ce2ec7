// The commercial panels in the real commercial program, by real pointer and keys: the job
// list's "New Job"; the Job, its Design Conditions, Time of Peak Load, a wall and a roof
// added with Add (their names set on the templates first: the panels are not read back
// yet); then every item button clicked and its panel shown in its frame; the Job boxes
// under Tab; the door count refusing letters and 40000; the door combo opened through the
// help label over it and that label's help key on hover; the volume widget's plus and
// switch. With QV_SCREENSHOT_DIR set, each panel
// is saved as cpanel-<type>.png at 1024 x 768, and the small-gap ceiling and floor on a short
// window as cpanel-short-<type>.

#include "CommercialJourney.h"
#include "ProgramJourney.h"

#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/PanelControls.h"
#include "guidance/CMsgMngr.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "programs/commercial/CommercialEdition.h"
#include "support/DialogQueue.h"
#include "support/WhenModalShown.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"
#include "ui/PanelGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace realinput {
namespace {

class CommercialPanelsJourney : public CommercialJourney {
protected:
    // The window at a size in pixels, as the window manager gives it.
    void WindowAt(int aiWidth, int aiHeight) {
        f().SetWindowState(plat::vbNormal);
        Settle(200);
        ResizeByWindowManager(f().Window(), aiWidth, aiHeight);
        Settle(300);
    }
    // The type's template named, then Add clicked; waits for the tree to grow.
    void AddNamed(int aiType, const QString& asName) {
        const int iBefore = tree().Count();
        Click(ItemButton(aiType));
        ASSERT_TRUE(WaitUntil([&] {
            const auto& r = mpProgram->rBrain().rObjInView();
            return r && r->iType() == aiType;
        }));
        CItem& tmpl = *mpProgram->rModel().rAppWide().rDefaultObj(aiType);
        tmpl.SetsProps(0, asName);
        // Shown again, so Add reads the name back from the panel (a wall is named by its
        // direction instead).
        kit().rScreen().XferMyDataToScreen(tmpl);
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; })) << aiType;
    }
    // From the job list's "New Job" to a job with its Design Conditions, Time of Peak
    // Load, a wall and a roof.
    void NewJobWithWallAndRoof() {
        OpenNewJob();
        if (HasFatalFailure())
            return;
        AddNamed(ctJob, QStringLiteral("Warehouse"));
        AddNamed(ctDesign, QStringLiteral("Design Conditions"));
        ClickNode(QStringLiteral("Warehouse"));
        AddNamed(ctTime, QStringLiteral("4:00 P.M."));
        ClickNode(QStringLiteral("Warehouse"));
        AddNamed(ctWall, QStringLiteral("N Wall"));
        ClickNode(QStringLiteral("Warehouse"));
        AddNamed(ctCeiling, QStringLiteral("Roof"));
    }
    // Clicks the type's button under its owner's node; waits for its panel.
    void ShowPanel(int aiType) {
        const char* sOwner = aiType == ctWindow || aiType == ctDoor ? "N Wall"
                             : aiType == ctSkylight                 ? "Roof"
                                                                    : "Warehouse";
        ClickNode(QString::fromLatin1(sOwner));
        Click(ItemButton(aiType));
        ASSERT_TRUE(WaitUntil([&] {
            return kit().rPanels().bLoaded(aiType) && Frame(aiType)->Widget()->isVisible();
        })) << aiType;
        Settle(150);
    }
};

TEST_F(CommercialPanelsJourney, EveryItemButtonShowsItsPanelAndItsEntriesWork) {
    NewJobWithWallAndRoof();
    if (HasFatalFailure())
        return;
    WindowAt(1024, 768);

    // 1. Every item button shows its type's panel in a frame of its own; every control of
    // the panel lies inside the frame.
    for (int type = 0; type <= ctWindow; ++type) {
        SCOPED_TRACE(type);
        ShowPanel(type);
        if (HasFatalFailure())
            return;
        QWidget* frame = Frame(type)->Widget();
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Empty transparent labels are help areas, which may reach past the frame.
            auto* pLabel = qobject_cast<QLabel*>(child);
            if (!child->isVisible() || (pLabel && pLabel->text().isEmpty()))
                continue;
            const QRect r = child->geometry();
            EXPECT_LE(r.right(), frame->width()) << child->metaObject()->className();
            EXPECT_GE(r.left(), 0) << child->metaObject()->className();
        }
        SaveScreen(QStringLiteral("cpanel-%1").arg(type));
    }

    // 2. The Job boxes: the street number, then the street name under Tab.
    ShowPanel(ctJob);
    const PanelControls::Job& job = C().job;
    Click(job.txt[0]->Widget());
    Key("Tab");
    EXPECT_TRUE(WaitUntil([&] { return job.txt[1]->Widget()->hasFocus(); }));
    Key("Tab");
    EXPECT_TRUE(WaitUntil([&] { return job.txt[8]->Widget()->hasFocus(); }));

    // 3. The door count takes no letters and nothing past 32,767.
    ShowPanel(ctDoor);
    PanelControls::Door& door = C().door;
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        // The box shows the template's count: emptied first.
        QLineEdit* pEdit = door.cmbQ->Widget()->findChild<QLineEdit*>();
        ASSERT_NE(pEdit, nullptr);
        Click(pEdit);
        Key("End shift+Home BackSpace");
        ASSERT_TRUE(WaitUntil([&] { return pEdit->text().isEmpty(); }))
            << pEdit->text().toStdString();
        Type(QStringLiteral("ab40000"));
        EXPECT_TRUE(WaitUntil([&] { return door.cmbQ->Text() == QLatin1String("4000"); }))
            << door.cmbQ->Text().toStdString();
        EXPECT_EQ(dialogs.Shown().size(), 1u);
    }

    // 4. The combo under its transparent help label opens at a click; resting on the
    // label shows its help key.
    // The click lands on the combo's arrow, inside the label's area.
    QWidget* pOpens = door.cmbOpens->Widget();
    Click(door.lblOpensArea->Widget(), pOpens->geometry().topLeft() +
                                           QPoint(pOpens->width() - 6, pOpens->height() / 2) -
                                           door.lblOpensArea->Widget()->pos());
    auto* pCombo = qobject_cast<QComboBox*>(door.cmbOpens->Widget());
    ASSERT_NE(pCombo, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return pCombo->view()->isVisible(); }));
    SaveScreen(QStringLiteral("cpanel-door-open"));
    Key("Escape");
    ASSERT_TRUE(WaitUntil([&] { return !pCombo->view()->isVisible(); }));
    // Resting on the label shows its help key.
    MoveTo(door.lblQArea->Widget(), QPoint(3, 3));
    MoveTo(door.lblQArea->Widget(), QPoint(6, 4));
    EXPECT_TRUE(WaitUntil([&] { return mpProgram->rMsgMngr().sCtrlTag() == "DoorQ"; }))
        << mpProgram->rMsgMngr().sCtrlTag().toStdString();

    // 5. The volume widget: a floor area times a height added with its plus; the switch.
    ShowPanel(ctInfilt);
    CVolume& volume = kit().rVolume();
    TypeInto(volume.rTxtArea()->Widget(), QStringLiteral("1000"));
    TypeInto(volume.rTxtHeight()->Widget(), QStringLiteral("12"));
    Click(volume.rVolCmdPlus()->Widget());
    EXPECT_TRUE(WaitUntil([&] { return volume.rTxtVolume()->Text() == "12,000 "; }))
        << volume.rTxtVolume()->Text().toStdString();
    EXPECT_EQ(volume.rTxtArea()->Text(), QString());
    Click(volume.rCmdSwitch()->Widget());
    EXPECT_TRUE(WaitUntil([&] { return volume.rTxtLength()->Widget()->isVisible(); }));
    EXPECT_FALSE(volume.rTxtArea()->Widget()->isVisible());
    EXPECT_EQ(volume.rCmdSwitch()->Caption(), QStringLiteral("to AxH"));
    SaveScreen(QStringLiteral("cpanel-volume-mode1"));
}

// A number past what its box's slot holds is refused as it is typed, and the stored
// component keeps its value (never 0); a number too long for its box shows an ellipsis
// where it is cut, never a shorter number.
TEST_F(CommercialPanelsJourney, ANumberTooLargeIsRefusedAndACutNumberShowsItIsCut) {
    NewJobWithWallAndRoof();
    if (HasFatalFailure())
        return;
    WindowAt(1024, 768);
    namespace pe = CommItemProps::People;
    CAppWide& store = mpProgram->rModel().rAppWide();

    // A People component of 25.
    ShowPanel(ctPeople);
    if (HasFatalFailure())
        return;
    PanelControls::People& p = C().people;
    TypeInto(p.txtPeople->Widget(), QStringLiteral("25"));
    const int iBefore = tree().Count();
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    std::shared_ptr<CItem> people;
    for (const auto& r : store.rBldg())
        if (r->iType() == ctPeople)
            people = r;
    ASSERT_TRUE(people);
    ASSERT_EQ(people->iProps(pe::iQuantity), 25);
    ClickNode(tree().Item(people->sLUID()).Text());
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == people; }));

    // Eleven nines typed over it: the tenth is refused with the reason; the rest go to the
    // message box, as after any refusal (here answered at once).
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        dialogs.ExpectMsgBox(plat::vbOK);
        QLineEdit* pEdit = static_cast<QLineEdit*>(p.txtPeople->Widget());
        Click(pEdit);
        Key("End shift+Home");
        Type(QStringLiteral("99999999999"));
        ASSERT_TRUE(WaitUntil([&] { return dialogs.Shown().size() == 2u; }));
        EXPECT_EQ(dialogs.Shown()[0].sPrompt,
                  QStringLiteral("The number of people can be at most 2,147,483,647."));
        EXPECT_EQ(p.txtPeople->Text(), QStringLiteral("999999999"));
    }
    EXPECT_EQ(people->iProps(pe::iQuantity), 25);
    SaveScreen(QStringLiteral("centry-people-refused"));
    // Change with what the box holds: so many people's loads cannot be calculated, so
    // nothing is stored and the user is told.
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        Click(Acd(1));
        ASSERT_TRUE(WaitUntil([&] { return dialogs.Shown().size() == 1u; }));
        EXPECT_TRUE(dialogs.sLastPrompt().contains(QStringLiteral("too large")))
            << dialogs.sLastPrompt().toStdString();
    }
    EXPECT_EQ(people->iProps(pe::iQuantity), 25);
    TypeInto(p.txtPeople->Widget(), QStringLiteral("30"));
    Click(Acd(1));
    EXPECT_TRUE(WaitUntil([&] { return people->iProps(pe::iQuantity) == 30; }))
        << people->iProps(pe::iQuantity);

    // A wall area of eleven nines: the box holds it, shown cut with an ellipsis once left.
    ShowPanel(ctWall);
    if (HasFatalFailure())
        return;
    plat::TextBox& area = *mpProgram->rArea().rTxtArea();
    TypeInto(area.Widget(), QStringLiteral("99999999999"));
    Key("Tab");
    ASSERT_TRUE(WaitUntil([&] { return area.Text() == QLatin1String("99,999,999,999 "); }))
        << area.Text().toStdString();
    EXPECT_TRUE(area.ShownText().endsWith(QChar(0x2026))) << area.ShownText().toStdString();
    EXPECT_TRUE(area.ShownText().startsWith(QStringLiteral("99,")))
        << area.ShownText().toStdString();
    SaveScreen(QStringLiteral("centry-area-cut"));
    // Back in the box, the whole number shows.
    Click(area.Widget());
    EXPECT_TRUE(WaitUntil([&] { return area.ShownText() == area.Text(); }));
}

// On a short window the ceiling and a slab floor take the small-gap layouts.
// The maximised window on this screen, then narrower ones: no item button runs past the
// window's right edge, on one row or two.
TEST_F(CommercialPanelsJourney, EveryItemButtonLiesInsideTheWindow) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    Settle(300);
    SaveScreen(QStringLiteral("cpanel-item-bar"));
    {
        SCOPED_TRACE("maximised");
        ExpectItemButtonsInsideTheWindow(f());
    }
    for (const int iWidth : {1100, 1000, 900, 700}) {
        SCOPED_TRACE(iWidth);
        WindowAt(iWidth, 700);
        ASSERT_TRUE(WaitUntil([&] { return f().Window()->width() == iWidth; }))
            << f().Window()->width();
        ExpectItemButtonsInsideTheWindow(f());
    }
}

TEST_F(CommercialPanelsJourney, ShortWindowTakesTheSmallGaps) {
    NewJobWithWallAndRoof();
    if (HasFatalFailure())
        return;
    WindowAt(1024, 400);
    // The window manager keeps the window as high as its bars need: below 7800 twips for
    // the ceiling, and below 7300 for the floor where it allows.
    ASSERT_LT(f().Height(), 7800);
    ShowPanel(ctCeiling);
    const PanelControls::Ceiling& c = C().ceiling;
    EXPECT_FLOAT_EQ(c.lblStep[0]->Top(), PanelGrid::Y(*Frame(ctCeiling), 1));
    SaveScreen(QStringLiteral("cpanel-short-0"));
    ShowPanel(ctFloor);
    // A slab floor: the perimeter widget shows (the location lists' reactions come with the
    // panels' filling).
    mpProgram->rPerim().bPerimVisible(true);
    Settle(200);
    const PanelControls::Floor& fl = C().floor;
    const int32_t lGap = f().Height() < 7300 ? 2 : 5;
    EXPECT_TRUE(mpProgram->rPerim().rPicPerim()->Widget()->isVisible());
    EXPECT_FLOAT_EQ(fl.lblStep[1]->Top(), mpProgram->rArea().rPicArea()->Top() +
                                              mpProgram->rArea().rPicArea()->Height() +
                                              PanelGrid::Y(*Frame(ctFloor), lGap));
    SaveScreen(QStringLiteral("cpanel-short-4"));
}

} // namespace
} // namespace realinput

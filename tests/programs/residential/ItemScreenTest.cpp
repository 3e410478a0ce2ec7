// The residential screen half on the real main window and panels: panel frames and the
// tab, values from the component to the panel and back, the Design reads and the
// "Use this set ->" command, and the red marking while a panel is filled or edited.

#include "ItemScreenFixture.h"

#include "calc/EnumsR.h"
#include "guidance/CMsgMngr.h"
#include "panels/CDesignPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CDuctPanel.h"
#include "panels/CFireplacePanel.h"
#include "panels/CInfiltPanel.h"
#include "panels/CItemScreenR.h"
#include "panels/CJobPanel.h"
#include "panels/CMiscPanel.h"
#include "panels/CPeoplePanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"
#include "ui/CPropList.h"

#include <functional>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

namespace {

using ItemScreen = ItemScreenFixture;

TEST_F(ItemScreen, EachTypeGetsOneFrameAndTheTabFollows) {
    // The first screen already shows the Job template's panel.
    plat::Frame* pJobFrame = itemScreen().CWrFrame(kJob);
    ASSERT_NE(pJobFrame, nullptr);
    // Counted before the adds, so the later counts show only the frames the adds created.
    const int iFrames = f().TypeFra().Count();
    plat::Tab& tab = f().TabStrip().Tabs(1);
    // Tab 1's tag follows the frame on show, and its image turns from NoCheckMark to CheckMark
    // once the house is made.
    EXPECT_EQ(tab.Tag().toInt(), pJobFrame->Index());
    EXPECT_EQ(tab.Image(), "NoCheckMark");
    EXPECT_TRUE(pJobFrame->Visible());

    MakeRealHouse();
    EXPECT_EQ(tab.Image(), "CheckMark");
    EXPECT_EQ(tab.Tag().toInt(), itemScreen().CWrFrame(kRoom)->Index());
    EXPECT_FALSE(pJobFrame->Visible());
    EXPECT_EQ(f().TypeFra().Count(), iFrames + 2); // zone and room
    brain().ForgetLastClickedNode();
    Click(Node(job));
    EXPECT_EQ(itemScreen().CWrFrame(kJob), pJobFrame);
    // Clicking the Job again creates no frame and shows the one it already had.
    EXPECT_EQ(f().TypeFra().Count(), iFrames + 2);
    EXPECT_EQ(tab.Tag().toInt(), pJobFrame->Index());
    EXPECT_TRUE(pJobFrame->Visible());
}

// A name the user leaves empty is stored as a text that says so: the Job's, a zone's and a
// room's. Any other text, blanks and markup included, is stored as typed; each shows
// again as stored.
TEST_F(ItemScreen, TypedNamesAndTheirRoundTrip) {
    MakeRealHouse();
    const struct {
        int type;
        std::function<void(const QString&)> type_in;
        std::function<QString()> shown;
        QString missing;
    } types[] = {
        {kJob, [&](const QString& s) { drawer().rJob().txtJob[0]->SetText(s); },
         [&] { return drawer().rJob().txtJob[0]->Text(); }, "Job name is missing"},
        {kZone, [&](const QString& s) { drawer().rZone().cmbZoneName->SetText(s); },
         [&] { return drawer().rZone().cmbZoneName->Text(); }, "Zone name is missing"},
        {kRoom, [&](const QString& s) { drawer().rRoom().cmbRoomName->SetText(s); },
         [&] { return drawer().rRoom().cmbRoomName->Text(); }, "Room name is missing"},
    };
    for (const auto& t : types) {
        const struct {
            QString typed;
            QString stored;
        } cases[] = {{"Smith <&> Co", "Smith <&> Co"}, {"", t.missing}, {"   ", "   "}};
        for (const auto& c : cases) {
            SCOPED_TRACE(t.missing.toStdString() + " / \"" + c.typed.toStdString() + "\"");
            // Starting from the store's default component of the type puts that type's panel on
            // show, so the name box typed into is the one read.
            auto tmpl = store().rDefaultObj(t.type);
            itemScreen().XferMyDataToScreen(*tmpl);
            t.type_in(c.typed);
            if (t.type == kJob)
                drawer().rJob().txtJob[3]->SetText("Springfield");
            itemScreen().UpdateMeFromScreen(*tmpl);
            EXPECT_EQ(tmpl->sProps(0), c.stored);
            if (t.type == kJob) {
                EXPECT_EQ(tmpl->sProps(3), "Springfield");
            }
            // The box is overwritten before the component is shown again, so the check sees what
            // the transfer put there and not what was left typed.
            t.type_in("other");
            itemScreen().XferMyDataToScreen(*tmpl);
            EXPECT_EQ(t.shown(), c.stored);
        }
    }
}

// A zone and a room added with their names emptied: their nodes and the Delete question
// name them whole.
TEST_F(ItemScreen, AnEmptiedNameNeverLeavesANodeBlankOrAQuestionCut) {
    MakeRealHouse();
    // AddTyped clicks the owner afresh, so the second room lands under the second zone.
    const auto zone2 = AddTyped(job, kZone, [&] { drawer().rZone().cmbZoneName->SetText(""); });
    const auto room2 = AddTyped(zone2, kRoom, [&] { drawer().rRoom().cmbRoomName->SetText(""); });
    ASSERT_TRUE(zone2 && room2);
    EXPECT_EQ(Node(zone2).Text(), "Zone name is missing");
    EXPECT_EQ(Node(room2).Text(), "Room name is missing");
    // Change with the name emptied again.
    brain().ForgetLastClickedNode();
    Click(Node(room));
    drawer().rRoom().cmbRoomName->SetText("");
    brain().EV_ChangeCurrentObj();
    EXPECT_EQ(room->sProps(0), "Room name is missing");
    EXPECT_EQ(Node(room).Text(), "Room name is missing");

    brain().ForgetLastClickedNode();
    Click(Node(room2));
    DialogQueue dialogs;
    // No is queued, so the room stays; only the prompt is checked, which carries the whole
    // missing-name text followed by "\r\n".
    dialogs.ExpectMsgBox(plat::vbNo);
    brain().EV_DeleteCurrentObj();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].sPrompt, "Do you want to DELETE the Room name is missing\r\n");
}

// Every type without an area: a component read from a panel the user set, then shown
// after another component, reads back into a new component slot for slot.
TEST_F(ItemScreen, EveryPanelReadsBackWhatItShowsOfAStoredComponent) {
    MakeRealHouse();
    const auto last = [](CPropList& arList) { arList.lSelectedIndex(arList.lCount() - 1); };
    // Property indexes grouped by how they are read: texts by sProps, wholes by iProps and
    // decimals by fValStored.
    struct Slots {
        std::vector<int16_t> texts, wholes, decimals;
    };
    const struct {
        int type;
        std::shared_ptr<CItem>* owner;
        std::function<void()> choose;
        Slots shown;
    } cases[] = {
        {kJob,
         &job,
         [&] {
             // Each Job box gets its own text, J0, J1 and so on, so two slots swapped would show.
             for (size_t i = 0; i < drawer().rJob().txtJob.size(); ++i)
                 drawer().rJob().txtJob[i]->SetText(QStringLiteral("J%1").arg(i));
         },
         {{tsName, jtStreetNumber, jtAddress2, jtCity, jtState, jtZip, jtPhone, jtComment,
           jtStreetName},
          {},
          {}}},
        {kZone,
         &job,
         [&] { drawer().rZone().cmbZoneName->SetText("Upstairs"); },
         {{tsName}, {}, {}}},
        {kRoom, &zone, [&] { drawer().rRoom().cmbRoomName->SetText("Den"); }, {{tsName}, {}, {}}},
        {kMisc, &room, [&] { drawer().rMisc().cmbMisc->SetText("1,234"); }, {{}, {mpSensible}, {}}},
        {kPeople, &room, [&] { drawer().rPeople().cmbPeople->SetText("7"); }, {{}, {ppPeople}, {}}},
        {kFireplace,
         &room,
         [&] { last(*drawer().rFireplace().rLstFireplace); },
         {{}, {fpQuality}, {}}},
        {kDuct,
         &zone,
         [&] {
             CDuctPanel& p = drawer().rDuct();
             last(*p.rLstDuctSupplyAir);
             last(*p.rLstDuctLoc);
             last(*p.rLstDuctInsul);
         },
         {{}, {duSupplyAir, duLocation, duInsul}, {}}},
        {kDesign,
         &job,
         [&] {
             CDesignPanel& p = drawer().rDesign();
             p.cmbDesState->SetListIndex(3);
             p.cmbDesCity->SetListIndex(1);
             p.txtDesCity->SetText("Here");
             p.txtDesOutSummer->SetText("95");
             p.txtDesOutWinter->SetText("12");
             p.txtDesInSummer->SetText("75");
             p.txtDesInWinter->SetText("70");
             p.txtDesGrains->SetText("110");
             p.cmbDesRange->SetListIndex(1);
             p.cmbDesRH->SetListIndex(p.cmbDesRH->ListCount() - 1);
         },
         {{dtCity},
          {dpState, dpCity, dpSummerOut, dpWinterOut, dpSummerIn, dpWinterIn, dpGrains,
           dpDailyRange, dpRH},
          {}}},
        {kInfilt,
         &job,
         [&] {
             CInfiltPanel& p = drawer().rInfilt();
             last(*p.rLstInfiltTightness);
             // Manual mode, so the ACH boxes are read and not the recommended values.
             p.lstInfiltACHSelect->SetListIndex(1); // manual
             p.cmbInfiltVent->SetText("150");
             p.txtInfiltSummerACH->SetText(".35");
             p.txtInfiltWinterACH->SetText(".5");
         },
         {{}, {ipTightness, ipFreshAir, ipAutoACH}, {ivSummerACH, ivWinterACH}}},
    };
    // For each type the owner is clicked afresh and the type's button pressed, so the panel on
    // show belongs to that type before choose() sets it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        brain().ForgetLastClickedNode();
        Click(Node(*c.owner));
        PressItemButton(c.type);
        auto tmpl = store().rDefaultObj(c.type);
        c.choose();
        itemScreen().UpdateMeFromScreen(*tmpl);
        // Another component on the panel, then the stored one again.
        CItem blank(program->rModel(), c.type, QStringLiteral("blank"));
        itemScreen().XferMyDataToScreen(blank);
        itemScreen().XferMyDataToScreen(*tmpl);
        CItem read(program->rModel(), c.type, QStringLiteral("read"));
        itemScreen().UpdateMeFromScreen(read);
        for (int16_t i : c.shown.texts) {
            EXPECT_EQ(read.sProps(i), tmpl->sProps(i)) << "text " << i;
            // The stored value must also differ from the blank one; otherwise the round trip could
            // pass on what the panel already showed.
            EXPECT_NE(tmpl->sProps(i), blank.sProps(i)) << "text " << i;
        }
        for (int16_t i : c.shown.wholes) {
            EXPECT_EQ(read.iProps(i), tmpl->iProps(i)) << "whole " << i;
            EXPECT_NE(tmpl->iProps(i), blank.iProps(i)) << "whole " << i;
        }
        for (int16_t i : c.shown.decimals) {
            EXPECT_FLOAT_EQ(read.fValStored(i), tmpl->fValStored(i)) << "decimal " << i;
            EXPECT_NE(tmpl->fValStored(i), blank.fValStored(i)) << "decimal " << i;
        }
    }
}

// Right after the adds the tree shows the typed names and the room panel stays on show with acd(1)
// white: the filling done by Add is not counted as an edit.
TEST_F(ItemScreen, AddShowsTheNewComponentAndFillingNeverTurnsRed) {
    MakeRealHouse();
    EXPECT_EQ(Node(job).Text(), "Smith");
    EXPECT_EQ(Children(Node(zone)), QStringList{"Kitchen"});
    EXPECT_EQ(drawer().rRoom().cmbRoomName->Text(), "Kitchen");
    EXPECT_EQ(acd(1).BackColor(), plat::vbWhite);
    // The user types: Change turns red; Change stores the new name and takes it back.
    drawer().rRoom().cmbRoomName->SetText("Den");
    EXPECT_EQ(acd(1).BackColor(), plat::vbRed);
    brain().EV_ChangeCurrentObj();
    EXPECT_EQ(room->sProps(0), "Den");
    EXPECT_EQ(Node(room).Text(), "Den");
    EXPECT_EQ(acd(1).BackColor(), plat::vbWhite);
}

// Both count panels read the same way: "1,200 " gives 1200 and shows again as "1,200 "; halves go
// to even, 2.5 to 2 and 3.5 to 4; an empty or unreadable text gives 0, which shows as an empty
// box.
TEST_F(ItemScreen, CountsReadAsWholeNumbers) {
    MakeRealHouse();
    const struct {
        QString typed;
        int32_t stored;
        QString shown;
    } cases[] = {{"", 0, ""},
                 {"1,200 ", 1200, "1,200 "},
                 {"2.5", 2, "2 "},
                 {"3.5", 4, "4 "},
                 {"lots", 0, ""}};
    for (const auto& c : cases) {
        for (int iType : {kMisc, kPeople}) {
            auto tmpl = store().rDefaultObj(iType);
            // The type's button is pressed each time, so the box typed into belongs to the panel
            // that is read.
            PressItemButton(iType);
            plat::ComboBox* pBox =
                iType == kMisc ? drawer().rMisc().cmbMisc : drawer().rPeople().cmbPeople;
            pBox->SetText(c.typed);
            itemScreen().UpdateMeFromScreen(*tmpl);
            EXPECT_EQ(tmpl->iProps(0), c.stored) << c.typed.toStdString();
            itemScreen().XferMyDataToScreen(*tmpl);
            EXPECT_EQ(pBox->Text(), c.shown) << c.typed.toStdString();
        }
    }
}

// One template is read again and again, so a text that cannot be used keeps the outside summer
// temperature from the case before. Range index 0 to 2 is stored as 1 to 3, then checked against
// outside minus inside: 105 - 75 = 30 turns Low into 3, 88 - 75 = 13 turns High into 2, and
// exactly 25 or 15 keeps the choice.
TEST_F(ItemScreen, DesignReadsKeepUnusableNumbersAndCorrectTheDailyRange) {
    MakeRealHouse();
    Click(Node(job));
    PressItemButton(kDesign);
    auto tmpl = store().rDefaultObj(kDesign);
    CDesignPanel& p = drawer().rDesign();
    const struct {
        QString outSummer;
        QString inSummer;
        int iRangeIndex; // 0 Low, 1 Medium, 2 High
        int32_t storedOut;
        int32_t storedRange;
    } cases[] = {
        {"105", "75", 0, 105, 3}, // difference 30: High
        {"88", "75", 2, 88, 2},   // difference 13 with High: Medium
        {"100", "75", 0, 100, 1}, // exactly 25 keeps the choice
        {"90", "75", 2, 90, 3},   // exactly 15 keeps High
        {"72.5", "75", 1, 72, 2}, // halves to even
        {"", "75", 1, 72, 2},     // an emptied box keeps the temperature
        {"hot", "75", 1, 72, 2},  {"40000", "75", 1, 72, 2},
    };
    for (const auto& c : cases) {
        p.txtDesOutSummer->SetText(c.outSummer);
        p.txtDesInSummer->SetText(c.inSummer);
        p.cmbDesRange->SetListIndex(c.iRangeIndex);
        itemScreen().UpdateMeFromScreen(*tmpl);
        // iProps 2, 4 and 7 hold the outside summer, inside summer and range; "", "hot" and
        // "40000" leave 72 from the "72.5" case, and 72 - 75 = -3 with Medium keeps the range at
        // 2.
        EXPECT_EQ(tmpl->iProps(2), c.storedOut) << c.outSummer.toStdString();
        EXPECT_EQ(tmpl->iProps(4), 75);
        EXPECT_EQ(tmpl->iProps(7), c.storedRange) << c.outSummer.toStdString();
    }
}

// The message line follows the panel on screen: the help of the control last under the
// pointer goes with its panel, so another type's panel never shows it.
TEST_F(ItemScreen, AnotherPanelDropsTheHelpOfTheLastControlUnderThePointer) {
    MakeRealHouse();
    // A wall with default values, so the room has a wall node to click later.
    auto wall = AddTyped(room, kWall, [] {});
    brain().ForgetLastClickedNode();
    Click(Node(room));
    PressItemButton(kWall);
    QWidget* list = drawer().rWall().rLstWallSheath->rListBox().Widget();
    auto* area = qobject_cast<QAbstractScrollArea*>(list);
    // For a scroll area the mouse events go to its viewport, so the move is sent there; for any
    // other widget it goes to the widget itself.
    QWidget* sheath = area ? area->viewport() : list;
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), sheath->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sheath, &move);
    ASSERT_EQ(program->rMsgMngr().sCtrlTag(), "LstWallSheath");

    brain().ForgetLastClickedNode();
    Click(Node(wall));
    PressItemButton(kWindow);
    // Showing the Window panel clears the tag, so the message line no longer carries the sheath
    // list's help.
    EXPECT_EQ(program->rMsgMngr().sCtrlTag(), "");
    EXPECT_FALSE(f().lblMsg().Caption().contains("covering material"))
        << f().lblMsg().Caption().toStdString();
}

// Positions 3 and 0 select those entries; 500 and 9999 lie past the lists and leave no selection,
// while the component keeps 500 and showing it marks no edit.
TEST_F(ItemScreen, DesignPositionsOutsideTheListsShowNoSelection) {
    MakeRealHouse();
    Click(Node(job));
    PressItemButton(kDesign);
    auto tmpl = store().rDefaultObj(kDesign);
    CDesignPanel& p = drawer().rDesign();
    tmpl->SetiProps(0, 3);
    tmpl->SetiProps(1, 0);
    itemScreen().XferMyDataToScreen(*tmpl);
    EXPECT_EQ(p.cmbDesState->ListIndex(), 3);
    EXPECT_EQ(p.cmbDesCity->ListIndex(), 0);
    tmpl->SetiProps(0, 500);
    tmpl->SetiProps(1, 9999);
    itemScreen().XferMyDataToScreen(*tmpl);
    EXPECT_EQ(p.cmbDesState->ListIndex(), -1);
    EXPECT_EQ(p.cmbDesCity->ListIndex(), -1);
    EXPECT_EQ(tmpl->iProps(0), 500);
    EXPECT_EQ(acd(0).BackColor(), plat::vbWhite);
}

TEST_F(ItemScreen, UseThisSetFillsTheCitysDataAndMarksTheEdit) {
    MakeRealHouse();
    Click(Node(job));
    PressItemButton(kDesign);
    CDesignPanel& p = drawer().rDesign();
    p.cmbDesState->SetListIndex(-1);
    p.txtDesOutWinter->SetText("");
    p.txtDesCity->SetText("typed");
    EXPECT_EQ(acd(0).BackColor(), plat::vbRed); // the typing
    // Clears the marking, so the next check sees only what Use this set does.
    brain().AdjustRedACD(false);
    ASSERT_EQ(acd(0).BackColor(), plat::vbWhite);

    // No state chosen: the first state and its first city.
    brain().EV_cmdUseThisSet();
    EXPECT_EQ(p.cmbDesState->ListIndex(), 0);
    EXPECT_EQ(p.cmbDesCity->ListIndex(), 0);
    // The typed city name gives way to the chosen city's, the emptied winter temperature is filled
    // without a trailing blank, and the command marks the panel as edited.
    EXPECT_EQ(p.txtDesCity->Text(), p.cmbDesCity->Text());
    EXPECT_FALSE(p.txtDesOutWinter->Text().isEmpty());
    EXPECT_FALSE(p.txtDesOutWinter->Text().endsWith(' '));
    EXPECT_EQ(acd(0).BackColor(), plat::vbRed);

    // A city list without a selection leaves the panel as it is.
    brain().AdjustRedACD(false);
    p.txtDesCity->SetText("mine");
    brain().AdjustRedACD(false);
    // Both the empty city selection and the command that follows leave the marking white and the
    // typed city as it was.
    p.cmbDesCity->SetListIndex(-1);
    brain().EV_cmdUseThisSet();
    EXPECT_EQ(p.txtDesCity->Text(), "mine");
    EXPECT_EQ(acd(0).BackColor(), plat::vbWhite);
}

TEST_F(ItemScreen, ChoosingAStateLoadsItsCitiesWithoutAnEdit) {
    MakeRealHouse();
    Click(Node(job));
    PressItemButton(kDesign);
    CDesignPanel& p = drawer().rDesign();
    brain().AdjustRedACD(false);
    p.cmbDesState->SetListIndex(2);
    EXPECT_EQ(p.cmbDesCity->ListIndex(), 0);
    EXPECT_GT(p.cmbDesCity->ListCount(), 0);
    EXPECT_EQ(acd(0).BackColor(), plat::vbWhite);
}

TEST_F(ItemScreen, InfiltrationStoresWhatIsOnShowForItsMode) {
    MakeRealHouse();
    Click(Node(job));
    PressItemButton(kInfilt);
    auto tmpl = store().rDefaultObj(kInfilt);
    CInfiltPanel& p = drawer().rInfilt();
    ASSERT_GT(p.rLstInfiltTightness->lCount(), 1);
    // Automatic: the recommended values on show, whatever the boxes hold.
    p.lstInfiltACHSelect->SetListIndex(0);
    EXPECT_FALSE(p.txtInfiltSummerACH->Visible());
    // Picking the second tightness fills the recommended summer label, which the stored value is
    // compared with.
    p.rLstInfiltTightness->lSelectedIndex(1);
    ASSERT_FALSE(p.lblInfiltSummerSug->Caption().trimmed().isEmpty());
    p.txtInfiltSummerACH->SetText("9");
    p.cmbInfiltVent->SetText("1,500");
    itemScreen().UpdateMeFromScreen(*tmpl);
    // The stored mode is the list index plus one, 1 for automatic and 2 for manual; "1,500" in the
    // fresh air box is read as 1500.
    EXPECT_EQ(tmpl->iProps(2), 1);
    EXPECT_EQ(tmpl->iProps(1), 1500);
    EXPECT_EQ(tmpl->iProps(0), p.rLstInfiltTightness->lSelectedID());
    EXPECT_FLOAT_EQ(tmpl->fValStored(0), p.lblInfiltSummerSug->Caption().trimmed().toFloat());
    // Manual: the boxes, an empty one as 0.
    p.lstInfiltACHSelect->SetListIndex(1);
    EXPECT_TRUE(p.txtInfiltSummerACH->Visible());
    p.txtInfiltSummerACH->SetText(".35");
    p.txtInfiltWinterACH->SetText("");
    itemScreen().UpdateMeFromScreen(*tmpl);
    EXPECT_EQ(tmpl->iProps(2), 2);
    EXPECT_FLOAT_EQ(tmpl->fValStored(0), 0.35f);
    EXPECT_FLOAT_EQ(tmpl->fValStored(1), 0.0f);
    itemScreen().XferMyDataToScreen(*tmpl);
    // Shown again, the value comes back as ".35 " with a trailing blank, the same form the count
    // boxes show.
    EXPECT_EQ(p.txtInfiltSummerACH->Text(), ".35 ");
    EXPECT_EQ(p.lstInfiltACHSelect->ListIndex(), 1);
}

TEST_F(ItemScreen, DuctLocationRefillsTheInsulationAndRemembersTheChoice) {
    MakeRealHouse();
    Click(Node(zone));
    PressItemButton(kDuct);
    CDuctPanel& p = drawer().rDuct();
    ASSERT_GT(p.rLstDuctLoc->lCount(), 1);
    p.rLstDuctLoc->lSelectedIndex(1);
    ASSERT_GT(p.rLstDuctInsul->lCount(), 1);
    const int iLast = p.rLstDuctInsul->lCount() - 1;
    p.rLstDuctInsul->lSelectedIndex(iLast);
    // Choosing an insulation marks the panel as edited.
    EXPECT_EQ(acd(0).BackColor(), plat::vbRed);
    // Another location and back: the insulation chosen there comes back.
    p.rLstDuctLoc->lSelectedIndex(0);
    p.rLstDuctLoc->lSelectedIndex(1);
    EXPECT_EQ(p.rLstDuctInsul->lSelectedIndex(), iLast);
    brain().EV_AddCurrentObj();
    std::shared_ptr<CItem> duct;
    for (const auto& r : store().rBldg())
        duct = r;
    // The last component in the building is the one just added.
    ASSERT_EQ(duct->iType(), kDuct);
    EXPECT_EQ(duct->iProps(1), p.rLstDuctLoc->lSelectedID());
    EXPECT_EQ(duct->iProps(2), p.rLstDuctInsul->lSelectedID());
    // Add stores the list ids of the location and insulation rather than their positions, and
    // sSelectedText on the stored duct gives the same location text as the list's selection.
    EXPECT_EQ(itemScreen().sSelectedText(*duct, "LstDuctLoc"), p.rLstDuctLoc->sSelectedText());
}

} // namespace

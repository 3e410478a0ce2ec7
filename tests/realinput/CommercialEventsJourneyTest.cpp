// The commercial panels' reactions to the user's own clicks and keys, in the real program:
// a ceiling type relabels its panel, added or opened, and swaps the temperature
// differences for the roof colour, a floor over unconditioned space shows its temperature
// differences, the Infiltration component's "Use Suggested" copies the suggestions and leaves the
// keyboard on Change, a shown panel puts the keyboard on its first entry, and the Lights and Misc
// numbers take their shown form when left. With QV_SCREENSHOT_DIR set, each step is saved
// as cevents-<step>.png.

#include "CommercialJourney.h"
#include "ProgramJourney.h"

#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/PanelControls.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "programs/commercial/CommercialEdition.h"
#include "support/WhenModalShown.h"
#include "ui/CTempDiff.h"

#include <QApplication>
#include <QListWidget>

namespace realinput {
namespace {

namespace cip = CommItemProps;

class CommercialEventsJourney : public CommercialJourney {
protected:
    const std::shared_ptr<CItem>& InView() { return mpProgram->rBrain().rObjInView(); }

    // Whether the keyboard is on the control (or on a box inside it).
    static bool bHasFocus(const plat::Control& arCtl) {
        const QWidget* p = QApplication::focusWidget();
        return p && (p == arCtl.Widget() || arCtl.Widget()->isAncestorOf(p));
    }
    // Clicks the entry of the list that shows the text.
    void ClickEntry(plat::ListBox& arList, const QString& asText) {
        ClickListEntry(arList, asText);
    }
    // The type's button under the job's node; waits for its panel.
    void ShowPanel(int aiType) {
        ClickNode(QStringLiteral("Warehouse"));
        Click(ItemButton(aiType));
        ASSERT_TRUE(WaitUntil([&] {
            return kit().rPanels().bLoaded(aiType) && Frame(aiType)->Widget()->isVisible() &&
                   InView() && InView()->iType() == aiType;
        })) << aiType;
        Settle(150);
    }
    // Add clicked; waits for the tree to grow.
    void ClickAdd() {
        const int iBefore = tree().Count();
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
        Settle(150);
    }
    // From the job list's "New Job" to a job with its Design Conditions and Time of Peak
    // Load, each added as its template stands (the job named on its panel).
    void NewJob() {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);
        WhenModalShown([&](QWidget*) { PickFirstJobListRow(); });
        ASSERT_TRUE(mpProgram->OpenFirstJob());
        ASSERT_TRUE(WaitUntil([&] { return Frame(ctJob) && Frame(ctJob)->Widget()->isVisible(); }));
        Settle(200);
        TypeInto(C().job.txt[0]->Widget(), QStringLiteral("Warehouse"));
        ClickAdd();
        if (HasFatalFailure())
            return;
        for (int iType : {ctDesign, ctTime}) {
            ShowPanel(iType);
            if (HasFatalFailure())
                return;
            ClickAdd();
            if (HasFatalFailure())
                return;
        }
    }
};

TEST_F(CommercialEventsJourney, CeilingAndFloorFollowTheirLists) {
    NewJob();
    if (HasFatalFailure())
        return;
    ShowPanel(ctCeiling);
    if (HasFatalFailure())
        return;
    PanelControls::Ceiling& c = C().ceiling;
    // The keyboard starts in the area widget.
    EXPECT_TRUE(WaitUntil([&] { return bHasFocus(*mpProgram->rArea().rPicArea()); }));

    ClickEntry(*c.lstType, QStringLiteral("Flat roof, with ceiling"));
    EXPECT_TRUE(WaitUntil([&] { return c.lstColor->Widget()->isVisible(); }));
    EXPECT_FALSE(c.pTD->rTempDiffFra()->Widget()->isVisible());
    EXPECT_EQ(c.lblStep[2]->Caption(), QStringLiteral("3. Select roof construction"));
    EXPECT_EQ(c.lblStep[4]->Caption(), QStringLiteral("5. Select insulation above deck"));
    EXPECT_EQ(c.lstThird->Tag(), QStringLiteral("LstCeilingDeckInsul"));
    SaveScreen(QStringLiteral("cevents-ceiling-flat"));

    // Add turned red: an edit not yet stored.
    EXPECT_EQ(f().cmdACD()(0).BackColor(), plat::vbRed);
    ClickEntry(*c.lstType, QStringLiteral("Below unconditioned space"));
    EXPECT_TRUE(WaitUntil([&] { return c.pTD->rTempDiffFra()->Widget()->isVisible(); }));
    EXPECT_FALSE(c.lstColor->Widget()->isVisible());
    EXPECT_EQ(c.lblStep[2]->Caption(), QStringLiteral("3. Select ceiling partition construction"));
    EXPECT_EQ(c.lblStep[4]->Caption(), QStringLiteral("5. Select floor covering of space above"));
    SaveScreen(QStringLiteral("cevents-ceiling-below"));

    // A pitched roof says its third choice does not apply, picked on a new ceiling and
    // when the stored one is opened after a flat roof was picked.
    const QString sPitched = QStringLiteral("5. Not applicable to a pitched roof");
    ClickEntry(*c.lstType, QStringLiteral("Pitched roof, vented attic"));
    EXPECT_TRUE(WaitUntil([&] { return c.lblStep[4]->Caption() == sPitched; }))
        << c.lblStep[4]->Caption().toStdString();
    EXPECT_EQ(c.lstThird->Tag(), QStringLiteral("LstCeilingInsulNA"));
    SaveScreen(QStringLiteral("cevents-ceiling-pitched"));
    ClickAdd();
    if (HasFatalFailure())
        return;
    const std::shared_ptr<CItem> pitched = InView();
    ASSERT_TRUE(pitched && pitched->iType() == ctCeiling && !pitched->bIsDefault());
    ShowPanel(ctCeiling);
    if (HasFatalFailure())
        return;
    ClickEntry(*c.lstType, QStringLiteral("Flat roof, no ceiling"));
    EXPECT_EQ(c.lblStep[4]->Caption(), QStringLiteral("5. Select insulation above deck"));
    ClickNode(pitched->sProps(0));
    EXPECT_TRUE(WaitUntil([&] { return InView() == pitched; }));
    EXPECT_TRUE(WaitUntil([&] { return c.lblStep[4]->Caption() == sPitched; }))
        << c.lblStep[4]->Caption().toStdString();
    EXPECT_EQ(c.lblStep[2]->Caption(), QStringLiteral("3. Select roof covering"));
    SaveScreen(QStringLiteral("cevents-ceiling-pitched-opened"));

    ShowPanel(ctFloor);
    if (HasFatalFailure())
        return;
    PanelControls::Floor& fl = C().floor;
    ClickEntry(*fl.lstLoc, QStringLiteral("Over unconditioned space"));
    EXPECT_TRUE(WaitUntil([&] { return fl.pTD->rTempDiffFra()->Widget()->isVisible(); }));
    SaveScreen(QStringLiteral("cevents-floor-over"));
    ClickEntry(*fl.lstLoc, fl.lstLoc->List(0));
    EXPECT_TRUE(WaitUntil([&] { return !fl.pTD->rTempDiffFra()->Widget()->isVisible(); }));
    SaveScreen(QStringLiteral("cevents-floor-other"));
}

TEST_F(CommercialEventsJourney, UseSuggestedLeavesTheKeyboardOnChange) {
    NewJob();
    if (HasFatalFailure())
        return;
    // The job's ventilation: 500 CFM of fresh air for its people.
    ShowPanel(ctPeople);
    if (HasFatalFailure())
        return;
    TypeInto(C().people.txtFA->Widget(), QStringLiteral("500"));
    ClickAdd();
    if (HasFatalFailure())
        return;

    ShowPanel(ctInfilt);
    if (HasFatalFailure())
        return;
    PanelControls::Infilt& p = C().infilt;
    // The volume widget has the keyboard; the template has no "Use Suggested".
    EXPECT_TRUE(WaitUntil([&] { return bHasFocus(*kit().rVolume().rPicVolume()); }));
    EXPECT_FALSE(p.cmdUseSuggested->Widget()->isVisible());
    TypeInto(kit().rVolume().rTxtVolume()->Widget(), QStringLiteral("20000"));
    ClickAdd();
    if (HasFatalFailure())
        return;
    // Shown as a component of the job.
    ClickNode(QStringLiteral("Warehouse"));
    Click(ItemButton(ctInfilt));
    ASSERT_TRUE(WaitUntil(
        [&] { return InView() && !InView()->bIsDefault() && InView()->iType() == ctInfilt; }));
    ASSERT_TRUE(WaitUntil([&] { return p.cmdUseSuggested->Widget()->isVisible(); }));
    ClickEntry(*p.lstTightness, QStringLiteral("Average"));
    TypeInto(p.txtExhaust->Widget(), QStringLiteral("400"));
    EXPECT_TRUE(WaitUntil([&] { return p.lblSugWinter->Caption() == QLatin1String(".3 "); }))
        << p.lblSugWinter->Caption().toStdString();
    EXPECT_EQ(p.lblSugSummer->Caption(), QStringLiteral("0 "));
    SaveScreen(QStringLiteral("cevents-infilt-suggested"));

    Click(p.cmdUseSuggested->Widget());
    EXPECT_TRUE(WaitUntil([&] { return p.txtWinter->Text() == QLatin1String(".3 "); }))
        << p.txtWinter->Text().toStdString();
    EXPECT_EQ(p.txtSummer->Text(), QStringLiteral("0 "));
    EXPECT_TRUE(WaitUntil([&] { return Acd(1)->hasFocus(); }));
    SaveScreen(QStringLiteral("cevents-infilt-used"));
    // Enter presses Change, which stores the copied suggestions.
    Key("Return");
    EXPECT_TRUE(WaitUntil([&] {
        return InView() && InView()->fValStored(cip::Infilt::fSummerACH) == 0.0f &&
               InView()->fValStored(cip::Infilt::fWinterACH) == 0.3f;
    }));

    // An item button puts the keyboard on the first entry of its panel: the Time list, the
    // Job's name; a node clicked in the tree keeps it there for the arrows and Delete.
    ClickNode(QStringLiteral("Warehouse"));
    EXPECT_TRUE(WaitUntil([&] { return bHasFocus(f().Tree()); }));
    Click(ItemButton(ctTime));
    EXPECT_TRUE(WaitUntil([&] { return bHasFocus(*C().time.lstTime); }));
    ClickNode(QStringLiteral("Warehouse"));
    EXPECT_TRUE(WaitUntil([&] { return bHasFocus(f().Tree()); }));
    Click(ItemButton(ctJob));
    EXPECT_TRUE(WaitUntil([&] { return bHasFocus(*C().job.txt[0]); }));
    ClickNode(QStringLiteral("Warehouse"));
    Key("Down");
    EXPECT_TRUE(WaitUntil([&] { return sSelected() == QLatin1String("Design Conditions"); }))
        << sSelected().toStdString();
    EXPECT_TRUE(bHasFocus(f().Tree()));
}

// The Lights watts and bulbs and the Misc quantity, typed and left with Tab, show their
// numbers with thousands separators and the trailing blank.
TEST_F(CommercialEventsJourney, LightsAndMiscNumbersAreFormattedWhenLeft) {
    NewJob();
    if (HasFatalFailure())
        return;
    ShowPanel(ctLights);
    if (HasFatalFailure())
        return;
    PanelControls::Lights& li = C().lights;
    TypeInto(*li.cmbWatts[0], QStringLiteral("1200"));
    Key("Tab");
    EXPECT_TRUE(WaitUntil([&] { return li.cmbWatts[0]->Text() == QLatin1String("1,200 "); }))
        << li.cmbWatts[0]->Text().toStdString();
    TypeInto(*li.cmbBulbs[0], QStringLiteral("1200"));
    Key("Tab");
    EXPECT_TRUE(WaitUntil([&] { return li.cmbBulbs[0]->Text() == QLatin1String("1,200 "); }))
        << li.cmbBulbs[0]->Text().toStdString();
    SaveScreen(QStringLiteral("cevents-lights-left"));

    ShowPanel(ctMisc);
    if (HasFatalFailure())
        return;
    PanelControls::Misc& mi = C().misc;
    TypeInto(*mi.cmbQuantity[0], QStringLiteral("1200"));
    Key("Tab");
    EXPECT_TRUE(WaitUntil([&] { return mi.cmbQuantity[0]->Text() == QLatin1String("1,200 "); }))
        << mi.cmbQuantity[0]->Text().toStdString();
    SaveScreen(QStringLiteral("cevents-misc-left"));
}

} // namespace
} // namespace realinput

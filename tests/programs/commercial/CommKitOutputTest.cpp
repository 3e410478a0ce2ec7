// The commercial kit's output parts in the running program: its texts and guidance on the
// main window's message line, its report set behind the Reports menu, and the heading
// dialog of the Settings menu.

#include "CommercialFixture.h"

#include "app/CHeadingDialog.h"
#include "app/CSettings.h"
#include "guidance/CMsgMngr.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TextBox.h"
#include "programs/commercial/CommercialMsgTexts.h"
#include "reports/CReporter.h"
#include "reports/ReportFakes.h"

#include <gtest/gtest.h>

namespace {

using namespace commtest;

// Runs the whole program with the commercial kit, whose report previews all land in one recording
// fake, so a test can click a menu item and then read the preview's caption, paper and PDF flag.
class CommKitOutput : public CommercialFixture {
protected:
    // The kit gets the commercial edition, the commercial message texts and a callback that
    // returns the address of mPreview on every call, so each preview the reports make is recorded
    // in that one member.
    std::unique_ptr<IProgramKit> MakeKit() override {
        return std::make_unique<CCommercialKit>(CommercialEdition(), CommercialMsgTexts(),
                                                [this] { return &mPreview; });
    }
    CCommercialKit& Kit() { return rCommercialKit(*program); }
    CMsgMngr& Msgs() { return program->rMsgMngr(); }
    QString Heading() { return Main().lblMsgHeading().Caption(); }
    // The caption is trimmed so the checks ignore the blanks the message line puts around its
    // text.
    QString Text() { return Main().lblMsg().Caption().trimmed(); }

    // The reports' preview, recorded.
    FakePreview mPreview;
};

// The Floor button click makes the floor being added the subject of the guidance, so a control tag
// picks which guidance the line shows.
TEST_F(CommKitOutput, TextsAndGuidanceOnTheMainWindowsLine) {
    auto job = Add(nullptr, kJob, "Office");
    Add(job, kDesign, "Design Conditions");
    Show(job);
    Brain().EV_ItemButtonClick(Button(kFloor));
    // The tree tag with no finding in view gives the general next-step guidance, which ends with
    // the reminder about a Time of Peak Load component.
    Msgs().SetsCtrlTag("Tree");
    EXPECT_EQ(Heading(), "What's Next?");
    EXPECT_TRUE(Text().startsWith("The program can help you figure out people loads"));
    EXPECT_TRUE(Text().endsWith("  Don't forget to add a Time of Peak Load component."));
    // A control tag gives the heading for adding the component and the stored help text whose key
    // is "default" followed by the tag.
    Msgs().SetsCtrlTag("LstFloorLoc");
    EXPECT_EQ(Heading(), "Adding a Floor");
    EXPECT_EQ(Text(), Msgs().rHelpText("defaultLstFloorLoc")->sStoredMsg());

    // A component with a finding shows it, over the tree too.
    auto people = Add(job, kPeople, "Crowd");
    ASSERT_NE(people, nullptr);
    Show(people);
    Msgs().SetsCtrlTag("Tree");
    EXPECT_EQ(Heading(), "Crowd Error:");
    EXPECT_TRUE(Text().startsWith("This People and Ventilation Component has zero people"));
}

// Each Reports menu click sets the reporter's type and runs a preview, so every check reads the
// state left by the click just before it.
TEST_F(CommKitOutput, ReportsMenuPreviewsTheCommercialSet) {
    AddCalculatedJob();
    FakePreview& preview = mPreview;
    CReporter& reporter = Kit().rReports().rReporter();
    // Item 2 of the by-level menu array gives the per-component square-foot report, previewed as a
    // PDF.
    Main().MenuItem("mnuByIndividualLevel", 2).Click();
    EXPECT_EQ(preview.msCaption, "Quorvent Commercial 4.0 Report");
    EXPECT_EQ(reporter.sReportType(), "ByEachComponentSqFt");
    EXPECT_TRUE(preview.mbPdf);
    EXPECT_NE(preview.mPaper.Find("Whole Building - All Components"), nullptr);
    // "Show Tonnage On Reports" is checked from the start.
    EXPECT_NE(preview.mPaper.Find("( 0 tons )"), nullptr);
    Main().MenuItem("mnuByComponentSorting", 1).Click();
    EXPECT_EQ(reporter.sReportType(), "ByComponentSortedByGain(Commercial)");
    EXPECT_NE(preview.mPaper.Find("Ventilation"), nullptr);
    Main().MenuItem("mnuReportTotal").Click();
    EXPECT_EQ(reporter.sReportType(), "TotalsOnly");
    EXPECT_NE(preview.mPaper.Find("Total Cooling Load:"), nullptr);
}

// The heading lines are saved as settings first and read in by RestoreFromRegistry before the menu
// opens, so the dialog starts from the saved values.
TEST_F(CommKitOutput, HeadingDialogFromTheSettingsMenu) {
    plat::SaveSetting(AppName(), "HeadingLines", "H0", "Cool Air Ltd");
    plat::SaveSetting(AppName(), "HeadingLines", "H5", "A slogan");
    CSettings& settings = program->rSettings();
    CHeadingDialog& dialog = program->rHeadingDialog();
    settings.RestoreFromRegistry();
    Main().MenuItem("mnuHeading").Click();
    // The dialog must have opened before its boxes and its OK button are used.
    ASSERT_NE(dialog.pOK(), nullptr);
    EXPECT_EQ(dialog.pRowBox(0)->Text(), "Cool Air Ltd");
    EXPECT_FALSE(dialog.pRowBox(1)->Visible());
    dialog.pRowBox(2)->SetText("12 Elm St");
    // OK writes row 2 to the setting H2, to CSettings and to the reports' heading lines, as the
    // checks below show.
    dialog.pOK()->Press();
    EXPECT_EQ(plat::GetSetting(AppName(), "HeadingLines", "H2"), "12 Elm St");
    EXPECT_EQ(settings.sHeading(2), "12 Elm St");
    // The reports' heading lines, and no slogan.
    EXPECT_EQ(Kit().rReports().sHeading(2), "12 Elm St");
    EXPECT_EQ(Kit().rReports().sHeading(5), "");
}

} // namespace

/*
 * Drives the residential heading dialog: the Set the Heading and Set the Slogan modes of its one
 * form, their layout, what OK writes to the HeadingLines section and what Cancel leaves, and the
 * keys handled on the form. The fixture reaches the settings, the dialog and the stored keys
 * directly, so each test can compare what the dialog shows with what was written out. Other tests
 * clear or keep the LUID section with key 114 and its modifiers, and run Set Job Folder, which
 * takes a folder from a save dialog and moves the open job's file, or a link to it, there.
 */
#include "JobFixture.h"

#include "app/frmHeading.h"
#include "model/CLUID.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TextBox.h"
#include "reports/ReportFakes.h"
#include "support/CommonDialogQueue.h"
#include "support/DialogQueue.h"
#include "support/LinkedJob.h"
#include "ui/CRunTimeUI.h"

#include <QFileInfo>

namespace {

// The heading lines sit under the keys H0 to H5 of this section; H5 holds the slogan, as the
// slogan tests show.
const QString kSection = QStringLiteral("HeadingLines");

class Heading : public JobFixture {
protected:
    CSettings& S() { return P().rSettings(); }
    CHeadingDialog& D() { return P().rHeadingDialog(); }
    // The residential "Set Company Slogan" command.
    void Slogan() { rResidentialKit(P()).rCommands().EV_StoreSlogan(); }
    // Reads a key straight from the settings store under the residential app name, so a test sees
    // what was written out rather than what CSettings holds in memory.
    QString Stored(const char* asKey) {
        return plat::GetSetting(ResidentialEdition().sAppName, kSection, asKey);
    }
    void Put(const char* asKey, const QString& asValue) {
        plat::SaveSetting(ResidentialEdition().sAppName, kSection, asKey, asValue);
    }
    void Lines(const QStringList& asLines) {
        for (int i = 0; i < asLines.size(); ++i)
            S().SetsHeading(i, asLines[i]);
    }
};

// The same checks run once with the second company line empty and once with it filled; an empty
// one hides its row, and the rows below it are numbered one lower.
TEST_F(Heading, RowsWithAndWithoutSecondCompanyLine) {
    for (bool bLine1 : {false, true}) {
        Lines({"Acme Heating", bLine1 ? "and Cooling" : "", "Line two", "Line three", "Line four"});
        P().rMain().MenuItem("mnuHeading").Click();
        frmHeading& f = D().rHeadingForm();
        ASSERT_TRUE(f.Visible());
        EXPECT_EQ(f.Caption(), "Set the Heading");
        EXPECT_EQ(D().pInstruction()->Caption(), "Add or edit the lines of your heading.");
        const int32_t h = CRunTimeUI::lLblHt();
        QStringList asShown;
        float fLastTop = 0;
        for (int i = 0; i <= 4; ++i) {
            if (!D().pRowBox(i)->Visible())
                continue;
            asShown << D().pRowLabel(i)->Caption() + D().pRowBox(i)->Text();
            EXPECT_EQ(D().pRowLabel(i)->Top(), D().pRowBox(i)->Top());
            fLastTop = D().pRowBox(i)->Top();
        }
        if (bLine1)
            EXPECT_EQ(asShown, (QStringList{"Line 1:  Acme Heating", "Line 2:  and Cooling",
                                            "Line 3:  Line two", "Line 4:  Line three",
                                            "Line 5:  Line four"}));
        else
            EXPECT_EQ(asShown, (QStringList{"Line 1:  Acme Heating", "Line 2:  Line two",
                                            "Line 3:  Line three", "Line 4:  Line four"}));
        // The company lines are greyed; the OK button stands 4 x h below the last row.
        EXPECT_FALSE(D().pRowBox(0)->Enabled());
        // Rows 0 and 1 carry the company lines and are disabled; row 2 is the first row that takes
        // typing.
        EXPECT_EQ(D().pRowBox(0)->BackColor(), 0x00E0E0E0u);
        EXPECT_FALSE(D().pRowLabel(1)->Enabled());
        EXPECT_TRUE(D().pRowBox(2)->Enabled());
        EXPECT_EQ(D().pOK()->Top(), fLastTop + 4 * h);
        EXPECT_EQ(D().pOK()->Caption(), "OK");
        EXPECT_EQ(D().pCancel()->Caption(), "Cancel");
        // Cancel sits to the right of OK by 1000 plus the grid step lGridToTwip works out from the
        // frame's width, the figure 5 and the screen's twips per pixel.
        EXPECT_EQ(
            D().pCancel()->Left(),
            D().pOK()->Left() + 1000 +
                CRunTimeUI::lGridToTwip(D().pFrame()->Width(), 5, plat::Screen::TwipsPerPixelX()));
        // The form is 22 label heights tall in both runs, whether four or five rows show, within
        // 15 units.
        EXPECT_NEAR(f.Height(), 22 * h, 15); // to the pixel
        D().pCancel()->Press();
        EXPECT_FALSE(f.IsLoaded());
    }
}

// Seeds all six keys with "old H0" to "old H5", loads them into CSettings and presses OK after
// editing: the text typed into company row 0 is not stored, an emptied row stores an empty text,
// blanks are kept as typed, and the slogan key H5 is left alone.
TEST_F(Heading, OKWritesOnlyItsKeys) {
    for (const char* k : {"H0", "H1", "H2", "H3", "H4", "H5"})
        Put(k, QStringLiteral("old ") + k);
    S().RestoreFromRegistry();
    D().EV_StoreHeading();
    D().pRowBox(0)->SetText("typed into a company line");
    D().pRowBox(3)->SetText("");
    D().pRowBox(4)->SetText("  kept as typed ");
    D().pOK()->Press();
    EXPECT_EQ(Stored("H0"), "old H0");
    EXPECT_EQ(Stored("H1"), "old H1");
    EXPECT_EQ(Stored("H2"), "old H2");
    EXPECT_EQ(Stored("H3"), "");
    EXPECT_EQ(Stored("H4"), "  kept as typed ");
    EXPECT_EQ(Stored("H5"), "old H5");
    EXPECT_EQ(S().sHeading(0), "old H0");

    // Slogan mode reuses the same form with a single box, filled from H5 and 3200 units tall
    // within 15.
    Slogan();
    frmHeading& f = D().rHeadingForm();
    EXPECT_EQ(f.Caption(), "Set the Slogan");
    EXPECT_NEAR(f.Height(), 3200, 15);
    EXPECT_EQ(D().pRowLabel(0)->Caption(), "Enter Slogan: ");
    EXPECT_EQ(D().pRowBox(0)->Text(), "old H5");
    EXPECT_EQ(D().pRowBox(1), nullptr);
    D().pRowBox(0)->SetText("Comfort first");
    D().pOK()->Press();
    EXPECT_EQ(Stored("H5"), "Comfort first");
    // The reports print the slogan under their title.
    EXPECT_EQ(rResidentialKit(P()).rReports().sHeading(5), "Comfort first");
    EXPECT_EQ(Stored("H2"), "old H2");
    EXPECT_EQ(Stored("H4"), "  kept as typed ");
}

// The kit shows its reports where it is told: its own report set on a stand-in preview.
class HeadingOnReports : public Heading {
protected:
    // The kit is built with a function returning the test's preview, so the report opened from the
    // menu draws into mPreview, where its calls can be found by their text.
    std::unique_ptr<IProgramKit> MakeKit() override {
        return ResidentialKit({}, [this] { return &mPreview; });
    }
    FakePreview mPreview;
};

// A job with design conditions, infiltration, a zone and a room is calculated first so the report
// has content; the slogan is then stored through the dialog before the report is opened.
TEST_F(HeadingOnReports, TheSloganStandsUnderTheReportTitle) {
    const auto job = NewJob(QStringLiteral("Smith"));
    Add(kDesign, QStringLiteral("Design Conditions"), job->sLUID());
    Add(kInfilt, QStringLiteral("Infiltration"), job->sLUID());
    const auto zone = Add(kZone, QStringLiteral("Main"), job->sLUID());
    Add(kRoom, QStringLiteral("Kitchen"), zone->sLUID());
    P().rBrain().CalcBldgHLHG();
    Slogan();
    D().pRowBox(0)->SetText("Comfort first");
    D().pOK()->Press();

    P().rMain().MenuItem("mnuByComponentSorting", 1).Click();
    EXPECT_EQ(mPreview.miModal, 1);
    const SurfaceCall* pTitle =
        mPreview.mPaper.Find("Residential Heat Loss and Heat Gain Calculation");
    const SurfaceCall* pSlogan = mPreview.mPaper.Find("Comfort first");
    ASSERT_NE(pTitle, nullptr);
    ASSERT_NE(pSlogan, nullptr);
    EXPECT_GT(pSlogan->dY, pTitle->dY);
}

// Each case opens a mode, types into box 0, sends one key and cancels. Key 118 in slogan mode
// trims and collapses blanks, capitalises each word and wraps the result, so "  mary   ann  smith
// " becomes "The Mary Ann Smith Residence"; an all-blank box stays as is. Key 119 capitalises each
// word in either mode, and key 120 leaves "THE OAKS" unchanged.
TEST_F(Heading, FunctionKeys) {
    struct Case {
        bool bSlogan;
        const char* sBox0;
        int iKey;
        const char* sExpected;
    };
    const Case cases[] = {
        {true, "  mary   ann  smith ", 118, "The Mary Ann Smith Residence"},
        {true, "smith", 118, "The Smith Residence"},
        {true, "   ", 118, "   "},
        {true, "THE OAKS", 119, "The Oaks"},
        {true, "THE OAKS", 120, "THE OAKS"},
        {false, "acme heating", 119, "Acme Heating"},
    };
    for (const Case& c : cases) {
        if (c.bSlogan)
            Slogan();
        else
            D().EV_StoreHeading();
        D().pRowBox(0)->SetText(c.sBox0);
        int iKey = c.iKey;
        D().rHeadingForm().Events().KeyUp(iKey, 0);
        EXPECT_EQ(D().pRowBox(0)->Text(), c.sExpected) << c.sBox0;
        D().pCancel()->Press();
    }
    // Cancel stored nothing.
    EXPECT_EQ(Stored("H5"), "");
}

// F7 fills the residence line only in a program that has it; F8 works in every program.
TEST_F(Heading, F7OnlyWhereTheProgramHasIt) {
    // A separate CSettings and dialog are built on the residential edition with its settings
    // swapped for EditionSettingsProfile(); there key 118 leaves "smith" as typed while key 119
    // still gives "Smith".
    Edition plain = ResidentialEdition();
    plain.settings = EditionSettingsProfile();
    CSettings settings(plain);
    CHeadingDialog dialog(settings, P().rRunTimeUI(), P().rModel());
    const struct {
        int iKey;
        const char* sExpected;
    } cases[] = {{118, "smith"}, {119, "Smith"}};
    for (const auto& c : cases) {
        dialog.EV_StoreHeading();
        dialog.pRowBox(0)->SetText("smith");
        int iKey = c.iKey;
        dialog.rHeadingForm().Events().KeyUp(iKey, 0);
        EXPECT_EQ(dialog.pRowBox(0)->Text(), c.sExpected) << c.iKey;
        dialog.pCancel()->Press();
    }
}

TEST_F(Heading, ShiftCtrlF3ClearsTheIdSection) {
    // With the prefix "Zz" and the counter 7 stored, the next id is the prefix followed by the
    // counter plus one, padded to ten digits: "Zz0000000008".
    plat::SaveSetting(ResidentialEdition().sAppName, "LUID", "sChar", "Zz");
    plat::SaveSetting(ResidentialEdition().sAppName, "LUID", "lLuid", "7");
    EXPECT_EQ(P().rModel().sNewLUID(), "Zz0000000008");
    D().EV_StoreHeading();
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    int iKey = 114;
    // Shift alone shows nothing; Shift, Ctrl and Alt together still clear, so Alt does not stop
    // the clearing while Shift and Ctrl are both held.
    D().EV_KeyUp(iKey, plat::vbShiftMask); // Shift alone: nothing
    D().EV_KeyUp(iKey, plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].sPrompt, "You are about to clear LUID");
    EXPECT_EQ(plat::GetSetting(ResidentialEdition().sAppName, "LUID", "sChar"), "");
    // The next id starts a new prefix rather than finishing the cleared block.
    // Draws 0 and 0 give the letters "AA", 0.5 the start 500000.
    int iDraw = 0;
    // ++iDraw is 1 and 2 on the first two calls, which return 0.0, and 3 or more after that, which
    // return 0.5.
    CLUID::SetRandomSource([&iDraw] { return ++iDraw < 3 ? 0.0 : 0.5; });
    EXPECT_EQ(P().rModel().sNewLUID(), "AA0000500001");
    CLUID::SetRandomSource({});
    D().pCancel()->Press();
}

// F3 clears the id section only with Shift and Ctrl held together: with one of them, with
// Alt, or alone it leaves the section and the next id as they were.
TEST_F(Heading, F3WithoutShiftAndCtrlTogetherLeavesTheIdSection) {
    plat::SaveSetting(ResidentialEdition().sAppName, "LUID", "sChar", "Zz");
    plat::SaveSetting(ResidentialEdition().sAppName, "LUID", "lLuid", "7");
    D().EV_StoreHeading();
    const struct {
        const char* sName;
        int iShift;
    } cases[] = {
        {"F3", 0},
        {"Ctrl+F3", plat::vbCtrlMask},
        {"Shift+F3", plat::vbShiftMask},
        {"Alt+F3", plat::vbAltMask},
        {"Ctrl+Alt+F3", plat::vbCtrlMask | plat::vbAltMask},
        {"Shift+Alt+F3", plat::vbShiftMask | plat::vbAltMask},
    };
    // Nothing is queued here; each combination must leave Shown() empty and the prefix "Zz" in
    // place.
    DialogQueue dialogs;
    for (const auto& c : cases) {
        int iKey = 114;
        D().EV_KeyUp(iKey, c.iShift);
        EXPECT_TRUE(dialogs.Shown().empty()) << c.sName;
        EXPECT_EQ(plat::GetSetting(ResidentialEdition().sAppName, "LUID", "sChar"), "Zz")
            << c.sName;
    }
    EXPECT_EQ(P().rModel().sNewLUID(), "Zz0000000008");
    D().pCancel()->Press();
}

// A second heading command while the form is open keeps the same OK button and the same number of
// text boxes; the slogan command instead switches the form to slogan mode and drops the text typed
// into row 2 without storing it.
TEST_F(Heading, ASecondCommandReusesTheOpenDialog) {
    D().EV_StoreHeading();
    frmHeading& f = D().rHeadingForm();
    plat::CommandButton* pOK = D().pOK();
    const int iBoxes = f.txt().Count();
    D().EV_StoreHeading();
    EXPECT_EQ(D().pOK(), pOK);
    EXPECT_EQ(f.txt().Count(), iBoxes); // nothing loaded twice
    // The other mode replaces it, as Cancel would.
    D().pRowBox(2)->SetText("not stored");
    Slogan();
    EXPECT_EQ(f.Caption(), "Set the Slogan");
    EXPECT_EQ(f.txt().Count(), 2); // the design element and the slogan box
    EXPECT_EQ(S().sHeading(2), "");
    D().pCancel()->Press();
}

// With no job loaded, the Job Folder menu item answers with the quoted prompt; with the building
// id set to "NewJob", the command still shows a box and the job folder stays as it was.
TEST_F(Heading, JobFolderNeedsAnOpenJob) {
    const QString sOld = S().sJobDir();
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    P().rMain().MenuItem("mnuJobDir").Click();
    EXPECT_EQ(dialogs.sLastPrompt(), "Please either start this job, or load in an existing job "
                                     "before setting the Job Folder.");
    Store().SetsBuildingLUID("NewJob");
    dialogs.ExpectMsgBox(plat::vbOK);
    P().rBrain().EV_StoreJobDir();
    EXPECT_EQ(S().sJobDir(), sOld);
}

// The folder comes from a save dialog: the first answer cancels and changes nothing, and the
// second names a file in the new folder, of which only the folder counts.
TEST_F(Heading, JobFolderMovesTheOpenJob) {
    auto rJob = NewJob("Pat O'Neil");
    const QString sOldFile = P().rDataMgr().sJobFile();
    const QString sNew = mDir.path() + "/Jobs2/";
    QDir().mkpath(sNew);
    {
        CommonDialogQueue saves;
        saves.ExpectSave(std::nullopt); // Cancel: nothing changes
        P().rBrain().EV_StoreJobDir();
        EXPECT_EQ(S().sJobDir(), msJobDir);
        saves.ExpectSave(sNew + "anything.rld");
        P().rBrain().EV_StoreJobDir();
        ASSERT_EQ(saves.Saves().size(), 2u);
        EXPECT_EQ(saves.Saves()[1].sInitDir, msJobDir);
        // The dialog opens in the current job folder with a file name made from the job name, "Pat
        // O'Neil" giving "Pat_O_Neil".
        EXPECT_EQ(saves.Saves()[1].sFileName, msJobDir + "Pat_O_Neil");
    }
    // After the move, a sysres folder and current.bak exist in the new folder, the job file stands
    // there under its old name and is gone from the old place, and the data manager points at the
    // new path.
    EXPECT_EQ(S().sJobDir(), sNew);
    EXPECT_TRUE(QFileInfo(sNew + "sysres").isDir());
    EXPECT_TRUE(QFileInfo::exists(sNew + QFileInfo(sOldFile).fileName()));
    EXPECT_TRUE(QFileInfo::exists(sNew + "current.bak"));
    EXPECT_FALSE(QFileInfo::exists(sOldFile));
    EXPECT_EQ(P().rDataMgr().sJobFile(), sNew + QFileInfo(sOldFile).fileName());
}

// The job folder in force chosen again through a link to it: nothing moves and nothing is
// said (the job's own lock there is not another program's).
TEST_F(Heading, JobFolderChosenAgainThroughALinkToItKeepsTheJob) {
    auto rJob = NewJob("Pat O'Neil");
    const QString sFile = P().rDataMgr().sJobFile();
    const QString sLinked = mDir.path() + "/linked jobs";
    ASSERT_TRUE(QFile::link(QDir(msJobDir).absolutePath(), sLinked));
    {
        CommonDialogQueue saves;
        saves.ExpectSave(sLinked + "/anything.rld");
        P().rBrain().EV_StoreJobDir();
    }
    EXPECT_EQ(S().sJobDir(), msJobDir);
    EXPECT_EQ(P().rDataMgr().sJobFile(), sFile);
    EXPECT_TRUE(QFileInfo(sFile).isFile());
    EXPECT_EQ(P().rDataMgr().ListJobFiles(jlvActive), QStringList{QFileInfo(sFile).fileName()});
}

// A job kept in another place behind a link holding a way from the job folder: Set Job
// Folder moves it as a link that leads to the same file from the new folder, nothing said,
// and the new folder's job list shows it.
TEST_F(Heading, JobFolderMovesAJobBehindARelativeLinkLeadingToItsFile) {
    auto rJob = NewJob("Pat O'Neil");
    const QString sOwn = P().rDataMgr().sJobFile();
    const QString sName = QFileInfo(sOwn).fileName();
    CloseJob();
    const QString sFile = MoveBehindALink(sOwn, mDir.path() + "/away/", "pat.rld", true);
    ASSERT_TRUE(P().rDataMgr().bLoadJob(sName));
    const QString sNew = mDir.path() + "/elsewhere/Jobs2/";
    QDir().mkpath(sNew);
    {
        CommonDialogQueue saves;
        saves.ExpectSave(sNew + "anything.rld");
        P().rBrain().EV_StoreJobDir();
    }
    EXPECT_EQ(S().sJobDir(), sNew);
    EXPECT_EQ(P().rDataMgr().sJobFile(), sNew + sName);
    // The new entry is a link that resolves to the same file as the job moved away, and the old
    // entry is no longer a link.
    EXPECT_TRUE(bIsSymLink(sNew + sName));
    EXPECT_EQ(QFileInfo(sNew + sName).canonicalFilePath(), QFileInfo(sFile).canonicalFilePath());
    EXPECT_FALSE(bIsSymLink(sOwn));
    EXPECT_EQ(P().rDataMgr().ListJobFiles(jlvActive), QStringList{sName});
}

} // namespace

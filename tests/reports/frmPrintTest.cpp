// The preview window laid out by the screen device, its keys and its buttons, offscreen.

#include "ReporterFixture.h"

#include "reports/frmPrint.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScrollBar.h"

#include <QApplication>
#include <QTimer>

namespace {

// The form itself is made the reporter's preview, so EV_ViewReport lays out and shows this
// frmPrint.
class frmPrintTest : public ReporterFixture {
protected:
    frmPrintTest() {
        mpPreview = &mForm;
        AddSmallHouse();
    }

    // Runs the view command; aAct runs once the modal window is up, then it is closed.
    void View(const std::function<void()>& aAct, int aiLines = 60) {
        // The ByComponent body is given aiLines lines. With 60 lines the paper is two pages (1584)
        // high; with 3 lines it is one page.
        mReporter.SetKindHooks(ResReportKind::ByComponent, Lines(aiLines));
        // The zero-delay timer fires inside the modal loop that EV_ViewReport enters, so aAct sees
        // the window up. Pressing Close afterwards ends that loop, unless aAct has already
        // unloaded the form.
        QTimer::singleShot(0, [this, aAct] {
            aAct();
            if (mForm.IsLoaded()) {
                mForm.cmdClose->SetValue(true);
            }
        });
        mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    }

    // PreviewKeyDown takes the key code by reference, so the code is copied to a local first. The
    // tests pass 2 in aiShift for Ctrl.
    void Key(int aiKeyCode, int aiShift = 0) {
        int key = aiKeyCode;
        mForm.PreviewKeyDown(key, aiShift);
    }

    // The screen is 1024 by 768 pixels at 15 twips each. The window's expected height, 90 percent
    // of 768*15 twips, comes from this.
    plat::ScreenOverride mScreen{15, 1024, 768};
    frmPrint mForm{mReporter};
};

TEST_F(frmPrintTest, LaidOutAtNinetyPercentWithTheViewportAndBars) {
    View([this] {
        EXPECT_EQ(mForm.Caption(), "Quorvent Residential 4.0 Report");
        EXPECT_NEAR(mForm.Width(), 12960, 15);
        EXPECT_NEAR(mForm.Height(), 0.9 * 768 * 15, 15);
        EXPECT_EQ(mForm.picView->Left(), 14);
        EXPECT_EQ(mForm.picView->Top(), 29);
        EXPECT_EQ(mForm.picView->Width(), 612);
        EXPECT_NEAR(mForm.picView->Height(), mForm.ScaleHeight() - 54, 0.5);
        EXPECT_EQ(mForm.picPaper->Height(), 1584); // two pages
        // The scroll range is the paper height minus the viewport height, rounded. At Max, the
        // bottom of the paper meets the bottom of the viewport.
        EXPECT_EQ(mForm.VScrollView->Max(),
                  static_cast<int>(std::lround(1584 - mForm.picView->Height())));
        EXPECT_EQ(mForm.VScrollView->SmallChange(), 72);
        EXPECT_EQ(mForm.VScrollView->LargeChange(), 216);
        EXPECT_FALSE(mForm.HScrollView->Visible());
        EXPECT_TRUE(mForm.cmdPrint->Enabled());
        EXPECT_TRUE(mForm.cmdPDF->Enabled());
    });
    EXPECT_FALSE(mForm.IsLoaded()); // Close hides and unloads
}

TEST_F(frmPrintTest, KeysScrollThePaperAndStopAtTheEnds) {
    View([this] {
        const int vmax = mForm.VScrollView->Max();
        const double h = mForm.picView->Height();
        Key(40); // Down: a fifth of the viewport
        // A Down step is a fifth of the viewport, rounded half to even. The paper's Top then moves
        // by the negative of the bar's value.
        EXPECT_EQ(mForm.VScrollView->Value(), static_cast<int>(plat::dRoundHalfEven(0.2 * h)));
        EXPECT_EQ(mForm.picPaper->Top(), -mForm.VScrollView->Value());
        // Ten Page Downs more than cover the range, so Value must stop at vmax.
        for (int i = 0; i < 10; ++i) {
            Key(34); // Page Down
        }
        EXPECT_EQ(mForm.VScrollView->Value(), vmax);
        Key(36, 2); // Ctrl+Home
        EXPECT_EQ(mForm.VScrollView->Value(), 0);
        EXPECT_EQ(mForm.picPaper->Top(), 0);
        Key(35); // End alone: not the window's key
        EXPECT_EQ(mForm.VScrollView->Value(), 0);
        Key(35, 2); // Ctrl+End
        EXPECT_EQ(mForm.VScrollView->Value(), vmax);
        Key(39); // Right without a horizontal bar
        EXPECT_EQ(mForm.HScrollView->Value(), 0);
    });
}

TEST_F(frmPrintTest, AOnePageReportInATallViewportDoesNotScroll) {
    // A 1600-pixel-high screen and three lines give a viewport taller than the paper, so Max is 0
    // and Page Down cannot move it.
    plat::ScreenOverride tall{15, 1280, 1600};
    View(
        [this] {
            EXPECT_EQ(mForm.VScrollView->Max(), 0);
            Key(34);
            EXPECT_EQ(mForm.VScrollView->Value(), 0);
            EXPECT_EQ(mForm.picPaper->Top(), 0);
        },
        3);
}

TEST_F(frmPrintTest, NotAvailableDisablesBothButtons) {
    // With the host in error, the preview disables Print and PDF. The second View shows that the
    // state does not carry over.
    mHost.mbError = true;
    View([this] {
        EXPECT_FALSE(mForm.cmdPrint->Enabled());
        EXPECT_FALSE(mForm.cmdPDF->Enabled());
    });
    // The next preview is laid out afresh with its buttons on.
    mHost.mbError = false;
    View([this] { EXPECT_TRUE(mForm.cmdPrint->Enabled()); });
}

TEST_F(frmPrintTest, SaveToPdfFromTheOpenPreview) {
    CommonDialogQueue dialogs;
    // The save dialog's answer is queued before the preview opens. Pressing PDF inside the preview
    // then produces the recording, which holds the second page's header.
    dialogs.ExpectSave(mTemp.filePath("open.pdf"));
    View([this] { mForm.cmdPDF->SetValue(true); });
    ASSERT_NE(mpPdfRecording, nullptr);
    EXPECT_NE(mpPdfRecording->Find("Page 2"), nullptr);
}

} // namespace

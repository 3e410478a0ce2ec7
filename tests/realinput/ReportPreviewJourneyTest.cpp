// The report preview under real keys: a three-page report in the preview window, scrolled
// with Page Down, Ctrl+End, Ctrl+Home and the arrows as a user types them, then closed
// with a click on "Close"; and a report of sixty pages in a preview without a page limit,
// whose last page Ctrl+End brings into view.

#include "RealInput.h"

#include "reports/frmPrint.h"
#include "reports/ReporterFixture.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ScrollBar.h"

#include <cmath>
#include <QTimer>

namespace realinput {
namespace {

class ReportPreviewJourney : public ReporterFixture {
protected:
    ReportPreviewJourney() {
        mpPreview = &mForm;
        AddSmallHouse();
        mReporter.SetKindHooks(ResReportKind::ByComponent, Lines(120));
    }
    int V() const { return mForm.VScrollView->Value(); }

    frmPrint mForm{mReporter};
};

TEST_F(ReportPreviewJourney, KeysScrollThePaperWithinItsRange) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    bool journeyRan = false;
    QTimer::singleShot(0, [&] {
        // Whatever fails, the window is closed so the view command returns.
        if (!WaitUntil([&] { return mForm.Visible() && mForm.Window()->isActiveWindow(); }, 5000)) {
            ADD_FAILURE() << "the preview did not become the active window";
            mForm.cmdClose->SetValue(true);
            return;
        }
        journeyRan = true;
        const int vmax = mForm.VScrollView->Max();
        const int fifth = static_cast<int>(plat::dRoundHalfEven(0.2 * mForm.picView->Height()));
        EXPECT_GT(vmax, 0);
        EXPECT_EQ(mForm.picPaper->Height(), 3 * 792);

        Key("Next");
        EXPECT_EQ(V(), static_cast<int>(plat::dRoundHalfEven(mForm.picView->Height())));
        for (int i = 0; i < 8; ++i) {
            Key("Next");
        }
        EXPECT_EQ(V(), vmax); // Page Down stops at the maximum
        Key("ctrl+Home");
        EXPECT_EQ(V(), 0);
        EXPECT_EQ(mForm.picPaper->Top(), 0);
        Key("Down");
        EXPECT_EQ(V(), fifth);
        EXPECT_EQ(mForm.picPaper->Top(), -fifth);
        Key("Up");
        EXPECT_EQ(V(), 0);
        Key("ctrl+End");
        EXPECT_EQ(V(), vmax);
        Key("Right Left"); // no horizontal bar: ignored
        EXPECT_EQ(mForm.HScrollView->Value(), 0);
        Click(mForm.cmdClose->Widget());
        if (!WaitUntil([&] { return !mForm.IsLoaded(); })) {
            ADD_FAILURE() << "Close did not close the preview";
            mForm.cmdClose->SetValue(true);
        }
    });
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    EXPECT_TRUE(journeyRan);
    EXPECT_FALSE(mForm.IsLoaded());
}

// Sixty pages lie far past what a 16-bit scroll range could reach (about 41 pages).
TEST_F(ReportPreviewJourney, APreviewWithoutALimitReachesItsLastPage) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    constexpr int kPages = 60;
    ReportSet set = mReporter.rReportSet();
    set.fnPreviewPages = {};
    mReporter.SetReportSet(std::move(set));
    ReportKindHooks hooks;
    hooks.fnBody = [](CReporter&, IReportDevice& dev) {
        // Lines down to 600 points into the last page.
        for (int i = 1; dev.lPageNum() < kPages || dev.CurY() < 792 * (kPages - 1) + 600; ++i) {
            dev.LPrint("Line " + QString::number(i), 0);
            dev.LF();
        }
        dev.LPrint(QStringLiteral("The last line"), 0);
    };
    mReporter.SetKindHooks(ResReportKind::ByComponent, hooks);
    bool journeyRan = false;
    QTimer::singleShot(0, [&] {
        if (!WaitUntil([&] { return mForm.Visible() && mForm.Window()->isActiveWindow(); }, 5000)) {
            ADD_FAILURE() << "the preview did not become the active window";
            mForm.cmdClose->SetValue(true);
            return;
        }
        journeyRan = true;
        EXPECT_EQ(mForm.picPaper->Height(), kPages * 792);
        const int vmax = mForm.VScrollView->Max();
        EXPECT_EQ(vmax, static_cast<int>(std::lround(kPages * 792 - mForm.picView->Height())));
        Key("ctrl+End");
        EXPECT_EQ(V(), vmax);
        EXPECT_EQ(mForm.picPaper->Top(), -vmax);
        Settle(150);
        SaveScreen(QStringLiteral("preview-last-of-sixty-pages"));
        Key("ctrl+Home");
        EXPECT_EQ(V(), 0);
        Click(mForm.cmdClose->Widget());
        if (!WaitUntil([&] { return !mForm.IsLoaded(); })) {
            ADD_FAILURE() << "Close did not close the preview";
            mForm.cmdClose->SetValue(true);
        }
    });
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    EXPECT_TRUE(journeyRan);
    EXPECT_EQ(mReporter.rDevice()->lPageNum(), kPages);
}

} // namespace
} // namespace realinput

// The preview's device: pages one under the other, break marks, the page limit and the
// fitting helpers.

#include "ReportFakes.h"

#include "reports/cDevScreen.h"

#include <gtest/gtest.h>

namespace {

class ScreenDeviceTest : public ::testing::Test {
protected:
    ScreenDeviceTest() : mDevice(mPager, mPreview, [this] { return msMaxPages; }) {
        mDevice.Constructor();
        mDevice.SetFontStyle(2);
        // Each new page's header is one line at its top margin.
        mPager.mfnOnBreak = [this] {
            mDevice.LPrint("Page " + QString::number(mDevice.lPageNum()));
            mDevice.LF();
        };
    }

    // Lines from the top of page 1 until the report has reached the page given (or the
    // limit stopped it).
    void DrawPages(int aiPages) {
        mDevice.SetToTopMarg();
        for (int line = 0; mDevice.lPageNum() <= aiPages && line < 1000; ++line) {
            if (mDevice.lPageNum() == aiPages && mDevice.CurY() > mDevice.lTopMarg() + 100) {
                break;
            }
            mDevice.LPrint("line " + QString::number(line));
            mDevice.LF();
            if (mDevice.bOutOfSpace()) {
                break;
            }
        }
    }

    CountingPager mPager;
    FakePreview mPreview;
    QString msMaxPages = "3";
    cDevScreen mDevice;
};

TEST_F(ScreenDeviceTest, PagesStackOnOnePaperWithBreakMarksAndALabel) {
    DrawPages(2);
    EXPECT_EQ(mDevice.lPageNum(), 2);
    EXPECT_EQ(mDevice.lTopMarg(), 846);
    EXPECT_EQ(mDevice.lBottomMarg(), 1494);
    EXPECT_EQ(mPreview.mdHeight, 1584);
    // The line that broke the page was at 714 (the first y past 702).
    const auto lines = mPreview.mPaper.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->dX, 0);
    EXPECT_EQ(lines[0]->dX2, 236);
    EXPECT_EQ(lines[1]->dX, 358);
    EXPECT_EQ(lines[1]->dX2, 612);
    EXPECT_EQ(lines[0]->dY, 714 + 72);
    EXPECT_EQ(lines[0]->lColor, 0x808080);
    const SurfaceCall* label = mPreview.mPaper.Find("New Page");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->dY, 786 - 8); // half the window font's line above the marks
    EXPECT_EQ(label->dX, 278);     // "New Page" is 37.5 wide, rounded to 38
    EXPECT_EQ(mPreview.mPaper.Find("Page 2")->dY, 846);
}

TEST_F(ScreenDeviceTest, TheLimitDrawsTwoLinesAndThenNothing) {
    DrawPages(5);
    EXPECT_TRUE(mDevice.bOutOfSpace());
    EXPECT_EQ(mPager.miBreaks, 2); // headers of pages 2 and 3 only
    EXPECT_EQ(mPreview.mdHeight, 3 * 792);
    const SurfaceCall* first = mPreview.mPaper.Find("Only first 3 pages shown on screen.");
    const SurfaceCall* second =
        mPreview.mPaper.Find("Please click on Print Report to see full report");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->dY - first->dY, 12);
    EXPECT_TRUE(first->font.bBold);
    EXPECT_GT(first->dY, 2 * 792 + 702); // at the foot of page 3

    // From now on the drawing members change nothing; the position itself still moves.
    const size_t calls = mPreview.mPaper.Calls().size();
    const int32_t y = mDevice.CurY();
    mDevice.LPrint("more");
    mDevice.RPrint("more", 40);
    mDevice.LPrintCenter("more");
    mDevice.LF(3);
    mDevice.Separator();
    mDevice.VertSeparatorBlack(3, 100);
    mDevice.MakeNewPage();
    EXPECT_EQ(mPreview.mPaper.Calls().size(), calls);
    EXPECT_EQ(mDevice.CurY(), y);
    mDevice.SetCurY(5);
    EXPECT_EQ(mDevice.CurY(), 5);
}

TEST_F(ScreenDeviceTest, LimitOneStopsAtTheFirstBreak) {
    msMaxPages = "1";
    DrawPages(2);
    EXPECT_TRUE(mDevice.bOutOfSpace());
    EXPECT_EQ(mPager.miBreaks, 0);
    EXPECT_EQ(mPreview.mdHeight, 792);
    EXPECT_NE(mPreview.mPaper.Find("Only first 1 pages shown on screen."), nullptr);
}

TEST_F(ScreenDeviceTest, TheLimitIsAWholeNumberOfAtLeastOne) {
    const std::pair<const char*, int32_t> limits[] = {
        {"3", 3}, {"2.5", 2}, {"3.5", 4}, {"50", 50}, {"0", 1}, {"-4", 1}, {"", 1}, {"lots", 1}};
    for (const auto& [stored, pages] : limits) {
        msMaxPages = stored;
        EXPECT_EQ(mDevice.iMaxPages(), pages) << '"' << stored << '"';
    }
}

TEST_F(ScreenDeviceTest, PageUsedIsThePercentOfTheCurrentPage) {
    const std::pair<int32_t, int32_t> cases[] = {{846, 7}, {1188, 50}, {2373, 0}, {0, 0}};
    for (const auto& [y, used] : cases) {
        mDevice.SetCurY(y);
        EXPECT_EQ(mDevice.PageUsed(), used) << "y " << y;
    }
}

TEST_F(ScreenDeviceTest, StartAgainLeavesOneBlankPage) {
    DrawPages(3);
    ASSERT_EQ(mDevice.lPageNum(), 3);
    mDevice.StartAgain();
    EXPECT_TRUE(mPreview.mPaper.Calls().empty());
    EXPECT_EQ(mPreview.mdHeight, 792);
    EXPECT_EQ(mDevice.lPageNum(), 1);
    EXPECT_EQ(mDevice.CurY(), 54);
    EXPECT_EQ(mDevice.lTopMarg(), 54);
    EXPECT_EQ(mDevice.lBottomMarg(), 702);
}

} // namespace

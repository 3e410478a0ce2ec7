/*
 * Tests the temperature-difference block: a caption over a winter column and a summer column, each
 * a label and a combo of whole degrees. The block is built hidden inside the wall frame by
 * rLoadTD, or constructed and then placed with Draw. Draw's layout rests on lHalfWidth, which is
 * checked on its own first.
 */
#include "PanelPartsR.h"

#include "panels/CWallPanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "ui/CCleaner.h"
#include "ui/CTempDiff.h"

namespace {

class TempDiff : public PanelFixture<PanelPartsR> {
protected:
    // The fixture's frame 14 serves as the wall frame every block is placed in.
    plat::Frame& Wall() { return *Frame(14); }
};

TEST(TempDiffHalf, ColumnsSplitTheWidthLessTheGapHalvesToEven) {
    const std::pair<int32_t, int32_t> rows[] = {
        {3000, 1490}, {3001, 1490}, {3003, 1492}, {4875, 2428}, {20, 0}};
    for (const auto& [width, half] : rows)
        EXPECT_EQ(CTempDiff::lHalfWidth(width), half) << width;
}

TEST_F(TempDiff, BuildsHiddenWithTwoListsOfDegrees) {
    auto td = CTempDiff::rLoadTD(mMain, mRunTimeUI, CWallPanel::TempDiffText(), &Wall());
    EXPECT_FALSE(td->bVisible());
    EXPECT_EQ(td->rTempDiffFra()->GetContainer(), &Wall());
    EXPECT_EQ(td->rCaption()->Tag(), "TempD");
    EXPECT_EQ(td->rCaption()->Caption(), "5. Enter actual temperature difference.");
    EXPECT_EQ(td->rWinterLabel()->Caption(), "Winter");
    EXPECT_EQ(td->rWinterLabel()->Tag(), "TempDWinter");
    EXPECT_EQ(td->rSummerLabel()->Caption(), "Summer");
    EXPECT_EQ(td->rSummerLabel()->Tag(), "TempDSummer");
    for (plat::ComboBox* p : {td->rWinterList(), td->rSummerList()}) {
        // ASSERT guards List(10) below. The checked items are 0, 15 and 50 at indexes 0, 3 and 10.
        ASSERT_EQ(p->ListCount(), 11);
        EXPECT_EQ(p->List(0), "0");
        EXPECT_EQ(p->List(3), "15");
        EXPECT_EQ(p->List(10), "50");
        EXPECT_EQ(p->ListIndex(), -1);
        EXPECT_EQ(p->HelpContextID(), enInputWhole);
        EXPECT_EQ(p->GetContainer(), td->rTempDiffFra());
    }
    EXPECT_EQ(td->rWinterList()->Tag(), "TempDWinter");
    EXPECT_EQ(td->rSummerList()->Tag(), "TempDSummer");

    // A value that is not an item shows and reads back as written.
    td->sWinterTD("22");
    // Neither 22 nor 10 is a list item, yet both are read back as written.
    td->sSummerTD("10");
    EXPECT_EQ(td->sWinterTD(), "22");
    EXPECT_EQ(td->sSummerTD(), "10");
    td->bVisible(true);
    EXPECT_TRUE(td->bVisible());
    td->bVisible(false);
    EXPECT_FALSE(td->bVisible());
}

TEST_F(TempDiff, DrawLoadsOnceAndLaysTwoColumnsUnderTheCaption) {
    CTempDiff td(mMain, mRunTimeUI, CWallPanel::TempDiffText());
    const int frames = mMain.RegFra().Count();
    // The second Draw adds no frame, and its top of 3100 replaces 3000.
    td.Draw(4200, 3000, 3000, &Wall());
    td.Draw(4200, 3100, 3000, &Wall());
    EXPECT_EQ(mMain.RegFra().Count(), frames + 1);
    const float fCH = td.rCaption()->Height();
    EXPECT_EQ(td.rTempDiffFra()->Left(), 4200);
    EXPECT_EQ(td.rTempDiffFra()->Top(), 3100);
    EXPECT_EQ(td.rTempDiffFra()->Width(), 3000);
    EXPECT_EQ(td.rCaption()->Width(), 3000);
    // The labels sit one caption height down and the lists two. The summer column starts at 1510,
    // which is the 1490 half plus the 20 gap.
    EXPECT_EQ(td.rWinterLabel()->Top(), fCH);
    EXPECT_EQ(td.rWinterLabel()->Width(), 1490);
    EXPECT_EQ(td.rSummerLabel()->Left(), 1510);
    EXPECT_EQ(td.rWinterList()->Top(), 2 * fCH);
    EXPECT_EQ(td.rSummerList()->Left(), 1510);
    EXPECT_EQ(td.rSummerList()->Width(), 1490);
    // The frame ends exactly at the bottom of the summer list.
    EXPECT_EQ(td.rTempDiffFra()->Height(), td.rSummerList()->Top() + td.rSummerList()->Height());
}

} // namespace

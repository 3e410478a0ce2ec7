#include "ui/CToolButton.h"

#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "support/QtPrinters.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A bar whose buttons get chosen natural widths: captions of blanks are measured by the
// bar, so each button is given a caption whose width makes the natural width wanted.
class ToolBar : public ::testing::Test {
protected:
    ToolBar() {
        form.Load();
        bar = &form.Add(std::make_unique<plat::PictureBox>("picBar"));
        bar->SetBorderStyle(0);
    }
    ~ToolBar() override { form.Unload(); }

    // Adds a button and forces its natural width.
    plat::CommandButton& AddButton(CToolButton& arTool, int16_t aiNatural) {
        auto& b = form.Add(std::make_unique<plat::CommandButton>("cmd"));
        b.SetContainer(bar);
        b.SetHeight(330);
        // An empty caption measures 0, so the natural width is 300; the rest comes from a
        // caption of 'l's sized to the width wanted.
        QString sCaption;
        while (bar->TextWidth(sCaption + 'l') + 300 <= aiNatural)
            sCaption += 'l';
        b.SetCaption(sCaption);
        arTool.LoadButtonArray(b);
        buttons.push_back(&b);
        return b;
    }
    // Sets the bar so that the available width (inner width - 1 pixel) is exact.
    void SetAvailable(float afTwips) { bar->SetWidth(afTwips + 15); }

    plat::ScreenOverride screen{15};
    plat::Form form{"frmBars"};
    plat::PictureBox* bar = nullptr;
    std::vector<plat::CommandButton*> buttons;
};

// Natural widths are measured in the bar's font, so the helper only comes close to the
// width asked for; the checks read the natural widths back.
TEST_F(ToolBar, OneRowStretchesNarrowButtonsInWholePixels) {
    CToolButton tool;
    AddButton(tool, 450);
    AddButton(tool, 400);
    AddButton(tool, 100);
    const int16_t w0 = tool.iNaturalWidth(0), w1 = tool.iNaturalWidth(1),
                  w2 = tool.iNaturalWidth(2);
    SetAvailable(1000);
    tool.ReDraw();
    EXPECT_FALSE(tool.bTwoRows());
    EXPECT_EQ(bar->Height(), 330 + 60);
    // The first share (333 -> 330) is no wider than the first two buttons, so they keep
    // their natural widths; the third takes the rest, moved to a whole pixel.
    ASSERT_GE(w0, 330);
    ASSERT_GE(w1, 330);
    ASSERT_LT(w2, 330);
    const double dRest = 1000.0 - w0 - w1;
    const float fShare = static_cast<float>(std::lround(std::lround(dRest) / 15.0) * 15);
    EXPECT_EQ(buttons[0]->Width(), w0);
    EXPECT_EQ(buttons[1]->Width(), w1);
    EXPECT_EQ(buttons[2]->Width(), std::max<float>(fShare, w2));
    EXPECT_EQ(buttons[0]->Left(), 0);
    EXPECT_EQ(buttons[1]->Left(), w0);
    EXPECT_EQ(buttons[2]->Left(), w0 + w1);
    for (auto* b : buttons) {
        EXPECT_EQ(b->Top(), 0);
        EXPECT_EQ(b->Height(), 330);
        EXPECT_FALSE(b->TabStop());
    }
}

TEST_F(ToolBar, FourEqualButtonsSplitAfterTheSecond) {
    CToolButton tool;
    tool.bTwoRowsAllowed(true);
    for (int i = 0; i < 4; ++i)
        AddButton(tool, 400);
    EXPECT_EQ(tool.iLastDexOnTop(), 1);
    SetAvailable(tool.iNaturalWidth(0) * 3);
    tool.ReDraw();
    EXPECT_TRUE(tool.bTwoRows());
    EXPECT_EQ(bar->Height(), 2 * 330 + 60);
    EXPECT_EQ(buttons[0]->Top(), 0);
    EXPECT_EQ(buttons[1]->Top(), 0);
    EXPECT_EQ(buttons[2]->Top(), 330);
    EXPECT_EQ(buttons[3]->Top(), 330);
    EXPECT_EQ(buttons[2]->Left(), 0);
    // Both rows end at the same right edge.
    EXPECT_EQ(buttons[3]->Left() + buttons[3]->Width(), buttons[1]->Left() + buttons[1]->Width());
}

// A first button wider than half of all keeps the top row from being empty.
TEST_F(ToolBar, AWideFirstButtonStillHasTheTopRow) {
    CToolButton tool;
    tool.bTwoRowsAllowed(true);
    AddButton(tool, 2000);
    AddButton(tool, 300);
    AddButton(tool, 300);
    EXPECT_EQ(tool.iLastDexOnTop(), 0);
    SetAvailable(1500);
    tool.ReDraw();
    EXPECT_TRUE(tool.bTwoRows());
    EXPECT_EQ(buttons[0]->Top(), 0);
    EXPECT_EQ(buttons[1]->Top(), 330);
}

// A share moved up to the nearest whole pixel, times every stretched button, would carry
// the row past the bar's edge (16 buttons on 19,185 twips: 1,199 -> 1,200; with four wide
// ones the share of the other twelve, 1,117.5, becomes 1,125, six pixels too many). The
// row never ends past the available width; each stretched button is at most one pixel
// narrower than another, and none is below its natural width.
TEST_F(ToolBar, ARowNeverRunsPastTheAvailableWidth) {
    struct Case {
        std::vector<int16_t> aiNatural;
        float fAvailable;
        bool bTwoRowsAllowed;
    };
    const std::vector<int16_t> aiRes{945, 2025, 750, 735, 1155, 780, 1335, 1260,
                                     645, 735,  945, 855, 1065, 690, 1050, 765};
    const Case cases[] = {
        {std::vector<int16_t>(16, 300), 19185, false},
        {aiRes, 19185, true},
        {aiRes, 19185 + 7 * 15, true},
        {{300, 300, 300}, 1005, false},
        {{2000, 300, 300, 300}, 3105, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aiNatural.size() << " buttons on " << c.fAvailable);
        for (plat::CommandButton* b : buttons)
            b->SetVisible(false);
        buttons.clear();
        CToolButton tool;
        tool.bTwoRowsAllowed(c.bTwoRowsAllowed);
        for (int16_t iNatural : c.aiNatural)
            AddButton(tool, iNatural);
        SetAvailable(c.fAvailable);
        ASSERT_EQ(bar->ScaleWidth() - 15, c.fAvailable);
        tool.ReDraw();
        ASSERT_FALSE(tool.bTwoRows());
        float fShare = 0;
        for (int i = 0; i < tool.iCount(); ++i) {
            const plat::CommandButton& b = *buttons[i];
            EXPECT_GE(b.Width(), tool.iNaturalWidth(i)) << i;
            EXPECT_EQ(b.Left(), i == 0 ? 0.0f : buttons[i - 1]->Left() + buttons[i - 1]->Width());
            if (b.Width() > tool.iNaturalWidth(i))
                fShare = std::max(fShare, b.Width());
        }
        for (int i = 0; i < tool.iCount(); ++i) {
            if (buttons[i]->Width() > tool.iNaturalWidth(i)) {
                EXPECT_GE(buttons[i]->Width(), fShare - 15) << i;
            }
        }
        const float fRight = buttons.back()->Left() + buttons.back()->Width();
        EXPECT_LE(fRight, c.fAvailable);
        EXPECT_GT(fRight, c.fAvailable - 15 * static_cast<float>(tool.iCount()));
    }
}

TEST_F(ToolBar, ABarThatMayNotWrapRunsPastItsEdge) {
    CToolButton tool;
    AddButton(tool, 900);
    AddButton(tool, 900);
    SetAvailable(1000);
    tool.ReDraw();
    EXPECT_FALSE(tool.bTwoRows());
    EXPECT_EQ(buttons[1]->Left(), tool.iNaturalWidth(0));
    EXPECT_EQ(buttons[1]->Width(), tool.iNaturalWidth(1));
}

} // namespace

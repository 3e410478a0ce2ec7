// The volume widget (pieces added, modes, suggestions across the run) and the commercial
// area transfers (a job's first ceiling, the rectangles fed to the suggestions).

#include "PanelPartsC.h"

#include "commercial/panels/AreaTransferC.h"
#include "model/CAreaInfo.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/ImageList.h"

#include <limits>

namespace {

class Volume : public PanelFixture<PanelPartsC> {
protected:
    // A floor of the job, of that area.
    void AddFloor(float afArea) {
        auto floor = mModel.rNewItem(ctFloor, QStringLiteral("fixed"));
        floor->SetsLUID(QStringLiteral("VF0000000001"));
        floor->rAreaInfo()->SetfArea(afArea);
        mCalc.rStore().AddToBldg(floor);
    }
    bool bPlusRed() const {
        return mVolume.rVolCmdPlus()->Picture().toImage() == mMain.ImageListArea().Image(2);
    }
    // Types into a box of the widget; the main window hands the change to the widget.
    void Type(plat::TextBox* apBox, const char* asText) {
        apBox->SetText(QString::fromLatin1(asText));
        mVolume.EvtTxtVolume_Change(*apBox);
    }
};

TEST_F(Volume, SuggestionsTakeTheLongestLengthTheShortestWidthAndTheMeanHeight) {
    struct Step {
        int32_t lLength, lHeight;
        int32_t sugLength, sugWidth, sugHeight;
    } steps[] = {
        {40, 10, 40, 40, 10}, {30, 12, 40, 30, 11},
        {35, 9, 40, 30, 10}, // nearest((11 x 2 + 9) / 3)
        {50, 0, 50, 30, 10}, // a floor side: a length without a height
        {0, 0, 50, 30, 10},
    };
    for (const Step& s : steps) {
        mVolume.SetSuggestions(s.lLength, s.lHeight);
        EXPECT_EQ(mVolume.lSugLength(), s.sugLength) << s.lLength;
        EXPECT_EQ(mVolume.lSugWidth(), s.sugWidth) << s.lLength;
        EXPECT_EQ(mVolume.lSugHeight(), s.sugHeight) << s.lLength;
    }
}

// The count of heights is a 16-bit number: it stops at its top and the mean stays stable.
// The widget's strip is no tab stop of its own: Tab goes straight to its first box.
TEST_F(Volume, TabPassesOverTheStripToItsBoxes) {
    ASSERT_NE(mVolume.rPicVolume(), nullptr);
    EXPECT_EQ(mVolume.rPicVolume()->Widget()->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_NE(mVolume.rTxtLength()->Widget()->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(Volume, TheHeightCountStopsAt32767) {
    for (int i = 0; i < std::numeric_limits<int16_t>::max() + 100; ++i)
        mVolume.SetSuggestions(0, 10);
    EXPECT_EQ(mVolume.iHeightCount(), 32767);
    mVolume.SetSuggestions(0, 20);
    EXPECT_EQ(mVolume.lSugHeight(), 10);
    EXPECT_EQ(mVolume.iHeightCount(), 32767);
}

TEST_F(Volume, RectanglesOfWallsAndFloorsFeedTheSuggestionsInWholeFeet) {
    AreaTransferC::RectangleAdded(mVolume, ctFloor, 40.5f, 20.0f);
    EXPECT_EQ(mVolume.lSugLength(), 40); // 40.5 rounds half to even
    EXPECT_EQ(mVolume.lSugWidth(), 20);
    EXPECT_EQ(mVolume.iHeightCount(), 0);
    AreaTransferC::RectangleAdded(mVolume, ctWall, 30.0f, 9.5f);
    EXPECT_EQ(mVolume.lSugHeight(), 10); // 9.5 rounds half to even
    EXPECT_EQ(mVolume.iHeightCount(), 1);
    AreaTransferC::RectangleAdded(mVolume, ctCeiling, 90.0f, 80.0f);
    EXPECT_EQ(mVolume.lSugLength(), 40);
}

TEST_F(Volume, ThePlusAddsThePieceOfTheModeOnce) {
    EXPECT_EQ(mVolume.iMode(), 2);
    Type(mVolume.rTxtArea(), "1,200");
    Type(mVolume.rTxtHeight(), "10.5");
    EXPECT_TRUE(bPlusRed());
    mVolume.EvtCmdPlus_Click();
    EXPECT_EQ(mVolume.rTxtVolume()->Text(), QStringLiteral("12,600 "));
    EXPECT_FALSE(bPlusRed());
    for (plat::TextBox* p : {mVolume.rTxtArea(), mVolume.rTxtHeight()})
        EXPECT_EQ(p->Text(), QString());
    // Nothing typed since: the emptied boxes read as 0.
    mVolume.EvtCmdPlus_Click();
    EXPECT_FLOAT_EQ(mVolume.fVolume(), 12600);

    mVolume.EvtCmdSwitch_Click();
    EXPECT_EQ(mVolume.iMode(), 1);
    Type(mVolume.rTxtLength(), "10");
    Type(mVolume.rTxtWidth(), "2");
    Type(mVolume.rTxtHeight(), "0.25");
    mVolume.EvtCmdPlus_Click();
    EXPECT_EQ(mVolume.rTxtVolume()->Text(), QStringLiteral("12,605 "));

    // The volume caption empties the box; the next piece starts from 0.
    mVolume.EvtLbl_DblClick(*mVolume.rLblVolume());
    EXPECT_EQ(mVolume.rTxtVolume()->Text(), QString());
    Type(mVolume.rTxtLength(), "3");
    Type(mVolume.rTxtWidth(), "3");
    Type(mVolume.rTxtHeight(), "3");
    mVolume.EvtCmdPlus_Click();
    EXPECT_FLOAT_EQ(mVolume.fVolume(), 27);
}

TEST_F(Volume, WrittenAndReadVolumes) {
    struct Case {
        float fWritten;
        const char* shown;
        float fRead;
    } cases[] = {{12345.6f, "12,345.6 ", 12345.6f}, {0.05f, "", 0}, {-40, "", 0}, {0, "", 0}};
    for (const Case& c : cases) {
        Type(mVolume.rTxtLength(), "5");
        mVolume.fVolume(c.fWritten);
        EXPECT_EQ(mVolume.rTxtVolume()->Text(), QString::fromLatin1(c.shown)) << c.fWritten;
        EXPECT_FLOAT_EQ(mVolume.fVolume(), c.fRead) << c.fWritten;
        EXPECT_EQ(mVolume.rTxtLength()->Text(), QString()); // the pieces are emptied
    }
    Type(mVolume.rTxtVolume(), "-5");
    EXPECT_FLOAT_EQ(mVolume.fVolume(), 0);
}

TEST_F(Volume, SuggestFillsThePiecesOfTheMode) {
    // Nothing entered in this run: the boxes are emptied.
    Type(mVolume.rTxtHeight(), "8");
    mVolume.EvtCmdSuggest_Click();
    EXPECT_EQ(mVolume.rTxtArea()->Text(), QString());
    EXPECT_EQ(mVolume.rTxtHeight()->Text(), QString());

    mVolume.SetSuggestions(120, 14);
    mVolume.SetSuggestions(1500, 0);
    AddFloor(2400.5f);
    mVolume.EvtCmdSuggest_Click();
    EXPECT_EQ(mVolume.rTxtArea()->Text(), QStringLiteral("2,400 "));
    EXPECT_EQ(mVolume.rTxtHeight()->Text(), QStringLiteral("14 "));
    mVolume.EvtCmdSwitch_Click();
    mVolume.EvtCmdSuggest_Click();
    EXPECT_EQ(mVolume.rTxtLength()->Text(), QStringLiteral("1,500 "));
    EXPECT_EQ(mVolume.rTxtWidth()->Text(), QStringLiteral("120 "));
}

TEST_F(Volume, TheSwitchChangesTheModeAndKeepsTheBoxes) {
    Type(mVolume.rTxtArea(), "100");
    Type(mVolume.rTxtHeight(), "9");
    EXPECT_TRUE(mVolume.rTxtArea()->Visible());
    EXPECT_FALSE(mVolume.rTxtLength()->Visible());
    EXPECT_EQ(mVolume.rCmdSwitch()->Caption(), QStringLiteral("to LxWxH"));
    mVolume.EvtCmdSwitch_Click();
    EXPECT_FALSE(mVolume.rTxtArea()->Visible());
    EXPECT_TRUE(mVolume.rTxtLength()->Visible());
    EXPECT_TRUE(mVolume.rLblMode1()->Visible());
    EXPECT_FALSE(mVolume.rLblMode2()->Visible());
    EXPECT_EQ(mVolume.rCmdSwitch()->Caption(), QStringLiteral("to AxH"));
    EXPECT_EQ(mVolume.rTxtArea()->Text(), QStringLiteral("100"));
    EXPECT_EQ(mVolume.rTxtHeight()->Text(), QStringLiteral("9"));
    // Tab order in mode 1: volume, length, width, height, plus.
    const plat::Control* order[] = {mVolume.rTxtVolume(), mVolume.rTxtLength(), mVolume.rTxtWidth(),
                                    mVolume.rTxtHeight(), mVolume.rVolCmdPlus()};
    for (size_t i = 1; i < 5; ++i)
        EXPECT_LT(order[i - 1]->TabIndex(), order[i]->TabIndex()) << i;
    mVolume.EvtCmdSwitch_Click();
    EXPECT_EQ(mVolume.iMode(), 2);
    EXPECT_LT(mVolume.rTxtVolume()->TabIndex(), mVolume.rTxtArea()->TabIndex());
    EXPECT_LT(mVolume.rTxtArea()->TabIndex(), mVolume.rTxtHeight()->TabIndex());
    EXPECT_LT(mVolume.rTxtHeight()->TabIndex(), mVolume.rVolCmdPlus()->TabIndex());
}

TEST_F(Volume, CaptionDoubleClicksEmptyTheirPieces) {
    Type(mVolume.rTxtArea(), "100");
    Type(mVolume.rTxtHeight(), "9");
    Type(mVolume.rTxtVolume(), "50");
    mVolume.EvtLbl_DblClick(*mVolume.rLblUnit(0)); // any other label: nothing
    EXPECT_EQ(mVolume.rTxtArea()->Text(), QStringLiteral("100"));
    EXPECT_TRUE(bPlusRed());
    mVolume.EvtLbl_DblClick(*mVolume.rLblMode2());
    EXPECT_EQ(mVolume.rTxtArea()->Text(), QString());
    EXPECT_EQ(mVolume.rTxtHeight()->Text(), QString());
    EXPECT_EQ(mVolume.rTxtVolume()->Text(), QStringLiteral("50"));
    EXPECT_FALSE(bPlusRed());
}

TEST_F(Volume, LayoutCentresTheBoxesAndKeepsFivePixelsOnANarrowWidget) {
    struct Case {
        int32_t lRight;
        float fVolumeLeft;
    } cases[] = {{CVolume::kStartRight,
                  static_cast<float>(plat::lCLng((9570 / 15.0 - 2310 / 15.0 - 400) / 2))},
                 {2310 + 409 * 15, 5}};
    for (const Case& c : cases) {
        int32_t l = CVolume::kStartLeft, t = CVolume::kStartTop, r = c.lRight;
        mVolume.Draw(l, t, r);
        EXPECT_FLOAT_EQ(mVolume.rTxtVolume()->Left(), c.fVolumeLeft);
        EXPECT_FLOAT_EQ(mVolume.rPicVolume()->Height(), 50 * 15);
        EXPECT_FLOAT_EQ(mVolume.rVolCmdPlus()->Left(), c.fVolumeLeft + 80.8f);
        // The unit labels end level with the boxes.
        EXPECT_FLOAT_EQ(mVolume.rLblAreaUnit()->Top() + mVolume.rLblAreaUnit()->Height(), 24);
    }
    // In place: the place is read back from the picture.
    int32_t l = -1, t = -1, r = -1;
    mVolume.Draw(l, t, r);
    EXPECT_EQ(l, CVolume::kStartLeft);
    EXPECT_EQ(t, CVolume::kStartTop);
    EXPECT_EQ(r, 2310 + 409 * 15);
}

// --- The area transfer

TEST_F(Volume, TheJobsFirstCeilingOpensWithTheFloorArea) {
    struct Case {
        int iType;
        bool bHasCeiling;
        const char* area;
    } cases[] = {
        {ctCeiling, false, "2,400 "},
        {ctCeiling, true, "350 "},
        {ctWall, false, "350 "},
    };
    for (const Case& c : cases) {
        CAreaInfo info(c.iType);
        info.SetfArea(350);
        info.SetfFt1(35);
        info.SetfFt2(10);
        mArea.TurnRedPlusOn(*mArea.rCmdPlus());
        AreaTransferC::XFerToScreen(mArea, info, c.bHasCeiling, 2400);
        EXPECT_EQ(mArea.rTxtArea()->Text(), QString::fromLatin1(c.area)) << c.iType;
        EXPECT_FLOAT_EQ(mArea.fFt1(), 35);
        EXPECT_TRUE(mArea.bChangeEnabled());
        EXPECT_EQ(mArea.rCmdPlus()->Picture().toImage(), mMain.ImageListArea().Image(1));
    }
    // The Ceiling item button's underline says whether the job holds a ceiling.
    plat::CommandButton& ceiling = mMain.cmdItemButton()(ctCeiling);
    ceiling.SetFontUnderline(false);
    EXPECT_FALSE(AreaTransferC::bJobHasCeiling(mMain));
    ceiling.SetFontUnderline(true);
    EXPECT_TRUE(AreaTransferC::bJobHasCeiling(mMain));
}

} // namespace

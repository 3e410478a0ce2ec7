/*
 * Tests the Infiltration panel. They check its control tags, captions and HelpContextID values,
 * the tightness property list and the fixed list entries, and how the sentences on the yellow
 * suggestion box are styled. They also check the two-column twips layout on the 9360 x 7185 frame
 * and the formatter for the floor area sentence. The fixture shows the panel in its constructor,
 * so every test starts with it built and laid out.
 */
#include "PanelPartsR.h"
#include "PanelTestTools.h"

#include "calc/EnumsR.h"
#include "panels/CInfiltPanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CPropList.h"

namespace {

class InfiltPanel : public PanelFixture<PanelPartsR> {
protected:
    // Show runs in the constructor body, after p and H have been taken from the drawer by the
    // member initialisers.
    InfiltPanel() { Show(itInfilt); }
    CInfiltPanel& p = mDrawer.rInfilt();
    const int32_t H = CRunTimeUI::lLblHt();
};

TEST_F(InfiltPanel, ControlsTagsCaptionsAndInputKinds) {
    struct Row {
        const char* name;
        plat::Control* ctl;
        const char* tag;
        // The caption is a QString so the vent label's text with its embedded CR LF compares
        // directly.
        QString caption; // of a label
        int inputKind;
    };
    const Row rows[] = {
        {"vent label", p.lblInfiltVent, "LstInfiltVent",
         "2. Enter any forced ventilation here:\r\nThe units are CFM (usually 0)", 0},
        {"vent", p.cmbInfiltVent, "LstInfiltVent", "", 10},
        {"yellow box", p.lblInfiltSuggest, "InfiltACHSuggest", "", 0},
        {"floor area", p.lblInfiltFloorArea, "InfiltACHSuggest", "", 0},
        {"recommend", p.lblInfiltRecommend, "InfiltACHSuggest",
         "    the recommendations for infiltration Air Changes per Hour (ACH) are:", 0},
        {"summer cap", p.lblInfiltSummerCap, "InfiltACHSuggest", "Summer:  ", 0},
        {"winter cap", p.lblInfiltWinterCap, "InfiltACHSuggest", "Winter:  ", 0},
        {"summer sug", p.lblInfiltSummerSug, "InfiltACHSuggest", "", 0},
        {"winter sug", p.lblInfiltWinterSug, "InfiltACHSuggest", "", 0},
        {"select", p.lstInfiltACHSelect, "LstInfiltACHSelect", "", 0},
        {"winter ach", p.txtInfiltWinterACH, "InfiltActualACH", "", 12},
        {"summer ach", p.txtInfiltSummerACH, "InfiltActualACH", "", 12},
        {"summer ach label", p.lblInfiltSummerACH, "InfiltActualACH", "Override summer ACH:  ", 0},
        {"winter ach label", p.lblInfiltWinterACH, "InfiltActualACH", "Override winter ACH:  ", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.ctl, nullptr);
        EXPECT_EQ(r.ctl->Tag(), r.tag);
        EXPECT_EQ(r.ctl->HelpContextID(), r.inputKind);
        if (auto* label = dynamic_cast<plat::Label*>(r.ctl)) {
            EXPECT_EQ(label->Caption(), r.caption);
        }
    }
    // The tightness list is a property-list wrapper rather than a plain control. It is checked
    // through its own tag, caption and count, and its caption label is two label heights tall.
    EXPECT_EQ(p.rLstInfiltTightness->sTag(), "LstInfiltTightness");
    EXPECT_EQ(p.rLstInfiltTightness->sCaption(), "1. Select the construction tightness.");
    EXPECT_GT(p.rLstInfiltTightness->lCount(), 0);
    EXPECT_EQ(p.rLstInfiltTightness->rCaptionLabel().Height(), 2 * H);

    // The vent choices carry no item data. The ACH mode list carries 1 for automatic and 2 for
    // manual.
    EXPECT_EQ(Entries(*p.cmbInfiltVent), (std::vector<ListEntry>{{"0", 0}, {"50", 0}, {"100", 0}}));
    EXPECT_EQ(
        Entries(*p.lstInfiltACHSelect),
        (std::vector<ListEntry>{{"Automatically use the recommended ACH values", 1},
                                {"Manually enter ACH values, overriding the recommendations", 2}}));
    // The mode list is three text lines tall for its two entries.
    EXPECT_FLOAT_EQ(p.lstInfiltACHSelect->Height(), 3 * mMain.TextHeight("HH"));
    for (plat::TextBox* box : {p.txtInfiltSummerACH, p.txtInfiltWinterACH}) {
        // Each override box fits "000.000  " in the main font and is 1.2 label heights tall.
        EXPECT_FLOAT_EQ(box->Width(), mMain.TextWidth("000.000  "));
        EXPECT_FLOAT_EQ(box->Height(), 1.2f * H);
    }
    for (plat::Label* l : {p.lblInfiltSummerACH, p.lblInfiltWinterACH})
        EXPECT_EQ(l->Alignment(), plat::vbRightJustify);

    // The four sentences lie on the yellow box: sized to their text, borderless and
    // transparent; the template then takes a fixed size again.
    for (plat::Label* l :
         {p.lblInfiltFloorArea, p.lblInfiltRecommend, p.lblInfiltSummerCap, p.lblInfiltWinterCap}) {
        EXPECT_TRUE(l->AutoSize());
        EXPECT_EQ(l->BorderStyle(), plat::vbBSNone);
        EXPECT_EQ(l->BackStyle(), plat::vbTransparent);
    }
    EXPECT_EQ(p.lblInfiltFloorArea->Alignment(), plat::vbLeftJustify);
    const plat::Label& plainTemplate = mMain.lblPlain().Design();
    // Once the sentences are built the shared template is back to a fixed single label height, so
    // later panels do not inherit AutoSize.
    EXPECT_FALSE(plainTemplate.AutoSize());
    EXPECT_EQ(plainTemplate.Height(), H);
}

// 9360 x 7185 at 15 twips per pixel: X(2) 180, X(42) 3930, X(52) 4860, X(98) 9165, Y(10) 705.
TEST_F(InfiltPanel, TwoColumnsAYellowBoxAndTheOverrideRow) {
    const float line = mMain.TextHeight("HH");
    EXPECT_EQ(p.rLstInfiltTightness->lLeft(), 180);
    EXPECT_EQ(p.rLstInfiltTightness->lTop(), 705);
    EXPECT_EQ(p.rLstInfiltTightness->lWidth(), 4860);
    // The right column starts at 5220, which is the left margin 180, plus the left column 4860,
    // plus another 180. It is X(42) wide.
    EXPECT_EQ(p.lblInfiltVent->Left(), 5220);
    EXPECT_EQ(p.lblInfiltVent->Width(), 3930);
    EXPECT_EQ(p.lblInfiltVent->Height(), 2 * H);
    EXPECT_EQ(p.cmbInfiltVent->Left(), 5220);
    EXPECT_EQ(p.cmbInfiltVent->Top(), 705 + 2 * H);

    // The yellow box starts one label height below the bottom of the tightness list.
    const float T = static_cast<float>(p.rLstInfiltTightness->lBottom() + H);
    EXPECT_EQ(p.lblInfiltSuggest->Left(), 180);
    EXPECT_EQ(p.lblInfiltSuggest->Top(), T);
    // The width 8985 is X(98) 9165 minus X(2) 180.
    EXPECT_EQ(p.lblInfiltSuggest->Width(), 8985);
    EXPECT_EQ(p.lblInfiltSuggest->Height(), 4 * H);
    // The sentences are inset 180 from the box's left edge and start 100 twips below its top, one
    // label height apart.
    EXPECT_EQ(p.lblInfiltFloorArea->Left(), 360);
    EXPECT_EQ(p.lblInfiltFloorArea->Top(), T + 100);
    EXPECT_EQ(p.lblInfiltRecommend->Top(), T + 100 + H);
    const float T3 = T + 100 + 2 * H;
    struct Pair {
        plat::Label* value;
        plat::Label* caption;
        float right;
    };
    // Each caption ends where its value begins, and each value ends at its given right edge: 5040
    // for summer, the end of the left column, and 8985 for winter.
    for (const Pair& r : {Pair{p.lblInfiltSummerSug, p.lblInfiltSummerCap, 5040},
                          Pair{p.lblInfiltWinterSug, p.lblInfiltWinterCap, 8985}}) {
        EXPECT_EQ(r.value->Top(), T3);
        EXPECT_EQ(r.caption->Top(), T3);
        EXPECT_FLOAT_EQ(r.value->Left() + r.value->Width(), r.right);
        EXPECT_FLOAT_EQ(r.caption->Left() + r.caption->Width(), r.value->Left());
    }

    // The mode list starts at the yellow box's bottom, four label heights below T.
    const float T4 = T + 4 * H;
    EXPECT_EQ(p.lstInfiltACHSelect->Top(), T4);
    EXPECT_EQ(p.lstInfiltACHSelect->Width(), 8985);
    // The override row sits under the mode list's three lines.
    const float T5 = T4 + 3 * line;
    const float boxW = p.txtInfiltSummerACH->Width();
    EXPECT_FLOAT_EQ(p.lblInfiltSummerACH->Top(), T5);
    EXPECT_EQ(p.lblInfiltSummerACH->Left(), 180);
    // Each override label fills its column up to 50 twips before its box. The box ends at the
    // column's end, 5040 on the left and X(98) 9165 on the right.
    EXPECT_FLOAT_EQ(p.lblInfiltSummerACH->Width(), 4860 - boxW - 50);
    EXPECT_FLOAT_EQ(p.txtInfiltSummerACH->Left() + boxW, 5040);
    EXPECT_FLOAT_EQ(p.txtInfiltWinterACH->Left() + boxW, 9165);
    EXPECT_EQ(p.lblInfiltWinterACH->Left(), 5220);
    EXPECT_FLOAT_EQ(p.lblInfiltWinterACH->Width(), 3930 - boxW - 50);
    EXPECT_FLOAT_EQ(p.txtInfiltWinterACH->Top(), T5);
}

// The area is rounded to whole square feet with thousands separators, so 1234.4 gives 1,234. For
// zero the number is left out, which leaves two spaces.
TEST(InfiltFloorArea, SentenceShowsNoDigitForZero) {
    const std::pair<float, const char*> rows[] = {
        {0.f, "3. Based on the floor area of  square feet"},
        {1234.4f, "3. Based on the floor area of 1,234 square feet"},
        {12345.f, "3. Based on the floor area of 12,345 square feet"},
        {850.f, "3. Based on the floor area of 850 square feet"},
    };
    for (const auto& [area, text] : rows)
        EXPECT_EQ(CInfiltPanel::sFloorAreaCaption(area), text) << area;
}

} // namespace

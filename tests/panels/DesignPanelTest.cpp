/*
 * Tests the Design panel that the drawer builds. They check each control's container, tag, caption
 * and HelpContextID, the fixed list entries, and that the state and city lists are tied to the
 * catalogue. They also check that the season captions ignore the shared plain-label template, that
 * every city name fits, and the twips layout of the three stacked frames. Each test calls
 * Show(itDesign), after moving the frame where a size matters, before reading controls.
 * Percentages of the frame are rounded and then snapped down to a multiple of 15 twips, as in 7185
 * x 30 % = 2155.5 -> 2156 -> 2145.
 */
#include "PanelPartsR.h"
#include "PanelTestTools.h"

#include "calc/EnumsR.h"
#include "panels/CDesignPanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "support/DesignListChecks.h"
#include "ui/CChoiceBox.h"

namespace {

class DesignPanel : public PanelFixture<PanelPartsR> {
protected:
    // Bound when the fixture is made, before any Show, so tests read its controls only after Show
    // has built the panel.
    CDesignPanel& p = mDrawer.rDesign();
    // One label height, the row unit that the layout checks below count in.
    const int32_t H = CRunTimeUI::lLblHt();
};

TEST_F(DesignPanel, ControlsTagsCaptionsInputKindsAndContainers) {
    Show(itDesign);
    // One expected control. It holds a trace name, the control, the frame it must sit in, its tag,
    // caption and HelpContextID.
    struct Row {
        const char* name;
        plat::Control* ctl;
        plat::Frame* in;
        const char* tag;
        const char* caption; // of a label or button
        int inputKind;
    };
    const Row rows[] = {
        {"location", p.lblDesLocation, p.fraDesCity, "DesCityFra", "Location", 0},
        {"enter city", p.lblDesEnterCity, p.fraDesCity, "DesCityFra", "Enter city name", 0},
        {"or", p.lblDesOr, p.fraDesCity, "DesCityFra", "OR", 0},
        {"choose", p.lblDesChooseCity, p.fraDesCity, "DesCityFra", "Choose from built-in cities",
         0},
        {"city", p.txtDesCity, p.fraDesCity, "DesCityFra", "", 0},
        {"use", p.cmdDesUseThisSet, p.fraDesCity, "UseThisSetCmd", "Use this set ->", 0},
        {"state", p.cmbDesState, p.fraDesCity, "BuiltInStateCmb", "", 0},
        {"cities", p.cmbDesCity, p.fraDesCity, "BuiltInCityCmb", "", 0},
        {"outside", p.lblDesOutside, p.fraDesOutside, "DesOutsideFra", "Outside design conditions",
         0},
        {"out temp", p.lblDesOutTemp, p.fraDesOutside, "DesOutsideFra", "    Temperature    ", 0},
        {"grains head", p.lblDesGrains, p.fraDesOutside, "DesGrains",
         "    Summer grains of moisture    ", 0},
        {"range head", p.lblDesRange, p.fraDesOutside, "DesOutsideFra", "    Daily range    ", 0},
        {"out summer", p.txtDesOutSummer, p.fraDesOutside, "DesOutsideFra", "", 10},
        {"out winter", p.txtDesOutWinter, p.fraDesOutside, "DesOutsideFra", "", 11},
        {"grains", p.txtDesGrains, p.fraDesOutside, "DesGrains", "", 10},
        {"range", p.cmbDesRange, p.fraDesOutside, "", "", 0},
        {"out summer cap", p.lblDesOutSummer, p.fraDesOutside, "DesOutsideFra", "Summer", 0},
        {"out winter cap", p.lblDesOutWinter, p.fraDesOutside, "DesOutsideFra", "Winter", 0},
        {"inside", p.lblDesInside, p.fraDesInside, "DesInsideFra", "Inside design conditions", 0},
        {"in temp", p.lblDesInTemp, p.fraDesInside, "DesInsideFra", "    Temperature    ", 0},
        {"rh head", p.lblDesRH, p.fraDesInside, "DesInsideFra", "    Relative Humidity    ", 0},
        {"in summer", p.txtDesInSummer, p.fraDesInside, "DesInsideFra", "", 10},
        {"in winter", p.txtDesInWinter, p.fraDesInside, "DesInsideFra", "", 10},
        {"in summer cap", p.lblDesInSummer, p.fraDesInside, "DesInsideFra", "Summer", 0},
        {"in winter cap", p.lblDesInWinter, p.fraDesInside, "DesInsideFra", "Winter", 0},
        {"rh", p.cmbDesRH, p.fraDesInside, "", "", 0},
    };
    // An empty caption on a label row means the label starts blank. Rows for text boxes and combos
    // skip the caption check because neither cast matches.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.ctl, nullptr);
        EXPECT_EQ(r.ctl->GetContainer(), r.in);
        EXPECT_EQ(r.ctl->Tag(), r.tag);
        EXPECT_EQ(r.ctl->HelpContextID(), r.inputKind);
        if (auto* label = dynamic_cast<plat::Label*>(r.ctl)) {
            EXPECT_EQ(label->Caption(), r.caption);
        }
        if (auto* button = dynamic_cast<plat::CommandButton*>(r.ctl)) {
            EXPECT_EQ(button->Caption(), r.caption);
        }
    }
    // The three frames themselves sit directly in the Design frame.
    for (plat::Frame* f : {p.fraDesCity, p.fraDesOutside, p.fraDesInside})
        EXPECT_EQ(f->GetContainer(), mFrames[itDesign]);
    EXPECT_EQ(p.fraDesCity->Tag(), "DesCityFra");
    EXPECT_EQ(p.fraDesOutside->Tag(), "DesOutsideFra");
    EXPECT_EQ(p.fraDesInside->Tag(), "DesInsideFra");

    // Entries pairs each item's text with its item data. The range list carries 1 to 3, and the
    // humidity list carries the percentage itself.
    EXPECT_EQ(Entries(*p.cmbDesRange),
              (std::vector<ListEntry>{{"Low", 1}, {"Medium", 2}, {"High", 3}}));
    EXPECT_EQ(Entries(*p.cmbDesRH), (std::vector<ListEntry>{{"50% RH", 50}, {"55% RH", 55}}));
    for (plat::ComboBox* c : {p.cmbDesState, p.cmbDesCity, p.cmbDesRange, p.cmbDesRH})
        EXPECT_EQ(c->Style(), 2); // drop-down list
    // These headings size to their text, so their widths drive the column positions tested in
    // FramesStackAndColumnsFollowTheHeadings.
    for (plat::Label* l :
         {p.lblDesOutTemp, p.lblDesGrains, p.lblDesRange, p.lblDesInTemp, p.lblDesRH})
        EXPECT_TRUE(l->AutoSize());
}

// The state list is filled at build and both lists reach the catalogue, so choosing a
// state fills the city list.
TEST_F(DesignPanel, StateAndCityListsReachTheCatalogue) {
    Show(itDesign);
    // The build fills 63 states with none selected, and the city list stays empty until a state is
    // loaded.
    EXPECT_EQ(p.cmbDesState->ListCount(), 63);
    EXPECT_EQ(p.cmbDesState->ListIndex(), -1);
    EXPECT_EQ(p.cmbDesCity->ListCount(), 0);
    // The catalogue holds the panel's own list wrappers, not copies, so it can fill the panel's
    // combos.
    EXPECT_EQ(mDesignLists.rStateCmb, p.rStateList.get());
    EXPECT_EQ(mDesignLists.rCityCmb, p.rCityList.get());
    // Loading the first state fills the panel's city combo through that link.
    mDesign.LoadCities(0);
    EXPECT_GT(p.cmbDesCity->ListCount(), 0);
}

// The four season captions keep their own look whatever the plain-label template holds
// when the panel is built (another frame may have made it bordered and opaque).
TEST_F(DesignPanel, SeasonCaptionsAreBorderlessTransparentAndCentred) {
    // The template is made bordered, opaque and autosizing before the build, so the build must
    // reset each of these on the four captions.
    plat::Label& plainTemplate = mMain.lblPlain().Design();
    plainTemplate.SetBorderStyle(plat::vbFixedSingle);
    plainTemplate.SetBackStyle(plat::vbOpaque);
    plainTemplate.SetAutoSize(true);
    Show(itDesign);
    for (plat::Label* l :
         {p.lblDesOutSummer, p.lblDesOutWinter, p.lblDesInSummer, p.lblDesInWinter}) {
        EXPECT_EQ(l->BorderStyle(), plat::vbBSNone);
        EXPECT_EQ(l->BackStyle(), plat::vbTransparent);
        EXPECT_EQ(l->Alignment(), plat::vbCenter);
        EXPECT_FALSE(l->AutoSize());
        // With AutoSize off, each caption keeps exactly one label height.
        EXPECT_EQ(l->Height(), H);
    }
}

// 9360 x 7185 at 15 twips per pixel: frames X(3) 270, width X(97) - X(3) = 9075 - 270,
// height Y(30) 2145 (2155.5 -> 2156 -> 2145), step Y(30) + Y(2) = 2145 + 135.
// The city list shows every city name whole, on the largest panel and on the panel of a
// 640 x 480 screen ("Savannah-Travis" was cut to "Savannah-Trav" there).
TEST_F(DesignPanel, EveryCityNameShowsWhole) {
    // The second size is the Design frame on a 640 x 480 screen.
    for (const QSize frame :
         {QSize(CRunTimeUI::kMaxFrameWidth, CRunTimeUI::kMaxFrameHeight), QSize(7050, 4800)}) {
        SCOPED_TRACE(frame.width());
        // Moving before Show makes the build and layout use this size.
        Frame(itDesign)->Move(0, 0, static_cast<float>(frame.width()),
                              static_cast<float>(frame.height()));
        Show(itDesign);
        // The helper needs both combos, the city frame and the catalogue so it can load states and
        // measure each city name against the list.
        ExpectEveryCityNameWhole(*p.cmbDesState, *p.cmbDesCity, *p.fraDesCity, mDesign);
    }
}

TEST_F(DesignPanel, FramesStackAndColumnsFollowTheHeadings) {
    Show(itDesign);
    for (plat::Frame* f : {p.fraDesCity, p.fraDesOutside, p.fraDesInside}) {
        EXPECT_EQ(f->Left(), 270);
        EXPECT_EQ(f->Width(), 8805);
        EXPECT_EQ(f->Height(), 2145);
    }
    EXPECT_EQ(p.fraDesCity->Top(), 0);
    // Each frame starts one step of 2145 + 135 = 2280 below the last, so the third starts at 4560.
    EXPECT_EQ(p.fraDesOutside->Top(), 2280);
    EXPECT_EQ(p.fraDesInside->Top(), 4560);

    // Inside 8805 x 2145: x(2) 165 (176.1), x(30) 2640, x(45) 3960, x(96) 8445, y(10) 210.
    const float CH = p.cmbDesState->Height();
    // The second row sits below the Location heading, with y(10) above and below that heading.
    const float R1 = 210 + H + 210;
    EXPECT_EQ(p.lblDesLocation->Left(), 165);
    EXPECT_EQ(p.lblDesLocation->Top(), 210);
    EXPECT_EQ(p.lblDesLocation->Width(), 8445);
    EXPECT_EQ(p.lblDesEnterCity->Top(), R1);
    EXPECT_EQ(p.lblDesEnterCity->Width(), 2640);
    // OW is what is left after the two captions and three x(2) margins: 8805 - 2640 - 3960 - 495 =
    // 1710.
    const float OW = 8805 - 2640 - 3960 - 3 * 165;
    // "OR" starts half a margin (82.5) after the Enter city caption. The same half margin then
    // separates it from the Choose caption.
    EXPECT_EQ(p.lblDesOr->Left(), 165 + 2640 + 82.5f);
    EXPECT_EQ(p.lblDesOr->Width(), OW);
    EXPECT_EQ(p.lblDesChooseCity->Left(), p.lblDesOr->Left() + OW + 82.5f);
    EXPECT_EQ(p.lblDesChooseCity->Width(), 3960);
    // The city text box sits one label height under its caption and is as tall as a combo.
    EXPECT_EQ(p.txtDesCity->Top(), R1 + H);
    EXPECT_EQ(p.txtDesCity->Height(), CH);
    // The Use button shares the "OR" column.
    EXPECT_EQ(p.cmdDesUseThisSet->Left(), p.lblDesOr->Left());
    EXPECT_EQ(p.cmdDesUseThisSet->Width(), OW);
    // Half the caption's width (1980) would cut the longest city names: the lists stand
    // one under the other, each as wide as the caption.
    EXPECT_EQ(p.cmbDesState->Left(), p.lblDesChooseCity->Left());
    EXPECT_EQ(p.cmbDesState->Top(), R1 + H);
    EXPECT_EQ(p.cmbDesState->Width(), 3960);
    EXPECT_EQ(p.cmbDesCity->Left(), p.cmbDesState->Left());
    // The city list sits directly under the state list, one combo height lower.
    EXPECT_EQ(p.cmbDesCity->Top(), R1 + H + CH);
    EXPECT_EQ(p.cmbDesCity->Width(), 3960);

    // The outside headings spread over x(96) with two equal spaces.
    const float wT = p.lblDesOutTemp->Width();
    const float wG = p.lblDesGrains->Width();
    const float wR = p.lblDesRange->Width();
    ASSERT_GT(wT, 0);
    // S is the gap between the temperature and grains headings. The range heading must leave the
    // same gap and end at 165 + 8445 = 8610, within a twip.
    const float S = p.lblDesGrains->Left() - (165 + wT);
    EXPECT_FLOAT_EQ(p.lblDesRange->Left() - (p.lblDesGrains->Left() + wG), S);
    EXPECT_NEAR(p.lblDesRange->Left() + wR, 165 + 8445, 1.0);
    for (plat::Label* l : {p.lblDesOutTemp, p.lblDesGrains, p.lblDesRange})
        EXPECT_EQ(l->Top(), R1);
    const float R2 = R1 + H;
    // Each season box is 48 % of the temperature heading, rounded. Summer starts at the heading's
    // left and winter at 52 %, which leaves a 4 % gap.
    const float BW = std::nearbyint(wT * 0.96f / 2);
    EXPECT_EQ(p.txtDesOutSummer->Left(), 165);
    EXPECT_EQ(p.txtDesOutSummer->Top(), R2);
    EXPECT_EQ(p.txtDesOutSummer->Width(), BW);
    EXPECT_FLOAT_EQ(p.txtDesOutWinter->Left(), 165 + 0.52f * wT);
    // The grains box and the range list take the widths of their headings.
    EXPECT_EQ(p.txtDesGrains->Width(), wG);
    EXPECT_EQ(p.cmbDesRange->Left(), p.lblDesRange->Left());
    EXPECT_EQ(p.cmbDesRange->Width(), wR);
    // The season captions sit under their boxes, one combo height below the box row, and match the
    // winter box's left and width.
    EXPECT_EQ(p.lblDesOutWinter->Top(), R2 + CH);
    EXPECT_EQ(p.lblDesOutWinter->Left(), p.txtDesOutWinter->Left());
    EXPECT_EQ(p.lblDesOutWinter->Width(), BW);

    // The humidity heading ends at 98 % of the frame; its list is as wide.
    EXPECT_FLOAT_EQ(p.lblDesRH->Left() + p.lblDesRH->Width(), 165 + 8445);
    EXPECT_EQ(p.cmbDesRH->Left(), p.lblDesRH->Left());
    EXPECT_EQ(p.cmbDesRH->Width(), p.lblDesRH->Width());
    // The inside winter box follows the same 52 % rule, measured on the inside temperature
    // heading.
    EXPECT_FLOAT_EQ(p.txtDesInWinter->Left(), 165 + 0.52f * p.lblDesInTemp->Width());
}

} // namespace

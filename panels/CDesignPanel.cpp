/*
 * Builds and lays out the design-conditions panel as three stacked frames: location, outside
 * conditions and inside conditions. LoadControls creates every control through CRunTimeUI,
 * registers the state and city choice boxes with the shared design lists, loads the states and
 * sets each number box's entry range. DrawControls moves the controls LoadControls stored, so it
 * must run after LoadControls. The destructor withdraws the choice boxes from the shared lists
 * only while they are still the ones this panel registered.
 */
#include "panels/CDesignPanel.h"

#include "design/CInfDesignR.h"
#include "design/DesignPanelLists.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "ui/CChoiceBox.h"
#include "ui/CRunTimeUI.h"
#include "ui/DesignCityLists.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/PanelGrid.h"
#include "ui/SimpleCombo.h"

namespace {

// A column heading: sized to its caption, four blanks on each side widening it.
plat::Label& LoadHeading(CRunTimeUI& arRt, plat::Frame* apIn, const QString& asTag,
                         const char* apWords) {
    // Auto-size makes the width follow the padded caption. DrawControls reads these widths to
    // space the columns and size the boxes beneath.
    plat::Label& l = arRt.rLoadLbl(apIn, asTag);
    l.SetAutoSize(true);
    l.SetCaption(QStringLiteral("    ") + QString::fromLatin1(apWords) + QStringLiteral("    "));
    return l;
}

// A "Summer" or "Winter" caption under a box. Its look is set here rather than taken
// from the plain-label template, which other panels change.
plat::Label& LoadSeason(CRunTimeUI& arRt, plat::Frame* apIn, const QString& asTag,
                        const QString& asCaption) {
    plat::Label& l = arRt.rLoadLblPlain(apIn, asTag);
    // A fixed size lets DrawControls give the caption its box's width, and the centre alignment
    // then puts the caption under the middle of the box.
    l.SetAutoSize(false);
    l.SetBorderStyle(plat::vbBSNone);
    l.SetBackStyle(plat::vbTransparent);
    l.SetAlignment(plat::vbCenter);
    l.SetCaption(asCaption);
    return l;
}

} // namespace

CDesignPanel::CDesignPanel() = default;

// Each pointer is compared first, so lists that another panel has since registered are left in
// place. The choice boxes themselves are destroyed only after this body has run.
CDesignPanel::~CDesignPanel() {
    // The catalogue must not reach lists that are gone.
    if (mpLists && mpLists->rStateCmb == rStateList.get())
        mpLists->rStateCmb = nullptr;
    if (mpLists && mpLists->rCityCmb == rCityList.get())
        mpLists->rCityCmb = nullptr;
}

void CDesignPanel::LoadControls(PanelContextR& arCtx) {
    CRunTimeUI& rt = arCtx.rRunTimeUI;
    plat::Frame* pPanel = &arCtx.rFrame;
    const QString sCity = QStringLiteral("DesCityFra");
    const QString sOutside = QStringLiteral("DesOutsideFra");
    const QString sInside = QStringLiteral("DesInsideFra");

    // The frames are loaded first because every other control is loaded into one of them.
    fraDesCity = &rt.rLoadFra(pPanel, sCity);
    fraDesOutside = &rt.rLoadFra(pPanel, sOutside);
    fraDesInside = &rt.rLoadFra(pPanel, sInside);

    // Location
    lblDesLocation = &rt.rLoadLbl(fraDesCity, sCity);
    // These labels carry the same tag as their frame. Their captions are set after all four are
    // loaded.
    lblDesEnterCity = &rt.rLoadLbl(fraDesCity, sCity);
    lblDesOr = &rt.rLoadLbl(fraDesCity, sCity);
    lblDesChooseCity = &rt.rLoadLbl(fraDesCity, sCity);
    lblDesLocation->SetCaption(QStringLiteral("Location"));
    lblDesEnterCity->SetCaption(QStringLiteral("Enter city name"));
    lblDesChooseCity->SetCaption(QStringLiteral("Choose from built-in cities"));
    lblDesOr->SetCaption(QStringLiteral("OR"));
    txtDesCity = &rt.rLoadTxt(fraDesCity, sCity);
    cmdDesUseThisSet = &rt.rLoadCmdA(fraDesCity, QStringLiteral("UseThisSetCmd"));
    cmdDesUseThisSet->SetCaption(QStringLiteral("Use this set ->"));
    cmbDesState = &rt.rLoadCmbS2(fraDesCity, QStringLiteral("BuiltInStateCmb"));
    cmbDesCity = &rt.rLoadCmbS2(fraDesCity, QStringLiteral("BuiltInCityCmb"));
    // The panel owns these wrappers over the two combos, and the destructor compares against them.
    rStateList = std::make_unique<CChoiceBox>(*cmbDesState);
    rCityList = std::make_unique<CChoiceBox>(*cmbDesCity);
    // The lists are remembered for the destructor's check. The panel's boxes are registered before
    // the states are loaded into the state box.
    mpLists = &arCtx.rDesignLists;
    mpLists->rStateCmb = rStateList.get();
    mpLists->rCityCmb = rCityList.get();
    arCtx.rInfDesign.LoadStates(*rStateList);

    // Outside design conditions
    lblDesOutside = &rt.rLoadLbl(fraDesOutside, sOutside);
    lblDesOutside->SetCaption(QStringLiteral("Outside design conditions"));
    lblDesOutTemp = &LoadHeading(rt, fraDesOutside, sOutside, "Temperature");
    lblDesGrains =
        &LoadHeading(rt, fraDesOutside, QStringLiteral("DesGrains"), "Summer grains of moisture");
    lblDesRange = &LoadHeading(rt, fraDesOutside, sOutside, "Daily range");
    // The number boxes of both frames take unsigned whole numbers from their template; the
    // winter outdoor temperature may be below zero.
    arCtx.rMain.txt3DRt().Design().SetHelpContextID(10);
    // These boxes are loaded after the template's help context is set to 10, and the winter box
    // then gets 11 of its own.
    txtDesOutSummer = &rt.rLoadtxt3DRt(fraDesOutside, sOutside);
    txtDesOutWinter = &rt.rLoadtxt3DRt(fraDesOutside, sOutside);
    txtDesOutWinter->SetHelpContextID(11);
    txtDesGrains = &rt.rLoadtxt3DRt(fraDesOutside, QStringLiteral("DesGrains"));
    cmbDesRange = &rt.rLoadCmbS2(fraDesOutside, QString());
    // Each range entry carries the whole number 1, 2 or 3 beside its caption.
    SimpleCombo::Fill(
        *cmbDesRange,
        {{QStringLiteral("Low"), 1}, {QStringLiteral("Medium"), 2}, {QStringLiteral("High"), 3}});
    lblDesOutSummer = &LoadSeason(rt, fraDesOutside, sOutside, QStringLiteral("Summer"));
    lblDesOutWinter = &LoadSeason(rt, fraDesOutside, sOutside, QStringLiteral("Winter"));

    // Inside design conditions
    lblDesInside = &rt.rLoadLbl(fraDesInside, sInside);
    lblDesInside->SetCaption(QStringLiteral("Inside design conditions"));
    lblDesInTemp = &LoadHeading(rt, fraDesInside, sInside, "Temperature");
    lblDesRH = &LoadHeading(rt, fraDesInside, sInside, "Relative Humidity");
    txtDesInSummer = &rt.rLoadtxt3DRt(fraDesInside, sInside);
    txtDesInWinter = &rt.rLoadtxt3DRt(fraDesInside, sInside);
    lblDesInSummer = &LoadSeason(rt, fraDesInside, sInside, QStringLiteral("Summer"));
    lblDesInWinter = &LoadSeason(rt, fraDesInside, sInside, QStringLiteral("Winter"));
    cmbDesRH = &rt.rLoadCmbS2(fraDesInside, QString());
    // Each humidity entry's number equals its percentage.
    SimpleCombo::Fill(*cmbDesRH, {{QStringLiteral("50% RH"), 50}, {QStringLiteral("55% RH"), 55}});

    // Each number is stored as a 16-bit whole number and is needed: a blank box is refused
    // rather than stored as something else.
    const std::pair<plat::TextBox*, const char*> ranged[] = {
        {txtDesOutSummer, "The summer outdoor temperature"},
        {txtDesOutWinter, "The winter outdoor temperature"},
        {txtDesGrains, "The summer grains of moisture"},
        {txtDesInSummer, "The summer indoor temperature"},
        {txtDesInWinter, "The winter indoor temperature"}};
    // The second argument is true only for the winter outdoor box, the one number that may be
    // negative. The name appears in the range's messages.
    for (const auto& [pBox, sName] : ranged)
        EntryRule::SetRange(
            *pBox, EntryRange::Whole16(QString::fromLatin1(sName), pBox == txtDesOutWinter, true));
}

void CDesignPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    // H is the height of a caption row. CH, the combo height, is also used for the text boxes so
    // that they line up with the combos.
    const auto H = static_cast<float>(arCtx.H);
    const float CH = cmbDesState->Height();

    // The three frames, stacked.
    const auto left = static_cast<float>(X(f, 3));
    // The frames are 94 % of the panel's width and 30 % of its height, with 2 % between them. The
    // third frame therefore ends at 2 × 32 + 30 = 94 % of the height.
    const auto width = static_cast<float>(X(f, 97) - X(f, 3));
    const int32_t lFrameHeight = Y(f, 30);
    const int32_t lStep = lFrameHeight + Y(f, 2);
    fraDesCity->Move(left, 0, width, static_cast<float>(lFrameHeight));
    fraDesOutside->Move(left, static_cast<float>(lStep), width, static_cast<float>(lFrameHeight));
    fraDesInside->Move(left, static_cast<float>(2 * lStep), width,
                       static_cast<float>(lFrameHeight));

    // Positions inside the frames, all of the location frame's size.
    const plat::Frame& g = *fraDesCity;
    // All three frames share one size, so these positions, taken from the location frame, fit the
    // other two as well.
    const auto x2 = static_cast<float>(X(g, 2));
    const auto x30 = static_cast<float>(X(g, 30));
    const auto x45 = static_cast<float>(X(g, 45));
    const auto x96 = static_cast<float>(X(g, 96));
    const auto y10 = static_cast<float>(Y(g, 10));
    // R1 is the second row: a 10 % margin, one caption row, then another 10 %.
    const float R1 = y10 + H + y10;

    // Location
    const auto OW = static_cast<float>(lTwips(static_cast<double>(g.Width()) - x30 - x45 - 3 * x2));
    // OW, the width of the "OR" column, is what is left after the 30 % and 45 % columns and three
    // 2 % gaps. In a 10000-wide frame that is 10000 - 3000 - 4500 - 600 = 1900. Half-gaps on each
    // side of "OR" make the choose column end 2 % before the right edge.
    lblDesLocation->Move(x2, y10, x96, H);
    lblDesEnterCity->Move(x2, R1, x30, H);
    lblDesOr->Move(x2 + x30 + x2 / 2, R1, OW, H);
    lblDesChooseCity->Move(lblDesOr->Left() + OW + x2 / 2, R1, x45, H);
    // The city box goes under its label, and the button goes under "OR" at the same width.
    txtDesCity->Move(lblDesEnterCity->Left(), R1 + H, x30, CH);
    cmdDesUseThisSet->Move(lblDesOr->Left(), lblDesOr->Top() + H, lblDesOr->Width(), CH);
    // Only when the call below returns false does this code place the state and city lists side by
    // side, each half the width of the choose label.
    const float halfChoose = 0.5f * lblDesChooseCity->Width();
    if (!DesignCityLists::bStackedWhereNamesWouldBeCut(*cmbDesState, *cmbDesCity, arCtx.rInfDesign,
                                                       lblDesChooseCity->Left(), R1 + H, halfChoose,
                                                       lblDesChooseCity->Width())) {
        cmbDesState->Move(lblDesChooseCity->Left(), R1 + H, halfChoose);
        cmbDesCity->Move(cmbDesState->Left() + cmbDesState->Width(), R1 + H, halfChoose);
    }

    // Outside: the headings spread with equal spaces; each temperature heading has the
    // summer box under its left half and the winter box under its right half.
    const float wTemp = lblDesOutTemp->Width();
    const float wGrains = lblDesGrains->Width();
    const float wRange = lblDesRange->Width();
    // Three headings leave two equal gaps, so the third heading ends at x2 + x96. For example,
    // with x96 = 9600 and widths 1500, 3000 and 1500, S = 1800, and range starts at x2 + 8100 and
    // ends at x2 + 9600.
    const auto S =
        static_cast<float>(lTwips((static_cast<double>(x96) - (wTemp + wGrains + wRange)) / 2));
    lblDesOutside->Move(x2, y10, x96, H);
    lblDesOutTemp->Move(x2, R1, -1, H);
    lblDesGrains->Move(x2 + wTemp + S, R1, -1, H);
    lblDesRange->Move(lblDesGrains->Left() + wGrains + S, R1, -1, H);
    // R2 is the row just under the headings, where the boxes and the range list sit.
    float R2 = lblDesOutTemp->Top() + H;
    // Each box is 48 % of the heading's width, and the winter box starts at 52 %. With a 2000-wide
    // heading the boxes are 960 wide, and winter spans 1040 to 2000, ending flush with the
    // heading.
    auto BW = static_cast<float>(lTwips(static_cast<double>(wTemp) * 0.96 / 2));
    txtDesOutSummer->Move(lblDesOutTemp->Left(), R2, BW, CH);
    txtDesOutWinter->Move(txtDesOutSummer->Left() + 0.52f * wTemp, R2, BW, CH);
    txtDesGrains->Move(lblDesGrains->Left(), R2, wGrains, CH);
    cmbDesRange->Move(lblDesRange->Left(), R2, wRange);
    // The season captions sit directly under their boxes, at the same width.
    lblDesOutSummer->Move(txtDesOutSummer->Left(), txtDesOutSummer->Top() + CH,
                          txtDesOutSummer->Width(), H);
    lblDesOutWinter->Move(txtDesOutWinter->Left(), txtDesOutWinter->Top() + CH,
                          txtDesOutWinter->Width(), H);

    // Inside: the humidity heading ends at 98 % of the frame.
    const float wInTemp = lblDesInTemp->Width();
    const float wRH = lblDesRH->Width();
    lblDesInside->Move(x2, y10, x96, H);
    lblDesInTemp->Move(x2, R1, -1, H);
    // The heading's right edge is x2 + x96, which is 98 % of the frame.
    lblDesRH->Move(x2 + x96 - wRH, R1, -1, H);
    R2 = lblDesInTemp->Top() + H;
    BW = static_cast<float>(lTwips(static_cast<double>(wInTemp) * 0.96 / 2));
    txtDesInSummer->Move(lblDesInTemp->Left(), R2, BW, CH);
    txtDesInWinter->Move(txtDesInSummer->Left() + 0.52f * wInTemp, R2, BW, CH);
    // The humidity list sits under its heading and takes the heading's width.
    cmbDesRH->Move(lblDesRH->Left(), R2, wRH);
    lblDesInSummer->Move(txtDesInSummer->Left(), txtDesInSummer->Top() + CH,
                         txtDesInSummer->Width(), H);
    lblDesInWinter->Move(txtDesInWinter->Left(), txtDesInWinter->Top() + CH,
                         txtDesInWinter->Width(), H);
}

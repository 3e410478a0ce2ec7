/*
 * Builds and lays out the Design Conditions panel. LoadControls creates three frames (location,
 * outside conditions, inside conditions) and the labels, number boxes and combos inside them, and
 * stores every pointer in arCtx.rControls.design. DrawControls reads those stored pointers back,
 * so it must run after LoadControls. The state and city combos are wrapped in CChoiceBox objects
 * owned by the controls record, also handed to arCtx.rDesignLists, and the state list is filled
 * from arCtx.rDesign. Positions are percentages of the panel frame and, inside the frames, of the
 * city frame.
 */
#include "commercial/panels/CLoaderDesign.h"

#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "design/CDesignCatalogue.h"
#include "design/DesignPanelLists.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/DesignCityLists.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/SimpleCombo.h"

#include <algorithm>

using namespace LoaderTools;

namespace {

// A column head sized to its word with four blanks on each side.
plat::Label& Head(CRunTimeUI& arUi, plat::Frame* apIn, const char* asTag, const char* asWord) {
    plat::Label& l = arUi.rLoadLbl(apIn, QString::fromLatin1(asTag));
    // Auto-size is switched on before the padded caption is set, so the label's width follows the
    // caption; DrawControls later sums these widths to spread the outside heads.
    l.SetAutoSize(true);
    l.SetCaption(QStringLiteral("    ") + QString::fromLatin1(asWord) + QStringLiteral("    "));
    return l;
}

// "Summer" or "Winter" under a box, centred.
plat::Label& Season(CRunTimeUI& arUi, plat::Frame* apIn, const char* asTag, const char* asText) {
    plat::Label& l = arUi.rLoadLblPlain(apIn, QString::fromLatin1(asTag));
    // Auto-size is off so the width stays as DrawControls sets it; the under lambda measures the
    // caption by switching auto-size on briefly.
    l.SetAutoSize(false);
    l.SetAlignment(plat::vbCenter);
    l.SetCaption(QString::fromLatin1(asText));
    return l;
}

// A number box of a 16-bit slot: digits (a leading minus only where the slot is signed),
// refused as typed beyond the slot's range.
plat::TextBox& Number(CRunTimeUI& arUi, plat::Frame* apIn, const char* asTag, const char* asName,
                      bool abSigned = false) {
    plat::TextBox& t = arUi.rLoadtxt3DRt(apIn, QString::fromLatin1(asTag));
    // An unsigned box keeps the help context that LoadControls sets on the box template before any
    // box is loaded; only the signed one is given its own.
    if (abSigned)
        t.SetHelpContextID(enInputSignedWhole);
    // The sign flag goes into the 16-bit whole-number range too, so only a box made with abSigned
    // accepts a minus.
    EntryRule::SetRange(t, EntryRange::Whole16(QString::fromLatin1(asName), abSigned));
    return t;
}

} // namespace

void CLoaderDesign::LoadControls(PanelContextC& arCtx) {
    PanelControls::Design& c = arCtx.rControls.design;
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pPanel = &arCtx.rFrame;
    // The frames are loaded first because every other control of the panel is loaded into one of
    // them.
    c.fraCity = &ui.rLoadFra(pPanel, QStringLiteral("DesCityFra"));
    c.fraOutside = &ui.rLoadFra(pPanel, QStringLiteral("DesOutsideFra"));
    c.fraInside = &ui.rLoadFra(pPanel, QStringLiteral("DesInsideFra"));
    // Loads a captioned label into the given frame and returns a pointer, which is what the
    // controls record stores.
    auto step = [&ui](plat::Frame* apIn, const char* asTag, const char* asCaption) {
        plat::Label& l = ui.rLoadLbl(apIn, QString::fromLatin1(asTag));
        l.SetCaption(QString::fromLatin1(asCaption));
        return &l;
    };

    c.lblLocation = step(c.fraCity, "DesCityFra", "Location");
    c.lblEnterCity = step(c.fraCity, "DesCityFra", "Enter city name");
    c.lblOr = step(c.fraCity, "DesCityFra", "OR");
    c.lblChooseCity = step(c.fraCity, "DesCityFra", "Choose from built-in cities");
    c.txtCity = &ui.rLoadTxt(c.fraCity, QStringLiteral("DesCityFra"));
    c.cmdUseThisSet = &ui.rLoadCmdA(c.fraCity, QStringLiteral("UseThisSetCmd"));
    c.cmdUseThisSet->SetCaption(QStringLiteral("Use this set ->"));
    c.cmbState = &ui.rLoadCmbS2(c.fraCity, QStringLiteral("BuiltInStateCmb"));
    c.cmbCity = &ui.rLoadCmbS2(c.fraCity, QStringLiteral("BuiltInCityCmb"));
    // The unique_ptrs in the controls record own the two wrappers; the raw pointers given to
    // rDesignLists stay valid only while those owners are alive and unchanged.
    c.pStateList = std::make_unique<CChoiceBox>(*c.cmbState);
    c.pCityList = std::make_unique<CChoiceBox>(*c.cmbCity);
    arCtx.rDesignLists.rStateCmb = c.pStateList.get();
    arCtx.rDesignLists.rCityCmb = c.pCityList.get();
    // The states are loaded only after both wrappers are wired into rDesignLists.
    arCtx.rDesign.LoadStates(*c.pStateList);

    c.lblOutside = step(c.fraOutside, "DesOutsideFra", "Outside design conditions");
    c.lblOutHead[0] = &Head(ui, c.fraOutside, "DesOutsideFra", "Temperature");
    c.lblOutHead[1] = &Head(ui, c.fraOutside, "DesOutsideFra", "Latitude");
    c.lblOutHead[2] = &Head(ui, c.fraOutside, "DesGrains", "Summer grains of moisture");
    c.lblOutHead[3] = &Head(ui, c.fraOutside, "DesOutsideFra", "Daily range");
    // Every number box of the panel takes digits only; the winter outdoor one a minus too.
    arCtx.rMain.txt3DRt().Design().SetHelpContextID(enInputWhole);
    c.txtOutSummer = &Number(ui, c.fraOutside, "DesOutsideFra", "The summer outdoor temperature");
    c.txtOutWinter =
        &Number(ui, c.fraOutside, "DesOutsideFra", "The winter outdoor temperature", true);
    c.txtLatitude = &Number(ui, c.fraOutside, "DesOutsideFra", "The latitude");
    c.txtGrains = &Number(ui, c.fraOutside, "DesGrains", "The summer grains of moisture");
    c.txtRange = &Number(ui, c.fraOutside, "DesOutsideFra", "The daily range");
    c.lblOutSummer = &Season(ui, c.fraOutside, "DesOutsideFra", "Summer");
    c.lblOutWinter = &Season(ui, c.fraOutside, "DesOutsideFra", "Winter");

    c.lblInside = step(c.fraInside, "DesInsideFra", "Inside design conditions");
    c.lblInTemp = &Head(ui, c.fraInside, "DesInsideFra", "Temperature");
    c.lblInRH = &Head(ui, c.fraInside, "DesInsideFra", "Relative Humidity");
    c.txtInSummer = &Number(ui, c.fraInside, "DesInsideFra", "The summer indoor temperature");
    c.txtInWinter = &Number(ui, c.fraInside, "DesInsideFra", "The winter indoor temperature");
    c.lblInSummer = &Season(ui, c.fraInside, "DesInsideFra", "Summer");
    c.lblInWinter = &Season(ui, c.fraInside, "DesInsideFra", "Winter");
    c.cmbRH = &ui.rLoadCmbS2(c.fraInside, QString());
    // Each entry pairs its shown text with the whole percentage it stands for: 50, 55 or 60.
    SimpleCombo::Fill(*c.cmbRH, {{QStringLiteral("50% RH"), 50},
                                 {QStringLiteral("55% RH"), 55},
                                 {QStringLiteral("60% RH"), 60}});
}

void CLoaderDesign::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Design& c = arCtx.rControls.design;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t lblHt = arCtx.H;
    // The state combo's height is used as the height of every box and button that is placed.
    const double boxH = c.cmbState->Height();

    // The three frames, stacked.
    const int32_t fw = X(f, 97) - X(f, 3);
    // Each frame is 30% of the panel height with a 2% gap between frames, so the tops fall at 0%,
    // 32% and 64%, and the last frame ends at 94%.
    Place(*c.fraCity, X(f, 3), Y(f, 0), fw, Y(f, 30));
    Place(*c.fraOutside, X(f, 3), c.fraCity->Top() + Y(f, 30) + Y(f, 2), fw, Y(f, 30));
    Place(*c.fraInside, X(f, 3), c.fraOutside->Top() + Y(f, 30) + Y(f, 2), fw, Y(f, 30));

    // Inside the frames: percentages of the city frame (the three are the same size).
    const plat::Frame& cf = *c.fraCity;
    // The content runs from m (2% of the frame width) for 96% of the width, which leaves a 2%
    // margin on each side.
    const int32_t m = X(cf, 2);
    const int32_t y10 = Y(cf, 10);
    // Row two: a 10% gap, a title label height and another 10% gap. For example, a 3000-high frame
    // with lblHt 250 gives y10 = 300 and r2 = 850.
    const int32_t r2 = y10 + lblHt + Y(cf, 10);
    // The three titles sit at the same spot, each in its own frame, because the coordinates are
    // frame-relative.
    for (plat::Label* p : {c.lblLocation, c.lblOutside, c.lblInside})
        Place(*p, m, y10, X(cf, 96), lblHt);
    Place(*c.lblEnterCity, m, r2, X(cf, 30), lblHt);
    // The OR column takes what remains after the 30% entry column, the 45% choose column and three
    // margins. For example, width 10000 and m 200 give 10000 - 3000 - 4500 - 600 = 1900.
    const double wOr = cf.Width() - X(cf, 30) - X(cf, 45) - 3 * m;
    // OR and the choose label are each separated by half a margin. With the numbers above, OR
    // starts at 3300 and the choose label at 5300, ending at 9800, one margin short of the frame
    // width.
    Place(*c.lblOr, lTwips(m + X(cf, 30) + m / 2.0), r2, wOr, lblHt);
    Place(*c.lblChooseCity, lTwips(c.lblOr->Left() + wOr + m / 2.0), r2, X(cf, 45), lblHt);
    Place(*c.txtCity, c.lblEnterCity->Left(), r2 + lblHt, X(cf, 30), boxH);
    Place(*c.cmdUseThisSet, c.lblOr->Left(), c.lblOr->Top() + lblHt, c.lblOr->Width(), boxH);
    const double wHalf = lTwips(c.lblChooseCity->Width() / 2.0);
    // When this returns false, the two combos are set side by side here, each half the choose
    // label's width; when it returns true, they are not placed here.
    if (!DesignCityLists::bStackedWhereNamesWouldBeCut(
            *c.cmbState, *c.cmbCity, arCtx.rDesign, c.lblChooseCity->Left(),
            static_cast<float>(r2 + lblHt), static_cast<float>(wHalf), c.lblChooseCity->Width())) {
        Place(*c.cmbState, c.lblChooseCity->Left(), r2 + lblHt, wHalf);
        Place(*c.cmbCity, c.cmbState->Left() + c.cmbState->Width(), r2 + lblHt, wHalf);
    }

    // Outside: the heads spread across the frame, the boxes under them.
    double dSum = 0;
    // The gap s spreads the four heads across the 96% content width with three equal gaps. For
    // example, a content width of 9600 and head widths totalling 6000 give s = 1200.
    for (const plat::Label* p : c.lblOutHead)
        dSum += p->Width();
    const double s = lTwips((X(cf, 96) - dSum) / 3.0);
    double x = m;
    for (plat::Label* p : c.lblOutHead) {
        Place(*p, x, r2, p->Width(), lblHt);
        x = p->Left() + p->Width() + s;
    }
    const plat::Label& temp = *c.lblOutHead[0];
    const double boxTop = temp.Top() + lblHt;
    // Each box is 48% of the head's width, and the winter box starts 52% along, which leaves a 4%
    // gap. For example, a 2000-wide head gives boxes 960 wide, with winter starting 1040 in and
    // ending at 2000.
    const double bw = lTwips(temp.Width() * 0.96 / 2);
    Place(*c.txtOutSummer, temp.Left(), boxTop, bw, boxH);
    Place(*c.txtOutWinter, lTwips(c.txtOutSummer->Left() + temp.Width() * 0.52), boxTop, bw, boxH);
    const std::pair<plat::TextBox*, const plat::Label*> centred[] = {
        {c.txtLatitude, c.lblOutHead[1]},
        {c.txtGrains, c.lblOutHead[2]},
        {c.txtRange, c.lblOutHead[3]}};
    // The other three boxes share the temperature boxes' width bw and are centred under their own
    // heads.
    for (const auto& [pBox, pHead] : centred)
        Place(*pBox, lTwips(pHead->Left() + (pHead->Width() - bw) / 2), boxTop, bw, boxH);
    // A season under its box, as wide as the box; a caption the box is too narrow for
    // ("Summer" in a small font's stand-in) is widened evenly on both sides, still
    // centred under its box, so it shows whole.
    auto under = [boxH, lblHt](plat::Label& arLabel, const plat::TextBox& arBox) {
        // Auto-size on then off records the caption's natural width and then fixes the size, so
        // the width set below holds.
        arLabel.SetAutoSize(true);
        const double dNeed = arLabel.Width();
        arLabel.SetAutoSize(false);
        // For example, a 960-wide box and a caption that needs 1100 give a label 1100 wide whose
        // left edge is 70 to the left of the box.
        const double dWidth = std::max<double>(arBox.Width(), dNeed);
        Place(arLabel, lTwips(arBox.Left() - (dWidth - arBox.Width()) / 2), arBox.Top() + boxH,
              dWidth, lblHt);
    };
    under(*c.lblOutSummer, *c.txtOutSummer);
    under(*c.lblOutWinter, *c.txtOutWinter);

    // Inside: temperature on the left, humidity right-aligned at the content edge.
    Place(*c.lblInTemp, m, r2, c.lblInTemp->Width(), lblHt);
    // The humidity head's right edge lands on the content edge, m plus 96% of the frame width.
    Place(*c.lblInRH, m + X(cf, 96) - c.lblInRH->Width(), r2, c.lblInRH->Width(), lblHt);
    const double inTop = c.lblInTemp->Top() + lblHt;
    // The inside boxes use the same 48% width and 52% offset as the outside temperature boxes.
    const double inBw = lTwips(c.lblInTemp->Width() * 0.96 / 2);
    Place(*c.txtInSummer, c.lblInTemp->Left(), inTop, inBw, boxH);
    Place(*c.txtInWinter, lTwips(c.txtInSummer->Left() + c.lblInTemp->Width() * 0.52), inTop, inBw,
          boxH);
    // The humidity combo sits under its head at the same left edge and width.
    Place(*c.cmbRH, c.lblInRH->Left(), inTop, c.lblInRH->Width());
    under(*c.lblInSummer, *c.txtInSummer);
    under(*c.lblInWinter, *c.txtInWinter);
}

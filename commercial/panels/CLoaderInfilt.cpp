/*
 * Builds and lays out the Infiltration panel. LoadControls puts the volume widget into the frame
 * and creates the tightness list, the forced exhaust box, the suggested air changes shown as
 * labels with a Use Suggested button, and the summer and winter air change boxes. While it loads,
 * the plain-label template auto-sizes; at the end it is set back to a fixed lh height.
 * DrawControls lines up the boxes and values on one left edge and right-aligns each caption
 * against it, chaining captions leftward. On every draw it also refreshes the ventilation CFM and
 * the button's visibility.
 */
#include "commercial/panels/CLoaderInfilt.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "model/CItem.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/PanelHandlers.h"

using namespace LoaderTools;

namespace {

// Moves the volume picture into this panel's frame and shows it, doing nothing when there is no
// picture; both LoadControls and DrawControls call it.
void PutVolumeInFrame(PanelContextC& arCtx) {
    if (arCtx.rVolume.rPicVolume()) {
        arCtx.rVolume.rPicVolume()->SetContainer(&arCtx.rFrame);
        arCtx.rVolume.rPicVolume()->SetVisible(true);
    }
}

} // namespace

void CLoaderInfilt::LoadControls(PanelContextC& arCtx) {
    PanelControls::Infilt& c = arCtx.rControls.infilt;
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    const int32_t lh = arCtx.H;
    PutVolumeInFrame(arCtx);
    c.lblStep1 =
        &Step(arCtx, "Volume", QStringLiteral("1. Enter or calculate volume of building."));
    c.lblStep2 = &Step(arCtx, "LstInfiltTightness", QStringLiteral("2. Select tightness."));
    c.lstTightness = &List(arCtx, "LstInfiltTightness");
    Fill(arCtx.rCalc.rInfilt(), *c.lstTightness);
    ui.SetHeight(*c.lstTightness);
    // An empty-captioned step label that DrawControls stretches over the whole right-hand block.
    c.lblRight = &Step(arCtx, "InfiltRH", QString());

    // Every plain label of this panel sizes itself to its caption.
    plat::Label& tmpl = arCtx.rMain.lblPlain().Design();
    // Plain labels loaded from here on take their caption's width; the template is reset at the
    // end of this method.
    tmpl.SetAutoSize(true);
    tmpl.SetBackStyle(plat::vbTransparent);
    tmpl.SetBorderStyle(plat::vbBSNone);
    auto plain = [&](const char* asTag, const char* asCaption) {
        plat::Label& l = ui.rLoadLblPlain(pFrame, QString::fromLatin1(asTag));
        l.SetCaption(QString::fromLatin1(asCaption));
        return &l;
    };
    auto number = [&](const char* asTag, int aiKind, const EntryRange& arRange) {
        plat::TextBox& t = ui.rLoadtxt3DRt(pFrame, QString::fromLatin1(asTag));
        t.SetHelpContextID(aiKind);
        EntryRule::SetRange(t, arRange);
        return &t;
    };

    c.lblExhaustCap = plain("InfiltRH", "3. Enter the forced exhaust CFM:   ");
    c.txtExhaust = number("InfiltExhaustTxt", enInputWhole,
                          EntryRange::Whole32(QStringLiteral("The forced exhaust")));
    NeedsHandler(*c.txtExhaust, PanelEvent::BoxChange); // the suggestions follow
    // This width, from a sample number, is reused for the ventilation value, the suggestion labels
    // and both air change boxes.
    c.txtExhaust->SetWidth(arCtx.rMain.TextWidth(QStringLiteral("100,000,00")));
    c.txtExhaust->SetHeight(static_cast<float>(lh));
    c.lblBased1 = plain("InfiltRH", "Based on the exhaust CFM you entered above    ");
    c.lblBased2 = plain("InfiltRH", "and the ventilation CFM you entered    ");
    c.lblVentCFM = &ui.rLoadLblSug(pFrame, QStringLiteral("InfiltRH"));
    c.lblVentCFM->SetWidth(c.txtExhaust->Width());
    c.lblInPeople = plain("InfiltRH", "in the People/Vent components of:   ");
    c.lblSugCap = plain("InfiltRH", "the suggested Air Changes per Hour is:   ");
    c.lblSugSummer = &ui.rLoadLblSug(pFrame, QStringLiteral("InfiltSugACH"));
    c.lblSugWinter = &ui.rLoadLblSug(pFrame, QStringLiteral("InfiltSugACH"));
    for (plat::Label* p : {c.lblSugSummer, c.lblSugWinter})
        p->SetWidth(c.lblVentCFM->Width());
    c.lblUse1 = plain("InfiltRH", "4. Enter the Air Changes per Hour   ");
    c.lblUse2 = plain("InfiltRH", "you would like to use:   ");
    // Air changes take decimal entry within a single-precision range, unlike the whole-number
    // exhaust box.
    c.txtSummer = number("InfiltACH", enInputDecimal,
                         EntryRange::Single(QStringLiteral("The summer air changes")));
    c.txtWinter = number("InfiltACH", enInputDecimal,
                         EntryRange::Single(QStringLiteral("The winter air changes")));
    for (plat::TextBox* p : {c.txtSummer, c.txtWinter}) {
        p->SetWidth(c.txtExhaust->Width());
        p->SetHeight(static_cast<float>(lh));
    }
    // Captions are right-aligned against the box edge, so their trailing blanks leave the gap
    // before the box.
    c.lblSugSummerCap = plain("InfiltSugACH", "Summer  ");
    c.lblSummerCap = plain("InfiltACH", "Summer  ");
    c.lblSugWinterCap = plain("InfiltSugACH", "Winter ");
    c.lblWinterCap = plain("InfiltACH", "Winter ");
    c.cmdUseSuggested = &ui.rLoadCmdA(pFrame, QStringLiteral("InfiltUseSugACHCmd"));
    c.cmdUseSuggested->SetBackColor(kPaleYellow);
    c.cmdUseSuggested->SetCaption(QStringLiteral("Use Suggested"));
    c.cmdUseSuggested->SetHeight(static_cast<float>(lh));
    c.cmdUseSuggested->SetWidth(arCtx.rMain.TextWidth(QStringLiteral("Use Suggested    ")));
    // Labels loaded from the template after this no longer size themselves and are lh high.
    tmpl.SetAutoSize(false);
    tmpl.SetHeight(static_cast<float>(lh));
}

void CLoaderInfilt::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Infilt& c = arCtx.rControls.infilt;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t lh = arCtx.H;
    const int32_t left = X(f, 2);
    const int32_t right = X(f, 98);
    const int32_t w25 = X(f, 25);
    const int32_t gx = X(f, 2);
    const int32_t w69 = X(f, 69);
    const int32_t top = Y(f, 3);
    const int32_t gy = Y(f, 2);
    const int32_t bottom = Y(f, 95);

    Place(*c.lblStep1, left, top, right - left, lh);
    PutVolumeInFrame(arCtx);
    int32_t l = left;
    int32_t t = top + lh;
    int32_t r = right;
    arCtx.rVolume.Draw(l, t, r);
    const plat::PictureBox& pic = *arCtx.rVolume.rPicVolume();
    // The tightness row starts one gap below the volume picture as drawn.
    const int32_t y1 = lTwips(pic.Top() + pic.Height() + gy);
    Place(*c.lblStep2, left, y1, w25, lh);
    Place(*c.lstTightness, left, y1 + lh, w25);
    // The right block starts at 2% + 25% + 2% = 29% and is 69% wide, ending at 98%, and runs down
    // to 95% of the frame height.
    Place(*c.lblRight, left + w25 + gx, y1, w69, bottom - y1);

    // The boxes and values share one left edge and end at X(96); captions end at it.
    const double xb = lTwips(right - gx - c.txtExhaust->Width());
    // Returns the left position that puts the control's right edge at adEdge.
    auto before = [](const plat::Control& arCtl, double adEdge) { return adEdge - arCtl.Width(); };
    const double ye = y1 + 2.0 * gy;
    Place(*c.txtExhaust, xb, ye);
    // The caption sits 0.2 label heights lower to line its text up with the box.
    Place(*c.lblExhaustCap, before(*c.lblExhaustCap, xb), ye + 0.2 * lh);
    const int32_t y2 = lTwips(ye + c.txtExhaust->Height() + 2.0 * gy);
    Place(*c.lblBased1, before(*c.lblBased1, xb), y2);
    Place(*c.lblBased2, before(*c.lblBased2, xb), y2 + lh);
    Place(*c.lblVentCFM, xb, y2 + 2 * lh);
    Place(*c.lblInPeople, before(*c.lblInPeople, xb), y2 + 2 * lh);
    Place(*c.lblSugSummerCap, before(*c.lblSugSummerCap, xb), y2 + 3 * lh);
    // This caption ends where the Summer caption begins, so the two read as one line.
    Place(*c.lblSugCap, before(*c.lblSugCap, c.lblSugSummerCap->Left()), y2 + 3 * lh);
    Place(*c.lblSugSummer, xb, y2 + 3 * lh);
    Place(*c.lblSugWinterCap, c.lblSugSummerCap->Left(), y2 + 4 * lh);
    Place(*c.lblSugWinter, xb, y2 + 4 * lh);
    // The button's right edge lines up with the winter suggestion's right edge.
    Place(*c.cmdUseSuggested,
          c.lblSugWinter->Left() + c.lblSugWinter->Width() - c.cmdUseSuggested->Width(),
          y2 + 5 * lh);
    // The button's top is at y2 + 5 lh, so y3 leaves one label height clear below it.
    const int32_t y3 = lTwips(y2 + 6.0 * lh + c.cmdUseSuggested->Height());
    const int32_t y4 = lTwips(y3 + static_cast<double>(lh));
    // The summer box is lifted 0.2 label heights against its caption; the winter box is not.
    Place(*c.txtSummer, xb, y3 - 0.2 * lh);
    Place(*c.lblSummerCap, before(*c.lblSummerCap, xb), y3);
    Place(*c.lblUse1, before(*c.lblUse1, c.lblSummerCap->Left()), y3);
    Place(*c.lblWinterCap, c.lblSummerCap->Left(), y4);
    Place(*c.lblUse2, before(*c.lblUse2, c.lblWinterCap->Left()), y4);
    Place(*c.txtWinter, xb, y4);

    // The job's ventilation airflow ("0 " for none); the button only for a component.
    c.lblVentCFM->SetCaption(CCleaner().sFormatLng(arCtx.rCalc.rStore().lGetVentCFM(), false));
    // The button is hidden when there is no item in view or the item in view is a default.
    c.cmdUseSuggested->SetVisible(arCtx.pInView && !arCtx.pInView->bIsDefault());
}

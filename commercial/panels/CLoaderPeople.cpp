/*
 * Builds the people panel. A sorted application list fills the left column, and a background box
 * on the right holds three blocks: people, fresh air and activity. Suggestion labels sit beside
 * captions and entry boxes. LoadControls creates the controls, records them in the People part of
 * PanelControls and fixes their widths. DrawControls depends on those widths: it right-aligns
 * captions to the value column and places units after values. The application list and the
 * activity combo are both loaded from the people list type.
 */
#include "commercial/panels/CLoaderPeople.h"

#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CListFillC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/PanelHandlers.h"

#include <algorithm>

using namespace LoaderTools;

void CLoaderPeople::LoadControls(PanelContextC& arCtx) {
    PanelControls::People& c = arCtx.rControls.people;
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    auto plain = [&](const char* asTag, const char* asCaption) {
        plat::Label& l = ui.rLoadLblPlain(pFrame, QString::fromLatin1(asTag));
        // A caption is raised above the background box. Labels loaded without a caption, the two
        // advice labels, keep their place in the stacking order.
        if (asCaption) {
            l.SetCaption(QString::fromLatin1(asCaption));
            l.ZOrder(0); // over the background box
        }
        return &l;
    };
    auto sug = [&](const char* asTag) {
        return &ui.rLoadLblSug(pFrame, QString::fromLatin1(asTag));
    };
    // A box of whole numbers stored in a 32-bit slot.
    auto number = [&](const char* asTag, const char* asName) {
        plat::TextBox& t = ui.rLoadtxt3DRt(pFrame, QString::fromLatin1(asTag));
        t.SetHelpContextID(enInputWhole);
        EntryRule::SetRange(t, EntryRange::Whole32(QString::fromLatin1(asName)));
        return &t;
    };

    c.lblStep1 =
        &Step(arCtx, "LstPeopleApplication", QStringLiteral("1. Select application type."));
    c.lstApplication = &ui.rLoadLstSorted(pFrame, QStringLiteral("LstPeopleApplication"));
    arCtx.rLists.LoadListBox(ctPeople, *c.lstApplication);
    // This captionless step label is the background box that the right-hand blocks are drawn over.
    c.lblBack = &Step(arCtx, "", QString());

    // Every plain label here is transparent, borderless and sized to its caption.
    plat::Label& tmpl = arCtx.rMain.lblPlain().Design();
    tmpl.SetAutoSize(true);
    tmpl.SetBackStyle(plat::vbTransparent);
    tmpl.SetBorderStyle(plat::vbBSNone);

    c.lblFloorAreaCap = plain("PeopleQ", "Based on the floor area of:");
    c.lblFloorArea = sug("PeopleQ");
    c.lblSugPeopleCap = plain("PeopleQ", "the suggested number of people is:");
    c.lblSugPeople = sug("PeopleQ");
    c.lblPeopleCap = plain("PeopleQ", "2. Enter actual number of people:");
    c.txtPeople = number("PeopleQ", "The number of people");
    NeedsHandler(*c.txtPeople, PanelEvent::BoxChange); // the fresh air follows
    // The advice label is loaded empty and left-justified. DrawControls sizes it as an area over
    // the people captions.
    c.lblPeopleAdvice = plain("PeopleQ", nullptr);
    c.lblPeopleAdvice->SetAlignment(plat::vbLeftJustify);
    c.lblActCap1 = plain("PeopleAct", "Based on this application, the suggested activity");
    c.lblActCap2 = plain("PeopleAct", "level is:");
    c.lblSugAct = sug("PeopleAct");
    c.lblSugAct->SetAlignment(plat::vbLeftJustify);
    c.lblActCap = plain("PeopleAct", "4. Select the activity level you want to use:");
    c.cmbAct = &ui.rLoadCmbS2(pFrame, QStringLiteral("PeopleAct"));
    arCtx.rLists.LoadListBox(ctPeople, *c.cmbAct);
    c.lblFAPerCap = plain("PeopleFA", "The suggested fresh air intake per person is:");
    c.lblFAPer = sug("PeopleFA");
    c.lblFAPerUnit = plain("PeopleFA", "CFM");
    c.lblSugFACap = plain("PeopleFA", "This works out to a fresh air requirement of:");
    c.lblSugFA = sug("PeopleFA");
    c.lblSugFAUnit = plain("PeopleFA", "CFM");
    c.lblFACap = plain("PeopleFAEnt", "3. Enter actual fresh air intake:");
    c.txtFA = number("PeopleFAEnt", "The fresh air intake");
    c.lblFAUnit = plain("PeopleFAEnt", "CFM");
    c.lblFAAdvice = plain("PeopleFA", nullptr);
    c.lblFAAdvice->SetAlignment(plat::vbLeftJustify);
    c.linFirst = &ui.rLoadLine(pFrame);
    c.linSecond = &ui.rLoadLine(pFrame);
    for (plat::Line* p : {c.linFirst, c.linSecond}) {
        p->SetBorderWidth(1);
        p->SetVisible(true);
    }
    // The template is set back to fixed size at one row high, so later plain labels do not inherit
    // the autosized, transparent look.
    tmpl.SetAutoSize(false);
    tmpl.SetHeight(static_cast<float>(arCtx.H));

    // The entry boxes take the width of the suggestion shown above them, so that their columns
    // line up.
    c.txtPeople->SetWidth(c.lblSugPeople->Width());
    c.txtFA->SetWidth(c.lblSugFA->Width());
    // The suggested activity is as wide as a sample activity text with padding spaces. The combo
    // is 350 wider than that.
    c.lblSugAct->SetWidth(
        arCtx.rMain.TextWidth(QStringLiteral(" Standing, slow walk, light work ")));
    c.cmbAct->SetWidth(c.lblSugAct->Width() + 350);
}

void CLoaderPeople::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::People& c = arCtx.rControls.people;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t lblHt = arCtx.H;
    const int32_t m = X(f, 2);
    const int32_t wl = X(f, 40);
    const int32_t g = X(f, 2);
    const int32_t wb = X(f, 56);
    const int32_t t = Y(f, 5);
    const int32_t s = Y(f, 2);
    const int32_t b = Y(f, 95);
    // The right-hand box starts one gap after the list column.
    const int32_t x0 = m + wl + g;
    auto right = [](const plat::Control& arCtl) { return arCtl.Left() + arCtl.Width(); };

    Place(*c.lblStep1, m, t, wl, lblHt);
    // The list fills the left column from under step 1 down to b.
    Place(*c.lstApplication, m, t + lblHt, wl, b - t - lblHt);
    Place(*c.lblBack, x0, t, wb, b - t);
    // The quantity block: values at xv, their captions ending one gap before it.
    const int32_t xv = lTwips(x0 + 0.72 * wb);
    Place(*c.lblFloorArea, xv, t + s);
    // Values are stacked 1.1 label heights apart.
    Place(*c.lblSugPeople, xv, c.lblFloorArea->Top() + 1.1 * c.lblFloorArea->Height());
    Place(*c.txtPeople, xv, c.lblSugPeople->Top() + 1.1 * c.lblSugPeople->Height());
    // Each caption is right-aligned to end one gap before the value column, using the width it
    // autosized to when loaded.
    Place(*c.lblFloorAreaCap, xv - g - c.lblFloorAreaCap->Width(), t + s);
    Place(*c.lblSugPeopleCap, xv - g - c.lblSugPeopleCap->Width(), c.lblSugPeople->Top());
    // The people caption is lowered a fifth of the box height so that it lines up with the box's
    // text.
    Place(*c.lblPeopleCap, xv - g - c.lblPeopleCap->Width(),
          c.txtPeople->Top() + 0.2 * c.txtPeople->Height());
    // The advice area starts at the left of the entry caption and at the top of the first caption.
    // It is as wide as the entry caption and two box heights tall.
    Place(*c.lblPeopleAdvice, c.lblPeopleCap->Left(), c.lblFloorAreaCap->Top(),
          c.lblPeopleCap->Width(), 2.0 * c.txtPeople->Height());
    // The activity block at two thirds of the height.
    const int32_t xl = lTwips(c.lblBack->Left() + 0.02 * c.lblBack->Width());
    const int32_t y66 = Y(f, 66);
    Place(*c.lblActCap1, xl, y66);
    Place(*c.lblActCap2, xl, y66 + 1.25 * c.lblActCap1->Height());
    Place(*c.lblActCap, xl, y66 + 3.0 * c.lblActCap1->Height());
    // The suggested activity and its combo are right-aligned to the right edge of the
    // suggested-people value.
    const int32_t xr = lTwips(right(*c.lblSugPeople));
    Place(*c.lblSugAct, xr - c.lblSugAct->Width(), c.lblActCap2->Top());
    Place(*c.cmbAct, xr - c.cmbAct->Width(), c.lblActCap->Top() + 1.5 * c.lblActCap->Height());
    // The fresh-air block at one third.
    const int32_t y33 = Y(f, 33);
    Place(*c.lblFAPerCap, xl, y33);
    const int32_t y2 = lTwips(y33 + 1.2 * c.lblFAPerCap->Height());
    // The fresh-air values share the floor-area value's left edge, and their units sit just past
    // the per-person value's width.
    Place(*c.lblFAPer, c.lblFloorArea->Left(), y2);
    Place(*c.lblFAPerUnit, c.lblFAPer->Left() + 1.05 * c.lblFAPer->Width(), y2);
    int32_t y3 = lTwips(y2 + 1.2 * c.lblFAPerCap->Height());
    // On a narrow panel the caption reaches into the value column: it then starts below
    // the value above it instead of crossing it.
    if (xl + c.lblSugFACap->Width() > c.lblFAPer->Left())
        y3 = std::max(y3, lTwips(y2 + c.lblFAPer->Height()));
    Place(*c.lblSugFACap, xl, y3);
    const int32_t y4 = lTwips(y3 + 1.2 * c.lblFAPerCap->Height());
    Place(*c.lblSugFA, c.lblFloorArea->Left(), y4);
    Place(*c.lblSugFAUnit, c.lblFAPer->Left() + 1.05 * c.lblFAPer->Width(), y4);
    // The fresh-air entry box sits 1.1 label heights under the suggested fresh air, with its
    // caption right-aligned one gap before it.
    Place(*c.txtFA, c.lblFAPer->Left(), c.lblSugFA->Top() + 1.1 * c.lblSugFA->Height());
    Place(*c.lblFACap, c.txtFA->Left() - g - c.lblFACap->Width(),
          c.txtFA->Top() + 0.2 * c.txtFA->Height());
    Place(*c.lblFAUnit, c.lblSugFAUnit->Left(), c.lblFACap->Top());
    // The fresh-air advice area runs from the top of the per-person caption to the bottom of the
    // entered unit.
    Place(*c.lblFAAdvice, c.lblPeopleAdvice->Left(), c.lblFAPerCap->Top(), right(*c.lblFAUnit) - xl,
          c.lblFAUnit->Top() + c.lblFAUnit->Height() - c.lblFAPerCap->Top());
    // The separators span the middle half of the box, halfway between the blocks.
    const float fX1 = c.lblBack->Left() + 0.25f * c.lblBack->Width();
    const float fX2 = c.lblBack->Left() + 0.75f * c.lblBack->Width();
    const float yA = c.txtPeople->Top() + c.txtPeople->Height();
    // Each separator sits at the midpoint of the space between two blocks. If the people box ends
    // at 1800 and the fresh-air caption starts at 2400, the line is at 2100.
    const float fY1 = yA + (c.lblFAPerCap->Top() - yA) / 2;
    c.linFirst->SetEnds(fX1, fY1, fX2, fY1);
    const float yB = c.txtFA->Top() + c.txtFA->Height();
    const float fY2 = yB + (c.lblActCap1->Top() - yB) / 2;
    c.linSecond->SetEnds(fX1, fY2, fX2, fY2);
}

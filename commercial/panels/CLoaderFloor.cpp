/*
 * Builds and lays out the Floor panel. LoadControls creates the step labels, the location,
 * construction and insulation lists, and the temperature difference, and ties the fifth step label
 * to the perimeter widget. DrawControls fills the left column with location, construction and then
 * the perimeter widget, and the right column with insulation and then the temperature difference.
 * The perimeter picture is put into this panel's frame in both calls.
 */
#include "commercial/panels/CLoaderFloor.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "commercial/panels/TempDiffC.h"
#include "platform/widgets/PictureBox.h"
#include "ui/CPerimeter.h"
#include "ui/CTempDiff.h"
#include "ui/frmMain.h"

using namespace LoaderTools;

void CLoaderFloor::LoadControls(PanelContextC& arCtx) {
    PanelControls::Floor& c = arCtx.rControls.floor;
    c.lblStep[0] = &Step(arCtx, "floorarea", QStringLiteral("1. Enter floor area"));
    c.lblStep[1] = &Step(arCtx, "LstFloorLoc", QStringLiteral("2. Select floor location"));
    c.lstLoc = &List(arCtx, "LstFloorLoc");
    Fill(arCtx.rCalc.rFloors(), *c.lstLoc, 0);
    arCtx.rRunTimeUI.SetHeight(*c.lstLoc);
    c.lblStep[2] = &Step(arCtx, "LstFloorType", QStringLiteral("3. Select floor construction"));
    c.lstType = &List(arCtx, "LstFloorType");
    Fill(arCtx.rCalc.rFloors(), *c.lstType, 0);
    c.lblStep[3] = &Step(arCtx, "LstFloorInsul", QStringLiteral("4. Select floor insulation"));
    c.lstInsul = &List(arCtx, "LstFloorInsul");
    Fill(arCtx.rCalc.rFloors(), *c.lstInsul, 0);
    arCtx.rRunTimeUI.SetHeight(*c.lstInsul);
    c.lblStep[4] =
        &Step(arCtx, "floorperim", QStringLiteral("5. Enter the perimeter of the slab floor."));
    // The widget shows and hides its step label with itself.
    arCtx.rPerimeter.SetStepLabel(c.lblStep[4]);
    // The label starts shown or hidden to match the perimeter widget's current state.
    c.lblStep[4]->SetVisible(arCtx.rPerimeter.bPerimVisible());
    // The perimeter picture is moved into this panel's frame only when the widget has one.
    if (plat::PictureBox* pPic = arCtx.rPerimeter.rPicPerim())
        pPic->SetContainer(&arCtx.rFrame);
    c.pTD = CTempDiff::rLoadTD(arCtx.rMain, arCtx.rRunTimeUI, {}, &arCtx.rFrame);
}

void CLoaderFloor::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Floor& c = arCtx.rControls.floor;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t L = arCtx.H;
    // Tighter gaps while the perimeter shows on a short window.
    const bool bPerimShown = arCtx.rPerimeter.bPerimVisible();
    // Gaps shrink from 5% to 2% only when the window uses small gaps and the perimeter is shown.
    const int32_t g = arCtx.rRunTimeUI.bUseSmallGap() && bPerimShown ? Y(f, 2) : Y(f, 5);
    const int32_t w = X(f, 43);
    // The right column starts at 54%, so the columns span 3–46% and 54–97%.
    const int32_t c2 = X(f, 97) - X(f, 43);
    const int32_t left = X(f, 3);
    const int32_t right = X(f, 97);
    const int32_t top = Y(f, 3);

    Place(*c.lblStep[0], left, top, right - left, L);
    // lDrawArea returns the y from which the next row starts.
    const int32_t r0 = lDrawArea(arCtx, left, top + L, right) + g;
    Place(*c.lblStep[1], left, r0, w, L);
    Place(*c.lstLoc, left, r0 + L, w);
    int32_t r = lBottom(*c.lstLoc) + g;
    // The temperature difference's top is six text heights below the location list's top plus a
    // gap, whatever the list holds. For example, a text height of 200, a list top of 2000 and g =
    // 300 give 3500.
    const int32_t t =
        plat::lCLng(6.0 * arCtx.rMain.fTextHeight(QStringLiteral("HH")) + c.lstLoc->Top() + g);
    Place(*c.lblStep[2], left, r, w, L);
    Place(*c.lstType, left, r + L, w);
    // Heights are set again after placing.
    arCtx.rRunTimeUI.SetHeight(*c.lstType);
    Place(*c.lblStep[3], c2, r0, w, L);
    Place(*c.lstInsul, c2, r0 + L, w);
    arCtx.rRunTimeUI.SetHeight(*c.lstInsul);
    DrawTempDiffC(*c.pTD, arCtx.pInView, c2, t, w, &arCtx.rFrame);
    r = lBottom(*c.lstType) + g;
    // The picture is put into this frame again before Draw positions the widget in it.
    if (plat::PictureBox* pPic = arCtx.rPerimeter.rPicPerim())
        pPic->SetContainer(&arCtx.rFrame);
    arCtx.rPerimeter.Draw(left, r + L, right);
    // Placed after Draw, so the label takes the perimeter picture's width as drawn.
    Place(*c.lblStep[4], left, r, arCtx.rPerimeter.rPicPerim()->Width(), L);
}

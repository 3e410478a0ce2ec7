/*
 * Builds the Wall panel: the area widget across the top, the wall type list in a wide left column,
 * and insulation over colour in a narrower right column, all three lists filled through the list
 * filler with ctWall. LoadControls also records the insulation list's height for DrawControls to
 * use.
 */
#include "commercial/panels/CLoaderWall.h"

#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CListFillC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"

using namespace LoaderTools;

void CLoaderWall::LoadControls(PanelContextC& arCtx) {
    PanelControls::Wall& c = arCtx.rControls.wall;
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    // All three lists go through LoadListBox with ctWall; the list object passed is the only
    // argument that changes.
    auto fill = [&arCtx](plat::ListBox& arList) { arCtx.rLists.LoadListBox(ctWall, arList); };
    c.lblStep[0] =
        &Step(arCtx, "WallArea", QStringLiteral("1. Select wall direction and enter wall area"));
    c.lblStep[1] = &Step(arCtx, "LstWallType", QStringLiteral("2. Select wall type"));
    c.lstType = &List(arCtx, "LstWallType");
    fill(*c.lstType);
    ui.SetHeight(*c.lstType);
    c.lblStep[2] = &Step(arCtx, "LstWallInsul", QStringLiteral("3. Select additional insulation"));
    c.lstInsul = &List(arCtx, "LstWallInsul");
    fill(*c.lstInsul);
    ui.SetHeight(*c.lstInsul);
    // Taken right after SetHeight, this is the height DrawControls adds to the insulation list's
    // top to find where step 4 goes.
    c.lInsulHeight = plat::lCLng(c.lstInsul->Height());
    c.lblStep[3] = &Step(arCtx, "LstWallColor", QStringLiteral("4. Select exterior color"));
    c.lstColor = &List(arCtx, "LstWallColor");
    fill(*c.lstColor);
    ui.SetHeight(*c.lstColor);
}

void CLoaderWall::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Wall& c = arCtx.rControls.wall;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t L = arCtx.H;
    const int32_t g = Y(f, 5);
    Place(*c.lblStep[0], X(f, 3), Y(f, 3), X(f, 97) - X(f, 3), L);
    const int32_t r0 = lDrawArea(arCtx, X(f, 3), Y(f, 3) + L, X(f, 97)) + g;
    // Column 1: step 2. Column 2 (97 less a gap of 5 and the first column's 55): steps 3
    // and 4, step 4 below the insulation list's height as first filled.
    const int32_t W1 = X(f, 55);
    const int32_t C2 = X(f, 60);
    const int32_t W2 = X(f, 37);
    Place(*c.lblStep[1], X(f, 3), r0, W1, L);
    Place(*c.lstType, X(f, 3), r0 + L, W1);
    Place(*c.lblStep[2], C2, r0, W2, L);
    Place(*c.lstInsul, C2, r0 + L, W2);
    // The insulation list's Top after Place plus the stored height, so step 4 does not follow
    // later changes to the list's own height.
    const int32_t t = plat::lCLng(c.lstInsul->Top()) + c.lInsulHeight + g;
    Place(*c.lblStep[3], C2, t, W2, L);
    Place(*c.lstColor, C2, t + L, W2);
}

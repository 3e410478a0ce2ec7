/*
 * Builds the Skylight panel's captions and three lists, then lays them out: the area widget across
 * the top, type over treatment in a left column, and the angle list in a right column.
 * LoadControls must run first, because DrawControls reads the list pointers it stores in
 * PanelControls.
 */
#include "commercial/panels/CLoaderSkylight.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"

using namespace LoaderTools;

void CLoaderSkylight::LoadControls(PanelContextC& arCtx) {
    PanelControls::Skylight& c = arCtx.rControls.skylight;
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    c.lblStep[0] = &Step(arCtx, "SkylightArea",
                         QStringLiteral("1. Select direction the skylight faces and enter area.  "
                                        "Center of compass for horizontal."));
    c.lblStep[1] = &Step(arCtx, "LstSkylightType", QStringLiteral(" 2. Select skylight type."));
    c.lstType = &List(arCtx, "LstSkylightType");
    Fill(arCtx.rCalc.rSkylights(), *c.lstType, 0);
    ui.SetHeight(*c.lstType);
    c.lblStep[2] =
        &Step(arCtx, "LstSkylightTreatment", QStringLiteral("3. Select gain reducing treatment."));
    c.lstTreatment = &List(arCtx, "LstSkylightTreatment");
    Fill(arCtx.rCalc.rSkylights(), *c.lstTreatment, 0);
    ui.SetHeight(*c.lstTreatment);
    c.lblStep[3] =
        &Step(arCtx, "LstSkylightAngle", QStringLiteral("4. Select angle above horizontal."));
    c.lstAngle = &List(arCtx, "LstSkylightAngle");
    // No direction is known yet: all four angles, none chosen.
    Fill(arCtx.rCalc.rSkylights(), *c.lstAngle, 0);
    c.lstAngle->SetListIndex(-1);
}

void CLoaderSkylight::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Skylight& c = arCtx.rControls.skylight;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t L = arCtx.H;
    const int32_t g = Y(f, 5);
    Place(*c.lblStep[0], X(f, 3), Y(f, 3), X(f, 97) - X(f, 3), L);
    // lDrawArea places the area widget under step 1 and returns the y from which the lower rows
    // start; the gap g is added below it.
    const int32_t r0 = lDrawArea(arCtx, X(f, 3), Y(f, 3) + L, X(f, 97)) + g;
    const int32_t W = X(f, 43);
    // The right column starts W before the 97 mark, so it ends level with step 1's caption.
    const int32_t C2 = X(f, 97) - W;
    Place(*c.lblStep[1], X(f, 3), r0, W, L);
    Place(*c.lstType, X(f, 3), r0 + L, W);
    // Treatment goes under the type list's actual bottom after placing, so a taller type list
    // pushes it down.
    const int32_t t = lBottom(*c.lstType) + g;
    Place(*c.lblStep[2], X(f, 3), t, W, L);
    Place(*c.lstTreatment, X(f, 3), t + L, W);
    Place(*c.lblStep[3], C2, r0, W, L);
    Place(*c.lstAngle, C2, r0 + L, W);
}

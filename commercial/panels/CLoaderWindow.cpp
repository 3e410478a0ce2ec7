/*
 * Builds the Window panel: the area widget over five step captions and five lists filled from the
 * calculator's window data, in three columns. LoadControls pairs each list with its caption by
 * index. DrawControls places panes over thickness, treatment over inside shading, and outside
 * shading alone, then stretches lists so all three columns end together.
 */
#include "commercial/panels/CLoaderWindow.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"

#include <algorithm>

using namespace LoaderTools;

void CLoaderWindow::LoadControls(PanelContextC& arCtx) {
    PanelControls::Window& c = arCtx.rControls.window;
    c.lblStep[0] = &Step(arCtx, "WindowArea", QStringLiteral("1. Enter window area."));
    const std::pair<const char*, const char*> steps[] = {
        {"LstWindowPanes", " 2. Select number of panes of glass."},
        {"LstWindowThickness", " 3. Select thickness of glass panes."},
        {"LstWindowTreatment", " 4. Select gain reducing treatment."},
        {"LstWindowInsideShading", " 5. Select type of inside shading."},
        {"LstWindowOutsideShading", " 6. What percentage of this window is always in the shade."},
    };
    // Runs over c.lst, whose five entries match the five rows of steps; caption i + 1 belongs to
    // list i because caption 0 is the area step.
    for (size_t i = 0; i < c.lst.size(); ++i) {
        c.lblStep[i + 1] = &Step(arCtx, steps[i].first, QString::fromLatin1(steps[i].second));
        // Two label heights: a caption longer than its column wraps.
        c.lblStep[i + 1]->SetWordWrap(true);
        c.lst[i] = &List(arCtx, steps[i].first);
        Fill(arCtx.rCalc.rWindows(), *c.lst[i]);
        arCtx.rRunTimeUI.SetHeight(*c.lst[i]);
    }
}

void CLoaderWindow::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Window& c = arCtx.rControls.window;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t L = arCtx.H;
    const int32_t LH = 2 * L;
    const int32_t g = Y(f, 5);
    Place(*c.lblStep[0], X(f, 3), Y(f, 3), X(f, 97) - X(f, 3), L);
    const int32_t r0 = lDrawArea(arCtx, X(f, 3), Y(f, 3) + L, X(f, 97)) + g;
    // Three columns with gaps of 3: (100 - 2 x 3 - 24 - 26 - 38) / 2.
    const int32_t left1 = X(f, 3);
    const int32_t w1 = X(f, 24);
    const int32_t left2 = left1 + w1 + X(f, 3);
    const int32_t w2 = X(f, 26);
    const int32_t left3 = left2 + w2 + X(f, 3);
    const int32_t w3 = X(f, 38);
    plat::ListBox& panes = *c.lst[0];
    plat::ListBox& thickness = *c.lst[1];
    plat::ListBox& treatment = *c.lst[2];
    plat::ListBox& inside = *c.lst[3];
    plat::ListBox& outside = *c.lst[4];

    Place(*c.lblStep[1], left1, r0, w1, LH);
    Place(panes, left1, r0 + LH, w1);
    // Each second row starts under its column's first list's placed bottom plus the gap, so the
    // two columns' second rows can sit at different heights.
    int32_t t = lBottom(panes) + g;
    Place(*c.lblStep[2], left1, t, w1, LH);
    Place(thickness, left1, t + LH, w1);
    Place(*c.lblStep[3], left2, r0, w2, LH);
    Place(treatment, left2, r0 + LH, w2);
    t = lBottom(treatment) + g;
    Place(*c.lblStep[4], left2, t, w2, LH);
    Place(inside, left2, t + LH, w2);
    Place(*c.lblStep[5], left3, r0, w3, LH);
    Place(outside, left3, r0 + LH, w3);
    // Column 1 and column 3 end level with column 2.
    thickness.SetHeight(inside.Height());
    // Outside shading is stretched from its own top to inside shading's bottom; the max with 0
    // keeps the height from going negative if its top lies lower.
    outside.SetHeight(std::max(0.0f, inside.Top() + inside.Height() - outside.Top()));
}

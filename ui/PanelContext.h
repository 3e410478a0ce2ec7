#pragma once
// What any panel needs to build and lay itself out: the main window with its control
// arrays, the run-time factories and layout grid, the panel frame of the type, the label
// height, the results frame and the shared widgets it may carry. The panel builder makes
// one for each call, always with both widgets. A program adds its own catalogues in a
// context derived from this one.

#include <cstdint>

class CArea;
class CPerimeter;
class CRunTimeUI;
class IResultsFrame;
class frmMain;

namespace plat {
class Frame;
}

struct PanelContext {
    frmMain& rMain;
    CRunTimeUI& rRunTimeUI;
    // The type's panel frame (a TypeFra element of the main window).
    plat::Frame& rFrame;
    // The label height, twips (CRunTimeUI::lLblHt at the start of the call).
    int32_t H = 0;
    // Built and laid out with the Job panel (CNoResultsFrame: none).
    IResultsFrame& rResults;

    // The slab perimeter widget, placed by the floor panel.
    CPerimeter& rPerimeter;
    // The area widget, placed by the panels of the area-bearing types. The builder always
    // gives it; a context made without it lays the rows out from the top of the frame.
    CArea* pArea = nullptr;
};

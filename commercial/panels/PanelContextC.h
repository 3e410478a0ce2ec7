#pragma once
// What a commercial panel builder works over: the shared panel context (main window,
// run-time factories and grid, the type's frame, the area, perimeter and results frame)
// and the commercial objects of the run: the calculation with its catalogues and store,
// the controls' registry, the list filling, the volume widget, the design catalogue with
// the record of its lists, and the component in view (null: none).

#include "ui/IPanel.h"
#include "ui/PanelContext.h"

class CCalcC;
class CDesignCatalogue;
class CItem;
class CListFillC;
class CVolume;
struct DesignPanelLists;
struct PanelControls;

struct PanelContextC : PanelContext {
    PanelContextC(const PanelContext& aBase, PanelControls& arControls, CCalcC& arCalc,
                  CListFillC& arLists, CVolume& arVolume, const CDesignCatalogue& arDesign,
                  DesignPanelLists& arDesignLists, const CItem* apInView)
        : PanelContext(aBase), rControls(arControls), rCalc(arCalc), rLists(arLists),
          rVolume(arVolume), rDesign(arDesign), rDesignLists(arDesignLists), pInView(apInView) {}

    PanelControls& rControls;
    CCalcC& rCalc;
    CListFillC& rLists;
    CVolume& rVolume;
    const CDesignCatalogue& rDesign;
    DesignPanelLists& rDesignLists;
    const CItem* pInView = nullptr;
};

// One commercial panel builder: made for one call, it keeps nothing itself.
using IPanelC = IPanelFor<PanelContextC>;

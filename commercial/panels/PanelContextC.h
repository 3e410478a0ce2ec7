#pragma once
// What a commercial panel builder works over: the shared panel context (main window,
// run-time factories and grid, the type's frame, the area, perimeter and results frame)
// and the commercial objects of the run: the calculation with its catalogues and store,
// the controls' registry, the list filling, the volume widget, the design catalogue and
// the component in view (null: none).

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
    PanelContextC(const PanelContext& aBase, PanelControls& arControls)
        : PanelContext(aBase), rControls(arControls) {}

    PanelControls& rControls;
    CCalcC* pCalc = nullptr;
    CListFillC* pLists = nullptr;
    CVolume* pVolume = nullptr;
    const CDesignCatalogue* pDesign = nullptr;
    DesignPanelLists* pDesignLists = nullptr;
    const CItem* pInView = nullptr;
};

// One commercial panel builder: made for one call, it keeps nothing itself.
using IPanelC = IPanelFor<PanelContextC>;

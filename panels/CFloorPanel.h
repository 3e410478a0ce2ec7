#pragma once
// The Floor panel: the area widget (length x width, no compass), the location, type and
// insulation lists in two columns, and under the location list the step label and the
// slab perimeter widget, shown while the floor is a slab.

#include "panels/PanelContextR.h"

#include <memory>

class CPropList;

namespace plat {
class Label;
}

class CFloorPanel : public IPanelR {
public:
    CFloorPanel();
    ~CFloorPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    std::unique_ptr<CPropList> rLstFloorLoc;
    std::unique_ptr<CPropList> rLstFloorType;
    std::unique_ptr<CPropList> rLstFloorInsul;
    plat::Label* lblFloorPerim = nullptr;
};

#pragma once
// The Door panel: the area widget (length x height, its compass shown but disabled) and
// the material, core and storm door lists in two columns. The core list's caption is
// empty until a material is picked: its question depends on the material.

#include "panels/PanelContextR.h"

#include <memory>

class CPropList;

class CDoorPanel : public IPanelR {
public:
    CDoorPanel();
    ~CDoorPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    std::unique_ptr<CPropList> rLstDoorType;
    std::unique_ptr<CPropList> rLstDoorCore;
    std::unique_ptr<CPropList> rLstDoorStorm;
};

#pragma once
// The Duct panel: a zone's duct system by three choices, the supply-air temperature, the
// duct's location and its insulation. The insulation list depends on the location and
// stays empty until a location is chosen.

#include "panels/PanelContextR.h"

#include <memory>

class CPropList;

class CDuctPanel : public IPanelR {
public:
    CDuctPanel();
    ~CDuctPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    std::unique_ptr<CPropList> rLstDuctSupplyAir;
    std::unique_ptr<CPropList> rLstDuctLoc;
    std::unique_ptr<CPropList> rLstDuctInsul;
};

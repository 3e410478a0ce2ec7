#pragma once
// The Skylight panel: the area widget with its compass (the centre for a horizontal
// skylight) and four property lists in two columns: type, frame, gain-reducing treatment
// and the angle above horizontal, which the compass refills for the direction chosen.

#include "panels/PanelContextR.h"

#include <cstdint>
#include <memory>

class CInfSkylightR;
class CPropList;
class CSmartSelect;

class CSkylightPanel : public IPanelR {
public:
    CSkylightPanel();
    ~CSkylightPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;
    // Refills the angle list for a direction (only "Horizontal" for the horizontal one),
    // keeping the remembered choice: saved before, selected again after. Nothing before
    // the panel is built.
    void RefillAngles(const CInfSkylightR& arCatalogue, CSmartSelect& arSmartSelect, int32_t alDir);

    std::unique_ptr<CPropList> rLstSkylightType;
    std::unique_ptr<CPropList> rLstSkylightFrame;
    std::unique_ptr<CPropList> rLstSkylightTreatment;
    std::unique_ptr<CPropList> rLstSkylightAngle;
};

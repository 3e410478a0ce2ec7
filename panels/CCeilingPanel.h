#pragma once
// The Ceiling panel: the area widget (length x width, no compass) and the ceiling type,
// roof colour and insulation lists in two columns.

#include "panels/PanelContextR.h"

#include <memory>

class CPropList;

class CCeilingPanel : public IPanelR {
public:
    CCeilingPanel();
    ~CCeilingPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    std::unique_ptr<CPropList> rLstCeilingType;
    std::unique_ptr<CPropList> rLstCeilingColor;
    std::unique_ptr<CPropList> rLstCeilingInsul;
};

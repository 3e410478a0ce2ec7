#pragma once
// The Ceiling panel: the area widget (length x width, no compass) and the ceiling type,
// roof colour and insulation lists in two columns.

#include "panels/IPanel.h"

#include <memory>

class CPropList;

class CCeilingPanel : public IPanel {
public:
    CCeilingPanel();
    ~CCeilingPanel() override;
    void LoadControls(PanelContext& arCtx) override;
    void DrawControls(PanelContext& arCtx) override;

    std::unique_ptr<CPropList> rLstCeilingType;
    std::unique_ptr<CPropList> rLstCeilingColor;
    std::unique_ptr<CPropList> rLstCeilingInsul;
};

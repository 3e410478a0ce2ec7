#pragma once
// The Fireplace panel: the fireplace's quality as it affects air leakage, one choice from
// the fireplace catalogue.

#include "panels/IPanel.h"

#include <memory>

class CPropList;

class CFireplacePanel : public IPanel {
public:
    CFireplacePanel();
    ~CFireplacePanel() override;
    void LoadControls(PanelContext& arCtx) override;
    void DrawControls(PanelContext& arCtx) override;

    std::unique_ptr<CPropList> rLstFireplace;
};

#pragma once
// The Fireplace panel: the fireplace's quality as it affects air leakage, one choice from
// the fireplace catalogue.

#include "panels/PanelContextR.h"

#include <memory>

class CPropList;

class CFireplacePanel : public IPanelR {
public:
    CFireplacePanel();
    ~CFireplacePanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    std::unique_ptr<CPropList> rLstFireplace;
};

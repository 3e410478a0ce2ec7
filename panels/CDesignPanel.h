#pragma once

#include "panels/IPanel.h"

class CDesignPanel : public IPanel {
public:
    void LoadControls(PanelContext& arCtx) override;
    void DrawControls(PanelContext& arCtx) override;
};

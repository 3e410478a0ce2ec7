#pragma once
// One residential input panel: builds its controls once per run inside its type's frame
// and lays them out again at every call from the frame's current size.

struct PanelContext;

class IPanel {
public:
    virtual ~IPanel() = default;
    virtual void LoadControls(PanelContext& arCtx) = 0;
    virtual void DrawControls(PanelContext& arCtx) = 0;
};

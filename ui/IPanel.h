#pragma once
// One input panel: builds its controls once per run inside its type's frame and lays
// them out again at every call from the frame's current size. Each program derives its
// own context from PanelContext (adding its catalogues, its settings) and its panels
// from IPanelFor<its context>.

template <class TContext> class IPanelFor {
public:
    virtual ~IPanelFor() = default;
    virtual void LoadControls(TContext& arCtx) = 0;
    virtual void DrawControls(TContext& arCtx) = 0;
};

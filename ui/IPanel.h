#pragma once
// One input panel: builds its controls once per run inside its type's frame and lays
// them out again at every call from the frame's current size. A program whose panels
// need more than the shared context (its catalogues, its settings) derives its own
// context from PanelContext and its panels from IPanelFor<its context>.

struct PanelContext;

template <class TContext> class IPanelFor {
public:
    virtual ~IPanelFor() = default;
    virtual void LoadControls(TContext& arCtx) = 0;
    virtual void DrawControls(TContext& arCtx) = 0;
};

// A panel that needs only the shared context.
using IPanel = IPanelFor<PanelContext>;

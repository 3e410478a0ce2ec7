#pragma once
// The Misc panel: three rows of quantity x item = sensible and latent load, a line of
// other loads typed in directly, and the totals.
// A builder is made for one call and keeps nothing: its controls live in PanelControls.

#include "commercial/panels/PanelContextC.h"

class CLoaderMisc : public IPanelC {
public:
    void LoadControls(PanelContextC& arCtx) override;
    void DrawControls(PanelContextC& arCtx) override;
};

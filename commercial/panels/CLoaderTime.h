#pragma once
// The Time of Peak Load panel: the time of day of the cooling loads.
// A builder is made for one call and keeps nothing: its controls live in PanelControls.

#include "commercial/panels/PanelContextC.h"

class CLoaderTime : public IPanelC {
public:
    void LoadControls(PanelContextC& arCtx) override;
    void DrawControls(PanelContextC& arCtx) override;
};

#pragma once
// The Lights panel: three rows of light type x watts per bulb x bulbs per fixture x
// fixtures = load, and the total under them.
// A builder is made for one call and keeps nothing: its controls live in PanelControls.

#include "commercial/panels/PanelContextC.h"

class CLoaderLights : public IPanelC {
public:
    void LoadControls(PanelContextC& arCtx) override;
    void DrawControls(PanelContextC& arCtx) override;
};

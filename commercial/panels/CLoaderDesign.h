#pragma once
// The Design Conditions panel: three stacked frames (location with the built-in
// state and city lists, outside conditions, inside conditions).
// A builder is made for one call and keeps nothing: its controls live in PanelControls.

#include "commercial/panels/PanelContextC.h"

class CLoaderDesign : public IPanelC {
public:
    void LoadControls(PanelContextC& arCtx) override;
    void DrawControls(PanelContextC& arCtx) override;
};

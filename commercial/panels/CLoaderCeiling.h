#pragma once
// The Ceiling panel: the area widget, the ceiling type, construction, roof colour,
// third-choice and insulation lists in two columns, and the temperature difference in the
// place of the roof colour for a ceiling below unconditioned space. Two layouts: the
// normal one and, on a short main window, one whose gaps share out the spare height.
// A builder is made for one call and keeps nothing: its controls live in PanelControls.

#include "commercial/panels/PanelContextC.h"

class CLoaderCeiling : public IPanelC {
public:
    void LoadControls(PanelContextC& arCtx) override;
    void DrawControls(PanelContextC& arCtx) override;
};

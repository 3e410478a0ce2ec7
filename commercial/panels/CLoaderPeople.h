#pragma once
// The People/Vent panel: the application list on the left; on a background box on
// the right the quantity, fresh-air and activity blocks with their suggestions.
// A builder is made for one call and keeps nothing: its controls live in PanelControls.

#include "commercial/panels/PanelContextC.h"

class CLoaderPeople : public IPanelC {
public:
    void LoadControls(PanelContextC& arCtx) override;
    void DrawControls(PanelContextC& arCtx) override;
};

#pragma once
// The Floor panel: the area widget, location, construction and insulation lists, and
// two alternative fifth steps: the slab perimeter widget or the temperature difference.
// A builder is made for one call and keeps nothing: its controls live in PanelControls.

#include "commercial/panels/PanelContextC.h"

class CLoaderFloor : public IPanelC {
public:
    void LoadControls(PanelContextC& arCtx) override;
    void DrawControls(PanelContextC& arCtx) override;
};

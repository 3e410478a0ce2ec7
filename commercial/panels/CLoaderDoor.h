#pragma once
// The Door panel: the number of doors, the door type, construction and storm door
// lists and the openings per hour; no area widget (a door's area comes with its type).
// A builder is made for one call and keeps nothing: its controls live in PanelControls.

#include "commercial/panels/PanelContextC.h"

class CLoaderDoor : public IPanelC {
public:
    void LoadControls(PanelContextC& arCtx) override;
    void DrawControls(PanelContextC& arCtx) override;
};

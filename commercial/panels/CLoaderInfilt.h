#pragma once
// The Infiltration panel: the volume widget, the tightness list, the forced exhaust
// and the air changes per hour, with the ventilation airflow and suggested air changes.
// A builder is made for one call and keeps nothing: its controls live in PanelControls.

#include "commercial/panels/PanelContextC.h"

class CLoaderInfilt : public IPanelC {
public:
    void LoadControls(PanelContextC& arCtx) override;
    void DrawControls(PanelContextC& arCtx) override;
};

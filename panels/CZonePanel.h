#pragma once
// The Zone panel: a step caption above a simple combo of suggested zone names, in which
// the user may also type a name of his own. Both controls carry an empty tag, so the
// message line shows the Zone type's general help.

#include "panels/PanelContextR.h"

namespace plat {
class ComboBox;
class Label;
} // namespace plat

class CZonePanel : public IPanelR {
public:
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    plat::Label* lblZoneName = nullptr;
    plat::ComboBox* cmbZoneName = nullptr;
};

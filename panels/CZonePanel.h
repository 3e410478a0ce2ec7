#pragma once
// The Zone panel: a step caption above a simple combo of suggested zone names, in which
// the user may also type a name of his own. Both controls carry an empty tag, so the
// message line shows the Zone type's general help.

#include "panels/IPanel.h"

namespace plat {
class ComboBox;
class Label;
} // namespace plat

class CZonePanel : public IPanel {
public:
    void LoadControls(PanelContext& arCtx) override;
    void DrawControls(PanelContext& arCtx) override;

    plat::Label* lblZoneName = nullptr;
    plat::ComboBox* cmbZoneName = nullptr;
};

#pragma once
// The Misc panel: a miscellaneous sensible cooling load of the room in BTUH, the
// kitchen's usual 1200 offered or any whole number typed.

#include "panels/IPanel.h"

namespace plat {
class ComboBox;
class Label;
} // namespace plat

class CMiscPanel : public IPanel {
public:
    void LoadControls(PanelContext& arCtx) override;
    void DrawControls(PanelContext& arCtx) override;

    plat::Label* lblMisc = nullptr;
    plat::ComboBox* cmbMisc = nullptr;
};

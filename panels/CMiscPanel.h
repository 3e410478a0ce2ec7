#pragma once
// The Misc panel: a miscellaneous sensible cooling load of the room in BTUH, the
// kitchen's usual 1200 offered or any whole number typed.

#include "panels/PanelContextR.h"

namespace plat {
class ComboBox;
class Label;
} // namespace plat

class CMiscPanel : public IPanelR {
public:
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    plat::Label* lblMisc = nullptr;
    plat::ComboBox* cmbMisc = nullptr;
};

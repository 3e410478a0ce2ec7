#pragma once
// The Room panel: a step caption above a simple combo of suggested room names; the
// user picks one or types any other name.

#include "panels/IPanel.h"

namespace plat {
class ComboBox;
class Label;
} // namespace plat

class CRoomPanel : public IPanel {
public:
    void LoadControls(PanelContext& arCtx) override;
    void DrawControls(PanelContext& arCtx) override;

    plat::Label* lblRoomName = nullptr;
    plat::ComboBox* cmbRoomName = nullptr;
};

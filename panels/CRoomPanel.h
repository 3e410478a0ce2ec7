#pragma once
// The Room panel: a step caption above a simple combo of suggested room names; the
// user picks one or types any other name.

#include "panels/PanelContextR.h"

namespace plat {
class ComboBox;
class Label;
} // namespace plat

class CRoomPanel : public IPanelR {
public:
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    plat::Label* lblRoomName = nullptr;
    plat::ComboBox* cmbRoomName = nullptr;
};

#pragma once
// The People panel: how many people are in the room at the time of peak cooling
// load, picked from " 1" to " 5" or typed (digits only).

#include "panels/IPanel.h"

namespace plat {
class ComboBox;
class Label;
} // namespace plat

class CPeoplePanel : public IPanel {
public:
    void LoadControls(PanelContext& arCtx) override;
    void DrawControls(PanelContext& arCtx) override;

    plat::Label* lblPeople = nullptr;
    plat::ComboBox* cmbPeople = nullptr;
};

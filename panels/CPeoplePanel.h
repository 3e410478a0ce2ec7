#pragma once
// The People panel: how many people are in the room at the time of peak cooling
// load, picked from " 1" to " 5" or typed (digits only).

#include "panels/PanelContextR.h"

namespace plat {
class ComboBox;
class Label;
} // namespace plat

class CPeoplePanel : public IPanelR {
public:
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    plat::Label* lblPeople = nullptr;
    plat::ComboBox* cmbPeople = nullptr;
};

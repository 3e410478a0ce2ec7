#pragma once
// The Infiltration panel: the construction tightness, the forced ventilation in CFM, a
// pale yellow box with the air changes per hour recommended for the tightness and the
// house's floor area, the choice between using them and typing one's own, and the two
// override boxes with their captions.

#include "panels/PanelContextR.h"

#include <memory>
#include <QString>

class CPropList;

namespace plat {
class ComboBox;
class Label;
class ListBox;
class TextBox;
} // namespace plat

class CInfiltPanel : public IPanelR {
public:
    CInfiltPanel();
    ~CInfiltPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    // The floor-area sentence of the yellow box: the area as "###,###" (nothing for 0).
    static QString sFloorAreaCaption(float afFloorArea);
    // Writes that sentence into lblInfiltFloorArea (the component shows it at each display).
    void ShowFloorArea(float afFloorArea);

    std::unique_ptr<CPropList> rLstInfiltTightness;
    plat::Label* lblInfiltVent = nullptr;
    plat::ComboBox* cmbInfiltVent = nullptr;
    plat::Label* lblInfiltSuggest = nullptr;
    plat::Label* lblInfiltFloorArea = nullptr;
    plat::Label* lblInfiltRecommend = nullptr;
    plat::Label* lblInfiltSummerCap = nullptr;
    plat::Label* lblInfiltWinterCap = nullptr;
    plat::Label* lblInfiltSummerSug = nullptr;
    plat::Label* lblInfiltWinterSug = nullptr;
    plat::ListBox* lstInfiltACHSelect = nullptr;
    plat::TextBox* txtInfiltWinterACH = nullptr;
    plat::TextBox* txtInfiltSummerACH = nullptr;
    plat::Label* lblInfiltSummerACH = nullptr;
    plat::Label* lblInfiltWinterACH = nullptr;
};

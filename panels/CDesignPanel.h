#pragma once
// The Design Conditions panel: three stacked grouping frames of equal size. The location
// frame takes a typed city name, or a state and one of its built-in cities copied in with
// "Use this set ->"; the outside frame the summer and winter temperatures, the summer
// grains of moisture and the daily range; the inside frame the summer and winter
// temperatures and the relative humidity. The column headings size themselves to their
// blank-padded captions and the layout divides the frames by their widths.
//
// The state and city lists are handed to the design catalogue through its
// DesignPanelLists record when the panel is built, and taken back when the panel goes.

#include "panels/PanelContextR.h"

#include <memory>

class CChoiceBox;
struct DesignPanelLists;

namespace plat {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace plat

class CDesignPanel : public IPanelR {
public:
    CDesignPanel();
    ~CDesignPanel() override;
    void LoadControls(PanelContextR& arCtx) override;
    void DrawControls(PanelContextR& arCtx) override;

    plat::Frame* fraDesCity = nullptr;
    plat::Frame* fraDesOutside = nullptr;
    plat::Frame* fraDesInside = nullptr;
    plat::Label* lblDesLocation = nullptr;
    plat::Label* lblDesEnterCity = nullptr;
    plat::Label* lblDesOr = nullptr;
    plat::Label* lblDesChooseCity = nullptr;
    plat::TextBox* txtDesCity = nullptr;
    plat::CommandButton* cmdDesUseThisSet = nullptr;
    plat::ComboBox* cmbDesState = nullptr;
    plat::ComboBox* cmbDesCity = nullptr;
    plat::Label* lblDesOutside = nullptr;
    plat::Label* lblDesOutTemp = nullptr;
    plat::Label* lblDesGrains = nullptr;
    plat::Label* lblDesRange = nullptr;
    plat::TextBox* txtDesOutSummer = nullptr;
    plat::TextBox* txtDesOutWinter = nullptr;
    plat::TextBox* txtDesGrains = nullptr;
    plat::ComboBox* cmbDesRange = nullptr;
    plat::Label* lblDesOutSummer = nullptr;
    plat::Label* lblDesOutWinter = nullptr;
    plat::Label* lblDesInside = nullptr;
    plat::Label* lblDesInTemp = nullptr;
    plat::Label* lblDesRH = nullptr;
    plat::TextBox* txtDesInSummer = nullptr;
    plat::TextBox* txtDesInWinter = nullptr;
    plat::Label* lblDesInSummer = nullptr;
    plat::Label* lblDesInWinter = nullptr;
    plat::ComboBox* cmbDesRH = nullptr;

    // The state and city lists as the design catalogue fills them.
    std::unique_ptr<CChoiceBox> rStateList;
    std::unique_ptr<CChoiceBox> rCityList;

private:
    DesignPanelLists* mpLists = nullptr;
};

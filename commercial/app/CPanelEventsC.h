#pragma once
// The commercial panels' own reactions to the control events that the shared main window
// hands on by tag through the controller (PanelHandlers): the kit adds them at start-up.

class CCleaner;
class PanelHandlers;

namespace plat {
class ComboBox;
} // namespace plat

// Adds the commercial panels' rows to the controller's table.
void AddPanelHandlersC(PanelHandlers& arHandlers, const CCleaner& arCleaner);

// An editable combo box of a commercial panel lost the focus: the Lights rows' watts per
// fixture and bulbs per fixture ("LightsWattsPer", "LightsBulbs") show a whole number, the
// Misc rows' quantity ("MiscQuantity") a decimal, each with thousands separators, one
// trailing blank and an empty box for zero. Any other box keeps its text.
void FormatComboOnLeaveC(const CCleaner& arCleaner, plat::ComboBox& arBox);

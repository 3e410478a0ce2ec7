#pragma once
// The commercial panels' own reactions to control events that the shared main window hands
// on through the controller to the screen half (IItemScreen): the commercial screen half
// calls these from its overrides.

class CCleaner;

namespace plat {
class ComboBox;
} // namespace plat

// An editable combo box of a commercial panel lost the focus: the Lights rows' watts per
// fixture and bulbs per fixture ("LightsWattsPer", "LightsBulbs") show a whole number, the
// Misc rows' quantity ("MiscQuantity") a decimal, each with thousands separators, one
// trailing blank and an empty box for zero. Any other box keeps its text.
void FormatComboOnLeaveC(const CCleaner& arCleaner, plat::ComboBox& arBox);

#pragma once
// The commercial panels' own reactions to the control events that the shared main window
// hands on by tag through the controller (PanelHandlers): the kit adds them at start-up.

class CCleaner;
class CItemScreenC;
class CVolume;
class PanelHandlers;

namespace plat {
class ComboBox;
} // namespace plat

// Adds the commercial panels' rows to the controller's table: the People and
// Infiltration suggestions and the live Lights and Misc rows following their boxes, the
// Lights and Misc numbers formatted when left, "Use Suggested", and the volume widget's
// buttons, boxes and labels.
void AddPanelHandlersC(PanelHandlers& arHandlers, CItemScreenC& arScreen, CVolume& arVolume,
                       const CCleaner& arCleaner);

// An editable combo box of a commercial panel lost the focus: the Lights rows' watts per
// fixture and bulbs per fixture ("LightsWattsPer", "LightsBulbs") show a whole number, the
// Misc rows' quantity ("MiscQuantity") a decimal, each with thousands separators, one
// trailing blank and an empty box for zero. Any other box keeps its text.
void FormatComboOnLeaveC(const CCleaner& arCleaner, plat::ComboBox& arBox);

/*
 * Builds the Room panel through SimpleCombo. LoadControls hands over the step caption and
 * seventeen suggested names, and keeps the resulting caption and combo in lblRoomName and
 * cmbRoomName. DrawControls places that pair on the frame.
 */
#include "panels/CRoomPanel.h"

#include "ui/SimpleCombo.h"

#include <QString>

void CRoomPanel::LoadControls(PanelContextR& arCtx) {
    // Each name is paired with its position in the list, from 0 for "All Rooms" to 16 for "Study".
    SimpleCombo::LoadCaptioned(arCtx, QStringLiteral("Room"),
                               QStringLiteral("1. Select or enter a name for this Room."),
                               {{QStringLiteral("All Rooms"), 0},
                                {QStringLiteral("Basement"), 1},
                                {QStringLiteral("Bathroom"), 2},
                                {QStringLiteral("Bedroom"), 3},
                                {QStringLiteral("Den"), 4},
                                {QStringLiteral("Dining Room"), 5},
                                {QStringLiteral("Entry Foyer"), 6},
                                {QStringLiteral("Family Room"), 7},
                                {QStringLiteral("Furnace Room"), 8},
                                {QStringLiteral("Hall"), 9},
                                {QStringLiteral("Kitchen"), 10},
                                {QStringLiteral("Laundry"), 11},
                                {QStringLiteral("Living Room"), 12},
                                {QStringLiteral("Office"), 13},
                                {QStringLiteral("Rec Room"), 14},
                                {QStringLiteral("Storage"), 15},
                                {QStringLiteral("Study"), 16}},
                               0, lblRoomName, cmbRoomName);
}

void CRoomPanel::DrawControls(PanelContextR& arCtx) {
    // Dereferences both pointers, so it relies on LoadControls having set them first.
    SimpleCombo::PlaceCaptioned(arCtx, *lblRoomName, *cmbRoomName, 20, 10, 60, 1);
}

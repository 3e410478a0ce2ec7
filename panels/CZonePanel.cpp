/*
 * Builds the Zone panel's step caption and a combo of seven suggested zone names, each with its
 * position as its id, and places both in the type's frame.
 */
#include "panels/CZonePanel.h"

#include "ui/SimpleCombo.h"

#include <QString>

void CZonePanel::LoadControls(PanelContextR& arCtx) {
    SimpleCombo::LoadCaptioned(arCtx, QString(),
                               QStringLiteral("1. Select or enter a name for this zone."),
                               {{QStringLiteral("First Floor"), 0},
                                {QStringLiteral("Second Floor"), 1},
                                {QStringLiteral("Third Floor"), 2},
                                {QStringLiteral("Basement"), 3},
                                {QStringLiteral("Main Floor"), 4},
                                {QStringLiteral("Lower Level"), 5},
                                {QStringLiteral("Upper Level"), 6}},
                               0, lblZoneName, cmbZoneName);
}

void CZonePanel::DrawControls(PanelContextR& arCtx) {
    // Both pointers start null and are dereferenced here, so LoadControls must have set them
    // before any DrawControls call.
    SimpleCombo::PlaceCaptioned(arCtx, *lblZoneName, *cmbZoneName, 20, 10, 60, 1);
}

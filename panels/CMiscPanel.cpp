/*
 * Loads the Misc panel as one captioned simple combo under the "Misc" tag offering 1200, and
 * places that caption and combo when the panel is drawn.
 */
#include "panels/CMiscPanel.h"

#include "ui/SimpleCombo.h"

#include <QString>

void CMiscPanel::LoadControls(PanelContextR& arCtx) {
    SimpleCombo::LoadCaptioned(
        arCtx, QStringLiteral("Misc"),
        QStringLiteral("1. Enter any miscellaneous cooling load in this room (BTUH)\r\n"
                       "(usually only used for Kitchens, 1200 BTUH)"),
        {{QStringLiteral("1200"), 1}}, 10, lblMisc, cmbMisc);
}

void CMiscPanel::DrawControls(PanelContextR& arCtx) {
    SimpleCombo::PlaceCaptioned(arCtx, *lblMisc, *cmbMisc, 15, 20, 70, 2);
}

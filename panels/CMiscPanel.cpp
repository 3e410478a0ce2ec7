#include "panels/CMiscPanel.h"

#include "panels/PanelContext.h"
#include "panels/PanelGrid.h"
#include "panels/SimpleCombo.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "ui/CRunTimeUI.h"

void CMiscPanel::LoadControls(PanelContext& arCtx) {
    const QString sTag = QStringLiteral("Misc");
    lblMisc = &arCtx.rRunTimeUI.rLoadLbl(&arCtx.rFrame, sTag);
    lblMisc->SetCaption(
        QStringLiteral("1. Enter any miscellaneous cooling load in this room (BTUH)\r\n"
                       "(usually only used for Kitchens, 1200 BTUH)"));
    cmbMisc = &arCtx.rRunTimeUI.rLoadListCmb(&arCtx.rFrame, sTag);
    SimpleCombo::Fill(*cmbMisc, {{QStringLiteral("1200"), 1}});
    SimpleCombo::FitRows(*cmbMisc, arCtx.rMain);
    cmbMisc->SetHelpContextID(10);
}

void CMiscPanel::DrawControls(PanelContext& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    lblMisc->Move(X(f, 15), Y(f, 20), X(f, 70), 2 * arCtx.H);
    cmbMisc->Move(X(f, 15), Y(f, 20) + 2 * arCtx.H, X(f, 70));
}

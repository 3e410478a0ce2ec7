#include "panels/CZonePanel.h"

#include "panels/PanelContext.h"
#include "panels/PanelGrid.h"
#include "panels/SimpleCombo.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "ui/CRunTimeUI.h"

void CZonePanel::LoadControls(PanelContext& arCtx) {
    lblZoneName = &arCtx.rRunTimeUI.rLoadLbl(&arCtx.rFrame, QString());
    lblZoneName->SetCaption(QStringLiteral("1. Select or enter a name for this zone."));
    cmbZoneName = &arCtx.rRunTimeUI.rLoadListCmb(&arCtx.rFrame, QString());
    SimpleCombo::Fill(*cmbZoneName, {{QStringLiteral("First Floor"), 0},
                                     {QStringLiteral("Second Floor"), 1},
                                     {QStringLiteral("Third Floor"), 2},
                                     {QStringLiteral("Basement"), 3},
                                     {QStringLiteral("Main Floor"), 4},
                                     {QStringLiteral("Lower Level"), 5},
                                     {QStringLiteral("Upper Level"), 6}});
    SimpleCombo::FitRows(*cmbZoneName, arCtx.rMain);
}

void CZonePanel::DrawControls(PanelContext& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    lblZoneName->Move(X(f, 20), Y(f, 10), X(f, 60), arCtx.H);
    cmbZoneName->Move(X(f, 20), Y(f, 10) + arCtx.H, X(f, 60));
}

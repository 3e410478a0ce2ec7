#include "panels/CPeoplePanel.h"

#include "panels/PanelContext.h"
#include "panels/PanelGrid.h"
#include "panels/SimpleCombo.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "ui/CRunTimeUI.h"

void CPeoplePanel::LoadControls(PanelContext& arCtx) {
    const QString sTag = QStringLiteral("People");
    lblPeople = &arCtx.rRunTimeUI.rLoadLbl(&arCtx.rFrame, sTag);
    lblPeople->SetCaption(QStringLiteral("1. Select the number of people in this room\r\n"
                                         "during the time of peak cooling load."));
    cmbPeople = &arCtx.rRunTimeUI.rLoadListCmb(&arCtx.rFrame, sTag);
    // The leading blank is the sign place of a positive number.
    SimpleCombo::Fill(*cmbPeople, {{QStringLiteral(" 1"), 1},
                                   {QStringLiteral(" 2"), 2},
                                   {QStringLiteral(" 3"), 3},
                                   {QStringLiteral(" 4"), 4},
                                   {QStringLiteral(" 5"), 5}});
    SimpleCombo::FitRows(*cmbPeople, arCtx.rMain);
    cmbPeople->SetHelpContextID(10);
}

void CPeoplePanel::DrawControls(PanelContext& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    lblPeople->Move(X(f, 15), Y(f, 20), X(f, 70), 2 * arCtx.H);
    cmbPeople->Move(X(f, 15), Y(f, 20) + 2 * arCtx.H, X(f, 70));
}

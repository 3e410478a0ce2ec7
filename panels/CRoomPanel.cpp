#include "panels/CRoomPanel.h"

#include "panels/PanelContext.h"
#include "panels/PanelGrid.h"
#include "panels/SimpleCombo.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "ui/CRunTimeUI.h"

void CRoomPanel::LoadControls(PanelContext& arCtx) {
    const QString sTag = QStringLiteral("Room");
    lblRoomName = &arCtx.rRunTimeUI.rLoadLbl(&arCtx.rFrame, sTag);
    lblRoomName->SetCaption(QStringLiteral("1. Select or enter a name for this Room."));
    cmbRoomName = &arCtx.rRunTimeUI.rLoadListCmb(&arCtx.rFrame, sTag);
    SimpleCombo::Fill(*cmbRoomName, {{QStringLiteral("All Rooms"), 0},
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
                                     {QStringLiteral("Study"), 16}});
    SimpleCombo::FitRows(*cmbRoomName, arCtx.rMain);
}

void CRoomPanel::DrawControls(PanelContext& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    lblRoomName->Move(X(f, 20), Y(f, 10), X(f, 60), arCtx.H);
    cmbRoomName->Move(X(f, 20), Y(f, 10) + arCtx.H, X(f, 60));
}

/*
 * Builds the Door panel's three property lists once and lays them out again at each draw: material
 * at the top of the left column with the core list under it, storm at the top of the right column,
 * each 43 percent of the frame wide. Only the material list is filled here. DrawControls
 * dereferences all three lists, so LoadControls must have run first.
 */
#include "panels/CDoorPanel.h"

#include "calc/CCalcR.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "ui/AreaPanelLayout.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/PanelGrid.h"

CDoorPanel::CDoorPanel() = default;
CDoorPanel::~CDoorPanel() = default;

void CDoorPanel::LoadControls(PanelContextR& arCtx) {
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    rLstDoorType = ui.rLoadPropList(pFrame, QStringLiteral("2. Select material door is made of"),
                                    QStringLiteral("LstDoorType"));
    arCtx.rCalc.rDoors().PopulatePropsList(*rLstDoorType, nullptr);
    rLstDoorType->SetHeight(IPropList::kNotGiven);
    rLstDoorCore = ui.rLoadPropList(pFrame, QString(), QStringLiteral("LstDoorCore"));
    rLstDoorStorm = ui.rLoadPropList(pFrame, QStringLiteral("4. Select type of storm door"),
                                     QStringLiteral("LstDoorStorm"));
}

void CDoorPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    // r holds the left and right column edges, the gap between stacked lists and the first row's
    // top, starting from 5 percent of the frame height.
    const AreaPanelLayout::Rows r = AreaPanelLayout::Begin(arCtx, Y(f, 5));
    const int32_t lWidth = X(f, 43);
    const float fW = fl(lWidth);
    rLstDoorType->Move(fl(r.lLeft), fl(r.lTop), fW);
    // The core list's top comes from the material list's bottom, so the material list must be
    // moved first.
    rLstDoorCore->Move(fl(r.lLeft), fl(rLstDoorType->lBottom() + r.lGap), fW);
    // The right column starts at r.lRight minus the width, so its right edge meets r.lRight. It
    // shares the material list's top.
    rLstDoorStorm->Move(fl(r.lRight - lWidth), fl(rLstDoorType->lTop()), fW);
}

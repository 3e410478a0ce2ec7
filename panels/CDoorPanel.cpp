#include "panels/CDoorPanel.h"

#include "calc/CCalcR.h"
#include "panels/AreaPanelLayout.h"
#include "panels/PanelContext.h"
#include "panels/PanelGrid.h"
#include "platform/widgets/Frame.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"

CDoorPanel::CDoorPanel() = default;
CDoorPanel::~CDoorPanel() = default;

void CDoorPanel::LoadControls(PanelContext& arCtx) {
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    rLstDoorType = ui.rLoadPropList(pFrame, QStringLiteral("2. Select material door is made of"),
                                    QStringLiteral("LstDoorType"));
    if (arCtx.pCalc)
        arCtx.pCalc->rDoors().PopulatePropsList(*rLstDoorType, nullptr);
    rLstDoorType->SetHeight(IPropList::kNotGiven);
    rLstDoorCore = ui.rLoadPropList(pFrame, QString(), QStringLiteral("LstDoorCore"));
    rLstDoorStorm = ui.rLoadPropList(pFrame, QStringLiteral("4. Select type of storm door"),
                                     QStringLiteral("LstDoorStorm"));
}

void CDoorPanel::DrawControls(PanelContext& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t lLeft = X(f, 3);
    const int32_t lRight = X(f, 97);
    const int32_t lGap = Y(f, 5);
    const int32_t lWidth = X(f, 43);
    const int32_t lTop = AreaPanelLayout::lFirstRowTop(arCtx, lLeft, Y(f, 3), lRight, lGap);
    auto fl = [](int32_t alValue) { return static_cast<float>(alValue); };
    const float fW = fl(lWidth);
    rLstDoorType->Move(fl(lLeft), fl(lTop), fW);
    rLstDoorCore->Move(fl(lLeft), fl(rLstDoorType->lBottom() + lGap), fW);
    rLstDoorStorm->Move(fl(lRight - lWidth), fl(rLstDoorType->lTop()), fW);
}

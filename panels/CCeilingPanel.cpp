#include "panels/CCeilingPanel.h"

#include "calc/CCalcR.h"
#include "panels/AreaPanelLayout.h"
#include "panels/PanelContext.h"
#include "panels/PanelGrid.h"
#include "platform/widgets/Frame.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"

CCeilingPanel::CCeilingPanel() = default;
CCeilingPanel::~CCeilingPanel() = default;

void CCeilingPanel::LoadControls(PanelContext& arCtx) {
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    rLstCeilingType = ui.rLoadPropList(pFrame, QStringLiteral("2. Select ceiling type"),
                                       QStringLiteral("LstCeilingType"));
    if (arCtx.pCalc)
        arCtx.pCalc->rCeilings().PopulatePropsList(
            *rLstCeilingType, nullptr, arCtx.pChoices ? *arCtx.pChoices : CChoiceSettings{});
    // Six rows whatever the number of types, so the colour list below stays put.
    rLstCeilingType->SetHeight(6);
    rLstCeilingColor = ui.rLoadPropList(pFrame, QStringLiteral("3. Select roof color"),
                                        QStringLiteral("LstCeilingColor"));
    rLstCeilingInsul =
        ui.rLoadPropList(pFrame, QStringLiteral("4. Select insulation above ceiling"),
                         QStringLiteral("LstCeilingInsul"));
}

void CCeilingPanel::DrawControls(PanelContext& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t lLeft = X(f, 3);
    const int32_t lRight = X(f, 97);
    const int32_t lGap = Y(f, 4);
    const int32_t lWidth = X(f, 43);
    const int32_t lTop = AreaPanelLayout::lFirstRowTop(arCtx, lLeft, Y(f, 3), lRight, lGap);
    auto fl = [](int32_t alValue) { return static_cast<float>(alValue); };
    const float fW = fl(lWidth);
    rLstCeilingType->Move(fl(lLeft), fl(lTop), fW);
    rLstCeilingColor->Move(fl(lLeft), fl(rLstCeilingType->lBottom() + lGap), fW);
    rLstCeilingInsul->Move(fl(lRight - lWidth), fl(rLstCeilingType->lTop()), fW);
}

#include "panels/CWallPanel.h"

#include "calc/CCalcR.h"
#include "panels/AreaPanelLayout.h"
#include "panels/CTempDiff.h"
#include "panels/PanelContext.h"
#include "panels/PanelGrid.h"
#include "platform/widgets/Frame.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"

CWallPanel::CWallPanel() = default;
CWallPanel::~CWallPanel() = default;

void CWallPanel::LoadControls(PanelContext& arCtx) {
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    const CChoiceSettings choices = arCtx.pChoices ? *arCtx.pChoices : CChoiceSettings{};
    rLstWallType = ui.rLoadPropList(pFrame, QStringLiteral("2. "), QStringLiteral("LstWallType"));
    if (arCtx.pCalc)
        arCtx.pCalc->rWalls().PopulatePropsList(*rLstWallType, nullptr, nullptr, choices);
    rLstWallType->SetHeight(IPropList::kNotGiven);

    rLstWallInsul = ui.rLoadPropList(pFrame, QStringLiteral("3. "), QStringLiteral("LstWallInsul"));
    rLstWallInsul->SetHeight(IPropList::kNotGiven);
    rLstWallInsul->SetListTabsByPixel(24, 0, 0);

    rLstWallSheath =
        ui.rLoadPropList(pFrame, QStringLiteral("4. "), QStringLiteral("LstWallSheath"));
    rLstWallSheath->SetHeight(10);
    rLstWallSheath->SetListTabsByPixel(24, 0, 0);

    rWallTempDiff = CTempDiff::rLoadTD(arCtx.rMain, ui, pFrame);
}

void CWallPanel::DrawControls(PanelContext& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t lLeft = X(f, 3);
    const int32_t lRight = X(f, 97);
    // Low screens are short: a tighter gap under the area widget.
    const int32_t lGap = CRunTimeUI::sGetScreenRes() == QLatin1String("Low") ? Y(f, 2) : Y(f, 4);
    const int32_t lColumn2 = X(f, 45);
    const int32_t lTop = AreaPanelLayout::lFirstRowTop(arCtx, lLeft, Y(f, 3), lRight, lGap);

    auto fl = [](int32_t alValue) { return static_cast<float>(alValue); };
    rLstWallType->Move(fl(lLeft), fl(lTop), fl(X(f, 41)));
    rLstWallInsul->Move(fl(lColumn2), fl(lTop), fl(X(f, 22)));
    const int32_t lWidth3 = X(f, 29);
    rLstWallSheath->Move(fl(lRight - lWidth3), fl(rLstWallType->lTop()), fl(lWidth3));
    // Placed whether shown or not: it appears when the construction is a partition.
    const int32_t lTDTop = lTwips(rLstWallType->lTop() + rLstWallType->lHeight() - 3.2 * arCtx.H);
    rWallTempDiff->Draw(lColumn2, lTDTop, lRight - lColumn2, &arCtx.rFrame);
}

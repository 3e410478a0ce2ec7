#include "panels/CWallPanel.h"

#include "calc/CCalcR.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "ui/AreaPanelLayout.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/CTempDiff.h"
#include "ui/PanelGrid.h"

CWallPanel::CWallPanel() = default;

TempDiffCaption CWallPanel::TempDiffText() {
    return {QStringLiteral("5. Enter actual temperature difference."), QStringLiteral("TempD")};
}
CWallPanel::~CWallPanel() = default;

void CWallPanel::LoadControls(PanelContextR& arCtx) {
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

    rWallTempDiff = CTempDiff::rLoadTD(arCtx.rMain, ui, TempDiffText(), pFrame);
}

void CWallPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    // Low screens are short: a tighter gap under the area widget.
    const auto [lLeft, lRight, lGap, lTop] = AreaPanelLayout::Begin(
        arCtx, CRunTimeUI::sGetScreenRes() == QLatin1String("Low") ? Y(f, 2) : Y(f, 4));
    const int32_t lColumn2 = X(f, 45);

    rLstWallType->Move(fl(lLeft), fl(lTop), fl(X(f, 41)));
    rLstWallInsul->Move(fl(lColumn2), fl(lTop), fl(X(f, 22)));
    const int32_t lWidth3 = X(f, 29);
    rLstWallSheath->Move(fl(lRight - lWidth3), fl(rLstWallType->lTop()), fl(lWidth3));
    // Placed whether shown or not: it appears when the construction is a partition.
    const int32_t lTDTop = lTwips(rLstWallType->lTop() + rLstWallType->lHeight() - 3.2 * arCtx.H);
    rWallTempDiff->Draw(lColumn2, lTDTop, lRight - lColumn2, &arCtx.rFrame);
}

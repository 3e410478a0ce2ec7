#include "panels/CWallPanel.h"

#include "calc/CCalcR.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "ui/AreaPanelLayout.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/CTempDiff.h"
#include "ui/frmMain.h"
#include "ui/PanelGrid.h"

#include <algorithm>

CWallPanel::CWallPanel() = default;

TempDiffCaption CWallPanel::TempDiffText() {
    return {QStringLiteral("5. Enter actual temperature difference."), QStringLiteral("TempD")};
}
CWallPanel::~CWallPanel() = default;

void CWallPanel::LoadControls(PanelContextR& arCtx) {
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    rLstWallType = ui.rLoadPropList(pFrame, QStringLiteral("2. "), QStringLiteral("LstWallType"));
    arCtx.rCalc.rWalls().PopulatePropsList(*rLstWallType, nullptr, nullptr, arCtx.rChoices);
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
    const bool bLow = CRunTimeUI::sGetScreenRes() == QLatin1String("Low");
    // Low screens are short: a tighter gap under the area widget.
    const auto [lLeft, lRight, lGap, lTop] =
        AreaPanelLayout::Begin(arCtx, bLow ? Y(f, 2) : Y(f, 4));
    mfRowHeight = arCtx.rMain.TextHeight(QStringLiteral("HH"));
    if (bLow) {
        // Two columns: the construction list's rows need about half the frame's width,
        // the exterior list's longest rows the other half.
        rLstWallType->Move(fl(lLeft), fl(lTop), fl(X(f, 47)));
        mpStackFrame = &f;
        mlStackLeft = X(f, 52);
        mlStackWidth = lRight - mlStackLeft;
        mlStackGap = lGap;
        mlStackBottom = f.Height() >= 0 ? lTwips(f.Height()) - Y(f, 2) : 0;
        rLstWallInsul->Move(fl(mlStackLeft), fl(lTop), fl(mlStackWidth));
        FollowCavityList();
        return;
    }
    mpStackFrame = nullptr;
    rLstWallInsul->SetMaxListHeight(CPropList::kNoLimit);
    const int32_t lColumn2 = X(f, 45);

    rLstWallType->Move(fl(lLeft), fl(lTop), fl(X(f, 41)));
    rLstWallInsul->Move(fl(lColumn2), fl(lTop), fl(X(f, 22)));
    const int32_t lWidth3 = X(f, 29);
    rLstWallSheath->Move(fl(lRight - lWidth3), fl(rLstWallType->lTop()), fl(lWidth3));
    // Placed whether shown or not: it appears when the construction is a partition.
    const int32_t lTDTop = lTwips(rLstWallType->lTop() + rLstWallType->lHeight() - 3.2 * arCtx.H);
    rWallTempDiff->Draw(lColumn2, lTDTop, lRight - lColumn2, &arCtx.rFrame);
    // The temperature differences reach under the exterior list's column.
    mlSheathFoot = lTDTop - lGap;
    FollowCavityList();
}

void CWallPanel::FollowCavityList() {
    using namespace PanelGrid;
    if (!rLstWallInsul || !rLstWallSheath || !rWallTempDiff)
        return;
    if (!mpStackFrame) {
        // Three columns: while the temperature differences show, the exterior list stops
        // above them and shows the rows it lacks through its scroll bar.
        if (!rWallTempDiff->bVisible()) {
            rLstWallSheath->SetMaxListHeight(CPropList::kNoLimit);
            return;
        }
        const float fCaption = rLstWallSheath->rCaptionLabel().Height();
        rLstWallSheath->SetMaxListHeight(
            std::max(3.0f * mfRowHeight,
                     static_cast<float>(mlSheathFoot - rLstWallSheath->lTop()) - fCaption));
        return;
    }
    int32_t lTop = rLstWallInsul->lBottom() + mlStackGap;
    // Placed whether shown or not: it appears when the construction is a partition.
    rWallTempDiff->Draw(mlStackLeft, lTop, mlStackWidth, const_cast<plat::Frame*>(mpStackFrame));
    if (rWallTempDiff->bVisible()) {
        const plat::Frame* pTD = rWallTempDiff->rTempDiffFra();
        lTop = lTwips(pTD->Top() + pTD->Height()) + mlStackGap;
    }
    rLstWallSheath->Move(fl(mlStackLeft), fl(lTop), fl(mlStackWidth));
    const float fCaption = rLstWallSheath->rCaptionLabel().Height();
    // Down to the frame's foot, but never fewer than three rows.
    rLstWallSheath->SetMaxListHeight(
        std::max(3.0f * mfRowHeight, static_cast<float>(mlStackBottom - lTop) - fCaption));
}

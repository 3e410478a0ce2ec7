/*
 * Builds the Floor panel's location, type and insulation lists and the perimeter step label, and
 * ties that label and this frame to the CPerimeter widget taken from the context. Each draw puts
 * the location list on the left, stacks type and insulation on the right, and places the perimeter
 * widget and its label under the location list. Only the location list is filled at load. The
 * perimeter picture is re-parented into this frame at both load and draw.
 */
#include "panels/CFloorPanel.h"

#include "calc/CCalcR.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "ui/AreaPanelLayout.h"
#include "ui/CPerimeter.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"
#include "ui/PanelGrid.h"

CFloorPanel::CFloorPanel() = default;
CFloorPanel::~CFloorPanel() = default;

void CFloorPanel::LoadControls(PanelContextR& arCtx) {
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    rLstFloorLoc = ui.rLoadPropList(pFrame, QStringLiteral("2. Select floor location"),
                                    QStringLiteral("LstFloorLoc"));
    // rChoices carries the Settings switches that the floor catalogue applies to this list.
    arCtx.rCalc.rFloors().PopulatePropsList(*rLstFloorLoc, nullptr, arCtx.rChoices);
    rLstFloorLoc->SetHeight(IPropList::kNotGiven);
    rLstFloorType = ui.rLoadPropList(pFrame, QStringLiteral("3. Select floor type"),
                                     QStringLiteral("LstFloorType"));
    rLstFloorInsul = ui.rLoadPropList(pFrame, QStringLiteral("4. Select floor insulation"),
                                      QStringLiteral("LstFloorInsul"));

    lblFloorPerim = &ui.rLoadLbl(pFrame, QString());
    lblFloorPerim->SetCaption(
        QStringLiteral("5. Enter the perimeter of the slab floor (outside wall only)."));
    lblFloorPerim->SetTag(QStringLiteral("floorperim"));
    // The caption goes with the widget: shown only while the floor is a slab.
    CPerimeter& perim = arCtx.rPerimeter;
    // The label's visibility is copied from the widget so it starts in step with the widget's
    // current state.
    perim.SetStepLabel(lblFloorPerim);
    lblFloorPerim->SetVisible(perim.bPerimVisible());
    // rPicPerim may be null at load. It is moved into this frame only when it exists.
    if (perim.rPicPerim())
        perim.rPicPerim()->SetContainer(pFrame);
}

void CFloorPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    const auto [lLeft, lRight, lGap, lTop] = AreaPanelLayout::Begin(arCtx, Y(f, 4));
    const int32_t lWidth = X(f, 43);
    // lK2 is the right column's left edge. For example, lRight 9000 and lWidth 4300 give 4700.
    const int32_t lK2 = lRight - lWidth;
    const float fW = fl(lWidth);
    rLstFloorLoc->Move(fl(lLeft), fl(lTop), fW);
    rLstFloorType->Move(fl(lK2), fl(lTop), fW);
    rLstFloorType->SetHeight(IPropList::kNotGiven);
    rLstFloorInsul->Move(fl(lK2), fl(rLstFloorType->lBottom() + lGap), fW);
    rLstFloorInsul->SetHeight(IPropList::kNotGiven);

    // A fixed 9 text rows below the location list's top, whatever its real height.
    const int32_t lCaptionTop = lTwips(9 * arCtx.rMain.TextHeight(QStringLiteral("HH")) +
                                       rLstFloorLoc->lTop() + arCtx.H + 1.5 * lGap);
    CPerimeter& perim = arCtx.rPerimeter;
    if (perim.rPicPerim())
        perim.rPicPerim()->SetContainer(&arCtx.rFrame);
    // The widget starts one text row below its caption and spans from lLeft to lRight.
    perim.Draw(lLeft, lCaptionTop + arCtx.H, lRight);
    // Unlike the lines above, this needs rPicPerim to be non-null by draw time. The caption takes
    // the picture's width.
    lblFloorPerim->Move(fl(lLeft), fl(lCaptionTop), perim.rPicPerim()->Width(), fl(arCtx.H));
}

/*
 * Creates the Ceiling panel's three captioned lists and places them on the frame. LoadControls
 * fills only the type list, from the calculation's ceiling catalogue, and DrawControls uses the
 * lists it stored. Type and colour are stacked in the left column, and insulation sits in the
 * right column level with type.
 */
#include "panels/CCeilingPanel.h"

#include "calc/CCalcR.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "ui/AreaPanelLayout.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/PanelGrid.h"

CCeilingPanel::CCeilingPanel() = default;
CCeilingPanel::~CCeilingPanel() = default;

void CCeilingPanel::LoadControls(PanelContextR& arCtx) {
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    rLstCeilingType = ui.rLoadPropList(pFrame, QStringLiteral("2. Select ceiling type"),
                                       QStringLiteral("LstCeilingType"));
    // The catalogue fills the type list before its height is fixed, so the fixed height overrides
    // any fit to the entries.
    arCtx.rCalc.rCeilings().PopulatePropsList(*rLstCeilingType, nullptr, arCtx.rChoices);
    // Six rows whatever the number of types, so the colour list below stays put.
    rLstCeilingType->SetHeight(6);
    rLstCeilingColor = ui.rLoadPropList(pFrame, QStringLiteral("3. Select roof color"),
                                        QStringLiteral("LstCeilingColor"));
    rLstCeilingInsul =
        ui.rLoadPropList(pFrame, QStringLiteral("4. Select insulation above ceiling"),
                         QStringLiteral("LstCeilingInsul"));
}

void CCeilingPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    // The rows begin 4 % down the frame, and each list is 43 % of the frame's width.
    const AreaPanelLayout::Rows r = AreaPanelLayout::Begin(arCtx, Y(f, 4));
    const int32_t lWidth = X(f, 43);
    const float fW = fl(lWidth);
    rLstCeilingType->Move(fl(r.lLeft), fl(r.lTop), fW);
    // The colour list starts one gap below the type list's bottom, so it moves only if the type
    // list's height changes.
    rLstCeilingColor->Move(fl(r.lLeft), fl(rLstCeilingType->lBottom() + r.lGap), fW);
    // The insulation list is right-aligned to the rows' right edge and shares the type list's top.
    rLstCeilingInsul->Move(fl(r.lRight - lWidth), fl(rLstCeilingType->lTop()), fW);
}

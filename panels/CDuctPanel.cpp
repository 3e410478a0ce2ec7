/*
 * Builds the Duct panel's three lists once and stacks them in one column on each draw. The
 * supply-air and location lists are filled from the duct catalogue at load. The insulation list is
 * created empty. Each list's top is taken from the bottom of the list above it, so they must be
 * moved in order from top to bottom.
 */
#include "panels/CDuctPanel.h"

#include "calc/CCalcR.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/PanelGrid.h"

CDuctPanel::CDuctPanel() = default;
CDuctPanel::~CDuctPanel() = default;

void CDuctPanel::LoadControls(PanelContextR& arCtx) {
    CRunTimeUI& rt = arCtx.rRunTimeUI;
    rLstDuctSupplyAir = rt.rLoadPropList(
        &arCtx.rFrame, QStringLiteral("1. Select temperature of supply air (heating season)"),
        QStringLiteral("LstDuctSupplyAir"));
    arCtx.rCalc.rDucts().PopulatePropsList(*rLstDuctSupplyAir, nullptr);
    rLstDuctSupplyAir->SetHeight(IPropList::kNotGiven);

    rLstDuctLoc =
        rt.rLoadPropList(&arCtx.rFrame,
                         QStringLiteral("2. Select the location of the duct.\r\n"
                                        "(If in conditioned space, do not add a duct component.)"),
                         QStringLiteral("LstDuctLoc"));
    arCtx.rCalc.rDucts().PopulatePropsList(*rLstDuctLoc, nullptr);
    // The location caption contains "\r\n" and runs to two lines, so its label gets twice the text
    // height.
    rLstDuctLoc->SetLabelHeight(static_cast<float>(2 * arCtx.H));
    rLstDuctLoc->SetHeight(IPropList::kNotGiven);

    // Filled when a location is chosen.
    rLstDuctInsul = rt.rLoadPropList(&arCtx.rFrame, QStringLiteral("3. Select the duct insulation"),
                                     QStringLiteral("LstDuctInsul"));
}

void CDuctPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    // A "Low" screen's frame is too narrow for the location list's rows at 80 percent:
    // there the lists span the frame's margins.
    const bool bLow = CRunTimeUI::sGetScreenRes() == QLatin1String("Low");
    // Either way the column is centred: 10 + 80 + 10 percent on a normal screen, 3 + 94 + 3 on a
    // "Low" one.
    const auto left = static_cast<float>(X(f, bLow ? 3 : 10));
    const auto width = static_cast<float>(X(f, bLow ? 94 : 80));
    rLstDuctSupplyAir->Move(left, static_cast<float>(Y(f, 8)), width);
    // The gap between lists is 6 percent of the frame height, measured from the bottom the list
    // above has after its own Move.
    rLstDuctLoc->Move(left, static_cast<float>(rLstDuctSupplyAir->lBottom() + Y(f, 6)), width);
    rLstDuctInsul->Move(left, static_cast<float>(rLstDuctLoc->lBottom() + Y(f, 6)), width);
}

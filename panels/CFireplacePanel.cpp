/*
 * Builds the Fireplace panel's single list, filled from the fireplace catalogue. On each draw it
 * is placed 20 percent down the frame, 15 percent in and 70 percent wide, which centres it (15 +
 * 70 + 15).
 */
#include "panels/CFireplacePanel.h"

#include "calc/CCalcR.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/PanelGrid.h"

CFireplacePanel::CFireplacePanel() = default;
CFireplacePanel::~CFireplacePanel() = default;

void CFireplacePanel::LoadControls(PanelContextR& arCtx) {
    rLstFireplace = arCtx.rRunTimeUI.rLoadPropList(
        &arCtx.rFrame,
        QStringLiteral("1. Select the quality of this fireplace as it affects air leakage."),
        QStringLiteral("Fireplace"));
    arCtx.rCalc.rFireplaces().PopulatePropsList(*rLstFireplace);
    rLstFireplace->SetHeight(IPropList::kNotGiven);
}

void CFireplacePanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    rLstFireplace->Move(static_cast<float>(X(f, 15)), static_cast<float>(Y(f, 20)),
                        static_cast<float>(X(f, 70)));
}

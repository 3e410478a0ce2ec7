#include "panels/CSkylightPanel.h"

#include "calc/CCalcR.h"
#include "panels/AreaPanelLayout.h"
#include "panels/PanelContext.h"
#include "panels/PanelGrid.h"
#include "platform/widgets/Frame.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/CSmartSelect.h"

CSkylightPanel::CSkylightPanel() = default;
CSkylightPanel::~CSkylightPanel() = default;

void CSkylightPanel::LoadControls(PanelContext& arCtx) {
    struct Spec {
        std::unique_ptr<CPropList>* pRef;
        const char* caption;
        const char* tag;
    };
    const Spec specs[] = {
        {&rLstSkylightType, "2. Select skylight type.", "LstSkylightType"},
        {&rLstSkylightFrame, "3. Select the type of frame.", "LstSkylightFrame"},
        {&rLstSkylightTreatment, "4. Select gain reducing treatment.", "LstSkylightTreatment"},
        {&rLstSkylightAngle, "5. Select angle above horizontal.", "LstSkylightAngle"},
    };
    for (const Spec& s : specs) {
        auto& list = *s.pRef;
        list = arCtx.rRunTimeUI.rLoadPropList(&arCtx.rFrame, QString::fromLatin1(s.caption),
                                              QString::fromLatin1(s.tag));
        // No direction yet: every angle is offered.
        if (arCtx.pCalc)
            arCtx.pCalc->rSkylights().PopulatePropsList(*list, 0);
        // The catalogue sizes the angle list itself at every fill.
        if (s.pRef != &rLstSkylightAngle)
            list->SetHeight(IPropList::kNotGiven);
    }
}

void CSkylightPanel::DrawControls(PanelContext& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t lLeft = X(f, 3);
    const int32_t lRight = X(f, 97);
    const int32_t lGap = Y(f, 5);
    const int32_t lWidth = X(f, 43);
    const int32_t lK2 = lRight - lWidth;
    const int32_t lTop = AreaPanelLayout::lFirstRowTop(arCtx, lLeft, Y(f, 3), lRight, lGap);
    auto fl = [](int32_t alValue) { return static_cast<float>(alValue); };
    const float fW = fl(lWidth);
    rLstSkylightType->Move(fl(lLeft), fl(lTop), fW);
    rLstSkylightFrame->Move(fl(lLeft), fl(rLstSkylightType->lBottom() + lGap), fW);
    rLstSkylightTreatment->Move(fl(lK2), fl(rLstSkylightType->lTop()), fW);
    rLstSkylightAngle->Move(fl(lK2), fl(rLstSkylightFrame->lTop()), fW);
}

void CSkylightPanel::RefillAngles(const CInfSkylightR& arCatalogue, CSmartSelect& arSmartSelect,
                                  int32_t alDir) {
    if (!rLstSkylightAngle)
        return;
    arSmartSelect.SaveSelectionsNew(*rLstSkylightAngle);
    arCatalogue.PopulatePropsList(*rLstSkylightAngle, alDir);
    arSmartSelect.MakeSelectionNew(*rLstSkylightAngle);
}

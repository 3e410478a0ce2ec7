/*
 * Builds and lays out the Skylight panel's four property lists. LoadControls creates each list
 * from a caption and tag, fills it from the skylight catalogue with direction 0, and sizes all but
 * the angle list to their entries. DrawControls puts type over frame in a left column, and
 * treatment over angle in a right column that ends at the layout's right edge. RefillAngles later
 * refills the angle list for a chosen direction, saving the selection before and restoring it
 * after.
 */
#include "panels/CSkylightPanel.h"

#include "calc/CCalcR.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "ui/AreaPanelLayout.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/CSmartSelect.h"
#include "ui/PanelGrid.h"

// Defined here, where CPropList is complete, so that the unique_ptr members can be destroyed.
CSkylightPanel::CSkylightPanel() = default;
CSkylightPanel::~CSkylightPanel() = default;

void CSkylightPanel::LoadControls(PanelContextR& arCtx) {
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
        arCtx.rCalc.rSkylights().PopulatePropsList(*list, 0);
        // The catalogue sizes the angle list itself at every fill.
        if (s.pRef != &rLstSkylightAngle)
            list->SetHeight(IPropList::kNotGiven);
    }
}

void CSkylightPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    const auto [lLeft, lRight, lGap, lTop] = AreaPanelLayout::Begin(arCtx, Y(f, 5));
    const int32_t lWidth = X(f, 43);
    // The right column starts one list width before the right edge, so its lists end at lRight.
    const int32_t lK2 = lRight - lWidth;
    const float fW = fl(lWidth);
    rLstSkylightType->Move(fl(lLeft), fl(lTop), fW);
    // The frame list sits one gap under the type list; the right column copies both tops so the
    // rows line up.
    rLstSkylightFrame->Move(fl(lLeft), fl(rLstSkylightType->lBottom() + lGap), fW);
    rLstSkylightTreatment->Move(fl(lK2), fl(rLstSkylightType->lTop()), fW);
    rLstSkylightAngle->Move(fl(lK2), fl(rLstSkylightFrame->lTop()), fW);
}

void CSkylightPanel::RefillAngles(const CInfSkylightR& arCatalogue, CSmartSelect& arSmartSelect,
                                  int32_t alDir) {
    if (!rLstSkylightAngle)
        return;
    // Saved before the fill, which replaces the entries the selection refers to.
    arSmartSelect.SaveSelectionsNew(*rLstSkylightAngle);
    arCatalogue.PopulatePropsList(*rLstSkylightAngle, alDir);
    arSmartSelect.MakeSelectionNew(*rLstSkylightAngle);
}

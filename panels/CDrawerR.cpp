/*
 * Makes one panel object for each residential type, sixteen in all, and dispatches the shared
 * builder's Load and Draw calls to them by type code. The constructor stores each panel's raw
 * pointer in mPanels at its type's index. Load and Draw wrap the shared context and the catalogues
 * into a PanelContextR and call that panel's LoadControls or DrawControls. sAreaCaption gives the
 * step-1 caption for the area types.
 */
#include "panels/CDrawerR.h"

#include "calc/EnumsR.h"
#include "model/CItem.h"
#include "panels/CCeilingPanel.h"
#include "panels/CDesignPanel.h"
#include "panels/CDoorPanel.h"
#include "panels/CDuctPanel.h"
#include "panels/CFireplacePanel.h"
#include "panels/CFloorPanel.h"
#include "panels/CInfiltPanel.h"
#include "panels/CJobPanel.h"
#include "panels/CMiscPanel.h"
#include "panels/CPeoplePanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CSkylightPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CWindowPanel.h"
#include "panels/CZonePanel.h"

namespace {
// The residential type codes with a panel.
constexpr int32_t kFirstPanelType = 1;
constexpr int32_t kLastPanelType = 16;

// True for codes 1 to 16. mPanels has 17 slots, so index 0 stays unused and any code that passes
// this test indexes inside the array.
bool bResidentialPanelCode(int32_t aiType) {
    return aiType >= kFirstPanelType && aiType <= kLastPanelType;
}
} // namespace

CDrawerR::CDrawerR(frmMain& arMain, CRunTimeUI& arRunTimeUI, const PanelShared& arShared,
                   const Catalogues& arCatalogues)
    : CPanelBuilder(arMain, arRunTimeUI, kFirstPanelType, kLastPanelType, arShared),
      mCatalogues(arCatalogues) {
    // Each Make also records the panel in mPanels. mPanels.at throws std::out_of_range for a code
    // above 16, so a bad code stops construction instead of writing past the array.
    mpDesign = Make<CDesignPanel>(itDesign);
    mpDuct = Make<CDuctPanel>(itDuct);
    mpFireplace = Make<CFireplacePanel>(itFireplace);
    mpInfilt = Make<CInfiltPanel>(itInfilt);
    mpJob = Make<CJobPanel>(itJob);
    mpMisc = Make<CMiscPanel>(itMisc);
    mpPeople = Make<CPeoplePanel>(itPeople);
    mpRoom = Make<CRoomPanel>(itRoom);
    mpZone = Make<CZonePanel>(itZone);
    mpCeiling = Make<CCeilingPanel>(itCeiling);
    mpDoor = Make<CDoorPanel>(itDoor);
    mpFloor = Make<CFloorPanel>(itFloor);
    // Glassdoor and Window share the CWindowPanel class but get separate objects, each constructed
    // with its own type code.
    mpGlassdoor = Make<CWindowPanel>(itGlassdoor, itGlassdoor);
    mpSkylight = Make<CSkylightPanel>(itSkylight);
    mpWall = Make<CWallPanel>(itWall);
    mpWindow = Make<CWindowPanel>(itWindow, itWindow);
}

CDrawerR::~CDrawerR() = default;

template <class TPanel, class... TArgs>
std::unique_ptr<TPanel> CDrawerR::Make(int32_t aiType, TArgs&&... aArgs) {
    // The returned unique_ptr, kept in the matching member, owns the panel. mPanels holds only a
    // non-owning copy, valid while that member lives.
    auto p = std::make_unique<TPanel>(std::forward<TArgs>(aArgs)...);
    mPanels.at(static_cast<size_t>(aiType)) = p.get();
    return p;
}

IPanelR* CDrawerR::pPanel(int32_t aiType) const {
    // operator[] is reached only after the range check, so a code like 0 or 17 gives null.
    return bResidentialPanelCode(aiType) ? mPanels[static_cast<size_t>(aiType)] : nullptr;
}

PanelContextR CDrawerR::Context(const PanelContext& arShared) const {
    // A new context is made on every call from the shared part and the four catalogue references
    // held in mCatalogues.
    return PanelContextR(arShared, mCatalogues.rCalc, mCatalogues.rInfDesign,
                         mCatalogues.rDesignLists, mCatalogues.rChoices);
}

void CDrawerR::Load(int32_t aiType, const PanelContext& arShared) {
    PanelContextR ctx = Context(arShared);
    // Relies on being called only for codes in the range given to CPanelBuilder, 1 to 16. Outside
    // it pPanel returns null.
    pPanel(aiType)->LoadControls(ctx);
}

void CDrawerR::Draw(int32_t aiType, const PanelContext& arShared) {
    PanelContextR ctx = Context(arShared);
    pPanel(aiType)->DrawControls(ctx);
}

void CDrawerR::LoadControls(const CItem& arItem) {
    // Forwards the item's type code to the base LoadControls brought in by the using-declaration.
    LoadControls(arItem.iType());
}

void CDrawerR::DrawControls(const CItem& arItem) {
    DrawControls(arItem.iType());
}

QString CDrawerR::sAreaCaption(int32_t aiType) {
    // Only the seven area component types have a caption. Any other code gets an empty string.
    switch (aiType) {
    case itCeiling:
        return QStringLiteral("1. Enter ceiling area");
    case itDoor:
        return QStringLiteral("1. Enter door area");
    case itFloor:
        return QStringLiteral("1. Enter floor area");
    case itGlassdoor:
        return QStringLiteral("1. Enter glassdoor area.");
    case itSkylight:
        return QStringLiteral("1. Select direction the skylight faces and enter area.  Center "
                              "of compass for horizontal.");
    case itWall:
        return QStringLiteral("1. Select wall direction and enter wall area");
    case itWindow:
        return QStringLiteral("1. Enter window area.");
    default:
        return QString();
    }
}

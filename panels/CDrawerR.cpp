#include "panels/CDrawerR.h"

#include "model/CItem.h"
#include "model/Enums.h"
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
#include "ui/CRunTimeUI.h"

namespace {
bool bPanelType(int32_t aiType) {
    return aiType >= 1 && aiType <= 16;
}
} // namespace

CDrawerR::CDrawerR(frmMain& arMain, CRunTimeUI& arRunTimeUI)
    : mrMain(arMain), mrRunTimeUI(arRunTimeUI) {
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
    mpGlassdoor = Make<CWindowPanel>(itGlassdoor, itGlassdoor);
    mpSkylight = Make<CSkylightPanel>(itSkylight);
    mpWall = Make<CWallPanel>(itWall);
    mpWindow = Make<CWindowPanel>(itWindow, itWindow);
}

CDrawerR::~CDrawerR() = default;

template <class TPanel, class... TArgs>
std::unique_ptr<TPanel> CDrawerR::Make(int32_t aiType, TArgs&&... aArgs) {
    auto p = std::make_unique<TPanel>(std::forward<TArgs>(aArgs)...);
    mPanels.at(static_cast<size_t>(aiType)) = p.get();
    return p;
}

IPanelR* CDrawerR::pPanel(int32_t aiType) const {
    return bPanelType(aiType) ? mPanels[static_cast<size_t>(aiType)] : nullptr;
}

bool CDrawerR::bLoaded(int32_t aiType) const {
    return bPanelType(aiType) && mLoaded[static_cast<size_t>(aiType)];
}

std::unique_ptr<PanelContextR> CDrawerR::Context(int32_t aiType) const {
    plat::Frame* pFrame = mFrameOf ? mFrameOf(aiType) : nullptr;
    if (!pFrame)
        return nullptr;
    auto p = std::make_unique<PanelContextR>(
        PanelContext{mrMain, mrRunTimeUI, *pFrame, CRunTimeUI::lLblHt()});
    p->pArea = mpArea;
    p->pPerimeter = mpPerimeter;
    p->pResults = mpResults;
    p->pCalc = mpCalc;
    p->pInfDesign = mpInfDesign;
    p->pDesignLists = mpDesignLists;
    p->pChoices = mpChoices;
    return p;
}

void CDrawerR::LoadControls(const CItem& arItem) {
    LoadControls(arItem.iType());
}

void CDrawerR::LoadControls(int32_t aiType) {
    IPanelR* pPanelOf = pPanel(aiType);
    if (!pPanelOf || mLoaded[static_cast<size_t>(aiType)])
        return;
    std::unique_ptr<PanelContextR> pCtx = Context(aiType);
    if (!pCtx)
        return;
    // Marked first: a fault half-way through must not build a second set of controls.
    mLoaded[static_cast<size_t>(aiType)] = true;
    pPanelOf->LoadControls(*pCtx);
}

void CDrawerR::DrawControls(const CItem& arItem) {
    DrawControls(arItem.iType());
}

void CDrawerR::DrawControls(int32_t aiType) {
    IPanelR* pPanelOf = pPanel(aiType);
    if (!pPanelOf)
        return;
    // A panel is always built before its first layout.
    LoadControls(aiType);
    std::unique_ptr<PanelContextR> pCtx = Context(aiType);
    if (pCtx && mLoaded[static_cast<size_t>(aiType)])
        pPanelOf->DrawControls(*pCtx);
}

QString CDrawerR::sAreaCaption(int32_t aiType) {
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

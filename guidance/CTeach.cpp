#include "guidance/CTeach.h"

#include "guidance/ITeachHost.h"
#include "guidance/ITeachWindow.h"
#include "guidance/TeachTexts.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Screen.h"

#include <array>

namespace {

// Type codes are small; a tag outside this range is no type the tutorial asks for.
constexpr int kMaxType = 64;

bool bMatches(TeachCond aCond, bool abValue) {
    return aCond == TeachCond::Any || (aCond == TeachCond::Yes) == abValue;
}

} // namespace

CTeach::CTeach(const EditionTypeCodes& arCodes, ITeachHost& arHost)
    : mCodes(arCodes), mHost(arHost) {}

void CTeach::SetState(int32_t alState) {
    mlState = alState;
    Update();
}

void CTeach::CloseDown() {
    SetFlashTarget(0);
}

void CTeach::SetFlashTarget(int32_t aiType) {
    if (aiType == miFlashTarget)
        return;
    if (miFlashTarget != 0)
        mHost.SetItemButtonBold(miFlashTarget, false);
    miFlashTarget = aiType;
}

void CTeach::Initialize() {
    if (!mpWindow)
        return;
    const float fScreenWidth = static_cast<float>(plat::Screen::Width());
    const float fWidth = fScreenWidth * 0.2f;
    mpWindow->Place(fScreenWidth - fWidth, 0, fWidth);
}

void CTeach::DetermineState() {
    const plat::TreeNodes& nodes = mHost.TeachNodes();
    mlState = tsLost;
    if (nodes.Count() == 0) {
        mlState = tsAddJob;
        return;
    }
    if (nodes.Count() == 1) {
        mlState = tsAddDesign;
        return;
    }

    // One walk over the nodes in the order they were added: the error scan (the last error
    // node of a type with a step of its own decides) and how many nodes of each type there
    // are, up to the second.
    const std::array<std::pair<int, int32_t>, 8> errorStates = {{
        {mCodes.iFloor, tsFloorError},
        {mCodes.iWall, tsWallError},
        {mCodes.iWindow, tsWindowError},
        {mCodes.iCeiling, tsCeilingError},
        {mCodes.iMisc, tsMiscError},
        {mCodes.iPeople, tsPeopleError},
        {mCodes.iDoor, tsDoorError},
        {mCodes.iGlassdoor, tsGlassdoorError},
    }};
    std::array<uint8_t, kMaxType> counts{};
    bool bError = false;
    for (const plat::TreeNode& node : nodes) {
        bool bOk = false;
        const int iType = node.Tag().toInt(&bOk);
        const bool bTyped = bOk && iType >= 0 && iType < kMaxType;
        if (node.Image() == QLatin1String("Error")) {
            bError = true;
            for (const auto& [iErrType, lErrState] : errorStates)
                if (bTyped && iType == iErrType)
                    mlState = lErrState;
        }
        if (bTyped && counts[static_cast<size_t>(iType)] < 2)
            ++counts[static_cast<size_t>(iType)];
    }
    if (bError)
        return;

    // The steps in order; each counts only when every step before it was found.
    const std::array<std::tuple<int, int, int32_t>, 12> chain = {{
        {mCodes.iDesign, 1, tsAddInfilt},
        {mCodes.iInfilt, 1, tsAddZone},
        {mCodes.iZone, 1, tsAddRoom},
        {mCodes.iRoom, 1, tsAddFloor},
        {mCodes.iFloor, 1, tsAddNorthWall},
        {mCodes.iWall, 1, tsAddFirstWindow},
        {mCodes.iWindow, 1, tsAddEastWall},
        {mCodes.iWall, 2, tsAddSecondWindow},
        {mCodes.iWindow, 2, tsAddCeiling},
        {mCodes.iCeiling, 1, tsAddPeople},
        {mCodes.iPeople, 1, tsAddMisc},
        {mCodes.iMisc, 1, tsViewResults},
    }};
    for (const auto& [iType, iNth, lState] : chain) {
        if (iType < 0 || iType >= kMaxType || counts[static_cast<size_t>(iType)] < iNth)
            break;
        mlState = lState;
    }
    if (mlState == tsViewResults && mHost.bResultsFrameSelected())
        mlState = tsFinished;
}

bool CTeach::bHolds(const TeachTextRow& arRow) const {
    if (arRow.pType) {
        const int iType = mCodes.*arRow.pType;
        if (!bMatches(arRow.panelInView, mHost.iTypeInView() == iType))
            return false;
        if (arRow.buttonEnabled != TeachCond::Any &&
            !bMatches(arRow.buttonEnabled, mHost.bItemButtonEnabled(iType)))
            return false;
    }
    const plat::TreeNode* pSelected = mHost.TeachNodes().SelectedItem();
    if (!bMatches(arRow.allRoomsSelected,
                  pSelected && pSelected->Text() == QLatin1String("All Rooms")))
        return false;
    return bMatches(arRow.selectedHasError,
                    pSelected && pSelected->Image() == QLatin1String("Error"));
}

const TeachTextRow* CTeach::pRowNow() const {
    for (const TeachTextRow& row : TeachTextRows())
        if (row.lState == mlState && bHolds(row))
            return &row;
    return nullptr;
}

void CTeach::Update() {
    if (mHost.bJobListVisible()) {
        mlState = tsStartJob;
        return;
    }
    if (!mpWindow)
        return;
    const TeachTextRow* pRow = pRowNow();
    if (!pRow)
        return; // a state with no step keeps the window as it is

    const float fPanelTop = mHost.fPanelTop();
    if (mlState == tsAddJob) {
        mpWindow->SetTimersEnabled(true);
        mpWindow->SetTop(fPanelTop);
    } else if (mlState == tsAddFloor || mlState == tsAddNorthWall || mlState == tsAddEastWall) {
        if (mpWindow->fTop() < fPanelTop)
            mpWindow->SetTop(fPanelTop);
    }

    mpWindow->SetTeachText(QString::fromUtf16(pRow->sText));
    if (mlState == tsStartJob)
        Initialize();

    switch (pRow->highlight) {
    case TeachHighlight::Unchanged:
        break;
    case TeachHighlight::None:
        SetFlashTarget(0);
        break;
    case TeachHighlight::Button:
        SetFlashTarget(mCodes.*pRow->pType);
        break;
    }

    const QString sShown = mpWindow->sTeachText();
    if (sShown != msLastText) {
        msLastText = sShown;
        mpWindow->Relayout();
    }
}

void CTeach::EV_tmrTeachCall() {
    DetermineState();
    Update();
}

void CTeach::EV_tmrFlashCall() {
    if (miFlashTarget == 0)
        return;
    mHost.SetItemButtonBold(miFlashTarget, mbFlashPhase);
    mbFlashPhase = !mbFlashPhase;
}

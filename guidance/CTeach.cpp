/*
 * DetermineState reads the host's tree into mlState. Update finds the first script row of that
 * state whose conditions hold, shows its text, moves the window and picks the flash target, which
 * EV_tmrFlashCall then bolds and unbolds. Without a window set by SetWindow, Update and Initialize
 * do nothing, though the state is still derived.
 */
#include "guidance/CTeach.h"

#include "guidance/ITeachHost.h"
#include "guidance/ITeachWindow.h"
#include "guidance/TeachScript.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Screen.h"

#include <algorithm>
#include <array>

namespace {

// Type codes are small; a tag outside this range is no type the tutorial asks for.
constexpr int kMaxType = 64;

// Any always matches; Yes matches true, and any other condition matches false.
bool bMatches(TeachCond aCond, bool abValue) {
    return aCond == TeachCond::Any || (aCond == TeachCond::Yes) == abValue;
}

} // namespace

CTeach::CTeach(const EditionTypeCodes& arCodes, const TeachScript& arScript, ITeachHost& arHost)
    : mCodes(arCodes), mScript(arScript), mHost(arHost), mlState(arScript.lStartJob) {}

void CTeach::SetState(int32_t alState) {
    mlState = alState;
    Update();
}

void CTeach::ShowFirstStep() {
    SetState(mScript.lStartJob);
}

void CTeach::CloseDown() {
    SetFlashTarget(0);
}

// The new target is not bolded here; the next flash tick does that.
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
    // For example, a screen 15000 wide gives a window 3000 wide at left 12000.
    const float fWidth = fScreenWidth * 0.2f;
    mpWindow->Place(fScreenWidth - fWidth, 0, fWidth);
}

void CTeach::DetermineState() {
    const plat::TreeNodes& nodes = mHost.TeachNodes();
    // lLost stands when an error node matches no error step, or when the first chain step is not
    // found.
    mlState = mScript.lLost;
    if (nodes.Count() == 0) {
        mlState = mScript.lEmptyTree;
        return;
    }
    if (nodes.Count() == 1) {
        mlState = mScript.lOneNode;
        return;
    }

    // One walk over the nodes in the order they were added: the error scan (the last error
    // node of a type with a step of its own decides) and how many nodes of each type there
    // are, up to the second.
    std::array<uint8_t, kMaxType> counts{};
    bool bError = false;
    for (const plat::TreeNode& node : nodes) {
        bool bOk = false;
        const int iType = node.Tag().toInt(&bOk);
        const bool bTyped = bOk && iType >= 0 && iType < kMaxType;
        if (node.Image() == QLatin1String("Error")) {
            bError = true;
            // An error node whose tag is untyped or has no step still sets bError, so the chain is
            // skipped and the state stays lLost.
            for (const TeachErrorStep& step : mScript.aErrorSteps)
                if (bTyped && iType == mCodes.*step.pType)
                    mlState = step.lState;
        }
        // Each count is capped at two, so the byte never wraps however many nodes there are.
        if (bTyped && counts[static_cast<size_t>(iType)] < 2)
            ++counts[static_cast<size_t>(iType)];
    }
    if (bError)
        return;

    // The steps in order; each counts only when every step before it was found.
    for (const TeachChainStep& step : mScript.aChain) {
        const int iType = mCodes.*step.pType;
        // For example, with steps "one of type A" then "two of type B", a tree holding one A and
        // one B stops at A's state.
        if (iType < 0 || iType >= kMaxType || counts[static_cast<size_t>(iType)] < step.iNth)
            break;
        mlState = step.lState;
    }
    if (mlState == mScript.lAllAdded && mHost.bResultsFrameSelected())
        mlState = mScript.lFinished;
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
    // The selected node's text must equal the script's node name exactly; no selection counts as
    // false.
    if (arRow.namedSelected != TeachCond::Any &&
        !bMatches(arRow.namedSelected,
                  pSelected && pSelected->Text() == QStringView(mScript.sNamedNode)))
        return false;
    return bMatches(arRow.selectedHasError,
                    pSelected && pSelected->Image() == QLatin1String("Error"));
}

const TeachTextRow* CTeach::pRowNow() const {
    // Row order matters: the first row that holds wins.
    for (const TeachTextRow& row : mScript.aRows)
        if (row.lState == mlState && bHolds(row))
            return &row;
    return nullptr;
}

void CTeach::Update() {
    if (mHost.bJobListVisible()) {
        mlState = mScript.lStartJob;
        return;
    }
    if (!mpWindow)
        return;
    const TeachTextRow* pRow = pRowNow();
    if (!pRow)
        return; // a state with no step keeps the window as it is

    const float fPanelTop = mHost.fPanelTop();
    // The empty tree pulls the window up to the panel top; the listed states only move it down,
    // never up.
    if (mlState == mScript.lEmptyTree) {
        mpWindow->SetTimersEnabled(true);
        mpWindow->SetTop(fPanelTop);
    } else if (std::ranges::find(mScript.aDownToPanels, mlState) != mScript.aDownToPanels.end()) {
        if (mpWindow->fTop() < fPanelTop)
            mpWindow->SetTop(fPanelTop);
    }

    mpWindow->SetTeachText(QString::fromUtf16(pRow->sText));
    // Initialize runs after the text is set, so the start-job step always puts the window back in
    // place.
    if (mlState == mScript.lStartJob)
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
    // Relayout happens only when the text changes, so repeated 400 ms ticks on one step leave the
    // layout alone.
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
    // With no target, the phase stays as it is.
    if (miFlashTarget == 0)
        return;
    mHost.SetItemButtonBold(miFlashTarget, mbFlashPhase);
    mbFlashPhase = !mbFlashPhase;
}

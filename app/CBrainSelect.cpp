// The controller's selection: what a click on a tree node or an item button puts on the
// screen, and the states of the buttons that follow from it.

#include "app/CBrain.h"

#include "app/CItemMarks.h"
#include "app/ITreeMover.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/CNodePlacement.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "ui/frmMain.h"

#include <exception>
#include <vector>

namespace {

// Each write below reaches the button's widget (colours, fonts, enabled state are laid
// out again), so only a change is written.
void SetEnabledIfChanged(plat::CommandButton& arButton, bool abOn) {
    if (arButton.Enabled() != abOn)
        arButton.SetEnabled(abOn);
}

int iTypeOf(const plat::TreeNode& arNode) {
    return iNodeType(arNode);
}

} // namespace

// The node is remembered by its key. bIsLastClicked compares keys, so a click counts as repeated
// only while the tree's selected node carries that same key.
void CBrain::SetLastClicked(const plat::TreeNode& arNode) {
    menLastClick = LastClick::Node;
    msLastClickedKey = arNode.Key();
}

// Once the mode is None, bIsLastClicked is false for every node, even one whose key is empty. The
// key is also cleared.
void CBrain::SetNoLastClicked() {
    menLastClick = LastClick::None;
    msLastClickedKey.clear();
}

bool CBrain::bIsLastClicked(const plat::TreeNode& arNode) const {
    return menLastClick == LastClick::Node && arNode.Key() == msLastClickedKey;
}

void CBrain::ForgetLastClickedNode() {
    SetNoLastClicked();
}

// A click on a node other than the remembered one shows that node's own component. It also points
// the hidden tree's cursor at the first type listed under that node's type. Each further click on
// the same node shows the template of the next type under the cursor that bAlreadyThere does not
// report. Example with owned types A, B and C, where A is already there: the second click shows B
// and moves the cursor to C. The third click shows C, sets the cursor back to the type entry and
// forgets the node, so the fourth click starts over.
void CBrain::EV_TreeNodeClick(plat::TreeNode& arNode) {
    CAppWide& aw = rModel().rAppWide();
    plat::TreeNodes& hid = mrMain.TreeHid();
    plat::TreeNode* pSelected = rTree().SelectedItem();
    if (!pSelected || !bIsLastClicked(*pSelected)) {
        // First click: the node's own component, and the cursor on the first type it
        // may own.
        mrObjInView = aw.rGetItemByKey(arNode.Key());
        SetLastClicked(arNode);
        // If the edition has no entry for this type, the hidden selection is cleared. A repeated
        // click on the node then returns at once.
        plat::TreeNode* pHidType = hid.Find(rModel().rEdition().TypeToKey(iTypeOf(arNode)));
        hid.SetSelectedItem(pHidType ? pHidType->Child() : nullptr);
        if (mrObjInView)
            mrObjInView->UpdateDefaultObjToMe();
    } else {
        // Repeated click: the template of the next type the node may own that may still
        // be added.
        plat::TreeNode* pCursor = hid.SelectedItem();
        // These early returns leave the view, the buttons and the hidden cursor as they were.
        if (!pCursor)
            return;
        int iType = iTypeOf(*pCursor);
        while (pCursor && bAlreadyThere(iType)) {
            pCursor = pCursor->Next();
            if (pCursor)
                iType = iTypeOf(*pCursor);
        }
        if (!pCursor)
            return;
        mrObjInView = aw.rDefaultObj(iType);
        // When the chosen type is the last one listed, the cycle wraps around.
        if (!pCursor->Next()) {
            hid.SetSelectedItem(pCursor->Parent());
            SetNoLastClicked();
        } else {
            hid.SetSelectedItem(pCursor->Next());
        }
    }
    // These refreshes read mrObjInView and the tree selection, so they run only after both have
    // been set above.
    UpdateACDButtons();
    SetRoomMoverButtons();
    EnableItemButtons();
    MarksSelectionChanged();
    ShowInView();
    // The results stay in front while the user walks the tree.
    plat::TabStrip& tabs = mrMain.TabStrip();
    plat::Tab* pTab = tabs.SelectedItem();
    // The caption is trimmed because CBuilder pads it with blanks.
    if (pTab && pTab->Caption().trimmed() == QLatin1String("Results") &&
        tabs.Find(QStringLiteral("Results")))
        tabs.Tabs(QStringLiteral("Results")).SetSelected(true);
    else
        SelectFirstTab();
    DisplayMsg();
    MarkClickedNode(&arNode);
}

// The button's index is its type code, since CBuilder loads one element per type code. The same
// type as the selected node shows that node's component. A single-instance type already under the
// node selects its child. Any other type shows the type's template.
void CBrain::EV_ItemButtonClick(plat::CommandButton& arButton) {
    const int iType = arButton.Index();
    CAppWide& aw = rModel().rAppWide();
    // Forgetting the click here means the next click on the selected node is handled as a first
    // click.
    SetNoLastClicked();
    plat::TreeNodes& tree = rTree();
    if (plat::TreeNode* pSelected = tree.SelectedItem()) {
        if (iTypeOf(*pSelected) == iType) {
            mrObjInView = aw.rGetItemByKey(pSelected->Key());
            if (mrObjInView)
                mrObjInView->UpdateDefaultObjToMe();
        } else if (bAlreadyThere(iType)) {
            // The one component of a single-instance type already under the node.
            for (plat::TreeNode* p = pSelected->Child(); p; p = p->Next()) {
                // Only the first child of the type is taken. If no child matches, or the key has
                // no item, the tree selection or mrObjInView stays as it was.
                if (iTypeOf(*p) == iType) {
                    tree.SetSelectedItem(p);
                    if (auto rItem = aw.rGetItemByKey(p->Key()))
                        mrObjInView = rItem;
                    break;
                }
            }
        } else {
            mrObjInView = aw.rDefaultObj(iType);
        }
    } else {
        mrObjInView = aw.rDefaultObj(iType);
    }
    EnableItemButtons();
    UpdateACDButtons();
    ShowInView();
    SelectFirstTab();
    DisplayMsg();
}

void CBrain::UpdateACDButtons() {
    const plat::TreeNode* pSelected = rTree().SelectedItem();
    // With nothing in view, the type is -1.
    const int iType = mrObjInView ? mrObjInView->iType() : -1;
    // If the selected node is of the viewed item's type, Change and Delete are on, and Change All
    // is on when more than one exists. A refused template turns off every button. In any other
    // case only Add is on.
    if (pSelected && iTypeOf(*pSelected) == iType)
        SetACDButtons(false, true, true, bMoreThanOneOfType(iType));
    else if (mrObjInView && mrObjInView->bIsDefault() && bTemplateRefused(iType))
        SetACDButtons(false, false, false, false);
    else
        SetACDButtons(true, false, false, false);
}

// Buttons 0 to 3 of cmdACD are Add, Change, Delete and Change All. An enabled button is white and
// bold, and a disabled one takes the button-face colour. Each property is written only when it
// changes.
void CBrain::SetACDButtons(bool abAdd, bool abChange, bool abDelete, bool abChangeAll) {
    plat::ControlArray<plat::CommandButton>& acd = mrMain.cmdACD();
    const bool abFlags[] = {abAdd, abChange, abDelete, abChangeAll};
    for (int i = 0; i < 4; ++i) {
        plat::CommandButton& b = acd(i);
        SetEnabledIfChanged(b, abFlags[i]);
        const plat::OleColor color = abFlags[i] ? plat::vbWhite : plat::vbButtonFace;
        if (b.BackColor() != color)
            b.SetBackColor(color);
        if (b.FontBold() != abFlags[i])
            b.SetFontBold(abFlags[i]);
    }
}

// A type with no change-all rule in the edition returns false at once. Otherwise the whole tree is
// scanned, stopping at the second node of the type.
bool CBrain::bMoreThanOneOfType(int aiType) const {
    if (!rModel().rEdition().pChangeAllRule(aiType))
        return false;
    int iFound = 0;
    for (const plat::TreeNode& node : rTree()) {
        if (iTypeOf(node) == aiType && ++iFound >= 2)
            return true;
    }
    return false;
}

// The buttons enabled are the selected node's type and every type listed under that type in the
// hidden tree. With nothing selected, only the Job type is enabled. Types outside the array's
// bounds are ignored, and every other button is turned off.
void CBrain::EnableItemButtons() {
    plat::ControlArray<plat::CommandButton>& buttons = mrMain.cmdItemButton();
    std::vector<bool> abOn(static_cast<size_t>(buttons.UBound() + 1), false);
    const auto on = [&](int aiType) {
        if (aiType >= buttons.LBound() && aiType <= buttons.UBound())
            abOn[static_cast<size_t>(aiType)] = true;
    };
    if (const plat::TreeNode* pSelected = rTree().SelectedItem()) {
        const int iType = iTypeOf(*pSelected);
        on(iType);
        if (const plat::TreeNode* pHid =
                mrMain.TreeHid().Find(rModel().rEdition().TypeToKey(iType))) {
            for (const plat::TreeNode* p = pHid->Child(); p; p = p->Next())
                on(iTypeOf(*p));
        }
    } else {
        on(rModel().rCodes().iJob);
    }
    for (int i = buttons.LBound(); i <= buttons.UBound(); ++i)
        SetEnabledIfChanged(buttons(i), abOn[static_cast<size_t>(i)]);
}

bool CBrain::bAlreadyThere(int aiType) const {
    return mpMarks->bAlreadyThere(aiType);
}

bool CBrain::bTemplateRefused(int aiType) const {
    return mpMarks->bTemplateRefused(aiType);
}

void CBrain::MarksSelectionChanged() {
    mpMarks->SelectionChanged();
}

void CBrain::RegisterAsDone(CItem& arItem) {
    mpMarks->RegisterAsDone(arItem);
}

// With no selection, or with no mover bar in this edition, the buttons are left untouched. A type
// that does not move disables both buttons. A type that moves gets the steps the mover reports.
void CBrain::SetRoomMoverButtons() {
    const plat::TreeNode* pSelected = rTree().SelectedItem();
    if (!pSelected)
        return;
    const Edition& e = rModel().rEdition();
    if (!e.bRoomMoverBar)
        return;
    plat::CommandButton& up = mrMain.cmdMove()(0);
    plat::CommandButton& down = mrMain.cmdMove()(1);
    const bool bMover = e.rTypeRow(iTypeOf(*pSelected)).bMoves;
    SetEnabledIfChanged(up, bMover);
    SetEnabledIfChanged(down, bMover);
    if (!bMover)
        return;
    const ITreeMover::Steps steps = mpTreeMover->MoverSteps(*pSelected, rTree());
    SetEnabledIfChanged(up, steps.bUp);
    SetEnabledIfChanged(down, steps.bDown);
}

// This does nothing while no node is remembered as clicked. Otherwise it clears the bold mark on
// every node of the tree.
void CBrain::UnboldTreeNodes() {
    if (menLastClick == LastClick::None)
        return;
    // Only a node whose mark changes reaches the shown tree.
    for (plat::TreeNode& node : rTree())
        node.SetBold(false);
}

// A null node only clears the marks. The whole step is skipped unless the edition asks for bold.
void CBrain::MarkClickedNode(plat::TreeNode* apNode) {
    if (!rModel().rEdition().bBoldClickedNode)
        return;
    UnboldTreeNodes();
    if (apNode)
        apNode->SetBold(true);
}

// Only std::exception is caught. Any other exception passes on to the caller.
void CBrain::SetTheFocus() {
    if (!mrObjInView)
        return;
    try {
        mpScreen->SetTheFocus(*mrObjInView);
    } catch (const std::exception&) {
        // A control that cannot take the focus is passed over.
    }
}

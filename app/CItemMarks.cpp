/*
 * Applies the two item-button marking rules through the main window's array of item buttons, which
 * is indexed by type. The selection rule underlines the selected node's type and its children's
 * types, and clears every other button unless a single-instance type is already present. The
 * content rule underlines a type's button when its component enters the job and tags
 * single-instance buttons; it clears both when the component leaves.
 */
#include "app/CItemMarks.h"

#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/CNodePlacement.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TreeView.h"
#include "ui/frmMain.h"

namespace {

// Each write reaches the button's widget (its font is laid out again), so only a change
// is written.
void SetUnderlineIfChanged(plat::CommandButton& arButton, bool abOn) {
    if (arButton.FontUnderline() != abOn)
        arButton.SetFontUnderline(abOn);
}

// The item button of the type, or null when the main window has none for it.
plat::CommandButton* pButton(frmMain& arMain, int aiType) {
    plat::ControlArray<plat::CommandButton>& buttons = arMain.cmdItemButton();
    // A type outside the array's bounds has no button, so callers skip it instead of indexing out
    // of range.
    if (aiType < buttons.LBound() || aiType > buttons.UBound())
        return nullptr;
    return &buttons(aiType);
}

} // namespace

void CSelectionMarks::SelectionChanged() {
    const plat::TreeNode* pSelected = mrMain.Tree().Nodes().SelectedItem();
    if (!pSelected)
        return;
    plat::ControlArray<plat::CommandButton>& buttons = mrMain.cmdItemButton();
    // Clearing runs before underlining, so a type that is cleared here but also selected ends
    // underlined.
    for (int i = buttons.LBound(); i <= buttons.UBound(); ++i) {
        // A single-instance type already present keeps its underline.
        if (!bAlreadyThere(i))
            SetUnderlineIfChanged(buttons(i), false);
    }
    const auto underline = [&](int aiType) {
        if (plat::CommandButton* p = pButton(mrMain, aiType))
            SetUnderlineIfChanged(*p, true);
    };
    underline(iNodeType(*pSelected));
    // Only direct children are walked (Child, then each Next sibling); grandchildren stay
    // unmarked.
    for (const plat::TreeNode* p = pSelected->Child(); p; p = p->Next())
        underline(iNodeType(*p));
}

bool CSelectionMarks::bAlreadyThere(int aiType) const {
    return mrModel.rEdition().bIsType(aiType) && mrModel.rAppWide().bIsOneOfAndIsDone(aiType);
}

void CContentMarks::RegisterAsDone(const CItem& arItem) {
    plat::CommandButton* p = pButton(mrMain, arItem.iType());
    if (!p)
        return;
    SetUnderlineIfChanged(*p, true);
    if (mrModel.rClassWides().CWbSingle(arItem.iType()))
        p->SetTag(QString::fromLatin1(kAlreadyThere));
}

void CContentMarks::UnregisterType(const CItem& arItem) {
    const int iType = arItem.iType();
    plat::CommandButton* p = pButton(mrMain, iType);
    if (!p)
        return;
    // For a type that is not single-instance, any node still carrying the type keeps the mark:
    // deleting one of two components of that type leaves the button underlined.
    if (!mrModel.rClassWides().CWbSingle(iType)) {
        for (const plat::TreeNode& node : mrMain.Tree().Nodes()) {
            if (iNodeType(node) == iType)
                return;
        }
    }
    p->SetTag(QString());
    SetUnderlineIfChanged(*p, false);
}

bool CContentMarks::bAlreadyThere(int aiType) const {
    const plat::CommandButton* p = pButton(mrMain, aiType);
    // Presence comes from the tag alone, so a type with no button counts as absent.
    return p && p->Tag() == QLatin1String(kAlreadyThere);
}

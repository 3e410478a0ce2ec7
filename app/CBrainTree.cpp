// The controller's work on the component tree: inserting a new component's node, the
// numbered names of siblings, Delete with the renumbering after it, and the tree's and
// the tab strip's own events.

#include "app/CBrain.h"

#include "app/CBuilder.h"
#include "app/CItemMarks.h"
#include "app/CSaving.h"
#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/CNodePlacement.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Shell.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "ui/CArea.h"
#include "ui/CResults.h"
#include "ui/frmMain.h"

#include <optional>

namespace {

int iTypeOf(const plat::TreeNode& arNode) {
    return iNodeType(arNode);
}

// Every node below arNode, at any depth: what goes with it when it is deleted.
int iNodesBelow(const plat::TreeNode& arNode) {
    int n = 0;
    const plat::TreeNode* p = arNode.Child();
    while (p) {
        ++n;
        if (p->Child()) {
            p = p->Child();
            continue;
        }
        while (p != &arNode && !p->Next())
            p = p->Parent();
        p = p == &arNode ? nullptr : p->Next();
    }
    return n;
}

} // namespace

plat::TreeNode& CBrain::rAddToTree(CItem& arItem) {
    plat::TreeNodes& tree = rTree();
    const int iType = arItem.iType();
    // The Job stands at the root, whatever is selected.
    if (iType == rModel().rCodes().iJob)
        tree.SetSelectedItem(nullptr);
    return CJobHost::rAddToTree(arItem);
}

void CBrain::SelectAfterAdd(plat::TreeNode& arNode) {
    plat::TreeNodes& tree = rTree();
    plat::TreeNodes& hid = mrMain.TreeHid();
    const plat::TreeNode* pHid = hid.Find(rModel().rEdition().TypeToKey(iNodeType(arNode)));
    if (pHid && pHid->Child()) {
        // An owner: the next click on it shows the template of the first type it owns.
        tree.SetSelectedItem(&arNode);
        SetLastClicked(arNode);
        hid.SetSelectedItem(pHid->Child());
    } else if (arNode.Parent()) {
        // Further components of the kind go to the same owner.
        tree.SetSelectedItem(arNode.Parent());
    }
}

void CBrain::MakeNameUnique(plat::TreeNode& arNode, CItem& arItem) {
    const QString sBase = arNode.Text();
    QString sName = sBase;
    int n = 0;
    for (;;) {
        bool bFound = false;
        for (const plat::TreeNode* p = arNode.FirstSibling(); p; p = p->Next()) {
            if (p != &arNode && p->Text() == sName) {
                bFound = true;
                break;
            }
        }
        if (!bFound)
            break;
        n = n + 1 == 1 ? 2 : n + 1;
        sName = sBase + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
    }
    arNode.SetText(sName);
    arItem.SetsProps(0, sName);
}

QString CBrain::sBaseName(const QString& asText) {
    // Only a suffix this program makes counts: " (n)" at the very end, n from 2 written
    // without a leading zero. A bracket the user typed stays part of the name.
    if (!asText.endsWith(QLatin1Char(')')))
        return asText;
    const qsizetype iOpen = asText.lastIndexOf(QStringLiteral(" ("));
    if (iOpen < 0)
        return asText;
    const QString sDigits = asText.mid(iOpen + 2, asText.size() - iOpen - 3);
    if (sDigits.isEmpty() || sDigits.front() == QLatin1Char('0'))
        return asText;
    for (const QChar ch : sDigits) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return asText;
    }
    bool bOK = false;
    const qlonglong n = sDigits.toLongLong(&bOK);
    if (!bOK || n < 2)
        return asText;
    return asText.left(iOpen);
}

bool CBrain::bRenumberNeeded(const plat::TreeNode& arNode) const {
    const QString sBase = sBaseName(arNode.Text());
    const int iType = iTypeOf(arNode);
    bool bPast = false;
    for (const plat::TreeNode* p = arNode.FirstSibling(); p; p = p->Next()) {
        if (p == &arNode) {
            bPast = true;
            continue;
        }
        if (bPast && iTypeOf(*p) == iType && sBaseName(p->Text()) == sBase)
            return true;
    }
    return false;
}

std::vector<CItem*> CBrain::RenumberSiblings(plat::TreeNode* apParent) {
    if (!apParent)
        return {};
    const CClassWides& cw = rModel().rClassWides();
    const CAppWide& aw = rModel().rAppWide();
    const auto bSingle = [&](const plat::TreeNode& n) {
        const int t = iTypeOf(n);
        return t >= 0 && t < cw.iTableSize() && cw.CWbSingle(t);
    };
    plat::TreeNode* c = apParent->Child();
    while (c && bSingle(*c))
        c = c->Next();
    std::vector<CItem*> apRenamed;
    for (; c; c = c->Next()) {
        c->SetText(sBaseName(c->Text()));
        const std::shared_ptr<CItem> rItem = aw.rGetItemByKey(c->Key());
        if (!rItem)
            continue;
        MakeNameUnique(*c, *rItem);
        apRenamed.push_back(rItem.get());
    }
    return apRenamed;
}

void CBrain::RemoveNode(plat::TreeNode& arNode, std::vector<std::shared_ptr<CItem>>& aRemovedBkt) {
    // Deepest first, so every component leaves the store.
    while (plat::TreeNode* pChild = arNode.Child())
        RemoveNode(*pChild, aRemovedBkt);
    const std::shared_ptr<CItem> rItem = rModel().rAppWide().rGetItemByKey(arNode.Key());
    if (rItem)
        rModel().rAppWide().RemoveFromBldg(*rItem);
    rTree().Remove(arNode);
    if (rItem) {
        mpMarks->UnregisterType(*rItem);
        aRemovedBkt.push_back(rItem);
    }
}

void CBrain::EV_DeleteCurrentObj() {
    if (!mrObjInView || mrObjInView->bIsDefault())
        return;
    const std::shared_ptr<CItem> rItem = mrObjInView;
    plat::TreeNode* pNode = rTree().Find(rItem->sLUID());
    if (!pNode)
        return;
    CommandScope scope(*this);
    const QString sName = rItem->sProps(0);
    const bool bJob = rItem->iType() == rModel().rCodes().iJob;
    QString sQuestion;
    if (bJob) {
        sQuestion = QStringLiteral("Do you want to DELETE the whole Job?");
    } else {
        sQuestion = QStringLiteral("Do you want to DELETE the ") + sName + QStringLiteral("\r\n");
        const int iOwned = iNodesBelow(*pNode);
        if (iOwned >= 2)
            sQuestion += QStringLiteral(" and the ") + QString::number(iOwned) +
                         QStringLiteral(" components it owns?");
        else if (iOwned == 1)
            sQuestion += QStringLiteral(" and the 1 component it owns?");
    }
    if (plat::MsgBox(sQuestion, plat::vbYesNo | plat::vbDefaultButton2 | plat::vbExclamation,
                     QStringLiteral("Warning!")) != plat::vbYes)
        return;

    std::optional<plat::CWaitCursor> wait(std::in_place);
    // The Job goes with its file: while the file cannot be deleted (the user gave up
    // retrying) the job stays open as it is.
    if (bJob && !mpDataMgr->DeleteItem(*rItem))
        return;
    const bool bRenumber = bRenumberNeeded(*pNode);
    std::vector<std::shared_ptr<CItem>> removed;
    while (plat::TreeNode* pChild = pNode->Child())
        RemoveNode(*pChild, removed);
    plat::TreeNode* pParent = pNode->Parent();
    CAppWide& aw = rModel().rAppWide();
    aw.RemoveFromBldg(*rItem);
    rTree().Remove(*pNode);
    mpMarks->UnregisterType(*rItem);

    if (bJob) {
        if (const auto rTemplate = aw.rDefaultObj(rItem->iType())) {
            for (int16_t i = 0; i <= 7 && i < rTemplate->iSPropsCount(); ++i)
                rTemplate->SetsProps(i, QString());
        }
        // The job and its file are gone: no save may follow.
        mpSaving->JobDeleted();
        SetNoLastClicked();
        mpBuilder->SetFirstScreen();
        return;
    }
    // The component, all it owns and the siblings renumbered reach the file in one write,
    // all or nothing.
    const std::vector<CItem*> apRenamed = RenumberSiblings(pParent);
    removed.push_back(rItem);
    std::vector<CItem*> apRemoved;
    for (const std::shared_ptr<CItem>& r : removed)
        apRemoved.push_back(r.get());
    mpDataMgr->DeleteItems(apRemoved, bRenumber ? apRenamed : std::vector<CItem*>());
    if (pParent) {
        rTree().SetSelectedItem(pParent);
        EV_TreeNodeClick(*pParent);
        const int iParentType = iTypeOf(*pParent);
        plat::ControlArray<plat::CommandButton>& buttons = mrMain.cmdItemButton();
        if (iParentType >= buttons.LBound() && iParentType <= buttons.UBound())
            buttons(iParentType).SetValue(true);
    }
    if (bRenumber)
        plat::MsgBox(
            QStringLiteral("I renamed the components to fill the gap left by the deleted ") + sName,
            plat::vbOKOnly | plat::vbInformation, QStringLiteral("Renamed Components"));
    CalcBldgHLHG();
    ErrorCheckBldg();
    DisplayMsg();
    mpSaving->TreeChanged();
}

void CBrain::EV_TabStripClick() {
    plat::Tab* pTab = mrMain.TabStrip().SelectedItem();
    if (!pTab)
        return;
    if (mrObjInView)
        mrArea.Prepare(*mrObjInView);
    plat::ControlArray<plat::Frame>& frames = mrMain.TypeFra();
    bool bOK = false;
    const int iFrame = pTab->Tag().toInt(&bOK);
    if (bOK && iFrame >= frames.LBound() && iFrame <= frames.UBound()) {
        plat::Frame& shown = frames(iFrame);
        shown.SetVisible(true);
        shown.ZOrder(0);
        for (int i = frames.LBound(); i <= frames.UBound(); ++i) {
            if (i != iFrame)
                frames(i).SetVisible(false);
        }
        if (mpResults->rResFrame() == &shown)
            EV_ResultsTabClicked();
    }
    SetTheFocus();
}

void CBrain::EV_TreeDeleteKey() {
    if (mrMain.cmdACD()(2).Enabled())
        EV_DeleteCurrentObj();
}

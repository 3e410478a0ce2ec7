// Change All: the construction choices of the component on screen go to every other
// component of its type, after the user has seen them and said OK. What is quoted, copied
// and done after the copy is the program's rule for the type (Edition::aChangeAll).

#include "app/CBrain.h"

#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Shell.h"
#include "platform/widgets/TreeView.h"
#include "ui/frmMain.h"

#include <optional>
#include <vector>

namespace {

// A new name from a rule's step: the node follows and is kept unique among its siblings.
class RenameInTree : public IChangeAllHost {
public:
    RenameInTree(CBrain& arBrain, plat::TreeNodes& arTree) : mrBrain(arBrain), mrTree(arTree) {}
    void Rename(CItem& arItem, const QString& asName) override {
        arItem.SetsProps(0, asName);
        if (plat::TreeNode* pNode = mrTree.Find(arItem.sLUID())) {
            pNode->SetText(asName);
            mrBrain.MakeNameUnique(*pNode, arItem);
        }
    }

private:
    CBrain& mrBrain;
    plat::TreeNodes& mrTree;
};

} // namespace

QString CBrain::sChangeAllText(const ChangeAllRule& arRule, CItem& arInView) const {
    const auto bShown = [&](const QString& asTag) { return mpScreen->bShown(arInView, asTag); };
    const QString sCrLf = QStringLiteral("\r\n");
    QString sText = arRule.sFirstLine + sCrLf;
    for (const ChangeAllLine& line : arRule.aLines) {
        if (line.bOnlyWhenShown && !bShown(line.sListTag))
            continue;
        const QString sSelected = mpScreen->sSelectedText(arInView, line.sListTag);
        if (!line.sLeaveOutText.isEmpty() && sSelected == line.sLeaveOutText)
            continue;
        sText += QLatin1Char('\t') + line.sPrefix + sSelected + sCrLf;
    }
    if (arRule.sClosingShownTag.isEmpty() || bShown(arRule.sClosingShownTag))
        sText += arRule.sClosing;
    return sText;
}

void CBrain::EV_ChangeAll() {
    if (!mrObjInView || mrObjInView->bIsDefault())
        return;
    const std::shared_ptr<CItem> rInView = mrObjInView;
    const int iType = rInView->iType();
    const ChangeAllRule* pRule = rModel().rEdition().pChangeAllRule(iType);
    if (!pRule)
        return;
    CommandScope scope(*this);

    const QString sText = sChangeAllText(*pRule, *rInView);
    const QString sTitle = QStringLiteral("Change All ") + pRule->sPlural;
    if (plat::MsgBox(sText, plat::vbOKCancel | plat::vbDefaultButton2, sTitle) != plat::vbOK)
        return;

    std::optional<plat::CWaitCursor> wait(std::in_place);
    CAppWide& aw = rModel().rAppWide();
    // The store's own order is kept; a component removed meanwhile is not met again.
    std::vector<std::shared_ptr<CItem>> aOthers;
    // Each one as it was, with its node's text, in case the new choices make some load
    // too large to calculate.
    std::vector<std::pair<std::shared_ptr<CItem>, QString>> aBefore;
    for (const auto& rItem : aw.rBldg()) {
        if (rItem && rItem->iType() == iType && rItem != rInView) {
            aOthers.push_back(rItem);
            const plat::TreeNode* pNode = rTree().Find(rItem->sLUID());
            aBefore.emplace_back(rItem->rCopyConstructor(), pNode ? pNode->Text() : QString());
        }
    }
    RenameInTree host(*this, rTree());
    for (const std::shared_ptr<CItem>& rOther : aOthers) {
        for (const int16_t iSlot : pRule->aiSlots)
            rOther->SetiProps(iSlot, rInView->iProps(iSlot));
        if (pRule->fnAfter)
            pRule->fnAfter(*rOther, *rInView, host);
    }
    if (!bCalcBldgHLHG()) {
        for (size_t i = 0; i < aOthers.size(); ++i) {
            RestoreValues(*aOthers[i], *aBefore[i].first);
            if (plat::TreeNode* pNode = rTree().Find(aOthers[i]->sLUID()))
                pNode->SetText(aBefore[i].second);
        }
        CalcBldgHLHG();
        wait.reset();
        plat::MsgBox(QStringLiteral("With these choices the loads of some ") +
                         pRule->sPlural.toLower() +
                         QStringLiteral(" would be too large to calculate, so none was "
                                        "changed.\r\n\r\nLook for an area entered much too "
                                        "large, and change it."),
                     plat::vbExclamation, sTitle);
        return;
    }
    std::vector<CItem*> apChanged;
    for (const std::shared_ptr<CItem>& rOther : aOthers)
        apChanged.push_back(rOther.get());
    mpDataMgr->UpdateDB(apChanged);
    ErrorCheckBldg();
    DisplayResults();
    DisplayMsg();
}

#pragma once
// The commands that change many components at once, as the controller hands them to the
// job files, done on a headless run (model, tree, store, job files) of either program:
// Rotate, Change All, and a Delete of a component with all it owns and its siblings
// renumbered. What the components become is the program's rules' (the edition's turning
// types and Change All slots); the names are the test's own.

#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/ChangeAllRule.h"
#include "model/CItem.h"
#include "model/CItemRules.h"
#include "model/CModel.h"
#include "model/Edition.h"
#include "platform/core/TreeNodes.h"

#include <array>
#include <memory>
#include <vector>

namespace commandwrites {

// A direction (1 to 9 as on a number pad, 5 the horizontal) a quarter turn clockwise; 0
// for no direction.
inline int iQuarterTurn(int aiDirection) {
    static constexpr std::array<int, 8> kRing = {8, 9, 6, 3, 2, 1, 4, 7};
    if (aiDirection == 5)
        return 5;
    for (size_t i = 0; i < kRing.size(); ++i) {
        if (kRing[i] == aiDirection)
            return kRing[(i + 2) % kRing.size()];
    }
    return 0;
}

// Rotate by 90 degrees: every component of a type that turns with the building gets its
// direction turned, then all their records are written in one call. Whether it wrote.
template <class TRun> bool Rotate(TRun& arRun) {
    const Edition& edition = arRun.Model.rEdition();
    const CItemRules& rules = arRun.Model.rItemRules();
    std::vector<CItem*> turned;
    for (const std::shared_ptr<CItem>& rItem : arRun.Store().rBldg().Items()) {
        const int iType = rItem->iType();
        const int16_t iSlot = rules.iDirectionIndex(iType);
        if (!edition.rTypeRow(iType).bTurnsWithBuilding || iSlot < 0)
            continue;
        const int iNew = iQuarterTurn(rItem->iProps(iSlot));
        if (iNew == 0)
            continue;
        rItem->SetiProps(iSlot, iNew);
        turned.push_back(rItem.get());
    }
    return arRun.DataMgr->UpdateDB(turned);
}

// Change All of the type: the source's Change All slots each one more than they were,
// copied to every other component of the type, whose records are then written in one call.
template <class TRun> bool ChangeAll(TRun& arRun, CItem& arSource) {
    const ChangeAllRule* pRule = arRun.Model.rEdition().pChangeAllRule(arSource.iType());
    if (!pRule)
        return false;
    for (const int16_t iSlot : pRule->aiSlots)
        arSource.SetiProps(iSlot, arSource.iProps(iSlot) + 1);
    std::vector<CItem*> changed;
    for (const std::shared_ptr<CItem>& rItem : arRun.Store().rBldg().Items()) {
        if (rItem->iType() != arSource.iType() || rItem.get() == &arSource)
            continue;
        for (const int16_t iSlot : pRule->aiSlots)
            rItem->SetiProps(iSlot, arSource.iProps(iSlot));
        changed.push_back(rItem.get());
    }
    return arRun.DataMgr->UpdateDB(changed);
}

// Delete of a component with all it owns: every node below it and then its own leave the
// tree and the store (deepest first); the later siblings of its type close the gap, each
// taking the name of the one before it; then the one write of the job files.
template <class TRun> bool DeleteWithAllItOwns(TRun& arRun, const std::shared_ptr<CItem>& arItem) {
    plat::TreeNodes& tree = arRun.Tree;
    CAppWide& store = arRun.Store();
    std::vector<std::shared_ptr<CItem>> removed;
    const auto remove = [&](auto&& aSelf, plat::TreeNode& arNode) -> void {
        while (plat::TreeNode* pChild = arNode.Child())
            aSelf(aSelf, *pChild);
        if (const auto rItem = store.rGetItemByKey(arNode.Key())) {
            store.RemoveFromBldg(*rItem);
            removed.push_back(rItem);
        }
        tree.Remove(arNode);
    };
    plat::TreeNode& node = tree.Item(arItem->sLUID());
    QString sGap = arItem->sProps(0);
    std::vector<CItem*> renamed;
    for (plat::TreeNode* p = node.Next(); p; p = p->Next()) {
        const auto rSibling = store.rGetItemByKey(p->Key());
        if (!rSibling || rSibling->iType() != arItem->iType())
            continue;
        const QString sOwn = rSibling->sProps(0);
        rSibling->SetsProps(0, sGap);
        p->SetText(sGap);
        sGap = sOwn;
        renamed.push_back(rSibling.get());
    }
    remove(remove, node);
    std::vector<CItem*> gone;
    for (const auto& r : removed)
        gone.push_back(r.get());
    return arRun.DataMgr->DeleteItems(gone, renamed);
}

} // namespace commandwrites

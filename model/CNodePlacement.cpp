/*
 * Puts a new component's node among its siblings by the child order that CWiChildOrder gives for
 * each type. Each node's tag holds its type code, which iNodeType reads back. The two rules share
 * the bOrderOf lookup and differ only in the direction of the search.
 */
#include "model/CNodePlacement.h"

#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"

int iNodeType(const plat::TreeNode& arNode) {
    bool bOK = false;
    // An empty or non-numeric tag fails toInt and gives -1; a tag of "7" gives 7.
    const int i = arNode.Tag().toInt(&bOK);
    return bOK ? i : -1;
}

namespace {

// The sibling order of the type a node carries in its tag; nothing for a node without a
// valid type.
bool bOrderOf(const CClassWides& arWides, const plat::TreeNode& arNode, int16_t& aiOrderBkt) {
    const int iType = iNodeType(arNode);
    // The range check keeps a tag that is outside the table from reaching CWiChildOrder.
    if (iType < 0 || iType >= arWides.iTableSize())
        return false;
    aiOrderBkt = arWides.CWiChildOrder(iType);
    return true;
}

} // namespace

plat::TreeNode& CForwardPlacement::rAddNode(plat::TreeNodes& arTree, plat::TreeNode* apParent,
                                            const CItem& arItem) const {
    const CClassWides& cw = mrModel.rClassWides();
    const int16_t iOrder = cw.CWiChildOrder(arItem.iType());
    plat::TreeNode* pBefore = nullptr;
    // The new node goes before the first sibling whose order is strictly greater, so it follows
    // siblings of equal order. With sibling orders 1, 3, 3, 5 and a new order of 3, it goes before
    // the 5. Siblings without a valid type are skipped.
    for (plat::TreeNode* p = apParent ? apParent->Child() : arTree.FirstRoot(); p; p = p->Next()) {
        int16_t iSibling = 0;
        if (bOrderOf(cw, *p, iSibling) && iSibling > iOrder) {
            pBefore = p;
            break;
        }
    }
    if (pBefore)
        return arTree.Add(pBefore, plat::tvwPrevious, arItem.sLUID(), arItem.sProps(0));
    if (apParent)
        return arTree.Add(apParent, plat::tvwChild, arItem.sLUID(), arItem.sProps(0));
    return arTree.Add(QString(), plat::tvwLast, arItem.sLUID(), arItem.sProps(0));
}

plat::TreeNode& CBackwardPlacement::rAddNode(plat::TreeNodes& arTree, plat::TreeNode* apParent,
                                             const CItem& arItem) const {
    // A Job becomes a top-level node even when a parent was passed.
    if (arItem.iType() == mrModel.rCodes().iJob)
        apParent = nullptr;
    if (!apParent)
        return arTree.Add(QString(), plat::tvwLast, arItem.sLUID(), arItem.sProps(0));
    const CClassWides& cw = mrModel.rClassWides();
    const int16_t iOrder = cw.CWiChildOrder(arItem.iType());
    // The last sibling that does not come after the new node; a sibling without a valid
    // type stops the search there.
    plat::TreeNode* pAfter = apParent->Child() ? apParent->Child()->LastSibling() : nullptr;
    // Walks back from the last child. With sibling orders 1, 3, 5 and a new order of 3, the walk
    // passes the 5 and stops at the 3, and the node goes after it.
    for (; pAfter; pAfter = pAfter->Previous()) {
        int16_t iSibling = 0;
        if (!bOrderOf(cw, *pAfter, iSibling) || iSibling <= iOrder)
            break;
    }
    if (pAfter)
        return arTree.Add(pAfter, plat::tvwNext, arItem.sLUID(), arItem.sProps(0));
    // Every sibling comes later than the new node, so it becomes the first child.
    if (apParent->Child())
        return arTree.Add(apParent->Child(), plat::tvwFirst, arItem.sLUID(), arItem.sProps(0));
    return arTree.Add(apParent, plat::tvwChild, arItem.sLUID(), arItem.sProps(0));
}

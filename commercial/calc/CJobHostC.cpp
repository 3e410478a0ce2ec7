/*
 * Adds a component's node to the model's tree and returns it. A Job goes at the top level; any
 * other type goes under the selected node, among the siblings in the class-wide child order of
 * types. The node's tag, its image and its parent's image are then set.
 */
#include "commercial/calc/CJobHostC.h"

#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"

plat::TreeNode& CJobHostC::rAddToTree(CItem& arItem) {
    plat::TreeNodes& tree = rModel().rTree();
    const CClassWides& cw = rModel().rClassWides();
    plat::TreeNode* pParent =
        arItem.iType() == rModel().rCodes().iJob ? nullptr : tree.SelectedItem();
    const int16_t iOrder = cw.CWiChildOrder(arItem.iType());
    // The last sibling that does not come after the new node.
    plat::TreeNode* pAfter =
        pParent && pParent->Child() ? pParent->Child()->LastSibling() : nullptr;
    // The scan stops at the first sibling whose order is not greater than the new one's, or whose
    // tag is not a valid type. With sibling orders 1, 3, 5 and a new order of 3, it stops at the
    // 3, so equal orders keep the order they were added in.
    for (; pAfter; pAfter = pAfter->Previous()) {
        bool bOK = false;
        const int iSiblingType = pAfter->Tag().toInt(&bOK);
        if (!bOK || iSiblingType < 0 || iSiblingType >= cw.iTableSize() ||
            cw.CWiChildOrder(iSiblingType) <= iOrder)
            break;
    }
    // A parent with no stopping sibling means every child sorts after the new node, so it goes
    // first; with no children at all it becomes the parent's only child.
    plat::TreeNode& node =
        !pParent ? tree.Add(QString(), plat::tvwLast, arItem.sLUID(), arItem.sProps(0))
        : pAfter ? tree.Add(pAfter, plat::tvwNext, arItem.sLUID(), arItem.sProps(0))
        : pParent->Child()
            ? tree.Add(pParent->Child(), plat::tvwFirst, arItem.sLUID(), arItem.sProps(0))
            : tree.Add(pParent, plat::tvwChild, arItem.sLUID(), arItem.sProps(0));
    node.SetTag(arItem.iType());
    AdjustNodeImage(arItem);
    // The parent's image is redone after the child is added; a parent key with no item skips this.
    if (pParent) {
        if (const auto rParent = rModel().rAppWide().rGetItemByKey(pParent->Key()))
            AdjustNodeImage(*rParent);
    }
    node.EnsureVisible();
    return node;
}

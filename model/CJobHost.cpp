#include "model/CJobHost.h"

#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/NodeImage.h"
#include "platform/core/TreeNodes.h"

void CJobHost::AdjustNodeImage(CItem& arItem) {
    SetOrdinaryNodeImage(arItem);
}

plat::TreeNode& CJobHost::rAddToTree(CItem& arItem) {
    plat::TreeNodes& tree = mrModel.rTree();
    plat::TreeNode* pParent = tree.SelectedItem();
    const CClassWides& cw = mrModel.rClassWides();
    const int16_t iOrder = cw.CWiChildOrder(arItem.iType());
    plat::TreeNode* pBefore = nullptr;
    for (plat::TreeNode* p = pParent ? pParent->Child() : tree.FirstRoot(); p; p = p->Next()) {
        bool bOK = false;
        const int iSiblingType = p->Tag().toInt(&bOK);
        if (bOK && iSiblingType >= 0 && iSiblingType < cw.iTableSize() &&
            cw.CWiChildOrder(iSiblingType) > iOrder) {
            pBefore = p;
            break;
        }
    }
    plat::TreeNode& node =
        pBefore   ? tree.Add(pBefore, plat::tvwPrevious, arItem.sLUID(), arItem.sProps(0))
        : pParent ? tree.Add(pParent, plat::tvwChild, arItem.sLUID(), arItem.sProps(0))
                  : tree.Add(QString(), plat::tvwLast, arItem.sLUID(), arItem.sProps(0));
    node.SetTag(arItem.iType());
    AdjustNodeImage(arItem);
    if (node.Parent()) {
        if (const auto rParent = mrModel.rAppWide().rGetItemByKey(node.Parent()->Key()))
            AdjustNodeImage(*rParent);
    }
    node.EnsureVisible();
    return node;
}

#include "model/CJobHost.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/NodeImage.h"
#include "platform/core/TreeNodes.h"

void CJobHost::AdjustNodeImage(CItem& arItem) {
    SetOrdinaryNodeImage(arItem);
}

plat::TreeNode& CJobHost::rAddToTree(CItem& arItem) {
    plat::TreeNodes& tree = mrModel.rTree();
    plat::TreeNode& node = rPlacement().rAddNode(tree, tree.SelectedItem(), arItem);
    node.SetTag(arItem.iType());
    AdjustNodeImage(arItem);
    if (node.Parent()) {
        if (const auto rParent = mrModel.rAppWide().rGetItemByKey(node.Parent()->Key()))
            AdjustNodeImage(*rParent);
    }
    node.EnsureVisible();
    return node;
}

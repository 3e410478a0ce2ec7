/*
 * Places a component's node in the tree for the host in one of two ways: rAddToTree adds it under
 * the selected node and then shows and selects it, while rPlaceRead places a node read from a job
 * under a given parent and only opens its ancestors. EndPlacingRead then ends a run of rPlaceRead
 * calls with the selection and scrolling of a full add.
 */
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
    // Gaining a child can change the parent's image; a parent key matching no component leaves it
    // unchanged.
    if (node.Parent()) {
        if (const auto rParent = mrModel.rAppWide().rGetItemByKey(node.Parent()->Key()))
            AdjustNodeImage(*rParent);
    }
    node.EnsureVisible();
    SelectAfterAdd(node);
    return node;
}

plat::TreeNode& CJobHost::rPlaceRead(CItem& arItem, plat::TreeNode& arParent, CItem* apParent) {
    plat::TreeNode& node = rPlacement().rAddNode(mrModel.rTree(), &arParent, arItem);
    // Held first, so components placed later find this one as their parent through pMyNode.
    arItem.HoldMyNode(node);
    node.SetTag(arItem.iType());
    AdjustNodeImage(arItem);
    if (apParent)
        AdjustNodeImage(*apParent);
    // The ancestors open outermost first, each as it would for EnsureVisible.
    const auto open = [](const auto& aSelf, plat::TreeNode* apNode) -> void {
        if (!apNode)
            return;
        // Recursing before expanding opens the root first; the lambda passes itself because it
        // cannot name itself.
        aSelf(aSelf, apNode->Parent());
        if (!apNode->Expanded())
            apNode->SetExpanded(true);
    };
    open(open, &arParent);
    return node;
}

void CJobHost::EndPlacingRead(plat::TreeNode& arLast) {
    // Selecting the parent matches rAddToTree, which adds under the selected node.
    mrModel.rTree().SetSelectedItem(arLast.Parent());
    arLast.EnsureVisible();
    SelectAfterAdd(arLast);
}

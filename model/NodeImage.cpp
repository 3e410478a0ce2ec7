#include "model/NodeImage.h"

#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"

namespace {
// Made once: a pass sets an image on every node, nearly always the one it already has.
const QString kLeaf = QStringLiteral("Leaf");
const QString kCollapsed = QStringLiteral("Collapsed");
const QString kExpanded = QStringLiteral("Expanded");
const QString kCollapsedWithKids = QStringLiteral("CollapsedWithKids");
} // namespace

void SetOrdinaryNodeImage(CItem& arItem) {
    SetOrdinaryNodeImage(arItem, arItem.rMyNode());
}

void SetOrdinaryNodeImage(const CItem& arItem, plat::TreeNode& arNode) {
    if (!arItem.rModel().rClassWides().CWbOwnsOthers(arItem.iType()))
        arNode.SetImage(kLeaf);
    else if (arNode.Children() == 0)
        arNode.SetImage(kCollapsed);
    else if (arNode.Expanded())
        arNode.SetImage(kExpanded);
    else
        arNode.SetImage(kCollapsedWithKids);
}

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
    plat::TreeNode& node = arItem.rMyNode();
    const EditionTypeCodes& c = arItem.rModel().rCodes();
    const int32_t t = arItem.iType();
    const bool bCanHaveKids =
        t == c.iCeiling || t == c.iJob || t == c.iRoom || t == c.iWall || t == c.iZone;
    if (!bCanHaveKids)
        node.SetImage(kLeaf);
    else if (node.Children() == 0)
        node.SetImage(kCollapsed);
    else if (node.Expanded())
        node.SetImage(kExpanded);
    else
        node.SetImage(kCollapsedWithKids);
}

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

// The image, unless the node already holds these very characters (TreeNode::SetImage's
// own first test, without the call for the nodes a pass leaves as they are).
void SetImage(plat::TreeNode& arNode, const QString& asImage) {
    const QString& sNow = arNode.Image();
    if (sNow.constData() != asImage.constData() || sNow.size() != asImage.size())
        arNode.SetImage(asImage);
}
} // namespace

void SetOrdinaryNodeImage(CItem& arItem) {
    SetOrdinaryNodeImage(arItem, arItem.rMyNode());
}

void SetOrdinaryNodeImage(const CItem& arItem, plat::TreeNode& arNode) {
    const EditionTypeCodes& c = arItem.rModel().rCodes();
    const int32_t t = arItem.iType();
    const bool bCanHaveKids =
        t == c.iCeiling || t == c.iJob || t == c.iRoom || t == c.iWall || t == c.iZone;
    if (!bCanHaveKids)
        SetImage(arNode, kLeaf);
    else if (arNode.Children() == 0)
        SetImage(arNode, kCollapsed);
    else if (arNode.Expanded())
        SetImage(arNode, kExpanded);
    else
        SetImage(arNode, kCollapsedWithKids);
}

#include "model/NodeImage.h"

#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"

void SetOrdinaryNodeImage(CItem& arItem) {
    plat::TreeNode& node = arItem.rMyNode();
    const EditionTypeCodes& c = arItem.rModel().rCodes();
    const int32_t t = arItem.iType();
    const bool bCanHaveKids =
        t == c.iCeiling || t == c.iJob || t == c.iRoom || t == c.iWall || t == c.iZone;
    if (!bCanHaveKids)
        node.SetImage(QStringLiteral("Leaf"));
    else if (node.Children() == 0)
        node.SetImage(QStringLiteral("Collapsed"));
    else if (node.Expanded())
        node.SetImage(QStringLiteral("Expanded"));
    else
        node.SetImage(QStringLiteral("CollapsedWithKids"));
}

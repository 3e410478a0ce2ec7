#pragma once
// The tree rule for a component's node image when no finding stands: a type that owns
// others (EditionTypeRow::bOwnsOthers) shows "Collapsed" without children, else
// "Expanded" when expanded, else "CollapsedWithKids"; every other type "Leaf". The job
// loader and the calculation's validation both set images by it.

class CItem;
namespace plat {
class TreeNode;
}

void SetOrdinaryNodeImage(CItem& arItem);
// The same on the item's node, already at hand.
void SetOrdinaryNodeImage(const CItem& arItem, plat::TreeNode& arNode);

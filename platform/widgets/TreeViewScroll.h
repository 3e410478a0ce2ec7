#pragma once
// Shows a tree view's left edge again (after nodes were added or expanded) by scrolling
// its horizontal bar to the start, without laying out its rows again.

namespace plat {

class TreeView;

void ScrollTreeToLeft(TreeView& arTree);

} // namespace plat

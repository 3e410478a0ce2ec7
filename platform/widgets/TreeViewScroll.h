#pragma once
// Shows a tree view's left edge again (after nodes were added or expanded) by scrolling
// its horizontal bar to the start once the running event is done, after the scroll to the
// node made visible meanwhile: the rows are not laid out in the middle of the event.

namespace plat {

class TreeView;

void ScrollTreeToLeft(TreeView& arTree);

} // namespace plat

/*
 * Hands the scroll back to the tree view's own deferred left-edge scroll.
 */
#include "platform/widgets/TreeViewScroll.h"

#include "platform/widgets/TreeView.h"

namespace plat {

void ScrollTreeToLeft(TreeView& arTree) {
    arTree.ScrollToLeft();
}

} // namespace plat

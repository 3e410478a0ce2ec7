#include "platform/widgets/TreeViewScroll.h"

#include "platform/widgets/TreeView.h"

#include <QScrollBar>
#include <QTreeWidget>

namespace plat {

void ScrollTreeToLeft(TreeView& arTree) {
    if (QTreeWidget* pTree = arTree.TreeWidgetPtr())
        pTree->horizontalScrollBar()->setValue(0);
}

} // namespace plat

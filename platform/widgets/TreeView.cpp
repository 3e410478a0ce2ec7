#include "platform/widgets/TreeView.h"

#include "platform/widgets/ImageList.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <utility>

namespace plat {

// The Qt tree with the mouse handling the control needs: a press on a node selects it
// (left button only), a release over the same node's text or image is a NodeClick, and
// the expander is only an expander.
//
// A press is resolved where the user made it. The focus comes to the tree before the
// press reaches it, and the control that loses it may run anything meanwhile (reformat,
// select its own node again, open a message box whose loop lets the tree follow that
// selection): the tree's window hands the press to the tree first, which notes the node
// under the pointer and the scrolling then, and the press goes to that node with the
// scrolling the user saw.
class TreeWidget : public QTreeWidget {
public:
    explicit TreeWidget(TreeView* apOwner) : mpOwner(apOwner) {}
    ~TreeWidget() override {
        if (mpWindow)
            mpWindow->removeEventFilter(this);
    }

    bool bMouseDown() const { return mbMouseDown; }
    bool bKeyDown() const { return mbKeyDown; }

    // Whether the item's row is shown: every item above it is expanded.
    static bool bRowShown(const QTreeWidgetItem& aItem) {
        for (const QTreeWidgetItem* p = aItem.parent(); p; p = p->parent()) {
            if (!p->isExpanded()) {
                return false;
            }
        }
        return true;
    }
    // Lays the rows out once when the running event is done instead of at every insert: a
    // job load adds thousands of rows to one parent, and laying out all of a parent's
    // shown rows at each of them made the load grow with the square of their number.
    void LayOutLater() { scheduleDelayedItemsLayout(); }
    // The width the item's row needs: the indentation of its depth and the item itself.
    int iRowWidth(QTreeWidgetItem& aItem) const {
        int iDepth = rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* p = aItem.parent(); p; p = p->parent()) {
            ++iDepth;
        }
        return sizeHintForIndex(indexFromItem(&aItem)).width() + iDepth * indentation();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        mbKeyDown = true;
        QTreeWidget::keyPressEvent(e);
        mbKeyDown = false;
    }
    void focusInEvent(QFocusEvent* e) override {
        // Qt makes the first item current when a tree with none gets the focus; the
        // program's selection stays what it was, and the tree stays where it is.
        const int iH = horizontalScrollBar()->value();
        const int iV = verticalScrollBar()->value();
        QTreeWidget::focusInEvent(e);
        ScrollTo(iH, iV);
        mpOwner->KeepCurrentRow();
    }
    void showEvent(QShowEvent* e) override {
        QTreeWidget::showEvent(e);
        WatchWindow();
    }
    bool eventFilter(QObject* apWatched, QEvent* e) override {
        if (apWatched == mpWindow && e->type() == QEvent::MouseButtonPress)
            NotePress(*static_cast<QMouseEvent*>(e));
        return QTreeWidget::eventFilter(apWatched, e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) {
            e->accept(); // right and middle clicks leave the selection alone
            return;
        }
        const QPoint pos = e->position().toPoint();
        if (!bBackToThePress(*e)) {
            mpPressed = nullptr;
            mbPressOnNode = false;
            e->accept(); // the rows under the pointer changed: nothing is opened
            return;
        }
        mpPressed = itemAt(pos);
        mbPressOnNode = mpPressed && OnNodeItself(mpPressed, pos);
        mbMouseDown = true;
        QTreeWidget::mousePressEvent(e);
        mbMouseDown = false;
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // The second press of a double click is a press like any other: every click on a
        // node is a NodeClick.
        if (e->button() == Qt::LeftButton) {
            const QPoint pos = e->position().toPoint();
            mpPressed = itemAt(pos);
            mbPressOnNode = mpPressed && OnNodeItself(mpPressed, pos);
        }
        mbMouseDown = true;
        QTreeWidget::mouseDoubleClickEvent(e);
        mbMouseDown = false;
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) {
            e->accept();
            return;
        }
        const QPoint pos = e->position().toPoint();
        QTreeWidget::mouseReleaseEvent(e);
        QTreeWidgetItem* item = itemAt(pos);
        const bool click = item && item == mpPressed && mbPressOnNode && OnNodeItself(item, pos);
        mpPressed = nullptr;
        mbPressOnNode = false;
        if (click) {
            mpOwner->UserClicked(item);
        }
    }

private:
    // Right of the indentation, where the branch lines and the expander are drawn.
    bool OnNodeItself(QTreeWidgetItem* apItem, const QPoint& aPos) const {
        return aPos.x() >= visualItemRect(apItem).left();
    }

    void ScrollTo(int aiH, int aiV) {
        if (verticalScrollBar()->value() != aiV)
            verticalScrollBar()->setValue(aiV);
        if (horizontalScrollBar()->value() != aiH)
            horizontalScrollBar()->setValue(aiH);
    }
    // The window whose presses the tree sees before the focus moves.
    void WatchWindow() {
        QWindow* pWindow = window()->windowHandle();
        if (pWindow == mpWindow)
            return;
        if (mpWindow)
            mpWindow->removeEventFilter(this);
        mpWindow = pWindow;
        if (mpWindow)
            mpWindow->installEventFilter(this);
    }
    // A left press on the window: when it lands on the rows, the row under the pointer and
    // the scrolling as the user sees them.
    void NotePress(const QMouseEvent& arEvent) {
        mPress = Press{};
        if (arEvent.button() != Qt::LeftButton || !isVisible())
            return;
        const QPointF global = arEvent.globalPosition();
        const QPoint pos = viewport()->mapFromGlobal(global.toPoint());
        if (!viewport()->rect().contains(pos) ||
            window()->childAt(window()->mapFromGlobal(global.toPoint())) != viewport())
            return;
        mPress = Press{true,
                       arEvent.timestamp(),
                       global,
                       QPersistentModelIndex(indexAt(pos)),
                       horizontalScrollBar()->value(),
                       verticalScrollBar()->value()};
    }
    // Brings the rows back to where they stood when the user pressed (what the focus
    // change scrolled is undone); false when another row than the one pressed now stands
    // under the pointer.
    bool bBackToThePress(const QMouseEvent& arEvent) {
        const Press press = std::exchange(mPress, Press{});
        if (!press.bValid || press.lTime != arEvent.timestamp() ||
            press.global != arEvent.globalPosition())
            return true;
        ScrollTo(press.iH, press.iV);
        return indexAt(arEvent.position().toPoint()) == QModelIndex(press.index);
    }

    struct Press {
        bool bValid = false;
        quint64 lTime = 0;
        QPointF global;
        QPersistentModelIndex index;
        int iH = 0;
        int iV = 0;
    };

    TreeView* mpOwner;
    QPointer<QWindow> mpWindow;
    Press mPress;
    QTreeWidgetItem* mpPressed = nullptr;
    bool mbPressOnNode = false;
    bool mbMouseDown = false;
    bool mbKeyDown = false;
};

namespace {
// Counts up for the life of the object.
struct Nest {
    explicit Nest(int& aiDepth) : miDepth(aiDepth) { ++miDepth; }
    ~Nest() { --miDepth; }
    int& miDepth;
};
} // namespace

TreeView::TreeView(const QString& asName, TreeNodes* apNodes)
    : Control(asName, new TreeWidget(this)),
      mpOwnNodes(apNodes ? nullptr : std::make_unique<TreeNodes>()),
      mNodes(apNodes ? *apNodes : *mpOwnNodes) {
    QTreeWidget* tree = QtTree();
    tree->setColumnCount(1);
    tree->header()->hide();
    tree->setRootIsDecorated(true);
    // One level steps in by the width of a node image, as the common tree control does,
    // so a component's default name at the deepest level (a window under its wall) shows
    // whole at the tree's default width.
    tree->setIndentation(16);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The column is as wide as its widest shown row, so the horizontal bar reaches every
    // text. It is kept by hand: a row that grows widens it at once; whatever may narrow
    // it (removal, collapse, a new text) has it measured again once the event is done,
    // so a change to one node never measures every row.
    tree->header()->setSectionResizeMode(QHeaderView::Interactive);
    tree->header()->setStretchLastSection(false);
    tree->header()->setMinimumSectionSize(0);
    tree->header()->resizeSection(0, 0);
    WatchWidget(tree->viewport());

    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                         const auto* widget = static_cast<TreeWidget*>(QtTree());
                         if (miSyncing == 0 && current &&
                             (widget->bMouseDown() || widget->bKeyDown())) {
                             UserCurrentChanged(current, widget->bMouseDown());
                         }
                     });
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [this](QTreeWidgetItem* item) {
        FitColumnLater();
        if (miSyncing == 0) {
            UserExpanded(item, true);
        }
    });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, [this](QTreeWidgetItem* item) {
        FitColumnLater();
        if (miSyncing == 0) {
            UserExpanded(item, false);
        }
    });

    mNodes.SetObserver(this);
    mNodes.onExpand = [this](TreeNode& n) { RaiseNodeEvent(&TreeViewEvents::Expand, n); };
    mNodes.onCollapse = [this](TreeNode& n) { RaiseNodeEvent(&TreeViewEvents::Collapse, n); };
}

TreeView::~TreeView() {
    mbItemsPending = false; // nothing is shown any more
    mNodes.SetObserver(nullptr);
    mNodes.onExpand = nullptr;
    mNodes.onCollapse = nullptr;
    // A collection given goes empty with the view, as the view's own goes with it.
    if (!mpOwnNodes)
        mNodes.Clear();
    if (QTreeWidget* tree = QtTree()) {
        tree->blockSignals(true);
    }
}

QTreeWidget* TreeView::QtTree() const {
    return static_cast<QTreeWidget*>(Widget());
}

QTreeWidget* TreeView::TreeWidgetPtr() const {
    // Whoever looks at the widget itself sees it follow the nodes already.
    const_cast<TreeView*>(this)->ApplyPending();
    return QtTree();
}

void TreeView::SetImageList(const ImageList* apImages) {
    mpImages = apImages;
    if (QTreeWidget* tree = QtTree()) {
        if (mpImages) {
            tree->setIconSize(QSize(mpImages->ImageWidth(), mpImages->ImageHeight()));
        }
        for (auto it = mItems.cbegin(); it != mItems.cend(); ++it) {
            Refresh(*it.value(), *it.key(), true);
        }
        FitColumnLater();
    }
}

int TreeView::Indentation() const {
    return QtTree()->indentation();
}

void TreeView::SetIndentation(int aiPixels) {
    QtTree()->setIndentation(aiPixels);
}

QTreeWidgetItem* TreeView::ItemOf(const TreeNode& aNode) const {
    const_cast<TreeView*>(this)->MakePendingItems();
    return mItems.value(&aNode, nullptr);
}

TreeNode* TreeView::NodeOf(const QTreeWidgetItem* apItem) const {
    if (!apItem) {
        return nullptr;
    }
    return reinterpret_cast<TreeNode*>(apItem->data(0, Qt::UserRole).value<quintptr>());
}

bool TreeView::Refresh(QTreeWidgetItem& aItem, const TreeNode& aNode, bool abAll) {
    // Only what differs reaches the item: each write makes the widget look at it again.
    Nest syncing(miSyncing);
    bool bWider = false;
    if (abAll || aItem.text(0) != aNode.Text()) {
        aItem.setText(0, aNode.Text());
        bWider = true;
        FitColumnLater(); // the new text may be shorter
    }
    const QVariant image(aNode.Image());
    if (abAll || aItem.data(0, kImageRole) != image) {
        QIcon icon;
        if (mpImages && mpImages->IndexOf(aNode.Image()) != 0) {
            icon = mpImages->Icon(aNode.Image());
        }
        aItem.setIcon(0, icon);
        aItem.setData(0, kImageRole, image);
        bWider = true;
    }
    const bool bBold = aItem.data(0, Qt::FontRole).isValid();
    if (abAll || bBold != aNode.Bold()) {
        if (aNode.Bold()) {
            QFont font = QtTree()->font();
            font.setBold(true);
            aItem.setFont(0, font);
            bWider = true;
        } else {
            aItem.setData(0, Qt::FontRole, QVariant());
        }
    }
    if (aItem.isExpanded() != aNode.Expanded()) {
        aItem.setExpanded(aNode.Expanded());
        FitColumnLater();
    }
    return bWider;
}

void TreeView::WidenColumnFor(QTreeWidgetItem& aItem) {
    auto* tree = static_cast<TreeWidget*>(QtTree());
    if (!tree || !TreeWidget::bRowShown(aItem)) {
        return;
    }
    const int iWidth = tree->iRowWidth(aItem);
    if (iWidth > tree->header()->sectionSize(0)) {
        tree->header()->resizeSection(0, iWidth);
    }
}

void TreeView::FitColumnLater() {
    QTreeWidget* tree = QtTree();
    if (!tree || mbFitPending) {
        return;
    }
    mbFitPending = true;
    QTimer::singleShot(0, tree, [this] { FitColumn(); });
}

void TreeView::FitColumn() {
    mbFitPending = false;
    MakePendingItems();
    if (QTreeWidget* tree = QtTree()) {
        tree->resizeColumnToContents(0);
    }
}

void TreeView::NodeAdded(TreeNode& aNode) {
    auto* tree = static_cast<TreeWidget*>(QtTree());
    if (!tree) {
        return;
    }
    if (mbBulk) {
        // Made with the others when the bulk change ends (or someone looks sooner); the
        // column is measured again then, as after any new row.
        mbItemsPending = true;
        FitColumnLater();
        return;
    }
    Nest syncing(miSyncing);
    // The item is filled before it joins the tree, where each write would be announced.
    QTreeWidgetItem* item = NewItem(aNode);
    TreeNode* parent = aNode.Parent();
    QTreeWidgetItem* parentItem = parent ? mItems.value(parent) : nullptr;
    // Its row: after its previous sibling's item, found through the model's remembered
    // row rather than by counting the siblings before it.
    int position = 0;
    if (!aNode.Next()) {
        position = parentItem ? parentItem->childCount() : tree->topLevelItemCount();
    } else if (const TreeNode* previous = aNode.Previous()) {
        if (QTreeWidgetItem* previousItem = mItems.value(previous)) {
            position = tree->indexFromItem(previousItem).row() + 1;
        }
    }
    tree->LayOutLater();
    if (parentItem) {
        parentItem->insertChild(position, item);
        // A node marked expanded before it had children opens now that it has one.
        if (parentItem->isExpanded() != parent->Expanded()) {
            parentItem->setExpanded(parent->Expanded());
        }
    } else {
        tree->insertTopLevelItem(position, item);
    }
    if (item->isExpanded() != aNode.Expanded()) {
        item->setExpanded(aNode.Expanded());
    }
    WidenColumnFor(*item);
}

void TreeView::NodeRemoving(TreeNode& aNode) {
    Nest syncing(miSyncing);
    if (mpToShow == &aNode) {
        mpToShow = nullptr;
    }
    if (mpToSelect == &aNode) {
        mpToSelect = nullptr;
    }
    delete mItems.take(&aNode); // children come first, so the item has none left
    FitColumnLater();
}

void TreeView::NodeChanged(TreeNode& aNode) {
    // A node still without its item gets it as the node is then.
    if (QTreeWidgetItem* item = mItems.value(&aNode)) {
        // Within a bulk change a column fit that is already due measures the row anyway.
        if (Refresh(*item, aNode, false) && !(mbBulk && mbFitPending)) {
            WidenColumnFor(*item);
        }
    }
}

void TreeView::BulkBegins() {
    mbBulk = true;
}

void TreeView::BulkEnds() {
    mbBulk = false;
    MakePendingItems();
}

void TreeView::MakePendingItems() {
    if (!std::exchange(mbItemsPending, false)) {
        return;
    }
    auto* tree = static_cast<TreeWidget*>(QtTree());
    if (!tree) {
        return;
    }
    Nest syncing(miSyncing);
    tree->LayOutLater();
    std::vector<NewRun> runs;
    MakeMissingItems(mNodes.FirstRoot(), nullptr, runs);
    // Only an item in the widget can be expanded. The rows are known, so each item's index
    // is taken by its row: asking an item for its own would search its siblings.
    QAbstractItemModel* model = tree->model();
    std::vector<std::pair<const TreeNode*, QModelIndex>> open;
    for (const NewRun& run : runs) {
        const QModelIndex parent = run.pParent ? tree->indexFromItem(run.pParent) : QModelIndex();
        for (size_t i = 0; i < run.nodes.size(); ++i) {
            open.emplace_back(run.nodes[i],
                              model->index(run.iFirstRow + static_cast<int>(i), 0, parent));
        }
        while (!open.empty()) {
            const auto [node, index] = open.back();
            open.pop_back();
            if (tree->isExpanded(index) != node->Expanded()) {
                tree->setExpanded(index, node->Expanded());
            }
            int iRow = 0;
            for (const TreeNode* child = node->Child(); child; child = child->Next()) {
                open.emplace_back(child, model->index(iRow++, 0, index));
            }
        }
    }
}

QTreeWidgetItem* TreeView::NewItem(const TreeNode& aNode) {
    auto* item = new QTreeWidgetItem;
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&aNode)));
    Refresh(*item, aNode, true);
    mItems.insert(&aNode, item);
    return item;
}

QTreeWidgetItem* TreeView::NewSubtree(const TreeNode& aNode) {
    QTreeWidgetItem* top = NewItem(aNode);
    // Level by level without recursion: a damaged job may nest its nodes deeply.
    std::vector<std::pair<const TreeNode*, QTreeWidgetItem*>> open{{&aNode, top}};
    while (!open.empty()) {
        const auto [node, item] = open.back();
        open.pop_back();
        QList<QTreeWidgetItem*> children;
        children.reserve(node->Children());
        for (const TreeNode* child = node->Child(); child; child = child->Next()) {
            QTreeWidgetItem* childItem = NewItem(*child);
            children.append(childItem);
            if (child->Child()) {
                open.emplace_back(child, childItem);
            }
        }
        item->addChildren(children);
    }
    return top;
}

void TreeView::MakeMissingItems(TreeNode* apFirst, QTreeWidgetItem* apParentItem,
                                std::vector<NewRun>& aRuns) {
    auto* tree = static_cast<TreeWidget*>(QtTree());
    // Each run of siblings without items joins the widget in one insertion.
    QList<QTreeWidgetItem*> items;
    NewRun run{apParentItem, 0, {}};
    const auto flush = [&] {
        if (items.isEmpty()) {
            return;
        }
        if (apParentItem) {
            apParentItem->insertChildren(run.iFirstRow, items);
        } else {
            tree->insertTopLevelItems(run.iFirstRow, items);
        }
        items.clear();
        aRuns.push_back(std::move(run));
        run = NewRun{apParentItem, 0, {}};
    };
    bool bAdded = false;
    int iRow = 0;
    for (TreeNode* node = apFirst; node; node = node->Next(), ++iRow) {
        if (QTreeWidgetItem* item = mItems.value(node)) {
            flush();
            if (node->Child()) {
                MakeMissingItems(node->Child(), item, aRuns);
            }
        } else {
            if (items.isEmpty()) {
                run.iFirstRow = iRow;
            }
            items.append(NewSubtree(*node));
            run.nodes.push_back(node);
            bAdded = true;
        }
    }
    flush();
    // A node marked expanded before it had children opens now that it has some.
    if (bAdded && apParentItem && apFirst->Parent() &&
        apParentItem->isExpanded() != apFirst->Parent()->Expanded()) {
        apParentItem->setExpanded(apFirst->Parent()->Expanded());
    }
}

// The widget's current row and its scrolling follow the nodes once the running event is
// done: each would make the widget lay out every shown row at once, and a job load selects
// and shows each node it adds. Only the last selection and the last node to show count.
void TreeView::SelectionChanged(TreeNode* apNode) {
    if (!QtTree()) {
        return;
    }
    mpToSelect = apNode;
    mbSelectPending = true;
    if (apNode && QtTree()->hasAutoScroll()) {
        mpToShow = apNode; // the widget scrolls to its new current row
    }
    ApplyLater();
}

void TreeView::KeepCurrentRow() {
    mpToSelect = mNodes.SelectedItem();
    mbSelectPending = true;
    ApplyPending();
}

void TreeView::NodeEnsureVisible(TreeNode& aNode) {
    // A node whose item is still to be made has one by the time the tree scrolls.
    if (!QtTree() || (!mbItemsPending && !mItems.contains(&aNode))) {
        return;
    }
    mpToShow = &aNode;
    ApplyLater();
}

void TreeView::ApplyLater() {
    if (!mbApplyPending) {
        mbApplyPending = true;
        QTimer::singleShot(0, QtTree(), [this] { ApplyPending(); });
    }
}

void TreeView::ApplyPending() {
    mbApplyPending = false;
    QTreeWidget* tree = QtTree();
    if (!tree) {
        return;
    }
    MakePendingItems();
    Nest syncing(miSyncing);
    if (std::exchange(mbSelectPending, false)) {
        QTreeWidgetItem* item = mpToSelect ? mItems.value(mpToSelect) : nullptr;
        const bool bAutoScroll = tree->hasAutoScroll();
        tree->setAutoScroll(false);
        tree->setCurrentItem(item);
        tree->setAutoScroll(bAutoScroll);
        if (!item) {
            tree->clearSelection();
        }
    }
    if (TreeNode* pNode = std::exchange(mpToShow, nullptr)) {
        if (QTreeWidgetItem* item = mItems.value(pNode)) {
            tree->scrollToItem(item);
        }
    }
    if (std::exchange(mbScrollLeftPending, false)) {
        tree->horizontalScrollBar()->setValue(0);
    }
}

void TreeView::ScrollToLeft() {
    if (!QtTree()) {
        return;
    }
    mbScrollLeftPending = true;
    ApplyLater();
}

void TreeView::Cleared() {
    Nest syncing(miSyncing);
    mpToShow = nullptr;
    mpToSelect = nullptr;
    mbItemsPending = false;
    mItems.clear();
    if (QTreeWidget* tree = QtTree()) {
        tree->clear();
        tree->header()->resizeSection(0, 0);
    }
}

void TreeView::RaiseNodeEvent(TreeViewEvents::NodeHandler TreeViewEvents::*apEvent,
                              TreeNode& aNode) {
    const TreeViewEvents::NodeHandler handler = (*mpTreeEvents).*apEvent;
    if (!handler) {
        return;
    }
    if (miUserAction > 0) {
        // What the handler itself writes counts as code again.
        const int saved = miUserAction;
        miUserAction = 0;
        RunFromUser([&](int) { handler(aNode); });
        miUserAction = saved;
    } else {
        handler(aNode);
    }
}

void TreeView::UserCurrentChanged(QTreeWidgetItem* apItem, bool abByMouse) {
    TreeNode* node = NodeOf(apItem);
    if (!node) {
        return;
    }
    Nest user(miUserAction);
    mNodes.SetSelectedItem(node);
    if (!abByMouse) {
        RaiseNodeEvent(&TreeViewEvents::NodeClick, *node); // keyboard moves
    }
}

void TreeView::UserClicked(QTreeWidgetItem* apItem) {
    if (TreeNode* node = NodeOf(apItem)) {
        ClickNode(*node);
    }
}

void TreeView::ClickNode(TreeNode& aNode) {
    Nest user(miUserAction);
    mNodes.SetSelectedItem(&aNode);
    RaiseNodeEvent(&TreeViewEvents::NodeClick, aNode);
}

void TreeView::UserExpanded(QTreeWidgetItem* apItem, bool abExpanded) {
    if (TreeNode* node = NodeOf(apItem)) {
        Nest user(miUserAction);
        node->SetExpanded(abExpanded);
    }
}

std::unique_ptr<Control> TreeView::NewOfSameKind() const {
    return std::make_unique<TreeView>(Name());
}

void TreeView::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    const auto& source = static_cast<const TreeView&>(aSource);
    SetIndentation(source.Indentation());
    SetImageList(source.mpImages);
}

} // namespace plat

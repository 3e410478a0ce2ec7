#pragma once
// The tree view control: a shown mirror of its node collection (TreeNodes.h). The
// program works on Nodes(); the widget follows every change.
//
// Events, as the program relies on them:
// - NodeClick: the user clicked a node (also the node already selected: repeated clicks
//   walk the owned types) or moved the selection with the keyboard. Selecting a node
//   from code raises nothing. A click on the expander of a node is no NodeClick.
// - Expand / Collapse: a node's Expanded changed, by the user (expander, keyboard,
//   double-click) or by code writing Expanded or calling EnsureVisible.
// - The base control's KeyDown and friends (the Delete key) work as on every control.
// Handlers go into TreeEvents(): the view itself listens to Nodes().onExpand and
// onCollapse, so code must not replace those. Code that works on the nodes alone (the
// component model) may keep a reference to Nodes(); it lives as long as the view.

#include "platform/core/TreeNodes.h"
#include "platform/widgets/Control.h"

#include <memory>
#include <QHash>
#include <utility>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace plat {

class ImageList;
class TreeWidget;

struct TreeViewEvents {
    using NodeHandler = std::function<void(TreeNode& aNode)>;
    NodeHandler NodeClick;
    NodeHandler Expand;
    NodeHandler Collapse;
};

class TreeView : public Control, private TreeNodesObserver {
public:
    // apNodes: the collection the view shows, empty when the view is made (not owned; it
    // must outlive the view, which empties it when it goes, as its own would go with it);
    // none: the view's own.
    explicit TreeView(const QString& asName = QStringLiteral("TreeView"),
                      TreeNodes* apNodes = nullptr);
    ~TreeView() override;

    TreeNodes& Nodes() { return mNodes; }
    const TreeNodes& Nodes() const { return mNodes; }
    // The selected node, or nullptr; writing it raises nothing.
    TreeNode* SelectedItem() const { return mNodes.SelectedItem(); }
    void SetSelectedItem(TreeNode* apNode) { mNodes.SetSelectedItem(apNode); }

    // Node images by key; the list is not owned and must outlive the tree (or be unset).
    void SetImageList(const ImageList* apImages);
    const ImageList* GetImageList() const { return mpImages; }
    // Pixels of indentation per level.
    int Indentation() const;
    void SetIndentation(int aiPixels);

    TreeViewEvents& TreeEvents() { return *mpTreeEvents; }

    // What the user does, for tests and for keyboard shortcuts of the window: select the
    // node and raise NodeClick as a click on its text would.
    void ClickNode(TreeNode& aNode);

    // The widget's item for a node (tests and screenshots).
    QTreeWidgetItem* ItemOf(const TreeNode& aNode) const;
    QTreeWidget* TreeWidgetPtr() const;
    // Scrolls the widget back to its left edge once the running event is done, after the
    // scroll to a node asked for meanwhile, so that the rows inserted by the event are
    // laid out once, when the widget next follows the nodes.
    void ScrollToLeft();

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;

private:
    friend class TreeWidget;

    // TreeNodesObserver
    void NodeAdded(TreeNode& aNode) override;
    void NodeRemoving(TreeNode& aNode) override;
    void NodeChanged(TreeNode& aNode) override;
    void SelectionChanged(TreeNode* apNode) override;
    void NodeEnsureVisible(TreeNode& aNode) override;
    void Cleared() override;
    void BulkBegins() override;
    void BulkEnds() override;

    // Makes the items of the nodes added during a bulk change, all at once.
    void MakePendingItems();
    // Siblings whose items joined the widget in one insertion: under apParent (nullptr:
    // the top level) from row iFirstRow on.
    struct NewRun {
        QTreeWidgetItem* pParent;
        int iFirstRow;
        std::vector<const TreeNode*> nodes;
    };
    // A filled item for the node, recorded as its item, not yet in the widget.
    QTreeWidgetItem* NewItem(const TreeNode& aNode);
    // The node's item with items for everything below it, not yet in the widget.
    QTreeWidgetItem* NewSubtree(const TreeNode& aNode);
    // Puts in the widget items for aFirst and its next siblings where they have none,
    // under apParentItem (nullptr: the top level), and looks below those that have one.
    void MakeMissingItems(TreeNode* apFirst, QTreeWidgetItem* apParentItem,
                          std::vector<NewRun>& aRuns);

    // Writes what differs between the node and its item (everything with abAll); true
    // when the row may have grown wider.
    bool Refresh(QTreeWidgetItem& aItem, const TreeNode& aNode, bool abAll);
    void WidenColumnFor(QTreeWidgetItem& aItem);
    // Measures every shown row once the running event is done (at most once per event).
    void FitColumnLater();
    void FitColumn();
    // The widget without bringing it up to date first (TreeWidgetPtr does).
    QTreeWidget* QtTree() const;
    // Brings the widget's current row and scrolling up to date now; ApplyLater once the
    // running event is done.
    void ApplyPending();
    void ApplyLater();
    // Makes the widget's current row the selected node's again at once, scrolling to
    // nothing (the focus coming in moved it).
    void KeepCurrentRow();
    // The item data that keeps the key of the image shown.
    static constexpr int kImageRole = Qt::UserRole + 1;
    TreeNode* NodeOf(const QTreeWidgetItem* apItem) const;
    void RaiseNodeEvent(TreeViewEvents::NodeHandler TreeViewEvents::*apEvent, TreeNode& aNode);

    // From the widget: what the user did.
    void UserCurrentChanged(QTreeWidgetItem* apItem, bool abByMouse);
    void UserClicked(QTreeWidgetItem* apItem);
    void UserExpanded(QTreeWidgetItem* apItem, bool abExpanded);

    std::unique_ptr<TreeNodes> mpOwnNodes; // null when the view shows a collection given
    TreeNodes& mNodes;
    std::shared_ptr<TreeViewEvents> mpTreeEvents = std::make_shared<TreeViewEvents>();
    const ImageList* mpImages = nullptr;
    QHash<const TreeNode*, QTreeWidgetItem*> mItems;
    int miSyncing = 0;    // >0 while the widget is being made to follow the nodes
    int miUserAction = 0; // >0 while a user's action is being handled
    bool mbFitPending = false;
    // Inside a bulk change of the nodes (TreeNodes::Bulk), and whether nodes added in it
    // still wait for their items.
    bool mbBulk = false;
    bool mbItemsPending = false;
    // What the widget still has to follow: the node to make current (when mbSelectPending)
    // and the node to scroll to.
    TreeNode* mpToSelect = nullptr;
    bool mbSelectPending = false;
    TreeNode* mpToShow = nullptr;
    bool mbScrollLeftPending = false;
    bool mbApplyPending = false;
};

} // namespace plat

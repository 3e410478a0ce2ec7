#pragma once
// The node collection of a tree view, as plain C++ that needs no widget. The hidden
// ownership tree lives only here; the component tree and the duct tree are shown by a
// TreeView control that mirrors this collection through TreeNodesObserver.
//
// Rules the program relies on:
// - The collection is enumerated in the order the nodes were added (not tree order);
//   Item(i) and TreeNode::Index() are 1-based positions in that order, compacted when
//   nodes are removed.
// - Keys are optional, unique when given (case counts) and writable.
// - Add(relative, relationship, ...) places the node at the relative's level (first,
//   last, next, previous) or as its last child; with no relative the node becomes the
//   last top-level node whatever the relationship. A relative key that names no node
//   throws ElementNotFoundError, a key already in use KeyNotUniqueError, a relationship
//   outside 0..4 InvalidPropertyError; a failed Add changes nothing.
// - Selecting a node from code raises nothing. Writing Expanded raises Expand or
//   Collapse when the state changes.
// - Removing a node removes its whole subtree; removing the selected node (or an
//   ancestor of it) leaves no node selected.

#include "platform/core/Errors.h"
#include "platform/core/TreeNodeLink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

namespace plat {

// The tree control's relationship codes (stored in job files as numbers).
enum TreeRelationship : int {
    tvwFirst = 0,
    tvwLast = 1,
    tvwNext = 2,
    tvwPrevious = 3,
    tvwChild = 4
};

enum TreeErrNumber : int {
    errInvalidPropertyValue = 380,
    errIndexOutOfBounds = 35600,
    errElementNotFound = 35601,
    errKeyNotUnique = 35602,
};

class ElementNotFoundError : public QvError {
public:
    explicit ElementNotFoundError(const QString& asText = "Element not found")
        : QvError(errElementNotFound, asText) {}
};

class KeyNotUniqueError : public QvError {
public:
    explicit KeyNotUniqueError(const QString& asText = "Key is not unique in collection")
        : QvError(errKeyNotUnique, asText) {}
};

class IndexOutOfBoundsError : public QvError {
public:
    explicit IndexOutOfBoundsError(const QString& asText = "Index out of bounds")
        : QvError(errIndexOutOfBounds, asText) {}
};

class InvalidPropertyError : public QvError {
public:
    explicit InvalidPropertyError(const QString& asText = "Invalid property value")
        : QvError(errInvalidPropertyValue, asText) {}
};

class TreeNodes;

class TreeNode {
public:
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;
    // Clears the link that holds the node.
    ~TreeNode();

    const QString& Key() const { return msKey; }
    // Throws KeyNotUniqueError when another node has the key; "" removes the key.
    void SetKey(const QString& asKey);
    const QString& Text() const { return msText; }
    void SetText(const QString& asText);
    const QVariant& Tag() const { return mTag; }
    void SetTag(const QVariant& aTag) {
        mTag = aTag;
        miTagInt = aTag.toInt();
    }
    // Tag().toInt(), kept since the tag was set: the building passes ask every node's
    // type this way.
    int TagInt() const { return miTagInt; }
    // The key of an image in the tree's image list ("" for none).
    const QString& Image() const { return msImage; }
    void SetImage(const QString& asImage) {
        // A pass sets every node's image, nearly always to the text it already holds and
        // shares: the same characters need no comparison, nor a call.
        if (asImage.constData() != msImage.constData() || asImage.size() != msImage.size())
            ChangeImage(asImage);
    }
    bool Bold() const { return mbBold; }
    void SetBold(bool abBold);
    bool Expanded() const { return mbExpanded; }
    // Raises the tree's Expand or Collapse when the state changes.
    void SetExpanded(bool abExpanded);
    bool Selected() const;
    // True makes this the tree's selected node, false leaves none selected when it was;
    // neither raises an event.
    void SetSelected(bool abSelected);

    TreeNode* Parent() const { return mpParent; }
    TreeNode* Child() const { return mpFirstChild; } // first child
    int Children() const { return miChildren; }
    TreeNode* Next() const { return mpNext; }
    TreeNode* Previous() const { return mpPrev; }
    TreeNode* FirstSibling() const;
    TreeNode* LastSibling() const;
    // The top-level node above this one (itself when it is top-level).
    TreeNode* Root() const;
    // 1-based position in the collection's insertion order.
    int Index() const { return miIndex; }
    // Depth below the top level: 1 for a top-level node.
    int Level() const;
    // Expands every ancestor (raising their Expand) and asks a shown tree to scroll to
    // the node. Returns true when an ancestor had to be expanded.
    bool EnsureVisible();

    TreeNodes& Nodes() const { return *mpOwner; }

private:
    friend class TreeNodes;
    friend class TreeNodeLink;
    explicit TreeNode(TreeNodes* apOwner) : mpOwner(apOwner) {}
    void DropLink();
    void ChangeImage(const QString& asImage);

    TreeNodes* mpOwner;
    QString msKey;
    QString msText;
    QVariant mTag;
    int miTagInt = 0;
    QString msImage;
    bool mbBold = false;
    bool mbExpanded = false;
    int miIndex = 0;

    TreeNode* mpParent = nullptr;
    TreeNode* mpFirstChild = nullptr;
    TreeNode* mpLastChild = nullptr;
    TreeNode* mpNext = nullptr;
    TreeNode* mpPrev = nullptr;
    int miChildren = 0;
    TreeNodeLink* mpLink = nullptr; // the one link that holds the node, if any
};

// Told of every change, so a shown tree can mirror the collection. Nothing here is an
// event of the program: a widget that mirrors a change must not raise NodeClick for it.
class TreeNodesObserver {
public:
    virtual ~TreeNodesObserver() = default;
    virtual void NodeAdded(TreeNode& aNode) = 0;
    // Called before the node and its subtree leave the collection (children first).
    virtual void NodeRemoving(TreeNode& aNode) = 0;
    // Text, image, bold or expanded state changed.
    virtual void NodeChanged(TreeNode& aNode) = 0;
    virtual void SelectionChanged(TreeNode* apNode) = 0;
    virtual void NodeEnsureVisible(TreeNode& aNode) = 0;
    virtual void Cleared() = 0;
    // A bulk change (TreeNodes::Bulk) begins or ends: between the two an observer may
    // mirror added nodes all at once at the end, provided whoever looks at it meanwhile
    // sees them.
    virtual void BulkBegins() {}
    virtual void BulkEnds() {}
};

class TreeNodes {
public:
    TreeNodes();
    ~TreeNodes();
    TreeNodes(const TreeNodes&) = delete;
    TreeNodes& operator=(const TreeNodes&) = delete;

    // Adds a node; see the rules at the top. An empty asRelative makes a top-level node.
    TreeNode& Add(const QString& asRelative = QString(), int aiRelationship = tvwNext,
                  const QString& asKey = QString(), const QString& asText = QString(),
                  const QString& asImage = QString());
    // The same with the relative given as a node of this collection (nullptr: none).
    TreeNode& Add(TreeNode* apRelative, int aiRelationship, const QString& asKey = QString(),
                  const QString& asText = QString(), const QString& asImage = QString());

    int Count() const { return static_cast<int>(mNodes.size()); }
    // Room for aiCount nodes in all, so a tree filled at once (a job being read) grows
    // its storage once.
    void Reserve(int aiCount);
    // 1-based; throws IndexOutOfBoundsError.
    TreeNode& Item(int aiIndex) const;
    // Throws ElementNotFoundError for a key that names no node.
    TreeNode& Item(const QString& asKey) const;
    TreeNode& operator()(int aiIndex) const { return Item(aiIndex); }
    TreeNode& operator()(const QString& asKey) const { return Item(asKey); }
    // nullptr for a key that names no node.
    TreeNode* Find(const QString& asKey) const;
    // Changes whenever a node could stop being the one its key names (a removal, a
    // clearing, a new key); adding nodes leaves it, as nodes never move in memory. No
    // two collections share a value, so a node found under a key stays valid while the
    // value does.
    uint64_t lKeyGeneration() const { return mlKeyGeneration; }
    bool Contains(const QString& asKey) const { return Find(asKey) != nullptr; }

    // Removes the node and everything below it.
    void Remove(int aiIndex);
    void Remove(const QString& asKey);
    void Remove(TreeNode& aNode);
    void Clear();

    // The selected node, or nullptr.
    TreeNode* SelectedItem() const { return mpSelected; }
    void SetSelectedItem(TreeNode* apNode);

    // The first top-level node, or nullptr.
    TreeNode* FirstRoot() const { return mpFirstRoot; }

    // Enumeration in insertion order.
    class iterator {
    public:
        using Inner = std::vector<std::unique_ptr<TreeNode>>::const_iterator;
        explicit iterator(Inner aIt) : mIt(aIt) {}
        TreeNode& operator*() const { return **mIt; }
        TreeNode* operator->() const { return mIt->get(); }
        iterator& operator++() {
            ++mIt;
            return *this;
        }
        bool operator==(const iterator& aOther) const { return mIt == aOther.mIt; }
        bool operator!=(const iterator& aOther) const { return mIt != aOther.mIt; }

    private:
        Inner mIt;
    };
    iterator begin() const { return iterator(mNodes.cbegin()); }
    iterator end() const { return iterator(mNodes.cend()); }

    // The tree's Expand and Collapse events, raised when a node's Expanded changes.
    std::function<void(TreeNode&)> onExpand;
    std::function<void(TreeNode&)> onCollapse;

    // One observer at a time (the widget that shows the tree); nullptr detaches it.
    void SetObserver(TreeNodesObserver* apObserver);
    TreeNodesObserver* Observer() const { return mpObserver; }

    // Held while many nodes are added at once (a job being read): the observer is told
    // when the first one begins and the last one ends, and may mirror the new nodes then.
    class Bulk {
    public:
        explicit Bulk(TreeNodes& arNodes);
        ~Bulk();
        Bulk(const Bulk&) = delete;
        Bulk& operator=(const Bulk&) = delete;

    private:
        TreeNodes& mrNodes;
    };
    bool bInBulk() const { return miBulk > 0; }

private:
    friend class TreeNode;
    void Link(TreeNode& aNode, TreeNode* apParent, TreeNode* apBefore);
    void Unlink(TreeNode& aNode);
    void CollectSubtree(TreeNode& aNode, std::vector<TreeNode*>& aOut);
    void Renumber();
    void Changed(TreeNode& aNode);

    std::vector<std::unique_ptr<TreeNode>> mNodes; // insertion order
    QHash<QString, TreeNode*> mByKey;
    TreeNode* mpFirstRoot = nullptr;
    TreeNode* mpLastRoot = nullptr;
    TreeNode* mpSelected = nullptr;
    TreeNodesObserver* mpObserver = nullptr;
    uint64_t mlKeyGeneration = 0;
    int miBulk = 0;
    void NewKeyGeneration();
};

} // namespace plat

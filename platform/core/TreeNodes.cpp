/*
 * Implements a tree-view node collection that needs no widget. TreeNodes owns every node in a
 * vector kept in insertion order, finds nodes by key through a hash, and tracks the tree shape
 * through parent, child and sibling pointers. TreeNode setters call back into their owner, which
 * keeps the hash, the selection and the observer in step. The key generation changes on any
 * removal, clearing or rekeying, and each TreeNodeLink is cleared through DropLink when its node
 * is destroyed or rekeyed, so a held pointer never outlives its node.
 */
#include "platform/core/TreeNodes.h"

#include <algorithm>

namespace plat {

// ---- TreeNodeLink -----------------------------------------------------------------

void TreeNodeLink::Set(TreeNode* apNode) {
    // Without this return, the DropLink call below would null this link's mpNode while the node
    // still pointed back at it.
    if (apNode == mpNode) {
        return;
    }
    // The old node loses its back pointer first, so it can no longer clear this link later.
    if (mpNode) {
        mpNode->mpLink = nullptr;
    }
    mpNode = apNode;
    if (apNode) {
        // A node has one holder at a time: any other link holding it is cleared before this one
        // takes it.
        apNode->DropLink();
        apNode->mpLink = this;
    }
}

// ---- TreeNode ---------------------------------------------------------------------

TreeNode::~TreeNode() {
    // Runs for every node that Remove, Clear or the collection's destruction deletes, so the
    // holder is not left pointing at freed memory.
    DropLink();
}

void TreeNode::DropLink() {
    if (mpLink) {
        mpLink->mpNode = nullptr;
        mpLink = nullptr;
    }
}

void TreeNode::SetKey(const QString& asKey) {
    if (asKey == msKey) {
        return;
    }
    // The duplicate check comes before any change, so a throw leaves the key and the hash as they
    // were. An empty key is never stored in the hash.
    auto& byKey = mpOwner->mByKey;
    if (!asKey.isEmpty() && byKey.contains(asKey)) {
        throw KeyNotUniqueError();
    }
    if (!msKey.isEmpty()) {
        byKey.remove(msKey);
    }
    msKey = asKey;
    if (!msKey.isEmpty()) {
        byKey.insert(msKey, this);
    }
    DropLink(); // its holder is known by the old key
    // Renaming "a" to "b" removes the "a" entry and adds "b", so anything cached under the old
    // value must be found again.
    mpOwner->NewKeyGeneration();
}

// The observer is told only when the value really changes.
void TreeNode::SetText(const QString& asText) {
    if (asText != msText) {
        msText = asText;
        mpOwner->Changed(*this);
    }
}

void TreeNode::ChangeImage(const QString& asImage) {
    if (asImage != msImage) {
        msImage = asImage;
        mpOwner->Changed(*this);
    }
}

void TreeNode::SetBold(bool abBold) {
    if (abBold != mbBold) {
        mbBold = abBold;
        mpOwner->Changed(*this);
    }
}

void TreeNode::SetExpanded(bool abExpanded) {
    if (abExpanded == mbExpanded) {
        return;
    }
    // The new state is stored and mirrored before the handler runs, so the Expand or Collapse
    // handler already sees the node in that state.
    mbExpanded = abExpanded;
    mpOwner->Changed(*this);
    auto& handler = abExpanded ? mpOwner->onExpand : mpOwner->onCollapse;
    if (handler) {
        handler(*this);
    }
}

bool TreeNode::Selected() const {
    return mpOwner->mpSelected == this;
}

// Goes through SetSelectedItem, which only tells the observer and raises no Expand, Collapse or
// click event.
void TreeNode::SetSelected(bool abSelected) {
    if (abSelected) {
        mpOwner->SetSelectedItem(this);
    } else if (Selected()) {
        mpOwner->SetSelectedItem(nullptr);
    }
}

TreeNode* TreeNode::FirstSibling() const {
    // Top-level nodes are siblings of one another through the collection's root chain.
    return mpParent ? mpParent->mpFirstChild : mpOwner->mpFirstRoot;
}

TreeNode* TreeNode::LastSibling() const {
    return mpParent ? mpParent->mpLastChild : mpOwner->mpLastRoot;
}

TreeNode* TreeNode::Root() const {
    const TreeNode* p = this;
    while (p->mpParent) {
        p = p->mpParent;
    }
    return const_cast<TreeNode*>(p);
}

// Counts the ancestors and adds one, so a child of a top-level node has Level 2.
int TreeNode::Level() const {
    int level = 1;
    for (const TreeNode* p = mpParent; p; p = p->mpParent) {
        ++level;
    }
    return level;
}

bool TreeNode::EnsureVisible() {
    // Outermost first, so each Expand handler sees its ancestors already open.
    std::vector<TreeNode*> ancestors;
    for (TreeNode* p = mpParent; p; p = p->mpParent) {
        ancestors.push_back(p);
    }
    // Ancestors that are already open are skipped and do not count toward the result.
    bool expandedAny = false;
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        if (!(*it)->mbExpanded) {
            (*it)->SetExpanded(true);
            expandedAny = true;
        }
    }
    // The observer is asked to scroll even when no ancestor needed expanding.
    if (mpOwner->mpObserver) {
        mpOwner->mpObserver->NodeEnsureVisible(*this);
    }
    return expandedAny;
}

// ---- TreeNodes --------------------------------------------------------------------

TreeNodes::TreeNodes() {
    // A new collection starts with a value no earlier collection has had.
    NewKeyGeneration();
}

void TreeNodes::NewKeyGeneration() {
    // Shared by every collection, so that one made where another was never repeats it.
    static uint64_t slLast = 0;
    mlKeyGeneration = ++slLast;
}

TreeNodes::~TreeNodes() {
    // The observer is not told: the widget goes with the tree.
    mpObserver = nullptr;
}

TreeNode& TreeNodes::Add(const QString& asRelative, int aiRelationship, const QString& asKey,
                         const QString& asText, const QString& asImage) {
    TreeNode* relative = nullptr;
    // An empty relative means a top-level node. An unknown key throws before anything changes.
    if (!asRelative.isEmpty()) {
        relative = Find(asRelative);
        if (!relative) {
            throw ElementNotFoundError();
        }
    }
    return Add(relative, aiRelationship, asKey, asText, asImage);
}

TreeNode& TreeNodes::Add(TreeNode* apRelative, int aiRelationship, const QString& asKey,
                         const QString& asText, const QString& asImage) {
    // The relationship is checked only when there is a relative. With no relative, any value makes
    // the node the last top-level node.
    if (apRelative && &apRelative->Nodes() != this) {
        throw ElementNotFoundError();
    }
    if (apRelative && (aiRelationship < tvwFirst || aiRelationship > tvwChild)) {
        throw InvalidPropertyError();
    }
    // The key's slot, made or found with one hashing; a null slot is one just made.
    TreeNode** pKeySlot = nullptr;
    if (!asKey.isEmpty()) {
        pKeySlot = &mByKey[asKey];
        // A non-null slot belongs to another node. Throwing here leaves that node's entry
        // untouched.
        if (*pKeySlot) {
            throw KeyNotUniqueError();
        }
    }

    // Where the node goes: under parent, before 'before' (nullptr: at the end).
    TreeNode* parent = nullptr;
    TreeNode* before = nullptr;
    if (apRelative) {
        // For example, with top-level nodes A, B, C and relative B: First puts the node before A,
        // Last after C, Next before C, Previous before B, and Child makes it B's last child.
        switch (aiRelationship) {
        case tvwFirst:
            parent = apRelative->mpParent;
            before = apRelative->FirstSibling();
            break;
        case tvwLast:
            parent = apRelative->mpParent;
            break;
        case tvwNext:
            parent = apRelative->mpParent;
            // When the relative is the last sibling, before stays null and Link appends the node.
            before = apRelative->mpNext;
            break;
        case tvwPrevious:
            parent = apRelative->mpParent;
            before = apRelative;
            break;
        case tvwChild:
            parent = apRelative;
            break;
        }
    }

    // The catch removes the key slot made above, so a failed allocation leaves no dangling null
    // entry in the hash.
    try {
        mNodes.push_back(std::unique_ptr<TreeNode>(new TreeNode(this)));
    } catch (...) {
        if (pKeySlot) {
            mByKey.remove(asKey); // a failed Add changes nothing
        }
        throw;
    }
    TreeNode& node = *mNodes.back();
    // Count already includes the new node, so the third node added gets index 3.
    node.miIndex = Count();
    node.msKey = asKey;
    node.msText = asText;
    node.msImage = asImage;
    if (pKeySlot) {
        *pKeySlot = &node;
    }
    // Linking happens after every field is set, so the observer below sees a complete, placed
    // node.
    Link(node, parent, before);
    if (mpObserver) {
        mpObserver->NodeAdded(node);
    }
    return node;
}

// apBefore must be a child of apParent, or a top-level node when apParent is null. The references
// let one piece of code update either a parent's child ends or the collection's root ends.
void TreeNodes::Link(TreeNode& aNode, TreeNode* apParent, TreeNode* apBefore) {
    TreeNode*& first = apParent ? apParent->mpFirstChild : mpFirstRoot;
    TreeNode*& last = apParent ? apParent->mpLastChild : mpLastRoot;
    aNode.mpParent = apParent;
    if (apBefore) {
        aNode.mpNext = apBefore;
        aNode.mpPrev = apBefore->mpPrev;
        // A before-node with no previous sibling is the first one, so the new node becomes the new
        // first.
        if (apBefore->mpPrev) {
            apBefore->mpPrev->mpNext = &aNode;
        } else {
            first = &aNode;
        }
        apBefore->mpPrev = &aNode;
    } else {
        aNode.mpPrev = last;
        aNode.mpNext = nullptr;
        if (last) {
            last->mpNext = &aNode;
        } else {
            first = &aNode;
        }
        last = &aNode;
    }
    if (apParent) {
        ++apParent->miChildren;
    }
}

// Only the node is taken out of its sibling chain; its own children stay attached below it.
void TreeNodes::Unlink(TreeNode& aNode) {
    TreeNode*& first = aNode.mpParent ? aNode.mpParent->mpFirstChild : mpFirstRoot;
    TreeNode*& last = aNode.mpParent ? aNode.mpParent->mpLastChild : mpLastRoot;
    if (aNode.mpPrev) {
        aNode.mpPrev->mpNext = aNode.mpNext;
    } else {
        first = aNode.mpNext;
    }
    if (aNode.mpNext) {
        aNode.mpNext->mpPrev = aNode.mpPrev;
    } else {
        last = aNode.mpPrev;
    }
    if (aNode.mpParent) {
        --aNode.mpParent->miChildren;
    }
    aNode.mpPrev = aNode.mpNext = aNode.mpParent = nullptr;
}

TreeNode& TreeNodes::Item(int aiIndex) const {
    // Valid indices run from 1 to Count. With 3 nodes, Item(3) reads mNodes[2], and Item(0)
    // throws.
    if (aiIndex < 1 || aiIndex > Count()) {
        throw IndexOutOfBoundsError();
    }
    return *mNodes[static_cast<size_t>(aiIndex - 1)];
}

TreeNode& TreeNodes::Item(const QString& asKey) const {
    TreeNode* node = Find(asKey);
    if (!node) {
        throw ElementNotFoundError();
    }
    return *node;
}

TreeNode* TreeNodes::Find(const QString& asKey) const {
    // An empty key never names a node, because Add and SetKey never store "".
    if (asKey.isEmpty()) {
        return nullptr;
    }
    return mByKey.value(asKey, nullptr);
}

void TreeNodes::Remove(int aiIndex) {
    Remove(Item(aiIndex));
}

void TreeNodes::Remove(const QString& asKey) {
    Remove(Item(asKey));
}

void TreeNodes::CollectSubtree(TreeNode& aNode, std::vector<TreeNode*>& aOut) {
    for (TreeNode* c = aNode.mpFirstChild; c; c = c->mpNext) {
        CollectSubtree(*c, aOut);
    }
    aOut.push_back(&aNode);
}

// The observer hears of each doomed node while the tree is still intact. Then keys are dropped,
// the subtree's top is unlinked, the selection is cleared, the nodes are destroyed and renumbered,
// and only at the end is the selection change reported.
void TreeNodes::Remove(TreeNode& aNode) {
    if (&aNode.Nodes() != this) {
        throw ElementNotFoundError();
    }
    std::vector<TreeNode*> doomed; // children before their parents
    CollectSubtree(aNode, doomed);
    if (mpObserver) {
        for (TreeNode* n : doomed) {
            mpObserver->NodeRemoving(*n);
        }
    }
    bool selectionGone = false;
    for (TreeNode* n : doomed) {
        if (n == mpSelected) {
            selectionGone = true;
        }
        if (!n->msKey.isEmpty()) {
            mByKey.remove(n->msKey);
        }
    }
    // Descendants need no unlinking; they are destroyed along with their top node.
    Unlink(aNode);
    NewKeyGeneration();
    if (selectionGone) {
        mpSelected = nullptr;
    }
    // Sorting allows a binary-search membership test for each stored node. Erasing a unique_ptr
    // destroys its node, whose destructor clears its link.
    std::sort(doomed.begin(), doomed.end());
    std::erase_if(mNodes, [&](const std::unique_ptr<TreeNode>& p) {
        return std::binary_search(doomed.begin(), doomed.end(), p.get());
    });
    // Removing node 2 of 4 turns the old indices 3 and 4 into 2 and 3.
    Renumber();
    if (selectionGone && mpObserver) {
        mpObserver->SelectionChanged(nullptr);
    }
}

void TreeNodes::Reserve(int aiCount) {
    // The count is a total, not an addition; zero or less does nothing.
    if (aiCount <= 0)
        return;
    mNodes.reserve(static_cast<size_t>(aiCount));
    mByKey.reserve(aiCount);
}

void TreeNodes::Clear() {
    // Destroying the nodes clears their links. The observer gets one Cleared call, with no
    // per-node NodeRemoving and no SelectionChanged.
    NewKeyGeneration();
    mpSelected = nullptr;
    mByKey.clear();
    mpFirstRoot = mpLastRoot = nullptr;
    mNodes.clear();
    if (mpObserver) {
        mpObserver->Cleared();
    }
}

void TreeNodes::SetSelectedItem(TreeNode* apNode) {
    // A node from another collection throws. Reselecting the same node tells the observer nothing.
    if (apNode && &apNode->Nodes() != this) {
        throw ElementNotFoundError();
    }
    if (apNode == mpSelected) {
        return;
    }
    mpSelected = apNode;
    if (mpObserver) {
        mpObserver->SelectionChanged(apNode);
    }
}

void TreeNodes::Renumber() {
    int i = 0;
    for (auto& p : mNodes) {
        p->miIndex = ++i;
    }
}

void TreeNodes::Changed(TreeNode& aNode) {
    if (mpObserver) {
        mpObserver->NodeChanged(aNode);
    }
}

void TreeNodes::SetObserver(TreeNodesObserver* apObserver) {
    if (apObserver == mpObserver) {
        return;
    }
    // An observer that comes or goes inside a bulk change still sees it end or begin.
    if (mpObserver && miBulk > 0) {
        mpObserver->BulkEnds();
    }
    mpObserver = apObserver;
    if (mpObserver && miBulk > 0) {
        mpObserver->BulkBegins();
    }
}

TreeNodes::Bulk::Bulk(TreeNodes& arNodes) : mrNodes(arNodes) {
    // Bulks nest. Only the first one made calls BulkBegins, and only when the last one is
    // destroyed does BulkEnds run.
    if (mrNodes.miBulk++ == 0 && mrNodes.mpObserver) {
        mrNodes.mpObserver->BulkBegins();
    }
}

TreeNodes::Bulk::~Bulk() {
    if (--mrNodes.miBulk == 0 && mrNodes.mpObserver) {
        mrNodes.mpObserver->BulkEnds();
    }
}

} // namespace plat

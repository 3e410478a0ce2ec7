#pragma once
// A holder's hold on one node of a TreeNodes collection. The collection clears it when
// the node leaves the collection (removed with its subtree, or the collection cleared or
// destroyed) and when the node takes another key, so a holder that remembers its node
// never reaches one that is gone or that its key no longer names. A node has one holder
// at a time: holding it from a second link clears the first.

namespace plat {

class TreeNode;

class TreeNodeLink {
public:
    TreeNodeLink() = default;
    ~TreeNodeLink() { Reset(); }
    TreeNodeLink(const TreeNodeLink&) = delete;
    TreeNodeLink& operator=(const TreeNodeLink&) = delete;

    // The node held, or nullptr.
    TreeNode* Node() const { return mpNode; }
    // Holds the node (nullptr: none), letting go of the one held before.
    void Set(TreeNode* apNode);
    void Reset() { Set(nullptr); }

private:
    friend class TreeNode;
    TreeNode* mpNode = nullptr;
};

} // namespace plat

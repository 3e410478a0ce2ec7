#pragma once
// Where a new component's node goes in the component tree: the rule a program installs in
// its controller (and in the host that reads its jobs). Both rules here place a node under
// its parent by the type order of the class-wide tables (CWiChildOrder), so a new
// component follows the existing ones of its own type; they differ in how they search.
// The forward rule visits the parent's children from the first and inserts before the
// first later type. The backward rule visits them from the last and inserts after the
// last type that is not later; it is faster on long sibling lists whose order the rule
// has kept all along, and it always puts a Job at the top level.

#include <QString>

class CItem;
class CModel;
namespace plat {
class TreeNode;
class TreeNodes;
} // namespace plat

// The type code a node carries in its tag; -1 when it carries none.
int iNodeType(const plat::TreeNode& arNode);

class CNodePlacement {
public:
    virtual ~CNodePlacement() = default;
    // Adds the component's node under the parent (null: at the top level) at its place
    // among the siblings and returns it; key the component's id, text its name. The tag,
    // the images and the selection are the caller's.
    virtual plat::TreeNode& rAddNode(plat::TreeNodes& arTree, plat::TreeNode* apParent,
                                     const CItem& arItem) const = 0;
};

// The residential program's rule.
class CForwardPlacement : public CNodePlacement {
public:
    explicit CForwardPlacement(const CModel& arModel) : mrModel(arModel) {}
    // Without a parent the top-level nodes are the siblings searched.
    plat::TreeNode& rAddNode(plat::TreeNodes& arTree, plat::TreeNode* apParent,
                             const CItem& arItem) const override;

private:
    const CModel& mrModel;
};

// The commercial program's rule.
class CBackwardPlacement : public CNodePlacement {
public:
    explicit CBackwardPlacement(const CModel& arModel) : mrModel(arModel) {}
    // A Job, or any component without a parent, becomes the last top-level node.
    plat::TreeNode& rAddNode(plat::TreeNodes& arTree, plat::TreeNode* apParent,
                             const CItem& arItem) const override;

private:
    const CModel& mrModel;
};

#pragma once
// A program's mover of tree nodes, behind the two buttons of the mover bar under the
// tree: whether the selected node can go one place up and one place down. Each program
// brings one (ProgramParts::pTreeMover), CNoTreeMover when its Edition has no mover bar;
// the types it moves are those whose per-type row says bMoves.

namespace plat {
class TreeNode;
class TreeNodes;
} // namespace plat

class ITreeMover {
public:
    virtual ~ITreeMover() = default;

    struct Steps {
        bool bUp = false;
        bool bDown = false;
    };
    // Where the selected node of a moving type can go, in the tree it belongs to.
    virtual Steps MoverSteps(const plat::TreeNode& arSelected,
                             const plat::TreeNodes& arTree) const = 0;
};

// The mover of a program without the mover bar: nothing moves.
class CNoTreeMover : public ITreeMover {
public:
    Steps MoverSteps(const plat::TreeNode&, const plat::TreeNodes&) const override { return {}; }
};

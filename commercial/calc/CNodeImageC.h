#pragma once
// The tree image of a commercial component after its validation: its validation state
// decides, the lowest-numbered slot that holds anything winning. An error shows "Error",
// a warning "Warning", nothing the node's ordinary image, which the host gives; the node
// is not scrolled into view. Works on the model's tree node collection, without a window.

class CItem;
class CJobHost;
namespace plat {
class TreeNode;
}

class CNodeImageC {
public:
    // The component must have its node; a value other than 0, 1 or 2 leaves the image.
    static void AdjustMyNodeImage(CItem& arItem, CJobHost& arHost);
    // The same with the component's node at hand.
    static void AdjustMyNodeImage(CItem& arItem, plat::TreeNode& arNode, CJobHost& arHost);
};

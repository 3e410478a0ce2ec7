#pragma once
// What the job files need of the program above the model while a job is read: the tree
// images, placing a component among its siblings, what the program takes from the job, the building
// calculation and validation, and the tree's repaint. The controller derives from it and
// forwards to its own operations; the defaults here are what a program without a window
// needs (images by the tree rules, placement by the type order, nothing else), so the
// model's tests and tools can read jobs on their own. Where a node goes among its
// siblings is a separate rule object (CNodePlacement) the host is made with (the
// program's engine kit makes it); without one the forward scan of the type order serves.

#include "model/CNodePlacement.h"

#include <functional>

#include <QString>

class CItem;
class CModel;
namespace plat {
class TreeNode;
}

class CJobHost {
public:
    // Places nodes by the forward scan of the type order.
    explicit CJobHost(CModel& arModel) : mrModel(arModel), mDefaultPlacement(arModel) {}
    // Places nodes by the program's rule, which must outlive the host.
    CJobHost(CModel& arModel, const CNodePlacement& arPlacement)
        : mrModel(arModel), mDefaultPlacement(arModel), mpPlacement(&arPlacement) {}
    virtual ~CJobHost() = default;
    CJobHost(const CJobHost&) = delete;
    CJobHost& operator=(const CJobHost&) = delete;

    // The component's node gets its ordinary image: a type that owns others "Collapsed"
    // without children, else "Expanded" when expanded, else "CollapsedWithKids"; every
    // other type "Leaf" (model/NodeImage.h).
    virtual void AdjustNodeImage(CItem& arItem);
    // Adds the component's node under the tree's selected node where the placement rule
    // puts it; key id, text name, tag type; its image and its parent's image are set and
    // it is scrolled into view; then the program's selection after an add (SelectAfterAdd).
    virtual plat::TreeNode& rAddToTree(CItem& arItem);
    // What the program selects once a node was added (nothing here).
    virtual void SelectAfterAdd(plat::TreeNode& arNode) { (void)arNode; }

    // A component read from a job file without a placement text, placed under its
    // parent's node (apParent: its component, when known) where the placement rule puts
    // it: the node is held by the component and carries its type, its image and its
    // parent's are set and every closed ancestor opens, outermost first, as showing the
    // node would, but nothing is selected or scrolled to.
    plat::TreeNode& rPlaceRead(CItem& arItem, plat::TreeNode& arParent, CItem* apParent);
    // Once the last of those is placed, the tree's selection and scrolling end as after
    // the full add of that node: its parent selected, the node shown, then the program's
    // selection after an add.
    void EndPlacingRead(plat::TreeNode& arLast);

    // The placement rule in force.
    const CNodePlacement& rPlacement() const {
        return mpPlacement ? *mpPlacement : mDefaultPlacement;
    }

    // A component (the Job included) has entered the job from its file: the controller
    // marks its type's item button.
    virtual void RegisterAsDone(CItem& arItem) { (void)arItem; }

    // A job was read and its components placed, the tree's bulk change still running
    // (arEndBulk ends it; the loader ends it at the latest once this returns). What follows
    // is the program's: the controller runs its calculation, validation and first click
    // (JobFollowUp, over the steps below). A host without a program does nothing more.
    virtual void JobPlaced(const std::function<void()>& arEndBulk) { (void)arEndBulk; }

    // The steps around a job load. JobRead: every component is in, nothing calculated
    // yet; the program takes what it keeps from the job (the residential program its two
    // building options).
    virtual void RefreshMainWindow() {}
    virtual void SetTreeVisible(bool abVisible) { (void)abVisible; }
    virtual void JobRead() {}
    virtual void CalcBldgHLHG() {}
    virtual void EV_TreeNodeClick(plat::TreeNode& arNode) { (void)arNode; }
    virtual void ErrorCheckBldg() {}
    virtual void ScrollTreeLeft() {}
    // Whether the last calculation's loads could be calculated (a program that keeps a
    // calculation beyond what it can hold to itself says so here).
    virtual bool bLoadsCalculated() const { return true; }
    // A job was read, but its loads are too large to calculate (a step above threw
    // plat::OverflowError, or bLoadsCalculated is false). The job stays open and nothing
    // of its file is copied; the program marks its loads as not available and answers
    // what the user is to check, or "" for the loader's general advice.
    virtual QString LoadsTooLarge() { return QString(); }

protected:
    CModel& rModel() const { return mrModel; }

private:
    CModel& mrModel;
    CForwardPlacement mDefaultPlacement;
    const CNodePlacement* mpPlacement = nullptr;
};

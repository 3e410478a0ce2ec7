// The room/zone mover: a room or zone goes one place up or down among its siblings, a
// room at the edge of its zone into the neighbouring zone, with everything below it.

#include "programs/residential/CResCommands.h"

#include "app/CProgram.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/CNodePlacement.h"
#include "platform/widgets/TreeView.h"

namespace {

// Reads the node's tag as a whole number, which the move code compares with the edition's type
// codes; a null node gives -1.
int iMovedType(const plat::TreeNode* apNode) {
    return apNode ? apNode->Tag().toInt() : -1;
}

// Where a moved node goes: beside or under the target, by the tree's relationship codes.
struct MoveTarget {
    // A null target means there is nowhere to move, and EV_Move then stops without changing the
    // tree.
    plat::TreeNode* pTarget = nullptr;
    int iRelationship = plat::tvwNext;
};

// A candidate is kept when it has the node's type, or is a zone for a room.
plat::TreeNode* pCheckMoveTarget(const plat::TreeNode& arNode, plat::TreeNode* apCandidate,
                                 const EditionTypeCodes& arCodes) {
    // A null candidate, such as a missing sibling at the edge of the tree, yields no target.
    if (!apCandidate)
        return nullptr;
    const int iNode = iMovedType(&arNode);
    const int iCandidate = iMovedType(apCandidate);
    // Same-type candidates move a zone among zones or a room among rooms. A room may also enter a
    // zone. Any other type is refused; for example, a duct next to a room yields null, so the
    // search falls through to the parent's neighbour.
    if (iCandidate == iNode || (iNode == arCodes.iRoom && iCandidate == arCodes.iZone))
        return apCandidate;
    return nullptr;
}

// First tries the previous sibling and inserts before it. Failing that, it tries the previous
// sibling of the node's parent, which for a room is the preceding zone. The node then goes after
// that zone's last child, or becomes its only child if the zone is empty.
MoveTarget FindMoveTargetUp(plat::TreeNode& arNode, const EditionTypeCodes& arCodes) {
    if (plat::TreeNode* p = pCheckMoveTarget(arNode, arNode.Previous(), arCodes))
        return {p, plat::tvwPrevious};
    if (arNode.Parent()) {
        if (plat::TreeNode* p = pCheckMoveTarget(arNode, arNode.Parent()->Previous(), arCodes)) {
            // The zone has children, so its last child is found through the first child's
            // LastSibling and the node is placed after it.
            if (p->Children() > 0)
                return {p->Child()->LastSibling(), plat::tvwNext};
            return {p, plat::tvwChild};
        }
    }
    return {};
}

// Mirrors FindMoveTargetUp. The next sibling is tried first, and the node goes after it. Otherwise
// the next sibling of the parent is tried, and the node goes to the front of that zone's children.
MoveTarget FindMoveTargetDown(plat::TreeNode& arNode, const EditionTypeCodes& arCodes) {
    if (plat::TreeNode* p = pCheckMoveTarget(arNode, arNode.Next(), arCodes))
        return {p, plat::tvwNext};
    if (arNode.Parent()) {
        if (plat::TreeNode* p = pCheckMoveTarget(arNode, arNode.Parent()->Next(), arCodes)) {
            if (p->Children() > 0) {
                // The zone's duct stays its first child.
                plat::TreeNode* pFirst = p->Child();
                // If the first child is a duct, the node goes right after it. Otherwise it goes
                // before the first child.
                if (iMovedType(pFirst) == arCodes.iDuct)
                    return {pFirst, plat::tvwNext};
                return {pFirst, plat::tvwPrevious};
            }
            return {p, plat::tvwChild};
        }
    }
    return {};
}

// Copies the children of arFrom under arTo, in order, under temporary keys.
void CopyChildren(plat::TreeNodes& arNodes, const plat::TreeNode& arFrom, plat::TreeNode& arTo) {
    // Copies depth first, so each copy's own children are copied before its next sibling. Keys get
    // "temp" appended so they differ from the originals, which stay in the tree until EV_Move
    // removes the moved node.
    for (plat::TreeNode* p = arFrom.Child(); p; p = p->Next()) {
        plat::TreeNode& copy = arNodes.Add(&arTo, plat::tvwChild, p->Key() + QStringLiteral("temp"),
                                           p->Text(), p->Image());
        copy.SetTag(p->Tag());
        copy.SetBold(p->Bold());
        CopyChildren(arNodes, *p, copy);
        // Expansion is set only after the copy's children have been added.
        if (p->Expanded())
            copy.SetExpanded(true);
    }
}

// Gives every node below arNode its key back (its temporary key less four characters).
void RestoreKeys(plat::TreeNode& arNode) {
    // Walks only the descendants. EV_Move sets the top copy's key itself.
    for (plat::TreeNode* p = arNode.Child(); p; p = p->Next()) {
        // Both "temp" here and "Temp" in EV_Move are four characters, so a key K followed by
        // "temp" becomes K again.
        p->SetKey(p->Key().chopped(4));
        RestoreKeys(*p);
    }
}

} // namespace

// Folds or unfolds every node so that it is open exactly when its type row's iExpanderLevel is 1
// or less.
void CResCommands::ShowTreeAtLevelOne() {
    // Nothing is selected.
    const Edition& e = mrCore.rModel().rEdition();
    for (plat::TreeNode& node : mrCore.rMain().Tree().Nodes()) {
        const bool bOpen = e.rTypeRow(iMovedType(&node)).iExpanderLevel <= 1;
        // Nodes already in the wanted state are skipped. A childless node may be collapsed but is
        // never expanded.
        if (node.Expanded() != bOpen && (node.Children() > 0 || !bOpen))
            node.SetExpanded(bOpen);
    }
}

// Returns whether the selected node may go up and whether it may go down.
ITreeMover::Steps CRoomZoneMover::MoverSteps(const plat::TreeNode& arSelected,
                                             const plat::TreeNodes& arTree) const {
    const plat::TreeNode* pSelected = &arSelected;
    // A zone may go up unless it is the first zone among its siblings; siblings of other types are
    // passed over. It may go down whenever any sibling follows it.
    if (iNodeType(*pSelected) == mrCodes.iZone) {
        const plat::TreeNode* pFirstZone = nullptr;
        for (const plat::TreeNode* p = pSelected->FirstSibling(); p && !pFirstZone; p = p->Next()) {
            if (iNodeType(*p) == mrCodes.iZone)
                pFirstZone = p;
        }
        return {pSelected != pFirstZone, pSelected->Next() != nullptr};
    }
    // For a room, the first zone and the first room of the job are found in tree order. A room
    // directly under the job also counts as a first room.
    const plat::TreeNode* pJob = arTree.FirstRoot();
    const plat::TreeNode* pZone = pSelected->Parent();
    const plat::TreeNode* pFirstZone = nullptr;
    const plat::TreeNode* pFirstRoom = nullptr;
    if (pJob) {
        for (const plat::TreeNode* p = pJob->Child(); p; p = p->Next()) {
            if (!pFirstZone && iNodeType(*p) == mrCodes.iZone)
                pFirstZone = p;
            if (!pFirstRoom && iNodeType(*p) == mrCodes.iRoom)
                pFirstRoom = p;
            for (const plat::TreeNode* q = p->Child(); q && !pFirstRoom; q = q->Next()) {
                if (iNodeType(*q) == mrCodes.iRoom)
                    pFirstRoom = q;
            }
        }
    }
    // The job's last child, of whatever type, serves as the last zone.
    const plat::TreeNode* pLastZone =
        pJob && pJob->Child() ? pJob->Child()->LastSibling() : nullptr;
    // Up is refused only for the first room of the job when it sits in the first zone. Down is
    // refused only when the room is the last child of the job's last child.
    return {pZone != pFirstZone || pSelected != pFirstRoom,
            pZone != pLastZone || !pZone || !pZone->Child() ||
                pSelected != pZone->Child()->LastSibling()};
}

// A nonzero aiDown moves the node down and zero moves it up. The node is moved by copying its
// whole subtree to the target and then removing the original.
void CResCommands::EV_Move(int aiDown) {
    CBrain& brain = mrCore.rBrain();
    plat::TreeNodes& nodes = mrCore.rMain().Tree().Nodes();
    // The node to move is the one selected before the tree is folded.
    plat::TreeNode* pNode = nodes.SelectedItem();
    if (!pNode)
        return;
    const EditionTypeCodes& codes = mrCore.rModel().rCodes();
    // Nodes whose type row does not allow moving are left alone.
    if (!mrCore.rModel().rEdition().rTypeRow(iMovedType(pNode)).bMoves)
        return;
    // The scope object is held until the method returns, including on the early return below.
    CBrain::CommandScope scope(brain);
    ShowTreeAtLevelOne();
    const MoveTarget target =
        aiDown != 0 ? FindMoveTargetDown(*pNode, codes) : FindMoveTargetUp(*pNode, codes);
    if (!target.pTarget)
        return;
    const QString sKey = pNode->Key();
    // The item is looked up by key before its node is removed, and the shared pointer keeps it
    // held until NodeMoved has been called.
    const std::shared_ptr<CItem> rMoved = mrCore.rModel().rAppWide().rGetItemByKey(sKey);

    // The copy is inserted at the target with the chosen relationship. Its key is suffixed so it
    // differs from the original, which is still in the tree at this point.
    plat::TreeNode& copy = nodes.Add(target.pTarget, target.iRelationship,
                                     sKey + QStringLiteral("Temp"), pNode->Text(), pNode->Image());
    copy.SetTag(pNode->Tag());
    copy.SetBold(pNode->Bold());
    CopyChildren(nodes, *pNode, copy);
    if (pNode->Expanded())
        copy.SetExpanded(true);
    // Once the original is removed, its key is no longer in use, so the copy and then its
    // descendants take their real keys back.
    nodes.Remove(*pNode);
    copy.SetKey(sKey);
    RestoreKeys(copy);
    brain.NodeMoved(copy, rMoved.get());
}

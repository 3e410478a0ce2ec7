// Moving rooms and zones in the component tree, and rotating the building.

#include "app/CBrain.h"
#include "app/CSaving.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CItemRules.h"
#include "model/CModel.h"
#include "model/IHostPrompts.h"
#include "platform/widgets/TreeView.h"
#include "ui/frmMain.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

int iTypeOf(const plat::TreeNode* apNode) {
    return apNode ? apNode->Tag().toInt() : -1;
}

// Where a moved node goes: beside or under the target, by the tree's relationship codes.
struct MoveTarget {
    plat::TreeNode* pTarget = nullptr;
    int iRelationship = plat::tvwNext;
};

// A candidate is kept when it has the node's type, or is a zone for a room.
plat::TreeNode* pCheckMoveTarget(const plat::TreeNode& arNode, plat::TreeNode* apCandidate,
                                 const EditionTypeCodes& arCodes) {
    if (!apCandidate)
        return nullptr;
    const int iNode = iTypeOf(&arNode);
    const int iCandidate = iTypeOf(apCandidate);
    if (iCandidate == iNode || (iNode == arCodes.iRoom && iCandidate == arCodes.iZone))
        return apCandidate;
    return nullptr;
}

MoveTarget FindMoveTargetUp(plat::TreeNode& arNode, const EditionTypeCodes& arCodes) {
    if (plat::TreeNode* p = pCheckMoveTarget(arNode, arNode.Previous(), arCodes))
        return {p, plat::tvwPrevious};
    if (arNode.Parent()) {
        if (plat::TreeNode* p = pCheckMoveTarget(arNode, arNode.Parent()->Previous(), arCodes)) {
            if (p->Children() > 0)
                return {p->Child()->LastSibling(), plat::tvwNext};
            return {p, plat::tvwChild};
        }
    }
    return {};
}

MoveTarget FindMoveTargetDown(plat::TreeNode& arNode, const EditionTypeCodes& arCodes) {
    if (plat::TreeNode* p = pCheckMoveTarget(arNode, arNode.Next(), arCodes))
        return {p, plat::tvwNext};
    if (arNode.Parent()) {
        if (plat::TreeNode* p = pCheckMoveTarget(arNode, arNode.Parent()->Next(), arCodes)) {
            if (p->Children() > 0) {
                // The zone's duct stays its first child.
                plat::TreeNode* pFirst = p->Child();
                if (iTypeOf(pFirst) == arCodes.iDuct)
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
    for (plat::TreeNode* p = arFrom.Child(); p; p = p->Next()) {
        plat::TreeNode& copy = arNodes.Add(&arTo, plat::tvwChild, p->Key() + QStringLiteral("temp"),
                                           p->Text(), p->Image());
        copy.SetTag(p->Tag());
        copy.SetBold(p->Bold());
        CopyChildren(arNodes, *p, copy);
        if (p->Expanded())
            copy.SetExpanded(true);
    }
}

// Gives every node below arNode its key back (its temporary key less four characters).
void RestoreKeys(plat::TreeNode& arNode) {
    for (plat::TreeNode* p = arNode.Child(); p; p = p->Next()) {
        p->SetKey(p->Key().chopped(4));
        RestoreKeys(*p);
    }
}

const std::array<const char*, 9> kCompass = {"SW", "S", "SE", "W", "H", "E", "NW", "N", "NE"};

} // namespace

void CBrain::ShowTreeAtLevelOne() {
    // The tree expander's first level: the Job and the zones open, everything else shut.
    // Nothing is selected.
    const EditionTypeCodes& codes = rModel().rCodes();
    for (plat::TreeNode& node : mrMain.Tree().Nodes()) {
        const int iType = iTypeOf(&node);
        const bool bOpen = iType == codes.iJob || iType == codes.iZone;
        if (node.Expanded() != bOpen && (node.Children() > 0 || !bOpen))
            node.SetExpanded(bOpen);
    }
}

void CBrain::SelectAndShow(plat::TreeNode& arNode) {
    arNode.SetSelected(true);
    ForgetLastClickedNode();
    EV_TreeNodeClick(arNode);
    arNode.EnsureVisible();
}

void CBrain::EV_Move(int aiDown) {
    plat::TreeNodes& nodes = mrMain.Tree().Nodes();
    // The node to move is the one selected before the tree is folded.
    plat::TreeNode* pNode = nodes.SelectedItem();
    if (!pNode)
        return;
    const EditionTypeCodes& codes = rModel().rCodes();
    const int iType = iTypeOf(pNode);
    if (iType != codes.iRoom && iType != codes.iZone)
        return;
    CommandScope scope(*this);
    ShowTreeAtLevelOne();
    const MoveTarget target =
        aiDown != 0 ? FindMoveTargetDown(*pNode, codes) : FindMoveTargetUp(*pNode, codes);
    if (!target.pTarget)
        return;
    const QString sKey = pNode->Key();
    const std::shared_ptr<CItem> rMoved = rModel().rAppWide().rGetItemByKey(sKey);

    plat::TreeNode& copy = nodes.Add(target.pTarget, target.iRelationship,
                                     sKey + QStringLiteral("Temp"), pNode->Text(), pNode->Image());
    copy.SetTag(pNode->Tag());
    copy.SetBold(pNode->Bold());
    CopyChildren(nodes, *pNode, copy);
    if (pNode->Expanded())
        copy.SetExpanded(true);
    nodes.Remove(*pNode);
    copy.SetKey(sKey);
    RestoreKeys(copy);

    if (rMoved && mpDataMgr)
        mpDataMgr->UpdateDB(*rMoved);
    if (mpSaving)
        mpSaving->TreeChanged();
    CalcBldgHLHG();
    DisplayResults();
    // The moved component is selected, shown and in view; the mover buttons follow.
    SelectAndShow(copy);
    SetRoomMoverButtons();
}

int CBrain::RotateDirection(int aiDirection, int aiSteps) {
    static constexpr std::array<int, 8> kRing = {8, 9, 6, 3, 2, 1, 4, 7};
    if (aiDirection == 5)
        return 5;
    for (int i = 0; i < 8; ++i) {
        if (kRing[static_cast<size_t>(i)] == aiDirection) {
            const int iAt = ((i + aiSteps) % 8 + 8) % 8;
            return kRing[static_cast<size_t>(iAt)];
        }
    }
    return 0;
}

QString CBrain::sRotatedName(const QString& asName, const QString& asNewDir) {
    const qsizetype iBlank = asName.indexOf(QLatin1Char(' '));
    const QString sFirst = iBlank < 0 ? asName : asName.left(iBlank);
    for (const char* s : kCompass) {
        if (sFirst == QLatin1String(s))
            return asNewDir + (iBlank < 0 ? QString() : asName.mid(iBlank));
    }
    return asName;
}

void CBrain::EV_Rotate(int aiDegrees) {
    const int iSteps = static_cast<int>(std::nearbyint(aiDegrees / 45.0));
    CommandScope scope(*this);
    IHostPrompts& prompts = rModel().rPrompts();
    prompts.BeginBusy();
    const EditionTypeCodes& codes = rModel().rCodes();
    const CItemRules& rules = rModel().rItemRules();
    plat::TreeNodes& nodes = mrMain.Tree().Nodes();
    // The turned components' records are written together once all are turned.
    std::vector<CItem*> apTurned;
    for (const std::shared_ptr<CItem>& rItem : rModel().rAppWide().rBldg().Items()) {
        const int iType = rItem->iType();
        if (iType != codes.iWall && iType != codes.iSkylight)
            continue;
        const int16_t iSlot = rules.iDirectionIndex(iType);
        if (iSlot < 0)
            continue;
        const int iNew = RotateDirection(rItem->iProps(iSlot), iSteps);
        if (iNew == 0)
            continue;
        rItem->SetiProps(iSlot, iNew);
        rItem->SetsProps(0, sRotatedName(rItem->sProps(0), rItem->sDir()));
        if (plat::TreeNode* pNode = nodes.Find(rItem->sLUID()))
            pNode->SetText(rItem->sProps(0));
        apTurned.push_back(rItem.get());
    }
    if (mpDataMgr)
        mpDataMgr->UpdateDB(apTurned);
    CalcBldgHLHG();
    ShowInView();
    DisplayResults();
    prompts.EndBusy();
}

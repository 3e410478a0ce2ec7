#pragma once
// The room tree of the duct sizing tool: the house, its zones, their rooms and the rooms'
// outlets, each with its share of the equipment airflow in CFM. The node's tag is the only
// store of its CFM; rooms and outlets carry a check box as the node image ("Checked",
// "UnChecked"; "Blank" for nodes without one). Building the tree, checking, changing a
// node's airflow, splitting rooms into outlets and the checked total are all here, on the
// platform's node collection, so they work and test without a window; the tool's window
// shows the collection in its tree view.

#include "ducts/CDuctLine.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

class CAppWide;
class CCFMMgr;
class CModel;

namespace plat {
class TreeNode;
class TreeNodes;
} // namespace plat

class CDuctTree {
public:
    // Node images.
    static const QString kChecked;
    static const QString kUnChecked;
    static const QString kBlank;
    // Node kinds by depth.
    enum NodeType { kHouse = 1, kZone = 2, kRoom = 3, kOutlet = 4 };
    // No airflow of the tree goes beyond this many CFM, whatever is typed or scaled.
    static constexpr int32_t kMaxCFM = 10'000'000;

    CDuctTree(plat::TreeNodes& arNodes, CModel& arModel, CAppWide& arBldg, CCFMMgr& arCFMMgr);

    // Empties the tree and builds it with one air handler for the house: the house airflow
    // (the suggestion when none was given), spread over zones and rooms by their share of
    // the building's load. With no building loss or sensible gain there are no shares and
    // every zone and room shows 0 CFM.
    void BuildTreeByHouse();
    // Empties the tree and builds it with one air handler per zone: each zone's airflow from
    // the last answer (0 for a zone without one), spread over its rooms by their share of
    // the zone's load. A zone without loss or gain gets its message and rooms of 0 CFM.
    void BuildTreeByZone();
    // One of the two, as the equipment airflow says, then selects the root.
    void Build();

    static int GetNodeType(const plat::TreeNode& arNode);

    // A user's click on a node: a room or outlet toggles its check mark.
    void ToggleCheck(plat::TreeNode& arNode);
    // The CFM of every checked node.
    int64_t llSumCheckedCFM() const;
    // The checked nodes in report order: zone by zone, room by room, a room's checked
    // outlets before the room.
    std::vector<CDuctNodeRef> CheckedNodes() const;

    // Sets a node's CFM: its tag and the number that ends its text.
    void SetNodeCFM(plat::TreeNode& arNode, int32_t alCFM);

    enum class ChangeResult { Scaled, RebuiltByHouse };
    // Applies an answer of the Change CFM prompt (already not Cancel) to a node: the number
    // in the text, at least 100 for the house or a zone and 10 for others, at most kMaxCFM.
    // The house of the per-zone tree stores its airflow as the equipment's house airflow
    // and the tree is rebuilt for one air handler with the root selected; any other node
    // takes the new airflow and scales everything up to three levels below it by the same
    // ratio, none below 10.
    ChangeResult ChangeCFM(plat::TreeNode& arNode, const QString& asReply);

    // Adds an outlet to a room (two for a room without outlets) and shares the room's CFM
    // equally among its outlets; the room loses its check box.
    void SplitOutlet(plat::TreeNode& arRoom);
    // Removes one outlet: of two, both go and the room is a plain unchecked room again;
    // of more, the room is split afresh into one outlet fewer, all unchecked.
    void DeleteOutlet(plat::TreeNode& arOutlet);
    // Checks (or clears) the node and every node up to three levels below it that has a
    // check box.
    void SelectOrClearAll(plat::TreeNode& arNode, bool abSelect);

private:
    void Clear();
    plat::TreeNode& AddNode(plat::TreeNode* apParent, const QString& asKey, const QString& asBase,
                            const QString& asImage, int32_t alCFM, bool abShowCFM = true);
    // The rooms of a zone of the main tree under their duct-tree zone, each with its share
    // of the airflow (0 without shares).
    void AddRooms(plat::TreeNode& arZone, const plat::TreeNode& arZoneNode, bool abShares,
                  int32_t alAirflow, int& aiRoomBkt);
    void AddOutlet(plat::TreeNode& arRoom, int aiLetter);
    void ShareAmongOutlets(plat::TreeNode& arRoom);
    void ScaleBelow(plat::TreeNode& arNode, float afRatio, int aiLevels);
    void CollectChecked(const plat::TreeNode& arNode, std::vector<CDuctNodeRef>& arOut) const;
    static int32_t lCFMOf(const plat::TreeNode& arNode);
    static int32_t lScaled(double adCFM);

    plat::TreeNodes& mrNodes;
    CModel& mrModel;
    CAppWide& mrBldg;
    CCFMMgr& mrCFMMgr;
    // Each node's text before its "CFM: ", by key: the number is written after it, so a
    // name holding "CFM: " never takes the new number.
    QHash<QString, QString> mBase;
};

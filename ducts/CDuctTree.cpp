/*
 * Builds and edits the duct tree on the platform's node collection by walking the job's building
 * node in the main tree, keeping only children whose tag equals the model's zone or room code.
 * Every node goes in through AddNode, which writes its CFM into both the tag and the text and
 * remembers the text before the number in mBase, so SetNodeCFM can later rewrite just the number.
 * Keys follow one scheme that ChangeCFM and the outlet code rely on: "h" for the house, "z1", "z2"
 * and so on for zones, "[n]" for rooms numbered across the house, and "[n] A" for outlets. Check
 * state lives only in the node image, so summing, collecting and select-all read the images.
 */
#include "ducts/CDuctTree.h"

#include "calc/RoomShares.h"
#include "ducts/CCFMMgr.h"
#include "model/CAppWide.h"
#include "model/CModel.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

#include <algorithm>
#include <cmath>

const QString CDuctTree::kChecked = QStringLiteral("Checked");
const QString CDuctTree::kUnChecked = QStringLiteral("UnChecked");
const QString CDuctTree::kBlank = QStringLiteral("Blank");

namespace {
const QString kCFMText = QStringLiteral("CFM: ");
const QString kHouseKey = QStringLiteral("h");

// Turns a zero-based index into a capital letter: 0 gives "A", 1 gives "B", 2 gives "C".
QString sLetter(int aiLetter) {
    return QString(QChar(u'A' + aiLetter));
}
} // namespace

CDuctTree::CDuctTree(plat::TreeNodes& arNodes, CModel& arModel, CAppWide& arBldg, CCFMMgr& arCFMMgr)
    : mrNodes(arNodes), mrModel(arModel), mrBldg(arBldg), mrCFMMgr(arCFMMgr) {}

// Rounds half to even before clamping, so 150.5 becomes 150 and 151.5 becomes 152; a negative
// result becomes 0 and anything above kMaxCFM becomes kMaxCFM.
int32_t CDuctTree::lScaled(double adCFM) {
    const double dRounded = plat::dRoundHalfEven(adCFM);
    return static_cast<int32_t>(std::clamp(dRounded, 0.0, static_cast<double>(kMaxCFM)));
}

int32_t CDuctTree::lCFMOf(const plat::TreeNode& arNode) {
    return arNode.Tag().toInt();
}

void CDuctTree::Clear() {
    mrNodes.Clear();
    mBase.clear();
}

plat::TreeNode& CDuctTree::AddNode(plat::TreeNode* apParent, const QString& asKey,
                                   const QString& asBase, const QString& asImage, int32_t alCFM,
                                   bool abShowCFM) {
    // With abShowCFM false only the base shows, as for the per-zone root, though the tag still
    // holds the CFM.
    const QString sText = abShowCFM ? asBase + kCFMText + QString::number(alCFM) : asBase;
    plat::TreeNode& rNode = apParent ? mrNodes.Add(apParent, plat::tvwChild, asKey, sText, asImage)
                                     : mrNodes.Add(QString(), plat::tvwLast, asKey, sText, asImage);
    rNode.SetTag(alCFM);
    mBase.insert(asKey, asBase);
    if (apParent) {
        rNode.EnsureVisible();
    }
    return rNode;
}

void CDuctTree::SetNodeCFM(plat::TreeNode& arNode, int32_t alCFM) {
    QString sBase = mBase.value(arNode.Key());
    if (!mBase.contains(arNode.Key())) {
        // A node made elsewhere: its text up to its own (last) "CFM: ".
        const int iAt = arNode.Text().lastIndexOf(kCFMText);
        // For example, "Den CFM: 40" yields the base "Den ", and a text without "CFM: " keeps all
        // of it plus a space; the base is stored so later updates reuse it.
        sBase = iAt >= 0 ? arNode.Text().left(iAt) : arNode.Text() + QLatin1Char(' ');
        mBase.insert(arNode.Key(), sBase);
    }
    arNode.SetText(sBase + kCFMText + QString::number(alCFM));
    arNode.SetTag(alCFM);
}

void CDuctTree::AddRooms(plat::TreeNode& arZone, const plat::TreeNode& arZoneNode, bool abShares,
                         int32_t alAirflow, int& aiRoomBkt) {
    const int iRoomType = mrModel.rCodes().iRoom;
    for (const plat::TreeNode* pRoom = arZoneNode.Child(); pRoom; pRoom = pRoom->Next()) {
        if (pRoom->Tag().toInt() != iRoomType) {
            continue;
        }
        // Rooms are numbered over the whole house, not per zone.
        ++aiRoomBkt;
        const CAppWide::rItem rRoomItem = mrBldg.rGetItemByKey(pRoom->Key());
        // A room's CFM is its stored share times the airflow handed in: a share of 0.25 of 1200
        // CFM gives 300.
        const int32_t lRoom =
            abShares && rRoomItem ? lScaled(double(rRoomItem->fValStored(2)) * alAirflow) : 0;
        // The key "[n]" also begins the room's text, and the room's outlets build their keys on
        // it.
        const QString sKey = QStringLiteral("[%1]").arg(aiRoomBkt);
        AddNode(&arZone, sKey, sKey + QLatin1Char(' ') + pRoom->Text() + QLatin1Char(' '),
                kUnChecked, lRoom);
    }
}

void CDuctTree::BuildTreeByHouse() {
    Clear();
    const CAppWide::rItem rJob = mrBldg.rBuildingItem();
    if (!rJob) {
        return;
    }
    // The equipment's house airflow is capped at kMaxCFM; 0 means none was given, and the
    // building's suggested airflow is used instead.
    int32_t lHouse = std::min(mrCFMMgr.iHouseCFM(), kMaxCFM);
    if (lHouse == 0) {
        lHouse = mrBldg.iCFMGuess();
    }
    // Shares exist only for a building with both a loss and a sensible gain; without them
    // every zone and room shows 0 rather than shares left from an earlier calculation.
    const bool bShares = rJob->lVal(0) != 0 && rJob->lVal(2) != 0;
    // Runs before the loop, which reads each zone's and room's share through fValStored.
    if (bShares) {
        CalcFractionCFMPerRoom(mrModel);
    }
    plat::TreeNode& rRoot =
        AddNode(nullptr, kHouseKey, rJob->sProps(0) + QLatin1Char(' '), kBlank, lHouse);

    const int iZoneType = mrModel.rCodes().iZone;
    int iZone = 0;
    int iRoom = 0;
    for (const plat::TreeNode* pZone = rJob->rMyNode().Child(); pZone; pZone = pZone->Next()) {
        if (pZone->Tag().toInt() != iZoneType) {
            continue;
        }
        ++iZone;
        const CAppWide::rItem rZoneItem = mrBldg.rGetItemByKey(pZone->Key());
        // A zone share of 0.4 of a 1500 CFM house gives 600; rooms below are then given shares of
        // the house airflow, not of their zone's.
        const int32_t lZone =
            bShares && rZoneItem ? lScaled(double(rZoneItem->fValStored(2)) * lHouse) : 0;
        plat::TreeNode& rZone = AddNode(&rRoot, QStringLiteral("z%1").arg(iZone),
                                        pZone->Text() + QLatin1Char(' '), kBlank, lZone);
        AddRooms(rZone, *pZone, bShares, lHouse, iRoom);
    }
}

void CDuctTree::BuildTreeByZone() {
    Clear();
    const CAppWide::rItem rJob = mrBldg.rBuildingItem();
    if (!rJob) {
        return;
    }
    // This root shows no CFM and holds 0; changing the house CFM of this tree rebuilds it by
    // house, so this 0 is never scaled from.
    plat::TreeNode& rRoot = AddNode(nullptr, kHouseKey, rJob->sProps(0), kBlank, 0, false);

    const int iZoneType = mrModel.rCodes().iZone;
    int iZone = 0;
    int iRoom = 0;
    for (const plat::TreeNode* pZone = rJob->rMyNode().Child(); pZone; pZone = pZone->Next()) {
        if (pZone->Tag().toInt() != iZoneType) {
            continue;
        }
        ++iZone;
        const CAppWide::rItem rZoneItem = mrBldg.rGetItemByKey(pZone->Key());
        // A zone without loss or gain is told about (by the share calculation) and its
        // rooms get no airflow instead of shares left from another calculation.
        const bool bShares = rZoneItem && rZoneItem->lVal(0) != 0 && rZoneItem->lVal(2) != 0;
        if (rZoneItem) {
            CalcFractionCFMPerRoomByZone(mrModel, pZone->Key());
        }
        // The zone airflow is the equipment's value for that zone, capped at kMaxCFM, and the
        // zone's rooms get shares of it.
        const int32_t lZone = std::min(mrCFMMgr.lZoneCFM(pZone->Key()), kMaxCFM);
        plat::TreeNode& rZone = AddNode(&rRoot, QStringLiteral("z%1").arg(iZone),
                                        pZone->Text() + QLatin1Char(' '), kBlank, lZone);
        AddRooms(rZone, *pZone, bShares, lZone, iRoom);
    }
}

void CDuctTree::Build() {
    if (mrCFMMgr.bIsByHouse()) {
        BuildTreeByHouse();
    } else {
        BuildTreeByZone();
    }
    // With no building item the tree is empty and nothing is selected.
    if (mrNodes.Count() > 0) {
        mrNodes.SetSelectedItem(&mrNodes.Item(kHouseKey));
    }
}

// The NodeType values are compared directly with this level: the house is 1 and an outlet is 4.
int CDuctTree::GetNodeType(const plat::TreeNode& arNode) {
    return arNode.Level();
}

// Blank nodes (the house, zones and split rooms) are left unchanged, so clicking them never gives
// them a check box.
void CDuctTree::ToggleCheck(plat::TreeNode& arNode) {
    if (arNode.Image() == kChecked) {
        arNode.SetImage(kUnChecked);
    } else if (arNode.Image() == kUnChecked) {
        arNode.SetImage(kChecked);
    }
}

int64_t CDuctTree::llSumCheckedCFM() const {
    int64_t llSum = 0;
    // The collection is indexed from 1. The 64-bit sum cannot overflow however many nodes near
    // kMaxCFM are checked, and since a split room turns Blank, a room's CFM is never counted
    // together with its outlets'.
    for (int i = 1; i <= mrNodes.Count(); ++i) {
        const plat::TreeNode& rNode = mrNodes.Item(i);
        if (rNode.Image() == kChecked) {
            llSum += lCFMOf(rNode);
        }
    }
    return llSum;
}

void CDuctTree::CollectChecked(const plat::TreeNode& arNode,
                               std::vector<CDuctNodeRef>& arOut) const {
    // Children are visited before the node itself, which gives the outlets-before-room order; only
    // an outlet carries its parent room's text, all other nodes an empty one.
    for (const plat::TreeNode* p = arNode.Child(); p; p = p->Next()) {
        CollectChecked(*p, arOut);
    }
    if (arNode.Image() == kChecked) {
        const bool bOutlet = GetNodeType(arNode) == kOutlet;
        arOut.push_back({arNode.Key(), arNode.Text(),
                         bOutlet && arNode.Parent() ? arNode.Parent()->Text() : QString()});
    }
}

std::vector<CDuctNodeRef> CDuctTree::CheckedNodes() const {
    std::vector<CDuctNodeRef> rOut;
    // Without an "h" node the list is empty.
    if (const plat::TreeNode* pRoot = mrNodes.Find(kHouseKey)) {
        CollectChecked(*pRoot, rOut);
    }
    return rOut;
}

// aiLevels drops by one per generation, so 3 from the house reaches zones, rooms and outlets. With
// a ratio of 1.5, a 200 CFM room becomes 300 and a 4 CFM outlet becomes 10.
void CDuctTree::ScaleBelow(plat::TreeNode& arNode, float afRatio, int aiLevels) {
    if (aiLevels == 0) {
        return;
    }
    for (plat::TreeNode* p = arNode.Child(); p; p = p->Next()) {
        const int32_t lCFM = std::max<int32_t>(10, lScaled(double(lCFMOf(*p)) * afRatio));
        SetNodeCFM(*p, lCFM);
        ScaleBelow(*p, afRatio, aiLevels - 1);
    }
}

CDuctTree::ChangeResult CDuctTree::ChangeCFM(plat::TreeNode& arNode, const QString& asReply) {
    const int32_t lOld = lCFMOf(arNode);
    // Zones are told apart from rooms and outlets by the key's leading "z", since room and outlet
    // keys begin with "[". A reply of 50 on a zone becomes 100 and on a room stays 50.
    int32_t lNew = std::clamp(plat::lClng(asReply), 0, kMaxCFM);
    const bool bHouseOrZone = arNode.Key() == kHouseKey || arNode.Key().startsWith(u'z');
    if (bHouseOrZone && lNew < 100) {
        lNew = 100;
    } else if (lNew < 10) {
        lNew = 10;
    }
    if (arNode.Key() == kHouseKey && !mrCFMMgr.bIsByHouse()) {
        // The house airflow of a per-zone tree becomes the equipment's house airflow and
        // the tree turns into the one-air-handler tree; the root is selected so that the
        // tree buttons act on a node that exists.
        mrCFMMgr.iHouseCFM(lNew);
        BuildTreeByHouse();
        if (mrNodes.Count() > 0) {
            mrNodes.SetSelectedItem(&mrNodes.Item(kHouseKey));
        }
        return ChangeResult::RebuiltByHouse;
    }
    // The old CFM counts as at least 10, so a node at 0 still gets a finite ratio; a zone going
    // from 400 to 600 gives 1.5, and its 100 CFM rooms become 150.
    const int32_t lBase = lOld < 10 ? 10 : lOld;
    const float fRatio = static_cast<float>(lNew) / static_cast<float>(lBase);
    SetNodeCFM(arNode, lNew);
    ScaleBelow(arNode, fRatio, 3);
    return ChangeResult::Scaled;
}

void CDuctTree::AddOutlet(plat::TreeNode& arRoom, int aiLetter) {
    const QString sLetterText = sLetter(aiLetter);
    // The outlet key is the room key plus the letter, such as "[3] B"; it starts with no airflow
    // until the shares are redone.
    AddNode(&arRoom, arRoom.Key() + QLatin1Char(' ') + sLetterText, sLetterText + QLatin1Char(' '),
            kUnChecked, 0);
}

void CDuctTree::ShareAmongOutlets(plat::TreeNode& arRoom) {
    const int n = arRoom.Children();
    if (n == 0) {
        return;
    }
    // A 301 CFM room split two ways gives 150.5, rounded to 150 each, so the outlets can add up to
    // less than the room.
    const int32_t lShare = lScaled(double(lCFMOf(arRoom)) / n);
    int i = 0;
    for (plat::TreeNode* p = arRoom.Child(); p; p = p->Next(), ++i) {
        // Outlets are relettered in sibling order; their keys stay.
        mBase.insert(p->Key(), sLetter(i) + QLatin1Char(' '));
        SetNodeCFM(*p, lShare);
    }
}

void CDuctTree::SplitOutlet(plat::TreeNode& arRoom) {
    if (GetNodeType(arRoom) != kRoom) {
        return;
    }
    // A room without outlets gets A and B; one with A and B gets C, and then every outlet's share
    // is redone.
    const int n = arRoom.Children();
    if (n == 0) {
        AddOutlet(arRoom, 0);
        AddOutlet(arRoom, 1);
    } else {
        AddOutlet(arRoom, n);
    }
    ShareAmongOutlets(arRoom);
    arRoom.SetImage(kBlank);
}

void CDuctTree::DeleteOutlet(plat::TreeNode& arOutlet) {
    if (GetNodeType(arOutlet) != kOutlet || !arOutlet.Parent()) {
        return;
    }
    plat::TreeNode& rRoom = *arOutlet.Parent();
    const int n = rRoom.Children();
    // Every outlet goes, not only the one clicked, and their bases are dropped so the rebuilt
    // outlets start fresh. For four outlets, A, B and C are added back, each with a third of the
    // room's CFM.
    while (plat::TreeNode* p = rRoom.Child()) {
        mBase.remove(p->Key());
        mrNodes.Remove(*p);
    }
    if (n <= 2) {
        rRoom.SetImage(kUnChecked);
        return;
    }
    AddOutlet(rRoom, 0);
    AddOutlet(rRoom, 1);
    for (int i = 2; i < n - 1; ++i) {
        AddOutlet(rRoom, i);
    }
    ShareAmongOutlets(rRoom);
}

void CDuctTree::SelectOrClearAll(plat::TreeNode& arNode, bool abSelect) {
    // Blank matches neither image, so only nodes with a check box change; the start node and three
    // generations below it span house to outlet.
    const QString& sFrom = abSelect ? kUnChecked : kChecked;
    const QString& sTo = abSelect ? kChecked : kUnChecked;
    auto visit = [&](auto&& self, plat::TreeNode& rNode, int iLevels) -> void {
        if (rNode.Image() == sFrom) {
            rNode.SetImage(sTo);
        }
        if (iLevels == 0) {
            return;
        }
        for (plat::TreeNode* p = rNode.Child(); p; p = p->Next()) {
            self(self, *p, iLevels - 1);
        }
    };
    visit(visit, arNode, 3);
}

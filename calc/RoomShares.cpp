/*
 * Computes each room's fraction of a heat loss and gain by walking tree nodes, reading loss from
 * lVal 0 and gain from lVal 2. The building-wide entry visits each zone node under the Job, clears
 * the zone's fVal 0 and 1, and lets ShareRooms write the building shares into its rooms and sum
 * them into the zone. The per-zone entry does the same against one zone's own totals without
 * summing. Both return before ShareRooms when either divisor is zero.
 */
#include "calc/RoomShares.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IHostPrompts.h"
#include "platform/core/Errors.h"
#include "platform/core/TreeNodes.h"

namespace {

// A node with no component throws rather than returning null, so callers may dereference the
// result; zone nodes are looked up this way too.
CAppWide::rItem rItemOfRoomNode(const CAppWide& arStore, const plat::TreeNode& arNode) {
    CAppWide::rItem r = arStore.rGetItemByKey(arNode.Key());
    if (!r)
        throw plat::ObjectMissingError(
            QStringLiteral("The tree node %1 has no component").arg(arNode.Key()));
    return r;
}

// Shares of the rooms directly under the zone's node, of the loss and gain given; with
// abSumIntoZone also summed into the zone.
void ShareRooms(CModel& arModel, CItem& arZone, const plat::TreeNode& arZoneNode, int32_t alLoss,
                int32_t alGain, bool abSumIntoZone) {
    const int32_t iRoom = arModel.rCodes().iRoom;
    // Only direct children tagged with the room code count; other node kinds are skipped.
    for (const plat::TreeNode* p = arZoneNode.Child(); p; p = p->Next()) {
        if (p->TagInt() != iRoom)
            continue;
        const CAppWide::rItem r = rItemOfRoomNode(arModel.rAppWide(), *p);
        // The division is done in double so integer loads are not truncated; e.g. a room loss of
        // 3000 under 12000 gives 0.25 and a gain of 2000 under 16000 gives 0.125, so fVal 2
        // becomes 0.25.
        const float fLossShare = static_cast<float>(static_cast<double>(r->lVal(0)) / alLoss);
        const float fGainShare = static_cast<float>(static_cast<double>(r->lVal(2)) / alGain);
        r->SetfVal(0, fLossShare);
        r->SetfVal(1, fGainShare);
        r->SetfVal(2, CAppWide::fMax(fLossShare, fGainShare));
        if (abSumIntoZone) {
            // These sums add to the stored values, so the zone's 0 and 1 must be zeroed before the
            // walk, as both callers do.
            arZone.SetfVal(0, arZone.fValStored(0) + fLossShare);
            arZone.SetfVal(1, arZone.fValStored(1) + fGainShare);
        }
    }
}

} // namespace

void CalcFractionCFMPerRoom(CModel& arModel) {
    CAppWide& store = arModel.rAppWide();
    const CAppWide::rItem rJob = store.rBuildingItem();
    if (!rJob)
        return;
    const int32_t lLoss = rJob->lVal(0);
    const int32_t lGain = rJob->lVal(2);
    if (lLoss == 0 || lGain == 0)
        return;
    const int32_t iZone = arModel.rCodes().iZone;
    for (const plat::TreeNode* p = rJob->rMyNode().Child(); p; p = p->Next()) {
        if (p->TagInt() != iZone)
            continue;
        const CAppWide::rItem rZone = rItemOfRoomNode(store, *p);
        rZone->SetfVal(0, 0.0f);
        rZone->SetfVal(1, 0.0f);
        ShareRooms(arModel, *rZone, *p, lLoss, lGain, true);
        // The zone's larger share comes from its summed totals; e.g. sums of 0.4 and 0.3 give 0.4.
        rZone->SetfVal(2, CAppWide::fMax(rZone->fValStored(0), rZone->fValStored(1)));
    }
}

bool CalcFractionCFMPerRoomByZone(CModel& arModel, const QString& asZoneKey, bool abTell) {
    const CAppWide::rItem rZone = arModel.rAppWide().rGetItemByKey(asZoneKey);
    if (!rZone)
        throw plat::ObjectMissingError(QStringLiteral("No zone %1").arg(asZoneKey));
    const plat::TreeNode& node = rZone->rMyNode();
    const int32_t lLoss = rZone->lVal(0);
    const int32_t lGain = rZone->lVal(2);
    // With abTell false the refusal is silent; either way false comes back before any value
    // changes.
    if (lLoss == 0 || lGain == 0) {
        if (!abTell)
            return false;
        arModel.rPrompts().Notice(
            QStringLiteral("The ") + node.Text() +
            QStringLiteral(
                " zone has zero as a loss or gain.  Please fix that zone or remove it."));
        return false;
    }
    rZone->SetfVal(0, 0.0f);
    rZone->SetfVal(1, 0.0f);
    ShareRooms(arModel, *rZone, node, lLoss, lGain, false);
    return true;
}

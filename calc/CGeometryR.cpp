/*
 * Computes building geometry from the store. Room floor area, average wall height and volume come
 * through the room's tree node, the whole floor area from Floor components, and the building
 * volume from Room components. Infiltration air changes come from a tightness table. A
 * node-to-component resolver can be supplied; without one, each node is looked up in the store by
 * key.
 */
#include "calc/CGeometryR.h"

#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

#include <limits>

namespace {

const CItem& rItemOfNode(const CModel& arModel, const CGeometryR::ItemOfNode& aItemOf,
                         const plat::TreeNode& arNode) {
    // A supplied resolver is used as is; otherwise the keyed store lookup is used, which throws
    // when the store has no component for the node.
    if (aItemOf)
        return aItemOf(arNode);
    std::shared_ptr<CItem> r = arModel.rAppWide().rGetItemByKey(arNode.Key());
    if (!r)
        throw plat::ObjectMissingError(
            QStringLiteral("No component for tree node %1").arg(arNode.Key()));
    return *r; // the store keeps it alive
}

struct AchLine {
    float fStart, fDrop, fLower, fUpper;
};
struct AchRow {
    AchLine winter, summer;
};
// Rows are indexed by tightness code minus one, and each row holds the winter line and the summer
// line.
constexpr AchRow kAch[3] = {
    {{0.6f, 0.1f, 0.3f, 0.4f}, {0.2f, 0.0f, 0.2f, 0.2f}}, // 1 Best
    {{1.4f, 0.2f, 0.7f, 1.2f}, {0.7f, 0.1f, 0.4f, 0.5f}}, // 2 Avg.
    {{2.4f, 0.4f, 1.0f, 2.2f}, {0.9f, 0.1f, 0.5f, 0.8f}}, // 3 Poor
};

// The straight line start - drop / 600 x area, bounded below then above, all single.
float fAchOf(const AchLine& aLine, float afArea) {
    // Example: Avg. winter at 1200 ft2 gives 1.4 - 0.2/600 x 1200 = 1.0, which lies within 0.7 to
    // 1.2. At 3600 ft2 it gives 0.2, which is raised to 0.7. The !(f > lower) test also replaces
    // NaN with the lower bound.
    const float fSlope = -aLine.fDrop / 600.0f;
    float f = aLine.fStart + fSlope * afArea;
    if (!(f > aLine.fLower))
        f = aLine.fLower;
    if (f > aLine.fUpper)
        f = aLine.fUpper;
    return f;
}

} // namespace

int32_t CGeometryR::lRoomFloorArea(const CItem& arRoom, const ItemOfNode& aItemOf) {
    const CModel& model = arRoom.rModel();
    return lRoomFloorArea(arRoom.rMyNode(), [&](const plat::TreeNode& n) -> const CItem& {
        return rItemOfNode(model, aItemOf, n);
    });
}

float CGeometryR::fAvgWallHt(const CItem& arRoom, const ItemOfNode& aItemOf) {
    const CModel& model = arRoom.rModel();
    return fAvgWallHt(arRoom.rMyNode(), [&](const plat::TreeNode& n) -> const CItem& {
        return rItemOfNode(model, aItemOf, n);
    });
}

int32_t CGeometryR::lRoomVolume(const CItem& arRoom, const ItemOfNode& aItemOf) {
    const CModel& model = arRoom.rModel();
    return lRoomVolume(arRoom.rMyNode(), [&](const plat::TreeNode& n) -> const CItem& {
        return rItemOfNode(model, aItemOf, n);
    });
}

float CGeometryR::fGetFloorArea(const CModel& arModel) {
    float fSum = 0.0f;
    for (const auto& r : arModel.rAppWide().rBldg()) {
        if (r->iType() == itFloor)
            fSum += fAreaOf(*r);
    }
    return fSum;
}

int32_t CGeometryR::lGetVolBldg(const CModel& arModel, const ItemOfNode& aItemOf) {
    int32_t lSum = 0;
    for (const auto& r : arModel.rAppWide().rBldg()) {
        if (r->iType() != itRoom)
            continue;
        lSum = lAddVolume(lSum, lRoomVolume(*r, aItemOf));
    }
    return lSum;
}

void CGeometryR::CalcInfiltACH(int32_t alTightness, float afFloorArea, float& afSummerBkt,
                               float& afWinterBkt) {
    // Any tightness outside 1 to 3 sets both rates to 0.
    if (alTightness < 1 || alTightness > 3) {
        afWinterBkt = 0.0f;
        afSummerBkt = 0.0f;
        return;
    }
    const AchRow& row = kAch[alTightness - 1];
    afWinterBkt = fAchOf(row.winter, afFloorArea);
    afSummerBkt = fAchOf(row.summer, afFloorArea);
}

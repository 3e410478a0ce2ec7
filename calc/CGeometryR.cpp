#include "calc/CGeometryR.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Enums.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

#include <limits>

namespace {

const CItem& rItemOfNode(const CModel& arModel, const CGeometryR::ItemOfNode& aItemOf,
                         const plat::TreeNode& arNode) {
    if (aItemOf)
        return aItemOf(arNode);
    std::shared_ptr<CItem> r = arModel.rAppWide().rGetItemByKey(arNode.Key());
    if (!r)
        throw plat::ObjectMissingError(
            QStringLiteral("No component for tree node %1").arg(arNode.Key()));
    return *r; // the store keeps it alive
}

bool bIsBelowGrade(int32_t alWallType) {
    return alWallType == wtBlockTo5Ft || alWallType == wtBlockOver5Ft || alWallType == wtICFTo5Ft ||
           alWallType == wtICFOver5Ft;
}

struct AchLine {
    float fStart, fDrop, fLower, fUpper;
};
struct AchRow {
    AchLine winter, summer;
};
constexpr AchRow kAch[3] = {
    {{0.6f, 0.1f, 0.3f, 0.4f}, {0.2f, 0.0f, 0.2f, 0.2f}}, // 1 Best
    {{1.4f, 0.2f, 0.7f, 1.2f}, {0.7f, 0.1f, 0.4f, 0.5f}}, // 2 Avg.
    {{2.4f, 0.4f, 1.0f, 2.2f}, {0.9f, 0.1f, 0.5f, 0.8f}}, // 3 Poor
};

// The straight line start - drop / 600 x area, bounded below then above, all single.
float fAchOf(const AchLine& aLine, float afArea) {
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
    int32_t lTotal = 0;
    for (const plat::TreeNode* p = arRoom.rMyNode().Child(); p; p = p->Next()) {
        if (p->TagInt() != itFloor)
            continue;
        const float fArea = fAreaOf(rItemOfNode(model, aItemOf, *p));
        lTotal = plat::lCLng(static_cast<double>(lTotal) + static_cast<double>(fArea));
    }
    return lTotal;
}

float CGeometryR::fAvgWallHt(const CItem& arRoom, const ItemOfNode& aItemOf) {
    const CModel& model = arRoom.rModel();
    float fSum = 0.0f;
    int32_t lCount = 0;
    bool bBelowGrade = false;
    for (const plat::TreeNode* p = arRoom.rMyNode().Child(); p; p = p->Next()) {
        if (p->TagInt() != itWall)
            continue;
        const CItem& wall = rItemOfNode(model, aItemOf, *p);
        if (bIsBelowGrade(wall.iProps(wpType))) {
            bBelowGrade = true;
            continue;
        }
        const CAreaInfo* pArea = wall.rAreaInfo();
        const float fFt = pArea ? pArea->fFt2() : 0.0f;
        const float fIn = pArea ? pArea->fIn2() : 0.0f;
        fSum = (fSum + fFt) + fIn / 12.0f;
        ++lCount;
    }
    float fAvg = lCount > 0 ? fSum / static_cast<float>(lCount) : 0.0f;
    if (fAvg < 0.1f && !bBelowGrade)
        fAvg = 8.0f;
    return fAvg;
}

int32_t CGeometryR::lRoomVolume(const CItem& arRoom, const ItemOfNode& aItemOf) {
    const float fHeight = fAvgWallHt(arRoom, aItemOf);
    const int32_t lArea = lRoomFloorArea(arRoom, aItemOf);
    return plat::lCLng(static_cast<double>(fHeight) * static_cast<double>(lArea));
}

float CGeometryR::fGetFloorArea(const CModel& arModel) {
    float fSum = 0.0f;
    for (const auto& r : arModel.rAppWide().rBldg()) {
        if (r->iType() == itFloor)
            fSum += fAreaOf(*r);
    }
    return fSum;
}

float CGeometryR::fAreaOf(const CItem& arItem) {
    const CAreaInfo* pArea = arItem.rAreaInfo();
    return pArea ? pArea->fArea() : 0.0f;
}

int32_t CGeometryR::lGetVolBldg(const CModel& arModel, const ItemOfNode& aItemOf) {
    int32_t lSum = 0;
    for (const auto& r : arModel.rAppWide().rBldg()) {
        if (r->iType() != itRoom)
            continue;
        lSum = plat::lAddChecked(lSum, lRoomVolume(*r, aItemOf),
                                 QStringLiteral("The building volume is too large"));
    }
    return lSum;
}

void CGeometryR::CalcInfiltACH(int32_t alTightness, float afFloorArea, float& afSummerBkt,
                               float& afWinterBkt) {
    if (alTightness < 1 || alTightness > 3) {
        afWinterBkt = 0.0f;
        afSummerBkt = 0.0f;
        return;
    }
    const AchRow& row = kAch[alTightness - 1];
    afWinterBkt = fAchOf(row.winter, afFloorArea);
    afSummerBkt = fAchOf(row.summer, afFloorArea);
}

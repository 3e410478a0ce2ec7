#pragma once
// Room and building geometry for the air-leakage loads, computed on demand from the
// component tree and the building store (nothing is cached between calls): a room's floor
// area, average wall height and volume; the building's floor area and volume; and the
// recommended infiltration air changes for a construction tightness.

#include "calc/EnumsR.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

#include <cstdint>
#include <functional>

class CModel;

class CGeometryR {
public:
    // How a tree node's component is found; empty: the building store by the node's key.
    using ItemOfNode = std::function<const CItem&(const plat::TreeNode&)>;

    // Room (12) only: the floors among its child nodes, the running total rounded to
    // whole square feet (halves to even) after every addition.
    static int32_t lRoomFloorArea(const CItem& arRoom, const ItemOfNode& aItemOf = {});
    // Room only: the average height in feet of its above-grade walls; 8 ft when it has
    // none (or their heights average below 0.1 ft) unless it has a below-grade wall.
    static float fAvgWallHt(const CItem& arRoom, const ItemOfNode& aItemOf = {});
    // Room only: average wall height times floor area, rounded.
    static int32_t lRoomVolume(const CItem& arRoom, const ItemOfNode& aItemOf = {});

    // The same three from the room's node, a child node's component given by
    // aItemOf(node) (the building calculation's table of its components).
    template <class ItemOf>
    static int32_t lRoomFloorArea(const plat::TreeNode& arRoomNode, const ItemOf& aItemOf) {
        return WalkRoom<true, false>(arRoomNode, aItemOf).lArea;
    }
    template <class ItemOf>
    static float fAvgWallHt(const plat::TreeNode& arRoomNode, const ItemOf& aItemOf) {
        return WalkRoom<false, true>(arRoomNode, aItemOf).fHeight;
    }
    template <class ItemOf>
    static int32_t lRoomVolume(const plat::TreeNode& arRoomNode, const ItemOf& aItemOf) {
        const RoomShape shape = WalkRoom<true, true>(arRoomNode, aItemOf);
        return plat::lCLng(static_cast<double>(shape.fHeight) * static_cast<double>(shape.lArea));
    }
    // A building volume's sum, beyond 32 bits plat::OverflowError.
    static int32_t lAddVolume(int32_t alSum, int32_t alRoomVolume) {
        return plat::lAddChecked(alSum, alRoomVolume, "The building volume is too large");
    }

    // Every Floor of the store, summed in single precision without rounding.
    static float fGetFloorArea(const CModel& arModel);
    // The area a component's area record holds; 0 for a component without one.
    static float fAreaOf(const CItem& arItem) {
        const CAreaInfo* pArea = arItem.rAreaInfo();
        return pArea ? pArea->fArea() : 0.0f;
    }
    // Wall types below grade (their height does not count in a room's average).
    static bool bIsBelowGrade(int32_t alWallType) {
        return alWallType == wtBlockTo5Ft || alWallType == wtBlockOver5Ft ||
               alWallType == wtICFTo5Ft || alWallType == wtICFOver5Ft;
    }
    // The volumes of every Room of the store; a sum beyond 32 bits throws
    // plat::OverflowError.
    static int32_t lGetVolBldg(const CModel& arModel, const ItemOfNode& aItemOf = {});

    // Recommended summer and winter air changes per hour for a tightness id (1 Best,
    // 2 Avg., 3 Poor; any other gives 0 and 0) and a building floor area in ft2.
    static void CalcInfiltACH(int32_t alTightness, float afFloorArea, float& afSummerBkt,
                              float& afWinterBkt);

private:
    struct RoomShape {
        int32_t lArea = 0;    // the floors' area, the running total rounded after each
        float fHeight = 0.0f; // the above-grade walls' average height (the 8 ft rule applied)
    };
    // One walk over the room's children for the floor area, the wall height or both.
    template <bool bArea, bool bHeight, class ItemOf>
    static RoomShape WalkRoom(const plat::TreeNode& arRoomNode, const ItemOf& aItemOf) {
        RoomShape shape;
        float fSum = 0.0f;
        int32_t lCount = 0;
        bool bBelowGrade = false;
        for (const plat::TreeNode* p = arRoomNode.Child(); p; p = p->Next()) {
            const int iTag = p->TagInt();
            if (bArea && iTag == itFloor) {
                const float fArea = fAreaOf(aItemOf(*p));
                shape.lArea =
                    plat::lCLng(static_cast<double>(shape.lArea) + static_cast<double>(fArea));
            } else if (bHeight && iTag == itWall) {
                const CItem& wall = aItemOf(*p);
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
        }
        if constexpr (bHeight) {
            shape.fHeight = lCount > 0 ? fSum / static_cast<float>(lCount) : 0.0f;
            if (shape.fHeight < 0.1f && !bBelowGrade)
                shape.fHeight = 8.0f;
        }
        return shape;
    }
};

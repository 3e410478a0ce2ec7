#pragma once
// Room and building geometry for the air-leakage loads, computed on demand from the
// component tree and the building store (nothing is cached between calls): a room's floor
// area, average wall height and volume; the building's floor area and volume; and the
// recommended infiltration air changes for a construction tightness.

#include <cstdint>
#include <functional>

class CItem;
class CModel;
namespace plat {
class TreeNode;
}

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

    // Every Floor of the store, summed in single precision without rounding.
    static float fGetFloorArea(const CModel& arModel);
    // The area a component's area record holds; 0 for a component without one.
    static float fAreaOf(const CItem& arItem);
    // The volumes of every Room of the store; a sum beyond 32 bits throws
    // plat::OverflowError.
    static int32_t lGetVolBldg(const CModel& arModel, const ItemOfNode& aItemOf = {});

    // Recommended summer and winter air changes per hour for a tightness id (1 Best,
    // 2 Avg., 3 Poor; any other gives 0 and 0) and a building floor area in ft2.
    static void CalcInfiltACH(int32_t alTightness, float afFloorArea, float& afSummerBkt,
                              float& afWinterBkt);
};

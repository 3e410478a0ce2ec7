#pragma once
// The whole-job calculation: every component's own loads, then the roll-up through the
// component tree into rooms (with their share of the whole-house infiltration and the
// duct loads of their zone), zones and the zone's Duct, the twelve load categories of
// the results table and the Job's building totals; and the validation of every
// component. The controller's CalcBldgHLHG, ClearBldgHLHG, bGetDuctThisZone and
// ErrorCheckBldg forward here.
//
// Room slots (lVal): 0 loss, 1 latent, 2 sensible; 3 opening area on the room's walls
// (ft2); 4, 5, 6 infiltration share of loss, latent, sensible; 7, 8, 9 the room's
// components' loss, latent, sensible; 10 duct loss; 11 unused; 12 duct sensible gain.
// Job slot 3 holds the opening area of the whole job.

#include <cstdint>
#include <memory>

class CCalcR;
class CItem;
namespace plat {
class TreeNode;
}

class CBldgCalcR {
public:
    // Room slots beyond the three loads.
    enum : int16_t {
        lsOpenings = 3,
        lsInfLoss = 4,
        lsInfLatent = 5,
        lsInfSensible = 6,
        lsCompLoss = 7,
        lsCompLatent = 8,
        lsCompSensible = 9,
        lsDuctLoss = 10,
        lsUnused = 11,
        lsDuctSensible = 12,
    };

    explicit CBldgCalcR(CCalcR& arCalc) : mrCalc(arCalc) {}

    void CalcBldgHLHG();
    void ClearBldgHLHG();
    // The zone's Duct: only the zone node's first child is examined. True and the Duct
    // component when that child is a Duct; false and no object otherwise (also for a
    // zone without children).
    bool bGetDuctThisZone(const plat::TreeNode& arZoneNode,
                          std::shared_ptr<CItem>& arDuctBkt) const;
    void ErrorCheckBldg();

    // The results table row of a component type, or -1 for a type without one.
    static int iResultsRow(int32_t aiType);

private:
    void SumRoom(const plat::TreeNode& arRoomNode, CItem* apInfilt, int32_t alJobOpenings);

    CCalcR& mrCalc;
};

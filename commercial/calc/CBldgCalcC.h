#pragma once
// The commercial whole-job calculation: every component's loads in store order, summed by
// category into the 14 rows of the results table (enCommResultsRow), the duct loads from
// the totals of the other rows, and the building totals in the Job's lVal 0 (loss),
// 1 (latent) and 2 (sensible). The controller's CalcBldgHLHG and ClearBldgHLHG forward
// here through CCalcC.
//
// The duct calculation plugs in through SetDuctCalc: given the building's total loss and
// sensible gain without ducts, it sets a Duct's lVal 0 and 2. Without one, ducts keep
// their slots.

#include <cstdint>
#include <functional>
#include <vector>

class CCalcC;
class CItem;
struct CResultsRow;

class CBldgCalcC {
public:
    using DuctCalc =
        std::function<void(CItem& arDuct, int32_t alTotalLoss, int32_t alTotalSensible)>;

    explicit CBldgCalcC(CCalcC& arCalc) : mrCalc(arCalc) {}

    // Does nothing while the job lacks its Design Conditions or Time of Peak Load (every
    // result keeps its value). A sum beyond 32 bits throws plat::OverflowError.
    void CalcBldgHLHG();
    // Zeroes the three sums of every row (names stay) and the Job's totals; without a
    // Job only the rows.
    void ClearBldgHLHG();

    void SetDuctCalc(DuctCalc aDuctCalc) { mDuctCalc = std::move(aDuctCalc); }

private:
    void AddIntoRows(const CItem& arItem, std::vector<CResultsRow>& arRows);

    CCalcC& mrCalc;
    DuctCalc mDuctCalc;
};

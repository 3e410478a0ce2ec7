#pragma once
// The commercial program's partition catalogue: the 5 constructions, the 6 finishes, the
// 6 insulation choices and the U-factor of every valid combination. It fills the
// partition panel's three lists and answers the partition calculation's lookup.

#include <cstdint>

class CItem;
class IChoiceList;

class CResPartition {
public:
    // "LstPartitionConstr": appends the 5 constructions (not cleared first).
    // "LstPartitionFinish": clears the list and lists the finishes of the construction's
    // records; "LstPartitionInsul": clears the list and lists the insulations of the
    // records with that construction and finish. Table order, each id once, item data
    // the id. Any other tag: nothing.
    void LoadBox(IChoiceList& arBox, std::int32_t aiConstruction, std::int32_t aiFinish) const;
    // The U-factor of the partition's construction, finish and insulation (iProps(0) to
    // iProps(2)); nothing is written when the table does not hold the combination.
    void FetchU(const CItem& arPartition, float& afUBkt) const;
    // The same by ids.
    void FetchU(std::int32_t aiConstruction, std::int32_t aiFinish, std::int32_t aiInsulation,
                float& afUBkt) const;
};

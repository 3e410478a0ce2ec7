#include "commercial/calc/CBldgCalcC.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommercialLoadTools.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"

#include <array>

namespace {

using CommercialLoadTools::lAdd;
namespace P = CommItemProps;

// One row that a component type feeds: the lVal slot added into each of the row's sums,
// or -1 where the row's sum stays 0.
struct RowFeed {
    int16_t iRow;
    int16_t iLossSlot;
    int16_t iLatentSlot;
    int16_t iSensibleSlot;
};

// The rows a type feeds in the component pass (at most two; iRow -1 ends the list).
// Ducts feed row 8 in the duct pass; Design, Job and Time feed nothing.
std::array<RowFeed, 2> Feeds(int32_t alType) {
    constexpr RowFeed kNone{-1, -1, -1, -1};
    auto loads = [](int16_t aiRow) { return RowFeed{aiRow, P::lLoss, P::lLatent, P::lSensible}; };
    switch (alType) {
    case ctFloor:
        return {loads(crFloors), kNone};
    case ctWall:
        return {loads(crWalls), kNone};
    case ctWindow:
        return {loads(crWindows), kNone};
    case ctDoor:
        return {loads(crDoors), RowFeed{crDoorLeakage, P::Door::lLeakLoss, P::Door::lLeakLatent,
                                        P::Door::lLeakSensible}};
    case ctPartition:
        return {loads(crPartitions), kNone};
    case ctCeiling:
        return {loads(crCeilings), kNone};
    case ctSkylight:
        return {loads(crSkylights), kNone};
    case ctPeople:
        return {RowFeed{crPeople, -1, P::lLatent, P::lSensible},
                RowFeed{crVentilation, P::People::lVentLoss, P::People::lVentLatent,
                        P::People::lVentSensible}};
    case ctInfilt:
        return {loads(crInfiltration), kNone};
    case ctLights:
        return {RowFeed{crLights, -1, -1, P::lSensible}, kNone};
    case ctMisc:
        return {RowFeed{crMiscellaneous, -1, P::lLatent, P::lSensible}, kNone};
    default:
        return {kNone, kNone};
    }
}

// The feeds of every type code, made once from Feeds: a pass adds every component into
// its rows, so the rows of a type are read from a table instead of being made again.
constexpr int32_t kTypeCodes = ctWindow + 1;
const std::array<std::array<RowFeed, 2>, kTypeCodes> kFeedsByType = [] {
    std::array<std::array<RowFeed, 2>, kTypeCodes> table{};
    for (int32_t t = 0; t < kTypeCodes; ++t)
        table[static_cast<size_t>(t)] = Feeds(t);
    return table;
}();

int32_t lSlot(const CItem& arItem, int16_t aiSlot) {
    return aiSlot < 0 ? 0 : arItem.lVal(aiSlot);
}

// Calls BeginPass and EndPass around one building calculation, also when it stops with
// an error.
class PassScope {
public:
    explicit PassScope(CCalcC& arCalc) : mrCalc(arCalc) { mrCalc.BeginPass(); }
    ~PassScope() { mrCalc.EndPass(); }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    CCalcC& mrCalc;
};

} // namespace

void CBldgCalcC::ClearBldgHLHG() {
    for (CResultsRow& row : mrCalc.rModel().rClassWides().ResultsTable) {
        row.lLoss = 0;
        row.lLatent = 0;
        row.lSensible = 0;
    }
    if (const std::shared_ptr<CItem> rJob = mrCalc.rStore().rBuildingItem()) {
        rJob->SetlVal(P::lLoss, 0);
        rJob->SetlVal(P::lLatent, 0);
        rJob->SetlVal(P::lSensible, 0);
    }
}

void CBldgCalcC::AddIntoRows(const CItem& arItem) {
    const int32_t lType = arItem.iType();
    if (lType < 0 || lType >= kTypeCodes)
        return; // a type code without rows
    std::vector<CResultsRow>& rows = mrCalc.rModel().rClassWides().ResultsTable;
    for (const RowFeed& feed : kFeedsByType[static_cast<size_t>(lType)]) {
        if (feed.iRow < 0 || feed.iRow >= static_cast<int>(rows.size()))
            continue;
        CResultsRow& row = rows[static_cast<size_t>(feed.iRow)];
        row.lLoss = lAdd(row.lLoss, lSlot(arItem, feed.iLossSlot));
        row.lLatent = lAdd(row.lLatent, lSlot(arItem, feed.iLatentSlot));
        row.lSensible = lAdd(row.lSensible, lSlot(arItem, feed.iSensibleSlot));
    }
}

void CBldgCalcC::CalcBldgHLHG() {
    CAppWideC& store = mrCalc.rStore();
    std::shared_ptr<CItem> rDesign, rTime;
    if (!store.bGetDesign(rDesign) || !store.bGetTime(rTime))
        return; // the last results stay; the results frame refuses them meanwhile

    PassScope pass(mrCalc);
    ClearBldgHLHG();

    // Every component's loads in store order, each added into its rows once computed.
    for (const CCalcC::PassEntry& entry : mrCalc.PassEntries()) {
        mrCalc.SetCurrent(&entry);
        entry.pItem->CalcHLHG();
        AddIntoRows(*entry.pItem);
    }
    mrCalc.SetCurrent(nullptr);

    // The totals of every row but the ducts', which are still 0.
    std::vector<CResultsRow>& rows = mrCalc.rModel().rClassWides().ResultsTable;
    int32_t lLoss = 0, lLatent = 0, lSensible = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == static_cast<size_t>(crDuct))
            continue;
        lLoss = lAdd(lLoss, rows[i].lLoss);
        lLatent = lAdd(lLatent, rows[i].lLatent);
        lSensible = lAdd(lSensible, rows[i].lSensible);
    }

    // Every Duct from those same totals; no duct load enters them. A duct's latent slot
    // is never summed.
    int32_t lDuctLoss = 0, lDuctSensible = 0;
    for (const CCalcC::PassEntry& entry : mrCalc.PassEntries()) {
        CItem& item = *entry.pItem;
        if (item.iType() != ctDuct)
            continue;
        if (mDuctCalc)
            mDuctCalc(item, lLoss, lSensible);
        lDuctLoss = lAdd(lDuctLoss, item.lVal(P::lLoss));
        lDuctSensible = lAdd(lDuctSensible, item.lVal(P::lSensible));
    }
    if (rows.size() > static_cast<size_t>(crDuct)) {
        rows[crDuct].lLoss = lDuctLoss;
        rows[crDuct].lSensible = lDuctSensible;
    }

    if (const std::shared_ptr<CItem> rJob = store.rBuildingItem()) {
        rJob->SetlVal(P::lLoss, lAdd(lLoss, lDuctLoss));
        rJob->SetlVal(P::lLatent, lLatent);
        rJob->SetlVal(P::lSensible, lAdd(lSensible, lDuctSensible));
    }
}

#include "commercial/calc/CBldgCalcC.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommercialLoadTools.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"

#include <array>
#include <utility>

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
constexpr std::array<RowFeed, 2> Feeds(int32_t alType) {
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

// Adds a component of type T into its rows, the feeds of Feeds(T) compiled in: every
// component of a pass is added, so nothing of the table is looked up per component.
template <int32_t T, size_t I> void AddFeed(const CItem& arItem, std::vector<CResultsRow>& arRows) {
    constexpr RowFeed kFeed = Feeds(T)[I];
    if constexpr (kFeed.iRow >= 0) {
        if (static_cast<size_t>(kFeed.iRow) >= arRows.size())
            return;
        CResultsRow& row = arRows[static_cast<size_t>(kFeed.iRow)];
        if constexpr (kFeed.iLossSlot >= 0)
            row.lLoss = lAdd(row.lLoss, arItem.lVal(kFeed.iLossSlot));
        if constexpr (kFeed.iLatentSlot >= 0)
            row.lLatent = lAdd(row.lLatent, arItem.lVal(kFeed.iLatentSlot));
        if constexpr (kFeed.iSensibleSlot >= 0)
            row.lSensible = lAdd(row.lSensible, arItem.lVal(kFeed.iSensibleSlot));
    }
}
template <int32_t T> void AddTypeIntoRows(const CItem& arItem, std::vector<CResultsRow>& arRows) {
    AddFeed<T, 0>(arItem, arRows);
    AddFeed<T, 1>(arItem, arRows);
}

// The adder of every type code.
constexpr int32_t kTypeCodes = ctWindow + 1;
using RowAdder = void (*)(const CItem&, std::vector<CResultsRow>&);
template <int32_t... Ts>
constexpr std::array<RowAdder, sizeof...(Ts)> Adders(std::integer_sequence<int32_t, Ts...>) {
    return {&AddTypeIntoRows<Ts>...};
}
constexpr std::array<RowAdder, kTypeCodes> kAdders =
    Adders(std::make_integer_sequence<int32_t, kTypeCodes>());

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

void CBldgCalcC::AddIntoRows(const CItem& arItem, std::vector<CResultsRow>& arRows) {
    const int32_t lType = arItem.iType();
    if (lType < 0 || lType >= kTypeCodes)
        return; // a type code without rows
    kAdders[static_cast<size_t>(lType)](arItem, arRows);
}

void CBldgCalcC::CalcBldgHLHG() {
    CAppWideC& store = mrCalc.rStore();
    std::shared_ptr<CItem> rDesign, rTime;
    if (!store.bGetDesign(rDesign) || !store.bGetTime(rTime))
        return; // the last results stay; the results frame refuses them meanwhile

    PassScope pass(mrCalc);
    ClearBldgHLHG();

    // Every component's loads in store order, each added into its rows once computed.
    // The component calculation is called as itself while the model holds it (it always
    // does in the programs), so no call goes through the component and the model.
    std::vector<CResultsRow>& rows = mrCalc.rModel().rClassWides().ResultsTable;
    CItemCalcC& itemCalc = mrCalc.rItemCalc();
    const CCalcInputsC* pIn = mrCalc.pPassInputs();
    const bool bOwnItemCalc = mrCalc.rModel().pItemCalc() == &itemCalc && pIn;
    for (const CCalcC::PassEntry& entry : mrCalc.PassEntries()) {
        mrCalc.SetCurrent(&entry);
        if (bOwnItemCalc)
            itemCalc.CalcInPass(*entry.pItem, *pIn);
        else
            entry.pItem->CalcHLHG();
        AddIntoRows(*entry.pItem, rows);
    }
    mrCalc.SetCurrent(nullptr);

    // The totals of every row but the ducts', which are still 0.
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

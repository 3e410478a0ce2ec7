#include "calc/CBldgCalcR.h"

#include "calc/CCalcR.h"
#include "calc/CGeometryR.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CatalogueTools.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

#include <array>
#include <iterator>
#include <limits>

namespace {

// An exact 32-bit sum; beyond 32 bits the calculation stops with plat::OverflowError.
int32_t lAdd(int32_t a, int32_t b) {
    return plat::lAddChecked(a, b, "A load sum of the building is too large");
}

// Zeroes the results slots 0 to End - 1 of a component.
template <int16_t End> void ZeroSlots(CItem& arItem) {
    for (int16_t slot = 0; slot < End; ++slot)
        arItem.SetlVal(slot, 0);
}

void AddTo(CItem& arItem, int16_t aiSlot, int32_t alValue) {
    arItem.SetlVal(aiSlot, lAdd(arItem.lVal(aiSlot), alValue));
}

// Calls BeginPass and EndPass of the calculation around one building calculation, also
// when it stops with an error.
class PassScope {
public:
    explicit PassScope(CCalcR& arCalc) : mrCalc(arCalc) { mrCalc.BeginPass(); }
    ~PassScope() { mrCalc.EndPass(); }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    CCalcR& mrCalc;
};

} // namespace

namespace {
// The results table row of each type code (-1: none), in the order of the table's rows.
constexpr std::array<int8_t, 17> kResultsRows = [] {
    std::array<int8_t, 17> rows{};
    rows.fill(-1);
    const int32_t kTypes[] = {itDuct, itFloor,  itWall, itCeiling,   itPeople,   itFireplace,
                              itMisc, itWindow, itDoor, itGlassdoor, itSkylight, itInfilt};
    for (int8_t row = 0; row < static_cast<int8_t>(std::size(kTypes)); ++row)
        rows[static_cast<size_t>(kTypes[row])] = row;
    return rows;
}();
} // namespace

int CBldgCalcR::iResultsRow(int32_t aiType) {
    if (aiType < 0 || aiType >= static_cast<int32_t>(kResultsRows.size()))
        return -1;
    return kResultsRows[static_cast<size_t>(aiType)];
}

void CBldgCalcR::ClearBldgHLHG() {
    for (CResultsRow& row : mrCalc.rModel().rClassWides().ResultsTable) {
        row.lLoss = 0;
        row.lSensible = 0;
        row.lLatent = 0;
    }
    for (const auto& r : mrCalc.rModel().rAppWide().rBldg()) {
        for (int16_t slot = lsLoss; slot <= lsSensible; ++slot)
            r->SetlVal(slot, 0);
        if (r->iType() == itRoom) {
            for (int16_t slot = lsOpenings; slot <= lsDuctSensible; ++slot)
                r->SetlVal(slot, 0);
        }
    }
}

bool CBldgCalcR::bGetDuctThisZone(const plat::TreeNode& arZoneNode,
                                  std::shared_ptr<CItem>& arDuctBkt) const {
    arDuctBkt.reset();
    const plat::TreeNode* pFirst = arZoneNode.Child();
    if (!pFirst || pFirst->TagInt() != itDuct)
        return false;
    arDuctBkt = mrCalc.rModel().rAppWide().rGetItemByKey(pFirst->Key());
    if (!arDuctBkt)
        throw plat::ObjectMissingError(
            QStringLiteral("No component for tree node %1").arg(pFirst->Key()));
    return true;
}

void CBldgCalcR::CalcBldgHLHG() {
    CModel& model = mrCalc.rModel();
    CAppWide& store = model.rAppWide();
    std::shared_ptr<CItem> rDesign, rInfilt;
    if (!store.bGetDesign(rDesign))
        return; // the last results stay; the results frame and reports refuse them
    store.bGetInfilt(rInfilt);

    PassScope pass(mrCalc);
    std::vector<CResultsRow>& rows = model.rClassWides().ResultsTable;
    for (CResultsRow& row : rows) {
        row.lLoss = 0;
        row.lSensible = 0;
        row.lLatent = 0;
    }
    const std::shared_ptr<CItem> rJob = store.rBuildingItem();
    int32_t lJobOpenings = 0;
    if (rJob)
        rJob->SetlVal(lsOpenings, 0);
    // The residential rules are called directly while they are the ones installed.
    CItemCalcR* pRules = model.pItemCalc() == &mrCalc.rItemCalc() ? &mrCalc.rItemCalc() : nullptr;
    const CDesignTD* pTD = mrCalc.pPassDesign();
    if (!pTD)
        pRules = nullptr;

    // Every component's own loads, in store order; each opening's area is rounded on its
    // own before it joins the job's opening area. Each component's results are zeroed as
    // it is reached (a room's sums too), before anything adds into them: the rooms, zones
    // and ducts take their sums only after this loop.
    for (const CCalcR::PassEntry& entry : mrCalc.PassEntries()) {
        CItem& item = *entry.pItem;
        const int32_t lType = item.iType();
        if (lType == itRoom)
            ZeroSlots<lsDuctSensible + 1>(item);
        else
            ZeroSlots<lsSensible + 1>(item);
        mrCalc.SetCurrent(&entry);
        switch (lType) {
        case itCeiling:
        case itFireplace:
        case itFloor:
        case itInfilt:
        case itMisc:
        case itPeople:
        case itSkylight:
        case itWall:
            pRules ? pRules->CalcHLHG(item, *pTD) : item.CalcHLHG();
            break;
        case itDoor:
        case itGlassdoor:
        case itWindow:
            pRules ? pRules->CalcHLHG(item, *pTD) : item.CalcHLHG();
            lJobOpenings =
                lAdd(lJobOpenings, plat::lCLng(static_cast<double>(CGeometryR::fAreaOf(item))));
            if (rJob)
                rJob->SetlVal(lsOpenings, lJobOpenings);
            break;
        default:
            break;
        }
    }
    mrCalc.SetCurrent(nullptr);

    // Rooms in the order of the tree's node collection.
    for (const plat::TreeNode& node : model.rTree()) {
        if (node.TagInt() == itRoom)
            SumRoom(node, rInfilt.get(), lJobOpenings);
    }

    // Load categories by component type, in store order.
    const int iRows = static_cast<int>(rows.size());
    for (const CCalcR::PassEntry& entry : mrCalc.PassEntries()) {
        const CItem& item = *entry.pItem;
        const int iRow = iResultsRow(item.iType());
        if (iRow < 0 || iRow >= iRows)
            continue;
        CResultsRow& row = rows[static_cast<size_t>(iRow)];
        row.lLoss = lAdd(row.lLoss, item.lVal(lsLoss));
        row.lLatent = lAdd(row.lLatent, item.lVal(lsLatent));
        row.lSensible = lAdd(row.lSensible, item.lVal(lsSensible));
    }

    // Building totals from the categories.
    if (rJob) {
        for (const CResultsRow& row : rows) {
            AddTo(*rJob, lsLoss, row.lLoss);
            AddTo(*rJob, lsLatent, row.lLatent);
            AddTo(*rJob, lsSensible, row.lSensible);
        }
    }
}

void CBldgCalcR::SumRoom(const plat::TreeNode& arRoomNode, CItem* apInfilt, int32_t alJobOpenings) {
    CItem& R = mrCalc.rItemOfNode(arRoomNode);

    // a. The room's components; openings and skylights through their wall or ceiling
    //    (their latent gains are not added), the openings' area as a rounded running sum.
    //    The sums run in the order the room's slots would take them.
    int32_t lCompLoss = R.lVal(lsCompLoss);
    int32_t lCompSensible = R.lVal(lsCompSensible);
    int32_t lCompLatent = R.lVal(lsCompLatent);
    int32_t lOpenings = R.lVal(lsOpenings);
    for (const plat::TreeNode* p = arRoomNode.Child(); p; p = p->Next()) {
        const CItem& C = mrCalc.rItemOfNode(*p);
        lCompLoss = lAdd(lCompLoss, C.lVal(lsLoss));
        lCompSensible = lAdd(lCompSensible, C.lVal(lsSensible));
        lCompLatent = lAdd(lCompLatent, C.lVal(lsLatent));
        const int iTag = p->TagInt();
        if (iTag == itWall) {
            for (const plat::TreeNode* q = p->Child(); q; q = q->Next()) {
                const CItem& O = mrCalc.rItemOfNode(*q);
                lCompLoss = lAdd(lCompLoss, O.lVal(lsLoss));
                lCompSensible = lAdd(lCompSensible, O.lVal(lsSensible));
                lOpenings = plat::lCLng(static_cast<double>(lOpenings) +
                                        static_cast<double>(CGeometryR::fAreaOf(O)));
            }
        } else if (iTag == itCeiling) {
            for (const plat::TreeNode* q = p->Child(); q; q = q->Next()) {
                const CItem& S = mrCalc.rItemOfNode(*q);
                lCompLoss = lAdd(lCompLoss, S.lVal(lsLoss));
                lCompSensible = lAdd(lCompSensible, S.lVal(lsSensible));
            }
        }
    }
    R.SetlVal(lsCompLoss, lCompLoss);
    R.SetlVal(lsCompSensible, lCompSensible);
    R.SetlVal(lsCompLatent, lCompLatent);
    R.SetlVal(lsOpenings, lOpenings);

    // b. The room's share of the whole-house infiltration, by its share of the job's
    //    opening area (single precision).
    if (apInfilt && alJobOpenings > 0) {
        const float f = static_cast<float>(R.lVal(lsOpenings)) / static_cast<float>(alJobOpenings);
        R.SetlVal(lsInfLoss, plat::lCLng(static_cast<double>(f) * apInfilt->lVal(lsLoss)));
        R.SetlVal(lsInfSensible, plat::lCLng(static_cast<double>(f) * apInfilt->lVal(lsSensible)));
        R.SetlVal(lsInfLatent, plat::lCLng(static_cast<double>(f) * apInfilt->lVal(lsLatent)));
    }

    // c. The duct loads of the room's zone. Both fractions start from 0 at every lookup,
    //    so a duct whose location and insulation the table lacks never inherits the
    //    fractions of the room computed before it.
    const plat::TreeNode* pZoneNode = arRoomNode.Parent();
    const plat::TreeNode* pFirst = pZoneNode ? pZoneNode->Child() : nullptr;
    if (pFirst && pFirst->TagInt() == itDuct) { // the zone's Duct is its first child
        CItem& D = mrCalc.rItemOfNode(*pFirst);
        float fLoss = 0.0f, fGain = 0.0f;
        mrCalc.rDucts().FetchU(CatalogueTools::yChoiceId(D.iProps(duSupplyAir)),
                               CatalogueTools::yChoiceId(D.iProps(duLocation)),
                               CatalogueTools::yChoiceId(D.iProps(duInsul)), fLoss, fGain);
        R.SetlVal(lsDuctLoss,
                  plat::lCLng(static_cast<double>(fLoss) *
                              static_cast<double>(lAdd(R.lVal(lsCompLoss), R.lVal(lsInfLoss)))));
        R.SetlVal(lsDuctSensible, plat::lCLng(static_cast<double>(fGain) *
                                              static_cast<double>(lAdd(R.lVal(lsCompSensible),
                                                                       R.lVal(lsInfSensible)))));
        AddTo(D, lsLoss, R.lVal(lsDuctLoss));
        AddTo(D, lsSensible, R.lVal(lsDuctSensible));
    }

    // d. Room totals.
    R.SetlVal(lsLoss, lAdd(lAdd(R.lVal(lsCompLoss), R.lVal(lsInfLoss)), R.lVal(lsDuctLoss)));
    R.SetlVal(lsSensible,
              lAdd(lAdd(R.lVal(lsCompSensible), R.lVal(lsInfSensible)), R.lVal(lsDuctSensible)));
    R.SetlVal(lsLatent, lAdd(R.lVal(lsCompLatent), R.lVal(lsInfLatent)));

    // e. Into the zone.
    if (pZoneNode) {
        CItem& Z = mrCalc.rItemOfNode(*pZoneNode);
        AddTo(Z, lsLoss, R.lVal(lsLoss));
        AddTo(Z, lsSensible, R.lVal(lsSensible));
        AddTo(Z, lsLatent, R.lVal(lsLatent));
    }
}

void CBldgCalcR::ErrorCheckBldg() {
    // Validation adds and removes no component, so the store is walked in place. The
    // residential rules are called directly while they are the ones installed.
    CItemCalcR* pRules =
        mrCalc.rModel().pItemCalc() == &mrCalc.rItemCalc() ? &mrCalc.rItemCalc() : nullptr;
    for (const auto& r : mrCalc.rModel().rAppWide().rBldg()) {
        const int32_t lType = r->iType();
        if (lType == itDesign || lType == itInfilt || lType == itJob)
            continue;
        pRules ? pRules->ErrorCheck(*r) : r->ErrorCheck();
    }
}

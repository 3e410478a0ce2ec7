/*
 * Builds the commercial calculation on a model whose app-wide store must be a CAppWideC, binds one
 * load function per component type together with the validation rules and the duct callback, and
 * answers the lookups the families share. The design inputs come either fresh from the store's
 * Design Conditions and Time of Peak Load or, between BeginPass and EndPass, from one snapshot
 * that BeginPass takes together with the building sums and a node-indexed component table. Inputs,
 * lVentCFM and the node lookups choose between the snapshot and the store by mbInPass, which
 * BeginPass sets only once everything is in place and EndPass clears.
 */
#include "commercial/calc/CCalcC.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCeilingLoads.h"
#include "commercial/calc/CDoorLoads.h"
#include "commercial/calc/CDuctLoads.h"
#include "commercial/calc/CFloorLoads.h"
#include "commercial/calc/CInfiltLoads.h"
#include "commercial/calc/CLightsLoads.h"
#include "commercial/calc/CMiscLoads.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/calc/CPartitionLoads.h"
#include "commercial/calc/CPeopleLoads.h"
#include "commercial/calc/CSkylightLoads.h"
#include "commercial/calc/CValidationC.h"
#include "commercial/calc/CWallLoads.h"
#include "commercial/calc/CWindowLoads.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Errors.h"
#include "platform/core/TreeNodes.h"

namespace {

// When the model's app-wide object is of another type, this throws from the member initialiser
// list, so no CCalcC is ever made around a store the families could not read.
CAppWideC& rCommercialStore(CModel& arModel) {
    auto* pStore = dynamic_cast<CAppWideC*>(&arModel.rAppWide());
    if (!pStore)
        throw plat::ObjectMissingError(
            QStringLiteral("The commercial calculation needs the commercial building store"));
    return *pStore;
}

} // namespace

// mrStore is declared second, so the store check runs before any catalogue or calculator is built;
// mSeat is declared last, so it seats mItemCalc only after mItemCalc exists.
CCalcC::CCalcC(CModel& arModel, IMsgSink& arSink, CJobHost& arHost,
               CResSkylight::ListSizer aSkylightSizer)
    : mrModel(arModel), mrStore(rCommercialStore(arModel)), mrMsgSink(arSink), mrJobHost(arHost),
      mSkylights(std::move(aSkylightSizer)), mItemCalc(*this), mBldgCalc(*this),
      mSeat(arModel, mItemCalc) {
    RegisterFamilies();
}

void CCalcC::RegisterFamilies() {
    // Eleven types get a family here; Duct is not among them, because its loads depend on the
    // building totals and come through the duct callback instead.
    mItemCalc.SetFamily(ctCeiling, &CCeilingLoads::CalcHLHG);
    mItemCalc.SetFamily(ctDoor, &CDoorLoads::CalcHLHG);
    mItemCalc.SetFamily(ctFloor, &CFloorLoads::CalcHLHG);
    mItemCalc.SetFamily(ctInfilt, &CInfiltLoads::CalcHLHG);
    mItemCalc.SetFamily(ctLights, &CLightsLoads::CalcHLHG);
    mItemCalc.SetFamily(ctMisc, &CMiscLoads::CalcHLHG);
    mItemCalc.SetFamily(ctPeople, &CPeopleLoads::CalcHLHG);
    mItemCalc.SetFamily(ctPartition, &CPartitionLoads::CalcHLHG);
    mItemCalc.SetFamily(ctSkylight, &CSkylightLoads::CalcHLHG);
    mItemCalc.SetFamily(ctWall, &CWallLoads::CalcHLHG);
    mItemCalc.SetFamily(ctWindow, &CWindowLoads::CalcHLHG);
    CValidationC::RegisterRules(mItemCalc);
    // The lambda captures this; mBldgCalc is a member, so the callback cannot outlive the object
    // it calls back into.
    mBldgCalc.SetDuctCalc([this](CItem& arDuct, int32_t alLoss, int32_t alSensible) {
        CDuctLoads::CalcDuctHLHG(arDuct, *this, alLoss, alSensible);
    });
}

void CCalcC::ErrorCheckBldg() {
    CValidationC::ErrorCheckBldg(*this);
}

CCalcInputsC CCalcC::InputsOf(const CItem& arDesign, int32_t alPeakHour, const QString& asWeight) {
    namespace D = CommItemProps::Design;
    // The eight Design props feed CDesignTDC in this order: summer out, winter out, summer in,
    // winter in, grains, latitude, daily range, RH; lSTDt starts at 0 and is set just below.
    CCalcInputsC in{CDesignTDC(arDesign.iProps(D::iSummerOut), arDesign.iProps(D::iWinterOut),
                               arDesign.iProps(D::iSummerIn), arDesign.iProps(D::iWinterIn),
                               arDesign.iProps(D::iGrains), arDesign.iProps(D::iLatitude),
                               arDesign.iProps(D::iDailyRange), arDesign.iProps(D::iRH)),
                    alPeakHour, 0, asWeight};
    in.lSTDt = in.td.iTimeCorrectedSTD(alPeakHour);
    // The solar gains are taken last, so they see the peak hour, the weight letter and the
    // corrected lSTDt that are already in `in`.
    in.solar = CWindowLoads::SolarGainsOf(CResWindow(), in);
    return in;
}

std::optional<CCalcInputsC> CCalcC::FreshInputs() const {
    return InputsWithWeight([this] { return mrStore.sGetBldgWeight(); });
}

template <class Weight> std::optional<CCalcInputsC> CCalcC::InputsWithWeight(Weight aWeight) const {
    std::shared_ptr<CItem> rDesign, rTime;
    if (!mrStore.bGetDesign(rDesign) || !mrStore.bGetTime(rTime))
        return std::nullopt;
    // The weight is read from the Time of Peak Load's iPeakHour.
    return InputsOf(*rDesign, rTime->iProps(CommItemProps::Time::iPeakHour), aWeight());
}

std::optional<CCalcInputsC> CCalcC::Inputs() const {
    // Within a pass this returns the snapshot even when it is nullopt, so a job lacking Design
    // Conditions is not looked up again for each component.
    if (mbInPass)
        return mPassInputs;
    return FreshInputs();
}

void CCalcC::RefreshWallLetter(CItem& arWall) const {
    namespace W = CommItemProps::Wall;
    float fU = 0.0f;
    QString sGroup = arWall.sProps(W::sGroupLetter);
    mWalls.FetchUandWt(arWall.iProps(W::iType), arWall.iProps(W::iInsul), fU, sGroup);
    // FetchUandWt replaces sGroup only when it finds the type and insulation; isSharedWith then
    // still holds, so an unmatched wall is not written back, while any replaced string is written
    // even when its text is equal; fU is discarded.
    if (!sGroup.isSharedWith(arWall.sProps(W::sGroupLetter)))
        arWall.SetsProps(W::sGroupLetter, sGroup);
}

void CCalcC::BeginPass() {
    // Leaving the pass state first means pItemOfNode and pNodeOf fall back to the store, and never
    // read mpCurrent or the table while they are being rebuilt.
    mbInPass = false;
    mpCurrent = nullptr;
    const CCollection<CItem>& bldg = mrStore.rBldg();
    mPassEntries.clear();
    mPassEntries.reserve(static_cast<size_t>(bldg.Count()));
    mPassItems.clear();
    plat::TreeNodes* pTree = mrModel.bHasTree() ? &mrModel.rTree() : nullptr;
    if (pTree)
        mPassItems.assign(static_cast<size_t>(pTree->Count()) + 1, nullptr);
    // One walk: each wall's letter is refreshed before the weight counts it.
    CAppWideC::BldgSums sums;
    for (const auto& r : bldg) {
        CItem& item = *r;
        if (item.iType() == ctWall)
            RefreshWallLetter(item);
        sums.Add(item);
        plat::TreeNode* pNode = pTree ? item.pMyNode() : nullptr;
        if (pNode)
            mPassItems[static_cast<size_t>(pNode->Index())] = &item;
        mPassEntries.push_back(PassEntry{&item, pNode});
    }
    // mbInPass becomes true only after the sums, the inputs, the table and the entries are all
    // set.
    mPassSums = sums;
    mPassInputs = InputsWithWeight([&sums] { return sums.sWeight(); });
    mbInPass = true;
}

int32_t CCalcC::lVentCFM() const {
    return mbInPass ? mPassSums.lVentCFM() : mrStore.lGetVentCFM();
}

void CCalcC::EndPass() {
    // mPassSums is left as it is; once mbInPass is false, lVentCFM reads the store again, so the
    // old sums go unread.
    mbInPass = false;
    mPassInputs.reset();
    mPassItems.clear();
    mPassEntries.clear();
    mpCurrent = nullptr;
}

CItem* CCalcC::pStoreItemOfNode(const plat::TreeNode& arNode) const {
    // A key the store does not hold gives an empty pointer, hence nullptr.
    return mrStore.rGetItemByKey(arNode.Key()).get(); // the store keeps it alive
}

int32_t CCalcC::lParentWallDirection(const CItem& arItem) const {
    const CItem* pWall = pParentItem(arItem);
    if (!pWall || pWall->iType() != ctWall)
        return 0;
    return pWall->iProps(CommItemProps::Wall::iDirection);
}

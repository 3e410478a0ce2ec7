/*
 * Builds the residential calculation's members and keeps the per-pass state that the whole-job
 * calculation reads. BeginPass snapshots the design conditions, hands them to the design source,
 * and records each store component with its tree node, both by node index and in store order.
 * EndPass clears all of it. Between the two, volume and floor area are computed at most once and
 * node lookups use the tables; outside a pass every call goes to the store.
 */
#include "calc/CCalcR.h"

#include "calc/CGeometryR.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Errors.h"
#include "platform/core/TreeNodes.h"

// Members are built in declaration order, so mDesign exists before the glass and duct catalogues
// take it, and mWindows exists before mGlassDoors. The fireplace and infiltration lambdas call
// lVolBldg, so during a pass they get the cached volume.
CCalcR::CCalcR(CModel& arModel, IMsgSink& arSink)
    : mrModel(arModel), mrMsgSink(arSink), mDesign(arModel.rAppWide()), mDucts(mDesign),
      mFireplaces(arModel, [this] { return lVolBldg(); }), mWindows(mDesign),
      mGlassDoors(mDesign, mWindows), mInfilt(arModel, [this] { return lVolBldg(); }),
      mSkylights(mDesign), mItemCalc(*this), mBldgCalc(*this), mSeat(arModel, mItemCalc) {}

int32_t CCalcR::lVolBldg() {
    if (!mbInPass)
        return CGeometryR::lGetVolBldg(mrModel);
    // A room without a tree node falls back to rMyNode, and the room's parts are resolved through
    // rItemOfNode, which means through the pass table.
    if (!mlPassVolume) {
        // The rooms in store order, as CGeometryR::lGetVolBldg takes them, each from the
        // node the pass found for it.
        const auto itemOf = [this](const plat::TreeNode& n) -> const CItem& {
            return rItemOfNode(n);
        };
        int32_t lSum = 0;
        for (const PassEntry& entry : mPassEntries) {
            if (entry.pItem->iType() != itRoom)
                continue;
            const plat::TreeNode& node = entry.pNode ? *entry.pNode : entry.pItem->rMyNode();
            lSum = CGeometryR::lAddVolume(lSum, CGeometryR::lRoomVolume(node, itemOf));
        }
        mlPassVolume = lSum;
    }
    return *mlPassVolume;
}

float CCalcR::fFloorArea() {
    if (!mbInPass)
        return CGeometryR::fGetFloorArea(mrModel);
    if (!mfPassFloorArea)
        mfPassFloorArea = CGeometryR::fGetFloorArea(mrModel);
    return *mfPassFloorArea;
}

std::optional<CDesignTD> CCalcR::DesignTD() const {
    if (mbInPass && mPassDesign)
        return mPassDesign;
    std::shared_ptr<CItem> rDesign;
    if (!mrModel.rAppWide().bGetDesign(rDesign))
        return std::nullopt;
    return CDesignTD(*rDesign);
}

void CCalcR::BeginPass() {
    mbInPass = true;
    // This is cleared first because DesignTD returns the held snapshot while mbInPass is set;
    // without the reset the call would hand back the earlier conditions instead of reading the
    // store.
    mPassDesign.reset();
    mPassDesign = DesignTD();
    mDesign.SetPassDesign(pPassDesign());
    mlPassVolume.reset();
    mfPassFloorArea.reset();
    mpCurrent = nullptr;
    plat::TreeNodes& tree = mrModel.rTree();
    const CCollection<CItem>& bldg = mrModel.rAppWide().rBldg();
    // The table is indexed by node position. rItemOfNode checks the bounds and falls back to the
    // store for an index outside the table or for a slot left null.
    mPassItems.assign(static_cast<size_t>(tree.Count()) + 1, nullptr);
    mPassEntries.clear();
    mPassEntries.reserve(static_cast<size_t>(bldg.Count()));
    for (const auto& r : bldg) {
        plat::TreeNode* pNode = r->pMyNode();
        if (pNode)
            mPassItems[static_cast<size_t>(pNode->Index())] = r.get();
        mPassEntries.push_back(PassEntry{r.get(), pNode});
    }
}

void CCalcR::EndPass() {
    mbInPass = false;
    mDesign.SetPassDesign(nullptr);
    mPassDesign.reset();
    mlPassVolume.reset();
    mfPassFloorArea.reset();
    mPassItems.clear();
    mPassEntries.clear();
    mpCurrent = nullptr;
}

CItem& CCalcR::rItemOfNodeInStore(const plat::TreeNode& arNode) const {
    const std::shared_ptr<CItem> r = mrModel.rAppWide().rGetItemByKey(arNode.Key());
    if (!r)
        throw plat::ObjectMissingError(
            QStringLiteral("No component for tree node %1").arg(arNode.Key()));
    return *r; // the store keeps it alive
}

plat::TreeNode& CCalcR::rNodeOfInStore(const CItem& arItem) const {
    return arItem.rMyNode();
}

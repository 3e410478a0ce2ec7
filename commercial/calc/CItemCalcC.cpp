#include "commercial/calc/CItemCalcC.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CNodeImageC.h"
#include "commercial/calc/CommercialLoadTools.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "model/IMsgSink.h"
#include "platform/core/TreeNodes.h"

namespace {

using CommercialLoadTools::fAreaOf;
const QString kGrossAreaZero = QStringLiteral("GrossAreaZero");
const QString kNetAreaZero = QStringLiteral("NetAreaZero");
constexpr uint8_t kError = 1;

bool bIsAbove0(float afValue) {
    return afValue > 0.0f; // NaN is not above 0
}

} // namespace

template <class Fn, class Plain>
void CItemCalcC::Store(std::vector<Slot<Fn, Plain>>& arTable, int32_t aiType, Fn aFn) {
    if (aiType < 0)
        return;
    if (static_cast<size_t>(aiType) >= arTable.size())
        arTable.resize(static_cast<size_t>(aiType) + 1);
    Slot<Fn, Plain>& slot = arTable[static_cast<size_t>(aiType)];
    const Plain* pPlain = aFn.template target<Plain>();
    slot.pPlain = pPlain ? *pPlain : nullptr;
    slot.fn = std::move(aFn);
}

void CItemCalcC::SetFamily(int32_t aiType, LoadFamily aFamily) {
    Store(mFamilies, aiType, std::move(aFamily));
}

void CItemCalcC::SetCheckRule(int32_t aiType, CheckRule aRule) {
    Store(mRules, aiType, std::move(aRule));
}

bool CItemCalcC::bHasFamily(int32_t aiType) const {
    return aiType >= 0 && static_cast<size_t>(aiType) < mFamilies.size() &&
           mFamilies[static_cast<size_t>(aiType)].fn;
}

// Lights and Misc loads need no design values; validation computes them in any job.
const CCalcInputsC CItemCalcC::kNoInputs{CDesignTDC(0, 0, 0, 0, 0, 0, 0, 0), 0, 0, QString()};

void CItemCalcC::CalcHLHG(CItem& arItem) {
    const int32_t lType = arItem.iType();
    // Within a building calculation, and for the types that need no inputs at any time,
    // the inputs are at hand.
    const CCalcInputsC* pPass = mrCalc.pPassInputs();
    if (pPass || bNeedsNoInputs(lType)) {
        CalcInPass(arItem, pPass ? *pPass : kNoInputs);
        return;
    }
    if (!bHasFamily(lType))
        return; // Design, Duct, Job, Time: nothing to compute here
    const std::optional<CCalcInputsC> inputs = mrCalc.Inputs();
    if (!inputs)
        return; // without Design Conditions or Time of Peak Load the loads stay as they are
    Call(mFamilies, lType, arItem, mrCalc, *inputs);
}

void CItemCalcC::ErrorCheck(CItem& arItem) {
    if (arItem.bIsDefault())
        return;
    Call(mRules, arItem.iType(), arItem, mrCalc);
    // The node shows the state: the lowest slot that holds anything decides.
    if (plat::TreeNode* pNode = mrCalc.pNodeOf(arItem))
        CNodeImageC::AdjustMyNodeImage(arItem, *pNode, mrCalc.rJobHost());
}

IMsgSink& CItemCalcC::rMsgSink() const {
    return mrCalc.rMsgSink();
}

float CItemCalcC::fMyNetArea(CItem& arItem) {
    const float fGross = fAreaOf(arItem);
    const bool bGrossOK = bIsAbove0(fGross);
    ApplyRule(arItem, kGrossAreaZero, 0, kError, 0, !bGrossOK, bGrossOK);

    float fNet = fGross;
    if (const plat::TreeNode* pNode = mrCalc.pNodeOf(arItem)) {
        for (const plat::TreeNode* p = pNode->Child(); p; p = p->Next()) {
            if (const CItem* pChild = mrCalc.pItemOfNode(*p))
                fNet = fNet - fAreaOf(*pChild);
        }
    }
    const bool bNetOK = bIsAbove0(fNet);
    ApplyRule(arItem, kNetAreaZero, 1, kError, 1, !bNetOK, bNetOK);
    return bNetOK ? fNet : 0.0f;
}

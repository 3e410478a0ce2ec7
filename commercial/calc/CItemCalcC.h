#pragma once
// The commercial calculation of one component, installed into the component model so that
// CItem::CalcHLHG, CItem::ErrorCheck and CItem::fMyNetArea reach it.
//
// CalcHLHG is a frame that dispatches by type code to a load family. A family is a
// function that computes the loads of one component of its type:
//     void Family(CItem& arItem, CCalcC& arCalc, const CCalcInputsC& arIn);
// It reads the component's choices and area, the catalogues and tree lookups of arCalc
// and the job's design values in arIn, and writes the slots its type owns: lVal 0 loss,
// 1 latent, 2 sensible (Door and People also 3 to 5), and for the area types the
// U-factors fVal(3) (heating) and fVal(2) (cooling). Loads are formed in double from the
// single-precision values and stored once through plat::lCLng (halves to even; beyond 32
// bits plat::OverflowError, which the building calculation lets reach its caller).
// CCalcC registers every family once at construction (CCalcC::RegisterFamilies); a type
// without a family (Design, Duct, Job, Time) is left unchanged.
//
// The frame calculates a component only while the job has both its Design Conditions and
// its Time of Peak Load, except Lights and Misc, which need neither: their families are
// handed inputs of zeros when either is missing.
//
// ErrorCheck dispatches the same way to a validation rule registered per type
// (CValidationC registers the commercial ones), then gives the component's node the
// image of its validation state; templates are never validated.

#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/IItemCalc.h"
#include "model/IMsgSink.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <utility>
#include <vector>

class CCalcC;
class CItem;

class CItemCalcC final : public IItemCalc {
public:
    using LoadFamily = std::function<void(CItem&, CCalcC&, const CCalcInputsC&)>;
    using CheckRule = std::function<void(CItem&, CCalcC&)>;
    // The form of every family and rule the calculation itself installs: those are called
    // without the function wrapper.
    using FamilyFunction = void (*)(CItem&, CCalcC&, const CCalcInputsC&);
    using RuleFunction = void (*)(CItem&, CCalcC&);

    explicit CItemCalcC(CCalcC& arCalc) : mrCalc(arCalc) {}

    // Installs the family (or rule) of a type code, replacing any earlier one; an empty
    // function removes it. A negative code is ignored.
    void SetFamily(int32_t aiType, LoadFamily aFamily);
    void SetCheckRule(int32_t aiType, CheckRule aRule);
    bool bHasFamily(int32_t aiType) const;

    void CalcHLHG(CItem& arItem) override;
    // What CalcHLHG does within a building calculation, whose inputs are given.
    void CalcInPass(CItem& arItem, const CCalcInputsC& arPassInputs) {
        const int32_t lType = arItem.iType();
        Call(mFamilies, lType, arItem, mrCalc, bNeedsNoInputs(lType) ? kNoInputs : arPassInputs);
    }
    void ErrorCheck(CItem& arItem) override;
    // A wall's or ceiling's gross area less the areas of the components under its tree
    // node (never below 0), keeping "GrossAreaZero" (slot 0, priority 0) and
    // "NetAreaZero" (slot 1, priority 1) on the component and the message sink.
    float fMyNetArea(CItem& arItem) override;
    // The commercial program never recomputes a value when it is read: nothing here.

    // One validation condition on one slot: raised (slot set, finding reported) when it
    // holds and the slot is free, cleared (finding removed, slot freed) when its clear
    // test holds and the slot holds its kind; otherwise the slot is left alone.
    void ApplyRule(CItem& arItem, const QString& asKey, int aiSlot, uint8_t ayKind,
                   int16_t aiPriority, bool abRaise, bool abClear) {
        ApplyFindingRule(arItem, rMsgSink(), asKey, aiSlot, ayKind, aiPriority, abRaise, abClear);
    }

private:
    // Lights and Misc: their families are handed inputs of zeros.
    static bool bNeedsNoInputs(int32_t alType) { return alType == ctLights || alType == ctMisc; }
    static const CCalcInputsC kNoInputs;

    IMsgSink& rMsgSink() const;
    // The family (or rule) of a type as installed, and as a plain function where it is
    // one (else nullptr).
    template <class Fn, class Plain> struct Slot {
        Fn fn;
        Plain pPlain = nullptr;
    };
    template <class Fn, class Plain>
    static void Store(std::vector<Slot<Fn, Plain>>& arTable, int32_t aiType, Fn aFn);
    // Calls the type's function with the arguments; nothing when the type has none.
    template <class Fn, class Plain, class... Args>
    static void Call(const std::vector<Slot<Fn, Plain>>& aTable, int32_t aiType, Args&&... aArgs) {
        if (aiType < 0 || static_cast<size_t>(aiType) >= aTable.size())
            return;
        const Slot<Fn, Plain>& slot = aTable[static_cast<size_t>(aiType)];
        if (slot.pPlain)
            slot.pPlain(std::forward<Args>(aArgs)...);
        else if (slot.fn)
            slot.fn(std::forward<Args>(aArgs)...);
    }

    CCalcC& mrCalc;
    std::vector<Slot<LoadFamily, FamilyFunction>> mFamilies; // by type code
    std::vector<Slot<CheckRule, RuleFunction>> mRules;       // by type code
};

#pragma once
// The residential calculation and validation of one component, installed into the
// component model so that CItem::CalcHLHG, CItem::ErrorCheck, CItem::fMyNetArea and the
// read of CItem::fVal reach it:
// - CalcHLHG: the component's heat loss, latent and sensible gain (lVal 0, 1, 2) from
//   its choices, its area, the catalogue of its type and the job's design conditions.
// - ErrorCheck: the validation rules of its type (yErrorState, findings to the message
//   sink) and its node image.
// - fMyNetArea: a wall's or ceiling's area less its openings, with its two area rules.
// - The read of an Infiltration component's air changes in automatic mode refreshes them
//   from the building floor area first.

#include "model/IItemCalc.h"
#include "model/IMsgSink.h"

#include <cstdint>
#include <QString>

class CCalcR;
class CDesignTD;
class CItem;

class CItemCalcR final : public IItemCalc {
public:
    explicit CItemCalcR(CCalcR& arCalc) : mrCalc(arCalc) {}

    // Needs the job's Design Conditions (throws plat::ObjectMissingError without them).
    // Types Design, Duct, Job, Room and Zone keep their slots. A choice id outside 0 to
    // 254 finds no catalogue record; a load beyond 32 bits throws plat::OverflowError.
    void CalcHLHG(CItem& arItem) override;
    // The same with the differences at hand (the building calculation's, taken once).
    void CalcHLHG(CItem& arItem, const CDesignTD& arTD);
    // Templates are never validated.
    void ErrorCheck(CItem& arItem) override;
    float fMyNetArea(CItem& arItem) override;
    void BeforeFValRead(CItem& arItem, int16_t aiIndex) override;

private:
    // The node image from the validation slots: the lowest-numbered slot that holds a
    // finding decides ("Error", made visible, or "Warning"); none: the ordinary image
    // (model/NodeImage.h).
    void AdjustMyNodeImage(CItem& arItem);
    // One validation rule on one slot: raise first, then clear; each step only when the
    // slot holds what it expects, so a standing finding is reported once.
    void ApplyRule(CItem& arItem, const QString& asKey, int aiSlot, uint8_t ayKind,
                   int16_t aiPriority, bool abRaise, bool abClear);

    void CalcWall(CItem& arItem, const CDesignTD& arTD, int32_t alWTD);

    CCalcR& mrCalc;
};

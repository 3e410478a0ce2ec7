// The refusals that keep a job calculable: entries a panel's slots cannot hold, and a
// component whose loads would go beyond what the calculation can hold.

#include "app/CBrain.h"
#include "model/IBldgCalc.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Errors.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/Dialogs.h"
#include "ui/IItemScreen.h"

#include <functional>
#include <memory>

namespace {

// Built once and shared by every path that marks loads as unavailable; it opens with two line
// breaks so it stands as its own paragraph after other text.
const QString& sTooLargeToCalculate() {
    static const QString s = QStringLiteral(
        "\r\n\r\nResults are not available because\r\nthe loads are too large to calculate.\r\n"
        "Look for an area or a load entered\r\nmuch too large, and change it.");
    return s;
}

} // namespace

// arItem's own counts bound each loop, so arCopy must hold at least as many values of each kind as
// arItem; the stored float value is read, not a derived one.
void CBrain::RestoreValues(CItem& arItem, const CItem& arCopy) {
    for (int16_t i = 0; i < arItem.iSPropsCount(); ++i)
        arItem.SetsProps(i, arCopy.sProps(i));
    for (int16_t i = 0; i < arItem.iIPropsCount(); ++i)
        arItem.SetiProps(i, arCopy.iProps(i));
    for (int16_t i = 0; i < arItem.iFValCount(); ++i)
        arItem.SetfVal(i, arCopy.fValStored(i));
    for (int16_t i = 0; i < arItem.iLValCount(); ++i)
        arItem.SetlVal(i, arCopy.lVal(i));
    // The area record stays the same object (the area widget may hold it).
    CAreaInfo* pArea = arItem.rAreaInfo();
    // Area values are copied into the existing record rather than replacing it; when either item
    // has no area record, the area is left as it is.
    if (const CAreaInfo* pFrom = arCopy.rAreaInfo(); pArea && pFrom) {
        pArea->SetfArea(pFrom->fArea());
        pArea->SetfFt1(pFrom->fFt1());
        pArea->SetfIn1(pFrom->fIn1());
        pArea->SetfFt2(pFrom->fFt2());
        pArea->SetfIn2(pFrom->fIn2());
    }
}

bool CBrain::bCalcBldgHLHG() {
    // Only an overflow is caught: it sets the unavailable-loads message and gives false, while
    // success clears the message. Any other exception passes to the caller.
    try {
        mpCalc->CalcBldgHLHG();
    } catch (const plat::OverflowError&) {
        msLoadsNotAvailable = sTooLargeToCalculate();
        return false;
    }
    msLoadsNotAvailable.clear();
    return true;
}

void CBrain::CalcBldgHLHG() {
    // The result is dropped, but the message is still set or cleared.
    bCalcBldgHLHG();
}

void CBrain::ErrorCheckBldg() {
    try {
        // An overflow here sets the message, but a clean check does not clear one left by an
        // earlier calculation.
        mpCalc->ErrorCheckBldg();
    } catch (const plat::OverflowError&) {
        msLoadsNotAvailable = sTooLargeToCalculate();
    }
}

QString CBrain::LoadsTooLarge() {
    // The message is set before the search, whether or not a component is found.
    msLoadsNotAvailable = sTooLargeToCalculate();
    const CAppWide& store = rModel().rAppWide();
    const int32_t iJobType = rModel().rCodes().iJob;
    // The first component, in tree order with the components under one before it,
    // whose own loads cannot be calculated: a wall before the room it stands in.
    const std::function<CItem*(const plat::TreeNode&)> find =
        [&](const plat::TreeNode& arNode) -> CItem* {
        // Children are searched before their own node, so a wall under a room is tried first. The
        // job's own item and keys with no item are skipped, and an overflow from CalcHLHG ends the
        // search with that item.
        for (const plat::TreeNode* p = arNode.Child(); p; p = p->Next()) {
            if (CItem* pFound = find(*p))
                return pFound;
        }
        const std::shared_ptr<CItem> rItem = store.rGetItemByKey(arNode.Key());
        if (!rItem || rItem->iType() == iJobType)
            return nullptr;
        try {
            rItem->CalcHLHG();
        } catch (const plat::OverflowError&) {
            return rItem.get();
        } catch (const std::exception&) {
            // Not a size this component holds: the search goes on.
        }
        return nullptr;
    };
    for (const plat::TreeNode* p = rTree().FirstRoot(); p; p = p->Next()) {
        if (CItem* pItem = find(*p)) {
            const QString sEntry = mpScreen->sSizeEntry(*pItem);
            QString sText = QStringLiteral("The Job was opened, but the loads of ") +
                            pItem->sProps(0) +
                            QStringLiteral(" are too large to calculate, so no load is shown.");
            if (!sEntry.isEmpty())
                sText += QStringLiteral("\r\n\r\nCheck its ") + sEntry +
                         QStringLiteral(": a value much too large was entered.");
            return sText;
        }
    }
    // The empty text is returned when no component overflows on its own.
    return QString();
}

bool CBrain::bEntriesAccepted(CItem& arItem) {
    const QString sWhy = mpScreen->sEntryRefusal(arItem);
    // An empty refusal accepts the entries; otherwise the reason is shown with a note that nothing
    // was stored, and false is returned.
    if (sWhy.isEmpty())
        return true;
    plat::MsgBox(sWhy + QStringLiteral("\r\n\r\nNothing was stored."), plat::vbExclamation);
    return false;
}

void CBrain::RefuseTooLarge(const CItem& arItem, const QString& asVerb) {
    const QString sEntry = mpScreen->sSizeEntry(arItem);
    // asVerb completes the sentence: with "stored" it ends "so it was not stored.", and the entry
    // hint is added only when the screen names an entry.
    QString sText = QStringLiteral("The loads of ") + arItem.sProps(0) +
                    QStringLiteral(" would be too large to calculate, so it was not ") + asVerb +
                    QLatin1Char('.');
    if (!sEntry.isEmpty())
        sText += QStringLiteral("\r\n\r\nCheck its ") + sEntry +
                 QStringLiteral(": a value much "
                                "too large was "
                                "entered.");
    plat::MsgBox(sText, plat::vbExclamation);
}

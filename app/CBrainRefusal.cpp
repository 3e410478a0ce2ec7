// The refusals that keep a job calculable: entries a panel's slots cannot hold, and a
// component whose loads would go beyond what the calculation can hold.

#include "app/CBrain.h"
#include "model/IBldgCalc.h"

#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Errors.h"
#include "platform/widgets/Dialogs.h"
#include "ui/IItemScreen.h"

namespace {

const QString& sTooLargeToCalculate() {
    static const QString s = QStringLiteral(
        "\r\n\r\nResults are not available because\r\nthe loads are too large to calculate.\r\n"
        "Look for an area or a load entered\r\nmuch too large, and change it.");
    return s;
}

} // namespace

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
    if (const CAreaInfo* pFrom = arCopy.rAreaInfo(); pArea && pFrom) {
        pArea->SetfArea(pFrom->fArea());
        pArea->SetfFt1(pFrom->fFt1());
        pArea->SetfIn1(pFrom->fIn1());
        pArea->SetfFt2(pFrom->fFt2());
        pArea->SetfIn2(pFrom->fIn2());
    }
}

bool CBrain::bCalcBldgHLHG() {
    if (!mpCalc)
        return true;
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
    bCalcBldgHLHG();
}

bool CBrain::bEntriesAccepted(CItem& arItem) {
    const QString sWhy = mpScreen ? mpScreen->sEntryRefusal(arItem) : QString();
    if (sWhy.isEmpty())
        return true;
    plat::MsgBox(sWhy + QStringLiteral("\r\n\r\nNothing was stored."), plat::vbExclamation);
    return false;
}

void CBrain::RefuseTooLarge(const CItem& arItem, const QString& asVerb) {
    const QString sEntry = mpScreen ? mpScreen->sSizeEntry(arItem) : QString();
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

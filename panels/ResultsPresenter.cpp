/*
 * Decides the residential results frame's texts from the job alone: either one of four fixed
 * not-available messages, each built once on first use, or the selected component's and the
 * building's loads. Labels picks a message first and returns early when one applies. The error
 * test and the load formatting pass straight to CResults.
 */
#include "panels/ResultsPresenter.h"

#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "ui/CResults.h"

const QString& ResultsPresenter::sTextA() {
    static const QString s =
        CResults::sMessage(2, {"Results are not available until", "both the Design Conditions and",
                               "Infiltration components", "are added to the job."});
    return s;
}

const QString& ResultsPresenter::sTextB() {
    static const QString s =
        CResults::sMessage(2, {"Results are not available until", "the Design Conditions component",
                               "is added to the job."});
    return s;
}

const QString& ResultsPresenter::sTextC() {
    static const QString s =
        CResults::sMessage(2, {"Results are not available until", "the Infiltration component",
                               "is added to the job."});
    return s;
}

const QString& ResultsPresenter::sTextD() {
    static const QString s = CResults::sMessage(
        4, {"Results are not available until", "the error conditions are cleared."});
    return s;
}

bool ResultsPresenter::bThereIsAnError(const CAppWide& arStore) {
    return CResults::bThereIsAnError(arStore);
}

QString ResultsPresenter::sLoad(int64_t allValue) {
    return CResults::sLoad(allValue);
}

ResultsLabels ResultsPresenter::Labels(const CAppWide& arStore,
                                       const std::vector<CResultsRow>& arTable,
                                       const CItem* apSelected, const QString& asNotCalculated) {
    ResultsLabels out;
    CAppWide::rItem rDesign, rInfilt;
    // Both lookups run before any test, so the order of the chain below alone decides which text
    // wins: with Design Conditions present, Infiltration missing and an error present, the text is
    // C.
    const bool bDesign = arStore.bGetDesign(rDesign);
    const bool bInfilt = arStore.bGetInfilt(rInfilt);
    // The tests run in this order: a job without both components shows A even with an
    // error.
    if (!bDesign && !bInfilt)
        out.sMessage = sTextA();
    else if (!bDesign)
        out.sMessage = sTextB();
    else if (!bInfilt)
        out.sMessage = sTextC();
    else if (!asNotCalculated.isEmpty())
        out.sMessage = asNotCalculated;
    else if (bThereIsAnError(arStore))
        out.sMessage = sTextD();
    // With any message, the other fields keep their defaults and only the visible flag is set
    // beside the message.
    if (!out.sMessage.isEmpty()) {
        out.bMessageVisible = true;
        return out;
    }

    // The component line is led by the component's first property text and two blanks; it is not
    // filled when nothing is selected or the selection is the Design Conditions.
    if (apSelected && apSelected->iType() != itDesign)
        CResults::FillComponent(out, apSelected->sProps(0) + QStringLiteral("  "), *apSelected);
    CResults::FillBuilding(out, arStore, arTable);
    return out;
}

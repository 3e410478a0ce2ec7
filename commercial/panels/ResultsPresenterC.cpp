/*
 * Decides what the commercial results frame shows. A not-available message replaces all results
 * first; otherwise the selected component's line and the building line are filled by CResults. The
 * message texts are built once in function-local statics. sComponentName gives the name cell of
 * the component line.
 */
#include "commercial/panels/ResultsPresenterC.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "ui/CResults.h"

namespace {

// The component types whose line stays empty: they carry no load of their own.
bool bHasNoLine(int32_t aiType) {
    return aiType == ctDesign || aiType == ctJob || aiType == ctTime;
}

} // namespace

const QString& ResultsPresenterC::sTextMissing() {
    // A function-local static is built on its first call, so every later call returns the same
    // reference.
    static const QString s =
        CResults::sMessage(2, {"Results are not available until", "both the Design Conditions and",
                               "Time of Peak Load components", "are added to the job."});
    return s;
}

const QString& ResultsPresenterC::sTextError() {
    static const QString s = CResults::sMessage(
        4, {"Results are not available until", "the error conditions are cleared."});
    return s;
}

QString ResultsPresenterC::sComponentName(const CItem& arItem,
                                          const std::vector<CResultsRow>& arTable) {
    switch (arItem.iType()) {
    // The Infiltration name comes from the table's own Infiltration row when the table is long
    // enough to hold that row; a shorter table falls back to the fixed name. Only one blank is
    // appended here.
    case ctInfilt:
        return (arTable.size() > static_cast<size_t>(crInfiltration)
                    ? arTable[crInfiltration].sName
                    : QStringLiteral("Infiltration")) +
               QLatin1Char(' ');
    case ctPeople:
        // Two blanks keep the name off the cell's right border, as every other name.
        return QStringLiteral("People  ");
    default:
        return bHasNoLine(arItem.iType()) ? QString() : arItem.sProps(0) + QStringLiteral("  ");
    }
}

std::optional<ResultsLabels> ResultsPresenterC::Present(const CAppWide& arStore,
                                                        const std::vector<CResultsRow>& arTable,
                                                        const CItem* apSelected) const {
    ResultsLabels out;
    CAppWide::rItem rDesign, rTime;
    // Time of Peak Load is looked up only through the commercial store, so a store of any other
    // kind counts as missing Time and shows the missing text.
    const auto* pStore = dynamic_cast<const CAppWideC*>(&arStore);
    const bool bDesign = arStore.bGetDesign(rDesign);
    const bool bTime = pStore && pStore->bGetTime(rTime);
    // A missing component outranks an error: the error check runs only when both components are
    // present.
    if (!bDesign || !bTime)
        out.sMessage = sTextMissing();
    else if (CResults::bThereIsAnError(arStore))
        out.sMessage = sTextError();
    // Either message hides every result line, and nothing else is filled.
    if (!out.sMessage.isEmpty()) {
        out.bMessageVisible = true;
        return out;
    }

    if (apSelected && !bHasNoLine(apSelected->iType()))
        CResults::FillComponent(out, sComponentName(*apSelected, arTable), *apSelected);
    // The building line is filled even when nothing is selected, or when the selection is a type
    // without a line.
    CResults::FillBuilding(out, arStore, arTable);
    return out;
}

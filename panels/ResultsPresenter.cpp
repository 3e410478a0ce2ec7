#include "panels/ResultsPresenter.h"

#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/Enums.h"
#include "platform/core/Numbers.h"
#include "ui/CResults.h"

#include <initializer_list>
#include <limits>

namespace {

// Lines joined by carriage return and line feed, after the leading line breaks that set
// the text lower in its box; no break after the last line.
QString sJoin(int aiLeadingBreaks, std::initializer_list<const char*> aLines) {
    const QString sBreak = QStringLiteral("\r\n");
    QString s = sBreak.repeated(aiLeadingBreaks);
    bool bFirst = true;
    for (const char* sLine : aLines) {
        if (!bFirst)
            s += sBreak;
        s += QLatin1String(sLine);
        bFirst = false;
    }
    return s;
}

int64_t llGain(const CItem& arItem) {
    return static_cast<int64_t>(arItem.lVal(lsLatent)) + arItem.lVal(lsSensible);
}

} // namespace

const QString& ResultsPresenter::sTextA() {
    static const QString s =
        sJoin(2, {"Results are not available until", "both the Design Conditions and",
                  "Infiltration components", "are added to the job."});
    return s;
}

const QString& ResultsPresenter::sTextB() {
    static const QString s = sJoin(2, {"Results are not available until",
                                       "the Design Conditions component", "is added to the job."});
    return s;
}

const QString& ResultsPresenter::sTextC() {
    static const QString s = sJoin(2, {"Results are not available until",
                                       "the Infiltration component", "is added to the job."});
    return s;
}

const QString& ResultsPresenter::sTextD() {
    static const QString s =
        sJoin(4, {"Results are not available until", "the error conditions are cleared."});
    return s;
}

bool ResultsPresenter::bThereIsAnError(const CAppWide& arStore) {
    return CResults::bThereIsAnError(arStore);
}

QString ResultsPresenter::sLoad(int64_t allValue) {
    if (allValue >= std::numeric_limits<int32_t>::min() &&
        allValue <= std::numeric_limits<int32_t>::max())
        return plat::sFormatLng(static_cast<int32_t>(allValue), false);
    return plat::sFormatPattern(static_cast<double>(allValue),
                                QStringLiteral("###,###,###,###,###,##0")) +
           QLatin1Char(' ');
}

ResultsLabels ResultsPresenter::Labels(const CAppWide& arStore,
                                       const std::vector<CResultsRow>& arTable,
                                       const CItem* apSelected) {
    ResultsLabels out;
    CAppWide::rItem rDesign, rInfilt;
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
    else if (bThereIsAnError(arStore))
        out.sMessage = sTextD();
    if (!out.sMessage.isEmpty()) {
        out.bMessageVisible = true;
        return out;
    }

    if (apSelected && apSelected->iType() != itDesign) {
        out.sCurName = apSelected->sProps(0) + QStringLiteral("  ");
        out.sCurLoss = sLoad(apSelected->lVal(lsLoss));
        out.sCurGain = sLoad(llGain(*apSelected));
    }
    if (const CAppWide::rItem rJob = arStore.rBuildingItem()) {
        out.sBldgLoss = sLoad(rJob->lVal(lsLoss));
        out.sBldgGain = sLoad(llGain(*rJob));
    }
    out.bCategoriesFilled = true;
    out.aCategories.reserve(arTable.size());
    for (const CResultsRow& row : arTable) {
        out.aCategories.push_back({row.sName + QStringLiteral("  "),
                                   sLoad(static_cast<int64_t>(row.lLatent) + row.lSensible),
                                   sLoad(row.lLoss)});
    }
    return out;
}

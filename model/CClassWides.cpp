/*
 * Fills the per-type tables from an Edition and checks the type code on every read and write of
 * the run-time state. Each accessor goes through check, which throws through ThrowSubscript for a
 * code outside the tables.
 */
#include "model/CClassWides.h"

#include "platform/core/Errors.h"

void CClassWides::InitClassWides(const Edition& aEdition) {
    // n, the number of type rows, sizes every table. A key list shorter than the rows leaves the
    // remaining keys empty, and a longer one has its extra keys dropped.
    const size_t n = aEdition.aTypeRows.size();
    mRows = aEdition.aTypeRows;
    masTypeKeys.assign(n, QString());
    for (size_t i = 0; i < n && i < aEdition.asTypeKeys.size(); ++i)
        masTypeKeys[i] = aEdition.asTypeKeys[i];
    // The run-time state starts clear on each call, so calling this again resets every tab caption
    // and every loaded and redraw flag.
    masTabCaptions.assign(n, QString());
    mabLoaded.assign(n, 0);
    mabNeedsRedraw.assign(n, 0);
    mabOwnsOthers.assign(n, 0);
    // Copied out of the rows into a byte vector of its own, which CWbOwnsOthers reads without
    // check.
    for (size_t i = 0; i < n; ++i)
        mabOwnsOthers[i] = mRows[i].bOwnsOthers ? 1 : 0;
    // Rebuilt with one row per result name, in the Edition's order, with every sum at 0.
    ResultsTable.clear();
    for (const QString& sName : aEdition.asResultNames)
        ResultsTable.push_back(CResultsRow{sName});
}

// Reached from check for a code below 0 or at or past iTableSize; with 17 types, codes 17 and -1
// both throw.
void CClassWides::ThrowSubscript(int aiType) {
    throw plat::SubscriptError(QStringLiteral("Subscript out of range: type %1").arg(aiType));
}

const QString& CClassWides::CWsTypeKey(int aiType) const {
    check(aiType);
    return masTypeKeys[static_cast<size_t>(aiType)];
}

const QString& CClassWides::CWsItemTabCaption(int aiType) const {
    check(aiType);
    return masTabCaptions[static_cast<size_t>(aiType)];
}

void CClassWides::SetCWsItemTabCaption(int aiType, const QString& asCaption) {
    check(aiType);
    masTabCaptions[static_cast<size_t>(aiType)] = asCaption;
}

bool CClassWides::CWbLoaded(int aiType) const {
    check(aiType);
    return mabLoaded[static_cast<size_t>(aiType)] != 0;
}

void CClassWides::SetCWbLoaded(int aiType, bool abLoaded) {
    check(aiType);
    mabLoaded[static_cast<size_t>(aiType)] = abLoaded ? 1 : 0;
}

bool CClassWides::CWbNeedsRedraw(int aiType) const {
    check(aiType);
    return mabNeedsRedraw[static_cast<size_t>(aiType)] != 0;
}

void CClassWides::SetCWbNeedsRedraw(int aiType, bool abNeedsRedraw) {
    check(aiType);
    mabNeedsRedraw[static_cast<size_t>(aiType)] = abNeedsRedraw ? 1 : 0;
}

#pragma once
// The per-type tables: everything the program knows about a kind of component rather
// than about one component (button caption, single-instance flag, value-array sizes,
// sibling order, area record), plus the run-time state of each type's input panel and
// the load categories of the results table. Indexed by type code; filled once at
// start-up from the program's Edition, before any component exists.

#include "model/Edition.h"

#include <cstdint>
#include <QString>
#include <vector>

// One load category of the building results: its name and the sums the building
// calculation writes (BTUH).
struct CResultsRow {
    QString sName;
    int32_t lLoss = 0;
    int32_t lSensible = 0;
    int32_t lLatent = 0;
};

class CClassWides {
public:
    // Sizes every table to the Edition's and fills the constant rows. Entries that
    // belong to no type keep their initial value (empty text, false, 0).
    void InitClassWides(const Edition& aEdition);

    // Number of entries of every per-type table (17 in the residential program).
    int iTableSize() const { return static_cast<int>(mRows.size()); }

    // Constant tables. A type index outside the tables throws plat::SubscriptError.
    const QString& CWsItemButtonCaption(int aiType) const { return row(aiType).sItemButtonCaption; }
    bool CWbSingle(int aiType) const { return row(aiType).bSingle; }
    int16_t CWiSPropsCount(int aiType) const { return row(aiType).iSPropsCount; }
    int16_t CWiIPropsCount(int aiType) const { return row(aiType).iIPropsCount; }
    int16_t CWiFValCount(int aiType) const { return row(aiType).iFValCount; }
    int16_t CWiLValCount(int aiType) const { return row(aiType).iLValCount; }
    int16_t CWiChildOrder(int aiType) const { return row(aiType).iChildOrder; }
    bool CWbHasArea(int aiType) const { return row(aiType).bHasArea; }
    const QString& CWsTypeKey(int aiType) const;
    // Whether the type owns others (its node shows open or closed). Read for every node
    // of a pass, so kept apart from the rows; a code outside the tables owns nothing.
    bool CWbOwnsOthers(int aiType) const {
        const auto t = static_cast<size_t>(aiType);
        return t < mabOwnsOthers.size() && mabOwnsOthers[t] != 0;
    }

    // Run-time state, one entry per type shared by every item of the type.
    const QString& CWsItemTabCaption(int aiType) const;
    void SetCWsItemTabCaption(int aiType, const QString& asCaption);
    bool CWbLoaded(int aiType) const;
    void SetCWbLoaded(int aiType, bool abLoaded);
    bool CWbNeedsRedraw(int aiType) const;
    void SetCWbNeedsRedraw(int aiType, bool abNeedsRedraw);

    // The load categories; names set here, sums by the building calculation.
    std::vector<CResultsRow> ResultsTable;

private:
    // Inline: every component made and every pass read their type's row.
    const EditionTypeRow& row(int aiType) const {
        check(aiType);
        return mRows[static_cast<size_t>(aiType)];
    }
    void check(int aiType) const {
        if (aiType < 0 || aiType >= iTableSize())
            ThrowSubscript(aiType);
    }
    [[noreturn]] static void ThrowSubscript(int aiType);

    std::vector<EditionTypeRow> mRows;
    std::vector<QString> masTypeKeys;
    std::vector<QString> masTabCaptions;
    std::vector<char> mabLoaded;
    std::vector<char> mabNeedsRedraw;
    std::vector<char> mabOwnsOthers;
};

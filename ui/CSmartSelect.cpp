/*
 * Keeps the last chosen index of each choice list in a keyed collection; the key joins the list's
 * tag with the indices of up to two context lists. SaveSelectionsNew writes or updates the entry
 * for the current key, and MakeSelectionNew reads it back into the list, falling back to entry 0.
 * Constructor empties the store.
 */
#include "ui/CSmartSelect.h"

#include "model/IChoiceList.h"

#include <memory>
#include <vector>

void CSmartSelect::Constructor() {
    // The keys are copied out first, so that the collection is not changed while its entries are
    // being walked.
    std::vector<QString> asKeys;
    for (const auto& entry : mSelections.Entries())
        asKeys.push_back(entry.sKey);
    for (const QString& sKey : asKeys)
        mSelections.Remove(sKey);
}

QString CSmartSelect::sKey(const IChoiceList& arList1, const IChoiceList* apList2,
                           const IChoiceList* apList3) {
    QString sKey = arList1.sTag() + QStringLiteral(" * ");
    // With no second list, any third list is ignored and the key ends in "Start".
    if (!apList2)
        return sKey + QStringLiteral("Start");
    sKey += QString::number(apList2->iListIndex());
    if (apList3)
        sKey += QStringLiteral(" * ") + QString::number(apList3->iListIndex());
    return sKey;
}

void CSmartSelect::SaveSelectionsNew(const IChoiceList& arList1, const IChoiceList* apList2,
                                     const IChoiceList* apList3) {
    const QString sThisKey = sKey(arList1, apList2, apList3);
    const auto iIndex = static_cast<int16_t>(arList1.iListIndex());
    // An existing entry is updated in place, so one key never has two entries.
    if (auto rChoice = mSelections.Item(sThisKey)) {
        rChoice->iListIndex = iIndex;
        return;
    }
    auto rChoice = std::make_shared<CSelection>();
    rChoice->sKey = sThisKey;
    rChoice->iListIndex = iIndex;
    mSelections.Add(rChoice, sThisKey);
}

void CSmartSelect::MakeSelectionNew(IChoiceList& arList1, const IChoiceList* apList2,
                                    const IChoiceList* apList3) {
    if (arList1.iListCount() == 0)
        return;
    int32_t lIndex = 0;
    if (auto rChoice = mSelections.Item(sKey(arList1, apList2, apList3))) {
        lIndex = rChoice->iListIndex;
        // A remembered index outside the list falls back to 0: for example, 7 in a list of 5
        // entries (last index 4), or any negative index.
        if (lIndex > arList1.iListCount() - 1 || lIndex < 0)
            lIndex = 0;
    }
    arList1.SetListIndex(lIndex);
}

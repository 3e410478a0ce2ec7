#include "ui/CSmartSelect.h"

#include "ui/CPropList.h"

#include <memory>
#include <vector>

void CSmartSelect::Constructor() {
    std::vector<QString> asKeys;
    for (const auto& entry : mSelections.Entries())
        asKeys.push_back(entry.sKey);
    for (const QString& sKey : asKeys)
        mSelections.Remove(sKey);
}

QString CSmartSelect::sKey(const CPropList& arList1, const CPropList* apList2,
                           const CPropList* apList3) {
    QString sKey = arList1.sTag() + QStringLiteral(" * ");
    if (!apList2)
        return sKey + QStringLiteral("Start");
    sKey += QString::number(apList2->lSelectedIndex());
    if (apList3)
        sKey += QStringLiteral(" * ") + QString::number(apList3->lSelectedIndex());
    return sKey;
}

void CSmartSelect::SaveSelectionsNew(const CPropList& arList1, const CPropList* apList2,
                                     const CPropList* apList3) {
    const QString sThisKey = sKey(arList1, apList2, apList3);
    const auto iIndex = static_cast<int16_t>(arList1.lSelectedIndex());
    if (auto rChoice = mSelections.Item(sThisKey)) {
        rChoice->iListIndex = iIndex;
        return;
    }
    auto rChoice = std::make_shared<CSelection>();
    rChoice->sKey = sThisKey;
    rChoice->iListIndex = iIndex;
    mSelections.Add(rChoice, sThisKey);
}

void CSmartSelect::MakeSelectionNew(CPropList& arList1, const CPropList* apList2,
                                    const CPropList* apList3) {
    if (arList1.lCount() == 0)
        return;
    int32_t lIndex = 0;
    if (auto rChoice = mSelections.Item(sKey(arList1, apList2, apList3))) {
        lIndex = rChoice->iListIndex;
        if (lIndex > arList1.lCount() - 1 || lIndex < 0)
            lIndex = 0;
    }
    arList1.lSelectedIndex(lIndex);
}

/*
 * Serves the duct panel's three choice lists and the duct loss and gain lookup from the generated
 * CResDuctData tables. LoadBox picks a list by its tag, FetchU finds a record through an index
 * built on first use, and sLocation and sInsul name ids by their position.
 */
#include "commercial/calc/catalogues/CResDuct.h"

#include "commercial/calc/catalogues/CResDuctData.h"
#include "model/CatalogueTools.h"

namespace Tools = CatalogueTools;
using namespace CResDuctData;

void CResDuct::LoadBox(IChoiceList& arList) const {
    const QString tag = arList.sTag();
    if (tag == QLatin1String("DuctLoc")) {
        for (int id = 0; id < static_cast<int>(kLocationNames.size()); ++id)
            arList.InsertItem(sLocation(id), id, id);
    } else if (tag == QLatin1String("DuctPerc")) {
        // Position and item data differ here: position 3 gives "80%" with item data 80, taken from
        // kPercentIDs.
        for (int pos = 0; pos < static_cast<int>(kPercentNames.size()); ++pos)
            arList.InsertItem(QString::fromLatin1(kPercentNames[pos]), pos, kPercentIDs[pos]);
    } else if (tag == QLatin1String("DuctInsul")) {
        for (int id = 0; id < static_cast<int>(kInsulNames.size()); ++id)
            arList.InsertItem(sInsul(id), id, id);
    }
}

void CResDuct::FetchU(std::uint8_t aySorR, std::uint8_t ayLocation, std::uint8_t ayInsul,
                      float& afLossBkt, float& afGainBkt) const {
    static const auto kIndex = Tools::IndexFirst(kDuctTable, [](const DuctRecord& r) {
        return Tools::Key(r.ySorR, r.yLocation, r.yInsul);
    });
    // Key (1, 2, 3) finds record 7, giving loss 0.10 and gain 0.05; no match leaves both outputs
    // as the caller set them.
    const DuctRecord* rec = kIndex.pFind(Tools::Key(aySorR, ayLocation, ayInsul));
    if (rec == nullptr)
        return;
    afLossBkt = rec->fLoss;
    afGainBkt = rec->fGain;
}

QString CResDuct::sLocation(std::int32_t alID) const {
    return Tools::sName(kLocationNames, alID, 0);
}

QString CResDuct::sInsul(std::int32_t alID) const {
    return Tools::sName(kInsulNames, alID, 0);
}

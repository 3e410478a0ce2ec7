#include "commercial/calc/catalogues/CResDuct.h"

#include "commercial/calc/catalogues/CommercialCatalogueTools.h"
#include "commercial/calc/catalogues/CResDuctData.h"

namespace Tools = CommercialCatalogueTools;
using namespace CResDuctData;

void CResDuct::LoadBox(plat::ListControl& arList) const {
    const QString tag = arList.Tag();
    if (tag == QLatin1String("DuctLoc")) {
        for (int id = 0; id < static_cast<int>(kLocationNames.size()); ++id)
            Tools::InsertEntry(arList, sLocation(id), id, id);
    } else if (tag == QLatin1String("DuctPerc")) {
        for (int pos = 0; pos < static_cast<int>(kPercentNames.size()); ++pos)
            Tools::InsertEntry(arList, QString::fromLatin1(kPercentNames[pos]), pos,
                               kPercentIDs[pos]);
    } else if (tag == QLatin1String("DuctInsul")) {
        for (int id = 0; id < static_cast<int>(kInsulNames.size()); ++id)
            Tools::InsertEntry(arList, sInsul(id), id, id);
    }
}

void CResDuct::FetchU(std::uint8_t aySorR, std::uint8_t ayLocation, std::uint8_t ayInsul,
                      float& afLossBkt, float& afGainBkt) const {
    const DuctRecord* rec = Tools::pFirstMatch(kDuctTable, [&](const DuctRecord& r) {
        return r.ySorR == aySorR && r.yLocation == ayLocation && r.yInsul == ayInsul;
    });
    if (rec == nullptr)
        return;
    afLossBkt = rec->fLoss;
    afGainBkt = rec->fGain;
}

QString CResDuct::sLocation(std::int32_t alID) const {
    return Tools::sNameOf(kLocationNames, alID, 0);
}

QString CResDuct::sInsul(std::int32_t alID) const {
    return Tools::sNameOf(kInsulNames, alID, 0);
}

/*
 * Lists the building tightness choices and names tightness ids, which are numbered from 1 in the
 * generated table.
 */
#include "commercial/calc/catalogues/CResInfilt.h"

#include "commercial/calc/catalogues/CResInfiltData.h"
#include "model/CatalogueTools.h"

namespace Tools = CatalogueTools;
using namespace CResInfiltData;

void CResInfilt::LoadBox(IChoiceList& arList) const {
    if (arList.sTag() != QLatin1String("LstInfiltTightness"))
        return;
    // Ids start at 1, so the last id equals the table size, 4.
    for (std::int32_t id = 1; id <= static_cast<std::int32_t>(kTightnessNames.size()); ++id)
        arList.AddItem(sTightness(id), id);
}

QString CResInfilt::sTightness(std::int32_t alID) const {
    return Tools::sName(kTightnessNames, alID);
}

#include "commercial/calc/catalogues/CResInfilt.h"

#include "commercial/calc/catalogues/CommercialCatalogueTools.h"
#include "commercial/calc/catalogues/CResInfiltData.h"

namespace Tools = CommercialCatalogueTools;
using namespace CResInfiltData;

void CResInfilt::LoadBox(plat::ListControl& arList) const {
    if (arList.Tag() != QLatin1String("LstInfiltTightness"))
        return;
    for (std::int32_t id = 1; id <= static_cast<std::int32_t>(kTightnessNames.size()); ++id)
        Tools::AddEntry(arList, sTightness(id), id);
}

QString CResInfilt::sTightness(std::int32_t alID) const {
    return Tools::sNameOf(kTightnessNames, alID);
}

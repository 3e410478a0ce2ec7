/*
 * Reads the generated equipment table by id, where the index is the id, for the equipment list,
 * the per-unit loads and the names. pEquipment is the one bounds check that all three share.
 */
#include "commercial/calc/catalogues/CResMisc.h"

#include "commercial/calc/catalogues/CResMiscData.h"
#include "model/CatalogueTools.h"

namespace Tools = CatalogueTools;
using namespace CResMiscData;

namespace {

const CResMisc::MiscEquipment* pEquipment(std::int32_t alID) {
    if (alID < 0 || alID >= static_cast<std::int32_t>(kEquipment.size()))
        return nullptr;
    return &kEquipment[static_cast<std::size_t>(alID)];
}

} // namespace

void CResMisc::LoadBox(IChoiceList& arList) const {
    // The list is cleared whatever its tag, and id 0's empty name is listed too.
    arList.Clear();
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(kEquipment.size()); ++id)
        arList.AddItem(QString::fromLatin1(pEquipment(id)->sName), id);
}

void CResMisc::FetchLoad(std::int32_t alEquipment, std::int32_t& alSensibleBkt,
                         std::int32_t& alLatentBkt) const {
    const MiscEquipment* eq = pEquipment(alEquipment);
    // Id 3, for example, gives 2550 sensible and 850 latent.
    alSensibleBkt = eq != nullptr ? eq->iSensible : 0;
    alLatentBkt = eq != nullptr ? eq->iLatent : 0;
}

QString CResMisc::sName(std::int32_t alEquipment) const {
    const MiscEquipment* eq = pEquipment(alEquipment);
    return eq != nullptr ? QString::fromLatin1(eq->sName) : QString();
}

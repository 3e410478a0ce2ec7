/*
 * Answers the door panel and the calculation from the generated door tables. LoadBox fills the
 * type, construction and storm lists. fGetArea gives the standard area of one door of a type.
 * FetchUandCFM finds the first record for a combination through an index built on its first use,
 * and derives the leakage airflow from the number of openings.
 */
#include "commercial/calc/catalogues/CResDoor.h"

#include "commercial/calc/catalogues/CResDoorData.h"
#include "model/CatalogueTools.h"
#include "platform/core/Errors.h"

#include <limits>

namespace Tools = CatalogueTools;
using namespace CResDoorData;

namespace {

// closed + openings x per opening, as 32-bit whole numbers; beyond them is an overflow.
std::int32_t lLeakCFM(std::int16_t aiClosed, std::int32_t alOpenings, std::int16_t aiPerOpen) {
    // Widened to 64 bits so that closed + openings x per opening cannot wrap before the range
    // check; for example, a type 7 door in winter with 3 openings gives 500 + 3 x 100 = 800 CFM.
    const std::int64_t cfm =
        static_cast<std::int64_t>(aiClosed) + static_cast<std::int64_t>(alOpenings) * aiPerOpen;
    // Any result outside the 32-bit range throws rather than being truncated.
    if (cfm < std::numeric_limits<std::int32_t>::min() ||
        cfm > std::numeric_limits<std::int32_t>::max())
        throw plat::OverflowError();
    return static_cast<std::int32_t>(cfm);
}

} // namespace

void CResDoor::LoadBox(IChoiceList& arList, std::int16_t aiDoorType) const {
    const QString tag = arList.sTag();
    const auto ofType = [aiDoorType](const DoorRecord& r) { return r.yType == aiDoorType; };

    if (tag == QLatin1String("LstDoorType")) {
        // InsertItem at id - 1 places id 1 at position 0 through id 9 at position 8.
        for (std::int32_t id = 1; id <= static_cast<std::int32_t>(kTypeNames.size()); ++id)
            arList.InsertItem(sType(id), id - 1, id);
    } else if (tag == QLatin1String("LstDoorConstr")) {
        arList.Clear();
        Tools::AddFirstOccurrences(
            arList, kDoorTable, kConstrNames, ofType, [](const DoorRecord& r) { return r.yConstr; },
            Tools::Nameless::LeftOut);
    } else if (tag == QLatin1String("LstDoorStorm")) {
        arList.Clear();
        Tools::AddFirstOccurrences(
            arList, kDoorTable, kStormNames, ofType, [](const DoorRecord& r) { return r.yStorm; },
            Tools::Nameless::LeftOut);
    }
}

float CResDoor::fGetArea(std::int32_t alDoorType) const {
    // Ids outside 1 to 9, including 0 for a type not chosen, give 0.
    if (alDoorType < 1 || alDoorType > static_cast<std::int32_t>(kTypeAreas.size()))
        return 0.0F;
    // Id 7 reads index 6, which gives 64 square feet.
    return static_cast<float>(kTypeAreas[static_cast<std::size_t>(alDoorType - 1)]);
}

void CResDoor::FetchUandCFM(std::uint8_t ayType, std::uint8_t ayConstr, std::uint8_t ayStorm,
                            std::int32_t alOpenings, float& afULossBkt, float& afUGainBkt,
                            std::int32_t& alWinterCFMBkt, std::int32_t& alSummerCFMBkt) const {
    static const auto kIndex = Tools::IndexFirst(kDoorTable, [](const DoorRecord& r) {
        return Tools::Key(r.yType, r.yConstr, r.yStorm);
    });
    const DoorRecord* rec = kIndex.pFind(Tools::Key(ayType, ayConstr, ayStorm));
    if (rec == nullptr)
        return;
    // Both airflows are computed before any output is written, so an overflow in either one leaves
    // all four outputs unchanged.
    const std::int32_t winter = lLeakCFM(rec->iWinterCFM, alOpenings, rec->iWinterCFMPerOpen);
    const std::int32_t summer = lLeakCFM(rec->iSummerCFM, alOpenings, rec->iSummerCFMPerOpen);
    // A door record holds a single U, so the loss and gain outputs both take it.
    afULossBkt = rec->fU;
    afUGainBkt = rec->fU;
    alWinterCFMBkt = winter;
    alSummerCFMBkt = summer;
}

QString CResDoor::sType(std::int32_t alID) const {
    return Tools::sName(kTypeNames, alID);
}

QString CResDoor::sConstr(std::int32_t alID) const {
    return Tools::sName(kConstrNames, alID);
}

QString CResDoor::sStorm(std::int32_t alID) const {
    return Tools::sName(kStormNames, alID);
}

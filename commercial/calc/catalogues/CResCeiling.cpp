#include "commercial/calc/catalogues/CResCeiling.h"

#include "commercial/calc/catalogues/CommercialCatalogueTools.h"
#include "commercial/calc/catalogues/CResCeilingData.h"
#include "model/CItem.h"

namespace Tools = CommercialCatalogueTools;
using namespace CResCeilingData;

void CResCeiling::FetchU(const CItem& arItem, float& afUBkt, QString& asRoofNumBkt) const {
    FetchU(arItem.iProps(0), arItem.iProps(1), arItem.iProps(3), arItem.iProps(4), afUBkt,
           asRoofNumBkt);
}

void CResCeiling::FetchU(std::int32_t alType, std::int32_t alConstr, std::int32_t alThird,
                         std::int32_t alInsul, float& afUBkt, QString& asRoofNumBkt) const {
    const CeilingURecord* rec = Tools::pFirstMatch(kUTable, [&](const CeilingURecord& r) {
        return r.yType == alType && r.yConstr == alConstr && r.yThird == alThird &&
               r.yInsul == alInsul;
    });
    if (rec == nullptr)
        return;
    afUBkt = rec->fU;
    asRoofNumBkt = QString::fromLatin1(rec->sRoofNum).trimmed();
}

void CResCeiling::FetchETD(const QString& asRoofNum, std::uint8_t ayHour, float& afETDBkt) const {
    const RoofETDRecord* rec = Tools::pFirstMatch(kRoofETDTable, [&](const RoofETDRecord& r) {
        return r.yHour == ayHour && asRoofNum == QLatin1String(r.sRoofNum);
    });
    if (rec == nullptr)
        return;
    afETDBkt = rec->yETD;
}

void CResCeiling::LoadBox(plat::ListControl& arList, std::int16_t aiTypeID) const {
    const QString tag = arList.Tag();
    const auto ofType = [aiTypeID](const CeilingURecord& r) { return r.yType == aiTypeID; };

    if (tag == QLatin1String("LstCeilingType")) {
        for (std::int32_t id = 1; id <= static_cast<std::int32_t>(kTypeNames.size()); ++id)
            Tools::AddEntry(arList, sType(id), id);
    } else if (tag == QLatin1String("LstCeilingConstr")) {
        arList.Clear();
        Tools::AddFirstOccurrences(arList, kUTable, kConstrNames, ofType,
                                   [](const CeilingURecord& r) { return r.yConstr; });
    } else if (tag == QLatin1String("LstCeilingColor")) {
        arList.Clear();
        Tools::AddEntry(arList, QStringLiteral("Dark"), 1);
        Tools::AddEntry(arList, QStringLiteral("Medium"), 2);
        Tools::AddEntry(arList, QStringLiteral("Light"), 3);
    } else if (tag == QLatin1String("LstCeilingThird") ||
               tag == QLatin1String("LstCeilingDeckInsul") ||
               tag == QLatin1String("LstCeilingFloorCover") ||
               tag == QLatin1String("LstCeilingInsulNA")) {
        arList.Clear();
        Tools::AddFirstOccurrences(arList, kUTable, kThirdNames, ofType,
                                   [](const CeilingURecord& r) { return r.yThird; });
    } else if (tag == QLatin1String("LstCeilingInsul")) {
        arList.Clear();
        Tools::AddFirstOccurrences(arList, kUTable, kInsulNames, ofType,
                                   [](const CeilingURecord& r) { return r.yInsul; });
    }
}

QString CResCeiling::sType(std::int32_t alID) const {
    return Tools::sNameOf(kTypeNames, alID);
}

QString CResCeiling::sConstr(std::int32_t alID) const {
    return Tools::sNameOf(kConstrNames, alID);
}

QString CResCeiling::sThird(std::int32_t alID) const {
    return Tools::sNameOf(kThirdNames, alID);
}

QString CResCeiling::sInsul(std::int32_t alID) const {
    return Tools::sNameOf(kInsulNames, alID);
}

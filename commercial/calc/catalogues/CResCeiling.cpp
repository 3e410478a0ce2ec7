#include "commercial/calc/catalogues/CResCeiling.h"

#include "commercial/calc/catalogues/CResCeilingData.h"
#include "model/CatalogueTools.h"
#include "model/CItem.h"

namespace Tools = CatalogueTools;
using namespace CResCeilingData;

void CResCeiling::FetchU(const CItem& arItem, float& afUBkt, QString& asRoofNumBkt) const {
    FetchU(arItem.iProps(0), arItem.iProps(1), arItem.iProps(3), arItem.iProps(4), afUBkt,
           asRoofNumBkt);
}

void CResCeiling::FetchU(std::int32_t alType, std::int32_t alConstr, std::int32_t alThird,
                         std::int32_t alInsul, float& afUBkt, QString& asRoofNumBkt) const {
    const CeilingURecord* rec = Tools::pFirst(kUTable, [&](const CeilingURecord& r) {
        return r.yType == alType && r.yConstr == alConstr && r.yThird == alThird &&
               r.yInsul == alInsul;
    });
    if (rec == nullptr)
        return;
    afUBkt = rec->fU;
    asRoofNumBkt = QString::fromLatin1(rec->sRoofNum).trimmed();
}

void CResCeiling::FetchETD(const QString& asRoofNum, std::uint8_t ayHour, float& afETDBkt) const {
    const RoofETDRecord* rec = Tools::pFirst(kRoofETDTable, [&](const RoofETDRecord& r) {
        return r.yHour == ayHour && asRoofNum == QLatin1String(r.sRoofNum);
    });
    if (rec == nullptr)
        return;
    afETDBkt = rec->yETD;
}

void CResCeiling::LoadBox(IChoiceList& arList, std::int16_t aiTypeID) const {
    const QString tag = arList.sTag();
    const auto ofType = [aiTypeID](const CeilingURecord& r) { return r.yType == aiTypeID; };

    if (tag == QLatin1String("LstCeilingType")) {
        for (std::int32_t id = 1; id <= static_cast<std::int32_t>(kTypeNames.size()); ++id)
            arList.AddItem(sType(id), id);
    } else if (tag == QLatin1String("LstCeilingConstr")) {
        arList.Clear();
        Tools::AddFirstOccurrences(
            arList, kUTable, kConstrNames, ofType,
            [](const CeilingURecord& r) { return r.yConstr; }, Tools::Nameless::LeftOut);
    } else if (tag == QLatin1String("LstCeilingColor")) {
        arList.Clear();
        arList.AddItem(QStringLiteral("Dark"), 1);
        arList.AddItem(QStringLiteral("Medium"), 2);
        arList.AddItem(QStringLiteral("Light"), 3);
    } else if (tag == QLatin1String("LstCeilingThird") ||
               tag == QLatin1String("LstCeilingDeckInsul") ||
               tag == QLatin1String("LstCeilingFloorCover") ||
               tag == QLatin1String("LstCeilingInsulNA")) {
        arList.Clear();
        Tools::AddFirstOccurrences(
            arList, kUTable, kThirdNames, ofType, [](const CeilingURecord& r) { return r.yThird; },
            Tools::Nameless::LeftOut);
    } else if (tag == QLatin1String("LstCeilingInsul")) {
        arList.Clear();
        Tools::AddFirstOccurrences(
            arList, kUTable, kInsulNames, ofType, [](const CeilingURecord& r) { return r.yInsul; },
            Tools::Nameless::LeftOut);
    }
}

QString CResCeiling::sType(std::int32_t alID) const {
    return Tools::sName(kTypeNames, alID);
}

QString CResCeiling::sConstr(std::int32_t alID) const {
    return Tools::sName(kConstrNames, alID);
}

QString CResCeiling::sThird(std::int32_t alID) const {
    return Tools::sName(kThirdNames, alID);
}

QString CResCeiling::sInsul(std::int32_t alID) const {
    return Tools::sName(kInsulNames, alID);
}

/*
 * Answers the Ceiling panel and the calculation from the generated roof and ceiling tables. FetchU
 * finds a choice combination's U value and roof number through an index of first matches. FetchETD
 * maps a roof number and a peak-hour code to its ETD through a hash. Both lookups are built on
 * their first use and then reused. LoadBox fills the panel lists with the ids that the U table
 * offers for one ceiling type, so a list never shows a combination that FetchU cannot find.
 */
#include "commercial/calc/catalogues/CResCeiling.h"

#include "commercial/calc/catalogues/CResCeilingData.h"
#include "model/CatalogueTools.h"
#include "model/CItem.h"

#include <array>
#include <QHash>
#include <vector>

namespace Tools = CatalogueTools;
using namespace CResCeilingData;

void CResCeiling::FetchU(const CItem& arItem, float& afUBkt, QString& asRoofNumBkt) const {
    // Slot 2, the colour, is passed over here because it is not part of the U record's key.
    FetchU(arItem.iProps(0), arItem.iProps(1), arItem.iProps(3), arItem.iProps(4), afUBkt,
           asRoofNumBkt);
}

namespace {

// The roof number of every U record as the lookups hand it out (trimmed), made once.
const std::vector<QString>& RoofNumbers() {
    // Built once, on the first call; the vector keeps kUTable's order, so a record's position in
    // the table is also its position here.
    static const std::vector<QString> kNumbers = [] {
        std::vector<QString> v;
        v.reserve(kUTable.size());
        for (const CResCeiling::CeilingURecord& r : kUTable)
            v.push_back(QString::fromLatin1(r.sRoofNum).trimmed());
        return v;
    }();
    return kNumbers;
}

// The first ETD record of each roof number and hour: its position, or -1 for none.
using HourPositions = std::array<std::int16_t, 256>;
// Keyed by the roof number exactly as the ETD table stores it; each value has 256 slots, so any
// uint8_t hour code indexes it without a range check.
const QHash<QString, HourPositions>& ETDPositions() {
    static const QHash<QString, HourPositions> kPositions = [] {
        QHash<QString, HourPositions> h;
        for (std::size_t i = 0; i < kRoofETDTable.size(); ++i) {
            const CResCeiling::RoofETDRecord& r = kRoofETDTable[i];
            const QString sRoof = QString::fromLatin1(r.sRoofNum);
            auto it = h.find(sRoof);
            if (it == h.end()) {
                HourPositions none;
                // -1 marks an hour that has no record for this roof number.
                none.fill(-1);
                it = h.insert(sRoof, none);
            }
            // Only the first record of a roof number and hour is kept; a later duplicate is
            // ignored.
            if ((*it)[r.yHour] < 0)
                (*it)[r.yHour] = static_cast<std::int16_t>(i);
        }
        return h;
    }();
    return kPositions;
}

} // namespace

void CResCeiling::FetchU(std::int32_t alType, std::int32_t alConstr, std::int32_t alThird,
                         std::int32_t alInsul, float& afUBkt, QString& asRoofNumBkt) const {
    // Built once, on the first call, keyed on the four choices in the same order that the lookup
    // below uses.
    static const auto kIndex = Tools::IndexFirst(kUTable, [](const CeilingURecord& r) {
        return Tools::Key(r.yType, r.yConstr, r.yThird, r.yInsul);
    });
    const CeilingURecord* rec = kIndex.pFind(Tools::Key(alType, alConstr, alThird, alInsul));
    // With no match, both outputs keep the caller's values.
    if (rec == nullptr)
        return;
    afUBkt = rec->fU;
    // The record's offset from the table start selects the trimmed roof number made for it.
    asRoofNumBkt = RoofNumbers()[static_cast<std::size_t>(rec - kUTable.data())];
}

void CResCeiling::FetchETD(const QString& asRoofNum, std::uint8_t ayHour, float& afETDBkt) const {
    const QHash<QString, HourPositions>& positions = ETDPositions();
    const auto it = positions.constFind(asRoofNum);
    // An unknown roof number, such as "R0", or an hour with no record leaves the output unwritten.
    if (it == positions.cend() || (*it)[ayHour] < 0)
        return;
    afETDBkt = kRoofETDTable[static_cast<std::size_t>((*it)[ayHour])].yETD;
}

void CResCeiling::LoadBox(IChoiceList& arList, std::int16_t aiTypeID) const {
    const QString tag = arList.sTag();
    const auto ofType = [aiTypeID](const CeilingURecord& r) { return r.yType == aiTypeID; };

    // The type list is appended to without being cleared first.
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

// Tools::sName gives "" for an id outside the list.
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

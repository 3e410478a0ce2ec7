#pragma once
// Commercial Wall and Partition components for the catalogue tests: a component model
// whose type table sizes those two types as the commercial program does (Wall 4 whole
// numbers, Partition 5), enough for lookups that read a component's choices.

#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Edition.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace ComcatA {

constexpr int kPartitionType = 9;
constexpr int kWallType = 13;

inline Edition ItemsEdition() {
    Edition e;
    e.sProgramName = QStringLiteral("Catalogue test");
    e.iFirstType = 0;
    e.iLastType = 14;
    e.codes.iPartition = kPartitionType;
    e.codes.iWall = kWallType;
    e.asTypeKeys.resize(15);
    e.aTypeRows.resize(15);
    e.aTypeRows[kPartitionType].iSPropsCount = 1;
    e.aTypeRows[kPartitionType].iIPropsCount = 5;
    e.aTypeRows[kWallType].iSPropsCount = 2;
    e.aTypeRows[kWallType].iIPropsCount = 4;
    for (int i = 0; i < 15; ++i)
        e.aiTypeOrder.push_back(i);
    return e;
}

class Items {
public:
    Items() : mModel(ItemsEdition()) {}
    // A component of the type with its first whole-number properties set in order.
    std::shared_ptr<CItem> Make(int aiType, std::initializer_list<std::int32_t> aProps) {
        auto item = mModel.rNewItem(aiType, QStringLiteral("fixed"));
        std::int16_t i = 0;
        for (std::int32_t v : aProps)
            item->SetiProps(i++, v);
        return item;
    }

private:
    CModel mModel;
};

} // namespace ComcatA

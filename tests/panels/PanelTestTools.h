#pragma once
// Reading a list's entries with their ids, for the panels' table tests.

#include "platform/widgets/ListControl.h"

#include <ostream>
#include <QString>
#include <vector>

struct ListEntry {
    QString text;
    int32_t id;
    bool operator==(const ListEntry&) const = default;
};

inline void PrintTo(const ListEntry& e, std::ostream* os) {
    *os << '"' << e.text.toStdString() << "\"=" << e.id;
}

inline std::vector<ListEntry> Entries(const plat::ListControl& arList) {
    std::vector<ListEntry> out;
    for (int i = 0; i < arList.ListCount(); ++i)
        out.push_back({arList.List(i), arList.ItemData(i)});
    return out;
}

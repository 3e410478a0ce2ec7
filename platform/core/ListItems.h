#pragma once
// The entries of a list box or combo box: text and item data (a 32-bit number the program
// keeps per entry, such as a choice's id), in the order added or sorted. Kept apart from
// the Qt widget so that lists filled by code behave the same with or without a window.

#include <cstdint>
#include <QString>
#include <vector>

namespace plat {

class ListItems {
public:
    int Count() const { return static_cast<int>(mItems.size()); }
    // Entry text and item data; an index outside 0..Count-1 is an error (381).
    const QString& Text(int aiIndex) const;
    void SetText(int aiIndex, const QString& asText);
    int32_t ItemData(int aiIndex) const;
    void SetItemData(int aiIndex, int32_t alData);

    // Inserts an entry and returns its position. Sorted lists place it after every entry
    // that compares equal or lower (case-insensitive) and ignore aiIndex; otherwise
    // aiIndex -1 appends and 0..Count inserts there (anything else is error 5).
    int Add(const QString& asText, int aiIndex, bool abSorted);
    // Removes the entry; an index outside 0..Count-1 is error 5.
    void Remove(int aiIndex);
    void Clear() { mItems.clear(); }
    // Reorders the entries case-insensitively, keeping equal entries in their order.
    void Sort();
    // The first entry whose text equals the text (case-insensitive), -1 when none.
    int Find(const QString& asText) const;

private:
    struct Item {
        QString sText;
        int32_t lData = 0;
    };
    void CheckIndex(int aiIndex) const;
    std::vector<Item> mItems;
};

} // namespace plat

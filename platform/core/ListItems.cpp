/*
 * Keeps an ordered list of text items, each carrying a 32-bit data value, indexed from 0. Reading
 * or writing an item's text or data checks the index and throws error 381 outside 0 to Count()-1,
 * while Add and Remove throw error 5 on a bad position. Sorting, sorted adding and Find compare
 * texts without regard to letter case.
 */
#include "platform/core/ListItems.h"

#include "platform/core/Errors.h"

#include <algorithm>

namespace plat {

namespace {
constexpr int errInvalidArrayIndex = 381;
}

void ListItems::CheckIndex(int aiIndex) const {
    if (aiIndex < 0 || aiIndex >= Count())
        throw QvError(errInvalidArrayIndex, QStringLiteral("Invalid property array index"));
}

const QString& ListItems::Text(int aiIndex) const {
    CheckIndex(aiIndex);
    return mItems[static_cast<size_t>(aiIndex)].sText;
}

void ListItems::SetText(int aiIndex, const QString& asText) {
    CheckIndex(aiIndex);
    mItems[static_cast<size_t>(aiIndex)].sText = asText;
}

int32_t ListItems::ItemData(int aiIndex) const {
    CheckIndex(aiIndex);
    return mItems[static_cast<size_t>(aiIndex)].lData;
}

void ListItems::SetItemData(int aiIndex, int32_t alData) {
    CheckIndex(aiIndex);
    mItems[static_cast<size_t>(aiIndex)].lData = alData;
}

int ListItems::Add(const QString& asText, int aiIndex, bool abSorted) {
    int position = Count();
    if (abSorted) {
        // The new text goes after every equal text, case ignored: adding "b" to "A", "B", "c"
        // gives position 2, after "B".
        const auto at = std::upper_bound(
            mItems.begin(), mItems.end(), asText, [](const QString& text, const Item& item) {
                return QString::compare(text, item.sText, Qt::CaseInsensitive) < 0;
            });
        position = static_cast<int>(at - mItems.begin());
    } else if (aiIndex != -1) {
        // aiIndex may equal Count(), which appends, as -1 does.
        if (aiIndex < 0 || aiIndex > Count())
            throw QvError(errGeneral, QStringLiteral("Invalid procedure call or argument"));
        position = aiIndex;
    }
    // A new item's data starts at 0.
    mItems.insert(mItems.begin() + position, Item{asText, 0});
    return position;
}

void ListItems::Remove(int aiIndex) {
    if (aiIndex < 0 || aiIndex >= Count())
        throw QvError(errGeneral, QStringLiteral("Invalid procedure call or argument"));
    mItems.erase(mItems.begin() + aiIndex);
}

void ListItems::Sort() {
    // The stable sort keeps texts that differ only in case in their present order.
    std::stable_sort(mItems.begin(), mItems.end(), [](const Item& a, const Item& b) {
        return QString::compare(a.sText, b.sText, Qt::CaseInsensitive) < 0;
    });
}

// Gives the first match, case ignored, or -1 when none.
int ListItems::Find(const QString& asText) const {
    for (int i = 0; i < Count(); ++i) {
        if (QString::compare(mItems[static_cast<size_t>(i)].sText, asText, Qt::CaseInsensitive) ==
            0)
            return i;
    }
    return -1;
}

} // namespace plat

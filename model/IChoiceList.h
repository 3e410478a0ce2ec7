#pragma once
// A list of choices that a catalogue fills: each entry a text and a numeric choice id (the
// entry's item data), the list's tag naming the table that fills it, and the selected
// position. Every catalogue of both programs fills its lists through this interface; on
// screen a platform list or combo box stands behind it (ui/CChoiceBox, or the residential
// captioned list ui/CPropList), and tests fill plain implementations without a window.

#include <cstdint>
#include <QString>

class IChoiceList {
public:
    virtual ~IChoiceList() = default;

    // The tag given at creation, such as "LstWallType": the name of the table that fills it.
    virtual QString sTag() const = 0;
    // Removes every entry; selects nothing and raises nothing.
    virtual void Clear() = 0;
    // Adds an entry with its choice id at the end (a sorted list places it in order);
    // selects nothing.
    virtual void AddItem(const QString& asText, std::int32_t alID) = 0;
    // Adds an entry with its choice id at a position from 0 to the entry count (a sorted
    // list places it in order); selects nothing.
    virtual void InsertItem(const QString& asText, int aiPosition, std::int32_t alID) = 0;
    virtual int iListCount() const = 0;
    // The selected position, -1 for none.
    virtual int iListIndex() const = 0;
    // Selects a position (-1 for none), which raises the list's click like a user's pick.
    virtual void SetListIndex(int aiIndex) = 0;
};

#pragma once
// The residential panels' captioned choice list, as its catalogues fill it: a choice list
// (IChoiceList) with a caption above it, selection by choice id and a height in lines.
// CPropList (ui/) is the list on screen; tests and other hosts may fill any implementation.

#include "model/IChoiceList.h"

#include <cstdint>
#include <QString>

class IPropList : public IChoiceList {
public:
    // An argument that was not given (SetHeight: fit the list to its entries).
    static constexpr std::int16_t kNotGiven = -1500;

    // The text of the caption above the list.
    virtual void sCaption(const QString& asRHS) = 0;
    // The id of the selected entry. With entries but no selection it first selects the
    // first entry, which raises the list's click like a user's pick; an empty list tells
    // the user and gives 0.
    virtual std::int32_t lSelectedID() = 0;
    // Selects the first entry with that id, entry 0 when none has it; raises the click.
    // An empty list tells the user and selects nothing.
    virtual void SelectThisID(std::int32_t alID) = 0;
    // Sizes the list to that many lines of text; kNotGiven fits it to its entries
    // (entries + 1, at least 3).
    virtual void SetHeight(std::int16_t aiLines) = 0;
};

#pragma once
// The Quick Start Teacher's steps as data: for each tutorial state, rows of a situation,
// the text shown and the item button highlighted. The first row of a state whose
// situation holds applies (CTeach::Update). States 11 to 13 have no row.

#include "model/Edition.h"

#include <cstdint>
#include <span>

// One condition of a row's situation.
enum class TeachCond : uint8_t {
    Any, // not looked at
    Yes,
    No,
};

// What a row does to the highlighted item button.
enum class TeachHighlight : uint8_t {
    Unchanged, // the button highlighted before stays
    None,      // no button is highlighted
    Button,    // the item button of the row's type
};

struct TeachTextRow {
    int32_t lState;
    // The type whose panel and item button the situation reads and whose button is
    // highlighted; nullptr for a row about no type.
    int EditionTypeCodes::*pType;
    TeachCond panelInView;      // the panel of the type is in view
    TeachCond buttonEnabled;    // the type's item button is enabled
    TeachCond allRoomsSelected; // the selected node is captioned "All Rooms"
    TeachCond selectedHasError; // a node is selected and shows the error image
    TeachHighlight highlight;
    const char16_t* sText;
};

// Every row, by state and in the order they are tried.
std::span<const TeachTextRow> TeachTextRows();

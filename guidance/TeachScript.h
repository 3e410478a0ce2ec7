#pragma once
// The Quick Start Teacher's script as data, which the program gives the tutorial
// (CTeach): how the step reached is read from the component tree, and for each step rows
// of a situation, the text shown and the item button highlighted. The first row of a
// step whose situation holds applies (CTeach::Update). The tutorial itself names no
// component type: the script names them by their field of the Edition's type codes.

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
    TeachCond namedSelected;    // the selected node is captioned the script's sNamedNode
    TeachCond selectedHasError; // a node is selected and shows the error image
    TeachHighlight highlight;
    const char16_t* sText;
};

// An error node of the type puts the tutorial in the step (the last such node decides).
struct TeachErrorStep {
    int EditionTypeCodes::*pType;
    int32_t lState;
};

// Once the tree holds iNth nodes of the type, the tutorial has reached the step.
struct TeachChainStep {
    int EditionTypeCodes::*pType;
    int iNth;
    int32_t lState;
};

struct TeachScript {
    // The first step, and the step while the job list window is up.
    int32_t lStartJob;
    // The tree is empty.
    int32_t lEmptyTree;
    // The tree holds one node.
    int32_t lOneNode;
    // Where the tutorial stands when no rule below places it.
    int32_t lLost;
    // With any node showing the error image, the last error node of a type listed here
    // decides (lLost when there is none) and the chain below is not read.
    std::span<const TeachErrorStep> aErrorSteps;
    // Without errors, the steps in order: each counts only when every step before it was
    // found.
    std::span<const TeachChainStep> aChain;
    // The step reached when everything is added becomes lFinished while the results
    // frame is selected.
    int32_t lAllAdded;
    int32_t lFinished;
    // At lEmptyTree the tutorial's timers start and its window goes to the top of the
    // panels; at these steps a window standing higher comes down to it.
    std::span<const int32_t> aDownToPanels;
    // The node caption a row's namedSelected condition reads.
    const char16_t* sNamedNode;
    // Every row, by step and in the order they are tried.
    std::span<const TeachTextRow> aRows;
};

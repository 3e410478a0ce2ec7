#pragma once
// Where the Design Conditions panel's builder keeps the panel's two catalogue lists. The
// catalogue reads and fills them through this record, never through arguments; both stay
// null until the panel is built. The record must outlive the catalogue that reads it; on
// screen each list is a guarded view of its combo box (ui/CChoiceBox), so a list whose
// window unloaded it reports plat::ObjectMissingError instead of reaching a destroyed box.

class IChoiceList;

struct DesignPanelLists {
    IChoiceList* rStateCmb = nullptr; // tag "BuiltInStateCmb"
    IChoiceList* rCityCmb = nullptr;  // tag "BuiltInCityCmb"
};

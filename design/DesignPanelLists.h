#pragma once
// Where the Design Conditions panel's builder keeps the panel's two catalogue lists. The
// catalogue reads and fills them through this record, never through arguments; both stay
// null until the panel is built. The record must outlive the catalogue that reads it.

namespace plat {
class ComboBox;
}

struct DesignPanelLists {
    plat::ComboBox* rStateCmb = nullptr; // tag "BuiltInStateCmb"
    plat::ComboBox* rCityCmb = nullptr;  // tag "BuiltInCityCmb"
};

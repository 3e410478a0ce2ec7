#pragma once
// Filling and sizing of the panels' fixed lists: the simple combos of the zone, room,
// people and misc panels and the fixed drop-down lists.

#include <cstdint>
#include <initializer_list>
#include <QString>

class frmMain;
namespace plat {
class ComboBox;
class ListControl;
} // namespace plat

namespace SimpleCombo {

struct Entry {
    QString sText;
    int32_t lId;
};

// Inserts each entry at the end, its id as the item data.
void Fill(plat::ListControl& arList, std::initializer_list<Entry> aEntries);
// A simple combo as high as its entries plus two lines of the main window's text, so the
// open list shows every entry below the edit field.
void FitRows(plat::ComboBox& arCombo, const frmMain& arMain);

} // namespace SimpleCombo

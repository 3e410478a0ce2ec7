#pragma once
// Filling and sizing of the panels' fixed lists: the simple combos of the zone, room,
// people and misc panels and the fixed drop-down lists.

#include <cstdint>
#include <initializer_list>
#include <QString>

class frmMain;
struct PanelContext;
namespace plat {
class ComboBox;
class Label;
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

// A step caption above a simple combo in the panel frame (the zone, room, people and misc
// panels): both with the tag, the combo filled and fitted to its entries, carrying the
// input kind (0: none).
void LoadCaptioned(PanelContext& arCtx, const QString& asTag, const QString& asCaption,
                   std::initializer_list<Entry> aEntries, int aiInputKind, plat::Label*& arLabel,
                   plat::ComboBox*& arCombo);
// Lays the pair out: the caption at X(left), Y(top), X(width) wide and the given number of
// label heights high; the combo right below it, as wide, keeping its height.
void PlaceCaptioned(const PanelContext& arCtx, plat::Label& arLabel, plat::ComboBox& arCombo,
                    int32_t alLeft, int32_t alTop, int32_t alWidth, int32_t alLabelLines);

} // namespace SimpleCombo

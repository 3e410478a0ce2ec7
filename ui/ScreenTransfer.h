#pragma once
// Screen transfer by table: how a type's panel shows a component's values and reads them
// back, written as one row per value in the order the panel is filled. A row names the
// value's slot (by the program's slot names, never a bare index) and the control that
// shows it; what cannot be said as a plain row (an area record, a rule that ties two
// values) is a step with its own fill and read. Reading runs the rows in the same order.
//
// Filling sets the controls as a user would: a list selection raises the list's click at
// once, whose reaction may refill a later list; so a list comes after the lists that
// decide its entries.

#include <cstdint>
#include <functional>
#include <QString>
#include <variant>
#include <vector>

class CCleaner;
class CItem;
class CPropList;

namespace plat {
class ComboBox;
class ListControl;
class TextBox;
} // namespace plat

namespace ScreenTransfer {

// A control that shows text: a text box or an editable combo box.
using TextControl = std::variant<plat::TextBox*, plat::ComboBox*>;

enum class Kind {
    Text,           // sProps <-> the text as it stands (a slot the item lacks is skipped)
    Whole,          // iProps <-> the text: sFormatLng(blank-for-zero) / lClng
    Whole16,        // iProps <-> the text: sFormatLng, no blank / a 16-bit number; a text
                    // that holds none keeps the stored value
    Decimal2,       // fVal <-> the text: sFormatSng2Dec of the stored value / fCsng
    Choice,         // iProps <-> a property list's choice id; an empty list reports itself
                    // when filled and stores nothing when read
    ChoiceIfFilled, // the same, but an empty list is left alone when filled
    ItemData,       // iProps <-> the item data of the selected entry (entry 0 when the
                    // value is not there; nothing stored while none is selected)
    Position,       // iProps <-> the selected position, -1 for none (a position outside
                    // the list shows no selection)
    Step,           // its own fill and read (either may be empty)
};

struct Row {
    Kind kind = Kind::Step;
    int16_t iSlot = 0;
    TextControl text{};
    CPropList* pChoice = nullptr;
    plat::ListControl* pList = nullptr;
    bool bBlankZero = false;
    std::function<void(CItem&)> fnFill;
    std::function<void(CItem&)> fnRead;
    // Read only while this holds for the item (null: always).
    std::function<bool(const CItem&)> fnReadWhen;
};

Row Text(int16_t aiSlot, TextControl aControl);
Row Whole(int16_t aiSlot, TextControl aControl, bool abBlankZero);
Row Whole16(int16_t aiSlot, TextControl aControl);
Row Decimal2(int16_t aiSlot, TextControl aControl);
Row Choice(int16_t aiSlot, CPropList* apList);
Row ChoiceIfFilled(int16_t aiSlot, CPropList* apList);
Row ItemData(int16_t aiSlot, plat::ListControl* apList);
Row Position(int16_t aiSlot, plat::ListControl* apList);
Row Step(std::function<void(CItem&)> aFill, std::function<void(CItem&)> aRead);
// A row read only while the condition holds.
Row ReadWhen(Row aRow, std::function<bool(const CItem&)> aWhen);

using Table = std::vector<Row>;

// Shows the item's values in the rows' controls, first row first.
void Fill(const Table& arTable, CItem& arItem, const CCleaner& arCleaner);
// Reads the rows' controls into the item, first row first.
void Read(const Table& arTable, CItem& arItem, const CCleaner& arCleaner);

// The helpers of the rows, for steps that need them.
QString sText(const TextControl& arControl);
void SetText(const TextControl& arControl, const QString& asText);

} // namespace ScreenTransfer

/*
 * Moves a component's values between its slots and the panel's controls, driven by a table of
 * rows. Row builders such as Whole or Choice set a kind, a slot and the control, and ReadWhen
 * wraps any row with a condition. Fill walks the table in order and sets the controls from the
 * item. Read walks the same order and writes the controls back, skipping a row whose condition
 * fails. Each kind picks its own format and its own rule for missing controls or empty lists.
 */
#include "ui/ScreenTransfer.h"

#include "model/CItem.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListControl.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/CItemScreen.h"
#include "ui/CPropList.h"

#include <optional>
#include <utility>

namespace ScreenTransfer {

// Either alternative of the variant may be null; then the text reads as empty, and SetText does
// nothing.
QString sText(const TextControl& arControl) {
    return std::visit([](auto* apControl) { return apControl ? apControl->Text() : QString(); },
                      arControl);
}

void SetText(const TextControl& arControl, const QString& asText) {
    std::visit(
        [&asText](auto* apControl) {
            if (apControl)
                apControl->SetText(asText);
        },
        arControl);
}

namespace {

Row Make(Kind aKind, int16_t aiSlot) {
    Row r;
    r.kind = aKind;
    r.iSlot = aiSlot;
    return r;
}

bool bHasText(const TextControl& arControl) {
    return std::visit([](auto* apControl) { return apControl != nullptr; }, arControl);
}

// Selects a stored list position; one outside the list (only a damaged file holds one)
// shows no selection and leaves the stored value alone.
void SelectPosition(plat::ListControl& arList, int32_t alPosition) {
    // For a list of three entries, a stored 3 or -2 clears the selection; the index is set to -1
    // only when something is selected, so a list with no selection is left untouched.
    if (alPosition >= 0 && alPosition < arList.ListCount())
        arList.SetListIndex(alPosition);
    else if (arList.ListIndex() != -1)
        arList.SetListIndex(-1);
}

void FillRow(const Row& r, CItem& arItem, const CCleaner& arCleaner) {
    switch (r.kind) {
    case Kind::Text:
        // A slot at or past the item's string count is skipped, not read.
        if (bHasText(r.text) && r.iSlot < arItem.iSPropsCount())
            SetText(r.text, arItem.sProps(r.iSlot));
        break;
    case Kind::Whole:
        // No control check is needed here, since SetText already ignores a null control.
        SetText(r.text, arCleaner.sFormatLng(arItem.iProps(r.iSlot), r.bBlankZero));
        break;
    case Kind::Whole16:
        SetText(r.text, arCleaner.sFormatLng(arItem.iProps(r.iSlot), false));
        break;
    case Kind::Decimal2:
        // The stored value, not one a mode of the component would compute.
        SetText(r.text, arCleaner.sFormatSng2Dec(arItem.fValStored(r.iSlot), false));
        break;
    case Kind::Choice:
        // Unlike ChoiceIfFilled, this asks for the selection even when the list has no entries.
        if (r.pChoice)
            r.pChoice->SelectThisID(arItem.iProps(r.iSlot));
        break;
    case Kind::ChoiceIfFilled:
        if (r.pChoice && r.pChoice->lCount() > 0)
            r.pChoice->SelectThisID(arItem.iProps(r.iSlot));
        break;
    case Kind::ItemData:
        if (r.pList)
            CItemScreen::SelectListByItemData(*r.pList, arItem.iProps(r.iSlot));
        break;
    case Kind::Position:
        if (r.pList)
            SelectPosition(*r.pList, arItem.iProps(r.iSlot));
        break;
    case Kind::Step:
        if (r.fnFill)
            r.fnFill(arItem);
        break;
    }
}

void ReadRow(const Row& r, CItem& arItem, const CCleaner& arCleaner) {
    // The condition is tested before the kind, so it gates every kind, steps included, and it
    // never affects Fill.
    if (r.fnReadWhen && !r.fnReadWhen(arItem))
        return;
    switch (r.kind) {
    case Kind::Text:
        if (bHasText(r.text) && r.iSlot < arItem.iSPropsCount())
            arItem.SetsProps(r.iSlot, sText(r.text));
        break;
    case Kind::Whole:
        if (bHasText(r.text))
            arItem.SetiProps(r.iSlot, arCleaner.lClng(sText(r.text)));
        break;
    case Kind::Whole16:
        if (!bHasText(r.text))
            break;
        // A text that holds no 16-bit number gives an empty optional, and the stored value stays.
        if (const std::optional<int32_t> v = CItemScreen::iNumber16(sText(r.text)))
            arItem.SetiProps(r.iSlot, *v);
        break;
    case Kind::Decimal2:
        if (bHasText(r.text))
            arItem.SetfVal(r.iSlot, arCleaner.fCsng(sText(r.text)));
        break;
    case Kind::Choice:
    case Kind::ChoiceIfFilled:
        // A list read without entries stores nothing for its value.
        if (r.pChoice && r.pChoice->lCount() > 0)
            arItem.SetiProps(r.iSlot, r.pChoice->lSelectedID());
        break;
    case Kind::ItemData:
        // With no entry selected, ListIndex is negative and the slot keeps its value.
        if (r.pList && r.pList->ListIndex() >= 0)
            arItem.SetiProps(r.iSlot, r.pList->ItemData(r.pList->ListIndex()));
        break;
    case Kind::Position:
        if (r.pList)
            arItem.SetiProps(r.iSlot, r.pList->ListIndex());
        break;
    case Kind::Step:
        if (r.fnRead)
            r.fnRead(arItem);
        break;
    }
}

} // namespace

Row Text(int16_t aiSlot, TextControl aControl) {
    Row r = Make(Kind::Text, aiSlot);
    r.text = aControl;
    return r;
}

Row Whole(int16_t aiSlot, TextControl aControl, bool abBlankZero) {
    Row r = Make(Kind::Whole, aiSlot);
    r.text = aControl;
    r.bBlankZero = abBlankZero;
    return r;
}

Row Whole16(int16_t aiSlot, TextControl aControl) {
    Row r = Make(Kind::Whole16, aiSlot);
    r.text = aControl;
    return r;
}

Row Decimal2(int16_t aiSlot, TextControl aControl) {
    Row r = Make(Kind::Decimal2, aiSlot);
    r.text = aControl;
    return r;
}

Row Choice(int16_t aiSlot, CPropList* apList) {
    Row r = Make(Kind::Choice, aiSlot);
    r.pChoice = apList;
    return r;
}

Row ChoiceIfFilled(int16_t aiSlot, CPropList* apList) {
    Row r = Make(Kind::ChoiceIfFilled, aiSlot);
    r.pChoice = apList;
    return r;
}

Row ItemData(int16_t aiSlot, plat::ListControl* apList) {
    Row r = Make(Kind::ItemData, aiSlot);
    r.pList = apList;
    return r;
}

Row Position(int16_t aiSlot, plat::ListControl* apList) {
    Row r = Make(Kind::Position, aiSlot);
    r.pList = apList;
    return r;
}

Row Step(std::function<void(CItem&)> aFill, std::function<void(CItem&)> aRead) {
    // A step reads and writes through its own functions, so its slot stays 0 and is never used.
    Row r = Make(Kind::Step, 0);
    r.fnFill = std::move(aFill);
    r.fnRead = std::move(aRead);
    return r;
}

Row ReadWhen(Row aRow, std::function<bool(const CItem&)> aWhen) {
    // Only Read tests the condition; Fill shows the row regardless.
    aRow.fnReadWhen = std::move(aWhen);
    return aRow;
}

void Fill(const Table& arTable, CItem& arItem, const CCleaner& arCleaner) {
    for (const Row& r : arTable)
        FillRow(r, arItem, arCleaner);
}

void Read(const Table& arTable, CItem& arItem, const CCleaner& arCleaner) {
    for (const Row& r : arTable)
        ReadRow(r, arItem, arCleaner);
}

} // namespace ScreenTransfer

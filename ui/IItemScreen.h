#pragma once
// The screen half of a component: how a component or a type's template meets its input
// panel. The controller reaches the panels only through this interface, so each program
// installs its own (the residential one lives beside the residential panel builder; the
// commercial program brings another). The panel of a type is made on its first showing
// and kept for the run. The events of panel controls that the controller hands on by tag
// go to the program's rows of the controller's PanelHandlers, not through here.

#include <QString>

class CItem;

namespace plat {
class Control;
} // namespace plat

class IItemScreen {
public:
    virtual ~IItemScreen() = default;

    // Shows the item's stored values in its type's panel (making and laying out the
    // panel first when it is marked for it) and labels the panel tab. The edits this
    // causes never count as the user's: the red marking is off while it writes.
    virtual void XferMyDataToScreen(CItem& arItem) = 0;
    // Lays the item's panel out again at its frame's current size (after the main window
    // was resized); what the panel's controls hold stays as it is.
    virtual void DrawFrame(CItem& arItem) = 0;
    // Reads what the user entered in the item's panel into the item.
    virtual void UpdateMeFromScreen(CItem& arItem) = 0;
    // A list or combo box of the panel was clicked: the item in view reacts (refills
    // dependent lists, remembers the choice) and reports the edit.
    virtual void EV_LstClick(CItem& arItem, plat::Control& arCtl) = 0;
    // Puts the keyboard focus on the first entry of the item's panel; a control that
    // cannot take it is skipped.
    virtual void SetTheFocus(CItem& arItem) = 0;
    // The selected text of the property list with that tag on the item's panel ("" when
    // the panel has no such list).
    virtual QString sSelectedText(CItem& arItem, const QString& asListTag) = 0;
    // Whether the item's panel shows the control with that tag (Change All leaves out the
    // lines and sentences of controls not shown); a screen half that never hides one
    // answers True.
    virtual bool bShown(CItem& arItem, const QString& asTag) {
        (void)arItem;
        (void)asTag;
        return true;
    }
    // The Design Conditions panel's "Use this set ->": copies the chosen city's design
    // data into the panel's boxes.
    virtual void UseThisSet() = 0;
    // Why the entries of the item's panel cannot be stored (a number box whose text is
    // not a value its slot holds, EntryRule), in plain words naming the entry; empty
    // when they can. Add, Change and Change All store nothing while it says why.
    virtual QString sEntryRefusal(CItem& arItem) {
        (void)arItem;
        return {};
    }
    // The entry the item's loads grow with ("area"), named in the refusal of a component
    // whose loads are too large to calculate; empty names none.
    virtual QString sSizeEntry(const CItem& arItem) const {
        (void)arItem;
        return {};
    }
};

// What the screen half asks of the controller while it writes or reads a panel: the
// red marking of unsaved edits and the edit signal itself.
class IEditSignals {
public:
    virtual ~IEditSignals() = default;
    // Whether an edit may turn Add or Change red (switched off while a panel is filled).
    virtual void bACDRedEnabled(bool abRHS) = 0;
    virtual void bEqualsRedEnabled(bool abRHS) = 0;
    // The panel holds an edit not yet stored (True) or none.
    virtual void AdjustRedACD(bool abChanged) = 0;
};

#pragma once
// The program's own reactions to the events of panel controls that the main window and
// the controller do not handle themselves, one handler per event and tag. The controller
// owns the table and fills the rows every program shares (the area and perimeter
// widgets' plus buttons, "Use this set ->"); each program's kit fills its own rows at
// start-up. A tag with no rule has no row: its event does nothing.
//
// A panel builder marks the controls it makes whose event runs such a rule
// (NeedsHandler), so that a check can walk the built panels and find any rule that has
// no handler; every panel button (cmdA) exists to be clicked and needs no mark.

#include <functional>
#include <map>
#include <QString>
#include <utility>

class CItem;

namespace plat {
class ComboBox;
class CommandButton;
class Control;
class Label;
class TextBox;
} // namespace plat

// The events the table dispatches, each of one array of the main window.
enum class PanelEvent {
    BoxChange,    // a right-aligned box (txt3DRt) changed
    WidgetChange, // a box (txtB) of a widget other than the area and perimeter ones changed
    WidgetLeave,  // ... or lost the focus
    ComboLeave,   // an editable combo box (cmb) lost the focus
    Click,        // a panel button (cmdA) was clicked
    DblClick,     // a plain label (lblPlain) outside the area and perimeter widgets
};

class PanelHandlers {
public:
    // apInView: the component or template in view, or null.
    using BoxChangeHandler = std::function<void(CItem* apInView, plat::TextBox&)>;
    using BoxHandler = std::function<void(plat::TextBox&)>;
    using ComboHandler = std::function<void(plat::ComboBox&)>;
    using ButtonHandler = std::function<void(plat::CommandButton&)>;
    using LabelHandler = std::function<void(plat::Label&)>;

    // Who marks a changed box's edit (Add or Change red): the controller, as for every
    // box, or the handler itself (a box that feeds live sums, which mark it when a row
    // is complete).
    enum class EditMark { ByController, ByHandler };

    // Each tag takes one handler per event: a second one is a fault of the program
    // (std::logic_error), as is an empty handler.
    void OnBoxChange(const QString& asTag, BoxChangeHandler aHandler,
                     EditMark aMark = EditMark::ByController);
    void OnWidgetChange(const QString& asTag, BoxHandler aHandler);
    void OnWidgetLeave(const QString& asTag, BoxHandler aHandler);
    void OnComboLeave(const QString& asTag, ComboHandler aHandler);
    void OnClick(const QString& asTag, ButtonHandler aHandler);
    void OnDblClick(const QString& asTag, LabelHandler aHandler);

    // Each runs the handler of the control's tag for its event; false when it has none.
    bool BoxChanged(CItem* apInView, plat::TextBox& arBox) const;
    bool WidgetChanged(plat::TextBox& arBox) const;
    bool WidgetLeft(plat::TextBox& arBox) const;
    bool ComboLeft(plat::ComboBox& arBox) const;
    bool Clicked(plat::CommandButton& arButton) const;
    bool DblClicked(plat::Label& arLabel) const;

    // Whether a change of the box is an edit the controller marks (every box but those
    // whose handler marks it).
    bool bControllerMarksEdit(const plat::TextBox& arBox) const;
    bool bHas(PanelEvent aEvent, const QString& asTag) const;
    // Drops every row (the objects the handlers reach are going).
    void Clear() { mRows.clear(); }

private:
    using Handler = std::function<void(CItem*, plat::Control&)>;
    struct Row {
        Handler handler;
        EditMark mark = EditMark::ByController;
    };
    void Add(PanelEvent aEvent, const QString& asTag, Handler aHandler, EditMark aMark,
             bool abEmpty);
    bool Run(PanelEvent aEvent, CItem* apInView, plat::Control& arCtl) const;

    std::map<std::pair<PanelEvent, QString>, Row> mRows;
};

// Marks a control a panel builder made as one whose event runs a rule of the program's
// table; bNeedsHandler reads the mark back.
void NeedsHandler(plat::Control& arCtl, PanelEvent aEvent);
bool bNeedsHandler(const plat::Control& arCtl, PanelEvent aEvent);

/*
 * Maps each pair of event and control tag to one wrapped handler and its edit-mark rule. Each
 * typed On method wraps its handler in a lambda that casts the generic control back to its own
 * type, then Add stores the row. Each typed run call looks up the control's current tag through
 * Run and returns false when no row matches. A property on each control holds a bit set of the
 * events a builder expects a rule for, so a check can compare those marks with the rows.
 */
#include "ui/PanelHandlers.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"

#include <QVariant>
#include <stdexcept>

namespace {

// The rule marks of a control, one bit per event, kept on the control itself.
constexpr const char* kRuleMarks = "qvPanelRules";

// The event's order gives its bit: BoxChange is 1, WidgetChange 2 and so on up to DblClick at 32,
// so all six fit in one int property.
int iRuleBit(PanelEvent aEvent) {
    return 1 << static_cast<int>(aEvent);
}

} // namespace

void PanelHandlers::Add(PanelEvent aEvent, const QString& asTag, Handler aHandler, EditMark aMark,
                        bool abEmpty) {
    // Each On method tests for an empty handler before wrapping it, because the wrapping lambda is
    // never empty and could not show it here.
    if (abEmpty)
        throw std::logic_error("An empty panel handler for the tag " + asTag.toStdString());
    // emplace leaves an existing row in place and reports false, so the first handler for a pair
    // stays and the second only raises the error.
    const bool bNew =
        mRows.emplace(std::pair(aEvent, asTag), Row{std::move(aHandler), aMark}).second;
    if (!bNew)
        throw std::logic_error("A second panel handler for the tag " + asTag.toStdString());
}

void PanelHandlers::OnBoxChange(const QString& asTag, BoxChangeHandler aHandler, EditMark aMark) {
    const bool bEmpty = !aHandler;
    Add(
        PanelEvent::BoxChange, asTag,
        [h = std::move(aHandler)](CItem* apInView, plat::Control& arCtl) {
            // The cast relies on this event coming only from a text box; the other wrappers also
            // drop the item in view, which only BoxChange passes on.
            h(apInView, static_cast<plat::TextBox&>(arCtl));
        },
        aMark, bEmpty);
}

void PanelHandlers::OnWidgetChange(const QString& asTag, BoxHandler aHandler) {
    const bool bEmpty = !aHandler;
    Add(
        PanelEvent::WidgetChange, asTag,
        [h = std::move(aHandler)](CItem*, plat::Control& arCtl) {
            h(static_cast<plat::TextBox&>(arCtl));
        },
        EditMark::ByController, bEmpty);
}

void PanelHandlers::OnWidgetLeave(const QString& asTag, BoxHandler aHandler) {
    const bool bEmpty = !aHandler;
    Add(
        PanelEvent::WidgetLeave, asTag,
        [h = std::move(aHandler)](CItem*, plat::Control& arCtl) {
            h(static_cast<plat::TextBox&>(arCtl));
        },
        EditMark::ByController, bEmpty);
}

void PanelHandlers::OnComboLeave(const QString& asTag, ComboHandler aHandler) {
    const bool bEmpty = !aHandler;
    Add(
        PanelEvent::ComboLeave, asTag,
        [h = std::move(aHandler)](CItem*, plat::Control& arCtl) {
            h(static_cast<plat::ComboBox&>(arCtl));
        },
        EditMark::ByController, bEmpty);
}

void PanelHandlers::OnClick(const QString& asTag, ButtonHandler aHandler) {
    const bool bEmpty = !aHandler;
    Add(
        PanelEvent::Click, asTag,
        [h = std::move(aHandler)](CItem*, plat::Control& arCtl) {
            h(static_cast<plat::CommandButton&>(arCtl));
        },
        EditMark::ByController, bEmpty);
}

void PanelHandlers::OnDblClick(const QString& asTag, LabelHandler aHandler) {
    const bool bEmpty = !aHandler;
    Add(
        PanelEvent::DblClick, asTag,
        [h = std::move(aHandler)](CItem*, plat::Control& arCtl) {
            h(static_cast<plat::Label&>(arCtl));
        },
        EditMark::ByController, bEmpty);
}

bool PanelHandlers::Run(PanelEvent aEvent, CItem* apInView, plat::Control& arCtl) const {
    // The lookup uses the control's tag as it reads now, so a control retagged after building
    // finds the rows of its new tag.
    const auto it = mRows.find(std::pair(aEvent, arCtl.Tag()));
    if (it == mRows.end())
        return false;
    it->second.handler(apInView, arCtl);
    return true;
}

bool PanelHandlers::BoxChanged(CItem* apInView, plat::TextBox& arBox) const {
    return Run(PanelEvent::BoxChange, apInView, arBox);
}

bool PanelHandlers::WidgetChanged(plat::TextBox& arBox) const {
    return Run(PanelEvent::WidgetChange, nullptr, arBox);
}

bool PanelHandlers::WidgetLeft(plat::TextBox& arBox) const {
    return Run(PanelEvent::WidgetLeave, nullptr, arBox);
}

bool PanelHandlers::ComboLeft(plat::ComboBox& arBox) const {
    return Run(PanelEvent::ComboLeave, nullptr, arBox);
}

bool PanelHandlers::Clicked(plat::CommandButton& arButton) const {
    return Run(PanelEvent::Click, nullptr, arButton);
}

bool PanelHandlers::DblClicked(plat::Label& arLabel) const {
    return Run(PanelEvent::DblClick, nullptr, arLabel);
}

bool PanelHandlers::bControllerMarksEdit(const plat::TextBox& arBox) const {
    const auto it = mRows.find(std::pair(PanelEvent::BoxChange, arBox.Tag()));
    // A box with no BoxChange row counts as controller-marked; only a row registered with
    // ByHandler returns false.
    return it == mRows.end() || it->second.mark == EditMark::ByController;
}

bool PanelHandlers::bHas(PanelEvent aEvent, const QString& asTag) const {
    return mRows.count(std::pair(aEvent, asTag)) > 0;
}

void NeedsHandler(plat::Control& arCtl, PanelEvent aEvent) {
    // A control not yet marked yields 0 from toInt, so the first mark sets only its own bit and
    // later marks add to it.
    arCtl.setProperty(kRuleMarks, arCtl.property(kRuleMarks).toInt() | iRuleBit(aEvent));
}

bool bNeedsHandler(const plat::Control& arCtl, PanelEvent aEvent) {
    return (arCtl.property(kRuleMarks).toInt() & iRuleBit(aEvent)) != 0;
}

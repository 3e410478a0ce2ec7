// The controller's table of panel handlers: one handler per event and tag, run for the
// control of that exact tag only; a second or an empty handler is refused; the marks a
// panel builder sets on its controls, one per event.

#include "ui/PanelHandlers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <stdexcept>

namespace {

TEST(PanelHandlers, RunTheHandlerOfTheControlsExactTagAndEvent) {
    PanelHandlers h;
    QStringList heard;
    h.OnComboLeave("Qty", [&](plat::ComboBox& arBox) { heard << "left " + arBox.Tag(); });
    h.OnClick("Qty", [&](plat::CommandButton& arButton) { heard << "click " + arButton.Tag(); });
    h.OnBoxChange(
        "Rows", [&](CItem*, plat::TextBox& arBox) { heard << "change " + arBox.Tag(); },
        PanelHandlers::EditMark::ByHandler);

    plat::ComboBox qty("cmb", plat::vbComboDropdown), other("cmb", plat::vbComboDropdown);
    qty.SetTag("Qty");
    other.SetTag("qty");
    plat::CommandButton rows("cmdA");
    rows.SetTag("Rows");
    plat::TextBox box("txt3DRt"), plain("txt3DRt");
    box.SetTag("Rows");
    plain.SetTag("Qty");
    plat::Label label("lblPlain");
    label.SetTag("Qty");

    EXPECT_TRUE(h.ComboLeft(qty));
    EXPECT_FALSE(h.ComboLeft(other));  // tags are compared exactly
    EXPECT_FALSE(h.Clicked(rows));     // "Rows" has a change handler only
    EXPECT_FALSE(h.DblClicked(label)); // "Qty" has no double-click handler
    EXPECT_FALSE(h.BoxChanged(nullptr, plain));
    EXPECT_TRUE(h.BoxChanged(nullptr, box));
    EXPECT_EQ(heard, (QStringList{"left Qty", "change Rows"}));

    // The controller marks every changed box's edit but one whose handler does.
    EXPECT_FALSE(h.bControllerMarksEdit(box));
    EXPECT_TRUE(h.bControllerMarksEdit(plain));
    EXPECT_TRUE(h.bHas(PanelEvent::Click, "Qty"));
    EXPECT_FALSE(h.bHas(PanelEvent::WidgetLeave, "Qty"));

    // Cleared, nothing runs.
    h.Clear();
    EXPECT_FALSE(h.ComboLeft(qty));
}

TEST(PanelHandlers, ASecondOrAnEmptyHandlerIsRefused) {
    PanelHandlers h;
    h.OnDblClick("Cap", [](plat::Label&) {});
    EXPECT_THROW(h.OnDblClick("Cap", [](plat::Label&) {}), std::logic_error);
    EXPECT_THROW(h.OnWidgetLeave("Box", {}), std::logic_error);
    EXPECT_FALSE(h.bHas(PanelEvent::WidgetLeave, "Box"));
    // The same tag takes a handler for each other event.
    EXPECT_NO_THROW(h.OnWidgetChange("Cap", [](plat::TextBox&) {}));
}

TEST(PanelHandlers, BuildersMarkEachRuleOfAControl) {
    plat::TextBox box("txtB");
    EXPECT_FALSE(bNeedsHandler(box, PanelEvent::WidgetChange));
    NeedsHandler(box, PanelEvent::WidgetChange);
    NeedsHandler(box, PanelEvent::WidgetLeave);
    EXPECT_TRUE(bNeedsHandler(box, PanelEvent::WidgetChange));
    EXPECT_TRUE(bNeedsHandler(box, PanelEvent::WidgetLeave));
    EXPECT_FALSE(bNeedsHandler(box, PanelEvent::BoxChange));
}

} // namespace

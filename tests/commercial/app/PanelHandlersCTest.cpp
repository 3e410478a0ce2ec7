// The commercial panels' combo boxes reformat by tag when left; the shared main window
// hands the event on (through the controller and the screen half) without a rule of its own.

#include "commercial/app/PanelHandlersC.h"
#include "platform/widgets/ComboBox.h"
#include "ui/CCleaner.h"

#include <gtest/gtest.h>

namespace {

TEST(CommercialPanelEvents, ComboBoxesReformatByTagWhenLeft) {
    struct Case {
        const char* tag;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"LightsWattsPer", "1200", "1,200 "},
        {"LightsBulbs", "3", "3 "},
        {"LightsBulbs", "0", ""},
        {"MiscQuantity", "2.5", "2.5 "},
        {"MiscQuantity", "1500", "1,500 "},
        {"MiscQuantity", "0", ""},
        {"LightsFixtures", "1200", "1200"},
        {"", "1200", "1200"},
    };
    CCleaner cleaner;
    for (const Case& c : cases) {
        plat::ComboBox box("cmb", plat::vbComboDropdown);
        box.SetTag(c.tag);
        box.SetText(c.typed);
        FormatComboOnLeaveC(cleaner, box);
        EXPECT_EQ(box.Text(), c.shown) << c.tag << " " << c.typed;
    }
}

} // namespace

// Everything the commercial program offers reaches a handler: the rules of its panels'
// controls and buttons (the volume widget's among them) and its menu items.

#include "CommercialFixture.h"

#include "commercial/panels/PanelControls.h"
#include "programs/HandlerCheck.h"

namespace commtest {
namespace {

class CommercialHandlers : public CommercialFixture {};

TEST_F(CommercialHandlers, EveryPanelRuleHasItsHandler) {
    CCommercialKit& kit = rCommercialKit(*program);
    handlercheck::BuildEveryPanel(*program, kit.rScreen());
    // The rules are marked where the panels are built.
    const PanelControls& c = kit.rPanels().rControls();
    ASSERT_NE(c.misc.cmbQuantity[0], nullptr);
    ASSERT_TRUE(bNeedsHandler(*c.misc.cmbQuantity[0], PanelEvent::ComboLeave));
    ASSERT_NE(c.lights.txtFixtures[2], nullptr);
    ASSERT_TRUE(bNeedsHandler(*c.lights.txtFixtures[2], PanelEvent::BoxChange));
    const QStringList missing =
        handlercheck::MissingPanelHandlers(Main(), Brain().rPanelHandlers());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

TEST_F(CommercialHandlers, EveryMenuCommandIsRegistered) {
    const QStringList missing = handlercheck::MissingCommands(Main(), CommercialEdition());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

} // namespace
} // namespace commtest

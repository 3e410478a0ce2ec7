// Everything the residential program offers reaches a handler: the rules of its panels'
// controls and buttons, its menu items and the bars under the tree.

#include "programs/HandlerCheck.h"

#include "app/modMain.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ResidentialHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        program = modMain::Main(ResidentialKit());
        program->SetProgramEnd([] {});
    }
    std::unique_ptr<CProgram> program;
};

TEST_F(ResidentialHandlers, EveryPanelRuleHasItsHandler) {
    handlercheck::BuildEveryPanel(*program, rResidentialKit(*program).rItemScreen());
    // The panels and widgets are there: the Design Conditions panel's "Use this set ->"
    // and the entry widgets' plus buttons are among the buttons checked.
    ASSERT_GE(program->rMain().cmdA().Count(), 4);
    const QStringList missing =
        handlercheck::MissingPanelHandlers(program->rMain(), program->rBrain().rPanelHandlers());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

TEST_F(ResidentialHandlers, EveryMenuAndBarCommandIsRegistered) {
    const QStringList missing =
        handlercheck::MissingCommands(program->rMain(), ResidentialEdition());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

} // namespace

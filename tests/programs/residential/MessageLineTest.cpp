// The main window's message line as start-up wires it: the program's help texts, the
// guidance over the tree and the heading's look on the bar.

#include "app/CProgram.h"
#include "app/modMain.h"

#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"

#include <gtest/gtest.h>

namespace {

class MessageLine : public ::testing::Test {
protected:
    void SetUp() override {
        program = modMain::Main(ResidentialKit(ResidentialMsgTexts()));
        program->SetProgramEnd([] {});
    }
    void TearDown() override { program.reset(); }
    frmMain& Main() { return program->rMain(); }
    QString Text() { return Main().lblMsg().Caption(); }
    QString Heading() { return Main().lblMsgHeading().Caption(); }

    std::unique_ptr<CProgram> program;
};

TEST_F(MessageLine, HelpTextOfTheTemplateInView) {
    // Start-up shows the Job template.
    CMsgMngr& msgs = program->rMsgMngr();
    msgs.SetsCtrlTag("jobComment");
    EXPECT_EQ(Heading(), "Adding the Job");
    EXPECT_EQ(Main().lblMsgHeading().ForeColor(), plat::OleColor(0xFF0000)); // blue
    EXPECT_TRUE(Text().endsWith(msgs.rHelpText("defaultjobComment")->sStoredMsg()));
    // The padding is at least as wide as the heading and two blanks in the line's font.
    const QString sPad = Text().left(Text().indexOf(QLatin1String("Use the")));
    EXPECT_TRUE(sPad.trimmed().isEmpty());
    EXPECT_GE(Main().lTextWidth(sPad), Main().lHeadingWidth() + Main().lTextWidth("  "));
    msgs.SetsCtrlTag("NoSuchTag");
    EXPECT_EQ(Heading() + Text(), "");
}

TEST_F(MessageLine, GuidanceOverTheTree) {
    CMsgMngr& msgs = program->rMsgMngr();
    msgs.SetsCtrlTag("Tree");
    EXPECT_EQ(Heading(), "What's Next?");
    EXPECT_TRUE(Text().endsWith("you can use it for private notes about the job."));

    // A Door template under a selected wall names the wall and its room; the underlined
    // Door button says the wall already has one.
    plat::TreeNodes& nodes = Main().Tree().Nodes();
    nodes.Add(QString(), plat::tvwNext, "R", "All Rooms");
    nodes.Add("R", plat::tvwChild, "W", "N Wall");
    nodes.SetSelectedItem(&nodes("W"));
    program->rBrain().SetrObjInView(program->rModel().rAppWide().rDefaultObj(itDoor));
    msgs.SetsCtrlTag("Tree");
    EXPECT_TRUE(Text().endsWith("Does the All Rooms N Wall have a Door?"));
    Main().cmdItemButton()(itDoor).SetFontUnderline(true);
    msgs.SetsCtrlTag("Tree");
    EXPECT_TRUE(Text().endsWith("Does the All Rooms N Wall have another Door?"));

    // Nothing in view: nothing to guide.
    program->rBrain().SetrObjInView(nullptr);
    msgs.SetsCtrlTag("Tree");
    EXPECT_EQ(Heading() + Text(), "");
}

TEST_F(MessageLine, HeadingLiesInFrontOfTheWrappingText) {
    frmMain& f = Main();
    EXPECT_TRUE(f.lblMsgHeading().FontBold());
    EXPECT_TRUE(f.lblMsg().WordWrap());
    EXPECT_EQ(f.lblMsgHeading().Left(), 45);
    EXPECT_EQ(f.lblMsgHeading().Top(), 15);
    EXPECT_EQ(f.picMsg().BackColor(), plat::OleColor(0xC0FFFF)); // pale yellow
    EXPECT_EQ(f.lblMsg().Font(), f.picMsg().Font());
}

} // namespace

// A new job built on the real main window by real pointer and keys: the Job's name typed
// and added, the Design Conditions taken from the built-in catalogue with "Use this set ->"
// and added, a zone and a room added, the room clicked and deleted. After each step the
// tree, the selection and the command buttons are checked. With QV_SCREENSHOT_DIR set,
// each step is saved there as journey-<n>.png for a look by eye.

#include "ResidentialJourney.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "guidance/CMsgMngr.h"
#include "model/CAppWide.h"
#include "panels/CDesignPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CItemScreenR.h"
#include "panels/CJobPanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CZonePanel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/DialogQueue.h"
#include "ui/CPropList.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace realinput {
namespace {

enum : int { itDesign = 2, itJob = 9, itRoom = 12, itWall = 14, itWindow = 15, itZone = 16 };

class ControllerJourney : public ResidentialJourney {
protected:
    void Screenshot(int aiStep) const {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QProcess::execute(
                "import",
                {"-window", "root", QDir(dir).filePath(QString("journey-%1.png").arg(aiStep))});
    }
};

TEST_F(ControllerJourney, NewJobZoneRoomAndDelete) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    Settle(200);

    // 1. The first screen shows the Job template: type the name, Add.
    EXPECT_EQ(sACD(), "A---");
    Click(drawer().rJob().txtJob[0]->Widget());
    Type("Smith");
    ASSERT_TRUE(WaitUntil([&] { return drawer().rJob().txtJob[0]->Text() == "Smith"; }));
    EXPECT_EQ(f().cmdACD()(0).BackColor(), plat::vbRed);
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 1; }));
    EXPECT_EQ(sSelected(), "Smith");
    EXPECT_TRUE(tree().SelectedItem()->Bold());
    EXPECT_EQ(sACD(), "-CD-");
    Screenshot(1);

    // 2. Design Conditions from the catalogue's first city.
    Click(ItemButton(itDesign));
    ASSERT_TRUE(WaitUntil([&] { return sACD() == "A---"; }));
    Click(drawer().rDesign().cmdDesUseThisSet->Widget());
    ASSERT_TRUE(WaitUntil([&] { return !drawer().rDesign().txtDesCity->Text().isEmpty(); }));
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 2; }));
    EXPECT_EQ(sSelected(), "Smith"); // Design owns nothing: the Job stays selected
    Screenshot(2);

    // 3. A zone and a room.
    Click(ItemButton(itZone));
    TypeInto(*drawer().rZone().cmbZoneName, "Upstairs");
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 3; }));
    EXPECT_EQ(sSelected(), "Upstairs");
    Click(ItemButton(itRoom));
    TypeInto(*drawer().rRoom().cmbRoomName, "Bedroom");
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 4; }));
    EXPECT_EQ(sSelected(), "Bedroom");
    EXPECT_EQ(sACD(), "-CD-");
    Screenshot(3);

    // 4. The zone clicked shows the zone; the room clicked and deleted.
    ClickNode("Upstairs");
    ASSERT_TRUE(WaitUntil([&] { return sSelected() == "Upstairs"; }));
    EXPECT_EQ(drawer().rZone().cmbZoneName->Text(), "Upstairs");
    ClickNode("Bedroom");
    ASSERT_TRUE(WaitUntil([&] { return sSelected() == "Bedroom"; }));
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbYes);
    Click(Acd(2));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 3; }));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].sPrompt, "Do you want to DELETE the Bedroom\r\n");
    EXPECT_EQ(sSelected(), "Upstairs");
    EXPECT_EQ(sACD(), "-CD-");
    Screenshot(4);
}

// The message line follows the panel on screen: once the Window panel replaces the Wall
// panel, no point of it answers with the wall's help, however the pointer came there.
TEST_F(ControllerJourney, TheMessageLineShowsTheHelpOfThePanelOnScreen) {
    StartWithJobZoneRoom(QStringLiteral("Smith"), QStringLiteral("Upstairs"),
                         QStringLiteral("Bedroom"));
    if (HasFatalFailure())
        return;
    // The Wall panel, the pointer over its third list, then a wall added and clicked.
    Click(ItemButton(itWall));
    Settle(200);
    CMsgMngr& msgs = mpProgram->rMsgMngr();
    QWidget* sheath = drawer().rWall().rLstWallSheath->rListBox().Widget();
    MoveTo(sheath);
    Settle(150);
    EXPECT_TRUE(msgs.sCtrlTag().startsWith("LstWall")) << msgs.sCtrlTag().toStdString();
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 4; }));
    ClickNode("N Wall");
    ASSERT_TRUE(WaitUntil([&] { return sSelected() == "N Wall"; }));
    Click(ItemButton(itWindow));
    Settle(200);
    // Every point of the panel frame on screen, as the pointer crosses it.
    plat::Frame* pFrame = rResidentialKit(*mpProgram).rItemScreen().CWrFrame(itWindow);
    ASSERT_NE(pFrame, nullptr);
    QWidget* frame = pFrame->Widget();
    QStringList wrong;
    for (int y = 4; y < frame->height(); y += 60) {
        for (int x = 4; x < frame->width(); x += 120) {
            MoveTo(frame, QPoint(x, y));
            Settle(10);
            const QString sTag = msgs.sCtrlTag();
            if (sTag.startsWith("LstWall") || sTag.startsWith("Wall"))
                wrong << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(sTag);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(" | ").toStdString();
    SaveScreen("message-line-window-panel");

    // The window added: at the tree's default width its node shows whole.
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 5; }));
    Settle(200);
    QTreeWidget* pTree = f().Tree().TreeWidgetPtr();
    QTreeWidgetItem* pWindow = nullptr;
    for (QTreeWidgetItemIterator it(pTree); *it; ++it)
        if ((*it)->text(0).contains("Window"))
            pWindow = *it;
    ASSERT_NE(pWindow, nullptr);
    pTree->scrollToItem(pWindow);
    // The column is as wide as its widest row (indentation, image and text): it fits the
    // tree, so no row is clipped and no horizontal bar is needed.
    EXPECT_LE(pTree->header()->sectionSize(0), pTree->viewport()->width())
        << "tree " << pTree->viewport()->width() << " px, item at "
        << pTree->visualItemRect(pWindow).left();
    EXPECT_EQ(pTree->horizontalScrollBar()->maximum(), 0);
    SaveScreen("tree-window-node");
}

} // namespace
} // namespace realinput

// A new job built on the real main window by real pointer and keys: the Job's name typed
// and added, the Design Conditions taken from the built-in catalogue with "Use this set ->"
// and added, a zone and a room added, the room clicked and deleted. After each step the
// tree, the selection and the command buttons are checked. With QV_SCREENSHOT_DIR set,
// each step is saved there as journey-<n>.png for a look by eye.

#include "RealInput.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "panels/CDesignPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CJobPanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CZonePanel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/DialogQueue.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTreeWidget>

namespace realinput {
namespace {

enum : int { itDesign = 2, itJob = 9, itRoom = 12, itZone = 16 };

class ControllerJourney : public ::testing::Test {
protected:
    ControllerJourney() {
        mpProgram = modMain::Main(ResidentialEdition());
        mpProgram->SetProgramEnd([] {});
    }
    ~ControllerJourney() override { mpProgram->rMain().Unload(); }

    frmMain& f() { return mpProgram->rMain(); }
    CDrawerR& drawer() { return mpProgram->rDrawer(); }
    plat::TreeNodes& tree() { return f().Tree().Nodes(); }
    QWidget* Button(int aiType) { return f().cmdItemButton()(aiType).Widget(); }
    QWidget* Acd(int i) { return f().cmdACD()(i).Widget(); }
    QString sACD() {
        QString s;
        const char* letters = "ACDX";
        for (int i = 0; i < 4; ++i)
            s += f().cmdACD()(i).Enabled() ? QChar(letters[i]) : QChar('-');
        return s;
    }
    QString sSelected() {
        const plat::TreeNode* p = tree().SelectedItem();
        return p ? p->Text() : QString();
    }
    void TypeInto(plat::ComboBox& arCombo, const QString& asText) {
        QLineEdit* edit = arCombo.Widget()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        Click(edit);
        Key("ctrl+a");
        Type(asText);
        ASSERT_TRUE(WaitUntil([&] { return arCombo.Text() == asText; }))
            << arCombo.Text().toStdString();
    }
    void ClickNode(const QString& asText) {
        for (plat::TreeNode& n : tree()) {
            if (n.Text() == asText) {
                QTreeWidget* w = f().Tree().TreeWidgetPtr();
                const QRect r = w->visualItemRect(f().Tree().ItemOf(n));
                Click(w->viewport(), QPoint(r.left() + 12, r.center().y()));
                return;
            }
        }
        ADD_FAILURE() << "no node " << asText.toStdString();
    }
    void Screenshot(int aiStep) const {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QProcess::execute(
                "import",
                {"-window", "root", QDir(dir).filePath(QString("journey-%1.png").arg(aiStep))});
    }

    std::unique_ptr<CProgram> mpProgram;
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
    Click(Button(itDesign));
    ASSERT_TRUE(WaitUntil([&] { return sACD() == "A---"; }));
    Click(drawer().rDesign().cmdDesUseThisSet->Widget());
    ASSERT_TRUE(WaitUntil([&] { return !drawer().rDesign().txtDesCity->Text().isEmpty(); }));
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 2; }));
    EXPECT_EQ(sSelected(), "Smith"); // Design owns nothing: the Job stays selected
    Screenshot(2);

    // 3. A zone and a room.
    Click(Button(itZone));
    TypeInto(*drawer().rZone().cmbZoneName, "Upstairs");
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 3; }));
    EXPECT_EQ(sSelected(), "Upstairs");
    Click(Button(itRoom));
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

} // namespace
} // namespace realinput

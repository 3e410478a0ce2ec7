// The road of one request in the real program by real pointer and keys: a new job from
// the job list's "New Job" row, named and added; the Design Conditions with "Use this
// set ->", the Infiltration, a zone and a room added; the room clicked, the Wall button,
// the wall's dimensions typed in feet and inches and added with "+", Add; the results
// tab; the area changed and Change; Delete, Yes. After each step the tree, the command
// buttons and the results are checked (the job file's bytes are the offscreen journey's
// part). With QV_SCREENSHOT_DIR set, each step is saved there as wall-<n>.png.

#include "ResidentialJourney.h"

#include "app/CProgram.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CAreaInfo.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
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
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"
#include "support/DialogQueue.h"
#include "support/LayoutChecks.h"
#include "support/WhenModalShown.h"
#include "ui/CArea.h"
#include "ui/CPropList.h"
#include "ui/CResults.h"
#include "ui/CTempDiff.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTreeWidget>

namespace realinput {
namespace {

enum : int { itDesign = 2, itInfilt = 8, itJob = 9, itRoom = 12, itWall = 14, itZone = 16 };

class WallJourney : public ResidentialJourney {
protected:
    WallJourney() : ResidentialJourney(true) {}

    bool bRed(int i) { return f().cmdACD()(i).BackColor() == plat::vbRed; }
    QString sBold() {
        for (plat::TreeNode& n : tree())
            if (n.Bold())
                return n.Text();
        return QString();
    }
    void ClickTab(int aiIndex) {
        QTabBar* bar = f().TabStrip().TabBar();
        Click(bar, bar->tabRect(aiIndex - 1).center());
    }
    QString sResult(int i) {
        plat::Label* p = mpProgram->rResults().Lines()[static_cast<size_t>(i)];
        return p ? p->Caption() : QString();
    }
    std::shared_ptr<CItem> Newest() {
        std::shared_ptr<CItem> r;
        for (const auto& i : mpProgram->rModel().rAppWide().rBldg())
            r = i;
        return r;
    }
    void Shot(int aiStep) { SaveScreen(QStringLiteral("wall-%1").arg(aiStep)); }
    // Steps 0 to 4: from the job list's "New Job" row to a job with its Design Conditions,
    // Infiltration, a zone "Upstairs" and a room "Bedroom" selected.
    void NewJobToARoom(const std::function<void()>& aBeforeDesignAdd = nullptr) {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);

        // 0. The job list: the "New Job" row clicked, then Load.
        bool bListSeen = false;
        WhenModalShown([&](QWidget* apList) {
            bListSeen = true;
            PickFirstJobListRow([&] { Shot(0); });
            if (apList->isVisible())
                ADD_FAILURE() << "the job list is still up";
        });
        ASSERT_TRUE(mpProgram->OpenFirstJob());
        ASSERT_TRUE(bListSeen);
        Settle(200);
        EXPECT_EQ(sACD(), "A---");

        // 1. The job's name, Add.
        TypeInto(drawer().rJob().txtJob[0]->Widget(), "Smith & Sons");
        EXPECT_TRUE(bRed(0));
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 1; }));
        EXPECT_EQ(sSelected(), "Smith & Sons");
        EXPECT_EQ(sBold(), "Smith & Sons");
        EXPECT_EQ(sACD(), "-CD-");
        EXPECT_FALSE(mpProgram->rDataMgr().sJobFile().isEmpty());
        Shot(1);

        // 2. Design Conditions: "Use this set ->" with the template's city (and whatever the
        // row does to the panel before it is added), Add.
        Click(ItemButton(itDesign));
        ASSERT_TRUE(WaitUntil([&] { return sACD() == "A---"; }));
        Click(drawer().rDesign().cmdDesUseThisSet->Widget());
        ASSERT_TRUE(WaitUntil([&] { return drawer().rDesign().txtDesOutWinter->Text() == "-25"; }));
        if (aBeforeDesignAdd)
            aBeforeDesignAdd();
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 2; }));
        EXPECT_EQ(sSelected(), "Smith & Sons"); // the Design owns nothing
        Shot(2);

        // 3. Infiltration as offered, Add.
        Click(ItemButton(itInfilt));
        ASSERT_TRUE(WaitUntil([&] { return sACD() == "A---"; }));
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 3; }));
        Shot(3);

        // 4. A zone and a room.
        Click(ItemButton(itZone));
        TypeInto(drawer().rZone().cmbZoneName->Widget(), "Upstairs");
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 4; }));
        EXPECT_EQ(sSelected(), "Upstairs");
        Click(ItemButton(itRoom));
        TypeInto(drawer().rRoom().cmbRoomName->Widget(), "Bedroom");
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 5; }));
        EXPECT_EQ(sSelected(), "Bedroom");
        EXPECT_EQ(sBold(), "Bedroom");
        EXPECT_EQ(sACD(), "-CD-");
        Shot(4);
    }
};

TEST_F(WallJourney, NewJobToAWallAddedChangedAndDeleted) {
    NewJobToARoom();
    if (HasFatalFailure())
        return;

    // 5. The room clicked, the Wall button, 12 ft 6 in by 8 ft 0 in added with "+"
    // (100 square feet), Add.
    ClickNode("Bedroom");
    ASSERT_TRUE(WaitUntil([&] { return sACD() == "A---"; }));
    Click(ItemButton(itWall));
    CArea& area = mpProgram->rArea();
    ASSERT_TRUE(WaitUntil([&] { return area.rTxtFt1() && area.rTxtFt1()->Widget()->isVisible(); }));
    TypeInto(area.rTxtFt1()->Widget(), "12");
    TypeInto(area.rTxtIn1()->Widget(), "6");
    TypeInto(area.rTxtFt2()->Widget(), "8");
    TypeInto(area.rTxtIn2()->Widget(), "0");
    Click(area.rCmdPlus()->Widget());
    ASSERT_TRUE(WaitUntil([&] { return area.rTxtArea()->Text().trimmed() == "100"; }))
        << area.rTxtArea()->Text().toStdString();
    EXPECT_TRUE(bRed(0));
    Shot(5);
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 6; }));
    const std::shared_ptr<CItem> wall = Newest();
    ASSERT_EQ(wall->iType(), itWall);
    const QString sWall = wall->sProps(0);
    EXPECT_EQ(sSelected(), sWall);
    EXPECT_EQ(sBold(), sWall);
    EXPECT_EQ(sACD(), "-CD-");
    Shot(6);

    // The results tab: the wall's and the building's loads (worked by hand in the
    // offscreen journey): loss 2,629, gain 775 BTUH.
    ClickTab(2);
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rResults().bResultsVisible(); }));
    EXPECT_EQ(sResult(0), sWall + "  ");
    EXPECT_EQ(sResult(1), "2,629 ");
    EXPECT_EQ(sResult(2), "775 ");
    EXPECT_EQ(sResult(4), "2,629 ");
    EXPECT_EQ(sResult(5), "775 ");
    Shot(7);

    // 6. The area changed to 150, Change: 3,943 and 1,163 BTUH.
    ClickTab(1);
    ASSERT_TRUE(WaitUntil([&] { return area.rTxtArea()->Widget()->isVisible(); }));
    TypeInto(area.rTxtArea()->Widget(), "150");
    EXPECT_TRUE(bRed(1));
    Shot(8);
    Click(Acd(1));
    ASSERT_TRUE(WaitUntil([&] { return !bRed(1); }));
    EXPECT_EQ(sACD(), "-CD-");
    EXPECT_EQ(sResult(1), "3,943 ");
    EXPECT_EQ(sResult(5), "1,163 ");
    Shot(9);

    // 7. Delete, Yes: the room is selected and shown again.
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbYes);
    Click(Acd(2));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 5; }));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].sPrompt, "Do you want to DELETE the " + sWall + "\r\n");
    EXPECT_EQ(sSelected(), "Bedroom");
    EXPECT_EQ(sBold(), "Bedroom");
    EXPECT_EQ(sACD(), "-CD-");
    Shot(10);

    // 8. Two seconds later the job is rewritten; the file before is kept.
    const QString sBackup =
        QFileInfo(mpProgram->rDataMgr().sJobFile()).absoluteDir().filePath("current.bak");
    EXPECT_TRUE(WaitUntil(
        [&] { return !rResidentialKit(*mpProgram).rSaving().tmrSaveFile().Enabled(); }, 4000));
    EXPECT_TRUE(QFileInfo::exists(sBackup));
}

// Entries the calculation cannot hold, typed as a user would: a summer design temperature of
// 999999 is refused key by key and never stored; a wall area of 99999999999 is refused at
// Add with the entry named, and nothing is stored; a digit typed after a formatted area
// joins the number.
TEST_F(WallJourney, EntriesTooLargeAreNeverStoredAndADigitAfterAFormattedNumberJoinsIt) {
    plat::TextBox* pSummer = nullptr;
    NewJobToARoom([&] {
        pSummer = drawer().rDesign().txtDesOutSummer;
        QLineEdit* pEdit = qobject_cast<QLineEdit*>(pSummer->Widget());
        ASSERT_NE(pEdit, nullptr);
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        dialogs.ExpectMsgBox(plat::vbOK);
        Click(pEdit);
        Key("End shift+Home");
        Type("999999");
        ASSERT_TRUE(WaitUntil([&] { return dialogs.Shown().size() == 2; }));
        EXPECT_EQ(dialogs.sLastPrompt(), "The summer outdoor temperature can be at most 32,767.");
        EXPECT_EQ(pEdit->text(), "9999");
        TypeInto(pEdit, "89");
    });
    if (HasFatalFailure())
        return;
    CAppWide::rItem design;
    ASSERT_TRUE(mpProgram->rModel().rAppWide().bGetDesign(design));
    EXPECT_EQ(design->iProps(2), 89);

    ClickNode("Bedroom");
    ASSERT_TRUE(WaitUntil([&] { return sACD() == "A---"; }));
    Click(ItemButton(itWall));
    CArea& area = mpProgram->rArea();
    ASSERT_TRUE(
        WaitUntil([&] { return area.rTxtArea() && area.rTxtArea()->Widget()->isVisible(); }));
    TypeInto(area.rTxtArea()->Widget(), "99999999999");
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return dialogs.Shown().size() == 1; }));
        EXPECT_TRUE(dialogs.sLastPrompt().contains("Check its area"))
            << dialogs.sLastPrompt().toStdString();
    }
    Settle(200);
    EXPECT_EQ(tree().Count(), 5);
    EXPECT_EQ(Newest()->iType(), itRoom);
    Shot(11);

    // The area emptied, 12 ft 6 in by 8 ft 0 in with "+" shows the formatted "100"; a 5
    // typed at its end makes 1005, and that is what Add stores.
    Click(area.rTxtArea()->Widget());
    Key("End shift+Home BackSpace");
    ASSERT_TRUE(WaitUntil([&] { return area.rTxtArea()->Text().isEmpty(); }));
    TypeInto(area.rTxtFt1()->Widget(), "12");
    TypeInto(area.rTxtIn1()->Widget(), "6");
    TypeInto(area.rTxtFt2()->Widget(), "8");
    TypeInto(area.rTxtIn2()->Widget(), "0");
    Click(area.rCmdPlus()->Widget());
    ASSERT_TRUE(WaitUntil([&] { return area.rTxtArea()->Text().trimmed() == "100"; }))
        << area.rTxtArea()->Text().toStdString();
    Click(area.rTxtArea()->Widget());
    Key("End");
    Type("5");
    EXPECT_EQ(area.rTxtArea()->Text().trimmed(), "1005");
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 6; }));
    const std::shared_ptr<CItem> wall = Newest();
    ASSERT_EQ(wall->iType(), itWall);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fArea(), 1005.0f);
    Shot(12);
}

// Settings > Include Partition Wall Choices; on the room's Wall panel "Partition, frame"
// and the cavity "R-13" clicked: the exterior list, refilled with its long list, stands clear
// of the temperature differences ("5. Enter actual temperature difference.") and its last
// entry can be scrolled to and clicked; in the maximised window and the smallest normal
// one. No shown control of the panel covers another. With QV_SCREENSHOT_DIR set, each is
// saved as wall-partition-<window>.png.
TEST_F(WallJourney, PartitionWallListsStandClearOfTheTemperatureDifferences) {
    NewJobToARoom();
    if (HasFatalFailure())
        return;
    ChooseMenuItem(f().Window(), "Settings", "Include Partition Wall Choices");
    ClickNode("Bedroom");
    ASSERT_TRUE(WaitUntil([&] { return sACD() == "A---"; }));
    Click(ItemButton(itWall));
    CWallPanel& wall = drawer().rWall();
    ASSERT_TRUE(WaitUntil([&] { return wall.rLstWallType->rListBox().Widget()->isVisible(); }));
    Settle(150);
    ClickListEntry(wall.rLstWallType->rListBox(), QStringLiteral("Partition, frame"));
    ASSERT_TRUE(WaitUntil([&] { return wall.rWallTempDiff->bVisible(); }));
    plat::ListBox& cavity = wall.rLstWallInsul->rListBox();
    QString sR13;
    for (int i = 0; i < cavity.ListCount(); ++i)
        if (cavity.List(i).startsWith(QStringLiteral("R-13")))
            sR13 = cavity.List(i);
    ASSERT_FALSE(sR13.isEmpty());
    ClickListEntry(cavity, sR13);
    plat::ListBox& exterior = wall.rLstWallSheath->rListBox();
    ASSERT_TRUE(WaitUntil([&] { return exterior.ListCount() >= 9; })) << exterior.ListCount();

    const auto check = [&](const char* asWindow) {
        SCOPED_TRACE(asWindow);
        Settle(300);
        SaveScreen(QStringLiteral("wall-partition-%1").arg(QLatin1String(asWindow)));
        const QWidget* pList = exterior.Widget();
        const QWidget* pTD = wall.rWallTempDiff->rTempDiffFra()->Widget();
        const QRect list(pList->mapTo(pList->window(), QPoint(0, 0)), pList->size());
        const QRect td(pTD->mapTo(pTD->window(), QPoint(0, 0)), pTD->size());
        EXPECT_TRUE(pTD->isVisible());
        EXPECT_FALSE(list.intersects(td)) << "the exterior list ends at " << list.bottom()
                                          << ", the temperature differences start at " << td.top();
        plat::Frame* pFrame = rResidentialKit(*mpProgram).rItemScreen().CWrFrame(itWall);
        ASSERT_NE(pFrame, nullptr);
        for (const std::string& s : layoutchecks::Faults(*pFrame))
            ADD_FAILURE() << s;
        // The last entry scrolled to and clicked.
        ClickListEntry(exterior, exterior.List(exterior.ListCount() - 1));
    };
    check("maximised");
    f().SetWindowState(plat::vbNormal);
    Settle(200);
    ResizeByWindowManager(f().Window(), 320, 240);
    check("smallest");
}

} // namespace
} // namespace realinput

// The duct sizing tool reached as a user reaches it: in the real program with a job of a
// zone and two rooms, Tools > "Size Ducts" chosen with the pointer opens the tool over the
// main window; two rooms checked, two ducts added, Close returns to the main window. Over
// the Results tab, with a room selected, the pointer over the tool's controls shows their
// help on the tool's own message line (the main window's keeps its own) and the CFM box
// takes the digits typed into it. With QV_SHOTS set to a folder, the screen with the tool
// is saved there.

#include "RealInput.h"

#include "app/CBrain.h"
#include "app/CProgram.h"
#include "app/modMain.h"
#include "ducts/CDuctSize.h"
#include "ducts/frmDuct.h"
#include "guidance/CMessage.h"
#include "guidance/CMsgMngr.h"
#include "JourneySteps.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"
#include "ui/CPropList.h"
#include "ui/CResults.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

namespace realinput {
namespace {

class DuctsProgramJourney : public ::testing::Test {
protected:
    DuctsProgramJourney() {
        mpProgram = modMain::Main(ResidentialKit(ResidentialMsgTexts()));
        mpProgram->SetProgramEnd([] {});
        CModel& rModel = mpProgram->rModel();
        const EditionTypeCodes& t = rModel.rCodes();
        auto rJob = Add(t.iJob, QStringLiteral("My House"), nullptr, 10000, 10000);
        rModel.rAppWide().SetsBuildingLUID(rJob->sLUID());
        auto rZone = Add(t.iZone, QStringLiteral("First Floor"), rJob.get(), 10000, 10000);
        Add(t.iRoom, QStringLiteral("Kitchen"), rZone.get(), 7500, 4000);
        Add(t.iRoom, QStringLiteral("Den"), rZone.get(), 2500, 6000);
        // The airflow question answered for the house: 1200 CFM.
        rResidentialKit(*mpProgram).rCFMMgr().iHouseCFM(1200);
    }
    ~DuctsProgramJourney() override { mpProgram->rMain().Unload(); }

    std::shared_ptr<CItem> Add(int aiType, const QString& asName, CItem* apParent, int32_t alLoss,
                               int32_t alSensible) {
        CModel& rModel = mpProgram->rModel();
        auto r = rModel.rNewItem(aiType);
        r->SetsProps(0, asName);
        r->SetlVal(0, alLoss);
        r->SetlVal(2, alSensible);
        rModel.rAppWide().AddToBldg(r);
        plat::TreeNode& node =
            apParent ? rModel.rTree().Add(apParent->sLUID(), plat::tvwChild, r->sLUID(), asName)
                     : rModel.rTree().Add(QString(), plat::tvwLast, r->sLUID(), asName);
        node.SetTag(aiType);
        node.EnsureVisible();
        return r;
    }

    // Clicks an entry of the open drop-down menu by its text.
    static bool ClickMenuEntry(const QString& asText) {
        QMenu* pMenu = nullptr;
        if (!WaitUntil([&] {
                pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return pMenu != nullptr && pMenu->isVisible();
            }))
            return false;
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->text() == asText) {
                Click(pMenu, pMenu->actionGeometry(pAction).center());
                return true;
            }
        }
        return false;
    }

    static void ClickNode(frmDuct& arForm, const QString& asKey) {
        EXPECT_TRUE(ClickTreeItem(arForm.treDuct->TreeWidgetPtr(),
                                  arForm.treDuct->ItemOf(arForm.treDuct->Nodes().Item(asKey)), 40))
            << asKey.toStdString();
    }

    // Opens Tools > "Size Ducts" and runs the steps once the tool is the active window;
    // the steps end by closing it.
    void InTheTool(const std::function<void(frmDuct&)>& aSteps) {
        bool bToolSeen = false;
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* pTool = qobject_cast<QWidget*>(QApplication::activeModalWidget());
            if (!pTool || pTool->windowTitle() != QStringLiteral("Duct Sizing Tool") ||
                !pTool->isActiveWindow())
                return;
            poll->stop();
            poll->deleteLater();
            bToolSeen = true;
            Settle(200);
            CDuctSize* pDuctSize = rResidentialKit(*mpProgram).rCommands().pDuctSize();
            if (!pDuctSize) {
                ADD_FAILURE() << "the tool's window is not known";
                pTool->close();
                return;
            }
            aSteps(pDuctSize->rForm());
            if (pDuctSize->rForm().IsLoaded())
                Click(pDuctSize->rForm().cmdClose->Widget());
        });
        poll->start();
        Key("alt+t");
        ASSERT_TRUE(ClickMenuEntry(QStringLiteral("Size Ducts")));
        EXPECT_TRUE(WaitUntil([&] { return bToolSeen; }, 8000));
        EXPECT_TRUE(WaitUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    }

    std::unique_ptr<CProgram> mpProgram;
};

TEST_F(DuctsProgramJourney, ToolsSizeDuctsOpensTheToolOverTheMainWindow) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    frmMain& rMain = mpProgram->rMain();
    ASSERT_TRUE(ShowActive(rMain.Window())) << LastError().toStdString();

    bool bToolSeen = false;
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* pTool = qobject_cast<QWidget*>(QApplication::activeModalWidget());
        if (!pTool || pTool->windowTitle() != QStringLiteral("Duct Sizing Tool") ||
            !pTool->isActiveWindow())
            return;
        poll->stop();
        poll->deleteLater();
        bToolSeen = true;
        Settle(200);
        CDuctSize* pDuctSize = rResidentialKit(*mpProgram).rCommands().pDuctSize();
        frmDuct* pForm = pDuctSize ? &pDuctSize->rForm() : nullptr;
        if (!pForm) {
            ADD_FAILURE() << "the tool's window is not known";
            pTool->close();
            return;
        }
        ClickNode(*pForm, QStringLiteral("[1]"));
        ClickNode(*pForm, QStringLiteral("[2]"));
        EXPECT_TRUE(WaitUntil([&] { return pForm->txtCFM->Text() == QStringLiteral("1620"); }))
            << pForm->txtCFM->Text().toStdString();
        Click(pForm->cmdAddToReport->Widget());
        ClickNode(*pForm, QStringLiteral("[1]"));
        Click(pForm->cmdAddToReport->Widget());
        EXPECT_TRUE(WaitUntil([&] { return pForm->lstReportSummary->ListCount() == 2; }));
        Settle(200);
        const QString sDir = qEnvironmentVariable("QV_SHOTS");
        if (!sDir.isEmpty())
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"),
                               sDir + QStringLiteral("/ducttool-program.png")});
        Click(pForm->cmdClose->Widget());
    });
    poll->start();

    Key("alt+t");
    ASSERT_TRUE(ClickMenuEntry(QStringLiteral("Size Ducts")));
    EXPECT_TRUE(WaitUntil([&] { return bToolSeen; }, 8000));
    // Back on the main window once the tool has closed.
    EXPECT_TRUE(WaitUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    EXPECT_TRUE(WaitUntil([&] { return rMain.Window()->isActiveWindow(); }, 5000));
}

TEST_F(DuctsProgramJourney, OverTheResultsTheToolShowsItsHelpAndTakesDigits) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    frmMain& rMain = mpProgram->rMain();
    ASSERT_TRUE(ShowActive(rMain.Window())) << LastError().toStdString();
    realinput::ClickNode(rMain.Tree(), QStringLiteral("Kitchen"));
    QTabBar* pTabs = rMain.TabStrip().TabBar();
    Click(pTabs, pTabs->tabRect(1).center());
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rResults().bResultsVisible(); }));
    Settle(200);
    const QString sMainLine = rMain.lblMsg().Caption();

    const CMsgMngr& msgs = mpProgram->rMsgMngr();
    InTheTool([&](frmDuct& f) {
        // Each hover area shows its own help on the tool's line.
        CDuctSize& tool = *rResidentialKit(*mpProgram).rCommands().pDuctSize();
        const std::pair<QWidget*, const char*> areas[] = {
            {f.treDuct->Widget(), "DuctTree"},
            {f.txtCFM->Widget(), "CFMBox"},
            {tool.rLstDuctSpeed()->rListBox().Widget(), "lstDuctSizeSpeed"},
            {f.lstReportSummary->Widget(), "LstDuctReport"},
            {tool.rLstDuctMat()->rListBox().Widget(), "lstDuctSizeMat"},
        };
        for (const auto& [pWidget, sTag] : areas) {
            const QString sHelp = msgs.rHelpText(QString::fromLatin1(sTag))->sStoredMsg();
            MoveTo(pWidget, QPoint(pWidget->width() / 2, pWidget->height() - 6));
            EXPECT_TRUE(WaitUntil([&] { return f.lblMsg->Caption().trimmed() == sHelp; }, 3000))
                << sTag << ": " << f.lblMsg->Caption().toStdString();
            EXPECT_FALSE(f.lblMsgHeading->Caption().isEmpty()) << sTag;
        }
        SaveScreen(QStringLiteral("ducttool-help"));
        EXPECT_EQ(rMain.lblMsg().Caption(), sMainLine);

        // The results are still in view behind the tool; the CFM box takes its digits.
        EXPECT_TRUE(mpProgram->rResults().bResultsVisible());
        Click(f.txtCFM->Widget());
        Type(QStringLiteral("12"));
        EXPECT_TRUE(WaitUntil([&] { return f.txtCFM->Text() == QStringLiteral("12"); }))
            << f.txtCFM->Text().toStdString();
        Type(QStringLiteral("3"));
        EXPECT_TRUE(WaitUntil([&] { return f.txtCFM->Text() == QStringLiteral("123"); }))
            << f.txtCFM->Text().toStdString();
        EXPECT_TRUE(f.cmdAddToReport->Enabled());
    });
    // Back on the main window, its line shows its own help.
    EXPECT_EQ(rMain.lblMsg().Caption(), sMainLine);
}

} // namespace
} // namespace realinput

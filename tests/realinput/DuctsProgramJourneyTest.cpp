// The duct sizing tool reached as a user reaches it: in the real program with a job of a
// zone and two rooms, Tools > "Size Ducts" chosen with the pointer opens the tool over the
// main window; two rooms checked, two ducts added, Close returns to the main window. With
// QV_SHOTS set to a folder, the screen with the tool is saved there.

#include "RealInput.h"

#include "app/CBrain.h"
#include "app/CProgram.h"
#include "app/modMain.h"
#include "ducts/CDuctSize.h"
#include "ducts/frmDuct.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QTreeWidget>

namespace realinput {
namespace {

class DuctsProgramJourney : public ::testing::Test {
protected:
    DuctsProgramJourney() {
        mpProgram = modMain::Main(ResidentialKit());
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

} // namespace
} // namespace realinput

// The commercial program's reports, heading dialog and message line with real input: a
// prepared commercial job in the real program; each report of the Reports menu previewed
// by keys, the preview scrolled with the wheel, one saved to PDF; the heading dialog from
// the Settings menu confirmed with OK; the pointer over the tree brings the guidance, over
// a panel's list its help text.
// With QV_SCREENSHOT_DIR set, pictures of each step are saved there.

#include "JourneySteps.h"
#include "RealInput.h"

#include "app/CHeadingDialog.h"
#include "app/CProgram.h"
#include "app/CSettings.h"
#include "app/frmHeading.h"
#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "guidance/CMsgMngr.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/commercial/CommercialEdition.h"
#include "programs/commercial/CommercialMsgTexts.h"
#include "reports/CReporter.h"
#include "reports/frmPrint.h"
#include "support/CommonDialogQueue.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace realinput {
namespace {

namespace cip = CommItemProps;

QString PdfInfoField(const QString& asFile, const QString& asField) {
    QProcess p;
    p.start("pdfinfo", {asFile});
    if (!p.waitForFinished(30000))
        return QString();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(asField + ":"))
            return line.mid(asField.size() + 1).trimmed();
    }
    return QString();
}

class CommReportsJourney : public ::testing::Test {
protected:
    CommReportsJourney() {
        plat::DeleteSetting(CommercialEdition().sAppName, "HeadingLines");
        mpProgram = modMain::Main(
            std::make_unique<CCommercialKit>(CommercialEdition(), CommercialMsgTexts()));
        mpProgram->SetProgramEnd([] {});
        AddPreparedJob();
    }
    ~CommReportsJourney() override { mpProgram->rMain().Unload(); }

    CCommercialKit& Kit() { return rCommercialKit(*mpProgram); }
    frmPrint& Preview() { return dynamic_cast<frmPrint&>(Kit().rReports().rReporter().rPreview()); }

    std::shared_ptr<CItem> Add(int aiType, const QString& asName,
                               const std::shared_ptr<CItem>& arParent) {
        CModel& model = mpProgram->rModel();
        auto item = model.rNewItem(aiType, QStringLiteral("stored"));
        item->SetsLUID(QStringLiteral("CJ%1").arg(++miId, 10, 10, QChar('0')));
        item->SetsProps(cip::sName, asName);
        model.rAppWide().AddToBldg(item);
        plat::TreeNodes& tree = mpProgram->rMain().Tree().Nodes();
        plat::TreeNode& node =
            arParent ? tree.Add(arParent->sLUID(), plat::tvwChild, item->sLUID(), asName)
                     : tree.Add(QString(), plat::tvwLast, item->sLUID(), asName);
        node.SetTag(aiType);
        return item;
    }
    static void Ids(CItem& arItem, std::initializer_list<int32_t> aIds) {
        int16_t i = 0;
        for (int32_t id : aIds)
            arItem.SetiProps(i++, id);
    }

    // "Main Street Store": design conditions, 1 PM, and 60 walls with a window and a door
    // each, so the by-each-component report runs to several pages; calculated.
    void AddPreparedJob() {
        auto job = Add(ctJob, "Main Street Store", nullptr);
        auto design = Add(ctDesign, "Design Conditions", job);
        design->SetsProps(cip::Design::sLocation, "Dayton");
        Ids(*design, {0, 0, 95, 5, 75, 70, 100, 36, 24, 50});
        Add(ctTime, "1:00 P.M.", job)->SetiProps(cip::Time::iPeakHour, ph1PM);
        for (int i = 1; i <= 60; ++i) {
            auto wall = Add(ctWall, QStringLiteral("Wall %1").arg(i), job);
            Ids(*wall, {1 + i % 7, 1, 1 + i % 2, 1 + i % 8});
            wall->rAreaInfo()->SetfArea(400.0f);
            auto window = Add(ctWindow, "Window", wall);
            Ids(*window, {2, 2, 1, 1, 3});
            window->rAreaInfo()->SetfArea(40.0f);
            auto door = Add(ctDoor, "Door", wall);
            Ids(*door, {1, 4, 6, 1, 4});
            door->rAreaInfo()->SetfArea(20.0f);
        }
        Kit().rCalc().CalcBldgHLHG();
        Kit().rCalc().ErrorCheckBldg();
    }

    // Opens a report by the keys given; inside the modal preview runs aAct, then closes it
    // with the Close button.
    void PreviewByKeys(const QString& asKeys, const std::function<void(frmPrint&)>& aAct) {
        frmPrint& preview = Preview();
        bool ran = false;
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            if (!preview.IsLoaded() || !preview.Visible() || !preview.Window()->isActiveWindow())
                return;
            poll->stop();
            poll->deleteLater();
            ran = true;
            Settle(200);
            aAct(preview);
            Click(preview.cmdClose->Widget());
        });
        poll->start();
        Key(asKeys);
        ASSERT_TRUE(WaitUntil([&] { return ran && !preview.Visible(); }, 20000))
            << asKeys.toStdString();
    }

    std::unique_ptr<CProgram> mpProgram;
    int miId = 0;
};

TEST_F(CommReportsJourney, EachReportPreviewedScrolledAndOneSavedToPdf) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    CReporter& reporter = Kit().rReports().rReporter();
    struct Row {
        const char* sKeys;
        const char* sType;
        const char* sShot;
    };
    const Row rows[] = {
        {"alt+r t", "TotalsOnly", "comm-report-totals"},
        {"alt+r s g", "ByComponentSortedByGain(Commercial)", "comm-report-by-gain"},
        {"alt+r s l", "ByComponentSortedByLoss(Commercial)", "comm-report-by-loss"},
        {"alt+r s n", "ByComponent(Commercial)", "comm-report-not-sorted"},
        {"alt+r c e", "ByEachComponent", "comm-report-each"},
    };
    for (const Row& row : rows) {
        PreviewByKeys(row.sKeys, [&](frmPrint& arPreview) {
            EXPECT_EQ(arPreview.Caption(), "Quorvent Commercial 4.0 Report");
            EXPECT_TRUE(arPreview.cmdPDF->Enabled());
            SaveScreen(row.sShot);
        });
        EXPECT_EQ(reporter.sReportType(), row.sType) << row.sKeys;
    }

    // Each component with square feet: several pages, scrolled with the wheel over the
    // page, then saved to a PDF file (the name offered has no extension yet).
    QTemporaryDir temp;
    const QString file = temp.filePath("Main Street Store.pdf");
    CommonDialogQueue dialogs;
    dialogs.ExpectSave(file);
    int scrolled = -1;
    PreviewByKeys("alt+r c c", [&](frmPrint& arPreview) {
        EXPECT_GT(arPreview.VScrollView->Max(), 0);
        Wheel(arPreview.picView->Widget(), -3);
        WaitUntil([&] { return arPreview.VScrollView->Value() > 0; }, 3000);
        scrolled = arPreview.VScrollView->Value();
        SaveScreen("comm-report-each-sqft-scrolled");
        Click(arPreview.cmdPDF->Widget());
        WaitUntil([&] { return QFile::exists(file); }, 10000);
    });
    EXPECT_EQ(reporter.sReportType(), "ByEachComponentSqFt");
    EXPECT_GT(scrolled, 0);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(PdfInfoField(file, "Page size").contains("letter"));
    EXPECT_GE(PdfInfoField(file, "Pages").toInt(), 3);
    ASSERT_EQ(dialogs.Saves().size(), 1u);
    EXPECT_TRUE(dialogs.Saves()[0].sFileName.endsWith("/Main_Street_Store_ByEachComponentSqFt"))
        << dialogs.Saves()[0].sFileName.toStdString();
    const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QFile::copy(file, QDir(dir).filePath("comm-report-each-sqft.pdf"));
}

TEST_F(CommReportsJourney, HeadingDialogConfirmedWithOK) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    CSettings& settings = mpProgram->rSettings();
    CHeadingDialog& heading = mpProgram->rHeadingDialog();
    Key("alt+s h");
    frmHeading& dialog = heading.rHeadingForm();
    ASSERT_TRUE(WaitUntil([&] { return dialog.IsLoaded() && dialog.Visible(); }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return dialog.Window()->isActiveWindow(); }, 5000));
    Settle(150);
    Click(heading.pRowBox(2)->Widget());
    Type("12 Elm St");
    SaveScreen("comm-heading-dialog");
    Click(heading.pOK()->Widget());
    ASSERT_TRUE(WaitUntil([&] { return !dialog.IsLoaded(); }, 5000));
    EXPECT_EQ(settings.sHeading(2), "12 Elm St");
    EXPECT_EQ(plat::GetSetting(CommercialEdition().sAppName, "HeadingLines", "H2"), "12 Elm St");
}

TEST_F(CommReportsJourney, GuidanceOverTheTree) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    frmMain& f = mpProgram->rMain();
    f.Tree().Nodes().FirstRoot()->SetExpanded(true);
    Settle(150);
    ClickNode(f.Tree(), "Wall 1");
    MoveTo(f.Tree().Widget());
    ASSERT_TRUE(WaitUntil([&] { return f.lblMsgHeading().Caption() == "What's Next?"; }, 5000))
        << f.lblMsgHeading().Caption().toStdString();
    EXPECT_TRUE(f.lblMsg().Caption().trimmed().startsWith("You have the Wall 1 selected."))
        << f.lblMsg().Caption().toStdString();
    SaveScreen("comm-message-line-tree");

    // Over the wall type list of the wall's panel: its help text under the wall's name.
    QWidget* list = nullptr;
    for (const auto& l : f.lst()) {
        if (l->Tag() == "LstWallType" && l->Visible())
            list = l->Widget();
    }
    ASSERT_NE(list, nullptr);
    MoveTo(list);
    ASSERT_TRUE(WaitUntil([&] { return f.lblMsgHeading().Caption() == "Wall 1"; }, 5000))
        << f.lblMsgHeading().Caption().toStdString();
    EXPECT_EQ(f.lblMsg().Caption().trimmed(),
              mpProgram->rMsgMngr().rHelpText("LstWallType")->sStoredMsg());
    SaveScreen("comm-message-line-panel");
}

} // namespace
} // namespace realinput

// A report from the real program's menus: a sample job, Reports > By Room > "Each
// Component, with Selections, Sq Ft" by keys, the preview's "Save to PDF" clicked, and the
// PDF's text against the golden text. With QV_SCREENSHOT_DIR set, the preview is saved
// there as report-preview.png (a whole-screen picture) for a look by eye.

#include "RealInput.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/frmHotWater.h"
#include "programs/residential/ResidentialEdition.h"
#include "reports/frmPrint.h"
#include "support/CommonDialogQueue.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace realinput {
namespace {

// The PDF's text as pdftotext lays it out, today's date taken out.
QString PdfText(const QString& asFile, const QString& asToday) {
    // Runs pdftotext in layout mode with "-" as the output, so the text arrives on standard output
    // instead of in a file, and its columns stay close to the printed page.
    QProcess p;
    p.start("pdftotext", {"-layout", asFile, "-"});
    // If the process does not finish within 30 s, an empty string comes back, and the comparison
    // with the golden text fails instead of the test hanging.
    if (!p.waitForFinished(30000)) {
        return QString();
    }
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The header prints the day's date, so replacing it with the "<date>" marker keeps the golden
    // text valid on any day.
    text.replace(asToday, "<date>");
    text.remove(QChar('\f')); // the page end
    return text;
}

// Each test gets a fresh fixture. The constructor empties the job folder, starts the residential
// program, sets an empty program-end handler and builds the sample job straight into the model and
// tree. The destructor unloads the main form.
class ReportsMenuJourney : public ::testing::Test {
protected:
    ReportsMenuJourney() {
        // Each test's sample job, saved at its end, bears the same id and name: each starts
        // from an empty job folder, where no other file stands under that name.
        QDir(QDir::homePath() + QStringLiteral("/Quorvent Jobs")).removeRecursively();
        mpProgram = modMain::Main(ResidentialKit());
        mpProgram->SetProgramEnd([] {});
        AddSampleJob();
    }
    ~ReportsMenuJourney() override { mpProgram->rMain().Unload(); }

    // Creates an item of the given type, gives it a unique id and puts its name in property 0,
    // then adds it to the building. Its tree node is keyed by that id and tagged with the type,
    // and the parent must already have been added, since its node is found by its id.
    std::shared_ptr<CItem> Add(int aiType, const QString& asName,
                               const std::shared_ptr<CItem>& arParent) {
        CModel& model = mpProgram->rModel();
        auto item = model.rNewItem(aiType, QStringLiteral("stored"));
        // The id is "RJ" followed by the counter zero-padded to ten digits: the first call gives
        // "RJ0000000001", the second "RJ0000000002".
        item->SetsLUID(QStringLiteral("RJ%1").arg(++miId, 10, 10, QChar('0')));
        item->SetsProps(0, asName);
        model.rAppWide().AddToBldg(item);
        plat::TreeNodes& tree = mpProgram->rMain().Tree().Nodes();
        // With a parent the node becomes its child; without one it goes last at the top level, as
        // the job's node does.
        plat::TreeNode& node =
            arParent ? tree.Add(arParent->sLUID(), plat::tvwChild, item->sLUID(), asName)
                     : tree.Add(QString(), plat::tvwLast, item->sLUID(), asName);
        node.SetTag(aiType);
        return item;
    }
    // Writes the loads into value slots 0, 1 and 2. The report prints them as heat loss, latent
    // gain and sensible gain, with total heat gain as sensible plus latent.
    static void Loads(const std::shared_ptr<CItem>& arItem, int32_t alLoss, int32_t alLatent,
                      int32_t alSensible) {
        arItem->SetlVal(0, alLoss);
        arItem->SetlVal(1, alLatent);
        arItem->SetlVal(2, alSensible);
    }

    // "My House": one zone, one room with a wall; loads set by hand.
    void AddSampleJob() {
        const EditionTypeCodes& c = mpProgram->rModel().rCodes();
        // Properties 1 and 8 print together as "12 Elm St", and properties 3, 4 and 5 print as
        // "Dayton, OH 45402" in the golden text.
        auto job = Add(c.iJob, "My House", nullptr);
        job->SetsProps(1, "12");
        job->SetsProps(8, "Elm St");
        job->SetsProps(3, "Dayton");
        job->SetsProps(4, "OH");
        job->SetsProps(5, "45402");
        auto design = Add(c.iDesign, "Design", job);
        design->SetsProps(1, "Dayton");
        // Slot i takes values[i - 2], so slot 2 gets 91 and slot 8 gets 50. The golden text shows
        // 91 and -1 as outdoor summer and winter, 75 and 70 as indoor summer and winter, 99 as
        // grains and 50 as relative humidity.
        const int32_t values[] = {91, -1, 75, 70, 99, 2, 50}; // whole numbers 2 to 8
        for (int16_t i = 2; i <= 8; ++i) {
            design->SetiProps(i, values[i - 2]);
        }
        auto infilt = Add(c.iInfilt, "Infiltration", job);
        infilt->SetiProps(0, 2);
        // The report prints slot 1 as the winter air changes (1.2) and slot 0 as the summer ones
        // (.5).
        infilt->SetfVal(0, 0.5f);
        infilt->SetfVal(1, 1.2f);
        auto zone = Add(c.iZone, "First Floor", job);
        auto room = Add(c.iRoom, "All Rooms", zone);
        auto wall = Add(c.iWall, "North wall", room);
        wall->SetiProps(0, 1);
        wall->SetiProps(1, 3);
        wall->SetiProps(2, 1);
        wall->SetiProps(3, 8);
        // This area prints on the wall's line as 100 sq.ft.
        wall->rAreaInfo()->SetfArea(100.0f);
        // The loads are set by hand, not calculated, so each level carries the same figures. Whole
        // House, First Floor and All Rooms all print 18,400 + 2,100 = 20,500 gain and 45,230 loss,
        // and the wall's figures are not summed into them.
        for (const auto& item : {job, zone, room}) {
            Loads(item, 45230, 2100, 18400);
        }
        // The room's slot 4 prints as the 5,000 heat loss on its Infiltration line.
        room->SetlVal(4, 5000);
        // Prints as the wall's line: 189 sensible, 0 latent, 189 total gain and 560 loss.
        Loads(wall, 560, 0, 189);
    }

    std::unique_ptr<CProgram> mpProgram;
    // Counts ids for Add. Each test builds a new fixture, so each one starts again from
    // RJ0000000001.
    int miId = 0;
};

TEST_F(ReportsMenuJourney, ByRoomFromTheMenuSavedToPdf) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    // The cast yields null if the reporter's preview is some other form, and the assertion then
    // stops the test before any of its buttons are used.
    auto* preview =
        dynamic_cast<frmPrint*>(&rResidentialKit(*mpProgram).rReports().rReporter().rPreview());
    ASSERT_NE(preview, nullptr);

    QTemporaryDir temp;
    const QString file = temp.filePath("My House.pdf");
    CommonDialogQueue dialogs;
    // Queues this path as the answer to the save prompt, so Save to PDF writes here without anyone
    // choosing a file.
    dialogs.ExpectSave(file);
    bool journeyRan = false;
    // The preview is modal: the rest of the journey runs inside it.
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        // Input waits until the preview is loaded, shown and active, so clicks reach it and not
        // another window; until then each tick returns and the timer tries again 20 ms later.
        if (!preview->IsLoaded() || !preview->Visible() || !preview->Window()->isActiveWindow()) {
            return;
        }
        // Stopping first keeps the body to one run. Settle and WaitUntil turn the event loop,
        // where further timeouts would otherwise start it again.
        poll->stop();
        poll->deleteLater();
        // Lets the outer wait tell a preview that opened and closed from one that never showed,
        // since both are invisible.
        journeyRan = true;
        Settle(200);
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QProcess::execute("import",
                              {"-window", "root", QDir(dir).filePath("report-preview.png")});
        }
        Click(preview->cmdPDF->Widget());
        // The wait's result is not checked: if no file appears, the preview still closes and the
        // PDF comparison below fails.
        WaitUntil([&] { return QFile::exists(file); }, 5000);
        // Closing the preview ends its modal loop, so the Key call that opened it returns.
        Click(preview->cmdClose->Widget());
    });
    poll->start();
    // Alt+R opens Reports, R its By Room submenu and F the report entry, as a user would by keys.
    Key("alt+r");
    Key("r");
    Key("f");
    ASSERT_TRUE(WaitUntil([&] { return journeyRan && !preview->Visible(); }, 15000));
    EXPECT_EQ(rResidentialKit(*mpProgram).rReports().rReporter().iReportSubKind(), 6);

    // A raw string, so every space of pdftotext's layout is compared exactly; "<date>" stands
    // where PdfText put it.
    const QString golden = QStringLiteral(
        R"(Page 1                          Residential Heat Loss and Heat Gain Calculation                                                         <date>
                                             In accordance with ACCA Manual J


For:                    My House
                        12 Elm St
                        Dayton, OH 45402

Design Conditions:      Dayton
         Indoor:                                                                                  Outdoor:
         Summer temperature:                    75                                                Summer temperature:          91
         Winter temperature:                    70                                                Winter temperature:          -1
         Relative humidity:                     50                                                Summer grains of moisture: 99
                                                                                                  Daily temperature range:Medium

Building Component                                                  Sensible                       Latent                    Total            Total
                                                                       Gain                         Gain                 Heat Gain       Heat Loss
                                                                     (BTUH)                       (BTUH)                   (BTUH)          (BTUH)

Whole House                        0 sq.ft.                            18,400                        2,100                  20,500          45,230
                                                                                                                        ( 1.5 tons )
First Floor                                           18,400            2,100                                                 20,500        45,230
   All Rooms                    0 sq.ft.              18,400            2,100                                                 20,500        45,230
      Infiltration                                         0                0                                                      0         5,000
      - Tightness: Avg.; Winter ACH: 1.2 ; Summer ACH: .5
      North wall             100 sq.ft.                  189                0                                                     189          560
      - Wood frame, with sheathing, siding or brick; R-13   4 in.; none


Whole House                        0 sq.ft.                            18,400                        2,100                  20,500          45,230
                                                                                                                        ( 1.5 tons )




Quorvent Residential 4.0                                   by Ostrowand Ltd.
                       Load calculations are estimates only, actual loads may vary due to weather and construction differences.
)");
    // The date text comes from the same reports object that printed the header, so the replacement
    // matches its form.
    const QString today = rResidentialKit(*mpProgram).rReports().sShortDate();
    EXPECT_EQ(PdfText(file, today).toStdString(), golden.toStdString());
}

// The baseboard report from the Tools menu: the dialog over the preview takes digits only,
// stays open on Alt+F4 and Esc, and hands its values over on Enter.
TEST_F(ReportsMenuJourney, BaseboardDialogOverThePreview) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    CReporter& reporter = rResidentialKit(*mpProgram).rReports().rReporter();
    auto* preview = dynamic_cast<frmPrint*>(&reporter.rPreview());
    ASSERT_NE(preview, nullptr);
    frmHotWater& dialog = rResidentialKit(*mpProgram).rResReports().rHotWater();
    // The poll body works in two phases: asked turns true once the dialog has been handled, and
    // shown once the preview after it has been reached.
    bool asked = false;
    bool shown = false;
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        if (!asked) {
            if (!dialog.IsLoaded() || !dialog.Visible() || !dialog.Window()->isActiveWindow()) {
                return;
            }
            asked = true;
            Settle(150);
            EXPECT_TRUE(mpProgram->rMain().bDialogOpen());
            // Clear each list's default with Backspace, as a user does.
            Key("End BackSpace BackSpace BackSpace");
            Type("5x80");
            Key("Tab");
            // The second list gets two Backspaces and then 15, the safety value checked at the
            // end.
            Key("End BackSpace BackSpace");
            Type("15");
            // Neither Alt+F4 nor Escape may close the dialog; the checks after the pause confirm
            // it is still loaded and visible.
            Key("alt+F4");
            Key("Escape");
            Settle(150);
            EXPECT_TRUE(dialog.IsLoaded() && dialog.Visible());
            EXPECT_EQ(dialog.cmbBTUHPFt->Text(), "580");
            const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
            if (!dir.isEmpty()) {
                QProcess::execute("import",
                                  {"-window", "root", QDir(dir).filePath("baseboard-dialog.png")});
            }
            // Return hands the values over. The early return lets the preview phase start on a
            // later tick, once the preview is active.
            Key("Return");
            return;
        }
        if (!preview->IsLoaded() || !preview->Visible() || !preview->Window()->isActiveWindow()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        shown = true;
        Settle(150);
        Click(preview->cmdClose->Widget());
    });
    poll->start();
    Key("alt+t");
    Key("Return"); // the first item: "Hot Water Baseboard Sizing"
    ASSERT_TRUE(WaitUntil([&] { return shown && !preview->Visible(); }, 15000));
    // 580 and 15 are the numbers typed, with the x dropped.
    EXPECT_EQ(rResidentialKit(*mpProgram).rResReports().rBodies().iBbBTUH(), 580);
    EXPECT_EQ(rResidentialKit(*mpProgram).rResReports().rBodies().iBbSafety(), 15);
    // After Return the dialog is unloaded, not only hidden.
    EXPECT_FALSE(dialog.IsLoaded());
}

// Reports > By Room > a level, all with the pointer as a user does without keys: the
// submenu opens under a window manager; in the preview the wheel over the page scrolls it
// whatever has the focus, and a scroll bar takes the wheel under the pointer.
TEST_F(ReportsMenuJourney, ByRoomFromTheMenuWithThePointerAndTheWheelScrolls) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    auto* preview =
        dynamic_cast<frmPrint*>(&rResidentialKit(*mpProgram).rReports().rReporter().rPreview());
    ASSERT_NE(preview, nullptr);
    // The menu bar is found among the main window's children. Actions are matched by their text,
    // including the & before the keyboard letter, and the last match is kept.
    auto* bar = mpProgram->rMain().Window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* reports = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == "&Reports")
            reports = a;
    ASSERT_NE(reports, nullptr);
    QAction* byRoom = nullptr;
    for (QAction* a : reports->menu()->actions())
        if (a->text() == "By &Room")
            byRoom = a;
    ASSERT_TRUE(byRoom && byRoom->menu());

    bool journeyRan = false;
    // Both start at -1, so a wheel step that never happened fails the checks at the end.
    int iAfterPage = -1, iAfterBar = -1;
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        if (!preview->IsLoaded() || !preview->Visible() || !preview->Window()->isActiveWindow())
            return;
        poll->stop();
        poll->deleteLater();
        journeyRan = true;
        Settle(200);
        // The focus stays on a button; the wheel goes over the page, then over the bar.
        EXPECT_GT(preview->VScrollView->Max(), 0);
        // -1 scrolls down, so the value rises from 0. The focus stays on a button, so this shows
        // the page takes the wheel without having the focus.
        Wheel(preview->picPaper->Widget(), -1);
        WaitUntil([&] { return preview->VScrollView->Value() > 0; }, 3000);
        iAfterPage = preview->VScrollView->Value();
        Wheel(preview->VScrollView->Widget(), 1); // back up, over the bar itself
        // The results of these waits are not checked; the recorded values are checked after the
        // preview closes.
        WaitUntil([&] { return preview->VScrollView->Value() < iAfterPage; }, 3000);
        iAfterBar = preview->VScrollView->Value();
        SaveScreen("report-preview-wheel");
        Click(preview->cmdClose->Widget());
    });
    poll->start();
    // The pointer clicks the centre of the Reports entry in the bar, then the centre of By Room in
    // the menu once it is open.
    Click(bar, bar->actionGeometry(reports).center());
    ASSERT_TRUE(WaitUntil([&] { return reports->menu()->isVisible(); }, 5000));
    QMenu* pReports = reports->menu();
    Click(pReports, pReports->actionGeometry(byRoom).center());
    ASSERT_TRUE(WaitUntil([&] { return byRoom->menu()->isVisible(); }, 5000))
        << "the By Room submenu did not open with the pointer";
    SaveScreen("reports-menu-by-room");
    QMenu* pLevels = byRoom->menu();
    Click(pLevels, pLevels->actionGeometry(pLevels->actions().value(0)).center());
    ASSERT_TRUE(WaitUntil([&] { return journeyRan && !preview->Visible(); }, 15000));
    EXPECT_EQ(rResidentialKit(*mpProgram).rReports().rReporter().iReportSubKind(), 1);
    EXPECT_GT(iAfterPage, 0);
    // A value below the one after the page step shows that the bar itself took the upward wheel.
    EXPECT_LT(iAfterBar, iAfterPage);
}

} // namespace
} // namespace realinput

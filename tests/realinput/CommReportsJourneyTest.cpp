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
#include "platform/widgets/Dialogs.h"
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
#include "support/DialogQueue.h"
#include "support/RealWindows.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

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

// Runs aStep in the next active modal window of the class W once it is up, from a timer: a
// modal window runs its own loop, so what the user does in it is queued before it opens.
template <class W> void WhenActive(std::function<void(W*)> aStep) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, aStep] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible() || QApplication::activeWindow() != window)
            return;
        poll->stop();
        poll->deleteLater();
        Settle(200);
        aStep(window);
    });
    poll->start();
}

QByteArray Contents(const QString& asFile) {
    QFile file(asFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// Reports > Total Only > Save to PDF, and in the save window's list the Each Component
// report saved before is clicked, then Save, by the real pointer: the question comes over
// the save window, modal (a click on the save window's Cancel does nothing), No focused;
// Return answers No, the file is kept byte for byte and the save window stays. Clicked
// again, Save, Yes: the Total Only report takes its place.
TEST_F(CommReportsJourney, SavingOverAnExistingReportAsksFirst) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(mpProgram->rMain().Window())) << LastError().toStdString();
    QTemporaryDir temp;
    mpProgram->rSettings().SaveReportPdfDir(temp.path());
    const QString sName = QStringLiteral("Main_Street_Store_ByEachComponent.pdf");
    const QString each = temp.filePath(sName);
    const QByteArray older("%PDF-1.4 the Each Component report saved before");
    {
        QFile file(each);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    const RealWindows real;
    const QString sQuestion = sName + QStringLiteral(" already exists. Do you want to replace it?");

    struct Seen {
        std::string sText;
        bool bOverTheSaveWindow = false, bFocusOnNo = false, bStillUpAfterCancel = false;
    };
    std::vector<Seen> seen;
    bool bOpenAfterNo = false, bKeptAfterNo = false, bSaveWindowSeen = false;
    PreviewByKeys("alt+r t", [&](frmPrint& arPreview) {
        WhenActive<QFileDialog>([&](QFileDialog* apSave) {
            bSaveWindowSeen = true;
            const QPointer<QFileDialog> save(apSave);
            QAbstractItemView* files = nullptr;
            for (const char* sView : {"listView", "treeView"})
                if (auto* v = save->findChild<QAbstractItemView*>(QString::fromLatin1(sView));
                    v && v->isVisible())
                    files = v;
            auto* box = save->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            auto* name = save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const auto row = [&]() -> QModelIndex {
                const QModelIndex root = files->rootIndex();
                for (int i = 0; i < files->model()->rowCount(root); ++i)
                    if (files->model()->index(i, 0, root).data().toString() == sName)
                        return files->model()->index(i, 0, root);
                return {};
            };
            // Each question: what it shows, checked, then answered by aAnswer.
            const auto question = [&](std::function<void(QMessageBox*)> aAnswer) {
                WhenActive<QMessageBox>([&, aAnswer](QMessageBox* apBox) {
                    Seen s;
                    s.sText = apBox->text().toStdString();
                    // The save window's child, its transient for the window manager.
                    s.bOverTheSaveWindow =
                        apBox->parentWidget() == save && apBox->isModal() &&
                        apBox->windowHandle() &&
                        apBox->windowHandle()->transientParent() == save->windowHandle();
                    s.bFocusOnNo = QApplication::focusWidget() == apBox->button(QMessageBox::No);
                    if (seen.empty())
                        SaveScreen(QStringLiteral("save-window-replace-question"));
                    // A click on the save window behind does nothing: the box stays, active.
                    Click(box->button(QDialogButtonBox::Cancel));
                    Settle(300);
                    s.bStillUpAfterCancel =
                        WaitUntil([&] { return apBox->isActiveWindow(); }, 2000) &&
                        apBox->isVisible() && save && save->isVisible() &&
                        QApplication::activeModalWidget() == apBox;
                    seen.push_back(s);
                    aAnswer(apBox);
                });
            };
            const auto pickAndSave = [&] {
                ASSERT_TRUE(WaitUntil([&] { return row().isValid(); })) << "no file listed";
                Click(files->viewport(), files->visualRect(row()).center());
                ASSERT_TRUE(WaitUntil([&] { return name->text() == sName; }))
                    << name->text().toStdString();
                Click(box->button(QDialogButtonBox::Save));
            };
            const auto steps = [&] {
                ASSERT_TRUE(files && box && name && box->button(QDialogButtonBox::Save));
                question([](QMessageBox*) { Key(QStringLiteral("Return")); });
                pickAndSave();
                bOpenAfterNo = WaitUntil([&] {
                    return seen.size() == 1 && save && save->isVisible() &&
                           QApplication::activeModalWidget() == save;
                });
                bKeptAfterNo = Contents(each) == older;
                ASSERT_TRUE(bOpenAfterNo) << "the save window closed without asking";
                SaveScreen(QStringLiteral("save-window-after-no"));
                question([](QMessageBox* apBox) { Click(apBox->button(QMessageBox::Yes)); });
                pickAndSave();
                WaitUntil([&] { return !save || !save->isVisible(); }, 5000);
            };
            steps();
            if (save && save->isVisible()) // a failed step leaves no window waiting
                save->reject();
        });
        Click(arPreview.cmdPDF->Widget());
        WaitUntil([&] { return Contents(each) != older; }, 10000);
    });
    ASSERT_TRUE(bSaveWindowSeen);
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.sText, sQuestion.toStdString());
        EXPECT_TRUE(s.bOverTheSaveWindow);
        EXPECT_TRUE(s.bFocusOnNo);
        EXPECT_TRUE(s.bStillUpAfterCancel);
    }
    EXPECT_TRUE(bOpenAfterNo);
    EXPECT_TRUE(bKeptAfterNo);
    // The Total Only report is now the file.
    EXPECT_NE(Contents(each), older);
    EXPECT_FALSE(PdfInfoField(each, "Pages").isEmpty());
    EXPECT_EQ(Kit().rReports().rReporter().sReportType(), "TotalsOnly");
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList{sName});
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

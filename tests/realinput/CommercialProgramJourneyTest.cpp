// The commercial program as its user meets it: the real executable, started with an
// empty home on a private X display and driven by real pointer and key input only. What
// it did is read from what a user could see: its windows by their titles, its job folder
// and its files. No hook reaches into the program.
//
// Where a click lands is learnt first from a model of the same main window: this test
// starts the commercial program in its own process, maximised on the same display, reads
// where the item buttons, the Add button and the tree's rows stand, and hides it before
// the executable starts (the window manager maximises both alike; the test checks it).
//
// The manual is opened by the desktop as for any user: the desktop's opener on the
// program's path is a stand-in that notes what it was handed.

#include "RealInput.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "calc/EnumsR.h"
#include "commercial/app/CCommercialKit.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CItemScreenC.h"
#include "model/CAppWide.h"
#include "model/CAreaInfo.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TreeView.h"
#include "programs/commercial/CommercialEdition.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <map>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#ifndef QV_COMMERCIAL_EXE
#error "QV_COMMERCIAL_EXE names the program under test"
#endif

namespace {

using namespace realinput;

enum : int { kDesign = 1, kJob = 6, kTime = 12, kWall = 13 };

// Where the user's clicks go, in screen pixels, learnt from the model window.
struct Layout {
    QRect window;                 // the maximised main window's client area
    std::map<int, QPoint> button; // item button centres by type code
    QPoint add;                   // the Add button
    QPoint firstRow;              // the tree's first row (the Job)
    int iRowHeight = 0;
};

QPoint Centre(QWidget* apWidget) {
    return apWidget->mapToGlobal(apWidget->rect().center());
}

// The ids of the windows whose title is exactly the text.
QStringList Windows(const QString& asTitle) {
    QByteArray out;
    if (!Xdo({"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(asTitle) + "$"},
             &out))
        return {};
    return QString::fromLatin1(out).split('\n', Qt::SkipEmptyParts);
}

bool WindowShown(const QString& asTitle, int aiMs = 15000) {
    return WaitUntil([&] { return !Windows(asTitle).isEmpty(); }, aiMs);
}

bool WindowGone(const QString& asTitle, int aiMs = 15000) {
    return WaitUntil([&] { return Windows(asTitle).isEmpty(); }, aiMs);
}

// The client area of the window on the screen, as the X server has it.
QRect Geometry(const QString& asId) {
    QByteArray out;
    if (asId.isEmpty() || !XTool("xwininfo", {"-id", asId}, &out))
        return {};
    QMap<QString, int> v;
    for (const QString& line : QString::fromLatin1(out).split('\n', Qt::SkipEmptyParts)) {
        const qsizetype i = line.indexOf(':');
        if (i > 0)
            v[line.left(i).trimmed()] = line.mid(i + 1).trimmed().toInt();
    }
    return QRect(v["Absolute upper-left X"], v["Absolute upper-left Y"], v["Width"], v["Height"]);
}

// Chooses the item of the File menu that many places below its first, key by key.
void FileMenu(int aiBelowFirst) {
    Key("alt+f");
    Settle(300);
    for (int i = 0; i < aiBelowFirst; ++i) {
        Key("Down");
        Settle(120);
    }
    Key("Return");
}

QStringList JobFiles(const QString& asFolder) {
    return QDir(asFolder).entryList({"*_*.hdb"}, QDir::Files, QDir::Name);
}

QByteArray Bytes(const QString& asPath) {
    QFile f(asPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CommercialProgram : public ::testing::Test {
protected:
    // Starts the model program and prepares a job: Warehouse with its Design Conditions,
    // its Time of Peak Load and two walls. Returns the job file; fills the layout.
    QString PrepareModelAndJob(Layout& arLayout) {
        auto model = modMain::Main(std::make_unique<CCommercialKit>(CommercialEdition()));
        model->SetProgramEnd([] {});
        frmMain& f = model->rMain();
        EXPECT_TRUE(WaitUntil([&] { return f.Window()->isActiveWindow(); }));
        Settle(300);
        CBrain& brain = model->rBrain();
        CAppWide& store = model->rModel().rAppWide();
        plat::TreeNodes& tree = f.Tree().Nodes();
        auto add = [&](plat::TreeNode* apOwner, int aiType, const QString& asName) {
            if (apOwner) {
                brain.ForgetLastClickedNode();
                tree.SetSelectedItem(apOwner);
                brain.EV_TreeNodeClick(*apOwner);
            }
            brain.EV_ItemButtonClick(f.cmdItemButton()(aiType));
            CItem& tmpl = *store.rDefaultObj(aiType);
            tmpl.SetsProps(0, asName);
            if (CAreaInfo* pArea = tmpl.rAreaInfo())
                pArea->SetfArea(400);
            // A wall is named by its direction.
            if (aiType == kWall)
                tmpl.SetiProps(CommItemProps::Wall::iDirection,
                               asName.startsWith('S') ? dirS : dirN);
            // Shown again, so Add reads these values back from the panel.
            rCommercialKit(*model).rScreen().XferMyDataToScreen(tmpl);
            brain.EV_AddCurrentObj();
        };
        add(nullptr, kJob, "Warehouse");
        plat::TreeNode* pJob = tree.FirstRoot();
        add(pJob, kDesign, "Design Conditions");
        add(pJob, kTime, "4:00 P.M.");
        add(pJob, kWall, "N Wall");
        add(pJob, kWall, "S Wall");
        const QString sFile = model->rDataMgr().sJobFile();
        // The layout: as the job list leaves a loaded job.
        brain.EV_StartNewJob();
        EXPECT_TRUE(model->rDataMgr().bLoadJob(QFileInfo(sFile).fileName()));
        Settle(300);
        arLayout.window = QRect(f.Window()->mapToGlobal(QPoint(0, 0)), f.Window()->size());
        for (int t = 0; t <= 14; ++t)
            arLayout.button[t] = Centre(f.cmdItemButton()(t).Widget());
        arLayout.add = Centre(f.cmdACD()(0).Widget());
        QTreeWidget* pTree = f.Tree().TreeWidgetPtr();
        const QRect first = pTree->visualItemRect(pTree->topLevelItem(0));
        const QRect second = pTree->visualItemRect(pTree->itemBelow(pTree->topLevelItem(0)));
        arLayout.firstRow =
            pTree->viewport()->mapToGlobal(QPoint(first.left() + 40, first.center().y()));
        arLayout.iRowHeight = second.top() - first.top();
        const QString sCopy = mPrepared.filePath(QFileInfo(sFile).fileName());
        QFile::remove(sCopy);
        EXPECT_TRUE(QFile::copy(sFile, sCopy));
        f.Hide();
        Settle(200);
        model.reset();
        return sCopy;
    }
    QTemporaryDir mPrepared;
    // The walls a job file holds, read by a commercial program of this test's own.
    QStringList WallsIn(const QString& asFile) {
        auto reader = modMain::Main(std::make_unique<CCommercialKit>(CommercialEdition()));
        reader->SetProgramEnd([] {});
        reader->rMain().Hide();
        const QString sName = QFileInfo(asFile).fileName();
        const QString sHere = reader->rSettings().sJobDir() + sName;
        QFile::remove(sHere);
        QFile::copy(asFile, sHere);
        QStringList walls;
        if (reader->rDataMgr().bLoadJob(sName)) {
            for (const auto& r : reader->rModel().rAppWide().rBldg())
                if (r->iType() == kWall)
                    walls << r->sProps(0);
        }
        walls.sort();
        reader->rMain().Unload();
        return walls;
    }
};

TEST_F(CommercialProgram, AFirstRunFromTheJobListToExit) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    Layout layout;
    const QString sPrepared = PrepareModelAndJob(layout);
    ASSERT_GT(layout.iRowHeight, 0);

    // The program's own empty home.
    QTemporaryDir run;
    ASSERT_TRUE(run.isValid());
    const QString sHome = run.path() + "/home";
    QDir().mkpath(sHome);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", sHome);
    env.insert("XDG_CONFIG_HOME", run.path() + "/config");
    env.insert("XDG_DATA_HOME", run.path() + "/data");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(QV_COMMERCIAL_EXE), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString sJobs = sHome + "/Quorvent Jobs/Commercial 4/";
    const QString sMain = QStringLiteral("Quorvent Commercial 4.0.70A");
    const QString sList = QStringLiteral("Quorvent Commercial 4.0");

    // The job list over the maximised main window, on the first run.
    ASSERT_TRUE(WindowShown(sList)) << "no job list";
    ASSERT_TRUE(WindowShown(sMain)) << "no main window";
    Settle(500);
    EXPECT_EQ(Geometry(Windows(sMain).value(0)), layout.window)
        << "the model window and the program's are laid out alike";
    SaveScreen("commercial-joblist");
    // "New Job" is the chosen row and Load the default button.
    Key("Return");
    ASSERT_TRUE(WindowGone(sList)) << "the job list stayed";
    Settle(300);
    SaveScreen("commercial-first-screen");

    // Every item button in turn (only the Job's is on), then Add: the Job's file.
    for (int t : CommercialEdition().aiTypeOrder)
        ClickScreen(layout.button[t]);
    ClickScreen(layout.add);
    ASSERT_TRUE(WaitUntil([&] { return JobFiles(sJobs).size() == 1; })) << "no job file";
    const QString sNewJob = sJobs + JobFiles(sJobs).value(0);
    // Walking the Job node: the Job, then the templates of its types in turn.
    for (int i = 0; i < 4; ++i) {
        ClickScreen(layout.firstRow);
        Settle(600); // no double click
    }

    // Each menu opens and closes.
    for (const char* menu : {"alt+f", "alt+r", "alt+t", "alt+s", "alt+h"}) {
        Key(menu);
        Settle(250);
        if (QString(menu) == "alt+r")
            SaveScreen("commercial-menu");
        Key("Escape");
        Settle(150);
    }

    // Open Existing Job: the job list again, sorted by name: "New Job", the job just made
    // (no name yet), the prepared one.
    ASSERT_TRUE(QFile::copy(sPrepared, sJobs + QFileInfo(sPrepared).fileName()));
    FileMenu(1); // Open Existing Job
    ASSERT_TRUE(WindowShown(sList)) << "Open Existing Job showed no job list";
    Settle(300);
    // The "Name" option (at 90, 1845 twips in the window) sorts and gives the list the
    // focus.
    const QRect list = Geometry(Windows(sList).value(0));
    ClickScreen(list.topLeft() + QPoint((90 + 150) / 15, (1845 + 127) / 15));
    Settle(200);
    Key("Home Down Down");
    Settle(200);
    Key("Return");
    ASSERT_TRUE(WindowGone(sList)) << "the prepared job did not load";
    Settle(500);
    SaveScreen("commercial-loaded-tree");

    // The north wall (fourth row: Job, Design, Time, N Wall) goes with the Delete key.
    const QString sWarehouse = sJobs + QFileInfo(sPrepared).fileName();
    ClickScreen(layout.firstRow + QPoint(0, 3 * layout.iRowHeight));
    Settle(300);
    Key("Delete");
    ASSERT_TRUE(WindowShown("Warning!")) << "no question before the delete";
    Key("alt+y");
    ASSERT_TRUE(WindowGone("Warning!"));
    Settle(300);

    // Make a Copy: a new file beside the old one, and the note that says so.
    const QStringList before = JobFiles(sJobs);
    FileMenu(2); // Make a Copy of This Job
    ASSERT_TRUE(WindowShown("Make A Copy")) << "no note of the copy";
    Key("Return");
    ASSERT_TRUE(WindowGone("Make A Copy"));
    ASSERT_TRUE(WaitUntil([&] { return JobFiles(sJobs).size() == before.size() + 1; }));
    QString sCopy;
    for (const QString& s : JobFiles(sJobs))
        if (!before.contains(s))
            sCopy = sJobs + s;
    const QByteArray copyBytes = Bytes(sCopy);
    EXPECT_TRUE(copyBytes.contains("Warehouse [Copy 1]"));

    // Start New Job writes nothing.
    const QByteArray oldBytes = Bytes(sWarehouse);
    FileMenu(0); // Start New Job
    Settle(500);
    EXPECT_EQ(Bytes(sCopy), copyBytes);

    // Exit writes the defaults file and ends the program.
    const QString sDefaults = sJobs + "sysres/sys4000.hdb";
    ASSERT_TRUE(QFile::exists(sDefaults));
    ASSERT_TRUE(QFile::remove(sDefaults));
    FileMenu(3); // Exit
    // (The run may have ended already while this test handled its events.)
    const bool bEnded = WaitUntil([&] { return program.state() == QProcess::NotRunning; }, 15000);
    EXPECT_TRUE(bEnded) << "the program did not end";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(sDefaults));

    // What the files hold: the north wall gone from the job, the copy without it too.
    EXPECT_EQ(Bytes(sWarehouse), oldBytes);
    EXPECT_EQ(WallsIn(sWarehouse), QStringList({"S Wall"}));
    EXPECT_EQ(WallsIn(sCopy), QStringList({"S Wall"}));
    EXPECT_TRUE(QFileInfo::exists(sNewJob));
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(3000);
    }
}

// View Manual, from the menu bar by its access key and from the Help menu, hands the
// desktop the manual the build made beside the executable.
TEST_F(CommercialProgram, ViewManualOpensTheManualBesideTheProgram) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    const QString sManual = QFileInfo(QStringLiteral(QV_COMMERCIAL_EXE)).absolutePath() +
                            "/Manual for Commercial 4.0.pdf";
    ASSERT_TRUE(Bytes(sManual).startsWith("%PDF-")) << "the build made no manual";

    QTemporaryDir run;
    ASSERT_TRUE(run.isValid());
    const QString sHome = run.path() + "/home";
    const QString sBin = run.path() + "/bin";
    const QString sOpened = run.path() + "/opened";
    QDir().mkpath(sHome);
    QDir().mkpath(sBin);
    {
        QFile opener(sBin + "/xdg-open");
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$QV_OPENED\"\n");
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", sHome);
    env.insert("XDG_CONFIG_HOME", run.path() + "/config");
    env.insert("XDG_DATA_HOME", run.path() + "/data");
    env.insert("PATH", sBin + ":" + env.value("PATH"));
    env.insert("QV_OPENED", sOpened);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(QV_COMMERCIAL_EXE), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString sMain = QStringLiteral("Quorvent Commercial 4.0.70A");
    const QString sList = QStringLiteral("Quorvent Commercial 4.0");
    ASSERT_TRUE(WindowShown(sList)) << "no job list";
    Key("Return"); // New Job
    ASSERT_TRUE(WindowGone(sList)) << "the job list stayed";
    ASSERT_TRUE(WindowShown(sMain));
    Settle(500);

    const auto opened = [&] {
        return QString::fromUtf8(Bytes(sOpened)).split('\n', Qt::SkipEmptyParts);
    };
    Key("alt+v"); // the menu bar's View Manual
    EXPECT_TRUE(WaitUntil([&] { return opened().size() == 1; })) << "the menu bar's View Manual";
    Key("alt+h");
    Settle(300);
    Key("Down"); // below Watch Instructional Videos
    Settle(120);
    Key("Return");
    EXPECT_TRUE(WaitUntil([&] { return opened().size() == 2; })) << "Help > View Manual";
    // No message came up: the main window is the active one.
    EXPECT_TRUE(Windows("Quorvent Commercial 4").isEmpty());
    for (const QString& sLine : opened())
        EXPECT_EQ(QUrl::fromEncoded(sLine.toUtf8()).toLocalFile(), sManual) << sLine.toStdString();

    FileMenu(3); // Exit
    EXPECT_TRUE(WaitUntil([&] { return program.state() == QProcess::NotRunning; }, 15000));
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(3000);
    }
}

} // namespace

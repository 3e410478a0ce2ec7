// A job whose file lacks a change, met by real pointer and keys on the residential program's
// real main window, its job files over disk steps that can fill: a job with a zone, a room
// and two walls; the disk full, Tools > Rotate Building > Clockwise > 90 Degrees, whose save
// fails and says so; File > Exit and the window manager's close box each show the defaults
// file's refusal and then, as the job's one box, "Change Not Saved" in a modal box over the
// main window, with why the Job cannot be saved on a line of its own (the refusal is not said
// again), answered No: the job stays open, rotated.
// With room on the disk again, a wall changed with Change writes the whole job, and File >
// Exit asks nothing and ends the program; started again, the job list opens the job as it
// was shown. With QV_SCREENSHOT_DIR set, each question is saved there as it stood, before
// and after a click on the main window behind it.
//
// And one box for one refusal: a new job in a Job Folder that may not be written, its Job
// added (refused, said in one box) and the two-second save waited out: no second box, and
// the next click on the main window lands there; a zone refused the same, one box more;
// then with the folder to be written but the disk full, a room whose record fits (no box,
// at the Add or at the save after it) and a room refused (one box, none after it). Leaving
// after the refused adds, by File > Exit and by File > Start New Job, shows one box each:
// the question, with why on a line of its own.

#include "ResidentialJourney.h"

#include "app/CProgram.h"
#include "app/CSaving.h"
#include "app/CSettings.h"
#include "app/modMain.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CAreaInfo.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "panels/CDrawerR.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialMsgTexts.h"
#include "support/DialogQueue.h"
#include "support/FailingSteps.h"
#include "support/RefusingKit.h"
#include "ui/CArea.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <utility>

namespace realinput {
namespace {

const QString kQuestionTitle = QStringLiteral("Change Not Saved");
const QString kSaveFailedStart = QStringLiteral("The Job could not be saved");

// The residential kit with its job files over disk steps the journey can fill.
using FailingDiskKit = RefusingKit<CResidentialKit>;

// For its life, every message box the program shows is met as a user meets it: once it is
// up, its title and text are kept, and the answer given acts in it by real input once it
// is the active window. A box the answer leaves open is closed after a while, so the row
// fails on what it finds instead of waiting in the box's loop.
class MessageBoxes {
public:
    using Answer = std::function<void(QMessageBox&)>;
    explicit MessageBoxes(Answer aAnswer) : mAnswer(std::move(aAnswer)) {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
        mTimer.start(20);
    }
    QStringList titles;
    QStringList texts;

private:
    void Poll() {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (mbAnswering || !pBox || !pBox->isVisible())
            return;
        mbAnswering = true;
        const QPointer<QMessageBox> box(pBox);
        titles << box->windowTitle();
        texts << box->text();
        if (!WaitUntil([&] { return !box || box->isActiveWindow(); }, 5000))
            ADD_FAILURE() << "the box \"" << box->windowTitle().toStdString()
                          << "\" never became the active window";
        Settle(150);
        if (box)
            mAnswer(*box);
        if (!WaitUntil([&] { return !box || !box->isVisible(); }, 5000)) {
            ADD_FAILURE() << "the box \"" << box->windowTitle().toStdString()
                          << "\" stayed open after its answer";
            box->reject();
        }
        mbAnswering = false;
    }

    Answer mAnswer;
    QTimer mTimer;
    bool mbAnswering = false;
};

// The X window ids, bottom first, as the window manager stacks its clients.
QList<quint64> StackingOrder() {
    QByteArray output;
    QList<quint64> ids;
    if (!XTool(QStringLiteral("xprop"),
               {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}, &output))
        return ids;
    const QString sList = QString::fromLocal8Bit(output).section(QLatin1Char('#'), 1);
    for (const QString& sId : sList.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << sId.trimmed().toULongLong(nullptr, 16);
    return ids;
}

// The window the window manager holds active (0 when it says none).
quint64 XActiveWindow() {
    QByteArray output;
    if (!Xdo({QStringLiteral("getactivewindow")}, &output))
        return 0;
    return output.trimmed().toULongLong();
}

class UnsavedChangeJourney : public ResidentialJourney {
protected:
    UnsavedChangeJourney() : ResidentialJourney(&Start, true) {
        // The program's own message boxes come up as the user meets them.
        plat::SetDialogHooks({}, {});
        mpProgram->SetProgramEnd([this] { ++miEnded; });
    }
    ~UnsavedChangeJourney() override {
        // Whatever the row came to, the disk has room again, so leaving asks nothing.
        if (mpProgram) {
            files().bFailLargeWrites = files().bNoRoom = false;
            files().sNoWriteFolder.clear();
            // The main window unloads after this object is gone: its end counts nothing here.
            mpProgram->SetProgramEnd([] {});
        }
        InstallStrictDialogHooks();
    }

    static std::unique_ptr<CProgram> Start() {
        return modMain::Main(std::make_unique<FailingDiskKit>(ResidentialMsgTexts()));
    }
    FailingDataMgr& files() { return static_cast<FailingDataMgr&>(mpProgram->rDataMgr()); }
    CArea& area() { return mpProgram->rArea(); }
    QByteArray JobFileBytes() {
        QFile file(mpProgram->rDataMgr().sJobFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The walls' names and areas, in the store's order ("E Wall 100").
    QStringList Walls() {
        QStringList as;
        for (const auto& r : mpProgram->rModel().rAppWide().rBldg())
            if (r->iType() == itWall)
                as << QStringLiteral("%1 %2")
                          .arg(r->sProps(0))
                          .arg(r->rAreaInfo() ? r->rAreaInfo()->fArea() : -1.0f);
        return as;
    }
    bool bNodeShown(const QString& asText) {
        for (const plat::TreeNode& node : tree())
            if (node.Text() == asText)
                return true;
        return false;
    }

    // The room clicked, the Wall button, the compass clicked at the point, the area typed,
    // Add: waits until the tree shows the wall.
    void AddWall(const QString& asRoom, QPoint aCompass, int aiDir, const QString& asArea) {
        ClickNode(asRoom);
        ASSERT_TRUE(WaitUntil([&] { return sSelected() == asRoom; }));
        Click(ItemButton(itWall));
        ASSERT_TRUE(WaitUntil(
            [&] { return area().rPicCompass() && area().rPicCompass()->Widget()->isVisible(); }));
        Click(area().rPicCompass()->Widget(), aCompass);
        ASSERT_TRUE(WaitUntil([&] { return area().iDir() == aiDir; })) << area().iDir();
        TypeInto(area().rTxtArea()->Widget(), asArea);
        const int iBefore = tree().Count();
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    }

    // Tools > Rotate Building > Clockwise > 90 Degrees, each menu opened by the pointer.
    void RotateClockwise90() {
        QMenuBar* pBar = f().Window()->findChild<QMenuBar*>();
        ASSERT_NE(pBar, nullptr);
        const auto find = [](const QList<QAction*>& aActions, const QString& asText) {
            for (QAction* a : aActions)
                if (a->text().remove(QLatin1Char('&')) == asText)
                    return a;
            return static_cast<QAction*>(nullptr);
        };
        QAction* pTools = find(pBar->actions(), QStringLiteral("Tools"));
        ASSERT_TRUE(pTools && pTools->menu());
        QAction* pRotate = find(pTools->menu()->actions(), QStringLiteral("Rotate Building"));
        ASSERT_TRUE(pRotate && pRotate->menu());
        QAction* pClockwise = find(pRotate->menu()->actions(), QStringLiteral("Clockwise"));
        ASSERT_TRUE(pClockwise && pClockwise->menu());
        QAction* p90 = find(pClockwise->menu()->actions(), QStringLiteral("90 Degrees"));
        ASSERT_NE(p90, nullptr);
        Click(pBar, pBar->actionGeometry(pTools).center());
        ASSERT_TRUE(WaitUntil([&] { return pTools->menu()->isVisible(); }));
        for (const auto& [pMenu, pStep] :
             {std::pair{pTools->menu(), pRotate}, std::pair{pRotate->menu(), pClockwise}}) {
            Click(pMenu, pMenu->actionGeometry(pStep).center());
            ASSERT_TRUE(WaitUntil([&] { return pStep->menu()->isVisible(); }))
                << pStep->text().toStdString() << " did not open";
        }
        QMenu* pDegrees = pClockwise->menu();
        Click(pDegrees, pDegrees->actionGeometry(p90).center());
    }

    // What the user meets in "Change Not Saved": a modal box over the main window, the
    // active window as the window manager holds it, No its default and its focus; a click
    // on a node of the tree behind it changes nothing and leaves the box on top. Saved as
    // <asShot>.png and <asShot>-after-click.png. abNeverSaved: the job has no file yet, and
    // the question says the whole Job is lost, naming the file it would be saved as. asWhy:
    // why the Job cannot be saved, which the question gives on a line of its own.
    void ExpectAModalQuestionOverTheMainWindow(QMessageBox& arBox, const QString& asShot,
                                               const QString& asWhy, bool abNeverSaved = false) {
        QWidget* pMain = f().Window();
        QAbstractButton* pNo = arBox.button(QMessageBox::No);
        ASSERT_NE(pNo, nullptr);
        EXPECT_NE(arBox.button(QMessageBox::Yes), nullptr);
        const QString sFile =
            abNeverSaved ? mpProgram->rDataMgr().sNamedPath() : mpProgram->rDataMgr().sJobFile();
        EXPECT_FALSE(sFile.isEmpty());
        EXPECT_TRUE(arBox.text().contains(":\n" + sFile + "\n")) << arBox.text().toStdString();
        EXPECT_FALSE(asWhy.isEmpty());
        EXPECT_TRUE(arBox.text().contains("\n\n" + asWhy + "\n\nIf you leave the Job now"))
            << arBox.text().toStdString() << "\nwithout the line: " << asWhy.toStdString();
        EXPECT_TRUE(arBox.text().endsWith(
            abNeverSaved ? QStringLiteral("Leave the Job and lose all of it?")
                         : QStringLiteral("Leave the Job without the change?")))
            << arBox.text().toStdString();
        EXPECT_NE(arBox.windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeWindow(), &arBox);
        EXPECT_EQ(XActiveWindow(), quint64(arBox.winId()));
        EXPECT_EQ(arBox.defaultButton(), pNo);
        EXPECT_EQ(QApplication::focusWidget(), pNo);
        // Over the main window: its child for the window manager, and stacked above it.
        ASSERT_NE(arBox.windowHandle(), nullptr);
        EXPECT_EQ(arBox.windowHandle()->transientParent(), pMain->windowHandle());
        EXPECT_TRUE(pMain->frameGeometry().contains(arBox.frameGeometry().center()));
        const auto expectOnTop = [&](const char* asWhen) {
            const QList<quint64> stack = StackingOrder();
            const qsizetype iBox = stack.indexOf(quint64(arBox.winId()));
            const qsizetype iMain = stack.indexOf(quint64(pMain->winId()));
            EXPECT_GE(iMain, 0) << asWhen;
            EXPECT_GT(iBox, iMain) << asWhen << ": the box is not stacked above the main window";
        };
        expectOnTop("shown");
        // Everything the box holds lies inside it: no word of its text and no button cut.
        for (QWidget* pChild : arBox.findChildren<QWidget*>()) {
            if (!pChild->isVisible() || pChild->parentWidget() != &arBox)
                continue;
            EXPECT_TRUE(arBox.rect().contains(pChild->geometry()))
                << pChild->metaObject()->className() << " runs out of the box";
        }
        for (QLabel* pLabel : arBox.findChildren<QLabel*>()) {
            if (!pLabel->isVisible() || pLabel->text().isEmpty() || !pLabel->wordWrap())
                continue;
            EXPECT_GE(pLabel->height(), pLabel->heightForWidth(pLabel->width()))
                << "the text is cut: " << pLabel->text().toStdString();
        }
        SaveScreen(asShot);

        // A click on a node of the tree behind the box, outside it: nothing happens.
        QTreeWidget* pTree = f().Tree().TreeWidgetPtr();
        const QString sBefore = sSelected();
        const std::shared_ptr<CItem> inView = mpProgram->rBrain().rObjInView();
        QTreeWidgetItem* pTarget = nullptr;
        QPoint at;
        for (plat::TreeNode& node : tree()) {
            QTreeWidgetItem* pItem = f().Tree().ItemOf(node);
            const QRect rect = pTree->visualItemRect(pItem);
            const QPoint point(rect.left() + 12, rect.center().y());
            if (node.Text() != sBefore && rect.isValid() &&
                pTree->viewport()->rect().contains(point) &&
                !arBox.frameGeometry().contains(pTree->viewport()->mapToGlobal(point))) {
                pTarget = pItem;
                at = point;
                break;
            }
        }
        ASSERT_NE(pTarget, nullptr) << "no node of the tree lies clear of the box";
        Click(pTree->viewport(), at);
        Settle(300);
        EXPECT_EQ(sSelected(), sBefore) << "the click behind the box selected a node";
        EXPECT_EQ(mpProgram->rBrain().rObjInView(), inView);
        EXPECT_TRUE(arBox.isVisible());
        EXPECT_TRUE(WaitUntil([&] { return arBox.isActiveWindow(); }, 2000))
            << "the main window took the box's place as the active window";
        EXPECT_EQ(XActiveWindow(), quint64(arBox.winId()));
        expectOnTop("after a click on the main window");
        SaveScreen(asShot + QStringLiteral("-after-click"));
    }

    // The job stays open after "Change Not Saved" was answered No: the main window up, the
    // walls as rotated, the file without the change.
    void ExpectTheJobStillOpen(const QByteArray& ayFile, const char* asWhen) {
        ASSERT_TRUE(f().IsLoaded() && f().Window()) << asWhen;
        EXPECT_TRUE(f().Window()->isVisible()) << asWhen;
        EXPECT_EQ(miEnded, 0) << asWhen;
        EXPECT_TRUE(bNodeShown(QStringLiteral("E Wall"))) << asWhen;
        EXPECT_TRUE(bNodeShown(QStringLiteral("S Wall"))) << asWhen;
        EXPECT_FALSE(bNodeShown(QStringLiteral("N Wall"))) << asWhen;
        EXPECT_TRUE(mpProgram->rDataMgr().bChangeUnsaved()) << asWhen;
        EXPECT_EQ(JobFileBytes(), ayFile) << asWhen;
        EXPECT_TRUE(WaitUntil([&] { return f().Window()->isActiveWindow(); }, 3000)) << asWhen;
    }

    // What leaving on a full disk showed: the defaults file's save failed, said as it
    // always was, then the one box of the job's, the question: the job's refusal, said at
    // its command, is not said again.
    static void ExpectSaidThenAsked(const MessageBoxes& arBoxes) {
        const std::string sAll = arBoxes.texts.join(" | ").toStdString();
        ASSERT_EQ(arBoxes.texts.size(), 2) << sAll;
        EXPECT_TRUE(arBoxes.texts[0].startsWith(QStringLiteral("Cannot save the defaults")))
            << sAll;
        EXPECT_EQ(arBoxes.titles[1], kQuestionTitle) << sAll;
    }
    // Why a refusal said the Job could not be saved: the reason and the place it names, the
    // two lines after its first.
    static QString sWhyOf(const QString& asRefusal) {
        return asRefusal.split(QLatin1Char('\n')).mid(1, 2).join(QLatin1Char('\n'));
    }

    // A box answered as the user would: "Change Not Saved" by arOnQuestion where one is
    // set, any other by its OK button (a box without one fails the row and is escaped).
    static void OkOrAsk(QMessageBox& arBox, const std::function<void(QMessageBox&)>& arOnQuestion) {
        if (arBox.windowTitle() == kQuestionTitle && arOnQuestion) {
            arOnQuestion(arBox);
        } else if (QAbstractButton* pOk = arBox.button(QMessageBox::Ok)) {
            Click(pOk);
        } else {
            ADD_FAILURE() << "unlooked-for question: " << arBox.text().toStdString();
            Key(QStringLiteral("Escape"));
        }
    }

    int miEnded = 0;
};

TEST_F(UnsavedChangeJourney, LeavingAskedAndRefusedTillTheFileHoldsTheChange) {
    // 1. A job, a zone, a room and two walls: north 100 and east 80 square feet.
    StartWithJobZoneRoom(QStringLiteral("Smith"), QStringLiteral("Upstairs"),
                         QStringLiteral("Bedroom"));
    if (HasFatalFailure())
        return;
    AddWall(QStringLiteral("Bedroom"), QPoint(30, 5), 8, QStringLiteral("100"));
    if (HasFatalFailure())
        return;
    AddWall(QStringLiteral("Bedroom"), QPoint(55, 25), 6, QStringLiteral("80"));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Walls(), QStringList({"N Wall 100", "E Wall 80"}));
    // The whole job written after the last Add, before the disk fills.
    plat::Timer& saveTimer = rResidentialKit(*mpProgram).rSaving().tmrSaveFile();
    ASSERT_TRUE(WaitUntil([&] { return !saveTimer.Enabled(); }, 8000));
    Settle(200);
    ASSERT_FALSE(mpProgram->rDataMgr().bChangeUnsaved());
    const QByteArray ayFile = JobFileBytes();
    ASSERT_FALSE(ayFile.isEmpty());

    // 2. The disk full: the rotation's save fails, said in a box the user clicks OK in.
    files().bFailLargeWrites = true;
    std::function<void(QMessageBox&)> onQuestion;
    MessageBoxes boxes([&](QMessageBox& arBox) { OkOrAsk(arBox, onQuestion); });
    RotateClockwise90();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] {
        return bNodeShown(QStringLiteral("E Wall")) && bNodeShown(QStringLiteral("S Wall")) &&
               !QApplication::activeModalWidget();
    }));
    ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join(" | ").toStdString();
    EXPECT_TRUE(boxes.texts[0].startsWith(kSaveFailedStart)) << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("the disk is full")))
        << boxes.texts[0].toStdString();
    EXPECT_EQ(Walls(), QStringList({"E Wall 100", "S Wall 80"}));
    EXPECT_TRUE(mpProgram->rDataMgr().bChangeUnsaved());
    EXPECT_EQ(JobFileBytes(), ayFile);
    const QString sWhy = sWhyOf(boxes.texts[0]);
    EXPECT_TRUE(sWhy.endsWith(":\n" + mpProgram->rDataMgr().sJobFile())) << sWhy.toStdString();

    // 3. File > Exit: the defaults file's refusal, then "Change Not Saved" over the main
    // window, with why; No with the Return key: the program stays with the job.
    boxes.titles.clear();
    boxes.texts.clear();
    int iAsked = 0;
    onQuestion = [&](QMessageBox& arBox) {
        ++iAsked;
        ExpectAModalQuestionOverTheMainWindow(arBox, QStringLiteral("unsaved-exit"), sWhy);
        Key(QStringLiteral("Return"));
    };
    ChooseMenuItem(f().Window(), QStringLiteral("File"), QStringLiteral("Exit"));
    ASSERT_TRUE(WaitUntil([&] { return iAsked == 1 && !QApplication::activeModalWidget(); }))
        << boxes.titles.join(" | ").toStdString();
    ExpectSaidThenAsked(boxes);
    Settle(300);
    ExpectTheJobStillOpen(ayFile, "after Exit, No");

    // 4. The window manager's close (Alt+F4, which it sends to the active window; its close
    // button on the frame lies under the Quick Start Teacher): the same question, No clicked.
    boxes.titles.clear();
    boxes.texts.clear();
    onQuestion = [&](QMessageBox& arBox) {
        ++iAsked;
        ExpectAModalQuestionOverTheMainWindow(arBox, QStringLiteral("unsaved-close-box"), sWhy);
        Click(arBox.button(QMessageBox::No));
    };
    ASSERT_TRUE(f().Window()->isActiveWindow());
    Key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(WaitUntil([&] { return iAsked == 2 && !QApplication::activeModalWidget(); }))
        << boxes.titles.join(" | ").toStdString();
    ExpectSaidThenAsked(boxes);
    Settle(300);
    ExpectTheJobStillOpen(ayFile, "after the window manager's close, No");

    // 5. Room on the disk again: the south wall's area changed to 120 and Change writes the
    // whole job as shown; File > Exit asks nothing and the program ends.
    files().bFailLargeWrites = false;
    boxes.titles.clear();
    boxes.texts.clear();
    // The south wall is the one last added: a click on its node again would bring the
    // template of a window in it. The east wall first, then the south wall.
    ClickNode(QStringLiteral("E Wall"));
    ASSERT_TRUE(WaitUntil([&] { return sSelected() == "E Wall"; }));
    ClickNode(QStringLiteral("S Wall"));
    ASSERT_TRUE(WaitUntil([&] {
        const auto& r = mpProgram->rBrain().rObjInView();
        return sSelected() == "S Wall" && r && r->sProps(0) == "S Wall";
    }));
    ASSERT_TRUE(WaitUntil([&] { return area().rTxtArea()->Widget()->isVisible(); }));
    TypeInto(area().rTxtArea()->Widget(), QStringLiteral("120"));
    Click(Acd(1));
    ASSERT_TRUE(WaitUntil([&] { return !mpProgram->rDataMgr().bChangeUnsaved(); }))
        << Walls().join(",").toStdString() << " / " << boxes.texts.join(" | ").toStdString()
        << " / " << sACD().toStdString();
    EXPECT_EQ(Walls(), QStringList({"E Wall 100", "S Wall 120"}));
    EXPECT_NE(JobFileBytes(), ayFile);
    ChooseMenuItem(f().Window(), QStringLiteral("File"), QStringLiteral("Exit"));
    ASSERT_TRUE(WaitUntil([&] {
        return miEnded == 1 && (!f().Window() || !f().Window()->isVisible());
    })) << "Exit left the main window up";
    EXPECT_TRUE(boxes.titles.isEmpty()) << boxes.titles.join(" | ").toStdString();
    EXPECT_EQ(iAsked, 2);

    // Started again, the job from the job list: the walls as rotated, the change in.
    mpProgram.reset();
    Settle(200);
    mpProgram = Start();
    mpProgram->SetProgramEnd([] {});
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    OpenFromJobList(QStringLiteral("Smith"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 5; })) << tree().Count();
    EXPECT_TRUE(bNodeShown(QStringLiteral("E Wall")));
    EXPECT_TRUE(bNodeShown(QStringLiteral("S Wall")));
    EXPECT_EQ(Walls(), QStringList({"E Wall 100", "S Wall 120"}));
    EXPECT_TRUE(boxes.titles.isEmpty()) << boxes.titles.join(" | ").toStdString();
}

TEST_F(UnsavedChangeJourney, EachRefusedAddIsToldInOneBox) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    Settle(200);
    const QString sJobDir = mpProgram->rSettings().sJobDir();
    const auto jobFiles = [&] { return QDir(sJobDir).entryList({"*.rld"}, QDir::Files); };
    plat::Timer& saveTimer = rResidentialKit(*mpProgram).rSaving().tmrSaveFile();
    // Every box is kept and answered OK, the first saved as it stood; "Change Not Saved"
    // goes to onQuestion.
    bool bShot = false;
    std::function<void(QMessageBox&)> onQuestion;
    MessageBoxes boxes([&](QMessageBox& arBox) {
        if (!bShot) {
            bShot = true;
            SaveScreen(QStringLiteral("refused-add-box"));
        }
        OkOrAsk(arBox, onQuestion);
    });
    const auto said = [&] { return boxes.texts.join(" | ").toStdString(); };
    // The component typed into its panel and added: the tree shows it, no box up.
    const auto add = [&](int aiType, const std::function<void()>& aType) {
        if (aiType != itJob) {
            Click(ItemButton(aiType));
            ASSERT_TRUE(WaitUntil([&] {
                return mpProgram->rBrain().rObjInView() &&
                       mpProgram->rBrain().rObjInView()->iType() == aiType;
            })) << "the click on the item button did not reach the main window";
        }
        aType();
        if (::testing::Test::HasFatalFailure())
            return;
        const int iBefore = tree().Count();
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil(
            [&] { return tree().Count() == iBefore + 1 && !QApplication::activeModalWidget(); }));
    };
    // The save two seconds after the Add comes and goes; the boxes shown by then.
    const auto pastTheSave = [&] {
        EXPECT_TRUE(saveTimer.Enabled());
        EXPECT_TRUE(WaitUntil([&] { return !saveTimer.Enabled(); }, 8000));
        Settle(600);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return boxes.texts.size();
    };

    // 1. The Job Folder may not be written: the new job's Job refused, said once.
    files().sNoWriteFolder = sJobDir;
    add(itJob, [&] {
        Click(drawer().rJob().txtJob[0]->Widget());
        Type(QStringLiteral("Jones"));
    });
    if (HasFatalFailure())
        return;
    ASSERT_EQ(boxes.texts.size(), 1) << said();
    EXPECT_TRUE(boxes.texts[0].startsWith(kSaveFailedStart)) << said();
    EXPECT_EQ(pastTheSave(), 1) << said();
    SaveScreen(QStringLiteral("refused-add-after-the-save"));

    // 2. The next click lands on the main window; a zone refused the same: its own box.
    add(itZone, [&] { TypeInto(*drawer().rZone().cmbZoneName, QStringLiteral("Upstairs")); });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(boxes.texts.size(), 2) << said();
    EXPECT_EQ(pastTheSave(), 2) << said();
    EXPECT_EQ(jobFiles(), QStringList());
    EXPECT_TRUE(mpProgram->rDataMgr().bChangeUnsaved());

    // Leaving, by File > Exit and by File > Start New Job: one box each, the question over
    // the main window, which says the Job was never saved, names its file and, on a line of
    // its own, why it cannot be saved (the folder refused, as the Adds were told): the
    // refusal is not said again. No with the Return key: the program stays with the job.
    const QString sWhy = sWhyOf(boxes.texts[0]);
    EXPECT_TRUE(sWhy.endsWith(":\n" + QDir::cleanPath(sJobDir))) << sWhy.toStdString();
    int iAsked = 0;
    const struct {
        const char* sItem;
        const char* sShot;
    } ways[] = {{"Exit", "never-saved-exit"}, {"Start New Job", "never-saved-new-job"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.sItem);
        const qsizetype iBefore = boxes.texts.size();
        onQuestion = [&](QMessageBox& arBox) {
            ++iAsked;
            ExpectAModalQuestionOverTheMainWindow(arBox, QString::fromLatin1(way.sShot), sWhy,
                                                  true);
            Key(QStringLiteral("Return"));
        };
        const int iAskedBefore = iAsked;
        ChooseMenuItem(f().Window(), QStringLiteral("File"), QString::fromLatin1(way.sItem));
        ASSERT_TRUE(WaitUntil([&] {
            return iAsked == iAskedBefore + 1 && !QApplication::activeModalWidget();
        })) << said();
        Settle(300);
        ASSERT_EQ(boxes.texts.size(), iBefore + 1) << said();
        EXPECT_EQ(boxes.titles.back(), kQuestionTitle) << said();
        ASSERT_TRUE(f().IsLoaded() && f().Window() && f().Window()->isVisible());
        EXPECT_EQ(miEnded, 0);
        EXPECT_TRUE(bNodeShown(QStringLiteral("Upstairs")));
        EXPECT_TRUE(mpProgram->rDataMgr().bChangeUnsaved());
        EXPECT_EQ(jobFiles(), QStringList());
        EXPECT_TRUE(WaitUntil([&] { return f().Window()->isActiveWindow(); }, 3000));
    }
    onQuestion = nullptr;
    const qsizetype iAfterLeaving = boxes.texts.size();

    // 3. The folder to be written: the room's Add writes the whole job, said nowhere.
    files().sNoWriteFolder.clear();
    add(itRoom, [&] { TypeInto(*drawer().rRoom().cmbRoomName, QStringLiteral("Den")); });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(pastTheSave(), iAfterLeaving) << said();
    EXPECT_FALSE(mpProgram->rDataMgr().bChangeUnsaved());
    EXPECT_EQ(jobFiles().size(), 1);

    // 4. The disk full but for a record: a room's Add goes into the file, and the save
    // after it, which cannot write the whole job, loses nothing and says nothing.
    files().bFailLargeWrites = true;
    ClickNode(QStringLiteral("Upstairs"));
    ASSERT_TRUE(WaitUntil([&] { return sSelected() == QStringLiteral("Upstairs"); }));
    add(itRoom, [&] { TypeInto(*drawer().rRoom().cmbRoomName, QStringLiteral("Attic")); });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(boxes.texts.size(), iAfterLeaving) << said();
    EXPECT_TRUE(JobFileBytes().contains("Attic"));
    EXPECT_EQ(pastTheSave(), iAfterLeaving) << said();
    EXPECT_FALSE(mpProgram->rDataMgr().bChangeUnsaved());

    // 5. No free block left: a room refused, one box at its Add and none after.
    files().bFailLargeWrites = false;
    files().bNoRoom = true;
    const QByteArray ayBefore = JobFileBytes();
    ClickNode(QStringLiteral("Upstairs"));
    ASSERT_TRUE(WaitUntil([&] { return sSelected() == QStringLiteral("Upstairs"); }));
    add(itRoom, [&] { TypeInto(*drawer().rRoom().cmbRoomName, QStringLiteral("Loft")); });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(boxes.texts.size(), iAfterLeaving + 1) << said();
    EXPECT_EQ(pastTheSave(), iAfterLeaving + 1) << said();
    EXPECT_EQ(JobFileBytes(), ayBefore);
    EXPECT_TRUE(mpProgram->rDataMgr().bChangeUnsaved());
    for (int i = 0; i < boxes.texts.size(); ++i) {
        if (boxes.titles[i] != kQuestionTitle) {
            EXPECT_TRUE(boxes.texts[i].startsWith(kSaveFailedStart)) << said();
        }
    }
    files().bNoRoom = false;
}

} // namespace
} // namespace realinput

// The command keys in the number boxes of both programs, by real keys: Esc, every Ctrl letter
// but A, C, X and V, Alt with a key, Super with a key, Hyper with a key on a modifier of its
// own and the function keys, each pressed over a stored component's selected number in the
// People box and the summer outdoor temperature box, then Change: the box and the component
// keep the number. Super and Hyper with Backspace and Delete in the residential Job's name
// box: the Job keeps its name. Super and Hyper in the save window (its file list, its "Look
// in" list open) and the printer window's Copies: nothing is deleted, picked or typed.

#include "CommercialJourney.h"
#include "JourneySteps.h"
#include "NumberBoxSteps.h"
#include "ResidentialJourney.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "panels/CDesignPanel.h"
#include "panels/CJobPanel.h"
#include "panels/CPeoplePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/TextBox.h"
#include "support/CommonDialogQueue.h"
#include "support/RealWindows.h"
#include "support/SaveWindowFolder.h"
#include "support/WhenModalShown.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace realinput {
namespace {

enum : int { itDesignR = 2 };

// The stored component of the type, the last one added.
std::shared_ptr<CItem> Stored(CProgram& arProgram, int aiType) {
    std::shared_ptr<CItem> found;
    for (const auto& r : arProgram.rModel().rAppWide().rBldg())
        if (r->iType() == aiType)
            found = r;
    return found;
}

class ResidentialCommandKeysJourney : public ResidentialJourney {
protected:
    // The component's node clicked: waits until it is in view.
    void Show(const std::shared_ptr<CItem>& arItem) {
        ClickNode(tree().Item(arItem->sLUID()).Text());
        ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == arItem; }));
    }
    // The main window up and active, "Smith" typed into the Job's name box by real keys and
    // added as the Job.
    void StoreJobSmith() {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);
        auto* pName = static_cast<QLineEdit*>(drawer().rJob().txtJob[0]->Widget());
        const int iBefore = tree().Count();
        TypeInto(pName, QStringLiteral("Smith"));
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    }
};

TEST_F(ResidentialCommandKeysJourney, TheCommandKeysInThePeopleAndTemperatureBoxes) {
    StartWithJobZoneRoom(QStringLiteral("Smith"), QStringLiteral("Upstairs"),
                         QStringLiteral("Bedroom"));
    if (HasFatalFailure())
        return;
    // 14 people in the room.
    const std::shared_ptr<CItem> rPeople = AddPeopleInView(QStringLiteral("14"));
    ASSERT_TRUE(rPeople);
    ASSERT_EQ(rPeople->iProps(0), 14);
    PeopleBoxSteps(rPeople).CommandKeysChangeNothing(14);

    // Design Conditions from the catalogue's first city, its summer outdoor temperature
    // changed to 78.
    ClickNode(QStringLiteral("Smith"));
    Click(ItemButton(itDesignR));
    CDesignPanel& design = drawer().rDesign();
    Click(design.cmdDesUseThisSet->Widget());
    ASSERT_TRUE(WaitUntil([&] { return !design.txtDesCity->Text().isEmpty(); }));
    const int iWithPeople = tree().Count();
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iWithPeople + 1; }));
    const std::shared_ptr<CItem> rDesign = Stored(*mpProgram, itDesignR);
    ASSERT_TRUE(rDesign);
    Show(rDesign);
    if (HasFatalFailure())
        return;
    auto* pSummer = static_cast<QLineEdit*>(design.txtDesOutSummer->Widget());
    NumberBoxSteps summer(
        pSummer, Acd(1), [&] { return int32_t{rDesign->iProps(dpSummerOut)}; },
        [&] { return design.txtDesOutSummer->Text(); });
    summer.SelectAll();
    Type(QStringLiteral("78"));
    summer.Change();
    ASSERT_EQ(rDesign->iProps(dpSummerOut), 78);
    summer.CommandKeysChangeNothing(78);
    SaveScreen(QStringLiteral("command-keys-residential"));
}

// The Job's name box of a stored Job: Super+Backspace, and Hyper+Backspace and Hyper+Delete
// with Hyper on a modifier of its own, each pressed with the caret after the name and with
// the name selected, delete nothing; Change then keeps the name.
TEST_F(ResidentialCommandKeysJourney, SuperAndHyperDeleteNothingInTheJobName) {
    ASSERT_NO_FATAL_FAILURE(StoreJobSmith());
    plat::TextBox& name = *drawer().rJob().txtJob[0];
    auto* pName = static_cast<QLineEdit*>(name.Widget());
    const std::shared_ptr<CItem> rJob = Stored(*mpProgram, itJob);
    ASSERT_TRUE(rJob);
    ASSERT_EQ(rJob->sProps(0), QStringLiteral("Smith"));
    const auto eachKeyDeletesNothing = [&](const QStringList& aKeys) {
        for (const QString& sKey : aKeys) {
            for (const char* sPlace : {"End", "End shift+Home"}) {
                Click(pName);
                Key(QString::fromLatin1(sPlace));
                Key(sKey);
                Settle();
                EXPECT_EQ(name.Text().toStdString(), "Smith")
                    << sKey.toStdString() << " " << sPlace;
            }
        }
    };
    eachKeyDeletesNothing({QStringLiteral("super+BackSpace")});
    {
        const HyperOnItsOwnModifier hyper;
        ASSERT_TRUE(hyper.bSet) << LastError().toStdString();
        eachKeyDeletesNothing(
            {QStringLiteral("Hyper_L+BackSpace"), QStringLiteral("Hyper_L+Delete")});
        Click(pName);
        SaveScreen(QStringLiteral("super-hyper-job-name"));
    }
    Click(Acd(1));
    Settle(200);
    EXPECT_EQ(rJob->sProps(0).toStdString(), "Smith");
    EXPECT_EQ(tree().Item(rJob->sLUID()).Text().toStdString(), "Smith");
    // Without them the keys delete as ever.
    Click(pName);
    Key(QStringLiteral("End BackSpace"));
    EXPECT_TRUE(WaitUntil([&] { return name.Text() == QStringLiteral("Smit"); }))
        << name.Text().toStdString();
}

// An open menu, by real keys, with Super and then with Hyper on a modifier of its own:
// Return over the Job name box's edit menu on Paste pastes nothing, and over File > Start
// New Job starts none; alone, Return runs the entry as ever.
TEST_F(ResidentialCommandKeysJourney, SuperAndHyperPickNoMenuEntry) {
    ASSERT_NO_FATAL_FAILURE(StoreJobSmith());
    plat::TextBox& name = *drawer().rJob().txtJob[0];
    auto* pName = static_cast<QLineEdit*>(name.Widget());
    const int iJob = tree().Count();
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    const MenuPick pick =
        FindMenuItem(f().Window(), QStringLiteral("File"), QStringLiteral("Start New Job"));
    ASSERT_NE(pick.pItem, nullptr);
    QMenu* pFile = pick.pMenu->menu();
    const auto rows = [&](const QString& asHeld) {
        const std::string sHeld = asHeld.toStdString();
        // The edit menu of the name box, on Paste. It runs a loop of its own until it
        // closes: the steps run in it, once it is up.
        bool bDone = false;
        QTimer steps;
        steps.setInterval(50);
        QObject::connect(&steps, &QTimer::timeout, [&] {
            auto* pEdit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!pEdit || !pEdit->isVisible() || bDone)
                return;
            bDone = true;
            steps.stop();
            QAction* pPaste = nullptr;
            for (QAction* p : pEdit->actions()) {
                if (p->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")))
                    pPaste = p;
            }
            EXPECT_NE(pPaste, nullptr);
            pEdit->setActiveAction(pPaste);
            Settle(150);
            EXPECT_EQ(pEdit->activeAction(), pPaste);
            Key(asHeld + QStringLiteral("+Return"));
            Settle(300);
            SaveScreen(QStringLiteral("edit-menu-after-") + asHeld);
            if (QApplication::activePopupWidget())
                Key(QStringLiteral("Escape"));
        });
        steps.start();
        Click(pName, QPoint(-1, -1), 3);
        ASSERT_TRUE(WaitUntil([&] { return bDone && !QApplication::activePopupWidget(); }));
        EXPECT_EQ(name.Text().toStdString(), "Smith") << sHeld << "+Return on Paste";
        // File > Start New Job.
        Key(QStringLiteral("alt+f"));
        ASSERT_TRUE(WaitUntil([&] { return pFile->isVisible(); }));
        pFile->setActiveAction(pick.pItem);
        Settle(150);
        Key(asHeld + QStringLiteral("+Return"));
        Settle(300);
        EXPECT_EQ(tree().Count(), iJob) << sHeld << "+Return on Start New Job";
        SaveScreen(QStringLiteral("menu-after-") + asHeld);
        if (pFile->isVisible())
            Key(QStringLiteral("Escape"));
        ASSERT_TRUE(WaitUntil([&] { return !QApplication::activePopupWidget(); }));
    };
    rows(QStringLiteral("super"));
    {
        const HyperOnItsOwnModifier hyper;
        ASSERT_TRUE(hyper.bSet) << LastError().toStdString();
        rows(QStringLiteral("Hyper_L"));
    }
    // Without them Return runs the entry: the job goes.
    Key(QStringLiteral("alt+f"));
    ASSERT_TRUE(WaitUntil([&] { return pFile->isVisible(); }));
    pFile->setActiveAction(pick.pItem);
    Settle(150);
    Key(QStringLiteral("Return"));
    EXPECT_TRUE(WaitUntil([&] { return tree().Count() == 0; })) << tree().Count();
}

class CommercialCommandKeysJourney : public CommercialJourney {};

TEST_F(CommercialCommandKeysJourney, TheCommandKeysInThePeopleAndTemperatureBoxes) {
    namespace pe = CommItemProps::People;
    namespace de = CommItemProps::Design;
    OpenNewJob();
    if (HasFatalFailure())
        return;
    AddNamed(ctJob, QStringLiteral("Clinic"));
    if (HasFatalFailure())
        return;
    AddNamed(ctDesign, QStringLiteral("Design Conditions"));
    if (HasFatalFailure())
        return;
    const std::shared_ptr<CItem> rDesign = Stored(*mpProgram, ctDesign);
    ASSERT_TRUE(rDesign);
    ClickNode(tree().Item(rDesign->sLUID()).Text());
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == rDesign; }));
    plat::TextBox& summerBox = *C().design.txtOutSummer;
    NumberBoxSteps summer(
        static_cast<QLineEdit*>(summerBox.Widget()), Acd(1),
        [&] { return int32_t{rDesign->iProps(de::iSummerOut)}; }, [&] { return summerBox.Text(); });
    summer.SelectAll();
    Type(QStringLiteral("78"));
    summer.Change();
    ASSERT_EQ(rDesign->iProps(de::iSummerOut), 78);
    summer.CommandKeysChangeNothing(78);

    // 14 people.
    ClickNode(QStringLiteral("Clinic"));
    ShowPanel(ctPeople);
    if (HasFatalFailure())
        return;
    plat::TextBox& peopleBox = *C().people.txtPeople;
    TypeInto(peopleBox.Widget(), QStringLiteral("14"));
    const int iBefore = tree().Count();
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    const std::shared_ptr<CItem> rPeople = Stored(*mpProgram, ctPeople);
    ASSERT_TRUE(rPeople);
    ASSERT_EQ(rPeople->iProps(pe::iQuantity), 14);
    ClickNode(tree().Item(rPeople->sLUID()).Text());
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == rPeople; }));
    NumberBoxSteps(
        static_cast<QLineEdit*>(peopleBox.Widget()), Acd(1),
        [&] { return rPeople->iProps(pe::iQuantity); }, [&] { return peopleBox.Text(); })
        .CommandKeysChangeNothing(14);
    SaveScreen(QStringLiteral("command-keys-commercial"));
}

// Runs the steps in the next modal window once it is up and active, then closes it
// (Cancel), whatever the steps found.
void StepsInModalThenCancel(std::function<void(QWidget*)> aSteps) {
    WhenModalShown([aSteps = std::move(aSteps)](QWidget* apModal) {
        const QPointer<QWidget> modal(apModal);
        if (WaitUntil([&] { return modal && QApplication::activeWindow() == modal; })) {
            Settle(200);
            aSteps(apModal);
        } else {
            ADD_FAILURE() << "the window never became active";
        }
        if (modal && modal->isVisible())
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
}

// For its life, every question asked over the window is answered No with a click, and its
// text kept.
class QuestionsOver {
public:
    explicit QuestionsOver(QWidget* apWindow) : mpWindow(apWindow) {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (mbAnswering || !box || box == mpWindow || !box->isVisible())
                return;
            mbAnswering = true;
            mAsked.push_back(box->text().toStdString());
            const QPointer<QMessageBox> asking(box);
            Settle(150);
            if (asking && asking->button(QMessageBox::No))
                Click(asking->button(QMessageBox::No));
            WaitUntil([&] { return !asking || !asking->isVisible(); }, 3000);
            mbAnswering = false;
        });
        mTimer.start(50);
    }
    std::vector<std::string> mAsked;

private:
    QWidget* mpWindow;
    QTimer mTimer;
    bool mbAnswering = false;
};

// The save window with a file in its folder, and the printer window, by real keys, with
// Super and then with Hyper on a modifier of its own: in the file list, Delete over the
// selected file asks nothing and deletes nothing (alone it asks, answered No); with the
// "Look in" list open, Down then Enter picks no folder (alone they go up a folder); in the
// printer window's Copies, 2 with the caret before it, 5 types nothing (alone it makes 52).
TEST(CommandKeysInTheSaveAndPrinterWindows, SuperAndHyperDeletePickAndTypeNothing) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    const RealCommonDialogs real;
    const SaveWindowFolder folder;
    ASSERT_TRUE(folder.bMake());
    const QString& sTop = folder.sTop;
    const QString& sJobs = folder.sJobs;
    const QString& sFile = folder.sFile;
    plat::CommonDialog cd;
    folder.OpenIn(cd);
    cd.SetCopies(2);

    StepsInModalThenCancel([&](QWidget* apModal) {
        auto* dialog = qobject_cast<QFileDialog*>(apModal);
        ASSERT_NE(dialog, nullptr);
        QAbstractItemView* files = nullptr;
        for (const char* sName : {"listView", "treeView"})
            if (auto* v = dialog->findChild<QAbstractItemView*>(QString::fromLatin1(sName));
                v && v->isVisible())
                files = v;
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return files->model()->rowCount(files->rootIndex()) == 1; }));
        auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        ASSERT_NE(lookIn, nullptr);
        const QuestionsOver questions(dialog);
        const auto sFolder = [&] { return dialog->directory().absolutePath().toStdString(); };
        const auto rows = [&](const QString& asHeld) {
            const std::string sHeld = asHeld.toStdString();
            ASSERT_TRUE(
                WaitUntil([&] { return files->model()->rowCount(files->rootIndex()) == 1; }));
            Click(files->viewport(),
                  files->visualRect(files->model()->index(0, 0, files->rootIndex())).center());
            Key(asHeld + QStringLiteral("+Delete"));
            Settle(300);
            EXPECT_TRUE(questions.mAsked.empty()) << sHeld << "+Delete asked";
            EXPECT_TRUE(QFile::exists(sFile)) << sHeld << "+Delete";
            Click(lookIn);
            ASSERT_TRUE(WaitUntil([&] { return lookIn->view()->isVisible(); }));
            Settle(150); // the list's opening animation
            Key(asHeld + QStringLiteral("+Down ") + asHeld + QStringLiteral("+Return"));
            Settle(300);
            EXPECT_EQ(sFolder(), sJobs.toStdString()) << sHeld << "+Down, +Return";
            SaveScreen(QStringLiteral("save-window-look-in-open-") + asHeld);
            if (lookIn->view()->isVisible()) {
                Key(QStringLiteral("Escape"));
                ASSERT_TRUE(WaitUntil([&] { return !lookIn->view()->isVisible(); }));
            }
            EXPECT_EQ(sFolder(), sJobs.toStdString()) << sHeld << ", then Escape";
            dialog->setDirectory(sJobs); // where a failed row left another folder
        };
        rows(QStringLiteral("super"));
        {
            const HyperOnItsOwnModifier hyper;
            ASSERT_TRUE(hyper.bSet) << LastError().toStdString();
            rows(QStringLiteral("Hyper_L"));
        }
        // Without them the keys act as ever.
        Click(files->viewport(),
              files->visualRect(files->model()->index(0, 0, files->rootIndex())).center());
        const size_t iAsked = questions.mAsked.size();
        Key(QStringLiteral("Delete"));
        ASSERT_TRUE(WaitUntil([&] { return questions.mAsked.size() > iAsked; }))
            << "Delete alone asked nothing";
        EXPECT_NE(questions.mAsked.back().find("Smith.rld"), std::string::npos)
            << questions.mAsked.back();
        EXPECT_TRUE(WaitUntil([&] { return QApplication::activeModalWidget() == dialog; }));
        EXPECT_TRUE(QFile::exists(sFile));
        Click(lookIn);
        ASSERT_TRUE(WaitUntil([&] { return lookIn->view()->isVisible(); }));
        Settle(150);
        Key(QStringLiteral("Down Return"));
        EXPECT_TRUE(WaitUntil([&] { return dialog->directory().absolutePath() == sTop; }))
            << sFolder();
    });
    EXPECT_FALSE(cd.ShowSave());

    StepsInModalThenCancel([&](QWidget* apModal) {
        auto* copies = apModal->findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_NE(copies, nullptr);
        ASSERT_EQ(copies->value(), 2);
        // Copies is among the options, shown by their button.
        for (QPushButton* button : apModal->findChildren<QPushButton*>())
            if (button->text().startsWith(QStringLiteral("&Options")))
                Click(button);
        ASSERT_TRUE(WaitUntil([&] { return copies->isVisible(); }));
        Settle(150);
        Click(copies, QPoint(8, copies->height() / 2));
        Key(QStringLiteral("Home super+5"));
        EXPECT_EQ(copies->text().toStdString(), "2") << "super+5";
        {
            const HyperOnItsOwnModifier hyper;
            ASSERT_TRUE(hyper.bSet) << LastError().toStdString();
            Key(QStringLiteral("Home Hyper_L+5"));
            EXPECT_EQ(copies->text().toStdString(), "2") << "Hyper_L+5";
        }
        SaveScreen(QStringLiteral("printer-window-copies"));
        Key(QStringLiteral("Home 5"));
        EXPECT_TRUE(WaitUntil([&] { return copies->value() == 52; }))
            << copies->text().toStdString();
    });
    EXPECT_FALSE(cd.ShowPrinter());
    EXPECT_EQ(cd.Copies(), 2);
}

} // namespace
} // namespace realinput

// Rule: a key held with Super or Hyper reaches nothing in the windows the platform shows that
// are not made of its controls: the save window (its file list, its "Look in" list open,
// its name's completion list open), the printer window and the message box. No box is edited, no
// entry picked, no button pressed, no question asked, and the window is not answered; the same keys
// without Super or Hyper act as ever. Keys come as the X server sends them (PressFromServer): the
// shortcut check first, with the key's X modifiers, so Hyper on a modifier of its own (which Qt
// reports as no modifier) is told there too.

#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TextRoutes.h"
#include "support/CommandKeys.h"
#include "support/CommonDialogQueue.h"
#include "support/DialogQueue.h"
#include "support/RealWindows.h"
#include "support/SaveWindowFolder.h"
#include "support/WhenModalShown.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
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

namespace {

using clipboardkeys::Held;
using clipboardkeys::Key;

// Runs the checks in the next modal window once it is up, then closes it (Cancel), whatever
// the checks found: a failed check leaves no window waiting.
void CheckInModalThenCancel(std::function<void(QWidget*)> aChecks) {
    WhenModalShown([aChecks = std::move(aChecks)](QWidget* apModal) {
        const QPointer<QWidget> modal(apModal);
        aChecks(apModal);
        if (modal && modal->isVisible())
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
}

// For its life, every question asked over the window (a message box over it) is answered
// No and its text kept: a key that ought to ask nothing shows as having asked, and the test
// never waits on the question.
class QuestionsOver {
public:
    explicit QuestionsOver(QWidget* apWindow) : mpWindow(apWindow) {
        mTimer.setInterval(10);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == mpWindow || !box->isVisible())
                return;
            mAsked.push_back(box->text().toStdString());
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->reject();
        });
        mTimer.start();
    }
    std::vector<std::string> mAsked;

private:
    QWidget* mpWindow;
    QTimer mTimer;
};

std::string sKeys(const std::vector<std::string>& aKeys) {
    std::string s;
    for (const std::string& k : aKeys)
        s += k + "; ";
    return s;
}

const Key kDelete{"Delete", Qt::Key_Delete, Qt::NoModifier};
const Key kDown{"Down", Qt::Key_Down, Qt::NoModifier};
const Key kEnter{"Enter", Qt::Key_Return, Qt::NoModifier};
const Key kFive{"5", Qt::Key_5, Qt::NoModifier};

// The save window's file list with a file selected: Delete held with Super or Hyper asks
// nothing and deletes nothing; Delete alone asks to delete the file (answered No).
void CheckFileList(QFileDialog* apDialog, const QString& asFile) {
    QAbstractItemView* files = nullptr;
    for (const char* sName : {"listView", "treeView"})
        if (auto* view = apDialog->findChild<QAbstractItemView*>(QString::fromLatin1(sName));
            view && view->isVisible())
            files = view;
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 1; }, 5000));
    files->setFocus();
    files->setCurrentIndex(files->model()->index(0, 0, files->rootIndex()));
    ASSERT_EQ(files->currentIndex().data().toString(), QFileInfo(asFile).fileName());
    const QuestionsOver questions(apDialog);
    for (const Held held : clipboardkeys::kHeld) {
        clipboardkeys::PressFromServer(files, kDelete, held);
        QTest::qWait(20);
        EXPECT_EQ(sKeys(questions.mAsked), "") << sHeld(held, kDelete);
        EXPECT_TRUE(QFile::exists(asFile)) << sHeld(held, kDelete);
    }
    const size_t iAsked = questions.mAsked.size();
    QTest::keyClick(files, Qt::Key_Delete);
    ASSERT_EQ(questions.mAsked.size(), iAsked + 1) << "Delete alone asked nothing";
    EXPECT_NE(questions.mAsked.back().find("Smith.rld"), std::string::npos)
        << questions.mAsked.back();
    EXPECT_TRUE(QFile::exists(asFile));
}

// The save window's "Look in" list open: Down then Enter held with Super or Hyper picks no
// folder; alone they go to the folder above.
void CheckLookIn(QFileDialog* apDialog, const QString& asAbove) {
    auto* lookIn = apDialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    ASSERT_NE(lookIn, nullptr);
    const QString sFolder = apDialog->directory().absolutePath();
    for (const Held held : clipboardkeys::kHeld) {
        lookIn->showPopup();
        ASSERT_TRUE(lookIn->view()->isVisible());
        clipboardkeys::PressFromServer(lookIn->view(), kDown, held);
        clipboardkeys::PressFromServer(lookIn->view(), kEnter, held);
        QTest::qWait(20);
        EXPECT_EQ(apDialog->directory().absolutePath(), sFolder)
            << sHeld(held, kDown) << ", " << sHeld(held, kEnter);
        lookIn->hidePopup();
    }
    lookIn->showPopup();
    QTest::keyClick(lookIn->view(), Qt::Key_Down);
    QTest::keyClick(lookIn->view(), Qt::Key_Return);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return apDialog->directory().absolutePath() == asAbove; }, 2000))
        << apDialog->directory().absolutePath().toStdString();
}

// The save window's name with its completion list open over "Sm": Down and 5 held with
// Super or Hyper leave the name as typed (the list has no parent of the window's: it is
// the dialog's while the dialog is modal); Down alone puts in the file's name.
void CheckNameCompletion(QFileDialog* apDialog) {
    auto* name = apDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->completer(), nullptr);
    QAbstractItemView* list = name->completer()->popup();
    name->setFocus();
    // The folder's entries come from a thread of the dialog's own: on a loaded machine they
    // may not be there for the first keys typed, and the list then shows only once typed
    // again.
    for (int i = 0; i < 20 && !list->isVisible(); ++i) {
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Sm"));
        static_cast<void>(QTest::qWaitFor([&] { return list->isVisible(); }, 1000));
    }
    ASSERT_TRUE(list->isVisible());
    for (const Held held : clipboardkeys::kHeld) {
        for (const Key& k : {kDown, kFive}) {
            clipboardkeys::PressFromServer(list, k, held);
            EXPECT_EQ(name->text(), QStringLiteral("Sm")) << sHeld(held, k);
        }
    }
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(name->text(), QStringLiteral("Smith.rld"));
    QTest::keyClick(list, Qt::Key_Escape);
}

} // namespace

TEST(DesktopKeys, TheSaveWindowsListsTakeNoKeyHeldWithSuperOrHyper) {
    const RealWindows real;
    const clipboardkeys::HyperOnItsOwnModifier hyper;
    const SaveWindowFolder folder;
    ASSERT_TRUE(folder.bMake());
    const QString& sFile = folder.sFile;
    plat::CommonDialog cd;
    folder.OpenIn(cd);
    bool bChecked = false;
    CheckInModalThenCancel([&](QWidget* apModal) {
        auto* dialog = qobject_cast<QFileDialog*>(apModal);
        ASSERT_NE(dialog, nullptr);
        CheckNameCompletion(dialog);
        CheckFileList(dialog, sFile);
        CheckLookIn(dialog, folder.sTop);
        bChecked = true;
    });
    EXPECT_FALSE(cd.ShowSave());
    EXPECT_TRUE(bChecked);
}

// The printer window's Copies, 2 with the caret before it: 5 held with Super or Hyper types
// nothing; 5 alone makes 52.
TEST(DesktopKeys, ThePrinterWindowsCopiesTakeNoKeyHeldWithSuperOrHyper) {
    const RealWindows real;
    const clipboardkeys::HyperOnItsOwnModifier hyper;
    plat::CommonDialog cd;
    cd.SetCopies(2);
    bool bChecked = false;
    CheckInModalThenCancel([&](QWidget* apModal) {
        auto* copies = apModal->findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_NE(copies, nullptr);
        ASSERT_EQ(copies->value(), 2);
        // Copies is among the options, shown by their button.
        for (QPushButton* button : apModal->findChildren<QPushButton*>())
            if (button->text().startsWith(QStringLiteral("&Options")))
                button->click();
        ASSERT_TRUE(copies->isVisible());
        copies->setFocus();
        for (const Held held : clipboardkeys::kHeld) {
            QTest::keyClick(copies, Qt::Key_Home);
            clipboardkeys::PressFromServer(copies, kFive, held);
            EXPECT_EQ(copies->text(), QStringLiteral("2")) << sHeld(held, kFive);
        }
        QTest::keyClick(copies, Qt::Key_Home);
        QTest::keyClick(copies, Qt::Key_5);
        EXPECT_EQ(copies->value(), 52);
        bChecked = true;
    });
    EXPECT_FALSE(cd.ShowPrinter());
    EXPECT_TRUE(bChecked);
    EXPECT_EQ(cd.Copies(), 2);
}

// A message box asking Yes, No or Cancel: Enter, Esc, Space and the buttons' letters held
// with Super or Hyper answer nothing; N alone answers No.
TEST(DesktopKeys, AMessageBoxTakesNoKeyHeldWithSuperOrHyper) {
    const RealWindows real;
    const clipboardkeys::HyperOnItsOwnModifier hyper;
    const Key keys[] = {kEnter,
                        {"Esc", Qt::Key_Escape, Qt::NoModifier},
                        {"Space", Qt::Key_Space, Qt::NoModifier},
                        {"Y", Qt::Key_Y, Qt::NoModifier},
                        {"N", Qt::Key_N, Qt::NoModifier},
                        {"C", Qt::Key_C, Qt::NoModifier}};
    std::vector<std::string> answered;
    WhenModalShown([&](QWidget* apModal) {
        const QPointer<QWidget> box(apModal);
        for (const Held held : clipboardkeys::kHeld) {
            for (const Key& k : keys) {
                QWidget* target = box->focusWidget() ? box->focusWidget() : box.data();
                clipboardkeys::PressFromServer(target, k, held);
                QTest::qWait(150); // a button answers once its click is shown
                if (!box || !box->isVisible()) {
                    answered.push_back(sHeld(held, k));
                    return;
                }
            }
        }
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_N);
        QTest::qWait(150);
        if (box && box->isVisible()) { // N answered nothing either: no test waits on it
            ADD_FAILURE() << "N alone answered nothing";
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        }
    });
    EXPECT_EQ(plat::MsgBox(QStringLiteral("Save the changes to Smith?"), plat::vbYesNoCancel),
              plat::vbNo);
    EXPECT_EQ(sKeys(answered), "");
}

// An open menu, one of the program's (a plat::Menu's submenu) or a box's edit menu: Return
// held with Super or Hyper runs no entry; Return alone runs the one it is on.
TEST(DesktopKeys, AnOpenMenuRunsNoEntryForAKeyHeldWithSuperOrHyper) {
    const clipboardkeys::HyperOnItsOwnModifier hyper;
    int iClicks = 0;
    auto events = std::make_shared<plat::MenuEvents>();
    events->Click = [&](int) { ++iClicks; };
    plat::Menu file(QStringLiteral("mnuFile"), QStringLiteral("File"), -1,
                    std::make_shared<plat::MenuEvents>());
    plat::Menu item(QStringLiteral("mnuItem"), QStringLiteral("Item"), -1, events);
    QMenu* pMenu = file.Submenu();
    pMenu->addAction(item.Action());
    pMenu->popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMenu->isVisible(); }, 2000));
    pMenu->setActiveAction(item.Action());
    for (const Held held : clipboardkeys::kHeld) {
        clipboardkeys::PressFromServer(pMenu, kEnter, held);
        EXPECT_EQ(iClicks, 0) << (held == Held::Super ? "Super" : "Hyper");
    }
    QTest::keyClick(pMenu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return iClicks == 1; }, 2000));

    // The edit menu of a box: its Paste goes through the box's KeyPress as code 22.
    QLineEdit field;
    field.show();
    QList<int> codes;
    QTimer::singleShot(0, [&] {
        auto* pEdit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pEdit)
            return;
        QAction* pPaste = pEdit->findChild<QAction*>(QStringLiteral("edit-paste"));
        if (!pPaste) {
            for (QAction* p : pEdit->actions()) {
                if (p->isEnabled() && !p->isSeparator())
                    pPaste = p;
            }
        }
        pEdit->setActiveAction(pPaste);
        for (const Held held : clipboardkeys::kHeld)
            clipboardkeys::PressFromServer(pEdit, kEnter, held);
        pEdit->close();
    });
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    plat::textroutes::ExecEditMenu(field.createStandardContextMenu(), &field, QPoint(20, 20),
                                   [&](int aiAscii) {
                                       codes << aiAscii;
                                       return aiAscii;
                                   });
    EXPECT_EQ(codes, QList<int>());
    EXPECT_EQ(field.text(), QString());
}

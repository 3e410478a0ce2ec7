/*
 * These tests check CommonDialog's save and printer windows. They use answers queued in
 * CommonDialogQueue and message-box replies queued in DialogQueue, and read back what each call
 * was opened with. Where RealCommonDialogs is in scope, the real QFileDialog is shown instead. A
 * zero-delay timer then fires inside the modal loop that ShowSave starts, finds the window as the
 * active modal widget, and drives it. The replace-question tests share a fixture: a temporary
 * folder holding two PDF files, which are checked afterwards to be unchanged.
 */
#include "platform/widgets/CommonDialog.h"
#include "support/CommonDialogQueue.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"
#include "support/RealWindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

using namespace plat;

// The proposal reaches the save window exactly as set. The answer replaces FileName even when it
// is in another folder, and FileTitle is its last path part, "cabin.pdf".
TEST(CommonDialog, SaveProposesFolderAndNameAndReturnsTheChoice) {
    CommonDialogQueue q;
    CommonDialog cd;
    cd.SetFilter("Acrobat (*.pdf)|*.pdf");
    cd.SetInitDir("/home/u/Quorvent Reports");
    cd.SetFileName("/home/u/Quorvent Reports/Lake_Cabin_ByRoomTotalsOnly(2)");
    q.ExpectSave("/home/u/Elsewhere/cabin.pdf");
    ASSERT_TRUE(cd.ShowSave());
    ASSERT_EQ(q.Saves().size(), 1u);
    EXPECT_EQ(q.Saves()[0].sInitDir, QString("/home/u/Quorvent Reports"));
    EXPECT_EQ(q.Saves()[0].sFileName,
              QString("/home/u/Quorvent Reports/Lake_Cabin_ByRoomTotalsOnly(2)"));
    EXPECT_EQ(q.Saves()[0].sFilter, QString("Acrobat (*.pdf)|*.pdf"));
    EXPECT_EQ(cd.FileName(), QString("/home/u/Elsewhere/cabin.pdf"));
    EXPECT_EQ(cd.FileTitle(), QString("cabin.pdf"));
}

// One scripted save answer and its outcome. PrintTo lets gtest name a failing case by its name
// field instead of dumping bytes.
struct SaveCase {
    const char* name;
    std::optional<QString> answer; // what the user gave (nullopt: Cancel)
    const char* defaultExt;
    bool ok;
    const char* fileName; // FileName afterwards
    friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class CommonDialogSave : public ::testing::TestWithParam<SaveCase> {};

// Traced cases with start folder "/r": "a.pdf" is joined to it, giving "/r/a.pdf". "/r/sub/" has
// no file name, so the call fails and the proposal stays. "/r/St.Mary" becomes "/r/St.Mary.pdf"
// because ".Mary" is not the extension "pdf". "/r/a.PDF" is kept as given.
TEST_P(CommonDialogSave, AnswerBecomesFileName) {
    const SaveCase& c = GetParam();
    CommonDialogQueue q;
    CommonDialog cd;
    cd.SetInitDir("/r");
    cd.SetFileName("/r/proposal");
    cd.SetDefaultExt(c.defaultExt);
    q.ExpectSave(c.answer);
    EXPECT_EQ(cd.ShowSave(), c.ok);
    EXPECT_EQ(cd.FileName(), QString(c.fileName));
}

// The name lambda turns each case's name into the generated test name.
INSTANTIATE_TEST_SUITE_P(
    Answers, CommonDialogSave,
    ::testing::Values(
        SaveCase{"Cancel", std::nullopt, "", false, "/r/proposal"},
        SaveCase{"NoNameGiven", QString("/r/sub/"), "", false, "/r/proposal"},
        SaveCase{"RelativeGoesToTheStartFolder", QString("a.pdf"), "", true, "/r/a.pdf"},
        SaveCase{"ExtensionAddedWhenMissing", QString("/r/a"), "pdf", true, "/r/a.pdf"},
        SaveCase{"ExtensionKeptWhenGiven", QString("/r/a.PDF"), "pdf", true, "/r/a.PDF"},
        SaveCase{"ExtensionAddedAfterAnother", QString("/r/St.Mary"), "pdf", true,
                 "/r/St.Mary.pdf"},
        SaveCase{"NoExtensionAskedNoneAdded", QString("/r/a"), "", true, "/r/a"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three answers are queued and consumed in order: Office with 3 copies, then Cancel, then Office
// with 0 copies.
TEST(CommonDialog, PrinterChoiceGivesCopiesAndCancelIsAnAnswer) {
    CommonDialogQueue q;
    CommonDialog cd;
    q.ExpectPrinter(PrinterChoice{"Office", 3});
    q.ExpectPrinter(std::nullopt);
    q.ExpectPrinter(PrinterChoice{"Office", 0});
    ASSERT_TRUE(cd.ShowPrinter());
    EXPECT_EQ(cd.PrinterName(), QString("Office"));
    EXPECT_EQ(cd.Copies(), 3);
    EXPECT_FALSE(cd.ShowPrinter());
    EXPECT_EQ(cd.Copies(), 3); // a cancelled dialog changes nothing
    // The cancelled second window was still opened with the 3 copies the first answer left.
    EXPECT_EQ(q.Printers()[1].iCopies, 3);
    EXPECT_TRUE(cd.ShowPrinter());
    EXPECT_EQ(cd.Copies(), 1); // never fewer than one copy
}

// Each "label|patterns" pair becomes one Qt filter, joined by ";;". A label that already holds its
// parentheses is used alone. Otherwise its patterns follow in parentheses, with ';' turned into a
// space. An empty string gives an empty QString.
TEST(CommonDialog, QtFiltersFromPairs) {
    EXPECT_EQ(QtNameFilters("Acrobat (*.pdf)|*.pdf"), QString("Acrobat (*.pdf)"));
    EXPECT_EQ(QtNameFilters("Jobs|*.rld;*.cld|All files|*.*"),
              QString("Jobs (*.rld *.cld);;All files (*.*)"));
    EXPECT_EQ(QtNameFilters(""), QString());
}

TEST(CommonDialog, TheRealSaveWindowOpensInTheFolderWithTheProposedName) {
    RealCommonDialogs real;
    QTemporaryDir dir;
    CommonDialog cd;
    cd.SetInitDir(dir.path());
    cd.SetFileName(dir.filePath("Lake_Cabin_Report"));
    cd.SetFilter("Acrobat (*.pdf)|*.pdf");
    QString shownDir;
    QStringList shownFiles;
    // This runs only once ShowSave's modal loop is running, so the active modal widget is the file
    // dialog itself.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        shownDir = d->directory().absolutePath();
        shownFiles = d->selectedFiles();
        // Accepting without typing anything returns the proposed name unchanged.
        QMetaObject::invokeMethod(d, "accept");
    });
    ASSERT_TRUE(cd.ShowSave());
    EXPECT_EQ(shownDir, QDir(dir.path()).absolutePath());
    ASSERT_EQ(shownFiles.size(), 1);
    EXPECT_EQ(shownFiles[0], dir.filePath("Lake_Cabin_Report"));
    EXPECT_EQ(cd.FileName(), dir.filePath("Lake_Cabin_Report"));
}

// Closing the window counts as Cancel: ShowSave returns false and FileName keeps the proposal.
TEST(CommonDialog, TheRealSaveWindowCancelled) {
    RealCommonDialogs real;
    CommonDialog cd;
    cd.SetFileName("/tmp/x");
    QTimer::singleShot(0, [] {
        if (auto* d = QApplication::activeModalWidget()) {
            d->close();
        }
    });
    EXPECT_FALSE(cd.ShowSave());
    EXPECT_EQ(cd.FileName(), QString("/tmp/x"));
}

// --- Replacing an existing file

// A report folder holding two PDF files, and a save window opened over it as the reports
// open theirs: the proposal Lake_TotalOnly, the extension "pdf", asking before a file is
// replaced.
class SaveOverExisting : public ::testing::Test {
protected:
    // Known contents are written so the tests can check afterwards that no answer overwrote a
    // file.
    SaveOverExisting() {
        for (const char* sName : {"Lake_ByEachComponent.pdf", "St.Mary.pdf"}) {
            QFile file(At(sName));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("each component");
        }
        cd.SetFilter("Acrobat (*.pdf)|*.pdf");
        cd.SetInitDir(mDir.path());
        cd.SetFileName(At("Lake_TotalOnly"));
        cd.SetDefaultExt("pdf");
        cd.SetOverwritePrompt(true);
    }
    QString At(const QString& asName) const { return mDir.filePath(asName); }

    QTemporaryDir mDir;
    CommonDialog cd;
};

// A null answer stands for Cancel; the test body turns it into nullopt before queueing.
constexpr const char* kCancel = nullptr;

struct ReplaceCase {
    const char* name;
    // Entries are relative to the fixture folder; At makes them absolute.
    std::vector<const char*> answers; // the file names the save window gives, in turn
    std::vector<int> replies;         // the answers to the questions, in turn
    bool ok;
    const char* fileName;           // FileName afterwards, in the folder
    std::vector<const char*> asked; // the files asked about, in turn
    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }
};

class SaveOverExistingByHook : public SaveOverExisting,
                               public ::testing::WithParamInterface<ReplaceCase> {};

// A hook's answer is asked about as the window's is; No shows the window (the hook) again
// with what it was first opened with.
TEST_P(SaveOverExistingByHook, AnExistingFileIsAskedAboutAndNoAsksForAnotherName) {
    // Each save answer and each message-box reply is queued up front, and each is consumed in
    // turn.
    const ReplaceCase& c = GetParam();
    CommonDialogQueue saves;
    DialogQueue boxes;
    for (const char* sAnswer : c.answers)
        saves.ExpectSave(sAnswer ? std::optional<QString>(At(sAnswer)) : std::nullopt);
    for (int iReply : c.replies)
        boxes.ExpectMsgBox(iReply);

    EXPECT_EQ(cd.ShowSave(), c.ok);
    EXPECT_EQ(cd.FileName(), At(c.fileName));
    ASSERT_EQ(saves.Saves().size(), c.answers.size());
    // Every reopening after No is given the original proposal, Lake_TotalOnly, not the name just
    // refused.
    for (const SaveFileCall& call : saves.Saves())
        EXPECT_EQ(call.sFileName, At("Lake_TotalOnly"));
    ASSERT_EQ(boxes.Shown().size(), c.asked.size());
    for (size_t i = 0; i < c.asked.size(); ++i) {
        const MsgBoxCall& box = boxes.Shown()[i];
        // The question names the file as it will be saved, so a name typed without the extension
        // is asked about with ".pdf" added.
        EXPECT_EQ(box.sPrompt, QString(c.asked[i]) + " already exists. Do you want to replace it?");
        // Yes and No with the second button as default, so a stray Enter keeps the existing file.
        EXPECT_EQ(box.iStyle, vbYesNo | vbExclamation | vbDefaultButton2);
        EXPECT_EQ(box.sTitle, QString("Save As"));
    }
    // Nothing is written here: the file asked about is as it was.
    QFile kept(At("Lake_ByEachComponent.pdf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("each component"));
}

// "St.Mary" is asked about twice, once typed without and once with the extension, both as
// "St.Mary.pdf". "Lake_ByEachComponent.txt" becomes ".txt.pdf", which does not exist, so nothing
// is asked. "Lake_TotalOnly" does not exist either.
INSTANTIATE_TEST_SUITE_P(
    Answers, SaveOverExistingByHook,
    ::testing::Values(
        ReplaceCase{"YesReplacesIt",
                    {"Lake_ByEachComponent.pdf"},
                    {vbYes},
                    true,
                    "Lake_ByEachComponent.pdf",
                    {"Lake_ByEachComponent.pdf"}},
        ReplaceCase{"NoThenAnotherName",
                    {"Lake_ByEachComponent.pdf", "Lake_Other"},
                    {vbNo},
                    true,
                    "Lake_Other.pdf",
                    {"Lake_ByEachComponent.pdf"}},
        ReplaceCase{"NoThenCancelKeepsTheProposal",
                    {"Lake_ByEachComponent.pdf", kCancel},
                    {vbNo},
                    false,
                    "Lake_TotalOnly",
                    {"Lake_ByEachComponent.pdf"}},
        ReplaceCase{"TypedWithoutTheExtension",
                    {"Lake_ByEachComponent"},
                    {vbYes},
                    true,
                    "Lake_ByEachComponent.pdf",
                    {"Lake_ByEachComponent.pdf"}},
        ReplaceCase{"DottedNameTypedWithoutTheExtensionAskedEachTime",
                    {"St.Mary", "St.Mary.pdf"},
                    {vbNo, vbYes},
                    true,
                    "St.Mary.pdf",
                    {"St.Mary.pdf", "St.Mary.pdf"}},
        ReplaceCase{
            "TheProposalAsksNothing", {"Lake_TotalOnly"}, {}, true, "Lake_TotalOnly.pdf", {}},
        ReplaceCase{"AnotherExtensionIsAnotherFile",
                    {"Lake_ByEachComponent.txt"},
                    {},
                    true,
                    "Lake_ByEachComponent.txt.pdf",
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// No DialogQueue is in scope here, so the strict hooks would fail the test if any question
// appeared.
TEST_F(SaveOverExisting, WithoutTheQuestionAnExistingFileIsTakenAsGiven) {
    cd.SetOverwritePrompt(false);
    CommonDialogQueue saves;
    // The existing file is given without its extension; ".pdf" is still added, and no question is
    // asked.
    saves.ExpectSave(At("Lake_ByEachComponent"));
    ASSERT_TRUE(cd.ShowSave()); // the strict message hooks fail any question
    EXPECT_EQ(cd.FileName(), At("Lake_ByEachComponent.pdf"));
}

// The real save window with its name typed: the question comes while the window is open,
// and No leaves it open for another name.
TEST_F(SaveOverExisting, TheRealWindowAsksBeforeItClosesAndStaysOpenOnNo) {
    RealCommonDialogs real;
    DialogQueue boxes;
    boxes.ExpectMsgBox(vbNo);
    boxes.ExpectMsgBox(vbYes);
    bool bOpenAfterNo = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // The question runs inside accept. By the time accept returns, the No reply has been used,
        // and the window must still be visible.
        name->setText("Lake_ByEachComponent");
        static_cast<QDialog*>(d)->accept();
        bOpenAfterNo = d->isVisible() && boxes.Shown().size() == 1u;
        name->setText("Lake_ByEachComponent");
        static_cast<QDialog*>(d)->accept();
        // This reject runs only if the second accept failed to close the window, so a failing test
        // cannot hang in the modal loop.
        if (d->isVisible())
            d->reject();
    });
    ASSERT_TRUE(cd.ShowSave());
    EXPECT_TRUE(bOpenAfterNo);
    EXPECT_EQ(cd.FileName(), At("Lake_ByEachComponent.pdf"));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].sPrompt,
              "Lake_ByEachComponent.pdf already exists. Do you want to replace it?");
}

TEST_F(SaveOverExisting, TheRealWindowTakesItsProposalAskingNothing) {
    RealCommonDialogs real;
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The proposal Lake_TotalOnly.pdf is not in the folder, so accepting asks nothing and
        // closes the window.
        static_cast<QDialog*>(d)->accept(); // the strict message hooks fail any question
        if (d->isVisible())
            d->reject();
    });
    ASSERT_TRUE(cd.ShowSave());
    EXPECT_EQ(cd.FileName(), At("Lake_TotalOnly.pdf"));
}

// The question as shown: its text, Yes and No with No the default and focused, a child of
// the save window and modal over it.
TEST_F(SaveOverExisting, TheRealQuestionIsOwnedByTheSaveWindowWithNoTheDefault) {
    RealCommonDialogs real;
    // Clearing the hooks makes the real QMessageBox appear. InstallStrictDialogHooks puts the
    // strict hooks back once ShowSave returns.
    plat::SetDialogHooks({}, {});
    struct Seen {
        QString sText, sTitle;
        std::vector<QMessageBox::StandardButton> buttons;
        bool bDefaultNo = false, bFocusNo = false, bOwned = false, bModal = false;
    } seen;
    QPointer<QFileDialog> dialog;
    bool bOpenAfterNo = false;
    // The box runs its own modal loop inside accept, so a repeating timer is the only way to reach
    // it. It checks every 10 ms until a visible box is active.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.sText = box->text();
        seen.sTitle = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            seen.buttons.push_back(box->standardButton(b));
        seen.bDefaultNo = box->defaultButton() == box->button(QMessageBox::No);
        seen.bFocusNo = box->focusWidget() == box->button(QMessageBox::No);
        // The parent is compared with the file dialog saved by the single-shot timer below.
        seen.bOwned = box->parentWidget() == dialog.data();
        seen.bModal = box->isModal();
        box->button(QMessageBox::No)->click();
    });
    QTimer::singleShot(0, [&] {
        dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(At("Lake_ByEachComponent.pdf"));
        poll.start();
        // This call blocks until the poll clicks No. The window must then still be open; the
        // reject that follows makes ShowSave return false.
        static_cast<QDialog*>(dialog.data())->accept();
        bOpenAfterNo = dialog->isVisible();
        dialog->reject();
    });
    EXPECT_FALSE(cd.ShowSave());
    InstallStrictDialogHooks();
    EXPECT_TRUE(bOpenAfterNo);
    EXPECT_EQ(seen.sText, "Lake_ByEachComponent.pdf already exists. Do you want to replace it?");
    EXPECT_EQ(seen.sTitle, "Save As");
    EXPECT_EQ(seen.buttons,
              (std::vector<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
    EXPECT_TRUE(seen.bDefaultNo);
    EXPECT_TRUE(seen.bFocusNo);
    EXPECT_TRUE(seen.bOwned);
    EXPECT_TRUE(seen.bModal);
    // After No and then Cancel, FileName stays the bare proposal, without ".pdf" added.
    EXPECT_EQ(cd.FileName(), At("Lake_TotalOnly"));
}

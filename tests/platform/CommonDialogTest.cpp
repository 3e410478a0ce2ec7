#include "platform/widgets/CommonDialog.h"
#include "support/CommonDialogQueue.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace plat;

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

struct SaveCase {
    const char* name;
    std::optional<QString> answer; // what the user gave (nullopt: Cancel)
    const char* defaultExt;
    bool ok;
    const char* fileName; // FileName afterwards
    friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class CommonDialogSave : public ::testing::TestWithParam<SaveCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Answers, CommonDialogSave,
    ::testing::Values(
        SaveCase{"Cancel", std::nullopt, "", false, "/r/proposal"},
        SaveCase{"NoNameGiven", QString("/r/sub/"), "", false, "/r/proposal"},
        SaveCase{"RelativeGoesToTheStartFolder", QString("a.pdf"), "", true, "/r/a.pdf"},
        SaveCase{"ExtensionAddedWhenMissing", QString("/r/a"), "pdf", true, "/r/a.pdf"},
        SaveCase{"ExtensionKeptWhenGiven", QString("/r/a.PDF"), "pdf", true, "/r/a.PDF"},
        SaveCase{"NoExtensionAskedNoneAdded", QString("/r/a"), "", true, "/r/a"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(q.Printers()[1].iCopies, 3);
    EXPECT_TRUE(cd.ShowPrinter());
    EXPECT_EQ(cd.Copies(), 1); // never fewer than one copy
}

TEST(CommonDialog, QtFiltersFromPairs) {
    EXPECT_EQ(QtNameFilters("Acrobat (*.pdf)|*.pdf"), QString("Acrobat (*.pdf)"));
    EXPECT_EQ(QtNameFilters("Jobs|*.rld;*.cld|All files|*.*"),
              QString("Jobs (*.rld *.cld);;All files (*.*)"));
    EXPECT_EQ(QtNameFilters(""), QString());
}

// Lifts the strict test hooks so the real dialog window opens, for as long as it lives.
struct RealCommonDialogs {
    RealCommonDialogs() { plat::SetCommonDialogHooks(nullptr, nullptr); }
    ~RealCommonDialogs() { InstallStrictCommonDialogHooks(); }
};

TEST(CommonDialog, TheRealSaveWindowOpensInTheFolderWithTheProposedName) {
    RealCommonDialogs real;
    QTemporaryDir dir;
    CommonDialog cd;
    cd.SetInitDir(dir.path());
    cd.SetFileName(dir.filePath("Lake_Cabin_Report"));
    cd.SetFilter("Acrobat (*.pdf)|*.pdf");
    QString shownDir;
    QStringList shownFiles;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        shownDir = d->directory().absolutePath();
        shownFiles = d->selectedFiles();
        QMetaObject::invokeMethod(d, "accept");
    });
    ASSERT_TRUE(cd.ShowSave());
    EXPECT_EQ(shownDir, QDir(dir.path()).absolutePath());
    ASSERT_EQ(shownFiles.size(), 1);
    EXPECT_EQ(shownFiles[0], dir.filePath("Lake_Cabin_Report"));
    EXPECT_EQ(cd.FileName(), dir.filePath("Lake_Cabin_Report"));
}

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

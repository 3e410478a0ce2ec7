#pragma once
// A real-input journey on one program's real main window: what the journeys share
// whatever program they start (the main window, the tree, the item and command buttons
// and the user's ways of reaching them). Each program's fixture starts its program
// (ResidentialJourney.h).

#include "JourneySteps.h"
#include "RealInput.h"

#include "app/CProgram.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TreeView.h"
#include "support/WhenModalShown.h"
#include "ui/frmMain.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace realinput {

// Every item button shown lies whole inside the main window's client area, and inside its
// bar: none runs past the right edge where the user could not see or click its end.
inline void ExpectItemButtonsInsideTheWindow(frmMain& arMain) {
    QWidget* pWindow = arMain.Window();
    ASSERT_NE(pWindow, nullptr);
    plat::ControlArray<plat::CommandButton>& buttons = arMain.cmdItemButton();
    int iShown = 0;
    for (int i = buttons.LBound(); i <= buttons.UBound(); ++i) {
        QWidget* pButton = buttons(i).Widget();
        if (!pButton || !pButton->isVisible())
            continue;
        ++iShown;
        const QRect inWindow(pButton->mapTo(pWindow, QPoint(0, 0)), pButton->size());
        EXPECT_TRUE(pWindow->rect().contains(inWindow))
            << buttons(i).Caption().toStdString() << " spans x " << inWindow.left() << ".."
            << inWindow.right() << " in a window " << pWindow->width() << " wide";
        EXPECT_TRUE(pButton->parentWidget()->rect().contains(pButton->geometry()))
            << buttons(i).Caption().toStdString() << " runs out of its bar";
    }
    EXPECT_GT(iShown, 0);
}

// Every row the tree shows can be read whole: its column is as wide as the row's
// indentation, image and text, and where the column is wider than the tree the horizontal
// scroll bar reaches its end.
inline void ExpectEveryTreeRowWhole(plat::TreeView& arTree, const std::string& asWhen) {
    QTreeWidget* pTree = arTree.TreeWidgetPtr();
    ASSERT_NE(pTree, nullptr);
    Settle(150);
    const int iColumn = pTree->columnWidth(0);
    for (QTreeWidgetItemIterator it(pTree); *it; ++it) {
        QTreeWidgetItem* pItem = *it;
        int iDepth = pTree->rootIsDecorated() ? 1 : 0;
        bool bShown = true;
        for (const QTreeWidgetItem* p = pItem->parent(); p; p = p->parent()) {
            ++iDepth;
            bShown = bShown && p->isExpanded();
        }
        if (!bShown)
            continue;
        const int iNeeds = iDepth * pTree->indentation() +
                           pTree->sizeHintForIndex(pTree->indexFromItem(pItem)).width();
        EXPECT_GE(iColumn, iNeeds)
            << asWhen << ": \"" << pItem->text(0).toStdString() << "\" needs " << iNeeds
            << " pixels, its column has " << iColumn;
    }
    const int iView = pTree->viewport()->width();
    if (iColumn > iView) {
        EXPECT_GE(pTree->horizontalScrollBar()->maximum(), iColumn - iView) << asWhen;
    }
}

class ProgramJourney : public ::testing::Test {
protected:
    // Makes the program, its main window shown.
    using Start = std::function<std::unique_ptr<CProgram>()>;

    // A fresh job folder starts from an empty job list.
    ProgramJourney(const Start& aStart, const QString& asJobFolder, bool abFreshJobFolder) {
        if (abFreshJobFolder)
            QDir(QDir::homePath() + QLatin1Char('/') + asJobFolder).removeRecursively();
        mpProgram = aStart();
        mpProgram->SetProgramEnd([] {});
    }
    ~ProgramJourney() override { mpProgram->rMain().Unload(); }

    frmMain& f() { return mpProgram->rMain(); }
    // The main window as the program places it on a 640 x 480 ("Low") screen, the caller
    // holding the screen's plat::ScreenOverride: normal, at the top left, the screen's size.
    void MainWindowOnTheLowScreen() {
        f().SetWindowState(plat::vbNormal);
        f().Move(0, 0, 9600, 7200);
        Settle(300);
    }
    plat::TreeNodes& tree() { return f().Tree().Nodes(); }
    QWidget* ItemButton(int aiType) { return f().cmdItemButton()(aiType).Widget(); }
    QWidget* Acd(int i) { return f().cmdACD()(i).Widget(); }
    // Add, Change, Delete and Change All as letters, "-" for a disabled one.
    QString sACD() {
        QString s;
        const char* letters = "ACDX";
        for (int i = 0; i < 4; ++i)
            s += f().cmdACD()(i).Enabled() ? QChar(letters[i]) : QChar('-');
        return s;
    }
    QString sSelected() {
        const plat::TreeNode* p = tree().SelectedItem();
        return p ? p->Text() : QString();
    }
    // Clicks into the box (or an editable list's box), selects what it holds and types
    // over it.
    void TypeInto(QWidget* apBox, const QString& asText) {
        QLineEdit* pEdit = qobject_cast<QLineEdit*>(apBox);
        if (!pEdit && apBox)
            pEdit = apBox->findChild<QLineEdit*>();
        ASSERT_NE(pEdit, nullptr);
        Click(pEdit);
        // Numeric boxes take no Ctrl+A: the text is selected from its end.
        Key("End shift+Home");
        Type(asText);
        ASSERT_TRUE(WaitUntil([&] { return pEdit->text() == asText; }))
            << pEdit->text().toStdString();
    }
    void TypeInto(plat::ComboBox& arCombo, const QString& asText) {
        TypeInto(arCombo.Widget(), asText);
        ASSERT_TRUE(WaitUntil([&] { return arCombo.Text() == asText; }))
            << arCombo.Text().toStdString();
    }
    // In the job list now shown: the first row holding the text (the first row for "")
    // clicked, aBeforeLoad run, then Load clicked.
    void PickJobListRow(const QString& asRow, const std::function<void()>& aBeforeLoad = {}) {
        CStartupMgr* pList = mpProgram->rBrain().rStartupMgr();
        ASSERT_NE(pList, nullptr);
        Settle(200);
        QWidget* pBox = pList->rForm().lstJobs().Widget();
        QListWidget* jobs = qobject_cast<QListWidget*>(pBox);
        if (!jobs)
            jobs = pBox->findChild<QListWidget*>();
        ASSERT_NE(jobs, nullptr);
        QStringList rows;
        for (int i = 0; i < jobs->count(); ++i)
            rows << jobs->item(i)->text();
        const qsizetype iRow = rows.indexOf(QRegularExpression(
            QStringLiteral(".*") + QRegularExpression::escape(asRow) + QStringLiteral(".*")));
        ASSERT_GE(iRow, 0) << "the job list holds " << rows.join(" | ").toStdString();
        Click(jobs->viewport(), jobs->visualItemRect(jobs->item(int(iRow))).center());
        if (aBeforeLoad)
            aBeforeLoad();
        Click(pList->rForm().cmd()(frmStartup::kLoad).Widget());
    }
    // In the job list now shown: its first row ("New Job") clicked, aBeforeLoad run, then
    // Load clicked.
    void PickFirstJobListRow(const std::function<void()>& aBeforeLoad = {}) {
        PickJobListRow(QString(), aBeforeLoad);
    }
    // The program's job list as a user meets it at start-up: a row picked as above. A
    // failure of the row when no job list comes up or it stays up.
    void OpenFromJobList(const QString& asRow, const std::function<void()>& aBeforeLoad = {}) {
        bool bSeen = false;
        WhenModalShown([&, asRow](QWidget* apList) {
            bSeen = true;
            PickJobListRow(asRow, aBeforeLoad);
            if (apList->isVisible())
                ADD_FAILURE() << "the job list is still up";
        });
        ASSERT_TRUE(mpProgram->OpenFirstJob());
        ASSERT_TRUE(bSeen) << "no job list";
        Settle(200);
    }
    // File > Open Existing Job, the first row holding the text loaded; waits until the tree
    // holds aiNodes nodes.
    void OpenAgainFromTheJobList(const QString& asRow, int aiNodes) {
        bool bSeen = false;
        WhenModalShown([&, asRow](QWidget*) {
            bSeen = true;
            PickJobListRow(asRow);
        });
        ChooseMenuItem(f().Window(), "File", "Open Existing Job");
        ASSERT_TRUE(WaitUntil([&] { return bSeen && tree().Count() == aiNodes; }))
            << tree().Count() << " nodes";
        Settle(300);
    }
    // Clicks the main window's tree node showing the text.
    void ClickNode(const QString& asText) { realinput::ClickNode(f().Tree(), asText); }

    std::unique_ptr<CProgram> mpProgram;
};

} // namespace realinput

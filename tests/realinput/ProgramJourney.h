#pragma once
// The residential program started for a real-input journey on its real main window, with
// what the journeys share: the main window, the panels, the tree, the item and command
// buttons and the user's ways of reaching them.

#include "RealInput.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "panels/CDrawerR.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

namespace realinput {

class ProgramJourney : public ::testing::Test {
protected:
    // A fresh job folder starts from an empty job list.
    explicit ProgramJourney(bool abFreshJobFolder = false) {
        if (abFreshJobFolder)
            QDir(QDir::homePath() + QStringLiteral("/Quorvent Jobs")).removeRecursively();
        mpProgram = modMain::Main(ResidentialKit(ResidentialMsgTexts()));
        mpProgram->SetProgramEnd([] {});
    }
    ~ProgramJourney() override { mpProgram->rMain().Unload(); }

    frmMain& f() { return mpProgram->rMain(); }
    CDrawerR& drawer() { return rResidentialKit(*mpProgram).rDrawer(); }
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
    // Clicks the tree node showing the text.
    void ClickNode(const QString& asText) {
        for (plat::TreeNode& n : tree()) {
            if (n.Text() == asText) {
                EXPECT_TRUE(ClickTreeItem(f().Tree().TreeWidgetPtr(), f().Tree().ItemOf(n)))
                    << asText.toStdString();
                return;
            }
        }
        ADD_FAILURE() << "no node " << asText.toStdString();
    }

    std::unique_ptr<CProgram> mpProgram;
};

} // namespace realinput

// No text box of either program takes a key held with Super or Hyper, the desktop's command
// keys: every text box and combo box of every panel that is not a number box (the Job's
// name, the names of zones, rooms and components, comments, lists to pick from), the heading
// dialog's lines and the residential slogan. Each is pressed with every key of the table
// (the keys that edit a box alone, the clipboard, undo and word keys, every command key) both
// ways the key is held: Super as Qt's Meta, Hyper on a modifier of its own as the X modifier
// map decides. The number boxes take the same keys with the other roads into them
// (NumberBoxLimitsTest).

#include "ProgramPanels.h"

#include "app/CHeadingDialog.h"
#include "app/CSettings.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/Menu.h"
#include "support/ClipboardKeys.h"
#include "support/DialogQueue.h"
#include "ui/CCleaner.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <set>

namespace {

using clipboardkeys::Held;

// A box whose text the user types or whose entry the user picks, not a number box.
bool bTextBox(const plat::Control& arCtl) {
    const int iKind = arCtl.HelpContextID();
    if (iKind >= enInputWhole && iKind <= enInputSignedDecimal)
        return false;
    if (const auto* pBox = dynamic_cast<const plat::TextBox*>(&arCtl))
        return !pBox->Locked();
    if (const auto* pCombo = dynamic_cast<const plat::ComboBox*>(&arCtl))
        return !pCombo->Locked();
    return false;
}

// What a box holds: its text, and for a list to pick from its entry.
QString sHolds(const plat::Control& arCtl) {
    if (const auto* pBox = dynamic_cast<const plat::TextBox*>(&arCtl))
        return pBox->Text();
    const auto& combo = static_cast<const plat::ComboBox&>(arCtl);
    return combo.Style() == plat::vbComboDropdownList
               ? QString::number(combo.ListIndex()) + QLatin1Char(' ') + combo.Text()
               : combo.Text();
}

// "Wa" of "N Wall" selected; a list to pick from keeps its entry.
void Start(plat::Control& arCtl) {
    if (auto* pBox = dynamic_cast<plat::TextBox*>(&arCtl)) {
        pBox->SetText(QStringLiteral("N Wall"));
        pBox->SetSelStart(2);
        pBox->SetSelLength(2);
        return;
    }
    auto& combo = static_cast<plat::ComboBox&>(arCtl);
    if (combo.Style() == plat::vbComboDropdownList)
        return;
    combo.SetText(QStringLiteral("N Wall"));
    combo.SetSelStart(2);
    combo.SetSelLength(2);
}

void PutBack(plat::Control& arCtl, const QString& asText, int aiListIndex) {
    if (auto* pBox = dynamic_cast<plat::TextBox*>(&arCtl)) {
        pBox->SetText(asText);
        return;
    }
    auto& combo = static_cast<plat::ComboBox&>(arCtl);
    if (combo.Style() == plat::vbComboDropdownList)
        combo.SetListIndex(aiListIndex);
    else
        combo.SetText(asText);
}

class SuperHyperKeys : public programpanels::ProgramPanels {
protected:
    // Every key of the table held both ways, pressed where the box takes its keys: the box
    // (and every box watched with it) holds what it held, and nothing is said.
    void ExpectNoEdit(plat::Control& arBox, const std::string& asWhere,
                      const std::vector<plat::Control*>& aWatched = {}) {
        const QString sBefore = clipboardkeys::sTextOf(arBox);
        const int iListIndex = ListIndexOf(arBox);
        QWidget* pTarget = clipboardkeys::KeyFocus(arBox);
        const clipboardkeys::HyperOnItsOwnModifier hyper;
        for (const Held held : clipboardkeys::kHeld) {
            for (const clipboardkeys::Key& k : clipboardkeys::DesktopKeys()) {
                const std::string sCase = asWhere + " " + sHeld(held, k);
                plat::SetClipboardText(QStringLiteral("x"));
                DialogQueue dialogs;
                arBox.SetFocus();
                Start(arBox);
                const QStringList before = Holds(arBox, aWatched);
                clipboardkeys::PressHeld(pTarget, k, held);
                if (QWidget* pPopup = QApplication::activePopupWidget())
                    pPopup->close();
                EXPECT_EQ(Holds(arBox, aWatched), before) << sCase;
                EXPECT_TRUE(dialogs.Shown().empty())
                    << sCase << ": " << dialogs.sLastPrompt().toStdString();
            }
        }
        PutBack(arBox, sBefore, iListIndex);
        ++miChecked;
    }
    void ExpectNoEditIn(const plat::Container& arIn, const std::string& asWhere) {
        std::vector<programpanels::FoundBox> boxes;
        programpanels::FindBoxes(arIn, true, &bTextBox, boxes);
        for (const programpanels::FoundBox& found : boxes)
            if (found.bShown && mChecked.insert(found.pBox).second)
                ExpectNoEdit(*found.pBox, asWhere + " " + found.pBox->Name().toStdString());
    }
    static QStringList Holds(const plat::Control& arBox,
                             const std::vector<plat::Control*>& aWatched) {
        QStringList holds = {sHolds(arBox)};
        for (const plat::Control* pCtl : aWatched)
            holds << sHolds(*pCtl);
        return holds;
    }
    static int ListIndexOf(const plat::Control& arCtl) {
        const auto* pCombo = dynamic_cast<const plat::ComboBox*>(&arCtl);
        return pCombo ? pCombo->ListIndex() : -1;
    }

    int miChecked = 0;
    // The boxes checked on the panels so far: panels share boxes (one name box for many
    // types) and frames (the residential drawer).
    std::set<const plat::Control*> mChecked;
};

TEST_P(SuperHyperKeys, EditNoTextBoxOfAnyPanel) {
    // The Job panel, its name box first among them, before the Job is added.
    const int iJob = program->rModel().rCodes().iJob;
    Press(iJob);
    plat::Frame* pJob = ShownFrame();
    ASSERT_NE(pJob, nullptr);
    ExpectNoEditIn(*pJob, "Job");
    const int iJobBoxes = miChecked;
    EXPECT_GT(iJobBoxes, 0);
    // Each other type's panel as its item button shows it under the Job.
    Brain().EV_AddCurrentObj();
    plat::TreeNode* pJobNode = Main().Tree().Nodes().FirstRoot();
    ASSERT_NE(pJobNode, nullptr);
    const Edition& e = program->rModel().rEdition();
    for (int iType = e.iFirstType; iType <= e.iLastType; ++iType) {
        if (iType == iJob)
            continue;
        Main().Tree().Nodes().SetSelectedItem(pJobNode);
        Press(iType);
        for (const auto& pFrame : Main().TypeFra())
            if (pFrame->Visible())
                ExpectNoEditIn(*pFrame, "type " + std::to_string(iType));
    }
    EXPECT_GT(miChecked, iJobBoxes);
}

// The heading dialog's lines and the residential slogan, with the company's line (which
// F8 and the program's own line key rewrite) in lower case: no key held with Super or Hyper
// edits any box of the dialog.
TEST_P(SuperHyperKeys, EditNoLineOfTheHeadingDialogNorTheSlogan) {
    plat::SaveSetting(program->rModel().rEdition().sAppName, QStringLiteral("HeadingLines"),
                      QStringLiteral("H0"), QStringLiteral("acme heating"));
    program->rSettings().RestoreFromRegistry();
    CHeadingDialog& dialog = program->rHeadingDialog();
    Main().MenuItem(QStringLiteral("mnuHeading")).Click();
    ASSERT_NE(dialog.pOK(), nullptr);
    std::vector<plat::Control*> rows;
    for (int i = 0; i <= 4; ++i)
        rows.push_back(dialog.pRowBox(i));
    for (int i = 0; i <= 4; ++i) {
        plat::TextBox& box = *dialog.pRowBox(i);
        if (box.Visible() && box.Enabled())
            ExpectNoEdit(box, "heading line " + std::to_string(i), rows);
    }
    EXPECT_EQ(miChecked, 3); // the company's line is shown, not edited
    EXPECT_EQ(dialog.pRowBox(0)->Text(), QStringLiteral("acme heating"));
    dialog.pCancel()->Press();
    if (std::string(sProgram()) == "residential") {
        Main().MenuItem(QStringLiteral("mnuSlogan")).Click();
        ASSERT_NE(dialog.pOK(), nullptr);
        ExpectNoEdit(*dialog.pRowBox(0), "slogan");
        dialog.pCancel()->Press();
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SuperHyperKeys, ::testing::Range<size_t>(0, 2),
                         &programpanels::sProgramOf);

} // namespace

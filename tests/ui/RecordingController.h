/*
 * Records every call made through the controller, report, menu-settings and results-view
 * interfaces as one string appended to calls, either "name" or "name(arg)", so tests can compare
 * the whole list with an expected sequence. Query methods answer from the public fields a test
 * sets beforehand (pArea, pPerim, bResults, bUnload) or give fixed empty answers.
 * RecordProgramCommands routes named commands of a CCommandTarget into the same list, so menu
 * items and buttons that run through that target show up beside the direct calls. Tests clear
 * calls between steps.
 */
#pragma once
// A controller that records every call the main window makes, as "name" or "name(arg)".

#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCommandTarget.h"
#include "ui/IMainController.h"
#include "ui/IWindowCommands.h"

#include <QString>
#include <QStringList>

// A single object stands in for all four interfaces, so one calls list keeps the order across
// them.
class RecordingController : public IMainController,
                            public IReportCommands,
                            public IMenuSettings,
                            public IResultsView {
public:
    // Grows by one entry for each recorded call; only the test clears it.
    QStringList calls;
    // Both pointers start null, so no container counts as either picture until a test assigns one.
    plat::Container* pArea = nullptr;
    plat::Container* pPerim = nullptr;
    // Read by bResultsVisible; a test sets it to true to make the window act as if results are on
    // screen.
    bool bResults = false;
    bool bUnload = true; // what EV_Unload answers: false, the user stays

    void Note(const QString& s) { calls << s; }
    void Note(const char* s, const QString& arg) {
        calls << QString::fromLatin1(s) + QLatin1Char('(') + arg + QLatin1Char(')');
    }
    // Integers go through QString::number, so Note("EV_Rotate", -45) records "EV_Rotate(-45)".
    void Note(const char* s, int arg) { Note(s, QString::number(arg)); }

    // Records the residential program's own commands as the controller operations that
    // carry them out.
    void RecordProgramCommands(CCommandTarget& arCommands) {
        // Command handlers receive two numbers; this one and Move record only the second, and the
        // rest record neither.
        arCommands.Register("TreeExpand", [this](int, int i) { Note("EV_TreeExpanding", i); });
        arCommands.Register("Move", [this](int, int i) { Note("EV_Move", i); });
        arCommands.Register("SizeDucts", [this](int, int) { Note("EV_SizeDucts"); });
        arCommands.Register("MobileHome", [this](int, int) { Note("EV_mnuMobileClicked"); });
        arCommands.Register("PartitionWalls", [this](int, int) { Note("EV_mnuPartClicked"); });
        arCommands.Register("StoreSlogan", [this](int, int) { Note("EV_StoreSlogan"); });
        arCommands.Register("SetMaxPages", [this](int, int) { Note("EV_SetMaxPages"); });
        arCommands.Register("ShowTeacher", [this](int, int) { Note("EV_ShowTeacher"); });
        arCommands.Register("GeneralHelp", [this](int, int) { Note("ShowGeneralHelp"); });
    }

    void EV_AddCurrentObj() override { Note("EV_AddCurrentObj"); }
    void EV_ChangeCurrentObj() override { Note("EV_ChangeCurrentObj"); }
    void EV_DeleteCurrentObj() override { Note("EV_DeleteCurrentObj"); }
    void EV_ChangeAll() override { Note("EV_ChangeAll"); }
    // Records the button's array index, not its caption or tag.
    void EV_ItemButtonClick(plat::CommandButton& b) override {
        Note("EV_ItemButtonClick", b.Index());
    }
    // Records the tag string, so a button tagged "PlusArea" gives "EV_cmdAClick(PlusArea)".
    void EV_cmdAClick(plat::CommandButton& b) override { Note("EV_cmdAClick", b.Tag()); }
    void EV_lblPlainDblClick(plat::Label& l) override { Note("EV_lblPlainDblClick", l.Index()); }
    // The flag is written as 1 or 0, so AdjustRedACD(true) gives "AdjustRedACD(1)".
    void AdjustRedACD(bool b) override { Note("AdjustRedACD", b ? 1 : 0); }
    void EV_LstClick(plat::Control& c) override { Note("EV_LstClick", c.Name()); }
    void EV_TextChange(plat::TextBox& t) override { Note("EV_TextChange", t.Index()); }
    void EV_CmbLostFocus(plat::ComboBox& c) override { Note("EV_CmbLostFocus", c.Index()); }
    void EV_TreeNodeClick(plat::TreeNode& n) override { Note("EV_TreeNodeClick", n.Key()); }
    void EV_TreeDeleteKey() override { Note("EV_TreeDeleteKey"); }
    void EV_TabStripClick() override { Note("EV_TabStripClick"); }
    void EV_StartNewJob() override { Note("EV_StartNewJob"); }
    void EV_OpenExistingJob() override { Note("EV_OpenExistingJob"); }
    void EV_MakeACopy() override { Note("EV_MakeACopy"); }
    void EV_Exit() override { Note("EV_Exit"); }
    // The call is recorded before the answer, so a refused unload still appears in calls.
    bool EV_Unload() override {
        Note("EV_Unload");
        return bUnload;
    }
    void EV_ResizeFrmMain(bool) override { Note("EV_ResizeFrmMain"); }
    void EV_Rotate(int i) override { Note("EV_Rotate", i); }
    void EV_StoreHeading() override { Note("EV_StoreHeading"); }
    void EV_StoreJobDir() override { Note("EV_StoreJobDir"); }
    void EV_mnuManualClicked() override { Note("EV_mnuManualClicked"); }
    void EV_mnuVideoClicked() override { Note("EV_mnuVideoClicked"); }
    void EV_mnuFAQClicked() override { Note("EV_mnuFAQClicked"); }
    void EV_mnuAdobeClicked() override { Note("EV_mnuAdobeClicked"); }
    plat::Container* pAreaPicture() const override { return pArea; }
    plat::Container* pPerimPicture() const override { return pPerim; }
    void EV_AreaCompassClick(float x, float y) override {
        Note("EV_AreaCompassClick", QStringLiteral("%1,%2").arg(x).arg(y));
    }
    void EV_AreaTxtChange(plat::TextBox& t) override { Note("EV_AreaTxtChange", t.Index()); }
    void EV_PerimTxtChange(plat::TextBox& t) override { Note("EV_PerimTxtChange", t.Index()); }
    void EV_WidgetTxtChange(plat::TextBox& t) override { Note("EV_WidgetTxtChange", t.Index()); }
    void EV_WidgetTxtLostFocus(plat::TextBox& t) override {
        Note("EV_WidgetTxtLostFocus", t.Index());
    }
    // Always null, so no item ever counts as the one in view.
    CItem* pObjInView() const override { return nullptr; }

    // Noted by the residential kinds' command names.
    void EV_ViewReport(int aiKind, int aiSubKind) override {
        // Kinds 0 and 1 keep their sub-kind in the note, kinds 2 and 3 drop it, and any other kind
        // records only the kind: kind 5 with sub-kind 2 gives "EV_ViewReport(5)".
        switch (aiKind) {
        case 0:
            Note("EV_ViewByRoomReport", aiSubKind);
            break;
        case 1:
            Note("EV_ViewComponentReport", aiSubKind);
            break;
        case 2:
            Note("EV_ViewCFMReport");
            break;
        case 3:
            Note("EV_ViewHWReport");
            break;
        default:
            Note("EV_ViewReport", aiKind);
        }
    }

    void SaveMnuShowTons(const QString& s) override { Note("SaveMnuShowTons", s); }
    void SaveMnuPrinterChoice(const QString& s) override { Note("SaveMnuPrinterChoice", s); }
    // Returning nullopt in both getters means there is never a stored setting, so the window falls
    // back to its own defaults.
    std::optional<bool> bStoredShowTons() const override { return std::nullopt; }
    std::optional<bool> bStoredPrinterChoice() const override { return std::nullopt; }

    bool bResultsVisible() const override { return bResults; }
};

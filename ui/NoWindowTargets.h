#pragma once
// The named nulls of what the main window uses and forwards to: a window made for a test,
// or one whose program is going, forwards its events to these, and they do nothing. Each
// is one shared object without state.

#include "guidance/IPointerTag.h"
#include "model/IItemLookup.h"
#include "ui/CCleaner.h"
#include "ui/IMainController.h"
#include "ui/IWindowCommands.h"

class CNoController : public IMainController {
public:
    // The one shared null controller.
    static CNoController& rShared();

    void EV_AddCurrentObj() override {}
    void EV_ChangeCurrentObj() override {}
    void EV_DeleteCurrentObj() override {}
    void EV_ChangeAll() override {}
    void EV_ItemButtonClick(plat::CommandButton&) override {}
    void EV_cmdAClick(plat::CommandButton&) override {}
    void EV_lblPlainDblClick(plat::Label&) override {}
    void AdjustRedACD(bool) override {}
    void EV_LstClick(plat::Control&) override {}
    void EV_TextChange(plat::TextBox&) override {}
    void EV_CmbLostFocus(plat::ComboBox&) override {}
    void EV_TreeNodeClick(plat::TreeNode&) override {}
    void EV_TreeDeleteKey() override {}
    void EV_TabStripClick() override {}
    void EV_StartNewJob() override {}
    void EV_OpenExistingJob() override {}
    void EV_MakeACopy() override {}
    void EV_Exit() override {}
    bool EV_Unload() override { return true; }
    void EV_ResizeFrmMain(bool) override {}
    void EV_Rotate(int) override {}
    void EV_StoreHeading() override {}
    void EV_StoreJobDir() override {}
    void EV_mnuManualClicked() override {}
    void EV_mnuVideoClicked() override {}
    void EV_mnuFAQClicked() override {}
    void EV_mnuAdobeClicked() override {}
    plat::Container* pAreaPicture() const override { return nullptr; }
    plat::Container* pPerimPicture() const override { return nullptr; }
    void EV_AreaCompassClick(float, float) override {}
    void EV_AreaTxtChange(plat::TextBox&) override {}
    void EV_PerimTxtChange(plat::TextBox&) override {}
    void EV_WidgetTxtChange(plat::TextBox&) override {}
    void EV_WidgetTxtLostFocus(plat::TextBox&) override {}
    CItem* pObjInView() const override { return nullptr; }
};

// No report set: a report menu shows nothing.
class CNoReports : public IReportCommands {
public:
    static CNoReports& rShared();
    void EV_ViewReport(int, int) override {}
};

// No settings: a check-mark menu toggles its mark and stores nothing.
class CNoMenuSettings : public IMenuSettings {
public:
    static CNoMenuSettings& rShared();
    void SaveMnuShowTons(const QString&) override {}
    void SaveMnuPrinterChoice(const QString&) override {}
    std::optional<bool> bStoredShowTons() const override { return std::nullopt; }
    std::optional<bool> bStoredPrinterChoice() const override { return std::nullopt; }
};

// No results frame: the results are never showing.
class CNoResultsView : public IResultsView {
public:
    static CNoResultsView& rShared();
    bool bResultsVisible() const override { return false; }
};

// No layout grid: painting and the tree splitter lay nothing out.
class CNoWindowLayout : public IWindowLayout {
public:
    static CNoWindowLayout& rShared();
    void ResizeLblMsg() override {}
    void StartTreeResizing() override {}
    void TreeBeingResized(float) override {}
    void EndTreeResizing(float) override {}
};

// No key filter: every key goes through and a box left keeps its text.
class CNoKeyFilter : public IKeyFilter {
public:
    static CNoKeyFilter& rShared();
    void CheckKeyPressed(int&, plat::Control&) const override {}
    void FormatCtlAsLng(plat::Control&, bool) const override {}
    void FormatCtlAsSng(plat::Control&, bool) const override {}
};

// No message line: the tag under the pointer goes nowhere.
class CNoPointerTag : public IPointerTag {
public:
    static CNoPointerTag& rShared();
    void SetsCtrlTag(const QString&) override {}
};

// No store: no node has a component.
class CNoItems : public IItemLookup {
public:
    static CNoItems& rShared();
    CItem* pItemByKey(const QString&) const override { return nullptr; }
};

// No dialog that may be typed into over the results is ever open.
bool bNoDialogOpen();
// The window's unloading ends nothing.
void NoProgramEnd();

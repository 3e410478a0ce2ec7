/*
 * Implements the guidance object that owns the tutorial state, its window and the help keeper, and
 * answers their questions about the main window. Most host queries first check whether the main
 * window is loaded. When it is not, they return a neutral value (false, 0 or null) instead of
 * touching its controls. "Show Teacher" turns over the menu check mark, stores it as "True" or
 * "False", and then opens or closes the tutorial.
 */
#include "programs/residential/CGuidance.h"

#include "app/CBrain.h"
#include "app/CStartupMgr.h"
#include "app/frmStartup.h"
#include "guidance/frmTeach.h"
#include "model/CItem.h"
#include "model/Edition.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/ResidentialHelpPage.h"
#include "programs/residential/ResidentialSettings.h"
#include "programs/residential/ResidentialTeach.h"
#include "ui/frmMain.h"
#include "ui/URLLink.h"

namespace {

// A label of the help window as the program's hyperlink.
class CLabelLink : public IHyperlink {
public:
    // The link is built with the edition's maker name and URL; SetText and SetURL only forward to
    // it.
    CLabelLink(plat::Label& arLabel, const Edition& arEdition)
        : mLink(arLabel, arEdition.sMakerName, arEdition.sMakerURL) {}
    void SetText(const QString& asText) override { mLink.SetText(asText); }
    void SetURL(const QString& asURL) override { mLink.SetURL(asURL); }

private:
    URLLink mLink;
};

} // namespace

// Members are built in declaration order, so mTeach exists before frmTeach is given a reference to
// it. *this is passed as host to all three while the references it reads are already bound.
CGuidance::CGuidance(const Edition& arEdition, frmMain& arMain, const CBrain& arController,
                     CResidentialSettings& arSettings, const QString& asManualPath)
    : mrEdition(arEdition), mrMain(arMain), mrController(arController), mrSettings(arSettings),
      mTeach(arEdition.codes, ResidentialTeachScript(), *this),
      mpTeachForm(std::make_unique<frmTeach>(mTeach, *this)),
      mpHelp(std::make_unique<CHelp>(*this, ResidentialHelpPage(), asManualPath,
                                     arEdition.sHelpSiteURL)) {}

// Each window is unloaded only if it is loaded. The help window belongs to CHelp, so it is
// unloaded before CHelp is released; mTeach is destroyed after this body.
CGuidance::~CGuidance() {
    // The windows go before the tutorial they report to.
    if (mpTeachForm->IsLoaded())
        mpTeachForm->Unload(plat::vbAppWindows);
    mpTeachForm.reset();
    if (mpHelp->Window().IsLoaded())
        mpHelp->Window().Unload(plat::vbAppWindows);
    mpHelp.reset();
}

// This is false when the main window is not loaded or its menu table has no "mnuTeacher" item.
bool CGuidance::bTeacherChecked() const {
    if (!mrMain.IsLoaded())
        return false;
    const plat::Menu* pTeacher = mrMain.pMenuItem(QStringLiteral("mnuTeacher"));
    return pTeacher && pTeacher->Checked();
}

void CGuidance::StartUpBeforeJobList() {
    if (bTeacherChecked())
        mpTeachForm->ShowAtStartUp();
}

// The IsLoaded check limits this to a tutorial window that StartUpBeforeJobList actually showed
// and that is still open.
void CGuidance::StartUpAfterJobList() {
    if (bTeacherChecked() && mpTeachForm->IsLoaded())
        mTeach.SetState(tsAddJob);
}

// --- The program's commands

void CGuidance::ShowGeneralHelp() {
    mpHelp->Open();
}

void CGuidance::EV_ShowTeacher() {
    // The main window is loaded first so that its menu item can be found.
    mrMain.Load();
    plat::Menu* pTeacher = mrMain.pMenuItem(QStringLiteral("mnuTeacher"));
    if (!pTeacher)
        return;
    pTeacher->SetChecked(!pTeacher->Checked());
    // The new check state is stored before the tutorial opens or closes.
    mrSettings.SaveShowTeacher(pTeacher->Checked() ? QStringLiteral("True")
                                                   : QStringLiteral("False"));
    if (pTeacher->Checked())
        OpenTutorial();
    else
        CloseTutorial();
}

void CGuidance::OpenTutorial() {
    mpTeachForm->OpenTutorial();
}

void CGuidance::CloseTutorial() {
    mpTeachForm->CloseTutorial();
}

// --- ITeachHost

const plat::TreeNodes& CGuidance::TeachNodes() const {
    return mrMain.Tree().Nodes();
}

bool CGuidance::bResultsFrameSelected() const {
    if (!mrMain.IsLoaded())
        return false;
    // The Results tab is recognised by its key, not its caption; no selected tab counts as not
    // selected.
    const plat::Tab* pTab = mrMain.TabStrip().SelectedItem();
    return pTab && pTab->Key() == QLatin1String("Results");
}

int32_t CGuidance::iTypeInView() const {
    const CItem* pItem = mrController.pObjInView();
    // When nothing is in view, this returns 0.
    return pItem ? pItem->iType() : 0;
}

bool CGuidance::bItemButtonEnabled(int32_t aiType) const {
    if (!mrMain.IsLoaded())
        return false;
    plat::ControlArray<plat::CommandButton>& buttons = mrMain.cmdItemButton();
    // A type outside the control array's bounds gives false instead of indexing past the array.
    return aiType >= buttons.LBound() && aiType <= buttons.UBound() && buttons(aiType).Enabled();
}

void CGuidance::SetItemButtonBold(int32_t aiType, bool abBold) {
    if (!mrMain.IsLoaded())
        return;
    plat::ControlArray<plat::CommandButton>& buttons = mrMain.cmdItemButton();
    // A type outside the array's bounds is ignored.
    if (aiType >= buttons.LBound() && aiType <= buttons.UBound())
        buttons(aiType).SetFontBold(abBold);
}

bool CGuidance::bJobListVisible() const {
    CStartupMgr* pList = mrController.rStartupMgr();
    // rStartupMgr returns a pointer that may be null, so a missing manager counts as "not
    // visible".
    return pList && pList->rForm().IsLoaded() && pList->rForm().Visible();
}

float CGuidance::fPanelTop() const {
    // This is the top of the first type frame (index 0), or 0 while the main window is not loaded.
    return mrMain.IsLoaded() ? mrMain.TypeFra()(0).Top() : 0.0f;
}

plat::Form* CGuidance::pOwnerForm() const {
    // The result is null while the main window is not loaded, so the tutorial and help windows
    // then open without an owner.
    return mrMain.IsLoaded() ? &mrMain : nullptr;
}

void CGuidance::EV_ShowTeacherClicked() {
    // The tutorial window's own check goes through the same command, so the menu mark and the
    // stored setting stay in step.
    EV_ShowTeacher();
}

// --- IHelpHost

plat::Form* CGuidance::pMainForm() const {
    return pOwnerForm();
}

std::unique_ptr<IHyperlink> CGuidance::MakeLink(plat::Label& arLabel) {
    // Each call makes a new link object that the caller owns.
    return std::make_unique<CLabelLink>(arLabel, mrEdition);
}

#include "app/CBrain.h"
#include "app/CHeadingDialog.h"

#include "app/CSaving.h"
#include "app/CSettings.h"
#include "app/CStartupMgr.h"
#include "app/IProgramKit.h"

#include "guidance/CMsgMngr.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IBldgCalc.h"
#include "platform/core/Errors.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Shell.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"
#include "ui/CResults.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"
#include "ui/URLLink.h"

#include <optional>

CBrain::CBrain(const Services& arServices)
    : CJobHost(arServices.rModel, arServices.rPlacement), mrMain(arServices.rMain),
      mrRunTimeUI(arServices.rRunTimeUI), mrMsgMngr(arServices.rMsgMngr),
      mrSettings(arServices.rSettings), mrHeading(arServices.rHeading), mrArea(arServices.rArea),
      mrPerim(arServices.rPerim), msManualPath(arServices.sManualPath),
      mFollowUp(arServices.followUp) {
    // The panel buttons every program has: the entry widgets' plus buttons and the Design
    // Conditions panel's "Use this set ->".
    mPanelHandlers.OnClick(QStringLiteral("AreaPlus"),
                           [this](plat::CommandButton&) { mrArea.EvtCmdPlus_Click(); });
    mPanelHandlers.OnClick(QStringLiteral("PerimPlus"),
                           [this](plat::CommandButton&) { mrPerim.EvtCmdPlus_Click(); });
    mPanelHandlers.OnClick(QStringLiteral("UseThisSetCmd"),
                           [this](plat::CommandButton&) { EV_cmdUseThisSet(); });
}

CBrain::~CBrain() = default;

void CBrain::JobPlaced(const std::function<void()>& arEndBulk) {
    mFollowUp.Run(*this, rModel(), arEndBulk);
}

void CBrain::InstallParts(CDataMgr& arDataMgr, CBuilder& arBuilder, CResults& arResults,
                          const ProgramParts& arParts) {
    mpDataMgr = &arDataMgr;
    mpBuilder = &arBuilder;
    mpCalc = arParts.pCalc;
    mpScreen = arParts.pItemScreen;
    mpMarks = arParts.pItemMarks;
    mpTreeMover = arParts.pTreeMover;
    mpSaving = arParts.pSaving;
    mpSteps = arParts.pSteps;
    mpResults = &arResults;
}

void CBrain::EV_AddCurrentObj() {
    if (!mrObjInView || !mrObjInView->bIsDefault())
        return;
    // A second component of a type the job may hold once is never made.
    if (bTemplateRefused(mrObjInView->iType()))
        return;
    CommandScope scope(*this);
    if (!bEntriesAccepted(*mrObjInView))
        return;
    CAppWide& aw = rModel().rAppWide();
    std::shared_ptr<CItem> rNew;
    {
        std::optional<plat::CWaitCursor> wait(std::in_place);
        CItem& tmpl = *mrObjInView;
        // The template as it was: a refused Add leaves it so, and with it the defaults file
        // written from it, so the next component of the type does not start from the
        // refused entries.
        const std::shared_ptr<CItem> rTemplateBefore = tmpl.rCopyConstructor();
        mpScreen->UpdateMeFromScreen(tmpl);
        rNew = tmpl.rCopyConstructor();
        // What the tree shows now comes back if the new component's loads cannot be
        // calculated.
        plat::TreeNode* pSelectedBefore = rTree().SelectedItem();
        plat::TreeNode* pHidBefore = mrMain.TreeHid().SelectedItem();
        const LastClick enClickBefore = menLastClick;
        const QString sClickedBefore = msLastClickedKey;
        aw.AddToBldg(rNew);
        plat::TreeNode& node = rAddToTree(*rNew);
        MakeNameUnique(node, *rNew);
        if (!bCalcBldgHLHG()) {
            aw.RemoveFromBldg(*rNew);
            RestoreValues(tmpl, *rTemplateBefore);
            rTree().Remove(node);
            rTree().SetSelectedItem(pSelectedBefore);
            mrMain.TreeHid().SetSelectedItem(pHidBefore);
            menLastClick = enClickBefore;
            msLastClickedKey = sClickedBefore;
            CalcBldgHLHG();
            ErrorCheckBldg(); // the node images as they were
            wait.reset();
            RefuseTooLarge(*rNew, QStringLiteral("added"));
            return;
        }
        if (CAreaInfo* pArea = tmpl.rAreaInfo())
            pArea->SetToZero();
        RegisterAsDone(*rNew);
        plat::TreeNode* pSelected = rTree().SelectedItem();
        mrObjInView = pSelected ? aw.rGetItemByKey(pSelected->Key()) : rNew;
        if (!mrObjInView)
            mrObjInView = rNew;
        ErrorCheckBldg();
        ShowInView();
        SelectFirstTab();
        UpdateACDButtons();
        EnableItemButtons();
        MarksSelectionChanged();
        SetRoomMoverButtons();
        mpDataMgr->UpdateDB(*rNew);
        mpSaving->TreeChanged();
        rNew->UpdateDefaultObjToMe();
        if (pSelected)
            pSelected->EnsureVisible();
        ScrollTreeLeft();
        DisplayMsg();
        if (mrMain.Tree().Visible() && mrMain.Tree().Enabled())
            mrMain.Tree().SetFocus();
    }
    MarkClickedNode(rTree().SelectedItem());
}

void CBrain::EV_ChangeCurrentObj() {
    if (!mrObjInView || mrObjInView->bIsDefault())
        return;
    CommandScope scope(*this);
    // The component stays alive through the command whatever the screen does.
    const std::shared_ptr<CItem> rItem = mrObjInView;
    if (!bEntriesAccepted(*rItem))
        return;
    std::optional<plat::CWaitCursor> wait(std::in_place);
    const std::shared_ptr<CItem> rBefore = rItem->rCopyConstructor();
    mpScreen->UpdateMeFromScreen(*rItem);
    if (!bCalcBldgHLHG()) {
        RestoreValues(*rItem, *rBefore);
        CalcBldgHLHG();
        wait.reset();
        RefuseTooLarge(*rItem, QStringLiteral("changed"));
        return;
    }
    if (plat::TreeNode* pSelected = rTree().SelectedItem()) {
        pSelected->SetText(rItem->sProps(0));
        MakeNameUnique(*pSelected, *rItem);
    }
    mpDataMgr->UpdateDB(*rItem);
    rItem->UpdateDefaultObjToMe();
    // The name may have changed; the loads are those just calculated.
    ErrorCheckBldg();
    ShowInView();
    AdjustRedACD(false);
    UpdateACDButtons();
    DisplayResults();
    DisplayMsg();
}

void CBrain::AdjustRedACD(bool abChanged) {
    if (!mbACDRedEnabled)
        return;
    plat::ControlArray<plat::CommandButton>& acd = mrMain.cmdACD();
    if (abChanged) {
        if (!mrObjInView)
            return;
        if (mrObjInView->bIsDefault()) {
            acd(0).SetBackColor(plat::vbRed);
        } else {
            acd(1).SetBackColor(plat::vbRed);
            plat::CommandButton& all = acd(3);
            all.SetEnabled(false);
            all.SetBackColor(plat::vbButtonFace);
            all.SetFontBold(false);
        }
        return;
    }
    if (acd(0).Enabled())
        acd(0).SetBackColor(plat::vbWhite);
    if (acd(1).Enabled())
        acd(1).SetBackColor(plat::vbWhite);
}

void CBrain::EV_cmdAClick(plat::CommandButton& arButton) {
    mPanelHandlers.Clicked(arButton);
}

void CBrain::EV_lblPlainDblClick(plat::Label& arLabel) {
    const plat::Container* pIn = arLabel.GetContainer();
    if (pIn && pIn == mrArea.rPicArea())
        mrArea.EvtLbl_DblClick(arLabel);
    else if (pIn && pIn == mrPerim.rPicPerim())
        mrPerim.EvtLbl_DblClick(arLabel);
    else
        mPanelHandlers.DblClicked(arLabel);
}

void CBrain::EV_cmdUseThisSet() {
    mpScreen->UseThisSet();
}

void CBrain::EV_LstClick(plat::Control& arCtl) {
    if (mrObjInView) {
        // The reaction may rebind the screen; the item stays alive through it.
        const std::shared_ptr<CItem> rItem = mrObjInView;
        mpScreen->EV_LstClick(*rItem, arCtl);
    }
}

void CBrain::EV_TextChange(plat::TextBox& arBox) {
    if (mPanelHandlers.bControllerMarksEdit(arBox))
        AdjustRedACD(true);
    // The item in view stays alive through the handler.
    const std::shared_ptr<CItem> rItem = mrObjInView;
    mPanelHandlers.BoxChanged(rItem.get(), arBox);
}

void CBrain::EV_CmbLostFocus(plat::ComboBox& arBox) {
    mPanelHandlers.ComboLeft(arBox);
}

void CBrain::EV_ResultsTabClicked() {
    DisplayResults();
    DisplayMsg();
}

plat::TreeNodes& CBrain::rTree() const {
    return mrMain.Tree().Nodes();
}

void CBrain::ShowInView() {
    if (!mrObjInView)
        return;
    const std::shared_ptr<CItem> rItem = mrObjInView;
    // The help of the control last under the pointer belongs to the panel that was on
    // screen: another type's panel starts without it, so the message line never shows a
    // hidden panel's help (the tree's guidance stays while the pointer is over the tree).
    if (rItem->iType() != miShownType && mrMsgMngr.sCtrlTag() != QLatin1String("Tree") &&
        !mrMsgMngr.sCtrlTag().isEmpty())
        mrMsgMngr.SetsCtrlTag(QString());
    miShownType = rItem->iType();
    mpScreen->XferMyDataToScreen(*rItem);
}

void CBrain::DisplayResults() {
    mpResults->Display();
}

void CBrain::DisplayMsg() {
    mrMsgMngr.DisplayMsg();
}

void CBrain::SelectFirstTab() {
    plat::TabStrip& tabs = mrMain.TabStrip();
    if (tabs.Count() > 0)
        tabs.Tabs(1).SetSelected(true);
}

void CBrain::EV_Exit() {
    mrMain.Unload(plat::vbFormCode);
}

bool CBrain::EV_Unload() {
    mpDataMgr->SaveDefaults();
    return bSaveBeforeLeaving(JobExit::Exit);
}

void CBrain::EV_ResizeFrmMain(bool) {
    const Edition& e = rModel().rEdition();
    for (int iType = e.iFirstType; iType <= e.iLastType; ++iType)
        rModel().rClassWides().SetCWbNeedsRedraw(iType, true);
    if (!mrMain.IsLoaded())
        return;
    // The panel in view is laid out at once for the new size; the others when next shown.
    mrRunTimeUI.ResizeFrmMain([this] {
        if (mrObjInView)
            mpScreen->DrawFrame(*mrObjInView);
    });
}

// The heading dialog the main window's command opens.
void CBrain::EV_StoreHeading() {
    mrHeading.EV_StoreHeading();
}

void CBrain::EV_mnuManualClicked() {
    URLLink& link = mrMain.URLLinkManual();
    link.SetURL(msManualPath);
    link.ProgrammedClick();
}

void CBrain::EV_mnuVideoClicked() {
    URLLink& link = mrMain.URLLinkVideo();
    link.SetURL(rModel().rEdition().sVideoURL);
    link.ProgrammedClick();
}

void CBrain::EV_mnuFAQClicked() {
    URLLink& link = mrMain.URLLinkManual();
    link.SetURL(rModel().rEdition().sHelpSiteURL);
    link.ProgrammedClick();
}

void CBrain::EV_mnuAdobeClicked() {
    URLLink& link = mrMain.URLLinkManual();
    link.SetURL(rModel().rEdition().sReaderURL);
    link.ProgrammedClick();
}

void CBrain::ScrollTreeLeft() {
    CRunTimeUI::ScrollTreeLeft(mrMain.Tree());
}

#include "app/CBrain.h"

#include "app/CStartupMgr.h"
#include "calc/CCalcR.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CModel.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"
#include "ui/URLLink.h"

CBrain::CBrain(CModel& arModel, frmMain& arMain) : CJobHost(arModel), mrMain(arMain) {}

CBrain::~CBrain() = default;

void CBrain::bFileSaveNeeded(bool abRHS) {
    plat::Timer& timer = mrMain.tmrSaveFile();
    timer.SetEnabled(false);
    if (abRHS) {
        timer.SetInterval(2000);
        timer.SetEnabled(true);
    }
}

void CBrain::EV_ItemButtonClick(plat::CommandButton& arButton) {
    // Until selection is built: with no node selected the type's template is in view.
    if (mrMain.Tree().SelectedItem())
        return;
    const int iType = arButton.Index();
    mrObjInView = rModel().rAppWide().rDefaultObj(iType);
    if (mrMain.TabStrip().Count() > 0)
        mrMain.TabStrip().Tabs(1).SetCaption(rModel().rClassWides().CWsItemTabCaption(iType));
}

void CBrain::EV_Exit() {
    mrMain.Unload(plat::vbFormCode);
}

void CBrain::EV_Unload() {
    if (!mpDataMgr)
        return;
    mpDataMgr->SaveDefaults();
    mpDataMgr->SaveAll();
}

void CBrain::EV_ResizeFrmMain(bool) {
    const Edition& e = rModel().rEdition();
    for (int iType = e.iFirstType; iType <= e.iLastType; ++iType)
        rModel().rClassWides().SetCWbNeedsRedraw(iType, true);
    if (mpRunTimeUI && mrMain.IsLoaded())
        mpRunTimeUI->ResizeFrmMain();
}

void CBrain::EV_mnuManualClicked() {
    URLLink& link = mrMain.URLLinkManual();
    link.SetURL(msProgramFolder + QLatin1Char('/') + rModel().rEdition().sManualFile);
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

void CBrain::CalcBldgHLHG() {
    if (mpCalc)
        mpCalc->CalcBldgHLHG();
}

void CBrain::ErrorCheckBldg() {
    if (mpCalc)
        mpCalc->ErrorCheckBldg();
}

void CBrain::ScrollTreeLeft() {
    CRunTimeUI::ScrollTreeLeft(mrMain.Tree());
}

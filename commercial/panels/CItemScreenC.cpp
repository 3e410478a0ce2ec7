#include "commercial/panels/CItemScreenC.h"

#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "model/CItem.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"

CItemScreenC::CItemScreenC(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition,
                           CPanelsC& arPanels, IEditSignals& arSignals, const CCleaner& arCleaner)
    : CItemScreen(arMain, arRunTimeUI, arEdition, arPanels, arSignals), mrPanelsC(arPanels),
      mrCleaner(arCleaner) {}

void CItemScreenC::LoadListBox(CItem& arItem, plat::ListControl& arList) {
    mrPanelsC.rLists().LoadListBox(arItem.iType(), arList);
}

void CItemScreenC::XferMyDataToScreen(CItem& arItem) {
    FillGuard guard(mrSignals);
    ShowFrameAndTab(arItem);
}

void CItemScreenC::UpdateMeFromScreen(CItem& arItem) {
    (void)arItem;
}

void CItemScreenC::EV_LstClick(CItem& arItem, plat::Control& arCtl) {
    (void)arItem;
    (void)arCtl;
}

void CItemScreenC::SetTheFocus(CItem& arItem) {
    (void)arItem;
}

QString CItemScreenC::sSelectedText(CItem& arItem, const QString& asListTag) {
    (void)arItem;
    (void)asListTag;
    return {};
}

bool CItemScreenC::bInVolume(const plat::Control& arCtl) const {
    return mpVolume && mpVolume->rPicVolume() &&
           arCtl.GetContainer() == static_cast<plat::Container*>(mpVolume->rPicVolume());
}

void CItemScreenC::EV_WidgetTextChange(plat::TextBox& arBox) {
    if (bInVolume(arBox))
        mpVolume->EvtTxtVolume_Change(arBox);
}

void CItemScreenC::EV_WidgetLostFocus(plat::TextBox& arBox) {
    if (bInVolume(arBox))
        mrCleaner.FormatCtlAsSng(arBox, true);
}

void CItemScreenC::EV_cmdAClick(plat::CommandButton& arButton) {
    if (!mpVolume)
        return;
    const QString& sTag = arButton.Tag();
    if (sTag == QLatin1String("VolPlus"))
        mpVolume->EvtCmdPlus_Click();
    else if (sTag == QLatin1String("VolSwitch"))
        mpVolume->EvtCmdSwitch_Click();
    else if (sTag == QLatin1String("VolSuggest"))
        mpVolume->EvtCmdSuggest_Click();
}

void CItemScreenC::EV_lblPlainDblClick(plat::Label& arLabel) {
    if (bInVolume(arLabel))
        mpVolume->EvtLbl_DblClick(arLabel);
}

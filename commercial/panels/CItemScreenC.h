#pragma once
// The commercial screen half: the frame-per-type base with the commercial panel builder,
// the dependent lists' filling, and the volume widget's events (its buttons, its label
// double-clicks, its boxes). Filling a panel from a component and reading it back come
// later: for now a component shows its type's panel as built.

#include "ui/CItemScreen.h"

class CCleaner;
class CPanelsC;
class CVolume;

class CItemScreenC : public CItemScreen {
public:
    CItemScreenC(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition,
                 CPanelsC& arPanels, IEditSignals& arSignals, const CCleaner& arCleaner);

    void SetVolume(CVolume* apVolume) { mpVolume = apVolume; }

    // Fills a list whose choices depend on another list of the item's panel.
    void LoadListBox(CItem& arItem, plat::ListControl& arList);

    void XferMyDataToScreen(CItem& arItem) override;
    void UpdateMeFromScreen(CItem& arItem) override;
    void EV_LstClick(CItem& arItem, plat::Control& arCtl) override;
    void SetTheFocus(CItem& arItem) override;
    QString sSelectedText(CItem& arItem, const QString& asListTag) override;
    void UseThisSet() override {}

    void EV_WidgetTextChange(plat::TextBox& arBox) override;
    void EV_WidgetLostFocus(plat::TextBox& arBox) override;
    void EV_cmdAClick(plat::CommandButton& arButton) override;
    void EV_lblPlainDblClick(plat::Label& arLabel) override;

private:
    bool bInVolume(const plat::Control& arCtl) const;

    CPanelsC& mrPanelsC;
    const CCleaner& mrCleaner;
    CVolume* mpVolume = nullptr;
};

#pragma once
// The commercial screen half: the frame-per-type base with the commercial panel builder,
// the dependent lists' filling, the volume widget's events (its buttons, its label
// double-clicks, its boxes), and a component's values shown on its type's panel and read
// back, as one transfer table per type with the slots of CommItemProps. Filling sets the
// controls as a user would: a leading list's selection refills the lists that depend on
// it before their own stored ids are selected.

#include "commercial/panels/CBrainRowsC.h"
#include "ui/CItemScreen.h"
#include "ui/ScreenTransfer.h"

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
    // "Use this set ->": the chosen city's name and its five design values into the
    // Design panel's boxes (the first state chosen when none is).
    void UseThisSet() override;

    void EV_WidgetTextChange(plat::TextBox& arBox) override;
    void EV_WidgetLostFocus(plat::TextBox& arBox) override;
    void EV_cmdAClick(plat::CommandButton& arButton) override;
    void EV_lblPlainDblClick(plat::Label& arLabel) override;

    // The building's suggested air changes, from the tightness and the balance of
    // ventilation and exhaust; written into the two boxes for a template only.
    void ShowSuggestedACH(const CItem& arItem);

    // The summer and winter suggested air changes for a tightness id (1 tight to 4 loose)
    // when the ventilation is or is not above the exhaust.
    struct SuggestedACH {
        float fSummer = 0;
        float fWinter = 0;
    };
    static SuggestedACH SuggestedACHFor(int32_t alTightness, bool abVentAboveExhaust);

    // The live Lights and Misc rows.
    CBrainRowsC& rRows() { return mRows; }
    // A box of a panel changed: the People fresh air, the Infiltration suggestions and the
    // live rows follow.
    void EV_TextChange(CItem* apInView, plat::TextBox& arBox) override;
    // The Lights fixtures box feeds the row calculation, which marks the edit itself.
    bool bTextMarksEdit(const plat::TextBox& arBox) const override;

private:
    bool bInVolume(const plat::Control& arCtl) const;
    ScreenTransfer::Table TransferTable(int aiType);
    ScreenTransfer::Table AreaTable(int aiType);
    ScreenTransfer::Table RowsTable(int aiType);
    ScreenTransfer::Table DesignTable();
    ScreenTransfer::Table InfiltTable();
    // A list's selected id, 0 while none is selected.
    static int32_t lIdOf(const plat::ListControl* apList);
    // The direction a window shows: its wall's (the wall clicked for a template, the
    // parent for a component); none when that is not a wall.
    int32_t lWindowDir(const CItem& arItem) const;
    void AreaToScreen(const CItem& arItem);
    void AreaFromScreen(CItem& arItem);
    // Refills a dependent list and selects its first entry (raising its click).
    void Refill(const CItem& arItem, plat::ListControl* apList);

    CPanelsC& mrPanelsC;
    const CCleaner& mrCleaner;
    CVolume* mpVolume = nullptr;
    CBrainRowsC mRows;
};

#pragma once
// The commercial screen half: the frame-per-type base with the commercial panel builder,
// the dependent lists' filling, the reactions of its boxes and buttons that the kit's
// panel handlers call, and a component's values shown on its type's panel and read
// back, as one transfer table per type with the slots of CommItemProps. Filling sets the
// controls as a user would: a leading list's selection refills the lists that depend on
// it before their own stored ids are selected.

#include "commercial/panels/CLiveRowsC.h"
#include "ui/CItemScreen.h"
#include "ui/ScreenTransfer.h"

#include <vector>

class CArea;
class CCleaner;
class CPanelsC;
class CSmartSelect;
class CVolume;

class CItemScreenC : public CItemScreen {
public:
    // What the screen half works with besides the panels (none owned).
    struct Parts {
        // The shared area widget.
        CArea& rArea;
        // The volume widget of the Infiltration panel.
        CVolume& rVolume;
        // The user's remembered list choices.
        CSmartSelect& rSmart;
    };
    CItemScreenC(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition,
                 PanelFrames& arFrames, CPanelsC& arPanels, IEditSignals& arSignals,
                 const CCleaner& arCleaner, const Parts& arParts);

    // Fills a list whose choices depend on another list of the item's panel.
    void LoadListBox(CItem& arItem, plat::ListControl& arList);

    void EV_LstClick(CItem& arItem, plat::Control& arCtl) override;
    // The keyboard to the first entry of the item's panel, unless it is in the tree.
    void SetTheFocus(CItem& arItem) override;
    QString sSelectedText(CItem& arItem, const QString& asListTag) override;
    // Whether the item's panel shows the list with that tag (the ceiling's third list
    // carries one of three tags at a time), or, for "TempDWinter" and "TempDSummer", its
    // temperature-difference frame. A tag the panel does not carry is not shown.
    bool bShown(CItem& arItem, const QString& asTag) override;

    // The building's suggested air changes, from the tightness and the balance of
    // ventilation and exhaust; written into the two boxes for a template only.
    void ShowSuggestedACH(const CItem& arItem);

    // The People/Vent suggestions for the chosen application: the number of people from
    // the job's floor area, the fresh air per person and its requirement, the activity,
    // each replaced by the catalogue's advice where it has no number. Written into the
    // boxes for a template only.
    void ShowPeopleVent(const CItem& arItem);
    // The number of people changed: the fresh-air requirement follows (for a template the
    // fresh-air box too). It is formed from the chosen application's own air per person,
    // in 64 bits; with an advice code, or a product beyond 32 bits, the requirement shows
    // empty and the fresh-air box is left alone.
    void EV_QPeopleChange(const CItem& arItem);
    // The forced exhaust changed: the suggested air changes follow.
    void EV_InfiltExhaustChange(const CItem& arItem) { ShowSuggestedACH(arItem); }
    // The number of fixtures of a Lights row changed: the row and the total follow (the
    // row marks the edit once it is complete).
    void EV_FixturesChange(const plat::TextBox& arBox);
    // One of the Misc panel's other loads changed: the totals follow.
    void EV_MiscOtherChange();
    // The Infiltration component's "Use Suggested": the suggestions as they read go into
    // the two boxes (nothing is stored until Change) and the keyboard to Change.
    void UseSuggestedACH();

    // The summer and winter suggested air changes for a tightness id (1 tight to 4 loose)
    // when the ventilation is or is not above the exhaust.
    struct SuggestedACH {
        float fSummer = 0;
        float fWinter = 0;
    };
    static SuggestedACH SuggestedACHFor(int32_t alTightness, bool abVentAboveExhaust);

private:
    // --- CItemScreen
    ScreenTransfer::Table MakeTransferTable(int aiType) override;
    // A fill stopped half way leaves the live rows computing again.
    void AfterFill() override { mRows.EndFilling(); }
    // "Use this set ->" writes the chosen city's name and its five design values.
    CitySet DesignCitySet() override;
    // The button no longer red.
    void CitySetShown(const CityDesignData& arCity) override;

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
    // Fills a dependent list again for the current leading choices; nothing selected.
    void Refill(const CItem& arItem, plat::ListControl* apList);
    // Remembers the list's choice under the leading lists' current choices; restore
    // selects the choice remembered there (the first entry when none is), raising the
    // list's click.
    void Remember(plat::ListControl* apList, plat::ListControl* apLead = nullptr,
                  plat::ListControl* apContext = nullptr);
    void Restore(plat::ListControl* apList, plat::ListControl* apLead = nullptr,
                 plat::ListControl* apContext = nullptr);
    // A click in a chain of three lists, each filled for the choices before it (floor
    // location, construction, insulation; partition construction, finish, insulation):
    // the next list refilled and its remembered choice restored; the choice remembered.
    void ChainClick(const CItem& arItem, const plat::Control& arCtl, plat::ListControl* apFirst,
                    plat::ListControl* apSecond, plat::ListControl* apThird);
    // The ceiling's step captions, third list's tag and temperature-difference frame by
    // the chosen ceiling type; the roof colour step shows exactly while the frame does not.
    void RelabelCeiling();
    // The floor's temperature-difference frame shows exactly while the location is "Over
    // unconditioned space".
    void ShowFloorTD();
    // The fresh-air requirement for the number of people entered (see EV_QPeopleChange).
    void ShowFreshAirRequirement(const CItem& arItem);
    // The lists of a type's panel, as built (null for one not built).
    std::vector<plat::ListControl*> PanelLists(int aiType) const;
    // The selected entry's text, "" for none.
    static QString sChosenText(const plat::ListControl* apList);

    CPanelsC& mrPanelsC;
    CVolume& mrVolume;
    CSmartSelect& mrSmart;
    CLiveRowsC mRows;
};

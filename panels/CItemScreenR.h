#pragma once
// The residential screen half of the components: how a component or a type's template
// meets its input panel. It keeps each type's panel frame (CWrFrame: a TypeFra element
// made on the type's first showing and kept for the run), has the panel builder make and
// lay out the panel, labels the panel tab, and carries the values between the component
// and the panel's controls both ways, with the panels' list reactions in between.
//
// Types whose panel is not built yet are shown as an empty frame and read as nothing.
// The area-bearing types (ceiling, door, floor, glass door, skylight, wall, window) also
// carry their area record, direction, slab perimeter and partition temperature
// differences through the shared area and perimeter widgets and the wall's
// temperature-difference widget.

#include "ui/IItemScreen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <QString>
#include <vector>

class CArea;
class CCalcR;
struct CChoiceSettings;
class CCleaner;
class CDrawerR;
class CInfDesignR;
class CItem;
class CModel;
class CPerimeter;
class CPropList;
class CRunTimeUI;
class CSmartSelect;
class frmMain;

namespace plat {
class Frame;
class ListControl;
} // namespace plat

class CItemScreenR : public IItemScreen {
public:
    CItemScreenR(frmMain& arMain, CRunTimeUI& arRunTimeUI, CModel& arModel, CDrawerR& arDrawer,
                 const CCleaner& arCleaner, IEditSignals& arSignals);

    // What the lists need, installed by start-up (a missing one leaves its lists alone).
    void SetCalc(CCalcR* apCalc) { mpCalc = apCalc; }
    void SetSmartSelect(CSmartSelect* apSmart) { mpSmart = apSmart; }
    void SetDesignCatalogue(const CInfDesignR* apDesign) { mpDesign = apDesign; }
    // The shared area and slab perimeter widgets (a missing one is neither shown nor read).
    void SetArea(CArea* apArea) { mpArea = apArea; }
    void SetPerimeter(CPerimeter* apPerimeter) { mpPerimeter = apPerimeter; }
    // The Settings switches that decide which wall, ceiling and floor choices the refilled
    // lists offer (null: both off).
    void SetChoiceSettings(const CChoiceSettings* apChoices) { mpChoices = apChoices; }

    // The panel frame of a type, null until the type is first shown or outside 0..16.
    plat::Frame* CWrFrame(int aiType) const;
    // Makes the type's frame and panel on its first showing, sets the area widget up for
    // the type (moving it into the frame), then places the frame and lays the panel out.
    void DrawFrame(CItem& arItem) override;
    // The first tab names the item's type and shows its frame; a check mark for a
    // component of the job.
    void SetTabStrip(CItem& arItem);
    // Selects the first entry whose item data is the id (entry 0 when none is); a list
    // without entries stays without a selection.
    static void SelectListByItemData(plat::ListControl& arList, int32_t alID);

    // --- IItemScreen
    void XferMyDataToScreen(CItem& arItem) override;
    void UpdateMeFromScreen(CItem& arItem) override;
    void EV_LstClick(CItem& arItem, plat::Control& arCtl) override;
    void SetTheFocus(CItem& arItem) override;
    QString sSelectedText(CItem& arItem, const QString& asListTag) override;
    void UseThisSet() override;
    QString sEntryRefusal(CItem& arItem) override;
    QString sSizeEntry(const CItem& arItem) const override;

private:
    void XferDesign(CItem& arItem);
    void ReadDesign(CItem& arItem);
    void XferInfilt(CItem& arItem);
    void ReadInfilt(CItem& arItem);
    void ShowSuggestedACH();
    // The property lists of a type's panel (none while it is not built).
    std::vector<CPropList*> vLists(int aiType) const;
    CPropList* pList(int aiType, const QString& asTag) const;

    // --- The area-bearing types (CItemScreenRArea.cpp); each answers whether the type
    // was one of them.
    bool bXferAreaType(CItem& arItem);
    bool bReadAreaType(CItem& arItem);
    bool bAreaLstClick(int aiType, const QString& asTag);
    // The component's area record into the area widget and back.
    void AreaInfoToScreen(CItem& arItem);
    void AreaInfoFromScreen(CItem& arItem);
    // The direction of the wall a door, glass door or window is in: its parent's for a
    // component, the selected node's for a template; nothing when no wall is found.
    std::optional<int32_t> iWallDir(const CItem& arItem) const;

    frmMain& mrMain;
    CRunTimeUI& mrRunTimeUI;
    CModel& mrModel;
    CDrawerR& mrDrawer;
    const CCleaner& mrCleaner;
    IEditSignals& mrSignals;
    CCalcR* mpCalc = nullptr;
    CSmartSelect* mpSmart = nullptr;
    const CInfDesignR* mpDesign = nullptr;
    CArea* mpArea = nullptr;
    CPerimeter* mpPerimeter = nullptr;
    const CChoiceSettings* mpChoices = nullptr;
    std::array<plat::Frame*, 17> mFrames{};
};

#pragma once
// The residential screen half of the components: how a component or a type's template
// meets its input panel. The shared base keeps each type's panel frame and has the panel
// builder make and lay out the panel; this class carries the values between the component
// and the panel's controls both ways, with the panels' list reactions in between.
//
// Types whose panel is not built yet are shown as an empty frame and read as nothing.
// The area-bearing types (ceiling, door, floor, glass door, skylight, wall, window) also
// carry their area record, direction, slab perimeter and partition temperature
// differences through the shared area and perimeter widgets and the wall's
// temperature-difference widget.

#include "ui/CItemScreen.h"
#include "ui/ScreenTransfer.h"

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

class CItemScreenR : public CItemScreen {
public:
    // What the screen half works with besides the panels (none owned).
    struct Parts {
        // What the lists need: the catalogues, the user's remembered list choices, the
        // design catalogue.
        CCalcR& rCalc;
        CSmartSelect& rSmart;
        const CInfDesignR& rDesign;
        // The Settings switches that decide which wall, ceiling and floor choices the
        // refilled lists offer.
        const CChoiceSettings& rChoices;
        // The shared area and slab perimeter widgets.
        CArea& rArea;
        CPerimeter& rPerimeter;
    };
    CItemScreenR(frmMain& arMain, CRunTimeUI& arRunTimeUI, CModel& arModel, PanelFrames& arFrames,
                 CDrawerR& arDrawer, const CCleaner& arCleaner, IEditSignals& arSignals,
                 const Parts& arParts);

    // --- IItemScreen
    void EV_LstClick(CItem& arItem, plat::Control& arCtl) override;
    void SetTheFocus(CItem& arItem) override;
    QString sSelectedText(CItem& arItem, const QString& asListTag) override;
    QString sSizeEntry(const CItem& arItem) const override;

private:
    // --- CItemScreen
    ScreenTransfer::Table MakeTransferTable(int aiType) override;
    // Nothing runs after a residential fill.
    void AfterFill() override {}
    // The Design panel's city and its winter, summer and grains boxes.
    CitySet DesignCitySet() override;
    // The daily range class (below 15, 15 to 25, above 25 degrees) selected.
    void CitySetShown(const CityDesignData& arCity) override;

    ScreenTransfer::Table DesignTable();
    ScreenTransfer::Table InfiltTable();
    // The area-bearing types (CItemScreenRArea.cpp); empty for any other type.
    ScreenTransfer::Table AreaTable(int aiType);
    void ShowSuggestedACH();
    // The property lists of a type's panel (none while it is not built).
    std::vector<CPropList*> vLists(int aiType);
    CPropList* pList(int aiType, const QString& asTag);

    // The list reactions of the area-bearing types; answers whether the type was one.
    bool bAreaLstClick(int aiType, const QString& asTag);
    // The component's area record into the area widget and back.
    void AreaInfoToScreen(CItem& arItem);
    void AreaInfoFromScreen(CItem& arItem);
    // The direction of the wall a door, glass door or window is in: its parent's for a
    // component, the selected node's for a template; nothing when no wall is found.
    std::optional<int32_t> iWallDir(const CItem& arItem) const;

    CModel& mrModel;
    CDrawerR& mrDrawer;
    CCalcR& mrCalc;
    CSmartSelect& mrSmart;
    const CInfDesignR& mrDesign;
    CPerimeter& mrPerimeter;
    const CChoiceSettings& mrChoices;
};

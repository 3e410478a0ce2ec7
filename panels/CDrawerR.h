#pragma once
// The builder of the residential input panels, one object for the run, on the shared
// builder's lifecycle (a type's panel built once in its frame, laid out again at every
// call); sAreaCaption gives the area widget its step-1 caption. Each type code 1 to 16 has
// one panel object, which keeps its controls for the run in named references that the
// component's screen half and the controller read through the typed accessors. A type
// outside 1 to 16 and a type whose frame does not exist do nothing.

#include "panels/PanelContextR.h"
#include "ui/CPanelBuilder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <QString>

class CItem;
class CDesignPanel;
class CDuctPanel;
class CFireplacePanel;
class CInfiltPanel;
class CJobPanel;
class CMiscPanel;
class CPeoplePanel;
class CRoomPanel;
class CZonePanel;
class CCeilingPanel;
class CDoorPanel;
class CFloorPanel;
class CSkylightPanel;
class CWallPanel;
class CWindowPanel;

class CDrawerR : public CPanelBuilder {
public:
    // What the residential panels read besides the shared builder's (none owned; each
    // must outlive this object).
    struct Catalogues {
        CCalcR& rCalc;
        // The Design panel writes its state and city lists into the record and takes them
        // back when it goes.
        const CInfDesignR& rInfDesign;
        DesignPanelLists& rDesignLists;
        // The Settings switches for the wall, ceiling and floor type lists.
        const CChoiceSettings& rChoices;
    };
    CDrawerR(frmMain& arMain, CRunTimeUI& arRunTimeUI, const PanelShared& arShared,
             const Catalogues& arCatalogues);
    ~CDrawerR() override;
    CDrawerR(const CDrawerR&) = delete;
    CDrawerR& operator=(const CDrawerR&) = delete;

    using CPanelBuilder::DrawControls;
    using CPanelBuilder::LoadControls;
    // The panel of the component's type built, or laid out, as for its type.
    void LoadControls(const CItem& arItem);
    void DrawControls(const CItem& arItem);

    // The area widget's step-1 caption of a type; "" for a type without an area.
    static QString sAreaCaption(int32_t aiType);

    // The panel object of a type, null for a type without one.
    IPanelR* pPanel(int32_t aiType) const;

    // --- The panels, for the component's screen half and the controller
    CDesignPanel& rDesign() { return *mpDesign; }
    CDuctPanel& rDuct() { return *mpDuct; }
    CFireplacePanel& rFireplace() { return *mpFireplace; }
    CInfiltPanel& rInfilt() { return *mpInfilt; }
    CJobPanel& rJob() { return *mpJob; }
    CMiscPanel& rMisc() { return *mpMisc; }
    CPeoplePanel& rPeople() { return *mpPeople; }
    CRoomPanel& rRoom() { return *mpRoom; }
    CZonePanel& rZone() { return *mpZone; }
    CCeilingPanel& rCeiling() { return *mpCeiling; }
    CDoorPanel& rDoor() { return *mpDoor; }
    CFloorPanel& rFloor() { return *mpFloor; }
    CWindowPanel& rGlassdoor() { return *mpGlassdoor; }
    CSkylightPanel& rSkylight() { return *mpSkylight; }
    CWallPanel& rWall() { return *mpWall; }
    CWindowPanel& rWindow() { return *mpWindow; }

private:
    // Makes the panel object of a type and registers it for dispatch.
    template <class TPanel, class... TArgs>
    std::unique_ptr<TPanel> Make(int32_t aiType, TArgs&&... aArgs);
    void Load(int32_t aiType, const PanelContext& arShared) override;
    void Draw(int32_t aiType, const PanelContext& arShared) override;
    // The residential context of one call: the shared part and the catalogues.
    PanelContextR Context(const PanelContext& arShared) const;

    const Catalogues mCatalogues;

    // By type code; 0 unused.
    std::array<IPanelR*, 17> mPanels{};

    std::unique_ptr<CDesignPanel> mpDesign;
    std::unique_ptr<CDuctPanel> mpDuct;
    std::unique_ptr<CFireplacePanel> mpFireplace;
    std::unique_ptr<CInfiltPanel> mpInfilt;
    std::unique_ptr<CJobPanel> mpJob;
    std::unique_ptr<CMiscPanel> mpMisc;
    std::unique_ptr<CPeoplePanel> mpPeople;
    std::unique_ptr<CRoomPanel> mpRoom;
    std::unique_ptr<CZonePanel> mpZone;
    std::unique_ptr<CCeilingPanel> mpCeiling;
    std::unique_ptr<CDoorPanel> mpDoor;
    std::unique_ptr<CFloorPanel> mpFloor;
    std::unique_ptr<CWindowPanel> mpGlassdoor;
    std::unique_ptr<CSkylightPanel> mpSkylight;
    std::unique_ptr<CWallPanel> mpWall;
    std::unique_ptr<CWindowPanel> mpWindow;
};

#pragma once
// The half of a component's screen side that both programs share: one panel frame per
// type of the edition (a TypeFra element made on the type's first showing and kept for
// the run in the program's PanelFrames, where the panel builder finds it), the frame's
// layout with the area widget prepared for the type, the panel tab's caption, image and
// frame, the transfer of a component's values to its panel and back over the program's
// transfer table of the type, "Use this set ->" over the program's Design panel, and the
// helpers of every fill and read-back. Each program derives its screen half from this
// class and gives its tables and its panel's reactions.

#include "ui/IItemScreen.h"
#include "ui/ScreenTransfer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <QString>
#include <utility>
#include <vector>

class CArea;
class CCleaner;
class CDesignCatalogue;
class CItem;
class CRunTimeUI;
class IPanelBuilder;
class PanelFrames;
class frmMain;
struct Edition;

namespace plat {
class ComboBox;
class Frame;
class ListControl;
class TextBox;
} // namespace plat

struct CityDesignData;

class CItemScreen : public IItemScreen {
public:
    // arFrames: where the type frames this screen half makes are kept (the builder
    // finds them there); arArea: the shared area widget, set up for each type shown.
    CItemScreen(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition,
                PanelFrames& arFrames, IPanelBuilder& arPanels, IEditSignals& arSignals,
                const CCleaner& arCleaner, CArea& arArea);

    // The panel frame of a type, null until the type is first shown or for a code that is
    // not one of the edition's types.
    plat::Frame* CWrFrame(int aiType) const;
    // Makes the type's frame and panel on its first showing, sets the area widget up for
    // the type (moving it into the frame), then places the frame and lays the panel out.
    void DrawFrame(CItem& arItem) override;
    // Shows the component's values on its type's panel, the frame laid out first when the
    // component is marked for it, then the tab; edits are not marked meanwhile. A type
    // whose panel is not built shows its empty frame.
    void XferMyDataToScreen(CItem& arItem) final;
    // Reads the type's panel into the component; nothing while the panel is not built.
    void UpdateMeFromScreen(CItem& arItem) final;
    // "Use this set ->": the city chosen in the catalogue's lists, its name and design
    // values into the Design panel's boxes. Nothing while no city is chosen (the panel
    // keeps what it shows rather than taking zeros for temperatures) or the panel is not
    // built.
    // The first tab names the item's type and shows its frame; a check mark for a
    // component of the job.
    void SetTabStrip(CItem& arItem);
    // Selects the first entry whose item data is the id (entry 0 when none is); a list
    // without entries stays without a selection.
    static void SelectListByItemData(plat::ListControl& arList, int32_t alID);
    // A box's text as a 16-bit whole number (halves to even), or nothing when it holds
    // none or one out of range.
    static std::optional<int32_t> iNumber16(const QString& asText);

    void UseThisSet() final;
    // The first shown number box of the item's panel (the entry widgets in it included)
    // whose text its slot cannot hold, in plain words; empty when every one can or the
    // panel is not built.
    QString sEntryRefusal(CItem& arItem) final;

protected:
    // What "Use this set ->" writes on a program's Design panel; no catalogue while the
    // panel is not built.
    struct CitySet {
        const CDesignCatalogue* pCatalogue = nullptr;
        // The box that takes the chosen city's name from the city list.
        plat::TextBox* pCity = nullptr;
        const plat::ComboBox* pCityList = nullptr;
        // The boxes that take the city's values, in this order; a null box is left out.
        std::vector<std::pair<plat::TextBox*, int16_t CityDesignData::*>> values;
    };

    // Keeps a fill from marking edits: Add, Change and "=" cannot turn red while it lives
    // (also when the fill fails half-way).
    class FillGuard {
    public:
        explicit FillGuard(IEditSignals& arSignals);
        ~FillGuard();
        FillGuard(const FillGuard&) = delete;
        FillGuard& operator=(const FillGuard&) = delete;

    private:
        IEditSignals& mrSignals;
    };
    // The first steps of every fill: the frame laid out when the item is marked for it,
    // then the tab. Called under a FillGuard.
    void ShowFrameAndTab(CItem& arItem);
    // The transfer table of a type whose panel is built (empty for one not built), made at
    // its first use and kept: the panel keeps its controls for the run.
    const ScreenTransfer::Table& rTransferTable(int aiType);

    frmMain& mrMain;
    CRunTimeUI& mrRunTimeUI;
    const Edition& mrEdition;
    IPanelBuilder& mrPanels;
    IEditSignals& mrSignals;
    const CCleaner& mrCleaner;
    CArea& mrArea;

private:
    // How the type's built panel shows a component and reads it back, one row per value in
    // the order the panel is filled.
    virtual ScreenTransfer::Table MakeTransferTable(int aiType) = 0;
    // Runs after every fill of a built panel, also one stopped half-way by a fault.
    virtual void AfterFill() = 0;
    virtual CitySet DesignCitySet() = 0;
    // The program's own steps once the city's values are in the boxes.
    virtual void CitySetShown(const CityDesignData& arCity) = 0;

    PanelFrames& mrFrames;
    // By type code, for the types whose panel is built; a table stays where it is when
    // another is added (a fill may start another's fill).
    std::map<int, ScreenTransfer::Table> mTables;
};

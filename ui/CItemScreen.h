#pragma once
// The half of a component's screen side that both programs share: one panel frame per
// type of the edition (a TypeFra element made on the type's first showing and kept for
// the run), the frame's layout with the area widget prepared for the type, the panel
// tab's caption, image and frame, and the helpers of every fill and read-back. Each
// program derives its screen half from this class and writes its values both ways.

#include "ui/IItemScreen.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <vector>

class CArea;
class CItem;
class CRunTimeUI;
class IPanelBuilder;
class frmMain;
struct Edition;

namespace plat {
class Frame;
class ListControl;
} // namespace plat

class CItemScreen : public IItemScreen {
public:
    CItemScreen(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition,
                IPanelBuilder& arPanels, IEditSignals& arSignals);

    // The shared area widget (null: neither prepared nor moved).
    void SetArea(CArea* apArea) { mpArea = apArea; }

    // The panel frame of a type, null until the type is first shown or for a code that is
    // not one of the edition's types.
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
    // A box's text as a 16-bit whole number (halves to even), or nothing when it holds
    // none or one out of range.
    static std::optional<int32_t> iNumber16(const QString& asText);

protected:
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

    frmMain& mrMain;
    CRunTimeUI& mrRunTimeUI;
    const Edition& mrEdition;
    IPanelBuilder& mrPanels;
    IEditSignals& mrSignals;
    CArea* mpArea = nullptr;

private:
    // By type code less the edition's first code.
    std::vector<plat::Frame*> mFrames;
};

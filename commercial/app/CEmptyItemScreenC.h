#pragma once
// The commercial screen half while the commercial panels are not installed: each type
// gets its panel frame and its tab as on every screen half, but the frames stay empty, a
// fill writes nothing and a read takes nothing, so the controller's commands run on the
// components' stored values (a component is added as its template stands).

#include "ui/CItemScreen.h"
#include "ui/IPanelBuilder.h"

class CEmptyItemScreenC : public CItemScreen {
public:
    CEmptyItemScreenC(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition,
                      IEditSignals& arSignals)
        : CItemScreen(arMain, arRunTimeUI, arEdition, mNoPanels, arSignals) {}

    void XferMyDataToScreen(CItem& arItem) override {
        const FillGuard guard(mrSignals);
        ShowFrameAndTab(arItem);
    }
    void UpdateMeFromScreen(CItem&) override {}
    void EV_LstClick(CItem&, plat::Control&) override {}
    void SetTheFocus(CItem&) override {}
    QString sSelectedText(CItem&, const QString&) override { return {}; }
    void UseThisSet() override {}

private:
    // Builds no panel: every frame stays empty.
    class NoPanels : public IPanelBuilder {
    public:
        void LoadControls(int32_t) override {}
        void DrawControls(int32_t) override {}
        bool bLoaded(int32_t) const override { return false; }
    };
    NoPanels mNoPanels;
};

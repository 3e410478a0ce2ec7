/*
 * Fits the shared item screen to the commercial program. List boxes are filled from the commercial
 * panels' list catalogue. The design city set binds the Design panel's text boxes to city data
 * fields. Suggested air changes come from the Infiltration panel's tightness and whether
 * ventilation exceeds exhaust. They are shown in labels and, for a default item, copied into the
 * entry boxes.
 */
#include "commercial/panels/CItemScreenC.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "design/CDesignCatalogue.h"
#include "model/CItem.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"

// The area part goes to the base screen, while the volume and smart parts are held by reference.
// The rows are built from the calculation's misc data and the edit signals.
CItemScreenC::CItemScreenC(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition,
                           PanelFrames& arFrames, CPanelsC& arPanels, IEditSignals& arSignals,
                           const CCleaner& arCleaner, const Parts& arParts)
    : CItemScreen(arMain, arRunTimeUI, arEdition, arFrames, arPanels, arSignals, arCleaner,
                  arParts.rArea),
      mrPanelsC(arPanels), mrVolume(arParts.rVolume), mrSmart(arParts.rSmart),
      mRows(arPanels.rCalc().rMisc(), arSignals) {}

void CItemScreenC::LoadListBox(CItem& arItem, plat::ListControl& arList) {
    mrPanelsC.rLists().LoadListBox(arItem.iType(), arList);
}

CItemScreen::CitySet CItemScreenC::DesignCitySet() {
    PanelControls::Design& d = mrPanelsC.rControls().design;
    // A Design panel without a state combo gives an empty set, so no city controls are bound.
    if (!d.cmbState)
        return {};
    return {&mrPanelsC.rDesign(),
            d.txtCity,
            d.cmbCity,
            {{d.txtOutWinter, &CityDesignData::iWinter},
             {d.txtOutSummer, &CityDesignData::iSummer},
             {d.txtGrains, &CityDesignData::iGrains},
             {d.txtLatitude, &CityDesignData::iLatitude},
             {d.txtRange, &CityDesignData::iDailyRange}}};
}

void CItemScreenC::CitySetShown(const CityDesignData&) {
    PanelControls::Design& d = mrPanelsC.rControls().design;
    // Once a set is shown, the button returns to the plain button face colour.
    if (d.cmdUseThisSet)
        d.cmdUseThisSet->SetBackColor(plat::vbButtonFace);
}

CItemScreenC::SuggestedACH CItemScreenC::SuggestedACHFor(int32_t alTightness,
                                                         bool abVentAboveExhaust) {
    // Tight, average, poor, loose: summer and winter air changes per hour.
    struct RowACH {
        SuggestedACH atOrBelow;
        SuggestedACH above;
    };
    static constexpr RowACH kRows[] = {
        {{0.2f, 0.3f}, {0.0f, 0.0f}},
        {{0.4f, 0.6f}, {0.0f, 0.3f}},
        {{0.6f, 1.0f}, {0.3f, 0.5f}},
        {{1.5f, 2.5f}, {1.5f, 2.5f}},
    };
    // A tightness outside 1 to 4, such as 0 when nothing is chosen, returns a default-constructed
    // value.
    if (alTightness < 1 || alTightness > 4)
        return {};
    const RowACH& r = kRows[alTightness - 1];
    // Tightness 2 with 300 CFM of vent over 200 of exhaust takes the above row: summer 0.0 and
    // winter 0.3.
    return abVentAboveExhaust ? r.above : r.atOrBelow;
}

void CItemScreenC::ShowSuggestedACH(const CItem& arItem) {
    PanelControls::Infilt& p = mrPanelsC.rControls().infilt;
    // A missing control reads as 0, so with neither control present the vent is not above exhaust
    // and the at-or-below row applies.
    const int32_t lExhaust = p.txtExhaust ? mrCleaner.lClng(p.txtExhaust->Text()) : 0;
    const int32_t lVent = p.lblVentCFM ? mrCleaner.lClng(p.lblVentCFM->Caption()) : 0;
    const SuggestedACH ach = SuggestedACHFor(lIdOf(p.lstTightness), lVent > lExhaust);
    const QString sSummer = mrCleaner.sFormatSng(ach.fSummer, false);
    const QString sWinter = mrCleaner.sFormatSng(ach.fWinter, false);
    if (p.lblSugSummer)
        p.lblSugSummer->SetCaption(sSummer);
    if (p.lblSugWinter)
        p.lblSugWinter->SetCaption(sWinter);
    // Only a default item has its entry boxes overwritten. An edited item keeps its typed values,
    // while the labels still show the suggestion.
    if (arItem.bIsDefault()) {
        if (p.txtWinter)
            p.txtWinter->SetText(sWinter);
        if (p.txtSummer)
            p.txtSummer->SetText(sSummer);
    }
}

/*
 * Moves an item between its model and its type's panel on screen. DrawFrame loads a type frame and
 * its controls the first time, places the area widget, then resizes and lays out; ShowFrameAndTab
 * draws only when the item asks for it and then sets tab 1. XferMyDataToScreen fills the panel
 * through a per-type transfer table cached in mTables, with the red signals muted by FillGuard and
 * AfterFill run on the way out; UpdateMeFromScreen reads the panel back through the same table.
 */
#include "ui/CItemScreen.h"

#include "design/CDesignCatalogue.h"
#include "model/CItem.h"
#include "model/Edition.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/ListControl.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "ui/CArea.h"
#include "ui/CRunTimeUI.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/IPanelBuilder.h"
#include "ui/PanelFrames.h"

#include <algorithm>
#include <cmath>

CItemScreen::CItemScreen(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition,
                         PanelFrames& arFrames, IPanelBuilder& arPanels, IEditSignals& arSignals,
                         const CCleaner& arCleaner, CArea& arArea)
    : mrMain(arMain), mrRunTimeUI(arRunTimeUI), mrEdition(arEdition), mrPanels(arPanels),
      mrSignals(arSignals), mrCleaner(arCleaner), mrArea(arArea), mrFrames(arFrames) {}

// While the guard lives, filling boxes from code does not light the red Add/Change or equals
// signals; the destructor switches both on again.
CItemScreen::FillGuard::FillGuard(IEditSignals& arSignals) : mrSignals(arSignals) {
    mrSignals.bACDRedEnabled(false);
    mrSignals.bEqualsRedEnabled(false);
}

CItemScreen::FillGuard::~FillGuard() {
    mrSignals.bACDRedEnabled(true);
    mrSignals.bEqualsRedEnabled(true);
}

// Null for a type the edition does not have, or one whose frame slot is still empty.
plat::Frame* CItemScreen::CWrFrame(int aiType) const {
    if (!mrEdition.bIsType(aiType))
        return nullptr;
    return mrFrames.pFrame(aiType);
}

void CItemScreen::DrawFrame(CItem& arItem) {
    const int iType = arItem.iType();
    if (!mrEdition.bIsType(iType))
        return;
    // A reference to the slot, so that assigning pFrame below stores the new frame in mrFrames.
    plat::Frame*& pFrame = mrFrames.rSlot(iType);
    if (!arItem.CWbLoaded() || !pFrame) {
        plat::Frame& frame = mrRunTimeUI.rLoadTypeFrame();
        pFrame = &frame;
        frame.SetVisible(true);
        mrPanels.LoadControls(iType);
        arItem.SetCWbLoaded(true);
    }
    // The area widget goes into the frame before the panel lays it out there.
    mrArea.Prepare(arItem);
    mrRunTimeUI.ResizeFrame(pFrame);
    mrPanels.DrawControls(iType);
    arItem.SetCWbNeedsRedraw(false);
}

void CItemScreen::SetTabStrip(CItem& arItem) {
    plat::TabStrip& tabs = mrMain.TabStrip();
    // Without any tab there is nothing to set.
    if (tabs.Count() < 1)
        return;
    plat::Tab& tab = tabs.Tabs(1);
    tab.SetCaption(arItem.CWsItemTabCaption());
    // The tag changes only when the type has a frame; otherwise the tab keeps its old tag.
    if (const plat::Frame* pFrame = CWrFrame(arItem.iType()))
        tab.SetTag(pFrame->Index());
    tab.SetImage(arItem.bIsDefault() ? QStringLiteral("NoCheckMark") : QStringLiteral("CheckMark"));
}

void CItemScreen::ShowFrameAndTab(CItem& arItem) {
    if (arItem.CWbNeedsRedraw())
        DrawFrame(arItem);
    SetTabStrip(arItem);
}

const ScreenTransfer::Table& CItemScreen::rTransferTable(int aiType) {
    // The shared empty table is not cached, so a real table is still built once the panel loads.
    if (!mrPanels.bLoaded(aiType)) {
        static const ScreenTransfer::Table kNone;
        return kNone;
    }
    const auto found = mTables.find(aiType);
    if (found != mTables.end())
        return found->second;
    // Each type's table is built once, on its first use.
    return mTables.emplace(aiType, MakeTransferTable(aiType)).first->second;
}

void CItemScreen::XferMyDataToScreen(CItem& arItem) {
    const FillGuard guard(mrSignals);
    ShowFrameAndTab(arItem);
    // No panel for the type yet: nothing to show.
    if (!mrPanels.bLoaded(arItem.iType()))
        return;
    // Declared after the guard, so it is destroyed first: AfterFill runs before the signals come
    // back on, and it runs even when Fill throws.
    struct AfterFillScope {
        CItemScreen& rScreen;
        ~AfterFillScope() { rScreen.AfterFill(); }
    } after{*this};
    ScreenTransfer::Fill(rTransferTable(arItem.iType()), arItem, mrCleaner);
}

void CItemScreen::UpdateMeFromScreen(CItem& arItem) {
    if (mrPanels.bLoaded(arItem.iType()))
        ScreenTransfer::Read(rTransferTable(arItem.iType()), arItem, mrCleaner);
}

// Empty when the item's type has no frame.
QString CItemScreen::sEntryRefusal(CItem& arItem) {
    const plat::Frame* pFrame = CWrFrame(arItem.iType());
    return pFrame ? EntryRule::sFirstRefusal(*pFrame) : QString();
}

void CItemScreen::UseThisSet() {
    const CitySet set = DesignCitySet();
    if (!set.pCatalogue || !set.pCity || !set.pCityList)
        return;
    const std::optional<CityDesignData> city = set.pCatalogue->ChosenCity();
    if (!city)
        return;
    set.pCity->SetText(set.pCityList->Text());
    // Each pair is a box and a member pointer into CityDesignData; a null box is skipped.
    for (const auto& [pBox, pValue] : set.values) {
        if (pBox)
            pBox->SetText(QString::number((*city).*pValue));
    }
    CitySetShown(*city);
}

// No matching item data selects index 0; an empty list is left alone.
void CItemScreen::SelectListByItemData(plat::ListControl& arList, int32_t alID) {
    if (arList.ListCount() == 0)
        return;
    int iFound = 0;
    for (int i = 0; i < arList.ListCount(); ++i) {
        if (arList.ItemData(i) == alID) {
            iFound = i;
            break;
        }
    }
    arList.SetListIndex(iFound);
}

// Rounds half to even and keeps the signed 16-bit range. For example, "12.5" gives 12, "13.5"
// gives 14, and "40000" or blank text give nullopt.
std::optional<int32_t> CItemScreen::iNumber16(const QString& asText) {
    double d = 0;
    if (asText.trimmed().isEmpty() || !plat::bParseNumber(asText, d))
        return std::nullopt;
    const double r = plat::dRoundHalfEven(d);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int32_t>(r);
}

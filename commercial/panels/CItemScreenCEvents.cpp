// The commercial panels' events: list clicks (dependent lists refilled with the user's
// remembered choices, the ceiling relabelled, the floor's temperature differences shown or
// hidden), the People/Vent and Infiltration suggestions, the panel buttons and live boxes,
// the focus a shown panel gives, and what Change All reads off a panel.

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/catalogues/CResPeople.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/PanelControls.h"
#include "design/CDesignCatalogue.h"
#include "model/CItem.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "ui/CArea.h"
#include "ui/CChoiceBox.h"
#include "ui/CCleaner.h"
#include "ui/CRunTimeUI.h"
#include "ui/CSmartSelect.h"
#include "ui/CTempDiff.h"
#include "ui/frmMain.h"

#include <limits>
#include <optional>
#include <QWidget>

namespace {

void ShowAll(std::initializer_list<plat::Control*> aControls, bool abVisible) {
    for (plat::Control* p : aControls)
        if (p)
            p->SetVisible(abVisible);
}

void SetCaption(plat::Label* apLabel, const QString& asCaption) {
    if (apLabel)
        apLabel->SetCaption(asCaption);
}

} // namespace

// Gives the selected entry's text. An index outside 0..ListCount()-1 gives an empty string instead
// of reading the list, for example the -1 of a list with nothing selected.
QString CItemScreenC::sChosenText(const plat::ListControl* apList) {
    if (!apList || apList->ListIndex() < 0 || apList->ListIndex() >= apList->ListCount())
        return {};
    return apList->List(apList->ListIndex());
}

// Loads the list through the lists catalogue, using the item's type. The list is left with nothing
// selected; the callers follow each refill with Restore.
void CItemScreenC::Refill(const CItem& arItem, plat::ListControl* apList) {
    if (apList)
        mrPanelsC.rLists().LoadListBox(arItem.iType(), *apList);
}

// Wraps each given list in a CChoiceBox and passes an absent lead or context on as null. The
// remembered choice is therefore keyed on as many leading lists as the caller names: none, one, or
// two.
void CItemScreenC::Remember(plat::ListControl* apList, plat::ListControl* apLead,
                            plat::ListControl* apContext) {
    if (!apList)
        return;
    const CChoiceBox list(*apList);
    std::optional<CChoiceBox> lead, context;
    if (apLead)
        lead.emplace(*apLead);
    if (apContext)
        context.emplace(*apContext);
    mrSmart.SaveSelectionsNew(list, lead ? &*lead : nullptr, context ? &*context : nullptr);
}

// Mirrors Remember: the same optional lead and context, but MakeSelectionNew selects the entry
// remembered under their current choices.
void CItemScreenC::Restore(plat::ListControl* apList, plat::ListControl* apLead,
                           plat::ListControl* apContext) {
    if (!apList)
        return;
    CChoiceBox list(*apList);
    std::optional<CChoiceBox> lead, context;
    if (apLead)
        lead.emplace(*apLead);
    if (apContext)
        context.emplace(*apContext);
    mrSmart.MakeSelectionNew(list, lead ? &*lead : nullptr, context ? &*context : nullptr);
}

// Finds the chosen ceiling type's text in kRelabel. A type not in the table, or no selection,
// leaves the captions, tags and frame as they were. The colour step's visibility is still worked
// out again from the frame as it now stands.
void CItemScreenC::RelabelCeiling() {
    static constexpr const char* kPitchedStep5 = "5. Not applicable to a pitched roof";
    PanelControls::Ceiling& c = mrPanelsC.rControls().ceiling;
    struct Relabel {
        const char* sType;
        const char* sStep3;
        const char* sStep5;
        const char* sThirdTag;
        bool bTempDiff;
    };
    static constexpr Relabel kRelabel[] = {
        {"Below unconditioned space", "3. Select ceiling partition construction",
         "5. Select floor covering of space above", "LstCeilingFloorCover", true},
        {"Flat roof, no ceiling", "3. Select roof construction", "5. Select insulation above deck",
         "LstCeilingDeckInsul", false},
        {"Flat roof, with ceiling", "3. Select roof construction",
         "5. Select insulation above deck", "LstCeilingDeckInsul", false},
        // A pitched roof has no third choice: its caption says so, whatever the type shown
        // before, so adding and changing a ceiling read the same.
        {"Pitched roof, unvented attic", "3. Select roof covering", kPitchedStep5,
         "LstCeilingInsulNA", false},
        {"Pitched roof, vented attic", "3. Select roof covering", kPitchedStep5,
         "LstCeilingInsulNA", false},
    };
    // The match is on the entry's shown text, so each sType must equal a list entry character for
    // character.
    const QString sType = sChosenText(c.lstType);
    for (const Relabel& r : kRelabel) {
        if (sType != QLatin1String(r.sType))
            continue;
        SetCaption(c.lblStep[2], QString::fromLatin1(r.sStep3));
        SetCaption(c.lblStep[4], QString::fromLatin1(r.sStep5));
        const QString sTag = QString::fromLatin1(r.sThirdTag);
        // The step-5 caption and the third list take the same tag. bShown and sSelectedText find
        // the third list by that tag.
        if (c.lblStep[4])
            c.lblStep[4]->SetTag(sTag);
        if (c.lstThird)
            c.lstThird->SetTag(sTag);
        if (c.pTD)
            c.pTD->bVisible(r.bTempDiff);
        break;
    }
    // The colour step shows when there is no frame or the frame is hidden. "Below unconditioned
    // space" shows the frame and hides the colour; either flat roof hides the frame and shows the
    // colour.
    const bool bColor = !(c.pTD && c.pTD->bVisible());
    ShowAll({c.lblStep[3], c.lstColor}, bColor);
}

void CItemScreenC::ShowFloorTD() {
    PanelControls::Floor& c = mrPanelsC.rControls().floor;
    if (c.pTD)
        c.pTD->bVisible(sChosenText(c.lstLoc) == QLatin1String("Over unconditioned space"));
}

// Only the list that was clicked acts. For a floor, a location click refills the construction list
// and restores it under the location. A construction click refills insulation, remembers the
// construction under the location, and restores insulation under both. An insulation click is only
// remembered.
void CItemScreenC::ChainClick(const CItem& arItem, const plat::Control& arCtl,
                              plat::ListControl* apFirst, plat::ListControl* apSecond,
                              plat::ListControl* apThird) {
    if (&arCtl == apFirst) {
        Refill(arItem, apSecond);
        Restore(apSecond, apFirst);
    } else if (&arCtl == apSecond) {
        Refill(arItem, apThird);
        // The second list is remembered under the first alone, matching how the first branch
        // restores it. The third is keyed on both.
        Remember(apSecond, apFirst);
        Restore(apThird, apFirst, apSecond);
    } else if (&arCtl == apThird) {
        Remember(apThird, apFirst, apSecond);
    }
}

// Dispatches on the item's type, so a control that is not part of the item's panel falls through
// its case without effect. Every click then reaches the AdjustRedACD check after the switch.
void CItemScreenC::EV_LstClick(CItem& arItem, plat::Control& arCtl) {
    PanelControls& c = mrPanelsC.rControls();
    // The tag is read before the switch because a ceiling type click retags the third list in
    // RelabelCeiling. The final test uses the clicked control's tag as it was when clicked.
    const QString sTag = arCtl.Tag();
    const auto is = [&arCtl](const plat::Control* apCtl) { return apCtl == &arCtl; };
    switch (arItem.iType()) {
    case ctCeiling: {
        PanelControls::Ceiling& p = c.ceiling;
        if (is(p.lstType)) {
            // The relabel comes first, so the third list already carries the new type's tag when
            // it is refilled and restored below.
            RelabelCeiling();
            Refill(arItem, p.lstConstr);
            Restore(p.lstConstr, p.lstType);
            Refill(arItem, p.lstThird);
            Restore(p.lstThird, p.lstType);
            Refill(arItem, p.lstInsul);
            Restore(p.lstInsul, p.lstType);
            // The colour list is not refilled: only its remembered choice under the new type is
            // selected.
            Restore(p.lstColor, p.lstType);
            if (mrRunTimeUI.bUseSmallGap())
                DrawFrame(arItem);
        } else if (is(p.lstConstr) || is(p.lstThird) || is(p.lstInsul) || is(p.lstColor)) {
            // These four controls are list controls, so the cast yields the list. Remember returns
            // at once if it ever yields null.
            Remember(dynamic_cast<plat::ListControl*>(&arCtl), p.lstType);
        }
        break;
    }
    case ctDesign:
        if (is(c.design.cmbState)) {
            if (c.design.cmbCity) {
                // Cities are loaded for the state's position in its list, not its id. Nothing
                // selected passes -1. The first city is then selected, if any were loaded.
                mrPanelsC.rDesign().LoadCities(
                    static_cast<int16_t>(c.design.cmbState->ListIndex()));
                if (c.design.cmbCity->ListCount() > 0)
                    c.design.cmbCity->SetListIndex(0);
            }
        }
        if ((is(c.design.cmbState) || is(c.design.cmbCity)) && c.design.cmdUseThisSet)
            c.design.cmdUseThisSet->SetBackColor(255);
        break;
    case ctDoor:
        if (is(c.door.lstType)) {
            Refill(arItem, c.door.lstConstr); // the storm doors with it
            Restore(c.door.lstConstr, c.door.lstType);
            Restore(c.door.lstStorm, c.door.lstType);
        }
        break;
    case ctFloor:
        // Any floor list click ends in ShowFloorTD, because the location may now differ.
        ChainClick(arItem, arCtl, c.floor.lstLoc, c.floor.lstType, c.floor.lstInsul);
        ShowFloorTD();
        break;
    case ctInfilt:
        ShowSuggestedACH(arItem);
        break;
    case ctLights:
        // The row number comes from the clicked control, and only that row and the total are
        // computed again.
        mRows.CalcLightRow(CLiveRowsC::iRowOf(arCtl));
        break;
    case ctMisc:
        mRows.CalcMiscRow(CLiveRowsC::iRowOf(arCtl));
        break;
    case ctPartition:
        ChainClick(arItem, arCtl, c.partition.lstConstr, c.partition.lstFinish,
                   c.partition.lstInsul);
        break;
    case ctPeople:
        if (is(c.people.lstApplication))
            ShowPeopleVent(arItem);
        break;
    case ctWall: {
        PanelControls::Wall& p = c.wall;
        if (is(p.lstType)) {
            Refill(arItem, p.lstInsul);
            Refill(arItem, p.lstColor);
            Restore(p.lstInsul, p.lstType);
            Restore(p.lstColor, p.lstType);
        } else if (is(p.lstInsul) || is(p.lstColor)) {
            Remember(dynamic_cast<plat::ListControl*>(&arCtl), p.lstType);
        }
        break;
    }
    default:
        break;
    }
    // Every click except the design panel's built-in state and city boxes calls
    // AdjustRedACD(true).
    if (sTag != QLatin1String("BuiltInStateCmb") && sTag != QLatin1String("BuiltInCityCmb"))
        mrSignals.AdjustRedACD(true);
}

void CItemScreenC::ShowPeopleVent(const CItem& arItem) {
    PanelControls::People& p = mrPanelsC.rControls().people;
    const CResPeople& cat = mrPanelsC.rCalc().rPeople();
    const int32_t lApp = lIdOf(p.lstApplication);
    const bool bTemplate = arItem.bIsDefault();

    // The number of people, from the floor area of the job's floors.
    const float fFloorArea = mrPanelsC.rCalc().rStore().fGetFloorArea();
    // With under one square foot of floor area, the code -6 is used instead of the catalogue's
    // figure. Like any figure below 1, it selects advice text from sQAltMsg instead of a suggested
    // count.
    const int32_t lSqFtPer = fFloorArea < 1.0f ? -6 : cat.iGetSqFeetPerPerson(lApp);
    const bool bPeople = lSqFtPer >= 1;
    ShowAll({p.lblFloorAreaCap, p.lblFloorArea, p.lblSugPeopleCap, p.lblSugPeople}, bPeople);
    ShowAll({p.lblPeopleAdvice}, !bPeople);
    if (bPeople) {
        SetCaption(p.lblFloorArea, mrCleaner.sFormatSng(fFloorArea, false));
        // The area divided by square feet per person, rounded by lCLng. For example, 5000 square
        // feet at 150 per person gives 33.33, shown as 33.
        const int32_t lPeople =
            plat::lCLng(static_cast<double>(fFloorArea) / static_cast<double>(lSqFtPer));
        const QString sPeople = mrCleaner.sFormatLng(lPeople, false);
        SetCaption(p.lblSugPeople, sPeople);
        // Only a template gets the suggestion in its box. A component shows it in the label alone
        // and keeps the number entered.
        if (bTemplate && p.txtPeople)
            p.txtPeople->SetText(sPeople);
    } else if (p.lblPeopleAdvice) {
        // ZOrder(0) brings the advice label to the front before its text is set.
        p.lblPeopleAdvice->ZOrder(0);
        p.lblPeopleAdvice->SetCaption(cat.sQAltMsg(lSqFtPer));
    }

    // The fresh air per person and what it comes to for the people entered.
    const int32_t lCFMPer = cat.iGetCFMPerPerson(lApp);
    const bool bFreshAir = lCFMPer >= 1;
    ShowAll({p.lblFAPerCap, p.lblFAPer, p.lblFAPerUnit, p.lblSugFACap, p.lblSugFA, p.lblSugFAUnit},
            bFreshAir);
    ShowAll({p.lblFAAdvice}, !bFreshAir);
    if (bFreshAir) {
        SetCaption(p.lblFAPer, mrCleaner.sFormatLng(lCFMPer, false));
    } else if (p.lblFAAdvice) {
        p.lblFAAdvice->ZOrder(0);
        p.lblFAAdvice->SetCaption(cat.sFAAltMsg(lCFMPer));
    }
    // The requirement is worked out afresh from the application and the people box, whichever
    // branch ran above.
    ShowFreshAirRequirement(arItem);

    // The activity the application suggests.
    const bool bActivity = lApp >= 1;
    ShowAll({p.lblActCap1, p.lblActCap2, p.lblSugAct}, bActivity);
    if (bActivity)
        SetCaption(p.lblSugAct, cat.sGetActivity(lApp) + QLatin1Char(' '));
    if (bTemplate && p.cmbAct)
        SelectListByItemData(*p.cmbAct, cat.iGetActivityDex(lApp));
}

void CItemScreenC::EV_QPeopleChange(const CItem& arItem) {
    ShowFreshAirRequirement(arItem);
}

// Multiplies the application's air per person by the people box, both widened to 64 bits. For
// example, 20 × 50 gives 1000. A figure below 1 (an advice code) gives an empty label. So does
// 100000 × 100000, which is 1e10 and beyond the 32-bit range. In both cases the fresh-air box is
// left as it was.
void CItemScreenC::ShowFreshAirRequirement(const CItem& arItem) {
    PanelControls::People& p = mrPanelsC.rControls().people;
    // The chosen application's own figure: the per-person label may still show another
    // application's while its advice is shown instead.
    const int32_t lCFMPer = mrPanelsC.rCalc().rPeople().iGetCFMPerPerson(lIdOf(p.lstApplication));
    const int64_t llNeed =
        static_cast<int64_t>(lCFMPer) *
        static_cast<int64_t>(p.txtPeople ? mrCleaner.lClng(p.txtPeople->Text()) : 0);
    if (lCFMPer < 1 || llNeed > std::numeric_limits<int32_t>::max() ||
        llNeed < std::numeric_limits<int32_t>::min()) {
        SetCaption(p.lblSugFA, QString());
        return;
    }
    const QString sNeed = mrCleaner.sFormatLng(static_cast<int32_t>(llNeed), false);
    SetCaption(p.lblSugFA, sNeed);
    // Only a template's fresh-air box follows the requirement. A component keeps its own entry.
    if (arItem.bIsDefault() && p.txtFA)
        p.txtFA->SetText(sNeed);
}

// The row is found from the box itself, so one handler serves every Lights row.
void CItemScreenC::EV_FixturesChange(const plat::TextBox& arBox) {
    mRows.CalcLightRow(CLiveRowsC::iRowOf(arBox));
}

void CItemScreenC::EV_MiscOtherChange() {
    // The other loads belong to no row; computing row 0 again carries the totals with it.
    mRows.CalcMiscRow(0);
}

// Copies the suggested captions as they read into the winter and summer boxes, each pair only if
// both controls exist. Button 1 of cmdACD is the Change button, which gets the keyboard.
void CItemScreenC::UseSuggestedACH() {
    PanelControls::Infilt& p = mrPanelsC.rControls().infilt;
    if (p.txtWinter && p.lblSugWinter)
        p.txtWinter->SetText(p.lblSugWinter->Caption());
    if (p.txtSummer && p.lblSugSummer)
        p.txtSummer->SetText(p.lblSugSummer->Caption());
    mrMain.cmdACD()(1).SetFocus();
}

// Panels with an area widget give the keyboard to that widget, and Infiltration gives it to its
// volume widget. Every other type names its first entry. That entry takes the keyboard only if it
// exists and is visible, since a hidden control cannot take it.
void CItemScreenC::SetTheFocus(CItem& arItem) {
    // A node clicked or reached with the arrow keys leaves the keyboard in the tree, so
    // that the arrows go on moving and Delete deletes the node.
    if (const QWidget* pTree = mrMain.Tree().Widget(); pTree && pTree->hasFocus())
        return;
    PanelControls& c = mrPanelsC.rControls();
    plat::Control* pFocus = nullptr;
    switch (arItem.iType()) {
    case ctCeiling:
    case ctFloor:
    case ctPartition:
    case ctSkylight:
    case ctWall:
    case ctWindow:
        mrArea.SetTheFocus();
        return;
    case ctInfilt:
        mrVolume.SetTheFocus();
        return;
    case ctDesign:
        pFocus = c.design.txtInSummer;
        break;
    case ctDoor:
        pFocus = c.door.cmbQ;
        break;
    case ctDuct:
        pFocus = c.duct.cmbPerc[0];
        break;
    case ctJob:
        pFocus = c.job.txt[0];
        break;
    case ctLights:
        pFocus = c.lights.cmbType[0];
        break;
    case ctMisc:
        pFocus = c.misc.cmbQuantity[0];
        break;
    case ctTime:
        pFocus = c.time.lstTime;
        break;
    default: // People: none
        break;
    }
    if (pFocus && pFocus->Visible())
        pFocus->SetFocus();
}

// Lists the panel's list controls in panel order, each possibly null. The ceiling's third list is
// listed as a control, so it answers to whichever of its three tags it carries now.
std::vector<plat::ListControl*> CItemScreenC::PanelLists(int aiType) const {
    const PanelControls& c = mrPanelsC.rControls();
    switch (aiType) {
    case ctCeiling:
        return {c.ceiling.lstType, c.ceiling.lstConstr, c.ceiling.lstColor, c.ceiling.lstThird,
                c.ceiling.lstInsul};
    case ctDoor:
        return {c.door.lstType, c.door.lstConstr, c.door.lstStorm};
    case ctFloor:
        return {c.floor.lstLoc, c.floor.lstType, c.floor.lstInsul};
    case ctPartition:
        return {c.partition.lstConstr, c.partition.lstFinish, c.partition.lstInsul};
    case ctSkylight:
        return {c.skylight.lstType, c.skylight.lstTreatment, c.skylight.lstAngle};
    case ctWall:
        return {c.wall.lstType, c.wall.lstInsul, c.wall.lstColor};
    case ctWindow:
        // A window's five list boxes are copied from the array in order.
        return {c.window.lst.begin(), c.window.lst.end()};
    case ctTime:
        return {c.time.lstTime};
    default:
        return {};
    }
}

// Returns the first list on the panel whose tag matches. A tag on no list, or a list with nothing
// selected, gives an empty string.
QString CItemScreenC::sSelectedText(CItem& arItem, const QString& asListTag) {
    for (plat::ListControl* p : PanelLists(arItem.iType()))
        if (p && p->Tag() == asListTag)
            return sChosenText(p);
    return {};
}

// Only ceilings, floors and partitions have a temperature-difference frame. For any other type the
// two frame tags report not shown.
bool CItemScreenC::bShown(CItem& arItem, const QString& asTag) {
    const PanelControls& c = mrPanelsC.rControls();
    if (asTag == QLatin1String("TempDWinter") || asTag == QLatin1String("TempDSummer")) {
        const CTempDiff* pTD = arItem.iType() == ctCeiling     ? c.ceiling.pTD.get()
                               : arItem.iType() == ctFloor     ? c.floor.pTD.get()
                               : arItem.iType() == ctPartition ? c.partition.pTD.get()
                                                               : nullptr;
        return pTD && pTD->bVisible();
    }
    for (plat::ListControl* p : PanelLists(arItem.iType()))
        if (p && p->Tag() == asTag)
            return p->Visible();
    return false;
}

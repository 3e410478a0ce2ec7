/*
 * Builds, for each component type, the transfer table of rows that carry values between a
 * component's properties and its panel's controls, and reacts to clicks in the panels' lists.
 * MakeTransferTable picks a table by the edition's type codes: inline ones for job, zone, room,
 * miscellaneous, people, fireplace and duct, DesignTable and InfiltTable, and AreaTable for all
 * other types. Rows run in table order, so a row whose effect a later row needs comes first.
 * vLists and pList find property lists only through the table's choice rows. EV_LstClick refills
 * dependent lists, remembers choices, and flags the component as edited.
 */
#include "panels/CItemScreenR.h"

#include "calc/CCalcR.h"
#include "calc/CGeometryR.h"
#include "design/CInfDesignR.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "panels/CCeilingPanel.h"
#include "panels/CDesignPanel.h"
#include "panels/CDoorPanel.h"
#include "panels/CDrawerR.h"
#include "panels/CDuctPanel.h"
#include "panels/CFireplacePanel.h"
#include "panels/CFloorPanel.h"
#include "panels/CInfiltPanel.h"
#include "panels/CJobPanel.h"
#include "panels/CMiscPanel.h"
#include "panels/CPeoplePanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CSkylightPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CWindowPanel.h"
#include "panels/CZonePanel.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/CSmartSelect.h"
#include "ui/frmMain.h"

#include <cmath>
#include <optional>

namespace {

// The number a suggestion caption shows, or nothing when it shows none.
std::optional<float> fCaptionNumber(const QString& asCaption) {
    // A blank caption, or one that does not parse as a number, yields nothing, so the caller
    // leaves the stored value as it was instead of writing 0.
    double d = 0;
    if (asCaption.trimmed().isEmpty() || !plat::bParseNumber(asCaption, d))
        return std::nullopt;
    return static_cast<float>(d);
}

// The summer design difference above which the daily range is high, and below which a
// high range is taken down to medium.
constexpr int32_t kHighRangeDiff = 25;
// These limits work together with the range codes 2 (medium) and 3 (high). A summer difference
// from 15 to 25 keeps whatever range was chosen.
constexpr int32_t kLowRangeDiff = 15;
constexpr int32_t kRangeMedium = 2;
constexpr int32_t kRangeHigh = 3;
// The infiltration mode whose air changes follow the tightness and the floor area.
constexpr int32_t kAutoACH = 1;

// A name the user left empty is stored as the text given, so that its tree node and
// every question that names it read whole; blanks are a name and stay.
ScreenTransfer::Row NameOrMissing(const QString& asMissing) {
    // The row has no show action and only acts on read. Only an empty name is replaced, so a name
    // of blanks is kept as typed.
    return ScreenTransfer::Step(nullptr, [asMissing](CItem& arItem) {
        if (arItem.sProps(tsName).isEmpty())
            arItem.SetsProps(tsName, asMissing);
    });
}

} // namespace

// Only references are kept, so every part handed in must outlive the screen.
CItemScreenR::CItemScreenR(frmMain& arMain, CRunTimeUI& arRunTimeUI, CModel& arModel,
                           PanelFrames& arFrames, CDrawerR& arDrawer, const CCleaner& arCleaner,
                           IEditSignals& arSignals, const Parts& arParts)
    : CItemScreen(arMain, arRunTimeUI, arModel.rEdition(), arFrames, arDrawer, arSignals, arCleaner,
                  arParts.rArea),
      mrModel(arModel), mrDrawer(arDrawer), mrCalc(arParts.rCalc), mrSmart(arParts.rSmart),
      mrDesign(arParts.rDesign), mrPerimeter(arParts.rPerimeter), mrChoices(arParts.rChoices) {}

// Any type not matched here falls through to AreaTable, which returns an empty table for a type
// that bears no area.
ScreenTransfer::Table CItemScreenR::MakeTransferTable(int aiType) {
    using namespace ScreenTransfer;
    const EditionTypeCodes& c = mrModel.rCodes();
    const int t = aiType;
    if (t == c.iJob) {
        CJobPanel& p = mrDrawer.rJob();
        Table rows;
        // Box i carries property slot i. The name check comes after all the boxes, so it tests the
        // value that was just read.
        for (size_t i = 0; i < p.txtJob.size(); ++i)
            rows.push_back(Text(static_cast<int16_t>(i), p.txtJob[i]));
        rows.push_back(NameOrMissing(QStringLiteral("Job name is missing")));
        return rows;
    }
    if (t == c.iZone)
        return {Text(tsName, mrDrawer.rZone().cmbZoneName),
                NameOrMissing(QStringLiteral("Zone name is missing"))};
    if (t == c.iRoom)
        return {Text(tsName, mrDrawer.rRoom().cmbRoomName),
                NameOrMissing(QStringLiteral("Room name is missing"))};
    if (t == c.iMisc)
        return {Whole(mpSensible, mrDrawer.rMisc().cmbMisc, true)};
    if (t == c.iPeople)
        return {Whole(ppPeople, mrDrawer.rPeople().cmbPeople, true)};
    if (t == c.iFireplace)
        return {Choice(fpQuality, mrDrawer.rFireplace().rLstFireplace.get())};
    // The location comes before the insulation, because clicking the location refills the
    // insulation list (see EV_LstClick).
    if (t == c.iDuct) {
        CDuctPanel& p = mrDrawer.rDuct();
        return {Choice(duSupplyAir, p.rLstDuctSupplyAir.get()),
                Choice(duLocation, p.rLstDuctLoc.get()), Choice(duInsul, p.rLstDuctInsul.get())};
    }
    if (t == c.iDesign)
        return DesignTable();
    if (t == c.iInfilt)
        return InfiltTable();
    return AreaTable(t);
}

ScreenTransfer::Table CItemScreenR::DesignTable() {
    using namespace ScreenTransfer;
    CDesignPanel& p = mrDrawer.rDesign();
    return {
        Text(dtCity, p.txtDesCity),
        // The state's click fills the cities before the city is chosen.
        Position(dpState, p.cmbDesState),
        Position(dpCity, p.cmbDesCity),
        Whole16(dpSummerOut, p.txtDesOutSummer),
        Whole16(dpWinterOut, p.txtDesOutWinter),
        Whole16(dpSummerIn, p.txtDesInSummer),
        Whole16(dpWinterIn, p.txtDesInWinter),
        Whole16(dpGrains, p.txtDesGrains),
        ItemData(dpDailyRange, p.cmbDesRange),
        // The daily range follows the summer design difference.
        Step(nullptr,
             [](CItem& arItem) {
                 // Worked example: outdoor 102 and indoor 75 give 27, which is above 25, so the
                 // range becomes high (3). Outdoor 88 and indoor 75 give 13; a stored high range
                 // then drops to medium (2). A difference of exactly 25 changes nothing.
                 const int32_t lDiff = arItem.iProps(dpSummerOut) - arItem.iProps(dpSummerIn);
                 if (lDiff > kHighRangeDiff)
                     arItem.SetiProps(dpDailyRange, kRangeHigh);
                 if (lDiff < kLowRangeDiff && arItem.iProps(dpDailyRange) == kRangeHigh)
                     arItem.SetiProps(dpDailyRange, kRangeMedium);
             }),
        ItemData(dpRH, p.cmbDesRH),
    };
}

ScreenTransfer::Table CItemScreenR::InfiltTable() {
    using namespace ScreenTransfer;
    CInfiltPanel& p = mrDrawer.rInfilt();
    // Only the value 1 is automatic. Any other stored value counts as manual.
    const auto bAuto = [](const CItem& arItem) { return arItem.iProps(ipAutoACH) == kAutoACH; };
    const auto bManual = [bAuto](const CItem& arItem) { return !bAuto(arItem); };
    // The floor-area sentence is written first on show. It has nothing to read back.
    return {
        Step([this](
                 CItem&) { mrDrawer.rInfilt().ShowFloorArea(CGeometryR::fGetFloorArea(mrModel)); },
             nullptr),
        Choice(ipTightness, p.rLstInfiltTightness.get()),
        ItemData(ipAutoACH, p.lstInfiltACHSelect),
        Whole(ipFreshAir, p.cmbInfiltVent, false),
        // The boxes show the air changes as stored, not as the automatic mode recomputes
        // them; they are read only in the manual mode.
        ReadWhen(Decimal2(ivSummerACH, p.txtInfiltSummerACH), bManual),
        ReadWhen(Decimal2(ivWinterACH, p.txtInfiltWinterACH), bManual),
        // The automatic mode stores the recommended values on show.
        ReadWhen(Step([this](CItem&) { ShowSuggestedACH(); },
                      [this](CItem& arItem) {
                          // In the automatic mode the suggestion captions are parsed and stored as
                          // the air changes. A blank caption, as when no tightness is chosen,
                          // keeps the stored value.
                          CInfiltPanel& q = mrDrawer.rInfilt();
                          if (const auto f = fCaptionNumber(q.lblInfiltWinterSug->Caption()))
                              arItem.SetfVal(ivWinterACH, *f);
                          if (const auto f = fCaptionNumber(q.lblInfiltSummerSug->Caption()))
                              arItem.SetfVal(ivSummerACH, *f);
                      }),
                 bAuto),
    };
}

void CItemScreenR::ShowSuggestedACH() {
    CInfiltPanel& p = mrDrawer.rInfilt();
    // With no tightness selected, the suggestion captions keep whatever they showed before.
    if (p.rLstInfiltTightness->iListIndex() < 0)
        return;
    const int32_t lTightness = p.rLstInfiltTightness->lSelectedID();
    float fSummer = 0;
    float fWinter = 0;
    // The summer and winter values come from the selected tightness id and the model's current
    // floor area. Each is shown with two decimals.
    CGeometryR::CalcInfiltACH(lTightness, CGeometryR::fGetFloorArea(mrModel), fSummer, fWinter);
    p.lblInfiltWinterSug->SetCaption(mrCleaner.sFormatSng2Dec(fWinter, false));
    p.lblInfiltSummerSug->SetCaption(mrCleaner.sFormatSng2Dec(fSummer, false));
}

std::vector<CPropList*> CItemScreenR::vLists(int aiType) {
    std::vector<CPropList*> lists;
    // Collects every row that has a choice list, in table order. Rows that carry other controls
    // add nothing.
    for (const ScreenTransfer::Row& r : rTransferTable(aiType)) {
        if (r.pChoice)
            lists.push_back(r.pChoice);
    }
    return lists;
}

CPropList* CItemScreenR::pList(int aiType, const QString& asTag) {
    // Returns the first list whose tag matches, or null when no list in the table has that tag.
    for (CPropList* p : vLists(aiType)) {
        if (p && p->sTag() == asTag)
            return p;
    }
    return nullptr;
}

QString CItemScreenR::sSelectedText(CItem& arItem, const QString& asListTag) {
    const CPropList* p = pList(arItem.iType(), asListTag);
    return p ? p->sSelectedText() : QString();
}

void CItemScreenR::EV_LstClick(CItem& arItem, plat::Control& arCtl) {
    const EditionTypeCodes& c = mrModel.rCodes();
    const int t = arItem.iType();
    const QString sTag = arCtl.Tag();
    if (t == c.iDesign && sTag == QLatin1String("BuiltInStateCmb")) {
        if (mrDrawer.bLoaded(t)) {
            CDesignPanel& p = mrDrawer.rDesign();
            // Reloads the city list for the chosen state's position. The first city is then
            // selected when the list is not empty.
            mrDesign.LoadCities(static_cast<int16_t>(p.cmbDesState->ListIndex()));
            if (p.cmbDesCity->ListCount() > 0)
                p.cmbDesCity->SetListIndex(0);
        }
    } else if (t == c.iDuct && mrDrawer.bLoaded(t)) {
        CDuctPanel& p = mrDrawer.rDuct();
        if (sTag == p.rLstDuctLoc->sTag()) {
            // The insulation list is refilled for the new location and resized. The choice
            // remembered for that location is then selected.
            mrCalc.rDucts().PopulatePropsList(*p.rLstDuctInsul, p.rLstDuctLoc.get());
            p.rLstDuctInsul->SetHeight(IPropList::kNotGiven);
            mrSmart.MakeSelectionNew(*p.rLstDuctInsul, p.rLstDuctLoc.get());
        } else if (sTag == p.rLstDuctInsul->sTag()) {
            mrSmart.SaveSelectionsNew(*p.rLstDuctInsul, p.rLstDuctLoc.get());
        }
    } else if (t == c.iFireplace && mrDrawer.bLoaded(t)) {
        // A click in the fireplace list only stores the user's choice for the next time.
        mrSmart.SaveSelectionsNew(*mrDrawer.rFireplace().rLstFireplace);
    } else if (t == c.iInfilt && mrDrawer.bLoaded(t)) {
        CInfiltPanel& p = mrDrawer.rInfilt();
        if (sTag == p.rLstInfiltTightness->sTag()) {
            ShowSuggestedACH();
        } else if (sTag == QLatin1String("LstInfiltACHSelect")) {
            plat::ListBox& mode = *p.lstInfiltACHSelect;
            // The boxes are shown only when the selected mode's item data is 2. No selection
            // counts as not manual, which hides the boxes and their captions.
            const bool bManual = mode.ListIndex() >= 0 && mode.ItemData(mode.ListIndex()) == 2;
            for (plat::Control* pCtl :
                 std::initializer_list<plat::Control*>{p.txtInfiltSummerACH, p.txtInfiltWinterACH,
                                                       p.lblInfiltSummerACH, p.lblInfiltWinterACH})
                pCtl->SetVisible(bManual);
        }
    } else if (mrDrawer.bLoaded(t)) {
        // Every other loaded type goes to the area reactions. Their answer is not used here.
        bAreaLstClick(t, sTag);
    }
    // Choosing a state or a city is no edit of the component.
    if (sTag != QLatin1String("BuiltInStateCmb") && sTag != QLatin1String("BuiltInCityCmb"))
        mrSignals.AdjustRedACD(true);
}

void CItemScreenR::SetTheFocus(CItem& arItem) {
    const EditionTypeCodes& c = mrModel.rCodes();
    const int t = arItem.iType();
    if (!mrDrawer.bLoaded(t))
        return;
    plat::Control* pTarget = nullptr;
    if (t == c.iDesign)
        pTarget = mrDrawer.rDesign().txtDesInSummer;
    else if (t == c.iJob)
        pTarget = mrDrawer.rJob().txtJob[0];
    else if (t == c.iMisc)
        pTarget = mrDrawer.rMisc().cmbMisc;
    else if (t == c.iPeople)
        pTarget = mrDrawer.rPeople().cmbPeople;
    else if (t == c.iCeiling || t == c.iDoor || t == c.iFloor || t == c.iGlassdoor ||
             t == c.iSkylight || t == c.iWall || t == c.iWindow) {
        // The area-bearing types hand the focus to the shared area widget.
        mrArea.SetTheFocus();
        return;
    }
    // A target that is hidden or disabled gets no focus. Types without a target (zone, room, duct
    // and the like) are left as they are.
    if (pTarget && pTarget->Visible() && pTarget->Enabled())
        pTarget->SetFocus();
}

QString CItemScreenR::sSizeEntry(const CItem& arItem) const {
    const EditionTypeCodes& c = mrModel.rCodes();
    const int t = arItem.iType();
    // Types not named below get an empty string.
    if (t == c.iFloor)
        return QStringLiteral("area or perimeter");
    if (t == c.iCeiling || t == c.iDoor || t == c.iGlassdoor || t == c.iSkylight || t == c.iWall ||
        t == c.iWindow)
        return QStringLiteral("area");
    if (t == c.iMisc)
        return QStringLiteral("load");
    if (t == c.iPeople)
        return QStringLiteral("number of people");
    if (t == c.iInfilt)
        return QStringLiteral("air changes and ventilation");
    if (t == c.iDesign)
        return QStringLiteral("design temperatures");
    return {};
}

CItemScreen::CitySet CItemScreenR::DesignCitySet() {
    // Without a built Design panel there are no controls to fill, so an empty set is returned.
    if (!mrDrawer.bLoaded(mrModel.rCodes().iDesign))
        return {};
    CDesignPanel& p = mrDrawer.rDesign();
    return {&mrDesign,
            p.txtDesCity,
            p.cmbDesCity,
            {{p.txtDesOutWinter, &CityDesignData::iWinter},
             {p.txtDesOutSummer, &CityDesignData::iSummer},
             {p.txtDesGrains, &CityDesignData::iGrains}}};
}

void CItemScreenR::CitySetShown(const CityDesignData& arCity) {
    CDesignPanel& p = mrDrawer.rDesign();
    const int16_t iRange = arCity.iDailyRange;
    // Worked example: a range of 12 selects entry 0, and 20 selects entry 1. Both 15 and 25 select
    // entry 1, and 30 selects entry 2. An index past the list's end leaves the selection
    // unchanged.
    const int iIndex = iRange < 15 ? 0 : iRange > 25 ? 2 : 1;
    if (p.cmbDesRange->ListCount() > iIndex)
        p.cmbDesRange->SetListIndex(iIndex);
}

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
#include "ui/EntryRule.h"
#include "ui/frmMain.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// A list position read back from a combo: its index, or -1 for none.
int32_t iPosition(const plat::ListControl& arList) {
    return arList.ListIndex();
}

// Selects a stored list position; one outside the list (only a damaged file holds one)
// shows no selection and leaves the stored value alone.
void SelectPosition(plat::ListControl& arList, int32_t alPosition) {
    if (alPosition >= 0 && alPosition < arList.ListCount())
        arList.SetListIndex(alPosition);
    else if (arList.ListIndex() != -1)
        arList.SetListIndex(-1);
}

// A Design box's text as a 16-bit whole number, or nothing when it holds none.
std::optional<int32_t> iDesignNumber(const QString& asText) {
    double d = 0;
    if (asText.trimmed().isEmpty() || !plat::bParseNumber(asText, d))
        return std::nullopt;
    const double r = plat::dRoundHalfEven(d);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int32_t>(r);
}

// The number a suggestion caption shows, or nothing when it shows none.
std::optional<float> fCaptionNumber(const QString& asCaption) {
    double d = 0;
    if (asCaption.trimmed().isEmpty() || !plat::bParseNumber(asCaption, d))
        return std::nullopt;
    return static_cast<float>(d);
}

} // namespace

CItemScreenR::CItemScreenR(frmMain& arMain, CRunTimeUI& arRunTimeUI, CModel& arModel,
                           CDrawerR& arDrawer, const CCleaner& arCleaner, IEditSignals& arSignals)
    : mrMain(arMain), mrRunTimeUI(arRunTimeUI), mrModel(arModel), mrDrawer(arDrawer),
      mrCleaner(arCleaner), mrSignals(arSignals) {}

plat::Frame* CItemScreenR::CWrFrame(int aiType) const {
    if (aiType < 0 || aiType >= static_cast<int>(mFrames.size()))
        return nullptr;
    return mFrames[static_cast<size_t>(aiType)];
}

void CItemScreenR::DrawFrame(CItem& arItem) {
    const int iType = arItem.iType();
    if (iType < 0 || iType >= static_cast<int>(mFrames.size()))
        return;
    plat::Frame*& pFrame = mFrames[static_cast<size_t>(iType)];
    if (!arItem.CWbLoaded() || !pFrame) {
        plat::Frame& frame = mrRunTimeUI.rLoadTypeFrame();
        pFrame = &frame;
        frame.SetVisible(true);
        mrDrawer.LoadControls(arItem);
        arItem.SetCWbLoaded(true);
    }
    // The area widget goes into the frame before the panel lays it out there.
    if (mpArea)
        mpArea->Prepare(arItem);
    mrRunTimeUI.ResizeFrame(pFrame);
    mrDrawer.DrawControls(arItem);
    arItem.SetCWbNeedsRedraw(false);
}

void CItemScreenR::SetTabStrip(CItem& arItem) {
    plat::TabStrip& tabs = mrMain.TabStrip();
    if (tabs.Count() < 1)
        return;
    plat::Tab& tab = tabs.Tabs(1);
    tab.SetCaption(arItem.CWsItemTabCaption());
    if (const plat::Frame* pFrame = CWrFrame(arItem.iType()))
        tab.SetTag(pFrame->Index());
    tab.SetImage(arItem.bIsDefault() ? QStringLiteral("NoCheckMark") : QStringLiteral("CheckMark"));
}

void CItemScreenR::SelectListByItemData(plat::ListControl& arList, int32_t alID) {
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

void CItemScreenR::XferMyDataToScreen(CItem& arItem) {
    mrSignals.bACDRedEnabled(false);
    mrSignals.bEqualsRedEnabled(false);
    if (arItem.CWbNeedsRedraw())
        DrawFrame(arItem);
    SetTabStrip(arItem);
    const EditionTypeCodes& c = mrModel.rCodes();
    const int t = arItem.iType();
    if (!mrDrawer.bLoaded(t)) {
        // No panel for the type yet: nothing to show.
    } else if (t == c.iJob) {
        CJobPanel& p = mrDrawer.rJob();
        for (int16_t i = 0; i < static_cast<int16_t>(p.txtJob.size()); ++i) {
            if (p.txtJob[static_cast<size_t>(i)] && i < arItem.iSPropsCount())
                p.txtJob[static_cast<size_t>(i)]->SetText(arItem.sProps(i));
        }
    } else if (t == c.iZone) {
        mrDrawer.rZone().cmbZoneName->SetText(arItem.sProps(0));
    } else if (t == c.iRoom) {
        mrDrawer.rRoom().cmbRoomName->SetText(arItem.sProps(0));
    } else if (t == c.iMisc) {
        mrDrawer.rMisc().cmbMisc->SetText(mrCleaner.sFormatLng(arItem.iProps(0), true));
    } else if (t == c.iPeople) {
        mrDrawer.rPeople().cmbPeople->SetText(mrCleaner.sFormatLng(arItem.iProps(0), true));
    } else if (t == c.iFireplace) {
        mrDrawer.rFireplace().rLstFireplace->SelectThisID(arItem.iProps(0));
    } else if (t == c.iDuct) {
        CDuctPanel& p = mrDrawer.rDuct();
        p.rLstDuctSupplyAir->SelectThisID(arItem.iProps(0));
        p.rLstDuctLoc->SelectThisID(arItem.iProps(1));
        p.rLstDuctInsul->SelectThisID(arItem.iProps(2));
    } else if (t == c.iDesign) {
        XferDesign(arItem);
    } else if (t == c.iInfilt) {
        XferInfilt(arItem);
    } else {
        bXferAreaType(arItem);
    }
    mrSignals.bACDRedEnabled(true);
    mrSignals.bEqualsRedEnabled(true);
}

void CItemScreenR::XferDesign(CItem& arItem) {
    CDesignPanel& p = mrDrawer.rDesign();
    p.txtDesCity->SetText(arItem.sProps(1));
    // The state's click fills the cities before the city is chosen.
    SelectPosition(*p.cmbDesState, arItem.iProps(0));
    SelectPosition(*p.cmbDesCity, arItem.iProps(1));
    p.txtDesOutSummer->SetText(mrCleaner.sFormatLng(arItem.iProps(2), false));
    p.txtDesOutWinter->SetText(mrCleaner.sFormatLng(arItem.iProps(3), false));
    p.txtDesInSummer->SetText(mrCleaner.sFormatLng(arItem.iProps(4), false));
    p.txtDesInWinter->SetText(mrCleaner.sFormatLng(arItem.iProps(5), false));
    p.txtDesGrains->SetText(mrCleaner.sFormatLng(arItem.iProps(6), false));
    SelectListByItemData(*p.cmbDesRange, arItem.iProps(7));
    SelectListByItemData(*p.cmbDesRH, arItem.iProps(8));
}

void CItemScreenR::XferInfilt(CItem& arItem) {
    CInfiltPanel& p = mrDrawer.rInfilt();
    p.ShowFloorArea(CGeometryR::fGetFloorArea(mrModel));
    p.rLstInfiltTightness->SelectThisID(arItem.iProps(0));
    SelectListByItemData(*p.lstInfiltACHSelect, arItem.iProps(2));
    p.cmbInfiltVent->SetText(mrCleaner.sFormatLng(arItem.iProps(1), false));
    // The boxes show the air changes as stored, not as the automatic mode recomputes them.
    p.txtInfiltSummerACH->SetText(mrCleaner.sFormatSng2Dec(arItem.fValStored(0), false));
    p.txtInfiltWinterACH->SetText(mrCleaner.sFormatSng2Dec(arItem.fValStored(1), false));
    ShowSuggestedACH();
}

void CItemScreenR::ShowSuggestedACH() {
    CInfiltPanel& p = mrDrawer.rInfilt();
    if (p.rLstInfiltTightness->iListIndex() < 0)
        return;
    const int32_t lTightness = p.rLstInfiltTightness->lSelectedID();
    float fSummer = 0;
    float fWinter = 0;
    CGeometryR::CalcInfiltACH(lTightness, CGeometryR::fGetFloorArea(mrModel), fSummer, fWinter);
    p.lblInfiltWinterSug->SetCaption(mrCleaner.sFormatSng2Dec(fWinter, false));
    p.lblInfiltSummerSug->SetCaption(mrCleaner.sFormatSng2Dec(fSummer, false));
}

void CItemScreenR::UpdateMeFromScreen(CItem& arItem) {
    const EditionTypeCodes& c = mrModel.rCodes();
    const int t = arItem.iType();
    if (!mrDrawer.bLoaded(t))
        return;
    // A property list read without entries stores nothing for its value.
    const auto readList = [&](CPropList* apList, int16_t aiSlot) {
        if (apList && apList->lCount() > 0)
            arItem.SetiProps(aiSlot, apList->lSelectedID());
    };
    if (t == c.iJob) {
        CJobPanel& p = mrDrawer.rJob();
        for (int16_t i = 0; i < static_cast<int16_t>(p.txtJob.size()); ++i) {
            if (p.txtJob[static_cast<size_t>(i)] && i < arItem.iSPropsCount())
                arItem.SetsProps(i, p.txtJob[static_cast<size_t>(i)]->Text());
        }
        if (arItem.sProps(0).isEmpty())
            arItem.SetsProps(0, QStringLiteral("Job name is missing"));
    } else if (t == c.iZone) {
        arItem.SetsProps(0, mrDrawer.rZone().cmbZoneName->Text());
    } else if (t == c.iRoom) {
        arItem.SetsProps(0, mrDrawer.rRoom().cmbRoomName->Text());
    } else if (t == c.iMisc) {
        arItem.SetiProps(0, mrCleaner.lClng(mrDrawer.rMisc().cmbMisc->Text()));
    } else if (t == c.iPeople) {
        arItem.SetiProps(0, mrCleaner.lClng(mrDrawer.rPeople().cmbPeople->Text()));
    } else if (t == c.iFireplace) {
        readList(mrDrawer.rFireplace().rLstFireplace.get(), 0);
    } else if (t == c.iDuct) {
        CDuctPanel& p = mrDrawer.rDuct();
        readList(p.rLstDuctSupplyAir.get(), 0);
        readList(p.rLstDuctLoc.get(), 1);
        readList(p.rLstDuctInsul.get(), 2);
    } else if (t == c.iDesign) {
        ReadDesign(arItem);
    } else if (t == c.iInfilt) {
        ReadInfilt(arItem);
    } else {
        bReadAreaType(arItem);
    }
}

void CItemScreenR::ReadDesign(CItem& arItem) {
    CDesignPanel& p = mrDrawer.rDesign();
    arItem.SetsProps(1, p.txtDesCity->Text());
    arItem.SetiProps(0, iPosition(*p.cmbDesState));
    arItem.SetiProps(1, iPosition(*p.cmbDesCity));
    // A box without a usable number keeps the stored value.
    const std::pair<plat::TextBox*, int16_t> boxes[] = {{p.txtDesOutSummer, 2},
                                                        {p.txtDesOutWinter, 3},
                                                        {p.txtDesInSummer, 4},
                                                        {p.txtDesInWinter, 5},
                                                        {p.txtDesGrains, 6}};
    for (const auto& [pBox, iSlot] : boxes) {
        if (const std::optional<int32_t> v = iDesignNumber(pBox->Text()))
            arItem.SetiProps(iSlot, *v);
    }
    if (p.cmbDesRange->ListIndex() >= 0)
        arItem.SetiProps(7, p.cmbDesRange->ItemData(p.cmbDesRange->ListIndex()));
    // The daily range follows the summer design difference.
    const int32_t lDiff = arItem.iProps(2) - arItem.iProps(4);
    if (lDiff > 25)
        arItem.SetiProps(7, 3);
    if (lDiff < 15 && arItem.iProps(7) == 3)
        arItem.SetiProps(7, 2);
    if (p.cmbDesRH->ListIndex() >= 0)
        arItem.SetiProps(8, p.cmbDesRH->ItemData(p.cmbDesRH->ListIndex()));
}

void CItemScreenR::ReadInfilt(CItem& arItem) {
    CInfiltPanel& p = mrDrawer.rInfilt();
    if (p.rLstInfiltTightness->lCount() > 0)
        arItem.SetiProps(0, p.rLstInfiltTightness->lSelectedID());
    plat::ListBox& mode = *p.lstInfiltACHSelect;
    if (mode.ListIndex() >= 0)
        arItem.SetiProps(2, mode.ItemData(mode.ListIndex()));
    arItem.SetiProps(1, mrCleaner.lClng(p.cmbInfiltVent->Text()));
    if (arItem.iProps(2) == 1) {
        // The recommended values on show.
        if (const std::optional<float> f = fCaptionNumber(p.lblInfiltWinterSug->Caption()))
            arItem.SetfVal(1, *f);
        if (const std::optional<float> f = fCaptionNumber(p.lblInfiltSummerSug->Caption()))
            arItem.SetfVal(0, *f);
    } else {
        arItem.SetfVal(1, mrCleaner.fCsng(p.txtInfiltWinterACH->Text()));
        arItem.SetfVal(0, mrCleaner.fCsng(p.txtInfiltSummerACH->Text()));
    }
}

std::vector<CPropList*> CItemScreenR::vLists(int aiType) const {
    const EditionTypeCodes& c = mrModel.rCodes();
    if (!mrDrawer.bLoaded(aiType))
        return {};
    if (aiType == c.iDuct) {
        CDuctPanel& p = mrDrawer.rDuct();
        return {p.rLstDuctSupplyAir.get(), p.rLstDuctLoc.get(), p.rLstDuctInsul.get()};
    }
    if (aiType == c.iFireplace)
        return {mrDrawer.rFireplace().rLstFireplace.get()};
    if (aiType == c.iInfilt)
        return {mrDrawer.rInfilt().rLstInfiltTightness.get()};
    if (aiType == c.iCeiling) {
        CCeilingPanel& p = mrDrawer.rCeiling();
        return {p.rLstCeilingType.get(), p.rLstCeilingColor.get(), p.rLstCeilingInsul.get()};
    }
    if (aiType == c.iDoor) {
        CDoorPanel& p = mrDrawer.rDoor();
        return {p.rLstDoorType.get(), p.rLstDoorCore.get(), p.rLstDoorStorm.get()};
    }
    if (aiType == c.iFloor) {
        CFloorPanel& p = mrDrawer.rFloor();
        return {p.rLstFloorLoc.get(), p.rLstFloorType.get(), p.rLstFloorInsul.get()};
    }
    if (aiType == c.iGlassdoor) {
        CWindowPanel& p = mrDrawer.rGlassdoor();
        return {p.rLstGlassdoorStyle.get(),     p.rLstGlassdoorType.get(),
                p.rLstGlassdoorEmittance.get(), p.rLstGlassdoorFrame.get(),
                p.rLstGlassdoorInShade.get(),   p.rLstGlassdoorCoating.get(),
                p.rLstGlassdoorOutShade.get()};
    }
    if (aiType == c.iSkylight) {
        CSkylightPanel& p = mrDrawer.rSkylight();
        return {p.rLstSkylightType.get(), p.rLstSkylightFrame.get(), p.rLstSkylightTreatment.get(),
                p.rLstSkylightAngle.get()};
    }
    if (aiType == c.iWall) {
        CWallPanel& p = mrDrawer.rWall();
        return {p.rLstWallType.get(), p.rLstWallInsul.get(), p.rLstWallSheath.get()};
    }
    if (aiType == c.iWindow) {
        CWindowPanel& p = mrDrawer.rWindow();
        return {p.rLstWindowType.get(),    p.rLstWindowEmittance.get(), p.rLstWindowFrame.get(),
                p.rLstWindowInShade.get(), p.rLstWindowCoating.get(),   p.rLstWindowOutShade.get()};
    }
    return {};
}

CPropList* CItemScreenR::pList(int aiType, const QString& asTag) const {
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
        if (mpDesign && mrDrawer.bLoaded(t)) {
            CDesignPanel& p = mrDrawer.rDesign();
            mpDesign->LoadCities(static_cast<int16_t>(p.cmbDesState->ListIndex()));
            if (p.cmbDesCity->ListCount() > 0)
                p.cmbDesCity->SetListIndex(0);
        }
    } else if (t == c.iDuct && mrDrawer.bLoaded(t)) {
        CDuctPanel& p = mrDrawer.rDuct();
        if (sTag == p.rLstDuctLoc->sTag()) {
            if (mpCalc)
                mpCalc->rDucts().PopulatePropsList(*p.rLstDuctInsul, p.rLstDuctLoc.get());
            p.rLstDuctInsul->SetHeight(IPropList::kNotGiven);
            if (mpSmart)
                mpSmart->MakeSelectionNew(*p.rLstDuctInsul, p.rLstDuctLoc.get());
        } else if (sTag == p.rLstDuctInsul->sTag()) {
            if (mpSmart)
                mpSmart->SaveSelectionsNew(*p.rLstDuctInsul, p.rLstDuctLoc.get());
        }
    } else if (t == c.iFireplace && mrDrawer.bLoaded(t)) {
        if (mpSmart)
            mpSmart->SaveSelectionsNew(*mrDrawer.rFireplace().rLstFireplace);
    } else if (t == c.iInfilt && mrDrawer.bLoaded(t)) {
        CInfiltPanel& p = mrDrawer.rInfilt();
        if (sTag == p.rLstInfiltTightness->sTag()) {
            ShowSuggestedACH();
        } else if (sTag == QLatin1String("LstInfiltACHSelect")) {
            plat::ListBox& mode = *p.lstInfiltACHSelect;
            const bool bManual = mode.ListIndex() >= 0 && mode.ItemData(mode.ListIndex()) == 2;
            for (plat::Control* pCtl :
                 std::initializer_list<plat::Control*>{p.txtInfiltSummerACH, p.txtInfiltWinterACH,
                                                       p.lblInfiltSummerACH, p.lblInfiltWinterACH})
                pCtl->SetVisible(bManual);
        }
    } else if (mrDrawer.bLoaded(t)) {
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
    else if (mpArea && (t == c.iCeiling || t == c.iDoor || t == c.iFloor || t == c.iGlassdoor ||
                        t == c.iSkylight || t == c.iWall || t == c.iWindow)) {
        mpArea->SetTheFocus();
        return;
    }
    if (pTarget && pTarget->Visible() && pTarget->Enabled())
        pTarget->SetFocus();
}

QString CItemScreenR::sEntryRefusal(CItem& arItem) {
    const plat::Frame* pFrame =
        mrDrawer.bLoaded(arItem.iType()) ? CWrFrame(arItem.iType()) : nullptr;
    return pFrame ? EntryRule::sFirstRefusal(*pFrame) : QString();
}

QString CItemScreenR::sSizeEntry(const CItem& arItem) const {
    const EditionTypeCodes& c = mrModel.rCodes();
    const int t = arItem.iType();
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

void CItemScreenR::UseThisSet() {
    if (!mpDesign || !mrDrawer.bLoaded(mrModel.rCodes().iDesign))
        return;
    CDesignPanel& p = mrDrawer.rDesign();
    if (p.cmbDesState->ListIndex() == -1 && p.cmbDesState->ListCount() > 0)
        p.cmbDesState->SetListIndex(0);
    // A winter temperature no city has tells whether the catalogue wrote anything.
    constexpr int16_t kNone = std::numeric_limits<int16_t>::min();
    int16_t iWinter = kNone, iSummer = 0, iGrains = 0, iLatitude = 0, iRange = 0;
    mpDesign->FetchDD(iWinter, iSummer, iGrains, iLatitude, iRange);
    // No city of the catalogue chosen: the panel stays as it is.
    if (iWinter == kNone)
        return;
    p.txtDesCity->SetText(p.cmbDesCity->Text());
    p.txtDesOutWinter->SetText(QString::number(iWinter));
    p.txtDesOutSummer->SetText(QString::number(iSummer));
    p.txtDesGrains->SetText(QString::number(iGrains));
    const int iIndex = iRange < 15 ? 0 : iRange > 25 ? 2 : 1;
    if (p.cmbDesRange->ListCount() > iIndex)
        p.cmbDesRange->SetListIndex(iIndex);
}

// The commercial transfer tables: per type, the rows that show a component's slots on its
// panel and read them back, in the order the panel is filled.

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/AreaTransferC.h"
#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/PanelControls.h"
#include "model/CAreaInfo.h"
#include "model/CItem.h"
#include "model/Enums.h"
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
#include "ui/CPerimeter.h"
#include "ui/CRunTimeUI.h"
#include "ui/CTempDiff.h"
#include "ui/frmMain.h"

#include <optional>

namespace cp = CommItemProps;
using namespace ScreenTransfer;

namespace {

// A list's selected id by the slot: the stored id selected (the first entry when the list
// does not offer it), the selected id read back (0 while none is selected).
Row Id(int16_t aiSlot, plat::ListControl* apList) {
    // The fill selects the stored id through SelectListByItemData. The read stores the selected
    // entry's item data, or 0 with no selection. A missing list writes nothing on fill and stores
    // 0 on read.
    return Step(
        [aiSlot, apList](CItem& arItem) {
            if (apList)
                CItemScreen::SelectListByItemData(*apList, arItem.iProps(aiSlot));
        },
        [aiSlot, apList](CItem& arItem) {
            int32_t lId = 0;
            if (apList && apList->ListIndex() >= 0)
                lId = apList->ItemData(apList->ListIndex());
            arItem.SetiProps(aiSlot, lId);
        });
}

// A number the text shows as a whole number with no blank for zero, read back as a 16-bit
// number that keeps the slot when the text holds none.
Row Short(int16_t aiSlot, TextControl aControl) {
    return Whole16(aiSlot, aControl);
}

// The summer and winter texts of a temperature-difference frame.
Row TempDiff(const std::unique_ptr<CTempDiff>& arTD, const CCleaner& arCleaner, int16_t aiSummer,
             int16_t aiWinter) {
    // The frame is taken from the unique_ptr when the table is made, so the row works with that
    // frame object.
    CTempDiff* pTD = arTD.get();
    return Step(
        [pTD, &arCleaner, aiSummer, aiWinter](CItem& arItem) {
            if (!pTD)
                return;
            // Both temperature differences are shown as whole numbers, with false as sFormatLng's
            // second argument.
            pTD->sSummerTD(arCleaner.sFormatLng(arItem.iProps(aiSummer), false));
            pTD->sWinterTD(arCleaner.sFormatLng(arItem.iProps(aiWinter), false));
        },
        [pTD, &arCleaner, aiSummer, aiWinter](CItem& arItem) {
            // Without a frame, both slots are stored as 0.
            arItem.SetiProps(aiWinter, pTD ? arCleaner.lClng(pTD->sWinterTD()) : 0);
            arItem.SetiProps(aiSummer, pTD ? arCleaner.lClng(pTD->sSummerTD()) : 0);
        });
}

// A missing label counts as blank, as does a caption that is empty or a single space.
bool bBlankCaption(const plat::Label* apLabel) {
    if (!apLabel)
        return true;
    const QString s = apLabel->Caption();
    return s.isEmpty() || s == QLatin1String(" ");
}

} // namespace

// Same range check as sChosenText, but returning the entry's item data. Any index outside the list
// gives 0.
int32_t CItemScreenC::lIdOf(const plat::ListControl* apList) {
    if (!apList || apList->ListIndex() < 0 || apList->ListIndex() >= apList->ListCount())
        return 0;
    return apList->ItemData(apList->ListIndex());
}

void CItemScreenC::AreaToScreen(const CItem& arItem) {
    // A component without area information leaves the area widget showing whatever it last showed.
    if (arItem.rAreaInfo())
        AreaTransferC::XFerToScreen(mrArea, *arItem.rAreaInfo(),
                                    AreaTransferC::bJobHasCeiling(mrMain),
                                    mrPanelsC.rCalc().rStore().fGetFloorArea());
}

// Only the area and the two feet-and-inch pairs are stored. The direction is stored by the tables'
// own direction rows.
void CItemScreenC::AreaFromScreen(CItem& arItem) {
    CAreaInfo* pInfo = arItem.rAreaInfo();
    if (!pInfo)
        return;
    pInfo->SetfArea(mrArea.fArea());
    pInfo->SetfFt1(mrArea.fFt1());
    pInfo->SetfIn1(mrArea.fIn1());
    pInfo->SetfFt2(mrArea.fFt2());
    pInfo->SetfIn2(mrArea.fIn2());
}

int32_t CItemScreenC::lWindowDir(const CItem& arItem) const {
    std::shared_ptr<CItem> rWall;
    // A template has no parent, so its wall is the item whose key matches the tree's selected
    // node. Nothing selected gives no wall and direction 0.
    if (arItem.bIsDefault()) {
        if (const plat::TreeNode* pNode = mrMain.Tree().SelectedItem())
            rWall = mrPanelsC.rCalc().rStore().rGetItemByKey(pNode->Key());
    } else {
        rWall = arItem.rMyParent();
    }
    // A job file may place a window elsewhere than under a wall: then no direction.
    if (!rWall || rWall->iType() != ctWall)
        return 0;
    return rWall->iProps(cp::Wall::iDirection);
}

// Builds one table per component type. Each Step takes a fill action and a read action, and a
// nullptr side does nothing in that direction. The rows run in the order listed, so a row may rely
// on the slots or controls handled by the rows before it.
ScreenTransfer::Table CItemScreenC::MakeTransferTable(int aiType) {
    PanelControls& c = mrPanelsC.rControls();
    switch (aiType) {
    case ctJob: {
        Table rows;
        // Text box i is tied to slot i, for every box of the Job panel.
        for (size_t i = 0; i < c.job.txt.size(); ++i)
            rows.push_back(Text(static_cast<int16_t>(i), c.job.txt[i]));
        // This read runs after all the text rows, so it sees the name just read. An empty name is
        // replaced by a fixed message.
        rows.push_back(Step(nullptr, [](CItem& arItem) {
            if (arItem.sProps(cp::sName).isEmpty())
                arItem.SetsProps(cp::sName, QStringLiteral("Job name is missing"));
        }));
        return rows;
    }
    case ctTime:
        return {Id(cp::Time::iPeakHour, c.time.lstTime),
                Step(nullptr, [pList = c.time.lstTime](CItem& arItem) {
                    // The name is "Time " followed by at most the first eight characters of the
                    // list's text. With no list, it is "Time " alone.
                    arItem.SetsProps(cp::sName, QStringLiteral("Time ") +
                                                    (pList ? pList->Text().left(8) : QString()));
                })};
    case ctDoor: {
        const PanelControls::Door& d = c.door;
        return {Short(cp::Door::iQuantity, d.cmbQ),
                // Pick-only lists: a failed read keeps the slot.
                ItemData(cp::Door::iType, d.lstType), ItemData(cp::Door::iConstr, d.lstConstr),
                ItemData(cp::Door::iStorm, d.lstStorm), Short(cp::Door::iOpenings, d.cmbOpens),
                // The area is the doors' number times the type's area per door; the area
                // widget is neither shown nor read.
                Step(nullptr, [this](CItem& arItem) {
                    // Runs after the quantity and type have been read, so it uses the new values.
                    // For example, 20 square feet per door of the type × 3 doors stores 60.
                    if (CAreaInfo* pInfo = arItem.rAreaInfo())
                        pInfo->SetfArea(
                            mrPanelsC.rCalc().rDoors().fGetArea(arItem.iProps(cp::Door::iType)) *
                            static_cast<float>(arItem.iProps(cp::Door::iQuantity)));
                })};
    }
    case ctDuct: {
        const PanelControls::Duct& d = c.duct;
        Table rows;
        // Each duct row adds five table rows: the four lists, then the check that may clear them.
        for (int16_t r = 0; r < cp::Duct::iRows; ++r) {
            const auto u = static_cast<size_t>(r);
            rows.push_back(Id(cp::Duct::iSlot(r, cp::Duct::iPercent), d.cmbPerc[u]));
            rows.push_back(Id(cp::Duct::iSlot(r, cp::Duct::iSupplyOrReturn), d.cmbSorR[u]));
            rows.push_back(Id(cp::Duct::iSlot(r, cp::Duct::iLocation), d.cmbLoc[u]));
            rows.push_back(Id(cp::Duct::iSlot(r, cp::Duct::iInsul), d.cmbInsul[u]));
            // A row with any blank choice is no row: four zeros.
            rows.push_back(Step(nullptr, [&d, r, u](CItem& arItem) {
                const std::array<plat::ComboBox*, 4> row{d.cmbPerc[u], d.cmbSorR[u], d.cmbLoc[u],
                                                         d.cmbInsul[u]};
                for (plat::ComboBox* p : row) {
                    if (!p || p->Text().isEmpty()) {
                        for (int16_t f = 0; f < cp::Duct::iSlotsPerRow; ++f)
                            arItem.SetiProps(cp::Duct::iSlot(r, f), 0);
                        return;
                    }
                }
            }));
        }
        // The panel shows what was stored: a cleared row blank in all four lists.
        rows.push_back(Step(nullptr, [this](CItem& arItem) { XferMyDataToScreen(arItem); }));
        return rows;
    }
    case ctLights:
    case ctMisc:
        return RowsTable(aiType);
    case ctPeople: {
        const PanelControls::People& p = c.people;
        return {Whole(cp::People::iQuantity, p.txtPeople, false),
                Whole(cp::People::iFreshAirCFM, p.txtFA, false),
                Id(cp::People::iApplication, p.lstApplication), Id(cp::People::iActivity, p.cmbAct),
                Step([this](CItem& arItem) { ShowPeopleVent(arItem); }, nullptr)};
    }
    case ctDesign:
        return DesignTable();
    case ctInfilt:
        return InfiltTable();
    default:
        return AreaTable(aiType);
    }
}

// The first row stops the live rows computing before any entry is written. Each table's final fill
// step lets them compute again. If a fill stops half way, AfterFill ends the filling.
ScreenTransfer::Table CItemScreenC::RowsTable(int aiType) {
    PanelControls& c = mrPanelsC.rControls();
    const CCleaner& k = mrCleaner;
    // The rows compute nothing while the component is written: their entries would be
    // partly another component's.
    Table rows{Step([this](CItem&) { mRows.BeginFilling(); }, nullptr)};
    if (aiType == ctLights) {
        const PanelControls::Lights& l = c.lights;
        for (int16_t r = 0; r < cp::Lights::iRows; ++r) {
            const auto u = static_cast<size_t>(r);
            // A row whose load shows blank holds no entries.
            rows.push_back(Step(nullptr, [&l, u](CItem&) {
                if (!bBlankCaption(l.lblLoad[u]))
                    return;
                for (plat::ComboBox* p : {l.cmbWatts[u], l.cmbBulbs[u]})
                    if (p)
                        p->SetText(QString());
                if (l.txtFixtures[u])
                    l.txtFixtures[u]->SetText(QString());
            }));
            rows.push_back(Id(cp::Lights::iSlot(r, cp::Lights::iType), l.cmbType[u]));
            rows.push_back(Whole(cp::Lights::iSlot(r, cp::Lights::iWattsPer), l.cmbWatts[u], true));
            rows.push_back(Whole(cp::Lights::iSlot(r, cp::Lights::iBulbs), l.cmbBulbs[u], true));
            rows.push_back(
                Whole(cp::Lights::iSlot(r, cp::Lights::iFixtures), l.txtFixtures[u], true));
            // The row's load is shown with true as the second argument to sFormatLng. It is read
            // back from the caption with lClng, so the stored value is whatever the label reads.
            const int16_t iLoad = cp::Lights::iSlot(r, cp::Lights::iRowBTUH);
            rows.push_back(Step(
                [&l, &k, u, iLoad](CItem& arItem) {
                    if (l.lblLoad[u])
                        l.lblLoad[u]->SetCaption(k.sFormatLng(arItem.iProps(iLoad), true));
                },
                [&l, &k, u, iLoad](CItem& arItem) {
                    arItem.SetiProps(iLoad, l.lblLoad[u] ? k.lClng(l.lblLoad[u]->Caption()) : 0);
                }));
        }
        // The first row and the total computed again; the panel as filled is what a
        // refused entry goes back to.
        rows.push_back(Step(
            [this](CItem&) {
                // Computing resumes only after every row is written. Row 0 is then computed, which
                // also brings the total along, and the panel as filled is accepted.
                mRows.EndFilling();
                mRows.SetLightsPanel(CWrFrame(ctLights));
                mRows.CalcLightRow(0);
                mRows.AcceptLightsPanel();
            },
            nullptr));
        return rows;
    }
    const PanelControls::Misc& m = c.misc;
    for (int16_t r = 0; r < cp::Misc::iRows; ++r) {
        const auto u = static_cast<size_t>(r);
        const int16_t iQty = cp::Misc::iQuantity(r);
        rows.push_back(Step(
            [&m, &k, u, iQty](CItem& arItem) {
                // Quantities are stored in tenths. A stored 25 shows as 2.5.
                if (m.cmbQuantity[u])
                    m.cmbQuantity[u]->SetText(
                        k.sFormatSng(static_cast<float>(arItem.iProps(iQty)) / 10.0f, true));
            },
            [&m, &k, u, iQty](CItem& arItem) {
                plat::ComboBox* pQty = m.cmbQuantity[u];
                plat::ComboBox* pItem = m.cmbItem[u];
                if (!pQty || !pItem)
                    return;
                // A quantity without an item, or an item without a quantity, is no row.
                if (pQty->Text().isEmpty() || pItem->Text().isEmpty()) {
                    pQty->SetText(QString());
                    if (pItem->ListCount() > 0)
                        pItem->SetListIndex(0);
                }
                // Tenths, halves to even: 2.25 is 22.
                arItem.SetiProps(iQty,
                                 plat::lCLng(static_cast<double>(k.fCsng(pQty->Text())) * 10.0));
            }));
        rows.push_back(Id(cp::Misc::iItem(r), m.cmbItem[u]));
    }
    rows.push_back(Whole(cp::Misc::iOtherSensible, m.txtOtherSensible, true));
    rows.push_back(Whole(cp::Misc::iOtherLatent, m.txtOtherLatent, true));
    // Every row's loads and the totals from the component's entries; the panel as filled
    // is what a refused entry goes back to.
    rows.push_back(Step(
        [this](CItem&) {
            // Unlike Lights, every Misc row is computed again here, not just the first, before the
            // panel is accepted.
            mRows.EndFilling();
            mRows.SetMiscPanel(CWrFrame(ctMisc));
            for (int r = 0; r < cp::Misc::iRows; ++r)
                mRows.CalcMiscRow(r);
            mRows.AcceptMiscPanel();
        },
        [&m, &k](CItem& arItem) {
            // The component's sensible and latent totals are read from the total labels the live
            // rows computed, so they are only as current as those captions.
            arItem.SetlVal(cp::lSensible,
                           m.lblTotalSensible ? k.lClng(m.lblTotalSensible->Caption()) : 0);
            arItem.SetlVal(cp::lLatent,
                           m.lblTotalLatent ? k.lClng(m.lblTotalLatent->Caption()) : 0);
        }));
    return rows;
}

ScreenTransfer::Table CItemScreenC::DesignTable() {
    PanelControls::Design& d = mrPanelsC.rControls().design;
    // A stored position outside its list (only a damaged file holds one) selects nothing;
    // read back, no selection keeps the stored position.
    const auto position = [](int16_t aiSlot, plat::ListControl* apList) {
        // Stores the list position, not an id. For example, a stored 3 in a ten-entry list selects
        // the fourth entry, while a stored 12 clears the selection. The selection is set to -1
        // only when something is selected.
        return Step(
            [aiSlot, apList](CItem& arItem) {
                if (!apList)
                    return;
                const int32_t l = arItem.iProps(aiSlot);
                if (l >= 0 && l < apList->ListCount())
                    apList->SetListIndex(l);
                else if (apList->ListIndex() != -1)
                    apList->SetListIndex(-1);
            },
            [aiSlot, apList](CItem& arItem) {
                if (apList && apList->ListIndex() >= 0)
                    arItem.SetiProps(aiSlot, apList->ListIndex());
            });
    };
    return {
        Text(cp::Design::sLocation, d.txtCity),
        // The state's click loads its cities before the city is chosen.
        position(cp::Design::iState, d.cmbState),
        position(cp::Design::iCity, d.cmbCity),
        // The two selections turned "Use this set ->" red: a freshly shown panel's is not.
        Step(
            [&d](CItem&) {
                // Runs after the state and city have been selected, so the red they brought is
                // replaced by the normal button face.
                if (d.cmdUseThisSet)
                    d.cmdUseThisSet->SetBackColor(plat::vbButtonFace);
            },
            nullptr),
        Short(cp::Design::iSummerOut, d.txtOutSummer),
        Short(cp::Design::iWinterOut, d.txtOutWinter),
        Short(cp::Design::iSummerIn, d.txtInSummer),
        Short(cp::Design::iWinterIn, d.txtInWinter),
        Short(cp::Design::iGrains, d.txtGrains),
        Short(cp::Design::iLatitude, d.txtLatitude),
        Short(cp::Design::iDailyRange, d.txtRange),
        ItemData(cp::Design::iRH, d.cmbRH),
    };
}

ScreenTransfer::Table CItemScreenC::InfiltTable() {
    PanelControls::Infilt& p = mrPanelsC.rControls().infilt;
    const CCleaner& k = mrCleaner;
    // Builds a row for one air-change box: the stored float is shown with sFormatSng and read back
    // with fCsng. A missing box stores 0.
    const auto ach = [&k](int16_t aiSlot, plat::TextBox* apBox) {
        return Step(
            [&k, aiSlot, apBox](CItem& arItem) {
                if (apBox)
                    apBox->SetText(k.sFormatSng(arItem.fValStored(aiSlot), false));
            },
            [&k, aiSlot, apBox](CItem& arItem) {
                arItem.SetfVal(aiSlot, apBox ? k.fCsng(apBox->Text()) : 0.0f);
            });
    };
    return {
        Step(
            [this, &p](CItem&) {
                // The job's ventilation air comes from the store, not from this component. It is
                // shown only and never read back.
                if (p.lblVentCFM)
                    p.lblVentCFM->SetCaption(
                        mrCleaner.sFormatLng(mrPanelsC.rCalc().rStore().lGetVentCFM(), false));
            },
            nullptr),
        Id(cp::Infilt::iTightness, p.lstTightness),
        Whole(cp::Infilt::iExhaust, p.txtExhaust, false),
        ach(cp::Infilt::fSummerACH, p.txtSummer),
        ach(cp::Infilt::fWinterACH, p.txtWinter),
        Step(
            [this](CItem& arItem) {
                // The volume is kept in a whole-number slot. It is shown as a float and rounded
                // back with lCLng on reading.
                mrVolume.fVolume(static_cast<float>(arItem.iProps(cp::Infilt::iVolume)));
            },
            [this](CItem& arItem) {
                arItem.SetiProps(cp::Infilt::iVolume, plat::lCLng(mrVolume.fVolume()));
            }),
        Step(
            [this, &p](CItem& arItem) {
                // Use Suggested is hidden on a template, because ShowSuggestedACH writes a
                // template's boxes itself. It runs after the tightness and exhaust have been
                // shown, so the suggestion reflects them.
                if (p.cmdUseSuggested)
                    p.cmdUseSuggested->SetVisible(!arItem.bIsDefault());
                ShowSuggestedACH(arItem);
                mrArea.TurnRedPlusOff(mrVolume.rVolCmdPlus());
            },
            nullptr),
    };
}

ScreenTransfer::Table CItemScreenC::AreaTable(int aiType) {
    PanelControls& c = mrPanelsC.rControls();
    const Row area = Step([this](CItem& arItem) { AreaToScreen(arItem); },
                          [this](CItem& arItem) { AreaFromScreen(arItem); });
    // Builds a row for one direction slot. On fill it sets the area widget's direction and redraws
    // the compass; on read it stores the widget's direction.
    const auto direction = [this](int16_t aiSlot) {
        return Step(
            [this, aiSlot](CItem& arItem) {
                mrArea.iDir(arItem.iProps(aiSlot));
                mrArea.RefreshCompass();
            },
            [this, aiSlot](CItem& arItem) { arItem.SetiProps(aiSlot, mrArea.iDir()); });
    };
    switch (aiType) {
    case ctCeiling: {
        PanelControls::Ceiling& p = c.ceiling;
        namespace ce = cp::Ceiling;
        // The third list's tag follows the ceiling type; the control stays the same.
        return {area, Id(ce::iType, p.lstType), Id(ce::iConstr, p.lstConstr),
                Id(ce::iColor, p.lstColor), Id(ce::iThird, p.lstThird), Id(ce::iInsul, p.lstInsul),
                TempDiff(p.pTD, mrCleaner, ce::iSummerTD, ce::iWinterTD),
                // The small gap shares the frame's height by what the type shows.
                Step(
                    [this](CItem& arItem) {
                        if (mrRunTimeUI.bUseSmallGap())
                            DrawFrame(arItem);
                    },
                    nullptr)};
    }
    case ctFloor: {
        PanelControls::Floor& p = c.floor;
        namespace fl = cp::Floor;
        return {
            Id(fl::iLocation, p.lstLoc), Id(fl::iConstr, p.lstType), Id(fl::iInsul, p.lstInsul),
            area,
            Step(
                [this](CItem& arItem) {
                    // The stored perimeter goes through sFormatSng and fCsng, so the widget holds
                    // the value as it would be shown.
                    mrPanelsC.rPerimeter().fPerim(mrCleaner.fCsng(
                        mrCleaner.sFormatSng(arItem.fValStored(fl::fPerimeter), false)));
                },
                [this](CItem& arItem) {
                    // The location slot was read earlier in this table, so this uses the new
                    // location. Only the two slab locations keep a perimeter; every other location
                    // stores 0.
                    const int32_t lLoc = arItem.iProps(fl::iLocation);
                    const bool bSlab = lLoc == fl::iLocSlab || lLoc == fl::iLocSlabPerimeterDucts;
                    arItem.SetfVal(fl::fPerimeter, bSlab ? mrPanelsC.rPerimeter().fPerim() : 0.0f);
                }),
            ReadWhen(TempDiff(p.pTD, mrCleaner, fl::iSummerTD, fl::iWinterTD),
                     [](const CItem& arItem) {
                         // Also uses the location just read. Only a floor over unconditioned space
                         // reads its temperature differences from the frame; the next row zeroes
                         // them for every other location.
                         return arItem.iProps(fl::iLocation) == fl::iLocOverUnconditioned;
                     }),
            // Not over unconditioned space: no temperature differences.
            ReadWhen(Step(nullptr,
                          [](CItem& arItem) {
                              arItem.SetiProps(fl::iSummerTD, 0);
                              arItem.SetiProps(fl::iWinterTD, 0);
                          }),
                     [](const CItem& arItem) {
                         return arItem.iProps(fl::iLocation) != fl::iLocOverUnconditioned;
                     })};
    }
    case ctPartition: {
        PanelControls::Partition& p = c.partition;
        namespace pa = cp::Partition;
        return {Id(pa::iConstr, p.lstConstr), Id(pa::iFinish, p.lstFinish),
                Id(pa::iInsul, p.lstInsul), area,
                TempDiff(p.pTD, mrCleaner, pa::iSummerTD, pa::iWinterTD)};
    }
    case ctSkylight: {
        PanelControls::Skylight& p = c.skylight;
        namespace sk = cp::Skylight;
        return {Id(sk::iType, p.lstType), Id(sk::iTreatment, p.lstTreatment),
                // The angles offered follow the direction: only "Horizontal" for 5.
                Step(
                    [this, &p](CItem& arItem) {
                        // The angle list is loaded for the stored direction before the stored
                        // angle is selected. The direction row comes later in the table and so is
                        // not yet shown.
                        if (!p.lstAngle)
                            return;
                        CChoiceBox angles(*p.lstAngle);
                        mrPanelsC.rCalc().rSkylights().LoadBox(angles,
                                                               arItem.iProps(sk::iDirection));
                        CItemScreen::SelectListByItemData(*p.lstAngle, arItem.iProps(sk::iAngle));
                    },
                    [&p](CItem& arItem) { arItem.SetiProps(sk::iAngle, lIdOf(p.lstAngle)); }),
                direction(sk::iDirection), area, Step(nullptr, [this](CItem& arItem) {
                    // This runs after the direction and angle have been read. A horizontal angle
                    // forces the direction to dirH in both the widget and the slot. The name is
                    // then built from the widget's direction, giving the direction followed by "
                    // Skylight".
                    if (arItem.iProps(sk::iAngle) == sk::iAngleHorizontal) {
                        mrArea.iDir(dirH);
                        arItem.SetiProps(sk::iDirection, dirH);
                    }
                    arItem.SetsProps(cp::sName, mrArea.sDir() + QStringLiteral(" Skylight"));
                })};
    }
    case ctWall: {
        PanelControls::Wall& p = c.wall;
        namespace wa = cp::Wall;
        return {Id(wa::iType, p.lstType),
                Id(wa::iInsul, p.lstInsul),
                Id(wa::iColor, p.lstColor),
                direction(wa::iDirection),
                area,
                Step(nullptr, [this](CItem& arItem) {
                    // Named from the area widget's direction just read, giving the direction
                    // followed by " Wall".
                    arItem.SetsProps(cp::sName, mrArea.sDir() + QStringLiteral(" Wall"));
                })};
    }
    case ctWindow: {
        namespace wi = cp::Window;
        const std::array<plat::ListBox*, 5>& l = c.window.lst;
        return {Step(
                    [this](CItem& arItem) {
                        mrArea.iDir(lWindowDir(arItem));
                        mrArea.RefreshCompass();
                    },
                    nullptr),
                area,
                Id(wi::iPanes, l[0]),
                Id(wi::iThickness, l[1]),
                Id(wi::iTreatment, l[2]),
                Id(wi::iInsideShading, l[3]),
                Id(wi::iOutsideShading, l[4])};
    }
    default:
        // Types with no area panel of their own get an empty table here.
        return {};
    }
}

// The commercial panels bound to components in the running program: what the user enters
// on a type's panel is what Add stores, showing the component again selects each list's
// stored id, and Change stores a changed panel; plus the rules of single rows (conversions,
// derived names, cleared rows) and the faults a job file can bring.

#include "CommercialFixture.h"

#include "calc/EnumsR.h"
#include "commercial/calc/catalogues/CResDoor.h"
#include "commercial/calc/catalogues/CResMisc.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CLightsLoads.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/PanelControls.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CPerimeter.h"
#include "ui/CTempDiff.h"
#include "ui/ScreenTransfer.h"

#include <map>
#include <set>
#include <variant>
#include <vector>

namespace commtest {
namespace {

namespace cip = CommItemProps;
using ScreenTransfer::TextControl;

// One value entered on a panel: a list's entry, a list position, or a typed text and the
// slot value it stands for.
struct Entry {
    enum Kind { List, Position, Number, Words } kind;
    int16_t iSlot;
    std::function<plat::ListControl*(PanelControls&)> list;
    std::function<TextControl(PanelControls&)> text;
    QString sTyped;
    int32_t lStored = 0;
    // The stored value is the shown number times this.
    double dScale = 1;
};

Entry L(int16_t aiSlot, std::function<plat::ListControl*(PanelControls&)> aList) {
    return {Entry::List, aiSlot, std::move(aList), {}, {}, 0, 1};
}
Entry P(int16_t aiSlot, std::function<plat::ListControl*(PanelControls&)> aList, int aiPos) {
    return {Entry::Position, aiSlot, std::move(aList), {}, {}, aiPos, 1};
}
Entry N(int16_t aiSlot, std::function<TextControl(PanelControls&)> aText, const QString& asTyped,
        int32_t alStored) {
    return {Entry::Number, aiSlot, {}, std::move(aText), asTyped, alStored, 1};
}
Entry W(int16_t aiSlot, std::function<TextControl(PanelControls&)> aText, const char* asTyped) {
    return {Entry::Words, aiSlot, {}, std::move(aText), asTyped, 0, 1};
}

struct TypeCase {
    int iType;
    int iOwner; // -1: none, else the owner's type (the job, a wall or a ceiling)
    std::vector<Entry> entries;
    // What the widgets around the panel get before Add, and what the component must
    // then hold beyond the entries.
    std::function<void(CProgram&)> setWidgets;
    std::function<void(const CItem&, PanelControls&)> check;
};

class CommercialScreenBinding : public CommercialFixture {
protected:
    CCommercialKit& Kit() { return rCommercialKit(*program); }
    PanelControls& C() { return Kit().rPanels().rControls(); }
    std::shared_ptr<CItem> Last() {
        std::shared_ptr<CItem> r;
        for (const auto& p : Store().rBldg())
            r = p;
        return r;
    }
    // Selects the last entry whose id no earlier list of the panel took (the last entry
    // when all were taken), so two lists read into each other's slots are told apart.
    static void Choose(plat::ListControl& arList, std::set<int32_t>& arTaken) {
        ASSERT_GT(arList.ListCount(), 0) << arList.Tag().toStdString();
        int iPick = arList.ListCount() - 1;
        for (int i = arList.ListCount() - 1; i >= 0; --i) {
            if (!arTaken.count(arList.ItemData(i)) && arList.ItemData(i) != 0) {
                iPick = i;
                break;
            }
        }
        arList.SetListIndex(iPick);
        arTaken.insert(arList.ItemData(iPick));
    }
    // Enters every value of the case on the panel in view.
    void Enter(const TypeCase& arCase) {
        std::set<int32_t> taken;
        for (const Entry& e : arCase.entries) {
            if (e.kind == Entry::List)
                Choose(*e.list(C()), taken);
            else if (e.kind == Entry::Position)
                e.list(C())->SetListIndex(e.lStored);
            else
                ScreenTransfer::SetText(e.text(C()), e.sTyped);
        }
        if (arCase.setWidgets)
            arCase.setWidgets(*program);
    }
    // The ids the panel's lists show, by slot, read before the command.
    std::map<int16_t, int32_t> ShownIds(const TypeCase& arCase) {
        std::map<int16_t, int32_t> ids;
        for (const Entry& e : arCase.entries) {
            if (e.kind == Entry::List) {
                plat::ListControl* p = e.list(C());
                ids[e.iSlot] = p->ListIndex() >= 0 ? p->ItemData(p->ListIndex()) : -99;
            }
        }
        return ids;
    }
    void ExpectStored(const TypeCase& arCase, const CItem& arItem,
                      const std::map<int16_t, int32_t>& arIds, const char* asWhen) {
        const std::string sWhen = std::string(asWhen) + " type " + std::to_string(arCase.iType);
        for (const Entry& e : arCase.entries) {
            switch (e.kind) {
            case Entry::List:
                EXPECT_EQ(arItem.iProps(e.iSlot), arIds.at(e.iSlot))
                    << sWhen << " slot " << e.iSlot;
                break;
            case Entry::Position:
            case Entry::Number:
                EXPECT_EQ(arItem.iProps(e.iSlot), e.lStored) << sWhen << " slot " << e.iSlot;
                break;
            case Entry::Words:
                EXPECT_EQ(arItem.sProps(e.iSlot), e.sTyped) << sWhen << " slot " << e.iSlot;
                break;
            }
        }
        if (arCase.check)
            arCase.check(arItem, C());
    }
    // Each list shows the id of its own slot, each box its own number.
    void ExpectShown(const TypeCase& arCase, const CItem& arItem) {
        const std::string sType = "type " + std::to_string(arCase.iType);
        for (const Entry& e : arCase.entries) {
            if (e.kind == Entry::List) {
                plat::ListControl* p = e.list(C());
                ASSERT_GE(p->ListIndex(), 0) << sType << " slot " << e.iSlot;
                EXPECT_EQ(p->ItemData(p->ListIndex()), arItem.iProps(e.iSlot))
                    << sType << " slot " << e.iSlot;
            } else if (e.kind == Entry::Position) {
                EXPECT_EQ(e.list(C())->ListIndex(), arItem.iProps(e.iSlot)) << sType;
            } else if (e.kind == Entry::Number) {
                const float fShown = program->rCleaner().fCsng(ScreenTransfer::sText(e.text(C())));
                EXPECT_EQ(plat::lCLng(fShown * e.dScale), arItem.iProps(e.iSlot))
                    << sType << " slot " << e.iSlot;
            } else {
                EXPECT_EQ(ScreenTransfer::sText(e.text(C())), arItem.sProps(e.iSlot)) << sType;
            }
        }
    }
};

// The values of every type's panel; a list's chosen id is what the test reads off it.
std::vector<TypeCase> Cases() {
    using PC = PanelControls;
    namespace ce = cip::Ceiling;
    namespace de = cip::Design;
    namespace dr = cip::Door;
    namespace du = cip::Duct;
    namespace fl = cip::Floor;
    namespace in = cip::Infilt;
    namespace li = cip::Lights;
    namespace mi = cip::Misc;
    namespace pa = cip::Partition;
    namespace pe = cip::People;
    namespace sk = cip::Skylight;
    namespace wa = cip::Wall;
    namespace wi = cip::Window;
    const auto area = [](float afArea) {
        return [afArea](CProgram& arProgram) { arProgram.rArea().fArea(afArea); };
    };
    std::vector<TypeCase> v;
    v.push_back({kJob, -1, {}, nullptr, nullptr});
    for (int16_t i = 0; i < 9; ++i)
        v.back().entries.push_back(W(
            i, [i](PC& c) { return TextControl(c.job.txt[static_cast<size_t>(i)]); },
            i == 0 ? "Office" : "text"));
    v.back().entries[1].sTyped = "12";
    v.back().entries[8].sTyped = "Main Street";
    v.push_back(
        {kDesign,
         kJob,
         {W(
              de::sLocation, [](PC& c) { return TextControl(c.design.txtCity); }, "Here"),
          P(
              de::iState, [](PC& c) { return c.design.cmbState; }, 3),
          P(
              de::iCity, [](PC& c) { return c.design.cmbCity; }, 1),
          N(
              de::iSummerOut, [](PC& c) { return TextControl(c.design.txtOutSummer); }, "95", 95),
          N(
              de::iWinterOut, [](PC& c) { return TextControl(c.design.txtOutWinter); }, "-5", -5),
          N(
              de::iSummerIn, [](PC& c) { return TextControl(c.design.txtInSummer); }, "76", 76),
          N(
              de::iWinterIn, [](PC& c) { return TextControl(c.design.txtInWinter); }, "69", 69),
          N(
              de::iGrains, [](PC& c) { return TextControl(c.design.txtGrains); }, "1,05", 105),
          N(
              de::iLatitude, [](PC& c) { return TextControl(c.design.txtLatitude); }, "41", 41),
          N(
              de::iDailyRange, [](PC& c) { return TextControl(c.design.txtRange); }, "23", 23),
          L(de::iRH, [](PC& c) { return c.design.cmbRH; })},
         nullptr,
         nullptr});
    v.push_back({kTime,
                 kJob,
                 {L(cip::Time::iPeakHour, [](PC& c) { return c.time.lstTime; })},
                 nullptr,
                 [](const CItem& arItem, PC& c) {
                     EXPECT_EQ(arItem.sProps(cip::sName), "Time " + c.time.lstTime->Text().left(8));
                 }});
    v.push_back({kWall,
                 kJob,
                 {L(wa::iType, [](PC& c) { return c.wall.lstType; }),
                  L(wa::iInsul, [](PC& c) { return c.wall.lstInsul; }),
                  L(wa::iColor, [](PC& c) { return c.wall.lstColor; })},
                 [](CProgram& arProgram) {
                     arProgram.rArea().fArea(320);
                     arProgram.rArea().iDir(dirE);
                 },
                 [](const CItem& arItem, PC&) {
                     EXPECT_EQ(arItem.iProps(wa::iDirection), dirE);
                     EXPECT_EQ(arItem.sProps(cip::sName), "E Wall");
                     EXPECT_FLOAT_EQ(arItem.rAreaInfo()->fArea(), 320);
                 }});
    v.push_back(
        {kWindow,
         kWall,
         {L(wi::iPanes, [](PC& c) { return c.window.lst[0]; }),
          L(wi::iThickness, [](PC& c) { return c.window.lst[1]; }),
          L(wi::iTreatment, [](PC& c) { return c.window.lst[2]; }),
          L(wi::iInsideShading, [](PC& c) { return c.window.lst[3]; }),
          L(wi::iOutsideShading, [](PC& c) { return c.window.lst[4]; })},
         area(24),
         [](const CItem& arItem, PC&) { EXPECT_FLOAT_EQ(arItem.rAreaInfo()->fArea(), 24); }});
    v.push_back(
        {kDoor,
         kWall,
         {L(dr::iType, [](PC& c) { return c.door.lstType; }),
          L(dr::iConstr, [](PC& c) { return c.door.lstConstr; }),
          L(dr::iStorm, [](PC& c) { return c.door.lstStorm; }),
          N(
              dr::iQuantity, [](PC& c) { return TextControl(c.door.cmbQ); }, "3", 3),
          N(
              dr::iOpenings, [](PC& c) { return TextControl(c.door.cmbOpens); }, "1,200", 1200)},
         nullptr,
         nullptr});
    v.push_back(
        {kCeiling,
         kJob,
         {L(ce::iType, [](PC& c) { return c.ceiling.lstType; }),
          L(ce::iConstr, [](PC& c) { return c.ceiling.lstConstr; }),
          L(ce::iColor, [](PC& c) { return c.ceiling.lstColor; }),
          L(ce::iThird, [](PC& c) { return c.ceiling.lstThird; }),
          L(ce::iInsul, [](PC& c) { return c.ceiling.lstInsul; }),
          N(
              ce::iSummerTD, [](PC& c) { return TextControl(c.ceiling.pTD->rSummerList()); }, "15",
              15),
          N(
              ce::iWinterTD, [](PC& c) { return TextControl(c.ceiling.pTD->rWinterList()); }, "25",
              25)},
         area(900),
         [](const CItem& arItem, PC&) { EXPECT_FLOAT_EQ(arItem.rAreaInfo()->fArea(), 900); }});
    v.push_back({kSkylight,
                 kCeiling,
                 {L(sk::iType, [](PC& c) { return c.skylight.lstType; }),
                  L(sk::iTreatment, [](PC& c) { return c.skylight.lstTreatment; }),
                  L(sk::iAngle, [](PC& c) { return c.skylight.lstAngle; })},
                 [](CProgram& arProgram) {
                     arProgram.rArea().fArea(16);
                     arProgram.rArea().iDir(dirW);
                 },
                 [](const CItem& arItem, PC&) {
                     EXPECT_EQ(arItem.iProps(sk::iDirection), dirW);
                     EXPECT_EQ(arItem.sProps(cip::sName), "W Skylight");
                 }});
    v.push_back({kFloor,
                 kJob,
                 {L(fl::iLocation, [](PC& c) { return c.floor.lstLoc; }),
                  L(fl::iConstr, [](PC& c) { return c.floor.lstType; }),
                  L(fl::iInsul, [](PC& c) { return c.floor.lstInsul; })},
                 [](CProgram& arProgram) {
                     arProgram.rArea().fArea(2000);
                     arProgram.rPerim().fPerim(180);
                 },
                 [](const CItem& arItem, PC&) {
                     // The last location is a slab: its perimeter counts, no differences.
                     ASSERT_EQ(arItem.iProps(fl::iLocation), fl::iLocSlabPerimeterDucts);
                     EXPECT_FLOAT_EQ(arItem.fValStored(fl::fPerimeter), 180);
                     EXPECT_EQ(arItem.iProps(fl::iSummerTD), 0);
                     EXPECT_FLOAT_EQ(arItem.rAreaInfo()->fArea(), 2000);
                 }});
    v.push_back({kPartition,
                 kJob,
                 {L(pa::iConstr, [](PC& c) { return c.partition.lstConstr; }),
                  L(pa::iFinish, [](PC& c) { return c.partition.lstFinish; }),
                  L(pa::iInsul, [](PC& c) { return c.partition.lstInsul; }),
                  N(
                      pa::iSummerTD,
                      [](PC& c) { return TextControl(c.partition.pTD->rSummerList()); }, "10", 10),
                  N(
                      pa::iWinterTD,
                      [](PC& c) { return TextControl(c.partition.pTD->rWinterList()); }, "35", 35)},
                 area(150),
                 nullptr});
    v.push_back(
        {kPeople,
         kJob,
         {L(pe::iApplication, [](PC& c) { return c.people.lstApplication; }),
          L(pe::iActivity, [](PC& c) { return c.people.cmbAct; }),
          N(
              pe::iQuantity, [](PC& c) { return TextControl(c.people.txtPeople); }, "25", 25),
          N(
              pe::iFreshAirCFM, [](PC& c) { return TextControl(c.people.txtFA); }, "400", 400)},
         nullptr,
         nullptr});
    v.push_back(
        {kInfilt,
         kJob,
         {L(in::iTightness, [](PC& c) { return c.infilt.lstTightness; }),
          N(
              in::iExhaust, [](PC& c) { return TextControl(c.infilt.txtExhaust); }, "450", 450)},
         [](CProgram& arProgram) {
             CCommercialKit& kit = rCommercialKit(arProgram);
             kit.rVolume().fVolume(12000.5f);
             kit.rPanels().rControls().infilt.txtSummer->SetText("0.7");
             kit.rPanels().rControls().infilt.txtWinter->SetText("1.2");
         },
         [](const CItem& arItem, PC&) {
             EXPECT_EQ(arItem.iProps(in::iVolume), 12000); // half to even
             EXPECT_FLOAT_EQ(arItem.fValStored(in::fSummerACH), 0.7f);
             EXPECT_FLOAT_EQ(arItem.fValStored(in::fWinterACH), 1.2f);
         }});
    v.push_back({kDuct, kJob, {}, nullptr, nullptr});
    for (int16_t r = 0; r < du::iRows; ++r) {
        const auto u = static_cast<size_t>(r);
        v.back().entries.push_back(
            L(du::iSlot(r, du::iPercent), [u](PC& c) { return c.duct.cmbPerc[u]; }));
        v.back().entries.push_back(
            L(du::iSlot(r, du::iSupplyOrReturn), [u](PC& c) { return c.duct.cmbSorR[u]; }));
        v.back().entries.push_back(
            L(du::iSlot(r, du::iLocation), [u](PC& c) { return c.duct.cmbLoc[u]; }));
        v.back().entries.push_back(
            L(du::iSlot(r, du::iInsul), [u](PC& c) { return c.duct.cmbInsul[u]; }));
    }
    v.push_back({kLights, kJob, {}, nullptr, [](const CItem& arItem, PC& c) {
                     for (int16_t r = 0; r < li::iRows; ++r) {
                         const int32_t lLoad = arItem.iProps(li::iSlot(r, li::iRowBTUH));
                         EXPECT_GT(lLoad, 0) << r;
                         EXPECT_EQ(lLoad, CCleaner().lClng(
                                              c.lights.lblLoad[static_cast<size_t>(r)]->Caption()));
                     }
                 }});
    for (int16_t r = 0; r < li::iRows; ++r) {
        const auto u = static_cast<size_t>(r);
        v.back().entries.push_back(
            L(li::iSlot(r, li::iType), [u](PC& c) { return c.lights.cmbType[u]; }));
        v.back().entries.push_back(N(
            li::iSlot(r, li::iWattsPer), [u](PC& c) { return TextControl(c.lights.cmbWatts[u]); },
            "100", 100));
        v.back().entries.push_back(N(
            li::iSlot(r, li::iBulbs), [u](PC& c) { return TextControl(c.lights.cmbBulbs[u]); }, "2",
            2));
        v.back().entries.push_back(N(
            li::iSlot(r, li::iFixtures),
            [u](PC& c) { return TextControl(c.lights.txtFixtures[u]); }, QString::number(10 + r),
            10 + r));
    }
    v.push_back({kMisc, kJob, {}, nullptr, nullptr});
    for (int16_t r = 0; r < mi::iRows; ++r) {
        const auto u = static_cast<size_t>(r);
        v.back().entries.push_back(L(mi::iItem(r), [u](PC& c) { return c.misc.cmbItem[u]; }));
        // Tenths, halves to even: 2.25 is 22 and 1.75 is 18 (neither what rounding halves
        // up, nor cutting the tenths off, would store).
        const char* asQty[] = {"2.25", ".5", "1.75"};
        const int32_t alQty[] = {22, 5, 18};
        v.back().entries.push_back(N(
            mi::iQuantity(r), [u](PC& c) { return TextControl(c.misc.cmbQuantity[u]); }, asQty[u],
            alQty[u]));
        v.back().entries.back().dScale = 10;
    }
    v.back().entries.push_back(N(
        mi::iOtherSensible, [](PC& c) { return TextControl(c.misc.txtOtherSensible); }, "300",
        300));
    v.back().entries.push_back(N(
        mi::iOtherLatent, [](PC& c) { return TextControl(c.misc.txtOtherLatent); }, "120", 120));
    return v;
}

// Enter, Add, show again, change, Change: each type's component holds what its panel
// showed, and its panel shows what it holds.
TEST_F(CommercialScreenBinding, EveryTypeRoundTripsThroughItsPanel) {
    std::map<int, std::shared_ptr<CItem>> owners;
    for (const TypeCase& tc : Cases()) {
        SCOPED_TRACE(tc.iType);
        if (tc.iOwner >= 0) {
            ASSERT_TRUE(owners.count(tc.iOwner));
            Show(owners[tc.iOwner]);
        }
        Brain().EV_ItemButtonClick(Button(tc.iType));
        ASSERT_EQ(sInView(), QString::number(tc.iType) + "T");
        Enter(tc);
        const auto ids = ShownIds(tc);
        const int iBefore = Store().rBldg().Count();
        Brain().EV_AddCurrentObj();
        ASSERT_EQ(Store().rBldg().Count(), iBefore + 1);
        const std::shared_ptr<CItem> item = Last();
        ASSERT_EQ(item->iType(), tc.iType);
        ExpectStored(tc, *item, ids, "added");
        owners.emplace(tc.iType, item);

        // Shown again: a first click on its node.
        Show(item);
        ASSERT_EQ(Brain().rObjInView(), item);
        ExpectShown(tc, *item);

        // Each list to its first entry, then Change.
        for (const Entry& e : tc.entries) {
            if (e.kind == Entry::List && e.list(C())->ListCount() > 0)
                e.list(C())->SetListIndex(0);
        }
        const auto changed = ShownIds(tc);
        Brain().EV_ChangeCurrentObj();
        for (const auto& [iSlot, lId] : changed) {
            // A duct row with a blank list is stored as zeros.
            const int32_t lExpected = tc.iType == kDuct ? 0 : lId;
            EXPECT_EQ(item->iProps(iSlot), lExpected) << "changed slot " << iSlot;
        }
    }
}

// Every value a component keeps in a file: its texts, whole numbers, decimals and area.
QStringList StoredValues(const CItem& arItem) {
    QStringList as;
    for (int16_t i = 0; i < arItem.iSPropsCount(); ++i)
        as << "s" + QString::number(i) + "=" + arItem.sProps(i);
    for (int16_t i = 0; i < arItem.iIPropsCount(); ++i)
        as << "i" + QString::number(i) + "=" + QString::number(arItem.iProps(i));
    for (int16_t i = 0; i < arItem.iFValCount(); ++i)
        as << "f" + QString::number(i) + "=" + QString::number(arItem.fValStored(i));
    if (const CAreaInfo* p = arItem.rAreaInfo())
        as << QStringLiteral("area=%1 %2 %3 %4 %5")
                  .arg(p->fArea())
                  .arg(p->fFt1())
                  .arg(p->fIn1())
                  .arg(p->fFt2())
                  .arg(p->fIn2());
    return as;
}

// A wall whose loads would be too large to calculate is refused at Add, and nothing of it
// stays: not in the job, not in the job file, not in the Wall template, so neither the next
// wall of this job nor, through the defaults file written at the end of the run, a wall
// after the next start opens with the refused area.
TEST_F(CommercialScreenBinding, ARefusedAddLeavesTheTemplateAndTheFilesAsTheyWere) {
    auto job = AddCalculatedJob();
    Show(job);
    Brain().EV_ItemButtonClick(Button(kWall));
    ASSERT_EQ(sInView(), "13T");
    const QStringList templateBefore = StoredValues(*Store().rDefaultObj(kWall));
    const QByteArray jobBefore = JobBytes();
    const int iCount = Store().rBldg().Count();
    const QStringList nodes = Children(Node(job));
    program->rArea().rTxtArea()->SetText("99999999999999");
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbOK);
        Brain().EV_AddCurrentObj();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_TRUE(boxes.sLastPrompt().contains("too large to calculate, so it was not added"))
            << boxes.sLastPrompt().toStdString();
    }
    EXPECT_EQ(Store().rBldg().Count(), iCount);
    EXPECT_EQ(Children(Node(job)), nodes);
    EXPECT_EQ(JobBytes(), jobBefore);
    EXPECT_EQ(StoredValues(*Store().rDefaultObj(kWall)), templateBefore);

    // The next wall of the job opens with the template's area.
    Show(job);
    Brain().EV_ItemButtonClick(Button(kWall));
    EXPECT_FLOAT_EQ(program->rArea().fArea(), Store().rDefaultObj(kWall)->rAreaInfo()->fArea());
    EXPECT_LT(program->rArea().fArea(), 1e6f);

    // The end of the run writes the templates; the next start reads them.
    Brain().EV_Unload();
    program.reset();
    program = modMain::Main(MakeKit());
    program->SetProgramEnd([] {});
    program->rBrain().SetStartUpExit([] {});
    EXPECT_EQ(StoredValues(*Store().rDefaultObj(kWall)), templateBefore);
}

// A skylight entered as horizontal is stored with the horizontal direction and named by
// it, whatever the compass showed.
TEST_F(CommercialScreenBinding, AHorizontalSkylightTakesTheHorizontalDirection) {
    namespace sk = cip::Skylight;
    auto job = AddCalculatedJob();
    auto ceiling = Add(job, kCeiling, "Roof", [](CItem& i) { i.rAreaInfo()->SetfArea(900); });
    Show(ceiling);
    Brain().EV_ItemButtonClick(Button(kSkylight));
    ASSERT_EQ(sInView(), "11T");
    program->rArea().iDir(dirN);
    program->rArea().fArea(16);
    CItemScreen::SelectListByItemData(*C().skylight.lstAngle, sk::iAngleHorizontal);
    ASSERT_EQ(C().skylight.lstAngle->Text(), "Horizontal");
    Brain().EV_AddCurrentObj();
    const std::shared_ptr<CItem> skylight = Last();
    ASSERT_EQ(skylight->iType(), kSkylight);
    EXPECT_EQ(skylight->iProps(sk::iAngle), sk::iAngleHorizontal);
    EXPECT_EQ(skylight->iProps(sk::iDirection), dirH);
    EXPECT_EQ(skylight->sProps(cip::sName), "H Skylight");
}

// A Lights row refused as too big and then cleared (its load shows blank) is stored with
// no watts, bulbs, fixtures or load, and keeps the light type it shows: on each row, as a
// new component (Add) and as a stored one (Change).
TEST_F(CommercialScreenBinding, ALightsRowClearedAfterARefusalKeepsItsType) {
    namespace li = cip::Lights;
    auto job = AddCalculatedJob();
    for (const bool bStored : {false, true}) {
        for (int16_t r = 0; r < li::iRows; ++r) {
            SCOPED_TRACE((bStored ? "Change, row " : "Add, row ") + std::to_string(r));
            const auto u = static_cast<size_t>(r);
            PanelControls::Lights& l = C().lights;
            const auto enter = [&] {
                CItemScreen::SelectListByItemData(*l.cmbType[u], li::iIncandescent);
                l.cmbWatts[u]->SetText("100");
                l.cmbBulbs[u]->SetText("4");
                l.txtFixtures[u]->SetText("25");
            };
            Show(job);
            Brain().EV_ItemButtonClick(Button(kLights));
            std::shared_ptr<CItem> stored;
            if (bStored) {
                enter();
                Brain().EV_AddCurrentObj();
                stored = Last();
                ASSERT_EQ(stored->iType(), kLights);
                Show(stored);
            } else {
                enter();
            }
            {
                DialogQueue boxes;
                boxes.ExpectMsgBox(plat::vbOK);
                l.txtFixtures[u]->SetText("99999999");
                EXPECT_EQ(boxes.sLastPrompt(), "This number is too big!");
            }
            EXPECT_EQ(l.txtFixtures[u]->Text().trimmed(), "25");
            // The row put back is no edit: a stored component's Change stays as it was.
            if (bStored) {
                EXPECT_NE(Main().cmdACD()(1).BackColor(), plat::vbRed);
            }
            l.txtFixtures[u]->SetText("");
            ASSERT_TRUE(l.lblLoad[u]->Caption().trimmed().isEmpty());
            ASSERT_EQ(l.cmbType[u]->ItemData(l.cmbType[u]->ListIndex()), li::iIncandescent);
            if (bStored) {
                Brain().EV_ChangeCurrentObj();
            } else {
                Brain().EV_AddCurrentObj();
                stored = Last();
            }
            ASSERT_EQ(stored->iType(), kLights);
            EXPECT_EQ(stored->iProps(li::iSlot(r, li::iType)), li::iIncandescent);
            for (const int16_t f : {li::iWattsPer, li::iBulbs, li::iFixtures, li::iRowBTUH})
                EXPECT_EQ(stored->iProps(li::iSlot(r, f)), 0) << f;
        }
    }
}

// A stored Lights or Misc component shown while the panel holds entries never stored: the
// rows show the component's own entries and loads, nothing is refused on the way, and
// Change stores them as they were. Written one by one, a row's entries are for a moment
// partly the component's and partly the panel's; computed then, they were too big and the
// component's entries were put back to the panel's.
TEST_F(CommercialScreenBinding, AStoredRowIsShownAsItIsOverEntriesNotStored) {
    namespace li = cip::Lights;
    namespace mi = cip::Misc;
    auto job = AddCalculatedJob();

    // Lights: a row of 25 fixtures of four 100 W bulbs, incandescent.
    Show(job);
    Brain().EV_ItemButtonClick(Button(kLights));
    PanelControls::Lights& l = C().lights;
    CItemScreen::SelectListByItemData(*l.cmbType[0], li::iIncandescent);
    l.cmbWatts[0]->SetText("100");
    l.cmbBulbs[0]->SetText("4");
    l.txtFixtures[0]->SetText("25");
    const QString sLoad = l.lblLoad[0]->Caption();
    ASSERT_EQ(sLoad, plat::sFormatLng(
                         plat::lCLng(CLightsLoads::fFactor(li::iIncandescent) * 10000.0), true));
    Brain().EV_AddCurrentObj();
    const std::shared_ptr<CItem> lights = Last();
    ASSERT_EQ(lights->iType(), kLights);
    // A new row without a type: huge entries make no load.
    Show(job);
    Brain().EV_ItemButtonClick(Button(kLights));
    l.cmbWatts[0]->SetText("99999");
    l.cmbBulbs[0]->SetText("99999");
    l.txtFixtures[0]->SetText("9");
    {
        DialogQueue boxes;
        Show(lights);
        EXPECT_TRUE(boxes.Shown().empty()) << boxes.sLastPrompt().toStdString();
    }
    EXPECT_EQ(l.cmbType[0]->Text(), "Incandescent");
    EXPECT_EQ(l.cmbWatts[0]->Text().trimmed(), "100");
    EXPECT_EQ(l.txtFixtures[0]->Text().trimmed(), "25");
    EXPECT_EQ(l.lblLoad[0]->Caption(), sLoad);
    EXPECT_EQ(l.lblTotal->Caption(), sLoad);
    Brain().EV_ChangeCurrentObj();
    EXPECT_EQ(lights->iProps(li::iSlot(0, li::iType)), li::iIncandescent);
    EXPECT_EQ(lights->iProps(li::iSlot(0, li::iWattsPer)), 100);
    EXPECT_EQ(lights->iProps(li::iSlot(0, li::iFixtures)), 25);
    EXPECT_EQ(CCleaner().lClng(sLoad), lights->iProps(li::iSlot(0, li::iRowBTUH)));

    // Misc: two million of the item with the smallest gains fit 32 bits; as many of the
    // item with the largest latent gain do not.
    int32_t lSmall = 0, lLarge = 0, lSmallMax = 0, lLargeLatent = 0;
    for (int32_t id = 1; id < 45; ++id) {
        int32_t lSensible = 0, lLatent = 0;
        Kit().rCalc().rMisc().FetchLoad(id, lSensible, lLatent);
        const int32_t lMax = std::max(lSensible, lLatent);
        if (lMax > 0 && (lSmall == 0 || lMax < lSmallMax)) {
            lSmall = id;
            lSmallMax = lMax;
        }
        if (lLatent > lLargeLatent) {
            lLarge = id;
            lLargeLatent = lLatent;
        }
    }
    ASSERT_LE(2000000.0 * lSmallMax, 2147483647.0);
    ASSERT_GT(2000000.0 * lLargeLatent, 2147483647.0);
    Show(job);
    Brain().EV_ItemButtonClick(Button(kMisc));
    PanelControls::Misc& m = C().misc;
    CItemScreen::SelectListByItemData(*m.cmbItem[0], lSmall);
    m.cmbQuantity[0]->SetText("2000000");
    const QString sSensible = m.lblTotalSensible->Caption();
    const QString sLatent = m.lblTotalLatent->Caption();
    Brain().EV_AddCurrentObj();
    const std::shared_ptr<CItem> misc = Last();
    ASSERT_EQ(misc->iType(), kMisc);
    ASSERT_EQ(misc->iProps(mi::iQuantity(0)), 20000000);
    Show(job);
    Brain().EV_ItemButtonClick(Button(kMisc));
    CItemScreen::SelectListByItemData(*m.cmbItem[0], lLarge);
    m.cmbQuantity[0]->SetText("1");
    {
        DialogQueue boxes;
        Show(misc);
        EXPECT_TRUE(boxes.Shown().empty()) << boxes.sLastPrompt().toStdString();
    }
    EXPECT_EQ(program->rCleaner().fCsng(m.cmbQuantity[0]->Text()), 2000000.0f);
    EXPECT_EQ(m.lblTotalSensible->Caption(), sSensible);
    EXPECT_EQ(m.lblTotalLatent->Caption(), sLatent);
    Brain().EV_ChangeCurrentObj();
    EXPECT_EQ(misc->iProps(mi::iQuantity(0)), 20000000);
    EXPECT_EQ(misc->iProps(mi::iItem(0)), lSmall);
}

// The live rows on the real Lights and Misc panels: a row's load and the panel's totals
// follow the entries, the captions beside the totals keep their text, a too-big row is
// refused and put back, and Add stores what the panel shows.
TEST_F(CommercialScreenBinding, LiveRowsOnTheRealPanels) {
    namespace li = cip::Lights;
    auto job = AddCalculatedJob();
    Show(job);
    Brain().EV_ItemButtonClick(Button(kLights));
    PanelControls::Lights& l = C().lights;
    const QString sTotalCaption = l.lblTotalCaption->Caption();
    CItemScreen::SelectListByItemData(*l.cmbType[1], li::iFluorescent);
    l.cmbWatts[1]->SetText("40");
    l.cmbBulbs[1]->SetText("4");
    l.txtFixtures[1]->SetText("25");
    const int32_t lLoad = plat::lCLng(CLightsLoads::fFactor(li::iFluorescent) * 4000.0);
    const QString sLoad = plat::sFormatLng(lLoad, true);
    EXPECT_EQ(l.lblLoad[1]->Caption(), sLoad);
    EXPECT_EQ(l.lblTotal->Caption(), sLoad);
    EXPECT_EQ(l.lblTotalCaption->Caption(), sTotalCaption);
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbOK);
        l.txtFixtures[1]->SetText("999999999");
        EXPECT_EQ(boxes.sLastPrompt(), "This number is too big!");
    }
    EXPECT_EQ(l.txtFixtures[1]->Text(), "25");
    EXPECT_EQ(l.lblLoad[1]->Caption(), sLoad);
    Brain().EV_AddCurrentObj();
    const std::shared_ptr<CItem> lights = Last();
    ASSERT_EQ(lights->iType(), kLights);
    EXPECT_EQ(lights->iProps(li::iSlot(1, li::iFixtures)), 25);
    EXPECT_EQ(lights->iProps(li::iSlot(1, li::iRowBTUH)), lLoad);

    Show(job);
    Brain().EV_ItemButtonClick(Button(kMisc));
    PanelControls::Misc& m = C().misc;
    const QString sTotalsCaption = m.lblTotals->Caption();
    const int32_t lItem = m.cmbItem[0]->ItemData(m.cmbItem[0]->ListCount() - 1);
    CItemScreen::SelectListByItemData(*m.cmbItem[0], lItem);
    m.cmbQuantity[0]->SetText("2.5");
    m.txtOtherSensible->SetText("300");
    m.txtOtherLatent->SetText("40");
    int32_t lUnitSensible = 0, lUnitLatent = 0;
    Kit().rCalc().rMisc().FetchLoad(lItem, lUnitSensible, lUnitLatent);
    const int32_t lSensible = plat::lCLng(2.5 * lUnitSensible) + 300;
    const int32_t lLatent = plat::lCLng(2.5 * lUnitLatent) + 40;
    EXPECT_EQ(m.lblTotalSensible->Caption(), plat::sFormatLng(lSensible, true));
    EXPECT_EQ(m.lblTotalLatent->Caption(), plat::sFormatLng(lLatent, true));
    EXPECT_EQ(m.lblTotals->Caption(), sTotalsCaption);
    Brain().EV_AddCurrentObj();
    const std::shared_ptr<CItem> misc = Last();
    ASSERT_EQ(misc->iType(), kMisc);
    // The calculation agrees with the panel.
    EXPECT_EQ(misc->lVal(cip::lSensible), lSensible);
    EXPECT_EQ(misc->lVal(cip::lLatent), lLatent);
}

} // namespace
} // namespace commtest

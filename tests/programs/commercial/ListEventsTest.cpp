// The commercial panels' events in the running program: a leading list refills its
// dependents and brings back the user's last choices there, the ceiling relabels itself
// by its type, the floor shows its temperature differences only over unconditioned space,
// the People/Vent and Infiltration suggestions (into the boxes of a template only), the
// "Use Suggested" button, and what Change All reads off the real panels.

#include "CommercialFixture.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CPanelsC.h"
#include "commercial/panels/CVolume.h"
#include "commercial/panels/PanelControls.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"
#include "support/FakeChoiceList.h"
#include "support/LayoutChecks.h"
#include "ui/CCleaner.h"
#include "ui/CItemScreen.h"
#include "ui/CTempDiff.h"

#include <QApplication>
#include <vector>

namespace commtest {
namespace {

namespace cip = CommItemProps;

class CommercialListEvents : public CommercialFixture {
protected:
    CCommercialKit& Kit() { return rCommercialKit(*program); }
    PanelControls& C() { return Kit().rPanels().rControls(); }
    CItemScreenC& Screen() { return Kit().rScreen(); }
    // The template of the type in view, under the owner (the job when none is given).
    std::shared_ptr<CItem> Template(int aiType, const std::shared_ptr<CItem>& arOwner) {
        Show(arOwner);
        Brain().EV_ItemButtonClick(Button(aiType));
        return Brain().rObjInView();
    }
    static void Pick(plat::ListControl& arList, const QString& asText) {
        for (int i = 0; i < arList.ListCount(); ++i) {
            if (arList.List(i) == asText) {
                arList.SetListIndex(i);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << asText.toStdString() << " in "
                      << arList.Tag().toStdString();
    }
    static QString sChosen(const plat::ListControl& arList) {
        return arList.ListIndex() >= 0 ? arList.List(arList.ListIndex()) : QString();
    }
    // A People component of the job with the fresh air given, entered on its panel.
    void AddPeople(const std::shared_ptr<CItem>& arJob, const QString& asFreshAir) {
        Template(kPeople, arJob);
        C().people.txtFA->SetText(asFreshAir);
        Brain().EV_AddCurrentObj();
    }
};

// Each ceiling type relabels steps 3 and 5, tags the third list, refills it with that
// type's third choices, and shows either the temperature differences or the roof colour;
// Change All quotes and leaves out by what is shown.
TEST_F(CommercialListEvents, CeilingTypeRelabelsItsPanel) {
    auto job = AddCalculatedJob();
    auto ceiling = Template(kCeiling, job);
    PanelControls::Ceiling& c = C().ceiling;
    const QString sFloorCover = "5. Select floor covering of space above";
    const QString sDeck = "5. Select insulation above deck";
    const QString sPitched = "5. Not applicable to a pitched roof";
    const struct {
        const char* sType;
        const char* sStep3;
        QString sStep5;
        const char* sTag;
        bool bTD;
    } rows[] = {
        {"Below unconditioned space", "3. Select ceiling partition construction", sFloorCover,
         "LstCeilingFloorCover", true},
        {"Flat roof, no ceiling", "3. Select roof construction", sDeck, "LstCeilingDeckInsul",
         false},
        {"Pitched roof, vented attic", "3. Select roof covering", sPitched, "LstCeilingInsulNA",
         false},
        {"Below unconditioned space", "3. Select ceiling partition construction", sFloorCover,
         "LstCeilingFloorCover", true},
        {"Pitched roof, unvented attic", "3. Select roof covering", sPitched, "LstCeilingInsulNA",
         false},
        {"Flat roof, with ceiling", "3. Select roof construction", sDeck, "LstCeilingDeckInsul",
         false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.sType);
        Pick(*c.lstType, r.sType);
        EXPECT_EQ(Main().cmdACD()(0).BackColor(), plat::vbRed);
        EXPECT_EQ(c.lblStep[2]->Caption(), r.sStep3);
        EXPECT_EQ(c.lblStep[4]->Caption(), r.sStep5);
        EXPECT_EQ(c.lstThird->Tag(), r.sTag);
        EXPECT_EQ(c.lblStep[4]->Tag(), r.sTag);
        EXPECT_EQ(c.pTD->bVisible(), r.bTD);
        EXPECT_EQ(c.lstColor->Visible(), !r.bTD);
        EXPECT_EQ(c.lblStep[3]->Visible(), !r.bTD);
        // The third list holds the type's third choices, one selected.
        FakeChoiceList expected(r.sTag);
        Kit().rCalc().rCeilings().LoadBox(
            expected, static_cast<int16_t>(c.lstType->ItemData(c.lstType->ListIndex())));
        ASSERT_GT(expected.ListCount(), 0);
        ASSERT_EQ(c.lstThird->ListCount(), expected.ListCount());
        for (int i = 0; i < expected.ListCount(); ++i)
            EXPECT_EQ(c.lstThird->List(i), expected.List(i));
        EXPECT_GE(c.lstThird->ListIndex(), 0);
        EXPECT_GE(c.lstConstr->ListIndex(), 0);
        // What Change All asks of the panel.
        EXPECT_EQ(Screen().bShown(*ceiling, "TempDWinter"), r.bTD);
        EXPECT_EQ(Screen().bShown(*ceiling, "LstCeilingColor"), !r.bTD);
        for (const char* sTag :
             {"LstCeilingFloorCover", "LstCeilingDeckInsul", "LstCeilingInsulNA"})
            EXPECT_EQ(Screen().bShown(*ceiling, sTag), QLatin1String(sTag) == QLatin1String(r.sTag))
                << sTag;
        EXPECT_EQ(Screen().sSelectedText(*ceiling, r.sTag), sChosen(*c.lstThird));
        EXPECT_EQ(Screen().sSelectedText(*ceiling, "LstCeilingType"), r.sType);
    }
}

// Steps 3 and 5 read by the ceiling type alone, whatever type the panel showed before:
// every type picked on a new ceiling after every type, and every stored ceiling opened
// after a stored ceiling of every type.
TEST_F(CommercialListEvents, CeilingCaptionsFollowTheTypeWhenAddingAndChanging) {
    auto job = AddCalculatedJob();
    PanelControls::Ceiling& c = C().ceiling;
    const struct {
        int16_t iType;
        const char* sType;
        const char* sStep3;
        const char* sStep5;
    } types[] = {
        {1, "Below unconditioned space", "3. Select ceiling partition construction",
         "5. Select floor covering of space above"},
        {2, "Flat roof, no ceiling", "3. Select roof construction",
         "5. Select insulation above deck"},
        {3, "Flat roof, with ceiling", "3. Select roof construction",
         "5. Select insulation above deck"},
        {4, "Pitched roof, unvented attic", "3. Select roof covering",
         "5. Not applicable to a pitched roof"},
        {5, "Pitched roof, vented attic", "3. Select roof covering",
         "5. Not applicable to a pitched roof"},
    };
    std::vector<std::shared_ptr<CItem>> stored;
    for (const auto& t : types) {
        stored.push_back(Add(job, kCeiling, QString::fromLatin1(t.sType), [&](CItem& arItem) {
            arItem.SetiProps(cip::Ceiling::iType, t.iType);
        }));
        ASSERT_TRUE(stored.back()) << t.sType;
        ASSERT_EQ(stored.back()->iProps(cip::Ceiling::iType), t.iType);
    }
    const auto expectCaptions = [&](const auto& t) {
        EXPECT_EQ(sChosen(*c.lstType), t.sType);
        EXPECT_EQ(c.lblStep[2]->Caption(), t.sStep3);
        EXPECT_EQ(c.lblStep[4]->Caption(), t.sStep5);
    };
    for (size_t iBefore = 0; iBefore < std::size(types); ++iBefore) {
        for (size_t i = 0; i < std::size(types); ++i) {
            SCOPED_TRACE(std::string(types[iBefore].sType) + " then " + types[i].sType);
            {
                SCOPED_TRACE("add");
                Template(kCeiling, job);
                Pick(*c.lstType, types[iBefore].sType);
                Pick(*c.lstType, types[i].sType);
                expectCaptions(types[i]);
            }
            {
                SCOPED_TRACE("change");
                Show(stored[iBefore]);
                Show(stored[i]);
                expectCaptions(types[i]);
            }
        }
    }
}

// Change All of two ceilings, read off the real panel: a ceiling below unconditioned space
// quotes its floor covering and the temperature differences, a flat roof its colour and
// deck insulation.
TEST_F(CommercialListEvents, ChangeAllQuotesWhatTheCeilingPanelShows) {
    auto job = AddCalculatedJob();
    auto add = [&](const char* sType) {
        Template(kCeiling, job);
        Pick(*C().ceiling.lstType, sType);
        program->rArea().fArea(500);
        Brain().EV_AddCurrentObj();
        std::shared_ptr<CItem> r;
        for (const auto& p : Store().rBldg())
            r = p;
        return r;
    };
    auto below = add("Below unconditioned space");
    auto flat = add("Flat roof, with ceiling");
    ASSERT_EQ(below->iType(), kCeiling);
    ASSERT_EQ(flat->iType(), kCeiling);
    const QString sClosing = "I will set their summer and winter temperature differences too.";
    for (const auto& item : {below, flat}) {
        Show(item);
        const PanelControls::Ceiling& c = C().ceiling;
        const bool bBelow = item == below;
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbCancel);
        Brain().EV_ChangeAll();
        const QString sText = boxes.sLastPrompt();
        EXPECT_TRUE(sText.contains("\t" + sChosen(*c.lstType) + "\r\n")) << sText.toStdString();
        EXPECT_TRUE(sText.contains("\t" + sChosen(*c.lstThird) + "\r\n")) << sText.toStdString();
        EXPECT_EQ(sText.contains("\t" + sChosen(*c.lstColor) + "\r\n"), !bBelow)
            << sText.toStdString();
        EXPECT_EQ(sText.endsWith(sClosing), bBelow) << sText.toStdString();
    }
}

// Going to another leading choice and back brings back what the user chose under it, at
// every depth; the choices are the program's remembered ones (saved with the defaults).
TEST_F(CommercialListEvents, LeadingListsRestoreTheLastChoices) {
    auto job = AddCalculatedJob();
    using Chain = std::vector<plat::ListControl*>;
    const struct {
        int iType;
        std::function<Chain(PanelControls&)> chain;
    } rows[] = {
        {kWall,
         [](PanelControls& c) {
             return Chain{c.wall.lstType, c.wall.lstInsul};
         }},
        {kWall,
         [](PanelControls& c) {
             return Chain{c.wall.lstType, c.wall.lstColor};
         }},
        {kCeiling,
         [](PanelControls& c) {
             return Chain{c.ceiling.lstType, c.ceiling.lstConstr};
         }},
        {kCeiling,
         [](PanelControls& c) {
             return Chain{c.ceiling.lstType, c.ceiling.lstInsul};
         }},
        {kFloor,
         [](PanelControls& c) {
             return Chain{c.floor.lstLoc, c.floor.lstType, c.floor.lstInsul};
         }},
        {kPartition,
         [](PanelControls& c) {
             return Chain{c.partition.lstConstr, c.partition.lstFinish, c.partition.lstInsul};
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.iType);
        Template(r.iType, job);
        const Chain chain = r.chain(C());
        plat::ListControl& lead = *chain.front();
        // A leading choice under which the last list offers two entries or more; each
        // dependent list then set to its last entry.
        int iLead = -1;
        for (int i = 0; i < lead.ListCount() && iLead < 0; ++i) {
            lead.SetListIndex(i);
            for (size_t k = 1; k < chain.size(); ++k)
                chain[k]->SetListIndex(chain[k]->ListCount() - 1);
            if (chain.back()->ListCount() >= 2)
                iLead = i;
        }
        ASSERT_GE(iLead, 0);
        std::vector<int> aChosen;
        for (size_t k = 1; k < chain.size(); ++k)
            aChosen.push_back(chain[k]->ListIndex());
        ASSERT_GT(aChosen.back(), 0);
        lead.SetListIndex(iLead == 0 ? 1 : 0);
        lead.SetListIndex(iLead);
        for (size_t k = 1; k < chain.size(); ++k)
            EXPECT_EQ(chain[k]->ListIndex(), aChosen[k - 1]) << chain[k]->Tag().toStdString();
        // The choice is the program's own remembered one.
        const QString sKey = chain[1]->Tag() + " * " + QString::number(iLead);
        ASSERT_TRUE(program->rSmartSelect().rSelections().Item(sKey)) << sKey.toStdString();
        EXPECT_EQ(program->rSmartSelect().rSelections().Item(sKey)->iListIndex, aChosen[0]);
    }
}

// The floor's temperature differences show exactly while the location is over
// unconditioned space, also on a stored floor shown again.
TEST_F(CommercialListEvents, FloorTempDiffFollowsTheLocation) {
    auto job = AddCalculatedJob();
    auto floor = Template(kFloor, job);
    PanelControls::Floor& c = C().floor;
    bool bMetOver = false;
    for (int i = 0; i < c.lstLoc->ListCount(); ++i) {
        c.lstLoc->SetListIndex(i);
        const bool bOver = c.lstLoc->List(i) == "Over unconditioned space";
        bMetOver = bMetOver || bOver;
        EXPECT_EQ(c.pTD->bVisible(), bOver) << i;
        EXPECT_EQ(Screen().bShown(*floor, "TempDWinter"), bOver) << i;
        // A click further down the panel keeps it so.
        c.lstInsul->SetListIndex(c.lstInsul->ListCount() - 1);
        EXPECT_EQ(c.pTD->bVisible(), bOver) << i;
    }
    ASSERT_TRUE(bMetOver);

    Pick(*c.lstLoc, "Over unconditioned space");
    c.pTD->sSummerTD("15");
    c.pTD->sWinterTD("30");
    program->rArea().fArea(800);
    Brain().EV_AddCurrentObj();
    std::shared_ptr<CItem> over;
    for (const auto& p : Store().rBldg())
        over = p;
    ASSERT_EQ(over->iProps(cip::Floor::iLocation), cip::Floor::iLocOverUnconditioned);
    Template(kFloor, job);
    c.lstLoc->SetListIndex(0);
    ASSERT_NE(sChosen(*c.lstLoc), "Over unconditioned space");
    EXPECT_FALSE(c.pTD->bVisible());
    Show(over);
    EXPECT_TRUE(c.pTD->bVisible());
    EXPECT_EQ(c.pTD->sSummerTD().trimmed(), "15");
}

// The suggested air changes by tightness and the balance of ventilation (the job's People
// fresh air) and exhaust; into the boxes for the template only; "Use Suggested" copies
// the captions as they read, and Change stores them.
TEST_F(CommercialListEvents, InfiltrationSuggestsByTheBalanceOfAir) {
    auto job = AddCalculatedJob();
    AddPeople(job, "500");
    auto infilt = Template(kInfilt, job);
    PanelControls::Infilt& c = C().infilt;
    ASSERT_EQ(c.lblVentCFM->Caption(), "500 ");
    EXPECT_FALSE(c.cmdUseSuggested->Visible());
    const struct {
        const char* sTightness;
        const char* sExhaust;
        const char* sSummer;
        const char* sWinter;
    } rows[] = {
        {"Average", "400", "0 ", ".3 "},  {"Average", "500", ".4 ", ".6 "},
        {"Tight", "500", ".2 ", ".3 "},   {"Tight", "", "0 ", "0 "},
        {"Poor", "1,000", ".6 ", "1 "},   {"Poor", "0", ".3 ", ".5 "},
        {"Loose", "600", "1.5 ", "2.5 "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.sTightness) + " " + r.sExhaust);
        Pick(*c.lstTightness, r.sTightness);
        c.txtExhaust->SetText(r.sExhaust);
        EXPECT_EQ(c.lblSugSummer->Caption(), r.sSummer);
        EXPECT_EQ(c.lblSugWinter->Caption(), r.sWinter);
        EXPECT_EQ(c.txtSummer->Text(), r.sSummer);
        EXPECT_EQ(c.txtWinter->Text(), r.sWinter);
    }
    Pick(*c.lstTightness, "Average");
    c.txtExhaust->SetText("500");
    Kit().rVolume().fVolume(10000);
    Brain().EV_AddCurrentObj();
    infilt = nullptr;
    for (const auto& p : Store().rBldg())
        infilt = p;
    ASSERT_EQ(infilt->iType(), kInfilt);
    ASSERT_FLOAT_EQ(infilt->fValStored(cip::Infilt::fWinterACH), 0.6f);

    // A component: the suggestions beside its own boxes, which keep its values.
    Show(infilt);
    EXPECT_TRUE(c.cmdUseSuggested->Visible());
    c.txtExhaust->SetText("400");
    EXPECT_EQ(c.lblSugSummer->Caption(), "0 ");
    EXPECT_EQ(c.lblSugWinter->Caption(), ".3 ");
    EXPECT_EQ(c.txtSummer->Text(), ".4 ");
    EXPECT_EQ(c.txtWinter->Text(), ".6 ");
    Brain().EV_cmdAClick(*c.cmdUseSuggested);
    EXPECT_EQ(c.txtSummer->Text(), "0 ");
    EXPECT_EQ(c.txtWinter->Text(), ".3 ");
    EXPECT_FLOAT_EQ(infilt->fValStored(cip::Infilt::fWinterACH), 0.6f); // not before Change
    Brain().EV_ChangeCurrentObj();
    EXPECT_FLOAT_EQ(infilt->fValStored(cip::Infilt::fSummerACH), 0.0f);
    EXPECT_FLOAT_EQ(infilt->fValStored(cip::Infilt::fWinterACH), 0.3f);
    EXPECT_EQ(infilt->iProps(cip::Infilt::iExhaust), 400);
}

// People suggestions by application: the number of people from the floors' area (halves
// to even), the fresh air per person and what it comes to, the activity; advice where the
// catalogue has no figure, and advice 6 while the job has no floor.
TEST_F(CommercialListEvents, PeopleSuggestionsFollowTheApplication) {
    auto job = AddCalculatedJob();
    const QString sAddFloor =
        "If you add a Floor component first,\r\nI can help you with the number of people.";
    Template(kPeople, job);
    PanelControls::People& c = C().people;
    for (int32_t lApp : {16, 31, 0}) {
        CItemScreen::SelectListByItemData(*c.lstApplication, lApp);
        EXPECT_TRUE(c.lblPeopleAdvice->Visible()) << lApp;
        EXPECT_FALSE(c.lblSugPeople->Visible()) << lApp;
        EXPECT_EQ(c.lblPeopleAdvice->Caption(), sAddFloor) << lApp;
    }

    Add(job, kFloor, "Floor", [](CItem& arItem) { arItem.rAreaInfo()->SetfArea(250); });
    Template(kPeople, job);
    const struct {
        int32_t lApp;
        const char* sPeople; // "" : advice instead
        const char* sPeopleAdvice;
        const char* sFAPer;
        const char* sFAAdvice;
        const char* sActivity; // "" : hidden
    } rows[] = {
        // 250 / 100 = 2.5: 2.
        {16, "2 ", "", "20 ", "", "Seated, very light work "},
        {6, "18 ", "", "20 ", "", "Seated, eating "},
        {31, "", "The number of people is not\r\nrelated to the floor area.", "",
         "Fresh air is usually brought\r\nin near exhaust hood. Be sure\r\nto pressurize the "
         "dining area",
         "Light bench work "},
        {39, "", "Suggestion: use 75% seating\r\nplus 4 per court", "25 ", "",
         "Sports or very heavy work "},
        {0, "", "Quorvent has no suggestions\r\nfor the number of people.", "",
         "I have no suggestions for fresh air\r\nintake for this type of application", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lApp);
        CItemScreen::SelectListByItemData(*c.lstApplication, r.lApp);
        const bool bPeople = *r.sPeople != 0;
        EXPECT_EQ(c.lblSugPeople->Visible(), bPeople);
        EXPECT_EQ(c.lblFloorArea->Visible(), bPeople);
        EXPECT_EQ(c.lblPeopleAdvice->Visible(), !bPeople);
        if (bPeople) {
            EXPECT_EQ(c.lblFloorArea->Caption(), "250 ");
            EXPECT_EQ(c.lblSugPeople->Caption(), r.sPeople);
            EXPECT_EQ(c.txtPeople->Text(), r.sPeople); // a template takes it
        } else {
            EXPECT_EQ(c.lblPeopleAdvice->Caption(), r.sPeopleAdvice);
        }
        const bool bFA = *r.sFAPer != 0;
        EXPECT_EQ(c.lblFAPer->Visible(), bFA);
        EXPECT_EQ(c.lblSugFA->Visible(), bFA);
        EXPECT_EQ(c.lblFAAdvice->Visible(), !bFA);
        if (bFA) {
            EXPECT_EQ(c.lblFAPer->Caption(), r.sFAPer);
            const int32_t lNeed =
                CCleaner().lClng(r.sFAPer) * CCleaner().lClng(c.txtPeople->Text());
            EXPECT_EQ(c.lblSugFA->Caption(), plat::sFormatLng(lNeed, false));
            EXPECT_EQ(c.txtFA->Text(), c.lblSugFA->Caption());
        } else {
            EXPECT_EQ(c.lblFAAdvice->Caption(), r.sFAAdvice);
        }
        EXPECT_EQ(c.lblSugAct->Visible(), *r.sActivity != 0);
        if (*r.sActivity) {
            EXPECT_EQ(c.lblSugAct->Caption(), r.sActivity);
            EXPECT_EQ(sChosen(*c.cmbAct) + " ", r.sActivity);
        }
    }
}

// The fresh-air requirement as the number of people changes: from the chosen application's
// own air per person (never a caption left from another application), formed in 64 bits,
// into the fresh-air box for a template only.
TEST_F(CommercialListEvents, FreshAirRequirementFollowsThePeople) {
    auto job = AddCalculatedJob();
    Template(kPeople, job);
    PanelControls::People& c = C().people;
    CItemScreen::SelectListByItemData(*c.lstApplication, 21); // 20 CFM a person
    const struct {
        const char* sPeople;
        const char* sNeed;
    } rows[] = {
        {"10", "200 "},
        {"", "0 "},
        {"107,374,182", "2,147,483,640 "},
        // Beyond 32 bits: no figure, and the box keeps the last one.
        {"107,374,183", ""},
        {"200,000,000", ""},
    };
    QString sBox;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.sPeople);
        c.txtPeople->SetText(r.sPeople);
        EXPECT_EQ(c.lblSugFA->Caption(), r.sNeed);
        if (*r.sNeed)
            sBox = r.sNeed;
        EXPECT_EQ(c.txtFA->Text(), sBox);
    }

    // An application with advice for the fresh air: no requirement, the box left alone,
    // although the per-person label still reads 20.
    c.txtPeople->SetText("10");
    ASSERT_EQ(c.txtFA->Text(), "200 ");
    CItemScreen::SelectListByItemData(*c.lstApplication, 31);
    EXPECT_TRUE(c.lblFAAdvice->Visible());
    c.txtPeople->SetText("12");
    EXPECT_EQ(c.lblSugFA->Caption(), "");
    EXPECT_EQ(c.txtFA->Text(), "200 ");

    // A component: the requirement beside the box, the box its own.
    CItemScreen::SelectListByItemData(*c.lstApplication, 21);
    c.txtFA->SetText("150");
    Brain().EV_AddCurrentObj();
    std::shared_ptr<CItem> people;
    for (const auto& p : Store().rBldg())
        people = p;
    ASSERT_EQ(people->iType(), kPeople);
    Show(people);
    EXPECT_EQ(c.txtPeople->Text(), "12 ");
    EXPECT_EQ(c.lblSugFA->Caption(), "240 ");
    c.txtPeople->SetText("30");
    EXPECT_EQ(c.lblSugFA->Caption(), "600 ");
    EXPECT_EQ(c.txtFA->Text(), "150 ");
    EXPECT_EQ(people->iProps(cip::People::iQuantity), 12);
}

// A click in a list of the Time, Duct, Skylight or Window panel, or in the Design
// panel's relative humidity, only marks the component as changed: Change turns red, the
// component and the panel's other lists stay as they were.
TEST_F(CommercialListEvents, PlainListsOnlyMarkTheEdit) {
    auto job = AddCalculatedJob();
    auto wall = Add(job, kWall, "Wall");
    auto ceiling = Add(job, kCeiling, "Roof");
    auto window = Add(wall, kWindow, "Window");
    auto skylight = Add(ceiling, kSkylight, "Skylight");
    auto duct = Add(job, kDuct, "Duct");
    std::shared_ptr<CItem> design, time;
    for (const auto& p : Store().rBldg()) {
        if (p->iType() == kDesign)
            design = p;
        if (p->iType() == kTime)
            time = p;
    }
    using Lists = std::vector<plat::ListControl*>;
    const struct {
        std::shared_ptr<CItem> item;
        std::function<Lists(PanelControls&)> lists;
    } rows[] = {
        {time, [](PanelControls& c) { return Lists{c.time.lstTime}; }},
        {duct,
         [](PanelControls& c) {
             return Lists{c.duct.cmbPerc[1], c.duct.cmbLoc[2]};
         }},
        {skylight,
         [](PanelControls& c) {
             return Lists{c.skylight.lstType, c.skylight.lstTreatment};
         }},
        {window,
         [](PanelControls& c) {
             return Lists{c.window.lst[0], c.window.lst[4]};
         }},
        {design, [](PanelControls& c) { return Lists{c.design.cmbRH}; }},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(r.item);
        SCOPED_TRACE(r.item->iType());
        for (plat::ListControl* pList : r.lists(C())) {
            Show(r.item);
            ASSERT_NE(Main().cmdACD()(1).BackColor(), plat::vbRed);
            const std::shared_ptr<CItem> before = r.item->rCopyConstructor();
            std::vector<int> aShown;
            for (plat::ListControl* p : r.lists(C()))
                aShown.push_back(p->ListIndex());
            pList->SetListIndex(
                pList->ListIndex() == pList->ListCount() - 1 ? 0 : pList->ListCount() - 1);
            EXPECT_EQ(Main().cmdACD()(1).BackColor(), plat::vbRed) << pList->Tag().toStdString();
            size_t k = 0;
            for (plat::ListControl* p : r.lists(C())) {
                if (p != pList) {
                    EXPECT_EQ(p->ListIndex(), aShown[k]) << p->Tag().toStdString();
                }
                ++k;
            }
            for (int16_t i = 0; i < before->iIPropsCount(); ++i)
                EXPECT_EQ(r.item->iProps(i), before->iProps(i)) << i;
        }
    }
}

// Another state loads its cities with the first one chosen and turns "Use this set ->"
// red; neither list marks the component as changed, which keeps its design values.
TEST_F(CommercialListEvents, StateListLoadsItsCitiesOnly) {
    auto job = AddCalculatedJob();
    std::shared_ptr<CItem> design;
    for (const auto& p : Store().rBldg())
        if (p->iType() == kDesign)
            design = p;
    ASSERT_TRUE(design);
    Show(design);
    PanelControls::Design& c = C().design;
    ASSERT_EQ(c.cmdUseThisSet->BackColor(), plat::vbButtonFace);
    const QString sCityBefore = sChosen(*c.cmbCity);
    const int32_t lSummer = design->iProps(cip::Design::iSummerOut);
    c.cmbState->SetListIndex(c.cmbState->ListIndex() == 0 ? 1 : 0);
    EXPECT_EQ(c.cmdUseThisSet->BackColor(), 255);
    EXPECT_EQ(c.cmbCity->ListIndex(), 0);
    EXPECT_NE(sChosen(*c.cmbCity), sCityBefore);
    EXPECT_NE(Main().cmdACD()(1).BackColor(), plat::vbRed);
    EXPECT_EQ(design->iProps(cip::Design::iSummerOut), lSummer);
}

// Typing in the fixtures box of the last Lights row computes that row and the total.
TEST_F(CommercialListEvents, FixturesOfTheLastLightsRow) {
    namespace li = cip::Lights;
    auto job = AddCalculatedJob();
    Template(kLights, job);
    PanelControls::Lights& l = C().lights;
    CItemScreen::SelectListByItemData(*l.cmbType[2], li::iIncandescent);
    l.cmbWatts[2]->SetText("100");
    l.cmbBulbs[2]->SetText("1");
    for (const char* sFixtures : {"3", "7"}) {
        l.txtFixtures[2]->SetText(sFixtures);
        const QString sLoad =
            plat::sFormatLng(plat::lCLng(3.4 * 100.0 * CCleaner().lClng(sFixtures)), true);
        EXPECT_EQ(l.lblLoad[2]->Caption(), sLoad) << sFixtures;
        EXPECT_EQ(l.lblTotal->Caption(), sLoad) << sFixtures;
    }
    EXPECT_EQ(Main().cmdACD()(0).BackColor(), plat::vbRed);
}

// The Lights and Misc rows' numbers take their shown form when the user leaves their box
// (the main window's event, through the controller); another panel's number box keeps
// what was typed.
TEST_F(CommercialListEvents, LightsAndMiscNumbersTakeTheirShownFormWhenLeft) {
    auto job = AddCalculatedJob();
    auto wall = Add(job, kWall, "N Wall");
    struct Case {
        int iType;
        const std::shared_ptr<CItem>* pOwner;
        plat::ComboBox* (*box)(PanelControls&);
        const char* sTyped;
        const char* sShown;
    };
    const Case cases[] = {
        {kLights, &job, [](PanelControls& c) { return c.lights.cmbWatts[0]; }, "1200", "1,200 "},
        {kLights, &job, [](PanelControls& c) { return c.lights.cmbBulbs[2]; }, "3", "3 "},
        {kLights, &job, [](PanelControls& c) { return c.lights.cmbBulbs[1]; }, "0", ""},
        {kMisc, &job, [](PanelControls& c) { return c.misc.cmbQuantity[0]; }, "1500", "1,500 "},
        {kMisc, &job, [](PanelControls& c) { return c.misc.cmbQuantity[2]; }, "2.5", "2.5 "},
        {kDoor, &wall, [](PanelControls& c) { return c.door.cmbQ; }, "1200", "1200"},
    };
    for (const Case& c : cases) {
        Template(c.iType, *c.pOwner);
        plat::ComboBox* pBox = c.box(C());
        ASSERT_NE(pBox, nullptr) << c.iType;
        pBox->SetText(c.sTyped);
        Main().cmb().Events().LostFocus(pBox->Index());
        EXPECT_EQ(pBox->Text().toStdString(), c.sShown) << pBox->Tag().toStdString();
    }

    // The volume widget's boxes keep their decimals when left, and the plus adds what they
    // show.
    Template(kInfilt, job);
    CVolume& vol = Kit().rVolume();
    ASSERT_EQ(vol.iMode(), 2);
    const struct {
        plat::TextBox* pBox;
        const char* sTyped;
        const char* sShown;
    } volumeCases[] = {
        {vol.rTxtVolume(), "2000.5", "2,000.5 "},
        {vol.rTxtArea(), "100", "100 "},
        {vol.rTxtHeight(), "10.5", "10.5 "},
    };
    for (const auto& c : volumeCases) {
        c.pBox->SetText(c.sTyped);
        Main().txtB().Events().LostFocus(c.pBox->Index());
        EXPECT_EQ(c.pBox->Text().toStdString(), c.sShown) << c.sTyped;
    }
    vol.rVolCmdPlus()->Press();
    EXPECT_EQ(vol.rTxtVolume()->Text(), QStringLiteral("3,050.5 "));
}

// A double-click on a label of the volume widget reaches the volume widget, wherever the
// area widget stands.
TEST_F(CommercialListEvents, VolumeLabelDoubleClickClearsItsEntry) {
    auto job = AddCalculatedJob();
    Template(kInfilt, job);
    CVolume& vol = Kit().rVolume();
    vol.fVolume(12000);
    ASSERT_FLOAT_EQ(vol.fVolume(), 12000);
    plat::Label* pLabel = vol.rLblVolume();
    ASSERT_NE(pLabel, nullptr);
    Brain().EV_lblPlainDblClick(*pLabel);
    EXPECT_FLOAT_EQ(vol.fVolume(), 0);
}

} // namespace
} // namespace commtest

namespace commtest {
namespace {

// Every panel of the program, in each state its leading lists give it (each entry of the
// first list, and with it each of the second), in a large window, the smallest normal one
// and on a "Low" screen: no shown control covers another, none reaches out of its frame.
TEST_F(CommercialListEvents, NoShownControlCoversAnotherOnAnyPanel) {
    auto job = AddCalculatedJob();
    frmMain& f = Main();
    const auto check = [&](const char* asWindow) {
        for (int type = kCeiling; type <= kWindow; ++type) {
            Template(type, job);
            plat::Frame* pFrame = Screen().CWrFrame(type);
            ASSERT_NE(pFrame, nullptr) << type;
            PanelControls& c = C();
            std::pair<plat::ListBox*, plat::ListBox*> lead{};
            switch (type) {
            case kCeiling:
                lead = {c.ceiling.lstType, c.ceiling.lstConstr};
                break;
            case kFloor:
                lead = {c.floor.lstLoc, c.floor.lstType};
                break;
            case kPartition:
                lead = {c.partition.lstConstr, c.partition.lstFinish};
                break;
            case kWall:
                lead = {c.wall.lstType, c.wall.lstInsul};
                break;
            case kDoor:
                lead = {c.door.lstType, c.door.lstConstr};
                break;
            default:
                break;
            }
            const auto faults = [&](const QString& asState) {
                for (const std::string& s : layoutchecks::Faults(*pFrame))
                    ADD_FAILURE() << asWindow << ", type " << type << " " << asState.toStdString()
                                  << ": " << s;
            };
            if (!lead.first) {
                faults(QString());
                continue;
            }
            for (int i = 0; i < lead.first->ListCount(); ++i) {
                lead.first->SetListIndex(i);
                for (int j = 0; j < lead.second->ListCount(); ++j) {
                    lead.second->SetListIndex(j);
                    faults(lead.first->List(i) + " / " + lead.second->List(j));
                }
            }
        }
    };
    layoutchecks::AtEveryWindowSize(f, check);
}

} // namespace
} // namespace commtest

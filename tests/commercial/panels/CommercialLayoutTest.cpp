// The commercial panels' layouts: the rules that place one control from another, at 15
// and 12 twips per pixel, on a "Low" screen, on a short main window and on a frame too
// small for its panel.

#include "PanelPartsC.h"

#include "commercial/panels/TempDiffC.h"
#include "platform/widgets/Line.h"
#include "support/DesignListChecks.h"
#include "ui/CTempDiff.h"
#include "ui/PanelGrid.h"

#include <QFontMetrics>
#include <QRectF>
#include <QSize>
#include <QWidget>

namespace {

using P = PanelControls;
using PanelGrid::X;
using PanelGrid::Y;

float Bottom(const plat::Control& arCtl) {
    return arCtl.Top() + arCtl.Height();
}

class Layout : public PanelFixture<PanelPartsC> {};

TEST_F(Layout, TempDiffCaptionFollowsTheTypeInViewAndSplitsTheWidthEvenly) {
    auto td = CTempDiff::rLoadTD(mMain, mRunTimeUI, {}, Frame(ctWall));
    struct Case {
        int iType; // -1: nothing in view
        const char* caption;
        const char* tag;
    } cases[] = {
        {ctCeiling, "4. Enter actual temperature difference.", "CeilingTD"},
        {ctFloor, "5. Enter actual temperature difference.", "FloorTD"},
        {ctDoor, "5. Enter actual temperature difference.", "FloorTD"}, // kept from before
        {ctPartition, "5. Enter actual temperature difference.", "PartitionTD"},
        {ctWall, "5. Enter actual temperature difference.", "PartitionTD"},
        {-1, "5. Enter actual temperature difference.", "FloorTD"},
    };
    for (const Case& c : cases) {
        const CItem* pInView = c.iType < 0 ? nullptr : &Item(c.iType);
        DrawTempDiffC(*td, pInView, 100, 200, 1000, Frame(ctWall));
        EXPECT_EQ(td->rCaption()->Caption(), QString::fromLatin1(c.caption)) << c.iType;
        EXPECT_EQ(td->rCaption()->Tag(), QString::fromLatin1(c.tag)) << c.iType;
    }
    EXPECT_FLOAT_EQ(td->rWinterList()->Width(), 490);
    EXPECT_FLOAT_EQ(td->rSummerList()->Width(), 490);
    EXPECT_FLOAT_EQ(td->rSummerList()->Left(), 510);
    EXPECT_FLOAT_EQ(td->rTempDiffFra()->Left(), 100);
    EXPECT_FLOAT_EQ(td->rTempDiffFra()->Height(), Bottom(*td->rSummerList()));
}

// Below 7800 twips of main window (one pixel less is 7785 at 15 twips a pixel) the
// ceiling's gaps share out the frame's spare height.
TEST_F(Layout, CeilingSmallGapStartsBelow7800Twips) {
    mModel.rAppWide().rDefaultObjs().Add(
        std::make_shared<CItem>(mModel, ctWall, QStringLiteral("K13")), QStringLiteral("K13"));
    const plat::Frame& f = *Frame(ctCeiling);
    P::Ceiling& c = C().ceiling;
    mMain.SetHeight(7800);
    Show(ctCeiling);
    EXPECT_FLOAT_EQ(c.lblStep[0]->Top(), Y(f, 3));
    const double dHH = mMain.TextHeight(QStringLiteral("HH"));
    // The normal layout keeps five text lines for the construction list.
    EXPECT_EQ(c.lblStep[3]->Top(), plat::lCLng(c.lstConstr->Top() + Y(f, 5) + 5 * dHH + 20));
    EXPECT_FLOAT_EQ(c.pTD->rTempDiffFra()->Top(), c.lblStep[3]->Top());
    EXPECT_FLOAT_EQ(c.lblStep[4]->Top(), c.lblStep[1]->Top());
    EXPECT_FLOAT_EQ(c.lblStep[4]->Left(), X(f, 97) - X(f, 43));
    EXPECT_FALSE(mModel.rAppWide().rDefaultObjs().Item(QStringLiteral("K13"))->CWbNeedsRedraw());

    mMain.SetHeight(7785);
    mPanels.DrawControls(ctCeiling);
    EXPECT_FLOAT_EQ(c.lblStep[0]->Top(), Y(f, 1));
    const float G1 = c.lblStep[1]->Top() - Bottom(*mArea.rPicArea());
    EXPECT_FLOAT_EQ(c.lblStep[2]->Top(), Bottom(*c.lstType) + G1);
    // The construction list's real bottom leads to step 4.
    EXPECT_FLOAT_EQ(c.lblStep[3]->Top(), Bottom(*c.lstConstr) + G1);
    // Every other panel is laid out anew at its next showing.
    EXPECT_TRUE(mModel.rAppWide().rDefaultObjs().Item(QStringLiteral("K13"))->CWbNeedsRedraw());

    // Another type in view on the short window keeps the normal layout.
    mController.pInView = &Item(ctWall);
    mPanels.DrawControls(ctCeiling);
    EXPECT_FLOAT_EQ(c.lblStep[0]->Top(), Y(f, 3));
}

TEST_F(Layout, CeilingSmallGapOnAFrameTooShortClosesUpWithoutNegativeSizes) {
    mMain.SetHeight(5000);
    Frame(ctCeiling)->Move(0, 0, 9360, 2400);
    Show(ctCeiling);
    P::Ceiling& c = C().ceiling;
    const float G1 = c.lblStep[1]->Top() - Bottom(*mArea.rPicArea());
    EXPECT_LT(G1, 0);
    EXPECT_FLOAT_EQ(c.lblStep[2]->Top(), Bottom(*c.lstType) + G1);
}

TEST_F(Layout, PartitionStepsFollowTheConstructionList) {
    Show(ctPartition);
    const plat::Frame& f = *Frame(ctPartition);
    P::Partition& c = C().partition;
    // The panel's own step 1 captions the area widget, which shows no step label.
    EXPECT_FLOAT_EQ(mArea.rPicArea()->Top(), c.lblStep[0]->Top() + CRunTimeUI::lLblHt());
    EXPECT_FALSE(mArea.rStepLabel()->Visible());
    EXPECT_TRUE(mArea.rPicArea()->Visible());
    EXPECT_FLOAT_EQ(c.lblStep[1]->Top(), Bottom(*mArea.rPicArea()) + Y(f, 10));
    EXPECT_FLOAT_EQ(c.lblStep[2]->Top(), Bottom(*c.lstConstr) + Y(f, 10));
    EXPECT_FLOAT_EQ(c.lblStep[3]->Left(), X(f, 55));
    EXPECT_FLOAT_EQ(c.lblStep[3]->Width(), X(f, 42));
    EXPECT_FLOAT_EQ(c.pTD->rTempDiffFra()->Left(), X(f, 55));
    EXPECT_FLOAT_EQ(c.pTD->rTempDiffFra()->Top(), c.lblStep[2]->Top());
}

TEST_F(Layout, FloorGapsTightenOnlyWithThePerimeterOnAShortWindow) {
    const plat::Frame& f = *Frame(ctFloor);
    P::Floor& c = C().floor;
    struct Case {
        float fHeight;
        bool bPerim;
        int32_t lGapPercent;
    } cases[] = {{7290, true, 2}, {7290, false, 5}, {7305, true, 5}};
    for (const Case& k : cases) {
        mMain.SetHeight(k.fHeight);
        mPerim.bPerimVisible(k.bPerim);
        Show(ctFloor);
        EXPECT_FLOAT_EQ(c.lblStep[1]->Top(), Bottom(*mArea.rPicArea()) + Y(f, k.lGapPercent))
            << k.fHeight << " " << k.bPerim;
        EXPECT_FLOAT_EQ(c.lblStep[4]->Top(), Bottom(*c.lstType) + Y(f, k.lGapPercent));
        EXPECT_FLOAT_EQ(mPerim.rPicPerim()->Top(), c.lblStep[4]->Top() + CRunTimeUI::lLblHt());
    }
    EXPECT_FLOAT_EQ(c.pTD->rTempDiffFra()->Left(), X(f, 97) - X(f, 43));
}

TEST_F(Layout, WallStep4KeepsThePlaceOfTheFirstInsulationList) {
    Show(ctWall);
    P::Wall& c = C().wall;
    const float fTop = c.lblStep[3]->Top();
    c.lstType->SetListIndex(3);
    mPanels.rLists().LoadListBox(ctWall, *c.lstInsul);
    mPanels.DrawControls(ctWall);
    EXPECT_FLOAT_EQ(c.lblStep[3]->Top(), fTop);
    const plat::Frame& f = *Frame(ctWall);
    EXPECT_FLOAT_EQ(c.lblStep[2]->Left(), X(f, 60));
    EXPECT_FLOAT_EQ(c.lblStep[2]->Width(), X(f, 37));
}

TEST_F(Layout, WindowColumnsEndLevel) {
    Show(ctWindow);
    P::Window& c = C().window;
    EXPECT_FLOAT_EQ(c.lst[1]->Height(), c.lst[3]->Height());
    EXPECT_FLOAT_EQ(Bottom(*c.lst[4]), Bottom(*c.lst[3]));
    EXPECT_FLOAT_EQ(c.lblStep[1]->Height(), 2.0f * CRunTimeUI::lLblHt());
    const plat::Frame& f = *Frame(ctWindow);
    EXPECT_FLOAT_EQ(c.lblStep[3]->Left(), X(f, 3) + X(f, 24) + X(f, 3));
}

// "Summer" and "Winter" under the temperature boxes show whole: each caption is at least
// as wide as its text inside its border, centred under its box, and the two never overlap.
TEST_F(Layout, DesignSeasonCaptionsShowWhole) {
    Show(ctDesign);
    P::Design& c = C().design;
    const std::pair<plat::Label*, plat::TextBox*> pairs[] = {{c.lblOutSummer, c.txtOutSummer},
                                                             {c.lblOutWinter, c.txtOutWinter},
                                                             {c.lblInSummer, c.txtInSummer},
                                                             {c.lblInWinter, c.txtInWinter}};
    for (const auto& [pLabel, pBox] : pairs) {
        const QWidget* pWidget = pLabel->Widget();
        const int iText = QFontMetrics(pWidget->font()).horizontalAdvance(pLabel->Caption());
        EXPECT_GE(pWidget->contentsRect().width(), iText) << pLabel->Caption().toStdString();
        EXPECT_NEAR(pLabel->Left() + pLabel->Width() / 2, pBox->Left() + pBox->Width() / 2, 15)
            << pLabel->Caption().toStdString();
    }
    EXPECT_LE(c.lblOutSummer->Left() + c.lblOutSummer->Width(), c.lblOutWinter->Left());
    EXPECT_LE(c.lblInSummer->Left() + c.lblInSummer->Width(), c.lblInWinter->Left());
}

// The city list shows every city name whole, on the largest panel and on the panel of a
// 640 x 480 screen ("Savannah-Travis" was cut to "Savannah-Trav" there).
TEST_F(Layout, DesignEveryCityNameShowsWhole) {
    for (const QSize frame :
         {QSize(CRunTimeUI::kMaxFrameWidth, CRunTimeUI::kMaxFrameHeight), QSize(7050, 4800)}) {
        SCOPED_TRACE(frame.width());
        Frame(ctDesign)->Move(0, 0, static_cast<float>(frame.width()),
                              static_cast<float>(frame.height()));
        Show(ctDesign);
        P::Design& c = C().design;
        ExpectEveryCityNameWhole(*c.cmbState, *c.cmbCity, *c.fraCity, mDesign);
    }
}

TEST_F(Layout, DoorHelpAreasSurroundTheirCombos) {
    Show(ctDoor);
    P::Door& c = C().door;
    const plat::Frame& f = *Frame(ctDoor);
    const int32_t g = Y(f, 5);
    const int32_t L = CRunTimeUI::lLblHt();
    EXPECT_FLOAT_EQ(c.lblQArea->Left(), c.cmbQ->Left() - g / 2.0f);
    EXPECT_FLOAT_EQ(c.lblQArea->Top(), c.cmbQ->Top() - g);
    EXPECT_FLOAT_EQ(c.lblQArea->Width(), c.cmbQ->Width() + g);
    EXPECT_FLOAT_EQ(c.lblQArea->Height(), static_cast<float>(L + 2 * g));
    EXPECT_FLOAT_EQ(c.cmbOpens->Top(), c.lblStep[4]->Top() + 2.0f * L);
    EXPECT_FLOAT_EQ(c.lblStep[4]->Top(), Bottom(*c.lstStorm) + g);
}

TEST_F(Layout, LightsColumnsMoveWithTheSigns) {
    Show(ctLights);
    P::Lights& c = C().lights;
    const plat::Frame& f = *Frame(ctLights);
    const int32_t S = X(f, 1);
    const int32_t W = X(f, 15);
    const float WL = X(f, 3) + X(f, 20) + S;
    EXPECT_FLOAT_EQ(c.cmbWatts[0]->Left(), WL);
    EXPECT_FLOAT_EQ(c.lblTimes1[0]->Left(), WL + W + S);
    EXPECT_FLOAT_EQ(c.cmbBulbs[0]->Left(), plat::lCLng(c.lblTimes1[0]->Width() + WL + W + 2 * S));
    EXPECT_FLOAT_EQ(c.lblLoad[0]->Top() - c.txtFixtures[0]->Top(),
                    plat::lCLng(c.lblEquals[0]->Height() - c.txtFixtures[0]->Height()));
    // Rows one combo height and a row gap apart; the sum line under row 2's load.
    EXPECT_FLOAT_EQ(c.cmbType[1]->Top() - c.cmbType[0]->Top(),
                    plat::lCLng(c.cmbType[0]->Height() + Y(f, 4)));
    EXPECT_FLOAT_EQ(c.linSum->X1(), c.lblLoad[0]->Left());
    EXPECT_FLOAT_EQ(c.linSum->X2() - c.linSum->X1(), c.lblLoad[0]->Width());
    // The help area reaches from half a gap above the head to half a gap below row 2.
    EXPECT_FLOAT_EQ(c.lblWattsArea->Top(), c.lblHead[1]->Top() - Y(f, 4) / 2.0f);
    EXPECT_FLOAT_EQ(Bottom(*c.lblWattsArea), Bottom(*c.cmbWatts[2]) + Y(f, 4) / 2.0f);
}

TEST_F(Layout, MiscCellsShiftByTheSignAgainstTheList) {
    Show(ctMisc);
    P::Misc& c = C().misc;
    const plat::Frame& f = *Frame(ctMisc);
    const int32_t dy = plat::lCLng(c.lblEquals[0]->Height() - c.cmbItem[0]->Height());
    for (size_t r = 0; r < 3; ++r)
        EXPECT_FLOAT_EQ(c.lblSensibleCell[r]->Top(), c.cmbQuantity[r]->Top() + dy) << r;
    EXPECT_FLOAT_EQ(c.cmbItem[0]->Left(),
                    plat::lCLng(X(f, 3) + X(f, 15) + X(f, 1) + c.lblTimes[0]->Width() + X(f, 1)));
    EXPECT_FLOAT_EQ(c.lblTotals->Left() + c.lblTotals->Width(),
                    c.cmbItem[0]->Left() + c.cmbItem[0]->Width());
    EXPECT_FLOAT_EQ(c.lblTotalSensible->Top(), c.lblTotals->Top());
    EXPECT_FLOAT_EQ(Bottom(*c.lblItemArea), c.lblOther->Top());
}

TEST_F(Layout, PeopleValuesShareAColumn) {
    Show(ctPeople);
    P::People& c = C().people;
    for (plat::Control* p : std::initializer_list<plat::Control*>{c.lblSugPeople, c.txtPeople,
                                                                  c.lblFAPer, c.lblSugFA, c.txtFA})
        EXPECT_FLOAT_EQ(p->Left(), c.lblFloorArea->Left());
    EXPECT_FLOAT_EQ(c.cmbAct->Left() + c.cmbAct->Width(),
                    plat::lCLng(c.lblSugPeople->Left() + c.lblSugPeople->Width()));
    EXPECT_FLOAT_EQ(c.linFirst->Y1(), c.linFirst->Y2());
    EXPECT_GT(c.linFirst->Y1(), Bottom(*c.txtPeople));
    EXPECT_LT(c.linFirst->Y1(), c.lblFAPerCap->Top());
}

// Every caption of the fresh-air block stands clear of the three value boxes, on a frame
// of the largest size and on the frame a 640 x 480 screen gives, where "This works out to a
// fresh air requirement of:" reaches into the value column.
TEST_F(Layout, PeopleFreshAirCaptionsClearTheValueBoxes) {
    for (const QSize frame :
         {QSize(CRunTimeUI::kMaxFrameWidth, CRunTimeUI::kMaxFrameHeight), QSize(7050, 4800)}) {
        SCOPED_TRACE(frame.width());
        Frame(ctPeople)->Move(0, 0, static_cast<float>(frame.width()),
                              static_cast<float>(frame.height()));
        Show(ctPeople);
        P::People& c = C().people;
        const auto rect = [](const plat::Control* p) {
            return QRectF(p->Left(), p->Top(), p->Width(), p->Height());
        };
        for (const plat::Label* pCaption : {c.lblFAPerCap, c.lblFAPerUnit, c.lblSugFACap,
                                            c.lblSugFAUnit, c.lblFACap, c.lblFAUnit}) {
            for (const plat::Control* pBox :
                 std::initializer_list<const plat::Control*>{c.lblFAPer, c.lblSugFA, c.txtFA})
                EXPECT_FALSE(rect(pCaption).intersects(rect(pBox)))
                    << pCaption->Caption().toStdString() << " crosses a box at " << pBox->Top();
        }
    }
}

// --- Other screens

struct ScreenCase {
    int iTwipsPerPixel;
    int iWidthPixels;
};

class LayoutOnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LayoutOnScreen, JobBoxesAreSizedInPixels) {
    PanelWindow<PanelPartsC> w(GetParam().iTwipsPerPixel, GetParam().iWidthPixels);
    w.Show(ctJob);
    P::Job& c = w.C().job;
    const int t = GetParam().iTwipsPerPixel;
    const float wb = 271.0f * t;
    EXPECT_FLOAT_EQ(c.txt[0]->Width(), wb);
    EXPECT_FLOAT_EQ(c.txt[0]->Height(), 19.0f * t);
    EXPECT_FLOAT_EQ(c.txt[1]->Width(), 800);
    EXPECT_FLOAT_EQ(c.txt[8]->Width(), wb - 800 - 10.0f * t);
    EXPECT_FLOAT_EQ(c.txt[8]->Left(), c.txt[1]->Left() + 800 + 10.0f * t);
    EXPECT_FLOAT_EQ(c.txt[7]->Height(), 1000);
    EXPECT_FLOAT_EQ(c.txt[1]->Top() - c.txt[0]->Top(), 29.0f * t);
    if (t == 12) {
        EXPECT_FLOAT_EQ(c.txt[8]->Width(), 2332);
    }
}

TEST_P(LayoutOnScreen, DuctHeadsGoOnTwoLinesOnALowScreen) {
    PanelWindow<PanelPartsC> w(GetParam().iTwipsPerPixel, GetParam().iWidthPixels);
    w.Show(ctDuct);
    P::Duct& c = w.C().duct;
    const bool bLow = CRunTimeUI::sGetScreenRes() == QLatin1String("Low");
    EXPECT_EQ(c.lblSorR->Caption(),
              bLow ? QStringLiteral("Supply or\r\nReturn") : QStringLiteral("Supply or Return"));
    for (plat::Label* p : {c.lblPerc, c.lblLoc, c.lblInsul})
        EXPECT_FLOAT_EQ(p->Height(), c.lblSorR->Height());
    const float fLine = CRunTimeUI::lLblHt();
    // Two text lines on a "Low" screen, one elsewhere.
    const float fText = w.mMain.TextHeight(QStringLiteral("H"));
    EXPECT_EQ(c.lblSorR->Height() > 1.5f * fText, bLow);
    const plat::Frame& f = *w.Frame(ctDuct);
    EXPECT_FLOAT_EQ(c.cmbPerc[0]->Top(),
                    plat::lCLng(Y(f, 8) + fLine + c.lblPerc->Height() + Y(f, 4)));
    // The insulation column ends at X(98); the location column fills the space between.
    EXPECT_FLOAT_EQ(c.lblInsul->Left(), plat::lCLng(X(f, 98) - c.lblInsul->Width()));
    EXPECT_FLOAT_EQ(c.lblLoc->Left() + c.lblLoc->Width() + X(f, 1), c.lblInsul->Left());
    EXPECT_FLOAT_EQ(c.lblLocArea->Height(), c.cmbPerc[3]->Top());
}

// 640 pixels at 15 twips: the 9600-twip "Low" screen.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutOnScreen,
                         ::testing::Values(ScreenCase{15, 1024}, ScreenCase{12, 1024},
                                           ScreenCase{15, 640}));

TEST(LayoutLow, CeilingSmallGapShortensTheAreaPictureOnALowScreen) {
    for (int iWidth : {640, 1024}) {
        PanelWindow<PanelPartsC> w(15, iWidth);
        w.mMain.SetHeight(6000);
        w.Show(ctCeiling);
        const float fFull = plat::lCLng(56.0 * 15);
        EXPECT_FLOAT_EQ(w.mArea.rPicArea()->Height(), iWidth == 640 ? fFull - 50 : fFull);
    }
}

// A frame far too small: gaps close up, but no control gets a negative size.
TEST_F(Layout, AVerySmallFrameGivesNoNegativeSize) {
    mMain.SetHeight(2000);
    for (int type = 0; type < CPanelsC::kTypes; ++type) {
        Frame(type)->Move(0, 0, 300, 200);
        Show(type);
    }
    auto check = [](auto& arArray, const char* asName) {
        for (int i = arArray.LBound(); i <= arArray.UBound(); ++i) {
            EXPECT_GE(arArray(i).Width(), 0) << asName << i;
            EXPECT_GE(arArray(i).Height(), 0) << asName << i;
        }
    };
    check(mMain.lblStep(), "lblStep");
    check(mMain.lblPlain(), "lblPlain");
    check(mMain.lst(), "lst");
    check(mMain.cmbS2(), "cmbS2");
    check(mMain.cmb(), "cmb");
    check(mMain.txt(), "txt");
    check(mMain.txt3DRt(), "txt3DRt");
    check(mMain.fraGrouping(), "fraGrouping");
}

} // namespace

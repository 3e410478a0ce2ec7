// The by-room report at its six detail levels and the by-component report in its three
// orders, read back as golden transcripts of the recorded preview, and the small house
// in a real PDF file read back to the point.

#include "ResReportFixture.h"

#include "reports/CPdfSurface.h"

#include "calc/CBldgCalcR.h"
#include "calc/EnumsR.h"
#include "model/CClassWides.h"

namespace {

class ByRoomSmallHouse : public ResReportFixture {
protected:
    ByRoomSmallHouse() { AddOneRoomHouse(); }
};

TEST_F(ByRoomSmallHouse, TotalsOnly) {
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 1);
    const QStringList expected = {
        "Whole House | 18,400  | 2,100  | 20,500  | 45,230 ",
        "====",
        "First Floor | 18,400  | 2,100  | 20,500  | 45,230 ",
        "---- c0",
        "All Rooms | 18,400  | 2,100  | 20,500  | 45,230 ",
        "---- c1",
        "====",
        "Whole House | 18,400  | 2,100  | 20,500  | 45,230 ",
        "====",
    };
    EXPECT_EQ(Body(mPreview.mPaper, "Whole House"), expected);
}

TEST_F(ByRoomSmallHouse, TonnageUnderEachWholeHouseLine) {
    mHost.mbShowTonnage = true;
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 1);
    const QStringList body = Body(mPreview.mPaper, "Whole House");
    ASSERT_EQ(body.size(), 11);
    EXPECT_EQ(body[1], "( 1.5 tons )");
    EXPECT_EQ(body[9], "( 1.5 tons )");
    const SurfaceCall* tons = mPreview.mPaper.Find("( 1.5 tons )");
    // Right-aligned under the total gain (recorded widths: 5 per character, 2.5 a blank).
    EXPECT_NEAR(tons->dX + RecordedWidth(*tons), 467, 0.5);
    EXPECT_EQ(tons->dY, mPreview.mPaper.Find("Whole House")->dY + 12);
}

// A real PDF: the body's words in place, and its text as pdftotext lays it out.
TEST_F(ByRoomSmallHouse, PdfPositions) {
    for (bool tonnage : {false, true}) {
        SCOPED_TRACE(tonnage ? "tonnage" : "no tonnage");
        mHost.mbShowTonnage = tonnage;
        mReporter.SetPdfSurfaceMaker(
            []() -> std::unique_ptr<IReportSurface> { return std::make_unique<CPdfSurface>(); });
        mReporter.EV_ViewReport(ResReportKind::ByRoom, 1);
        CommonDialogQueue dialogs;
        const QString file = mTemp.filePath(tonnage ? "tons.pdf" : "level1.pdf");
        dialogs.ExpectSave(file);
        mReporter.EV_PDF();
        const auto words = PdfWords(file);
        const double down = tonnage ? 12 : 0;
        struct Place {
            const char* sWord;
            int iNth; // 0 the first such word
            double dX;
            double dTop;
            bool bRight;
        };
        const Place places[] = {
            {"Whole", 0, 54, 315, false},      {"18,400", 0, 321, 315, true},
            {"2,100", 0, 394, 315, true},      {"20,500", 0, 467, 315, true},
            {"45,230", 0, 540, 315, true},     {"First", 0, 54, 331 + down, false},
            {"All", 0, 66, 346 + down, false}, {"Whole", 1, 54, 376 + down, false},
            {"Quorvent", 0, 54, 705, false},   {"Load", 0, 0, 718, false},
        };
        for (const Place& p : places) {
            const PdfWord* w = nullptr;
            int seen = 0;
            for (const PdfWord& word : words) {
                if (word.sText == p.sWord && seen++ == p.iNth) {
                    w = &word;
                    break;
                }
            }
            ASSERT_NE(w, nullptr) << p.sWord;
            EXPECT_NEAR(w->yMin, p.dTop, 1.0) << p.sWord;
            // A right-aligned load ends with its trailing blank, which pdftotext leaves
            // out of the word's box (2.5 points in the bold 9-point face).
            if (p.dX != 0) {
                EXPECT_NEAR(p.bRight ? w->xMax + 2.5 : w->xMin, p.dX, 1.0) << p.sWord;
            }
        }
        if (tonnage) {
            const PdfWord* close = FindWord(words, ")");
            ASSERT_NE(close, nullptr);
            EXPECT_NEAR(close->xMax, 467, 1.0); // the tonnage text has no trailing blank
            EXPECT_NEAR(close->yMin, 327, 1.0);
        }
    }
}

// A house with every kind of component a room holds, loads set by hand.
class ByRoomLevels : public ResReportFixture {
protected:
    ByRoomLevels() {
        AddSmallHouse();
        SetIds(*mInfilt, {2, 0, 0});
        mInfilt->SetfVal(ivSummerACH, 0.5f);
        mInfilt->SetfVal(ivWinterACH, 1.2f);
        const auto& c = Codes();
        mZone = Add(c.iZone, "First Floor", mJob);
        auto duct = Add(c.iDuct, "Duct", mZone);
        SetIds(*duct, {2, 1, 3});
        mRoom = Add(c.iRoom, "Living Room", mZone);
        auto slab = Add(c.iFloor, "Slab", mRoom);
        SetIds(*slab, {6, 3, 8});
        SetArea(*slab, 200.0f);
        auto wall = Add(c.iWall, "South wall", mRoom);
        SetIds(*wall, {1, 3, 1, 5});
        SetArea(*wall, 160.0f);
        auto window = Add(c.iWindow, "South window", wall);
        SetIds(*window, {3, 1, 1, 2, 1, 100});
        SetArea(*window, 20.0f);
        auto door = Add(c.iDoor, "Front door", wall);
        SetIds(*door, {1, 2, 1});
        SetArea(*door, 20.0f);
        auto ceiling = Add(c.iCeiling, "Ceiling", mRoom);
        SetIds(*ceiling, {1, 0, 2, 0, 8});
        SetArea(*ceiling, 200.0f);
        auto skylight = Add(c.iSkylight, "Skylight", ceiling);
        SetIds(*skylight, {1, 3, 2, 4, 5});
        SetArea(*skylight, 12.5f);
        auto people = Add(c.iPeople, "People", mRoom);
        people->SetiProps(0, 4);
        auto fireplace = Add(c.iFireplace, "Fireplace", mRoom);
        fireplace->SetiProps(0, 2);
        auto misc = Add(c.iMisc, "Oven", mRoom);
        mBedroom = Add(c.iRoom, "Bedroom", mZone);

        Loads(mJob, 12000, 1000, 6000);
        Loads(mZone, 12000, 1000, 6000);
        Loads(duct, 1500, 0, 600);
        Loads(mRoom, 10000, 1000, 5000);
        mRoom->SetlVal(CBldgCalcR::lsInfLoss, 3000);
        mRoom->SetlVal(CBldgCalcR::lsInfLatent, 400);
        mRoom->SetlVal(CBldgCalcR::lsInfSensible, 300);
        mRoom->SetlVal(CBldgCalcR::lsDuctLoss, 1500);
        mRoom->SetlVal(CBldgCalcR::lsDuctSensible, 600);
        Loads(slab, 861, 0, 0);
        Loads(wall, 672, 0, 227);
        Loads(window, 771, 0, 500);
        Loads(door, 644, 0, 217);
        Loads(ceiling, 462, 0, 238);
        Loads(skylight, 300, 0, 900);
        Loads(people, 0, 800, 920);
        Loads(fireplace, 2000, 0, 0);
        Loads(misc, 0, 0, 1200);
        Loads(mBedroom, 2000, 0, 1000); // no duct loss: no "Duct" line
    }
    std::shared_ptr<CItem> mBedroom;
};

const char* const kInfiltDesc = "- Tightness: Avg.; Winter ACH: 1.2 ; Summer ACH: .5 ";

TEST_F(ByRoomLevels, EachLevelAsGolden) {
    // Level 6 holds every line; the others leave out what their flags say: square feet
    // at levels 2, 4 and 6, each component from 3, selections from 5.
    enum Shown { Always = 1, EachComponent = 3, Selections = 5 };
    struct Line {
        const char* sName;
        const char* sSqFt; // at the square-feet levels; null for none
        const char* sLoads;
        Shown eFrom;
    };
    const Line lines[] = {
        {"Whole House", "200  |  sq.ft.", "6,000  | 1,000  | 7,000  | 12,000 ", Always},
        {"====", nullptr, nullptr, Always},
        {"First Floor", nullptr, "6,000  | 1,000  | 7,000  | 12,000 ", Always},
        {"---- c0", nullptr, nullptr, Always},
        {"Living Room", "200  |  sq.ft.", "5,000  | 1,000  | 6,000  | 10,000 ", Always},
        {"---- c1", nullptr, nullptr, Always},
        {"Infiltration", nullptr, "300  | 400  | 700  | 3,000 ", EachComponent},
        {kInfiltDesc, nullptr, nullptr, Selections},
        {"---- c2", nullptr, nullptr, EachComponent},
        {"Duct", nullptr, "600  | 0  | 600  | 1,500 ", EachComponent},
        {"- Supply below 120; Exposed to outdoor ambient; R-4", nullptr, nullptr, Selections},
        {"---- c2", nullptr, nullptr, EachComponent},
        {"Slab", "200  |  sq.ft.", "0  | 0  | 0  | 861 ", EachComponent},
        {"- Concrete slab on grade; Concrete; 1 in. edge R - 5", nullptr, nullptr, Selections},
        {"---- c2", nullptr, nullptr, EachComponent},
        // The wall's net area: 160 less the window and the door.
        {"South wall", "120  |  sq.ft.", "227  | 0  | 227  | 672 ", EachComponent},
        {"- Wood frame, with sheathing, siding or brick; R-13\t4 in.; none", nullptr, nullptr,
         Selections},
        {"---- c2", nullptr, nullptr, EachComponent},
        {"South window", "20  |  sq.ft.", "500  | 0  | 500  | 771 ", EachComponent},
        {"- Double pane; Wood frame; Clear glass", nullptr, nullptr, Selections},
        {"- Draperies or blinds; Coating: None (clear glass); No outside shading.", nullptr,
         nullptr, Selections},
        {"---- c3", nullptr, nullptr, EachComponent},
        {"Front door", "20  |  sq.ft.", "217  | 0  | 217  | 644 ", EachComponent},
        {"- Wood; Solid; No storm", nullptr, nullptr, Selections},
        {"---- c3", nullptr, nullptr, EachComponent},
        {"Ceiling", "187.5  |  sq.ft.", "238  | 0  | 238  | 462 ", EachComponent},
        {"- Under ventilated attic; R-30 (8 - 9 inch); Light", nullptr, nullptr, Selections},
        {"---- c2", nullptr, nullptr, EachComponent},
        {"Skylight", "12.5  |  sq.ft.", "900  | 0  | 900  | 300 ", EachComponent},
        {"- Single, clear glass; Treatment: Tinted glass or opaque plastic; 60 degrees; Metal "
         "frame",
         nullptr, nullptr, Selections},
        {"---- c3", nullptr, nullptr, EachComponent},
        {"People", "4 ", "920  | 800  | 1,720  | 0 ", EachComponent}, // a count, no "sq.ft."
        {"---- c2", nullptr, nullptr, EachComponent},
        {"Fireplace", nullptr, "0  | 0  | 0  | 2,000 ", EachComponent},
        {"- Average - glass doors, damper", nullptr, nullptr, Selections},
        {"---- c2", nullptr, nullptr, EachComponent},
        {"Oven", nullptr, "1,200  | 0  | 1,200  | 0 ", EachComponent},
        {"---- c2", nullptr, nullptr, EachComponent},
        // No duct loss: no "Duct" line.
        {"Bedroom", "0  |  sq.ft.", "1,000  | 0  | 1,000  | 2,000 ", Always},
        {"---- c1", nullptr, nullptr, Always},
        {"Infiltration", nullptr, "0  | 0  | 0  | 0 ", EachComponent},
        {kInfiltDesc, nullptr, nullptr, Selections},
        {"---- c2", nullptr, nullptr, EachComponent},
        {"====", nullptr, nullptr, Always},
        {"Whole House", "200  |  sq.ft.", "6,000  | 1,000  | 7,000  | 12,000 ", Always},
        {"====", nullptr, nullptr, Always},
    };
    for (int16_t level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        const bool sqFt = level % 2 == 0;
        QStringList expected;
        for (const Line& line : lines) {
            if (level < line.eFrom) {
                continue;
            }
            QString text = line.sName;
            if (sqFt && line.sSqFt) {
                text += QStringLiteral(" | ") + line.sSqFt;
            }
            if (line.sLoads) {
                text += QStringLiteral(" | ") + line.sLoads;
            }
            expected << text;
        }
        mReporter.EV_ViewReport(ResReportKind::ByRoom, level);
        EXPECT_EQ(WithoutPageHeaders(PdfBody("Whole House")), expected);
    }
}

TEST_F(ByRoomLevels, LaterPagesRepeatTheLoadTableHeader) {
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 6);
    const QStringList body = PdfBody("Whole House");
    const qsizetype page = body.indexOf("<page>");
    ASSERT_GT(page, 0);
    EXPECT_EQ(body.mid(page + 1, 5),
              QStringList({"Page 2 | My House | 12/12/2026",
                           "Building Component | Sensible | Latent | Total | Total",
                           "Gain | Gain | Heat Gain | Heat Loss",
                           "(BTUH) | (BTUH) | (BTUH) | (BTUH)", "===="}));
}

// The results table of the by-component report, rows 0 to 11.
class ByComponent : public ResReportFixture {
protected:
    ByComponent() {
        AddSmallHouse();
        Loads(mJob, 28900, 2200, 17020);
        struct Row {
            const char* sName;
            int32_t lLoss, lSensible, lLatent;
        };
        const Row rows[] = {
            {"Duct", 2000, 1500, 0},  {"Floors", 3000, 0, 0},
            {"Walls", 8000, 2500, 0}, {"Ceilings", 4000, 2500, 0},
            {"People", 0, 920, 800},  {"Fireplaces", 0, 0, 0},
            {"Misc", 0, 1200, 0},     {"Windows", 6000, 7000, 0},
            {"Doors", 900, 300, 0},   {"Glassdoors", 0, 0, 0},
            {"Skylights", 0, 0, 0},   {"Infiltration", 5000, 1100, 1400},
        };
        auto& table = mModel.rClassWides().ResultsTable;
        table.clear();
        for (const Row& r : rows) {
            table.push_back(CResultsRow{r.sName, r.lLoss, r.lSensible, r.lLatent});
        }
    }
    QStringList Names(int16_t aiOrder) {
        mReporter.EV_ViewReport(ResReportKind::ByComponent, aiOrder);
        QStringList names;
        for (const QString& line : Body(mPreview.mPaper, "Building Component").mid(4, 12)) {
            names << line.section(" | ", 0, 0);
        }
        return names;
    }
};

TEST_F(ByComponent, ThreeOrders) {
    const std::pair<int16_t, QStringList> cases[] = {
        // By gain: ties go to the higher row (the three zeros: Skylights, Glassdoors,
        // Fireplaces; Ceilings and Walls at 2,500).
        {1,
         {"Windows", "Infiltration", "Ceilings", "Walls", "People", "Duct", "Misc", "Doors",
          "Skylights", "Glassdoors", "Fireplaces", "Floors"}},
        {2,
         {"Walls", "Windows", "Infiltration", "Ceilings", "Floors", "Duct", "Doors", "Skylights",
          "Glassdoors", "Misc", "Fireplaces", "People"}},
        {3,
         {"Duct", "Floors", "Walls", "Ceilings", "People", "Fireplaces", "Misc", "Windows", "Doors",
          "Glassdoors", "Skylights", "Infiltration"}},
    };
    for (const auto& [order, names] : cases) {
        EXPECT_EQ(Names(order), names) << order;
    }
}

TEST_F(ByComponent, LinesAndTheClosingWholeHouseLine) {
    mHost.mbShowTonnage = true;
    mReporter.EV_ViewReport(ResReportKind::ByComponent, 3);
    const QStringList body = Body(mPreview.mPaper, "Infiltration");
    const QStringList expected = {
        "Infiltration | 1,100  | 1,400  | 2,500  | 5,000 ",
        "Whole House | 17,020  | 2,200  | 19,220  | 28,900 ",
        "( 1.5 tons )",
        "====",
    };
    EXPECT_EQ(body, expected);
}

TEST_F(ByComponent, NegativeGainComesAfterLargerOnes) {
    auto& table = mModel.rClassWides().ResultsTable;
    table[5].lSensible = -300; // Fireplaces
    const QStringList names = Names(1);
    EXPECT_EQ(names.count("Fireplaces"), 1);
    EXPECT_EQ(names.last(), "Fireplaces");
}

} // namespace

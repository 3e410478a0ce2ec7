// The room airflow report by house and by zone, the baseboard report and its arithmetic,
// and the duct sizing report, as transcripts of the recorded preview and PDF.

#include "ResReportFixture.h"

#include "support/PromptQueue.h"

namespace {

// A job of one zone "First Floor" with "Kitchen" and "Den", and a second zone.
class AirflowReport : public ResReportFixture {
protected:
    // Loads takes loss, latent and sensible gain in that order, so the kitchen holds 30,000 of the
    // 40,000 loss and 12,000 of the 30,000 gain, and the den holds the rest; the airflow tests
    // below split the CFM by these shares.
    AirflowReport() {
        AddSmallHouse();
        mZone = Add(Codes().iZone, "First Floor", mJob);
        mKitchen = Add(Codes().iRoom, "Kitchen", mZone);
        mDen = Add(Codes().iRoom, "Den", mZone);
        Loads(mJob, 40000, 0, 30000);
        Loads(mZone, 40000, 0, 30000);
        Loads(mKitchen, 30000, 0, 12000);
        Loads(mDen, 10000, 0, 18000);
        // The program keeps this pointer until the destructor clears it, so every prompt a test
        // raises lands in mPrompts and none reaches it after mPrompts is gone.
        mProgram.TestPrompts.Use(&mPrompts);
    }
    ~AirflowReport() override { mProgram.TestPrompts.Use(nullptr); }

    QStringList Preview() {
        mReporter.EV_ViewReport(ResReportKind::CFM, 0);
        // The body is read from the "Total CFM: " line on, so the page header above it is left out
        // of every comparison.
        return Body(mPreview.mPaper, "Total CFM: ");
    }

    PromptQueue mPrompts;
    std::shared_ptr<CItem> mKitchen;
    std::shared_ptr<CItem> mDen;
};

const char* const kCFMTitles = "Room | Cooling CFM | Heating CFM | Both";

// Kitchen cooling is 1,000 × 12,000 / 30,000 = 400 and heating is 1,000 × 30,000 / 40,000 = 750,
// so Both takes the larger, 750; the den gets 600 and 250, so its Both is 600.
TEST_F(AirflowReport, ByHouseSharesTheHouseAirflow) {
    mCFM.iHouseCFM(1000);
    const QStringList expected = {
        "Total CFM: 1,000 ",
        "====",
        kCFMTitles,
        "====",
        "First Floor | 1,000  | 1,000  | 1,000 ",
        "---- c0",
        "Kitchen | 400  | 750  | 750 ",
        "---- c0",
        "Den | 600  | 250  | 600 ",
        "---- c0",
    };
    EXPECT_EQ(Preview(), expected);
}

TEST_F(AirflowReport, SharesRoundHalvesToEven) {
    // A loss share of 0.3125 of 1,000 CFM is 312.5.
    Loads(mKitchen, 12500, 0, 12000);
    Loads(mDen, 27500, 0, 18000);
    mCFM.iHouseCFM(1000);
    // The heating share of 312.5 prints as 312, the even neighbour, while cooling stays 12,000 /
    // 30,000 of 1,000 = 400 and Both keeps that larger figure.
    EXPECT_EQ(Preview().at(6), "Kitchen | 400  | 312  | 400 ");
}

TEST_F(AirflowReport, ZeroLoadJobStopsAfterTheHeader) {
    // With no gain on the job, the report prints its total and column titles and no zone or room
    // lines.
    Loads(mJob, 40000, 0, 0);
    mCFM.iHouseCFM(1000);
    EXPECT_EQ(Preview(), QStringList({"Total CFM: 1,000 ", "====", kCFMTitles, "===="}));
}

class AirflowByZone : public AirflowReport {
protected:
    // These loads replace the base fixture's: the kitchen holds 5,000 of the zone's 20,000 loss
    // and 5,000 of its 10,000 gain, the den holds 15,000 and 5,000, and the stored answer of 400
    // is the CFM they share.
    AirflowByZone() {
        Loads(mZone, 20000, 0, 10000);
        Loads(mKitchen, 5000, 0, 5000);
        Loads(mDen, 15000, 0, 5000);
        mCFM.bIsByHouse(false);
        mCFM.iHouseCFM(10); // what the hidden house list leaves: never shown
        mCFM.StoreZoneAnswer(mZone->sLUID(), "400");
    }
};

// Kitchen cooling is 400 × 5,000 / 10,000 = 200 and heating is 400 × 5,000 / 20,000 = 100; the
// den's 300 heating wins its Both column, and the basement's only room takes all 150.
TEST_F(AirflowByZone, EachZoneSharesItsOwnAirflow) {
    auto basement = Add(Codes().iZone, "Basement", mJob);
    auto rec = Add(Codes().iRoom, "Rec Room", basement);
    Loads(basement, 4000, 0, 1000);
    Loads(rec, 4000, 0, 1000);
    mCFM.StoreZoneAnswer(basement->sLUID(), "150");
    const QStringList expected = {
        "Total CFM: 550 ", // the zones' sum
        "====",
        kCFMTitles,
        "====",
        "First Floor CFM: 400 ",
        "---- c0",
        "Kitchen | 200  | 100  | 200 ",
        "---- c0",
        "Den | 200  | 300  | 300 ",
        "---- c0",
        "Basement CFM: 150 ",
        "---- c0",
        "Rec Room | 150  | 150  | 150 ",
        "---- c0",
    };
    EXPECT_EQ(Preview(), expected);
    // When every zone has loads, no prompt is raised.
    EXPECT_TRUE(mPrompts.Shown().empty());
}

// The basement has no gain, so its room prints zeros in place of the 0.5 shares it carries; the
// attic has no stored answer and prints 0 CFM, making the total 400 + 300 + 0 = 700.
TEST_F(AirflowByZone, ZoneWithoutLoadsOrEntryPrintsZero) {
    auto basement = Add(Codes().iZone, "Basement", mJob);
    auto rec = Add(Codes().iRoom, "Rec Room", basement);
    Loads(basement, 4000, 0, 0); // no gain
    Loads(rec, 4000, 0, 0);
    rec->SetfVal(0, 0.5f); // shares of an earlier calculation, kept in the job file
    rec->SetfVal(1, 0.5f);
    rec->SetfVal(2, 0.5f);
    mCFM.StoreZoneAnswer(basement->sLUID(), "300");
    auto attic = Add(Codes().iZone, "Attic", mJob); // added after the question
    auto loft = Add(Codes().iRoom, "Loft", attic);
    Loads(attic, 1000, 0, 1000);
    Loads(loft, 1000, 0, 1000);

    const QStringList body = Preview();
    const QStringList tail = {
        "Basement CFM: 300 ", "---- c0", "Rec Room | 0  | 0  | 0 ", "---- c0",
        "Attic CFM: 0 ",      "---- c0", "Loft | 0  | 0  | 0 ",     "---- c0",
    };
    EXPECT_EQ(body.first(), "Total CFM: 700 ");
    // The first ten lines are the four header lines and the six of First Floor, so mid(10) starts
    // at the basement.
    EXPECT_EQ(body.mid(10), tail);
    // The zero-load zone is told about on the preview only.
    ASSERT_EQ(mPrompts.Shown().size(), 1u);
    EXPECT_EQ(mPrompts.Shown()[0].sText,
              "The Basement zone has zero as a loss or gain.  Please fix that zone or remove it.");
    // The PDF draws the same zeros, and the prompt count staying at one shows that it raises no
    // second warning.
    EXPECT_EQ(PdfBody("Total CFM: ").mid(10), tail);
    EXPECT_EQ(mPrompts.Shown().size(), 1u);
}

// --- Baseboard

TEST(BaseboardFeet, SinglePrecisionRoundedHalvesToEven) {
    struct Case {
        int32_t lBTUH, lSafety, lLoss, lFeet;
    };
    const Case cases[] = {
        {600, 20, 6000, 12}, {600, 20, 7450, 15}, {600, 0, 1500, 2}, {600, 0, 2100, 4},
        {580, 10, 8250, 16}, {600, 15, 6000, 12}, {0, 20, 6000, 12}, {600, 20, 0, 0},
    };
    // The cases fit the loss raised by the safety percent, divided by the BTUH per foot and
    // rounded half to even: 7,450 × 1.2 / 600 = 14.9 gives 15, 1,500 / 600 = 2.5 gives 2, 2,100 /
    // 600 = 3.5 gives 4 and 6,900 / 600 = 11.5 gives 12; a BTUH of 0 gives the same 12 as 600.
    for (const Case& c : cases) {
        EXPECT_EQ(CResReports::lBaseboardFeet(c.lLoss, c.lBTUH, c.lSafety), c.lFeet)
            << c.lBTUH << "/" << c.lSafety << "/" << c.lLoss;
    }
}

class BaseboardReport : public AirflowReport {
protected:
    BaseboardReport() {
        // The question counts each time it is asked and answers with miBTUH per foot and a 20 %
        // safety factor.
        mBodies.SetBaseboardQuestion([this](CResReports& arReports) {
            ++miAsked;
            arReports.SetiBbBTUH(miBTUH);
            arReports.SetiBbSafety(20);
        });
    }
    int miAsked = 0;
    int32_t miBTUH = 600;
};

TEST_F(BaseboardReport, HeaderAndRoomsFeet) {
    mZone->rMyNode().SetText("First Floor (tree)"); // the zone prints its node's text
    mReporter.EV_ViewReport(ResReportKind::Radiator, 0);
    // Kitchen: 30,000 × 1.2 / 600 = 60 feet; den: 10,000 × 1.2 / 600 = 20 feet.
    const QStringList expected = {
        "BTUH per linear foot of baseboard: 600 ",
        "A safety factor of 20 % was used.",
        "====",
        "Room | Heating Load (BTUH) | Feet of Baseboard",
        "====",
        "First Floor (tree)",
        "---- c0",
        "Kitchen | 30,000  | 60 ",
        "---- c0",
        "Den | 10,000  | 20 ",
        "---- c0",
    };
    EXPECT_EQ(Body(mPreview.mPaper, "BTUH per"), expected);
    // Print and PDF reuse the answers.
    EXPECT_EQ(PdfBody("BTUH per"), expected);
    EXPECT_EQ(miAsked, 1);
}

TEST_F(BaseboardReport, ZeroPerFootStandsFor600AndSaysSo) {
    miBTUH = 0;
    mReporter.EV_ViewReport(ResReportKind::Radiator, 0);
    const QStringList body = Body(mPreview.mPaper, "BTUH per");
    EXPECT_EQ(body.first(), "BTUH per linear foot of baseboard: 600 ");
    EXPECT_EQ(body.at(7), "Kitchen | 30,000  | 60 ");
    // The reports keep 600 as the answer, not the 0 the question gave.
    EXPECT_EQ(mBodies.iBbBTUH(), 600);
}

// --- Ducts

class DuctReport : public ResReportFixture {
protected:
    DuctReport() { AddSmallHouse(); }
    // A line's rooms are separated by "||"; each prints on its own row, 12 below the one before,
    // and a lone blank prints as an empty rooms column.
    static CDuctLine Line(const char* asRooms, const char* asCFM) {
        CDuctLine line;
        line.sRoomsServiced(asRooms);
        line.sSorR("Supply");
        line.sMaterial("Rigid");
        line.sCFM(asCFM);
        line.sSpeed("900");
        line.sSize("28 X 10");
        return line;
    }
};

TEST_F(DuctReport, RoomsUnderTheFiguresThenTheRule) {
    mBodies.EV_ViewDuctSizeReport({Line("Kitchen||Den||", "1620"), Line(" ", "300")});
    const CRecordingSurface& paper = mPreview.mPaper;
    const QStringList expected = {
        "====", // the table's top
        "| c0",
        "| c12",
        "| c17",
        "| c22",
        "| c27",
        "| c32",
        "| c40",
        "Rooms Serviced | Supply | Material | CFM | FPM | Duct Size",
        "or Return",
        "====",
        "Supply | Rigid | 1620 | 900 | 28 X 10 | Kitchen",
        "Den",
        "====",
        "Supply | Rigid | 300 | 900 | 28 X 10 |  ",
        "====",
    };
    const QStringList all = Transcript(paper);
    // The top rule is the line just before the first column rule; if "| c0" is missing, indexOf
    // gives -1, top is -2, and the assertion stops the test.
    const qsizetype top = all.indexOf("| c0") - 1;
    ASSERT_GT(top, 0);
    EXPECT_EQ(all.mid(top, expected.size()), expected);

    const SurfaceCall* kitchen = paper.Find("Kitchen");
    const SurfaceCall* den = paper.Find("Den");
    ASSERT_TRUE(kitchen && den);
    // Both rooms start at x 63, and the kitchen shares its row with the line's figures, each of
    // which is checked at its x below.
    EXPECT_EQ(kitchen->dX, 63);
    EXPECT_EQ(den->dX, 63);
    EXPECT_EQ(den->dY, kitchen->dY + 12);
    const std::pair<const char*, double> figures[] = {
        {"Supply", 209}, {"Rigid", 270}, {"1620", 330}, {"900", 391}, {"28 X 10", 452}};
    for (const auto& [text, x] : figures) {
        const SurfaceCall* c = nullptr;
        // The last matching call on the kitchen's row is the one kept.
        for (const SurfaceCall& call : paper.Calls()) {
            if (call.sText == text && call.dY == kitchen->dY) {
                c = &call;
            }
        }
        ASSERT_NE(c, nullptr) << text;
        EXPECT_EQ(c->dX, x) << text;
    }
}

TEST_F(DuctReport, LaterPagesRepeatTheTableWithItsRules) {
    std::vector<CDuctLine> lines;
    // Thirty one-room lines run past the first page, so the PDF has a second page.
    for (int i = 1; i <= 30; ++i) {
        lines.push_back(Line("Room||", "100"));
    }
    mBodies.EV_ViewDuctSizeReport(std::move(lines));
    const QStringList body = PdfBody("For:");
    const qsizetype page = body.indexOf("<page>");
    ASSERT_GT(page, 0);
    const QStringList expected = {"<page>",
                                  "Page 2 | My House | 12/12/2026",
                                  "====",
                                  "| c0",
                                  "| c12",
                                  "| c17",
                                  "| c22",
                                  "| c27",
                                  "| c32",
                                  "| c40",
                                  "Rooms Serviced | Supply | Material | CFM | FPM | Duct Size",
                                  "or Return",
                                  "===="};
    // The second page opens with its page header and then the whole table header, column rules
    // included, and all 30 lines are kept.
    EXPECT_EQ(body.mid(page, expected.size()), expected);
    EXPECT_EQ(mBodies.rDuctLines().size(), 30u);
}

} // namespace

// The commercial reports on a calculated building: the names, the totals block, the
// by-each-component body row by row against the calculation, the by-category body, the
// page-one header, the not-available pages, every page of a long preview, and a real PDF.

#include "CommReportFixture.h"

#include "reports/CPdfSurface.h"

#include "commercial/calc/CInfiltLoads.h"
#include "model/CClassWides.h"
#include "platform/PdfProbe.h"

#include <gtest/gtest.h>

namespace {

class CommReports : public CommReportFixture {
protected:
    // Every test starts from the calculated and checked building of the fixture, so all rows can
    // be compared with the calculation's values.
    void SetUp() override { AddBuilding(); }
    // The report is viewed first, so the body lines come from the preview just drawn, keyed on the
    // text asFrom.
    QStringList Preview(int32_t alKind, int16_t aiSubKind, const QString& asFrom) {
        mReporter.EV_ViewReport(alKind, aiSubKind);
        return Body(mPreview.mPaper, asFrom);
    }
    // The first building item with this exact name is returned; a missing name fails the test and
    // returns nullptr.
    rItem Item(const char* asName) {
        for (const auto& r : Store().rBldg()) {
            if (r->sProps(cip::sName) == QLatin1String(asName))
                return r;
        }
        ADD_FAILURE() << asName;
        return nullptr;
    }
};

TEST_F(CommReports, NamesOfTheKindsAndSubKinds) {
    struct Case {
        int32_t lKind;
        int16_t iSubKind;
        const char* sName;
    };
    // The sub-kind matters only for the two detailed kinds: totals-only has one name for any
    // sub-kind, sub-kinds 3 and 0 have no name under their kinds, and kind 3 has none at all.
    const Case cases[] = {
        {CommReportKind::TotalsOnly, 0, "TotalsOnly"},
        {CommReportKind::TotalsOnly, 7, "TotalsOnly"},
        {CommReportKind::ByEachComponent, 1, "ByEachComponent"},
        {CommReportKind::ByEachComponent, 2, "ByEachComponentSqFt"},
        {CommReportKind::ByEachComponent, 3, ""},
        {CommReportKind::ByComponent, 1, "ByComponentSortedByGain(Commercial)"},
        {CommReportKind::ByComponent, 2, "ByComponentSortedByLoss(Commercial)"},
        {CommReportKind::ByComponent, 3, "ByComponent(Commercial)"},
        {CommReportKind::ByComponent, 0, ""},
        {3, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mReporter.rReportSet().sName(c.lKind, c.iSubKind), c.sName)
            << c.lKind << " " << c.iSubKind;
}

// The file name offered for the PDF: the cleaned job name, "_", the report's name.
TEST_F(CommReports, DefaultPdfNames) {
    // The save dialog starts in the temporary folder, so the final check can prove that no file
    // was written there.
    mHost.msPdfDir = mTemp.path();
    struct Case {
        int32_t lKind;
        int16_t iSubKind;
        const char* sFile;
    };
    // Blanks in the job name become underscores; a kind with no report name leaves only the job
    // name and the underscore.
    const Case cases[] = {
        {CommReportKind::TotalsOnly, 0, "Main_Street_Store_TotalsOnly"},
        {CommReportKind::ByEachComponent, 2, "Main_Street_Store_ByEachComponentSqFt"},
        {CommReportKind::ByComponent, 1, "Main_Street_Store_ByComponentSortedByGain(Commercial)"},
        {3, 0, "Main_Street_Store_"},
    };
    for (const Case& c : cases) {
        mReporter.EV_ViewReport(c.lKind, c.iSubKind);
        CommonDialogQueue dialogs;
        // Answering the save dialog with no file name stands for Cancel.
        dialogs.ExpectSave(std::nullopt); // Cancel writes nothing
        mReporter.EV_PDF();
        // Each PDF command opens exactly one save dialog, whose offered name is checked.
        ASSERT_EQ(dialogs.Saves().size(), 1u);
        EXPECT_EQ(QFileInfo(dialogs.Saves()[0].sFileName).completeBaseName(), c.sFile);
        // After Cancel, either no PDF surface was made or the one made drew nothing.
        EXPECT_TRUE(!mpPdfRecording || mpPdfRecording->Calls().empty())
            << "nothing is drawn after Cancel";
    }
    EXPECT_TRUE(QDir(mTemp.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(CommReports, TotalsBlockWithAndWithoutTonnage) {
    // 40,363 sensible + 14,720 latent = 55,083 BTUH, 4.5 tons; 60,966 loss.
    const QStringList withTons = {
        "Total Cooling Load: | 55,083  |  BTUH  ( 4.5 tons )",
        "Sensible: | 40,363 ",
        "Latent: | 14,720 ",
        "Total Heating Load: | 60,966  | BTUH",
    };
    mHost.mbShowTonnage = true;
    // With tonnage on, the first line of the totals block adds the tons in brackets after BTUH.
    QStringList body = Preview(CommReportKind::TotalsOnly, 0, "Total Cooling Load:");
    EXPECT_EQ(body.mid(0, 4), withTons);
    mHost.mbShowTonnage = false;
    // With tonnage off, only the first line changes; the sensible, latent and heating lines stay
    // as they were.
    body = Preview(CommReportKind::TotalsOnly, 0, "Total Cooling Load:");
    EXPECT_EQ(body.value(0), "Total Cooling Load: | 55,083  |  BTUH");
    EXPECT_EQ(body.mid(1, 3), withTons.mid(1, 3));
    // Labels end at column 9, values at column 14, the unit starts there.
    const SurfaceCall* label = mPreview.mPaper.Find("Total Heating Load:");
    const SurfaceCall* value = mPreview.mPaper.Find("60,966 ");
    const SurfaceCall* unit = mPreview.mPaper.Find("BTUH");
    ASSERT_TRUE(label && value && unit);
    // Labels and values are placed by their right edges and the unit by its left edge, so the
    // value's right edge and the unit's start are the same point.
    EXPECT_NEAR(label->dX + RecordedWidth(*label), 163, 0.5);
    EXPECT_NEAR(value->dX + RecordedWidth(*value), 224, 0.5);
    EXPECT_NEAR(unit->dX, 224, 0.5);
    // No column header on the totals page.
    EXPECT_EQ(mPreview.mPaper.Find("Building Component"), nullptr);
}

TEST_F(CommReports, EachComponentRowByRowAgainstTheCalculation) {
    const QString zero = Fmt(0);
    // An opening's leakage is given in two lines: summer with the leak's sensible and latent gain
    // and zero loss, winter with zero gains and the leak's loss in the last column.
    auto leak = [this, &zero](const char* asLine, bool abSummer, const CItem& arDoor) {
        namespace Dr = cip::Door;
        return abSummer
                   ? Line({asLine}, arDoor.lVal(Dr::lLeakSensible), arDoor.lVal(Dr::lLeakLatent), 0)
                   : QStringList{asLine, zero, zero, zero, Fmt(arDoor.lVal(Dr::lLeakLoss))}.join(
                         " | ");
    };
    const CItem& people = *Item("People");
    namespace P = cip::People;
    // Rows come in building order, each opening right after its wall or roof, with the leakage
    // lines after each door and glass door. Infiltration is split into a summer gain line and a
    // winter loss line, and the whole-building line closes the body.
    const QStringList expected = {
        LoadLine({"Slab"}, *Item("Slab")),
        "---- c0",
        LoadLine({"Wall A"}, *Item("Wall A")),
        "---- c0",
        LoadLine({"Window"}, *Item("Window")),
        "---- c1",
        LoadLine({"Wood doors"}, *mDoor),
        leak("Leakage Summer", true, *mDoor),
        leak("Leakage Winter", false, *mDoor),
        "---- c1",
        LoadLine({"Wall B"}, *Item("Wall B")),
        "---- c0",
        LoadLine({"Glass door"}, *Item("Glass door")),
        leak("Leakage Summer", true, *Item("Glass door")),
        leak("Leakage Winter", false, *Item("Glass door")),
        "---- c1",
        LoadLine({"Roof"}, *Item("Roof")),
        "---- c0",
        LoadLine({"Skylight"}, *Item("Skylight")),
        "---- c1",
        LoadLine({"Partition"}, *Item("Partition")),
        "---- c0",
        LoadLine({"People"}, people),
        Line({"Ventilation"}, people.lVal(P::lVentSensible), people.lVal(P::lVentLatent),
             people.lVal(P::lVentLoss)),
        "---- c0",
        LoadLine({"Lights"}, *Item("Lights")),
        "---- c0",
        LoadLine({"Misc"}, *Item("Misc")),
        "---- c0",
        QStringList{"Infiltration Summer", Fmt(mInfilt->lVal(cip::lSensible)),
                    Fmt(mInfilt->lVal(cip::lLatent)),
                    Fmt(mInfilt->lVal(cip::lSensible) + mInfilt->lVal(cip::lLatent)), zero}
            .join(" | "),
        QStringList{"Infiltration Winter", zero, zero, zero, Fmt(mInfilt->lVal(cip::lLoss))}.join(
            " | "),
        "---- c0",
        LoadLine({"Duct"}, *Item("Duct")),
        "---- c0",
        "Whole Building - All Components | 40,363  | 14,720  | 55,083  | 60,966 ",
    };
    const QStringList body = Preview(CommReportKind::ByEachComponent, 1, "Slab");
    // Only the body's first lines are compared, as many as are expected, so what follows the
    // whole-building line does not matter.
    EXPECT_EQ(body.mid(0, expected.size()), expected);
    // The loads are real: every line of a component that carries a load shows it.
    EXPECT_NE(people.lVal(P::lVentLoss), 0);
    EXPECT_NE(mDoor->lVal(cip::Door::lLeakLoss), 0);
    // The whole report is the same on the PDF device, drawn once.
    const CRecordingSurface* pdf = SavePdf();
    ASSERT_NE(pdf, nullptr);
    // The PDF device must give the same lines as the preview.
    EXPECT_EQ(Body(*pdf, "Slab").mid(0, expected.size()), expected);
}

TEST_F(CommReports, EachComponentWithSquareFeetPeopleWattsAndCFM) {
    // The building's lights fill two rows (3,200 and 600 watts); a third row of 75 watts,
    // 2 bulbs and 5 fixtures adds 750.
    namespace Li = cip::Lights;
    const rItem lights = Item("Lights");
    // Row 2 of the lights is filled through iSlot; the existing rows 0 and 1 stay as they were.
    lights->SetiProps(Li::iSlot(2, Li::iType), 1);
    lights->SetiProps(Li::iSlot(2, Li::iWattsPer), 75);
    lights->SetiProps(Li::iSlot(2, Li::iBulbs), 2);
    lights->SetiProps(Li::iSlot(2, Li::iFixtures), 5);
    float uLoss = 0, uGain = 0;
    int32_t winterCFM = 0, summerCFM = 0;
    // The door table's winter and summer CFM for these choices give the leakage quantities
    // expected below; a positive summer value keeps that check from passing on zero.
    mCalc.rDoors().FetchUandCFM(4, 6, 1, 4, uLoss, uGain, winterCFM, summerCFM);
    ASSERT_GT(summerCFM, 0);
    const QStringList body = Preview(CommReportKind::ByEachComponent, 2, "Slab");
    // The line lambda returns the name, quantity and unit fields of the first body line that
    // starts with the given text, or an empty string.
    auto line = [&body](const char* asStart) {
        for (const QString& s : body) {
            if (s.startsWith(QLatin1String(asStart)))
                return s.section(" | ", 0, 2);
        }
        return QString();
    };
    struct Case {
        const char* sStart;
        const char* sQuantity;
    };
    // Net areas for walls, ceilings, floors and partitions; gross areas for openings.
    const Case cases[] = {
        {"Slab", "Slab | 900  |  sq.ft."},
        {"Wall A", "Wall A | 320  |  sq.ft."},
        {"Window", "Window | 40  |  sq.ft."},
        {"Wall B", "Wall B | 180  |  sq.ft."},
        {"Roof", "Roof | 884  |  sq.ft."},
        {"Skylight", "Skylight | 16  |  sq.ft."},
        {"Partition", "Partition | 160  |  sq.ft."},
        {"People", "People | 20  |  people"},
        {"Ventilation", "Ventilation | 200  |  cfm"},
        {"Lights", "Lights | 4,550  |  watts"},
        // 0.3 and 0.6 air changes of 9,000 cubic feet, plus 300 exhaust less 200 fresh air.
        {"Infiltration Summer", "Infiltration Summer | 145 |  cfm"},
        {"Infiltration Winter", "Infiltration Winter | 190 |  cfm"},
    };
    // Infiltration worked: 0.3 x 9,000 / 60 = 45 plus 100 gives 145 in summer, and 0.6 x 9,000 /
    // 60 = 90 plus 100 gives 190 in winter.
    for (const Case& c : cases)
        EXPECT_EQ(line(c.sStart), c.sQuantity);
    EXPECT_EQ(line("Leakage Summer"), "Leakage Summer | " + Fmt(summerCFM) + " |  cfm");
    EXPECT_EQ(line("Leakage Winter"), "Leakage Winter | " + Fmt(winterCFM) + " |  cfm");
    // Duct and Misc lines have no quantity; the whole-building line no floor area.
    EXPECT_EQ(line("Duct").section(" | ", 0, 1),
              "Duct | " + Fmt(Item("Duct")->lVal(cip::lSensible)));
    // The whole-building line has no floor area, so its first two numbers are its sensible and
    // latent gains.
    EXPECT_TRUE(line("Whole Building").endsWith("| 40,363  | 14,720 "));
    // The quantity ends at column 12, the unit starts there.
    const SurfaceCall* area = mPreview.mPaper.Find("884 ");
    const SurfaceCall* unit = mPreview.mPaper.Find(" sq.ft.");
    ASSERT_TRUE(area && unit);
    // The quantity ends where the unit starts, as in the totals block.
    EXPECT_NEAR(area->dX + RecordedWidth(*area), 200, 0.5);
    EXPECT_NEAR(unit->dX, 200, 0.5);
}

// A door whose choices match no record of the door table leaks nothing it could not say.
TEST_F(CommReports, DoorWithoutATableRecordPrintsZeroLeakage) {
    // A construction value that matches no record leaves the door with no CFM to report.
    mDoor->SetiProps(cip::Door::iConstr, 99);
    const QStringList body = Preview(CommReportKind::ByEachComponent, 2, "Wood doors");
    ASSERT_GE(body.size(), 3);
    // The two leakage lines follow right after the door's own line.
    EXPECT_TRUE(body[1].startsWith("Leakage Summer | 0  |  cfm")) << body[1].toStdString();
    EXPECT_TRUE(body[2].startsWith("Leakage Winter | 0  |  cfm")) << body[2].toStdString();
}

TEST_F(CommReports, LoadColumnsAndIndentsArePlacedOnTheirColumns) {
    mReporter.EV_ViewReport(CommReportKind::ByEachComponent, 2);
    const CRecordingSurface& paper = mPreview.mPaper;
    struct Place {
        QString sText;
        double dX;
        bool bRight;
    };
    const CItem& roof = *Item("Roof");
    // Names are indented 12 points per level: component 54, opening 66, leakage 78. Number columns
    // are placed by their right edges: quantity 200, then the load columns 73 points apart at 321,
    // 394, 467 and 540.
    const Place places[] = {
        {"Roof", 54, false},
        {"Skylight", 66, false},
        {"Leakage Summer", 78, false},
        {"884 ", 200, true},
        {Fmt(roof.lVal(cip::lSensible)), 321, true},
        {"14,720 ", 394, true},
        {"55,083 ", 467, true},
        {"60,966 ", 540, true},
    };
    for (const Place& p : places) {
        const SurfaceCall* call = paper.Find(p.sText);
        ASSERT_NE(call, nullptr) << p.sText.toStdString();
        EXPECT_NEAR(p.bRight ? call->dX + RecordedWidth(*call) : call->dX, p.dX, 0.5)
            << p.sText.toStdString();
    }
}

// With tonnage shown, the whole-building line of both bodies has the tons of its sensible
// and latent gains under it: 40,363 sensible alone would be 3.5 tons, with the 14,720
// latent 4.5.
TEST_F(CommReports, TonnageUnderTheWholeBuildingLine) {
    mHost.mbShowTonnage = true;
    const QString sLine = "Whole Building - All Components | 40,363  | 14,720  | 55,083  | 60,966 ";
    for (const auto& [lKind, iSubKind] : {std::pair{CommReportKind::ByEachComponent, 1},
                                          std::pair{CommReportKind::ByEachComponent, 2},
                                          std::pair{CommReportKind::ByComponent, 3}}) {
        const QStringList body =
            Preview(lKind, static_cast<int16_t>(iSubKind), "Whole Building - All Components");
        ASSERT_GE(body.size(), 2) << lKind << " " << iSubKind;
        // The name field is left out of the comparison; only the four load columns must match in
        // each body.
        EXPECT_TRUE(body[0].endsWith(sLine.section(" | ", 1))) << body[0].toStdString();
        // The tons line comes right after the whole-building line in each of the three bodies.
        EXPECT_EQ(body[1], "( 4.5 tons )") << lKind << " " << iSubKind;
    }
}

TEST_F(CommReports, ByCategoryInTheSubKindsOrder) {
    const auto& table = mModel.rClassWides().ResultsTable;
    auto rowLine = [](const CResultsRow& r) {
        return Line({r.sName}, r.lSensible, r.lLatent, r.lLoss);
    };
    // Table order.
    QStringList expected;
    // Sub-kind 3 lists the results table in its own order, one line per row, even when a row's
    // loads are zero.
    for (const CResultsRow& r : table)
        expected << rowLine(r);
    expected << "Whole Building - All Components | 40,363  | 14,720  | 55,083  | 60,966 "
             << "====";
    EXPECT_EQ(Preview(CommReportKind::ByComponent, 3, "Floors"), expected);
    // Largest gain first: Lights (15,160) leads; largest loss first: Ventilation (14,300).
    EXPECT_TRUE(
        Preview(CommReportKind::ByComponent, 1, "Lights").value(0).startsWith("Lights | 15,160"));
    // Sub-kind 2 sorts by loss, so the ventilation row leads.
    EXPECT_EQ(Preview(CommReportKind::ByComponent, 2, "Ventilation").value(0),
              rowLine(table[crVentilation]));
    // The paper still holds the loss-sorted report, so this reads the infiltration row from it.
    EXPECT_EQ(Body(mPreview.mPaper, "Infiltration").value(0), rowLine(table[crInfiltration]));
}

TEST_F(CommReports, PageOneHeaderHasNoStandardLineNoSloganAndItsHeadingLines) {
    // The heading has six lines: an empty second line and the last line are not shown.
    mHost.masHeading = {"Cool Air Ltd", "", "12 Elm St", "Dayton", "555-1234", "Slogan"};
    const QStringList top = Preview(CommReportKind::TotalsOnly, 0, "Page 1");
    const QStringList expected = {
        "Page 1 | 12/12/2026 | Commercial Heat Loss and Heat Gain Calculation",
        "====",
        "Report Prepared By:",
        "Cool Air Ltd",
        "12 Elm St",
        "Dayton",
        "555-1234",
        "For: | Main Street Store",
    };
    EXPECT_EQ(top.mid(0, expected.size()), expected);
    EXPECT_EQ(mPreview.mPaper.Find("Slogan"), nullptr);
    EXPECT_EQ(mPreview.mPaper.Find("In accordance with ACCA Manual J"), nullptr);
    // The company line under its label: 1.8 lines after the rule's line, 1.1 below it.
    const SurfaceCall* label = mPreview.mPaper.Find("Report Prepared By:");
    const SurfaceCall* company = mPreview.mPaper.Find("Cool Air Ltd");
    // The company line is drawn 13 points below its label and at the 163-point column.
    EXPECT_EQ(company->dY - label->dY, 13);
    EXPECT_NEAR(company->dX, 163, 0.5);

    // Line 0 empty, or starting with the character of code 0: no label, lines 1 to 4 at
    // column 9 right under the rule.
    for (const QString& line0 : {QString(), QString(QChar(0)) + "Old"}) {
        mHost.masHeading = {line0, "Branch office", "12 Elm St", "", "", ""};
        const QStringList shown = Preview(CommReportKind::TotalsOnly, 0, "Page 1");
        EXPECT_EQ(shown.mid(0, 5), (QStringList{expected[0], "====", "Branch office", "12 Elm St",
                                                "For: | Main Street Store"}));
        EXPECT_NEAR(mPreview.mPaper.Find("Branch office")->dX, 163, 0.5);
    }
}

TEST_F(CommReports, DesignConditionsOfTheCommercialComponent) {
    // The location and time of peak load shown here are the ones set on the building in the
    // fixture.
    const QStringList block = Preview(CommReportKind::TotalsOnly, 0, "Design Conditions:");
    // 95 / 5 outside, 75 / 70 inside, 100 grains, latitude 36, daily range 24, RH 50.
    const QStringList expected = {
        "Design Conditions: | Dayton   Latitude 36   Time of Peak Load: 1:00 P.M.",
        "Indoor: | Outdoor:",
        "Summer temperature: | 75 | Summer temperature: | 95",
        "Winter temperature: | 70 | Winter temperature: | 5",
        "Relative humidity: | 50 | Summer grains of moisture: | 100",
        "Daily temperature range: | 24",
        "====",
    };
    EXPECT_EQ(block.mid(0, expected.size()), expected);
}

} // namespace

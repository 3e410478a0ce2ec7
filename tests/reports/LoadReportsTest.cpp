// The by-room report at its six detail levels and the by-component report in its three
// orders, read back as golden transcripts of the recorded preview, the small house in a
// real PDF file read back to the point, and a calculated house whose room lines add up on
// the preview, the printer and the PDF.

#include "ResReportFixture.h"

#include "reports/CPdfSurface.h"

#include "calc/CBldgCalcR.h"
#include "calc/EnumsR.h"
#include "design/CInfDesignR.h"
#include "model/CClassWides.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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
        Loads(mBedroom, 2000, 0, 1000); // no duct load: no "Duct" line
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
        // No duct load: no "Duct" line.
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

// The lines a recording surface holds, each with the column its first text starts at;
// a later page's header (from the page break, or the preview's "New Page" label, to the
// header's black rule) left out.
struct PrintedLine {
    int iCol = 0;
    QStringList texts;
    // A load line ends in its four load columns: sensible, latent, total gain and loss.
    bool bLoads() const { return texts.size() >= 5; }
    std::array<int64_t, 4> Loads() const {
        std::array<int64_t, 4> loads{};
        for (size_t i = 0; i < loads.size(); ++i) {
            QString text = texts[texts.size() - 4 + static_cast<qsizetype>(i)];
            loads[i] = text.remove(',').trimmed().toLongLong();
        }
        return loads;
    }
};

std::vector<PrintedLine> PrintedLines(const CRecordingSurface& arSurface) {
    std::vector<PrintedLine> lines;
    double lineY = -1;
    bool inText = false;
    bool inHeader = false;
    for (const SurfaceCall& c : arSurface.Calls()) {
        if (c.eKind != SurfaceCall::Text) {
            inText = false;
            if (c.eKind == SurfaceCall::NewPage) {
                inHeader = true;
            } else if (c.eKind == SurfaceCall::Line && c.lColor == 0) {
                inHeader = false;
            }
            continue;
        }
        if (inHeader || c.sText == "New Page") {
            inHeader = true;
            continue;
        }
        if (inText && c.dY == lineY) {
            lines.back().texts << c.sText;
        } else {
            lines.push_back({ColumnOf(c.dX), {c.sText}});
        }
        inText = true;
        lineY = c.dY;
    }
    return lines;
}

// A room's line and the lines printed under it (its infiltration, duct and components).
struct RoomLines {
    PrintedLine room;
    std::vector<PrintedLine> below;
};

std::optional<RoomLines> FindRoom(const std::vector<PrintedLine>& aLines, const QString& asRoom) {
    for (size_t at = 0; at < aLines.size(); ++at) {
        if (aLines[at].iCol != 1 || aLines[at].texts.first() != asRoom) {
            continue;
        }
        RoomLines found{aLines[at], {}};
        for (size_t next = at + 1; next < aLines.size() && aLines[next].iCol >= 2; ++next) {
            found.below.push_back(aLines[next]);
        }
        return found;
    }
    return std::nullopt;
}

// A house in Ashville, NC (the design catalogue's values), its loads computed by the
// residential calculation. The main zone's Duct is a supply below 120 F exposed to outdoor
// ambient with R-8: with a winter design above 14 F it takes no share of a room's heat
// loss and 5 % of its sensible gain. The Sunroom's duct share is a gain alone; the Storage
// room in the same zone has no sensible gain and so no duct share; the Loft's zone has no
// Duct.
class ByRoomDuctGain : public ResReportFixture {
protected:
    ByRoomDuctGain() {
        AddSmallHouse();
        mJob->SetsProps(jtCity, "Ashville");
        mJob->SetsProps(jtState, "NC");
        mJob->SetsProps(jtZip, "28801");
        constexpr int kNorthCarolina = 33;
        constexpr int kAshville = 0;
        CityDesignData dd;
        EXPECT_TRUE(CInfDesignR().bCityData(kNorthCarolina, kAshville, dd));
        mDesign->SetsProps(dtCity, "Ashville");
        mDesign->SetiProps(dpState, kNorthCarolina);
        mDesign->SetiProps(dpCity, kAshville);
        mDesign->SetiProps(dpSummerOut, dd.iSummer);
        mDesign->SetiProps(dpWinterOut, dd.iWinter);
        mDesign->SetiProps(dpGrains, dd.iGrains);
        mDesign->SetiProps(dpDailyRange, CInfDesignR::iDailyRangeClass(dd.iDailyRange));
        SetIds(*mInfilt, {2, 0, 1}); // average tightness, air changes from the floor area

        const auto& c = Codes();
        mZone = Add(c.iZone, "Main Floor", mJob);
        auto duct = Add(c.iDuct, "Duct", mZone);
        SetIds(*duct, {2, 1, 9}); // supply below 120, exposed to outdoor ambient, R-8
        mRoom = Add(c.iRoom, "Sunroom", mZone);
        auto slab = Add(c.iFloor, "Slab", mRoom);
        SetIds(*slab, {6, 3, 8});
        SetArea(*slab, 200.0f);
        slab->SetfVal(fvPerimeter, 30.0f);
        auto wall = Add(c.iWall, "South wall", mRoom);
        SetIds(*wall, {1, 3, 1, dirS});
        SetArea(*wall, 160.0f);
        wall->rAreaInfo()->SetfFt2(8.0f);
        auto window = Add(c.iWindow, "South glass", wall);
        SetIds(*window, {3, 1, 1, 2, 1, 100});
        SetArea(*window, 60.0f);
        auto ceiling = Add(c.iCeiling, "Ceiling", mRoom);
        SetIds(*ceiling, {1, 0, 2, 0, 8});
        SetArea(*ceiling, 200.0f);
        auto people = Add(c.iPeople, "People", mRoom);
        people->SetiProps(ppPeople, 2);
        mStorage = Add(c.iRoom, "Storage", mZone);
        auto storageSlab = Add(c.iFloor, "Slab", mStorage);
        SetIds(*storageSlab, {6, 3, 8});
        SetArea(*storageSlab, 100.0f);
        storageSlab->SetfVal(fvPerimeter, 20.0f);

        auto bonus = Add(c.iZone, "Bonus Zone", mJob);
        mLoft = Add(c.iRoom, "Loft", bonus);
        auto garage = Add(c.iFloor, "Over garage", mLoft);
        SetIds(*garage, {4, 1, 3});
        SetArea(*garage, 150.0f);
        auto west = Add(c.iWall, "West wall", mLoft);
        SetIds(*west, {1, 3, 1, dirW});
        SetArea(*west, 120.0f);
        west->rAreaInfo()->SetfFt2(8.0f);
        auto westWindow = Add(c.iWindow, "West window", west);
        SetIds(*westWindow, {3, 1, 1, 2, 1, 100});
        SetArea(*westWindow, 15.0f);
    }

    // The job calculated with that winter outdoor design temperature.
    void Calculate(int32_t alWinterOut) {
        mDesign->SetiProps(dpWinterOut, alWinterOut);
        mCalc.CalcBldgHLHG();
    }

    // The by-room report at that level as the preview, the printer and the PDF export
    // draw it.
    std::vector<std::pair<const char*, std::vector<PrintedLine>>> EveryDevice(int16_t aiLevel) {
        std::vector<std::pair<const char*, std::vector<PrintedLine>>> drawn;
        mReporter.EV_ViewReport(ResReportKind::ByRoom, aiLevel);
        drawn.emplace_back("preview", PrintedLines(mPreview.mPaper));
        CRecordingSurface* printer = nullptr;
        mReporter.SetPrinterSurfaceMaker([&printer](const QString&) {
            auto surface = std::make_unique<CRecordingSurface>();
            printer = surface.get();
            return surface;
        });
        mReporter.EV_Print();
        drawn.emplace_back("printer",
                           printer ? PrintedLines(*printer) : std::vector<PrintedLine>());
        PdfBody("Whole House");
        drawn.emplace_back("pdf", mpPdfRecording ? PrintedLines(*mpPdfRecording)
                                                 : std::vector<PrintedLine>());
        return drawn;
    }

    std::shared_ptr<CItem> mStorage;
    std::shared_ptr<CItem> mLoft;
};

// At every level that shows each component, a room's duct share prints when it holds a
// gain or a loss, so the lines under each room add up to the room's line; a room without
// a duct load has no "Duct" line.
TEST_F(ByRoomDuctGain, ARoomsLinesAddUpToItsLineOnEveryDevice) {
    const int32_t catalogueWinter = mDesign->iProps(dpWinterOut);
    for (int32_t winter : {catalogueWinter, 30}) {
        Calculate(winter);
        ASSERT_EQ(mRoom->lVal(CBldgCalcR::lsDuctLoss), 0) << winter;
        const int32_t gain = mRoom->lVal(CBldgCalcR::lsDuctSensible);
        ASSERT_GT(gain, 0) << winter;
        for (const auto& room : {mStorage, mLoft}) {
            ASSERT_EQ(room->lVal(CBldgCalcR::lsDuctLoss), 0);
            ASSERT_EQ(room->lVal(CBldgCalcR::lsDuctSensible), 0);
            ASSERT_GT(room->lVal(0), 0); // a heat loss of its own all the same
        }
        for (int16_t level = 3; level <= 6; ++level) {
            for (const auto& [device, lines] : EveryDevice(level)) {
                SCOPED_TRACE(QStringLiteral("winter %1, level %2, %3")
                                 .arg(winter)
                                 .arg(level)
                                 .arg(device)
                                 .toStdString());
                for (const char* name : {"Sunroom", "Storage", "Loft"}) {
                    const auto found = FindRoom(lines, name);
                    ASSERT_TRUE(found) << name;
                    std::array<int64_t, 4> sum{};
                    QStringList ducts;
                    for (const PrintedLine& line : found->below) {
                        if (line.texts.first() == "Duct") {
                            ducts << line.texts.join(" | ");
                        }
                        if (line.bLoads()) {
                            for (size_t i = 0; i < sum.size(); ++i) {
                                sum[i] += line.Loads()[i];
                            }
                        }
                    }
                    EXPECT_EQ(sum, found->room.Loads()) << name;
                    if (QString(name) != "Sunroom") {
                        EXPECT_EQ(ducts, QStringList()) << name;
                        continue;
                    }
                    // After the infiltration line (and its description), in the columns
                    // of the room's duct share: the gain, no latent, the gain, no loss.
                    const QString g = plat::sFormatLng(gain, false);
                    EXPECT_EQ(ducts, QStringList({"Duct | " + g + " | 0  | " + g + " | 0 "}));
                    const auto duct = std::find_if(
                        found->below.begin(), found->below.end(),
                        [](const PrintedLine& l) { return l.texts.first() == "Duct"; });
                    ASSERT_NE(duct, found->below.end());
                    EXPECT_EQ(duct->iCol, 2);
                    const auto at = duct - found->below.begin();
                    const bool selections = level >= 5;
                    EXPECT_EQ(at, selections ? 2 : 1);
                    EXPECT_EQ(found->below.front().texts.first(), "Infiltration");
                    if (selections) {
                        ASSERT_LT(static_cast<size_t>(at + 1), found->below.size());
                        EXPECT_EQ(found->below[static_cast<size_t>(at + 1)].texts,
                                  QStringList({"- Supply below 120; Exposed to outdoor ambient; "
                                               "R-8"}));
                    }
                }
            }
        }
    }
}

// The gain-only duct line in a real PDF file: under the Sunroom, in the load columns.
TEST_F(ByRoomDuctGain, DuctLineInAPdfFile) {
    Calculate(mDesign->iProps(dpWinterOut));
    const QString gain = plat::sFormatLng(mRoom->lVal(CBldgCalcR::lsDuctSensible), false).trimmed();
    mReporter.SetPdfSurfaceMaker(
        []() -> std::unique_ptr<IReportSurface> { return std::make_unique<CPdfSurface>(); });
    mReporter.EV_ViewReport(ResReportKind::ByRoom, 4);
    CommonDialogQueue dialogs;
    const QString file = mTemp.filePath("ducts.pdf");
    dialogs.ExpectSave(file);
    mReporter.EV_PDF();
    const auto words = PdfWords(file);
    std::vector<const PdfWord*> ducts;
    for (const PdfWord& word : words) {
        if (word.sText == "Duct") {
            ducts.push_back(&word);
        }
    }
    ASSERT_EQ(ducts.size(), 1u); // the Storage room and the Loft have none
    const PdfWord& duct = *ducts.front();
    const PdfWord* sunroom = FindWord(words, "Sunroom");
    const PdfWord* infiltration = FindWord(words, "Infiltration");
    const PdfWord* storage = FindWord(words, "Storage");
    ASSERT_TRUE(sunroom && infiltration && storage);
    EXPECT_GT(duct.yMin, infiltration->yMin);
    EXPECT_GT(infiltration->yMin, sunroom->yMin);
    EXPECT_LT(duct.yMin, storage->yMin);
    EXPECT_NEAR(duct.xMin, 54 + 2 * 12.15, 1.0);
    QStringList texts;
    std::vector<double> rightEdges;
    for (const PdfWord& word : words) {
        if (&word != &duct && word.iPage == duct.iPage && std::abs(word.yMin - duct.yMin) < 1.0) {
            texts << word.sText;
            rightEdges.push_back(word.xMax + 2.5); // the trailing blank pdftotext leaves out
        }
    }
    EXPECT_EQ(texts, QStringList({gain, "0", gain, "0"}));
    const double columns[] = {321, 394, 467, 540};
    ASSERT_EQ(rightEdges.size(), std::size(columns));
    for (size_t i = 0; i < rightEdges.size(); ++i) {
        EXPECT_NEAR(rightEdges[i], columns[i], 1.0) << i;
    }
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

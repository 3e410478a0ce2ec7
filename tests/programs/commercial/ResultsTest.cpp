// The commercial results frame in the running program: the texts that say why results are
// not available, the component line named by the selected node's type, and the building
// line and fourteen category rows from what the building calculation stored.

#include "CommercialFixture.h"
#include "model/CClassWides.h"
#include "platform/widgets/Label.h"
#include "ui/CResults.h"

#include <array>
#include <cstdint>

namespace {

using namespace commtest;

const QString kMissing =
    QStringLiteral("\r\n\r\nResults are not available until\r\nboth the Design Conditions and\r\n"
                   "Time of Peak Load components\r\nare added to the job.");
const QString kError = QStringLiteral("\r\n\r\n\r\n\r\nResults are not available until\r\n"
                                      "the error conditions are cleared.");

class CommercialResults : public CommercialFixture {
protected:
    CResults& Results() {
        CResults& r = program->rResults();
        r.LoadControls();
        return r;
    }
    // The frame refreshed as the Results tab's click does it.
    CResults& Displayed() {
        CResults& r = Results();
        Brain().EV_ResultsTabClicked();
        return r;
    }
    void Select(const std::shared_ptr<CItem>& arItem) {
        Tree().SetSelectedItem(arItem ? &Node(arItem) : nullptr);
    }
    // The findings of the validation dropped: what a test gives is all there is.
    void ClearFindings() {
        for (const auto& r : Store().rBldg()) {
            for (int i = 0; i < 3; ++i)
                r->SetyErrorState(i, 0);
        }
    }
    static void SetLoads(CItem& arItem, int32_t alLoss, int32_t alLatent, int32_t alSensible) {
        arItem.SetlVal(0, alLoss);
        arItem.SetlVal(1, alLatent);
        arItem.SetlVal(2, alSensible);
    }
    // The component line and the building line: name, loss, gain; loss, gain.
    std::array<QString, 5> Lines() {
        const auto& a = Results().Lines();
        return {a[0]->Caption(), a[1]->Caption(), a[2]->Caption(), a[4]->Caption(),
                a[5]->Caption()};
    }
};

TEST_F(CommercialResults, NotAvailableUntilDesignAndTimeAndNoError) {
    struct Case {
        const char* what;
        bool bDesign, bTime, bError;
        const QString* pMessage; // null: results show
    };
    const Case cases[] = {
        {"neither", false, false, false, &kMissing},
        {"no time of peak load", true, false, false, &kMissing},
        {"no design conditions", false, true, false, &kMissing},
        {"missing beats the error", false, true, true, &kMissing},
        {"an error", true, true, true, &kError},
        {"both, no infiltration", true, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto job = Add(nullptr, kJob, "Office");
        if (c.bDesign)
            Add(job, kDesign, "Design Conditions");
        if (c.bTime)
            Add(job, kTime, "4:00 P.M.");
        auto wall = Add(job, kWall, "North");
        ASSERT_TRUE(wall);
        SetLoads(*wall, 10, 20, 30);
        SetLoads(*job, 1000, 200, 300);
        CResults& r = Results();
        // The category rows keep what they show while a message covers them.
        r.Categories()[3][1]->SetCaption("kept");
        ClearFindings();
        // A warning does not count.
        wall->SetyErrorState(1, c.bError ? 1 : 2);
        Select(wall);
        Displayed();
        const plat::Label& msg = *r.MessageLabel();
        if (c.pMessage) {
            EXPECT_TRUE(msg.Visible());
            EXPECT_EQ(msg.Caption(), *c.pMessage);
            EXPECT_EQ(Lines(), (std::array<QString, 5>{}));
            EXPECT_EQ(r.Categories()[3][1]->Caption(), "kept");
        } else {
            EXPECT_FALSE(msg.Visible()) << msg.Caption().toStdString();
            EXPECT_EQ(Lines(), (std::array<QString, 5>{wall->sProps(0) + "  ", "10 ", "50 ",
                                                       "1,000 ", "500 "}));
            EXPECT_EQ(r.Categories()[3][0]->Caption(), "Doors  ");
        }
    }
}

TEST_F(CommercialResults, ComponentLineIsNamedByType) {
    auto job = AddCalculatedJob();
    struct Case {
        int iType;
        const char* sOwnName;
        const char* sName; // the name cell; null: the component's own name and two blanks
        int32_t lLoss, lLatent, lSensible;
        const char* sLoss;
        const char* sGain;
    };
    const Case cases[] = {
        {kInfilt, "Infilt/Exhaust", "Infiltration ", 12345, 1000, 234, "12,345 ", "1,234 "},
        {kPeople, "People/Vent", "People  ", 0, 2500, 2750, "0 ", "5,250 "},
        {kWall, "North", nullptr, 4321, 0, 987654, "4,321 ", "987,654 "},
        {kDoor, "Front", nullptr, 0, 0, 0, "0 ", "0 "},
        {kLights, "Office lights", nullptr, 0, 2000000000, 2000000000, "0 ", "4,000,000,000 "},
        {kDesign, "Design Conditions", "", 7, 8, 9, "", ""},
        {kTime, "4:00 P.M.", "", 7, 8, 9, "", ""},
        {kJob, "Office", "", 7, 8, 9, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sOwnName);
        std::shared_ptr<CItem> r;
        for (const auto& rItem : Store().rBldg()) {
            if (rItem->iType() == c.iType)
                r = rItem;
        }
        if (!r)
            r = Add(job, c.iType, c.sOwnName);
        ASSERT_TRUE(r);
        // Infiltration and People/Vent are labelled whatever their own names.
        if (c.iType == kInfilt || c.iType == kPeople) {
            ASSERT_EQ(r->sProps(0), c.sOwnName);
        }
        // Display only reads what the calculation stored, and only slots 0 to 2: a
        // door's leakage and the People/Vent's ventilation show in their own rows.
        SetLoads(*r, c.lLoss, c.lLatent, c.lSensible);
        for (int16_t i = 3; i < r->iLValCount(); ++i)
            r->SetlVal(i, 777777);
        SetLoads(*job, 5, 6, 7);
        if (c.iType == kJob)
            SetLoads(*job, c.lLoss, c.lLatent, c.lSensible);
        ClearFindings();
        Select(r);
        Displayed();
        const std::array<QString, 5> lines = Lines();
        EXPECT_EQ(lines[0], c.sName ? QString(c.sName) : r->sProps(0) + "  ");
        EXPECT_EQ(lines[1], c.sLoss);
        EXPECT_EQ(lines[2], c.sGain);
        // The building line is filled whichever node is selected.
        EXPECT_EQ(lines[3], c.iType == kJob ? "7 " : "5 ");
        EXPECT_EQ(lines[4], c.iType == kJob ? "17 " : "13 ");
    }
    // No node selected: the component line stays empty, the rest shows.
    SetLoads(*job, 5, 6, 7);
    ClearFindings();
    Select(nullptr);
    Displayed();
    EXPECT_EQ(Lines(), (std::array<QString, 5>{"", "", "", "5 ", "13 "}));
}

TEST_F(CommercialResults, BuildingLineAndFourteenCategoryRows) {
    auto job = AddCalculatedJob();
    SetLoads(*job, 1234567, 1000, 2345);
    // What the building calculation stored; Display computes nothing itself.
    std::vector<CResultsRow>& table = program->rModel().rClassWides().ResultsTable;
    ASSERT_EQ(table.size(), 14u);
    for (size_t i = 0; i < table.size(); ++i) {
        table[i].lLoss = static_cast<int32_t>(1000 * i);
        table[i].lSensible = static_cast<int32_t>(10 * i);
        table[i].lLatent = static_cast<int32_t>(i);
    }
    ClearFindings();
    Select(job);
    CResults& r = Displayed();
    EXPECT_EQ(r.Lines()[3]->Caption(), "Total for building  ");
    EXPECT_EQ(Lines(), (std::array<QString, 5>{"", "", "", "1,234,567 ", "3,345 "}));
    const char* const names[] = {"Floors",       "Walls",        "Windows",     "Doors",
                                 "Door Leakage", "Partitions",   "Ceilings",    "Skylights",
                                 "Duct",         "People",       "Ventilation", "Infiltration",
                                 "Lights",       "Miscellaneous"};
    ASSERT_EQ(r.Categories().size(), 14u);
    for (size_t i = 0; i < 14; ++i) {
        SCOPED_TRACE(names[i]);
        const auto& row = r.Categories()[i];
        EXPECT_EQ(row[0]->Caption(), QString(names[i]) + "  ");
        // A zero sum shows "0 ", never an empty cell.
        EXPECT_EQ(row[1]->Caption(), QString::number(11 * i) + " ");
        EXPECT_EQ(row[2]->Caption(), i == 0 ? QString("0 ") : QString("%1,000 ").arg(i));
    }
}

} // namespace

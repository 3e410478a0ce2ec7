// The commercial validation texts: chosen by type and key, shown on the message line
// with the component's name and the heading colour of an error or a warning.

#include "CommLineFixture.h"

#include <gtest/gtest.h>

namespace {

// One row of the text table: the component type, the validation key, and the words the text must
// start and end with.
struct TextCase {
    int iType;
    const char* sKey;
    const char* sStart; // "" when the type and key have no text
    // Read only when sStart is not empty.
    const char* sEnd;
};

// Every type and key of the table, with the text's first and last words; keys the table
// does not list give nothing for the keyed types and the one text for the others.
const TextCase kTexts[] = {
    {ctCeiling, "AreaZero",
     "This ceiling has 0 or less for its area.  You can enter the length and width",
     "after fixing the area"},
    {ctCeiling, "GrossAreaZero", "This ceiling has 0 or less", "after fixing the area"},
    {ctCeiling, "NetAreaZero", "After subtracting the area of the skylights", "skylights smaller."},
    {ctCeiling, "NoTD", "This ceiling has no temperature difference",
     "in step 4, or delete the ceiling."},
    {ctCeiling, "QZero", "", ""},
    {ctDoor, "QZero", "You have added a Door Component with zero doors.",
     "of this type in step 1."},
    {ctDoor, "AreaZero", "", ""},
    {ctDuct, "ZeroPCTotal", "You have added a Duct Component with 0% of the duct",
     "correct the percentage."},
    {ctDuct, "SupplyOver100PC", "The amount of supply duct adds up to over 100%.", "click Change."},
    {ctDuct, "ReturnOver100PC", "The amount of return duct adds up to over 100%.", "click Change."},
    {ctFloor, "AreaZero",
     "This floor has 0 or less for its area.  You can enter the length and width",
     "after fixing the area"},
    {ctFloor, "PerimZero", "You have indicated that this floor is a slab", "outside perimeter."},
    {ctFloor, "NoTD", "This floor is over an unconditioned space",
     "different location for the floor."},
    {ctLights, "LightsZero", "This Lighting component is not contributing", "or delete it."},
    {ctLights, "Anything", "This Lighting component is not contributing", "or delete it."},
    {ctMisc, "MiscZero", "This miscellaneous component is not contributing", "or delete it."},
    {ctPartition, "AreaZero",
     "This partition has 0 for its area. You can enter the length and height",
     "after fixing the area"},
    {ctPartition, "NoTD", "This partition has no temperature difference",
     "or delete the partition."},
    {ctPeople, "Neither",
     "This People and Ventilation Component has zero people and zero fresh air.",
     "some people or fresh air in it."},
    {ctPeople, "PeopleZero", "This People and Ventilation Component", "fresh air in it."},
    {ctSkylight, "AreaZero",
     "This skylight has 0 or less for its area.  You can enter the length and width",
     "after fixing the area"},
    {ctWall, "GrossAreaZero",
     "This wall has 0 or less for its area.  You can enter the length and height",
     "after fixing the area"},
    {ctWall, "NetAreaZero",
     "After subtracting the area of the doors and windows owned by this wall",
     "windows and doors smaller."},
    {ctWall, "NoTD", "", ""},
    {ctWindow, "NetAreaZero",
     "This window has 0 or less for its area.  You can enter the length and width",
     "after fixing the area"},
    {ctDesign, "AreaZero", "", ""},
    {ctJob, "AreaZero", "", ""},
    {ctTime, "AreaZero", "", ""},
    {ctInfilt, "AreaZero", "", ""},
};

// Looks up the text for each row's type and key, with a trace that names the type and key of any
// row that fails.
TEST(CommMsgTexts, EachTypeAndKeyHasItsText) {
    const CMsgTexts texts = CommercialMsgTexts();
    for (const TextCase& c : kTexts) {
        const QString text = texts.sValidationText(c.iType, QString::fromLatin1(c.sKey));
        SCOPED_TRACE(QStringLiteral("type %1 key %2").arg(c.iType).arg(c.sKey).toStdString());
        // An empty sStart marks a lookup that must give an empty string, and continue skips the
        // start and end checks, since such a row has no words for them.
        if (!*c.sStart) {
            EXPECT_EQ(text, "");
            continue;
        }
        // On failure the whole text is printed, so the mismatch shows.
        EXPECT_TRUE(text.startsWith(QLatin1String(c.sStart))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1String(c.sEnd))) << text.toStdString();
    }
}

// The loop assumes the type constants run without gaps from ctCeiling to ctWindow; the five listed
// types take "Adding the " and every other type takes "Adding a ", so ctJob gives "Adding the "
// and ctDoor gives "Adding a ".
TEST(CommMsgTexts, TemplateHeadingsSayAddingTheOrAddingA) {
    const CMsgTexts texts = CommercialMsgTexts();
    for (int type = ctCeiling; type <= ctWindow; ++type) {
        const bool the = type == ctDesign || type == ctInfilt || type == ctJob ||
                         type == ctLights || type == ctTime;
        EXPECT_EQ(texts.sAddingPrefix(type), the ? "Adding the " : "Adding a ") << type;
    }
}

// Each test starts from a job that holds design conditions and a time, and adds its own component
// under mJob.
class CommMessageLine : public CommLineFixture {
protected:
    void SetUp() override {
        AddJob();
        AddDesign();
        AddTime();
    }
};

// Recheck calculates the building and then runs the error check; Show makes the component the one
// in view and sets the tag, and the manager then draws on the fake line.
TEST_F(CommMessageLine, CeilingOfNoAreaShowsTheAreaTextInRed) {
    auto ceiling = Add(ctCeiling, "Roof", mJob);
    Recheck();
    Show(ceiling, "LstCeilingType");
    // The heading is the component's name followed by "Error:", and an error sets the red colour.
    EXPECT_EQ(mLine.msHeading, "Roof Error:");
    EXPECT_EQ(mLine.mlRGB, CMsgMngr::kRed);
    // msText begins with padding, which sTrimmedText drops and the check below measures.
    EXPECT_TRUE(mLine.sTrimmedText().startsWith("This ceiling has 0 or less for its area."));
    // The text starts just after the heading and two blanks, on the heading's line.
    EXPECT_GE(mLine.lTextWidth(mLine.msText.left(mLine.msText.indexOf('T'))),
              mLine.lHeadingWidth() + mLine.lTextWidth("  "));
}

// An empty tag still shows the component's finding, because the component is in view.
TEST_F(CommMessageLine, SlabWithoutPerimeterWarnsInMagentaUnlessAnErrorStands) {
    namespace F = cip::Floor;
    auto slab = Add(ctFloor, "Slab", mJob);
    SetIds(*slab, {F::iLocSlab, 1, 1});
    // With an area of 500 and a slab location, the only finding is the missing perimeter, which is
    // a warning and so is shown in magenta.
    SetArea(*slab, 500.0f);
    Recheck();
    Show(slab, "");
    EXPECT_EQ(mLine.msHeading, "Slab Warning:");
    EXPECT_EQ(mLine.mlRGB, CMsgMngr::kMagenta);
    EXPECT_TRUE(mLine.sTrimmedText().startsWith("You have indicated that this floor is a slab"));

    // An area of zero adds an error, and DisplayMsg redraws the line with the same component in
    // view; the error now takes the place of the warning, both in the heading and in the text.
    SetArea(*slab, 0.0f);
    Recheck();
    mMsgs.DisplayMsg();
    EXPECT_EQ(mLine.msHeading, "Slab Error:");
    EXPECT_TRUE(mLine.sTrimmedText().startsWith("This floor has 0 or less for its area."));
}

TEST_F(CommMessageLine, DuctOverAHundredPercentSupplyShowsTheSupplyText) {
    namespace D = cip::Duct;
    auto duct = Add(ctDuct, "Duct", mJob);
    // Rows 0 and 1 each take 60 percent of supply duct, so supply adds up to 120 percent, over the
    // 100 limit; both rows also get location 1 and insulation 1.
    for (int16_t row : {0, 1}) {
        duct->SetiProps(D::iSlot(row, D::iPercent), 60);
        duct->SetiProps(D::iSlot(row, D::iSupplyOrReturn), D::iSupply);
        duct->SetiProps(D::iSlot(row, D::iLocation), 1);
        duct->SetiProps(D::iSlot(row, D::iInsul), 1);
    }
    Recheck();
    Show(duct, "DuctPerc");
    // The whole trimmed text is compared, so this text has nothing added to it for the duct.
    EXPECT_EQ(mLine.sTrimmedText(), "The amount of supply duct adds up to over 100%.  Please "
                                    "correct this error and click Change.");
}

TEST_F(CommMessageLine, AnErrorIsShownEvenOverTheTree) {
    // A people component left as added is in error, and the tree tag does not hide that error.
    auto people = Add(ctPeople, "Crowd", mJob);
    Recheck();
    Show(people, "Tree");
    EXPECT_EQ(mLine.msHeading, "Crowd Error:");
    EXPECT_TRUE(mLine.sTrimmedText().startsWith("This People and Ventilation Component"));
}

} // namespace

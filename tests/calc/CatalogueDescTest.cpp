// The report lines of the construction catalogues, read from components of the job.

#include "calc/CInfCeilingR.h"
#include "calc/CInfDoorR.h"
#include "calc/CInfDuctR.h"
#include "calc/CInfFloorR.h"
#include "calc/CInfGlassDoorR.h"
#include "calc/CInfSkylightR.h"
#include "calc/CInfWallR41.h"
#include "calc/CInfWindowR.h"
#include "CalcFixture.h"
#include "CatalogueFakes.h"
#include "support/QtPrinters.h"

namespace {

// Each test starts with a job already in place, so every component made here hangs directly under
// it.
class CatalogueDesc : public CalcFixture {
protected:
    CatalogueDesc() { AddJob(); }

    // Adds a component named "c" plus its type under the job and stores the ids as its leading
    // properties in order, so {4, 2, 3} puts 4 in property 0, 2 in property 1 and 3 in property 2.
    rItem Make(int aiType, std::initializer_list<int32_t> aIds) {
        auto r = Add(aiType, QStringLiteral("c%1").arg(aiType), mJob);
        SetIds(*r, aIds);
        return r;
    }

    FixedDesign mDesign;
    // Built over mDesign; the glass door catalogue later takes this same window catalogue as well.
    CInfWindowR mWindows{mDesign};
};

// Every line is "- " followed by the names the stored ids choose, joined by "; ".
TEST_F(CatalogueDesc, LinesReadTheComponentsChoices) {
    EXPECT_EQ(CInfWallR41().sDesc(*Make(itWall, {12, 19, 31, 2})),
              "- SIP Structural Insulated Panels; 6-1/2 Inch Panel; Brick");
    EXPECT_EQ(CInfCeilingR().sDesc(*Make(itCeiling, {3, 0, 2, 0, 17})),
              "- Roof on exposed beams/rafters; 2\" shredded wood planks; Light");
    EXPECT_EQ(CInfFloorR().sDesc(*Make(itFloor, {4, 2, 3})),
              "- Over garage or open crawl space; Carpeted; R-13 (3.5 - 4 inch)");
    EXPECT_EQ(CInfDoorR().sDesc(*Make(itDoor, {1, 3, 2})), "- Wood; Panel; Wood storm");
    EXPECT_EQ(
        CInfDuctR(mDesign).sDesc(*Make(itDuct, {2, 3, 7})),
        "- Supply below 120; Duct buried in or under concrete slab; Edge Insulation R-5 to R-7");
    EXPECT_EQ(CInfSkylightR(mDesign).sDesc(*Make(itSkylight, {1, 3, 2, 4, 5})),
              "- Single, clear glass; Treatment: Tinted glass or opaque plastic; 60 degrees; Metal "
              "frame");

    // One component gives two lines: sDescW from its construction choices and sDescS from its
    // shading choices.
    const auto window = Make(itWindow, {8, 1, 3, 1, 3, 15});
    EXPECT_EQ(mWindows.sDescW(*window), "- Jalousie & storm; Metal frame; Clear glass");
    EXPECT_EQ(mWindows.sDescS(*window),
              "- No inside shading; Coating: Reflective coating; 85% shaded.");

    // The glass door catalogue is given the window catalogue, and both of its lines are read from
    // one door.
    const CInfGlassDoorR doors(mDesign, mWindows);
    const auto door = Make(itGlassdoor, {2, 5, 2, 1, 3, 2, 100});
    EXPECT_EQ(doors.sDescW(*door),
              "- French doors; Triple pane; Wood or vinyl frame; Low emittance");
    EXPECT_EQ(doors.sDescS(*door),
              "- Roller shades; Coating: Tinted (heat absorbing); No outside shading.");
}

// With no ids set, the door line keeps its two separators around empty names, while the floor line
// is only the prefix.
TEST_F(CatalogueDesc, ChoicesNeverMadeGiveEmptyNames) {
    EXPECT_EQ(CInfDoorR().sDesc(*Make(itDoor, {})), "- ; ; ");
    EXPECT_EQ(CInfFloorR().sDesc(*Make(itFloor, {})), "- ");
}

} // namespace

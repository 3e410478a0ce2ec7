/*
 * Tests how the drawer handles panels. They check the first-step area caption for each input type,
 * that a panel is built only once while later load and draw calls just reposition its controls,
 * that drawing an unbuilt panel builds it first, and that type codes outside the range have no
 * panel.
 */
#include "PanelPartsR.h"

#include "calc/EnumsR.h"
#include "panels/CJobPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"

namespace {

// Each type with an area gets its own first-step sentence. Every other code, including 0, 17 and
// -1, gets an empty QString.
TEST(AreaCaption, StepOneOfTheAreaTypesAndEmptyForTheOthers) {
    const std::pair<int, const char*> rows[] = {
        {itCeiling, "1. Enter ceiling area"},
        {itDoor, "1. Enter door area"},
        {itFloor, "1. Enter floor area"},
        {itGlassdoor, "1. Enter glassdoor area."},
        {itSkylight, "1. Select direction the skylight faces and enter area.  Center of compass "
                     "for horizontal."},
        {itWall, "1. Select wall direction and enter wall area"},
        {itWindow, "1. Enter window area."},
    };
    for (const auto& [type, caption] : rows)
        EXPECT_EQ(CDrawerR::sAreaCaption(type), QString::fromLatin1(caption)) << type;
    for (int type : std::initializer_list<int>{0, itDesign, itDuct, itFireplace, itInfilt, itJob,
                                               itMisc, itPeople, itRoom, itZone, 17, -1})
        EXPECT_EQ(CDrawerR::sAreaCaption(type), QString()) << type;
}

class Drawer : public PanelFixture<PanelPartsR> {};

TEST_F(Drawer, BuildsAPanelOnceAndLaterCallsOnlyMoveItsControls) {
    // The main combo list grows by exactly one for the zone panel's build. A second LoadControls
    // must neither add another entry nor replace cmbZoneName.
    const int before = mMain.ListCmb().Count();
    Show(itZone);
    CZonePanel& zone = mDrawer.rZone();
    plat::ComboBox* pFirst = zone.cmbZoneName;
    ASSERT_NE(pFirst, nullptr);
    mDrawer.LoadControls(itZone);
    mFrames[itZone]->Move(0, 0, 6000, 5000);
    mDrawer.DrawControls(itZone);
    EXPECT_EQ(zone.cmbZoneName, pFirst);
    EXPECT_EQ(mMain.ListCmb().Count(), before + 1);
    // After the frame shrinks to 6000 wide, DrawControls alone re-places the combo at 20 % of
    // 6000, which is 1200.
    EXPECT_EQ(pFirst->Left(), 1200); // X(20) of the narrower frame
    EXPECT_TRUE(mDrawer.bLoaded(itZone));
}

TEST_F(Drawer, LayoutWithoutABuildBuildsFirst) {
    mDrawer.DrawControls(itZone);
    ASSERT_NE(mDrawer.rZone().cmbZoneName, nullptr);
    // 20 % of the default 9360 is 1872, snapped down to a multiple of 15 twips, which gives 1860.
    EXPECT_EQ(mDrawer.rZone().cmbZoneName->Left(), 1860); // X(20) of 9360
}

// The lifecycle both programs share (codes outside the types, no frame, the Job panel's
// results frame) is checked over both in tests/ui/PanelKitProgramsTest.cpp.
TEST_F(Drawer, TypesOutsideTheRangeHaveNoPanel) {
    // Zero, 17, negative and very large codes all give a null panel.
    for (int type : {0, 17, -3, 1000})
        EXPECT_EQ(mDrawer.pPanel(type), nullptr) << type;
}

} // namespace

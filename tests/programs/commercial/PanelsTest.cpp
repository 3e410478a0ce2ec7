// The commercial program with its panels installed: each item button brings its type's
// panel into view, built once in its frame; the volume widget made at start-up and hidden
// shows on the Infiltration panel; a wall's rectangle feeds the volume suggestions.

#include "CommercialFixture.h"

#include "commercial/panels/PanelControls.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CArea.h"

namespace commtest {
namespace {

class CommercialPanels : public CommercialFixture {
protected:
    CCommercialKit& Kit() { return rCommercialKit(*program); }
};

TEST_F(CommercialPanels, EachItemButtonShowsItsTypesPanel) {
    CVolume& volume = Kit().rVolume();
    ASSERT_NE(volume.rPicVolume(), nullptr);
    EXPECT_FALSE(volume.rPicVolume()->Visible());

    auto job = AddCalculatedJob();
    ASSERT_NE(job, nullptr);
    auto wall = Add(job, kWall, "North wall");
    auto ceiling = Add(job, kCeiling, "Roof");
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(ceiling, nullptr);
    for (int type = 0; type <= kWindow; ++type) {
        Show(type == kWindow || type == kDoor ? wall : type == kSkylight ? ceiling : job);
        ASSERT_TRUE(Button(type).Enabled()) << type;
        Brain().EV_ItemButtonClick(Button(type));
        ASSERT_NE(Brain().rObjInView(), nullptr) << type;
        EXPECT_EQ(Brain().rObjInView()->iType(), type);
        EXPECT_TRUE(Kit().rPanels().bLoaded(type)) << type;
        const plat::Frame* pFrame = Kit().rScreen().CWrFrame(type);
        ASSERT_NE(pFrame, nullptr) << type;
        EXPECT_TRUE(pFrame->Caption().startsWith("Frame: ")) << type;
        EXPECT_TRUE(pFrame->Visible()) << type;
    }
    // The volume widget is on the Infiltration panel.
    ASSERT_TRUE(Kit().rPanels().bLoaded(kInfilt));
    EXPECT_EQ(volume.rPicVolume()->GetContainer(),
              static_cast<plat::Container*>(Kit().rScreen().CWrFrame(kInfilt)));
    EXPECT_TRUE(volume.rPicVolume()->Visible());
}

TEST_F(CommercialPanels, AWallsRectangleFeedsTheVolumeSuggestions) {
    auto job = AddCalculatedJob();
    Show(job);
    Brain().EV_ItemButtonClick(Button(kWall));
    ASSERT_EQ(Brain().rObjInView()->iType(), kWall);
    CArea& area = program->rArea();
    area.rTxtFt1()->SetText("40");
    area.rTxtFt2()->SetText("9");
    area.rTxtIn2()->SetText("6");
    area.EvtCmdPlus_Click();
    EXPECT_EQ(Kit().rVolume().lSugLength(), 40);
    EXPECT_EQ(Kit().rVolume().lSugHeight(), 10);
    // The widget's picture is in the wall's frame, under the panel's own step 1.
    const PanelControls::Wall& w = Kit().rPanels().rControls().wall;
    ASSERT_NE(w.lblStep[0], nullptr);
    EXPECT_EQ(area.rPicArea()->GetContainer(),
              static_cast<plat::Container*>(Kit().rScreen().CWrFrame(kWall)));
    EXPECT_FLOAT_EQ(area.rPicArea()->Top(), w.lblStep[0]->Top() + w.lblStep[0]->Height());
}

} // namespace
} // namespace commtest

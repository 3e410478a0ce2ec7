// The residential program's commands and the panel events it hands on, through the real
// main window and controller: the program's own commands run from the bars under the
// tree, and the events the controller does not handle itself reach the program's panel
// handlers. That every command has its handler is checked with the program's panel
// rules (tests/programs).

#include "BrainFixture.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CArea.h"

namespace {

class ScreenSeams : public BrainFixture {};

// The expander's buttons open the tree to their level: the job always, zones from 1,
// rooms from 2, everything at 3. A leaf (a window, people) keeps its image at every level.
TEST_F(ScreenSeams, TreeExpanderButtonsOpenTheTreeToTheirLevel) {
    MakeHouse();
    const std::shared_ptr<CItem> wall = Add(room, kWall, "North");
    const std::shared_ptr<CItem> window = Add(wall, kWindow, "W1");
    const std::shared_ptr<CItem> people = Add(room, kPeople, "People");
    const QString sWindowImage = Node(window).Image();
    ASSERT_EQ(Node(people).Image(), "Leaf");
    struct Case {
        int level;
        bool zoneOpen, roomOpen, wallOpen;
    };
    for (const Case c : {Case{0, false, false, false}, Case{1, true, false, false},
                         Case{2, true, true, false}, Case{3, true, true, true}}) {
        f().cmdTreeEx()(c.level).SetValue(true);
        EXPECT_TRUE(Node(job).Expanded()) << c.level;
        EXPECT_EQ(Node(zone).Expanded(), c.zoneOpen) << c.level;
        EXPECT_EQ(Node(room).Expanded(), c.roomOpen) << c.level;
        EXPECT_EQ(Node(wall).Expanded(), c.wallOpen) << c.level;
        EXPECT_EQ(tree().SelectedItem(), &Node(job)) << c.level;
        EXPECT_EQ(Node(window).Image(), sWindowImage) << c.level;
        EXPECT_EQ(Node(people).Image(), "Leaf") << c.level;
    }
}

// The mover's buttons move a room to the next zone and back, through the registered
// command.
TEST_F(ScreenSeams, MoverButtonsMoveARoomBetweenZones) {
    MakeHouse();
    const std::shared_ptr<CItem> upstairs = Add(job, kZone, "Upstairs");
    Click(Node(room));
    f().cmdMove()(1).SetValue(true);
    EXPECT_EQ(Node(room).Parent(), &Node(upstairs));
    f().cmdMove()(0).SetValue(true);
    EXPECT_EQ(Node(room).Parent(), &Node(zone));
}

// A right-aligned box marks an edit unless its handler says it marks it itself (a box
// that feeds live sums); either way the handler hears of the change.
TEST_F(ScreenSeams, RightAlignedBoxesMarkAnEditUnlessTheirHandlerDoes) {
    MakeHouse();
    screen->notEdits = {"LightsFixtures"};
    screen->HearPanelEvents(brain().rPanelHandlers(), {"LightsFixtures", "LightsWatts"});
    screen->hooks.clear();
    plat::TextBox& fixtures = f().txt3DRt().Load();
    fixtures.SetTag("LightsFixtures");
    fixtures.SetText("4");
    EXPECT_NE(acd(1).BackColor(), plat::vbRed);
    plat::TextBox& watts = f().txt3DRt().Load();
    watts.SetTag("LightsWatts");
    watts.SetText("60");
    EXPECT_EQ(acd(1).BackColor(), plat::vbRed);
    EXPECT_EQ(screen->hooks, (QStringList{"text LightsFixtures", "text LightsWatts"}));
}

// Events of controls the window and the controller do not know go on to the program's
// handlers by tag; the area widget's own controls stay with the area widget.
TEST_F(ScreenSeams, UnknownPanelEventsReachTheProgramsHandlers) {
    MakeHouse();
    screen->HearPanelEvents(brain().rPanelHandlers(),
                            {"VolHeight", "LightsWattsPer", "PeopleSuggest", "PlainNote"});
    screen->hooks.clear();
    plat::TextBox& volume = f().txtB().Load();
    volume.SetTag("VolHeight");
    volume.SetText("9");
    volume.Events().LostFocus(volume.Index());
    plat::ComboBox& combo = f().cmb().Load();
    combo.SetTag("LightsWattsPer");
    combo.Events().LostFocus(combo.Index());
    plat::CommandButton& button = f().cmdA().Load();
    button.SetTag("PeopleSuggest");
    button.SetValue(true);
    plat::Label& label = f().lblPlain().Load();
    label.SetTag("PlainNote");
    f().lblPlain().Events().DblClick(label.Index());
    EXPECT_EQ(screen->hooks,
              (QStringList{"widget VolHeight", "widget left VolHeight", "combo left LightsWattsPer",
                           "button PeopleSuggest", "label PlainNote"}));

    // A box and a label inside the area widget are the area widget's.
    screen->hooks.clear();
    plat::PictureBox* pArea = program->rArea().rPicArea();
    ASSERT_NE(pArea, nullptr);
    plat::TextBox& inArea = f().txtB().Load();
    inArea.SetTag("VolHeight");
    inArea.SetContainer(pArea);
    inArea.SetText("12");
    inArea.Events().LostFocus(inArea.Index());
    plat::Label& areaLabel = f().lblPlain().Load();
    areaLabel.SetTag("PlainNote");
    areaLabel.SetContainer(pArea);
    f().lblPlain().Events().DblClick(areaLabel.Index());
    EXPECT_TRUE(screen->hooks.isEmpty()) << screen->hooks.join(", ").toStdString();
}

} // namespace

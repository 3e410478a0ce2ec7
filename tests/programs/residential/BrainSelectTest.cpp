// The controller's selection: tree insertion and names, the click cycle over a node's
// owned types, item buttons, the command buttons' states, red signals, the tab strip,
// the Delete key and the tree expander.

#include "BrainFixture.h"

#include "platform/widgets/Frame.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/TabStrip.h"
#include "support/DialogQueue.h"

namespace {

using Brain = BrainFixture;

TEST_F(Brain, NewNodesStandInTypeOrderAmongTheirSiblings) {
    job = Add(nullptr, kJob, "Smith");
    zone = Add(job, kZone, "Main");
    // Design before the first zone, Infiltration between it and the zone.
    Add(job, kDesign, "Design");
    Add(job, kInfilt, "Infilt");
    EXPECT_EQ(Children(Node(job)), (QStringList{"Design", "Infilt", "Main"}));

    room = Add(zone, kRoom, "Kitchen");
    Add(zone, kRoom, "Den");
    Add(zone, kDuct, "Duct");
    EXPECT_EQ(Children(Node(zone)), (QStringList{"Duct", "Kitchen", "Den"}));

    Add(room, kWall, "W1");
    Add(room, kFloor, "F1");
    Add(room, kCeiling, "C1");
    Add(room, kWall, "W2");
    Add(room, kFloor, "F2");
    Add(room, kPeople, "P");
    EXPECT_EQ(Children(Node(room)), (QStringList{"P", "F1", "F2", "W1", "W2", "C1"}));
}

TEST_F(Brain, AddSelectsAnOwnerButKeepsTheOwnerOfALeaf) {
    MakeHouse();
    auto wall = Add(room, kWall, "Wall");
    EXPECT_EQ(tree().SelectedItem(), &Node(wall));
    EXPECT_EQ(brain().rObjInView(), wall);
    EXPECT_TRUE(Node(wall).Bold());
    EXPECT_FALSE(Node(room).Bold());
    EXPECT_EQ(sACD(), "-CD-");
    // The next click on the new wall shows the Window template.
    Click(Node(wall));
    EXPECT_EQ(brain().rObjInView(), store().rDefaultObj(kWindow));

    auto window = Add(wall, kWindow, "Win");
    EXPECT_EQ(tree().SelectedItem(), &Node(wall));
    EXPECT_EQ(brain().rObjInView(), wall);
    EXPECT_EQ(window->sProps(0), "Win");
    EXPECT_EQ(screen->shown.back(), "14");
}

TEST_F(Brain, AddGivesANameNoSiblingHas) {
    struct Case {
        QStringList existing;
        QString typed;
        QString expected;
    };
    const Case cases[] = {
        {{"Wall"}, "Wall", "Wall (2)"},
        {{"Wall", "Wall"}, "Wall", "Wall (3)"},
        {{"Wall", "Wall (3)"}, "Wall", "Wall (2)"},
        {{"Wall"}, "wall", "wall"},
        {{"Wall"}, "North", "North"},
        {{"Wall (2)"}, "Wall (2)", "Wall (2) (2)"},
    };
    MakeHouse();
    for (const Case& c : cases) {
        auto r = Add(zone, kRoom, "Room");
        for (const QString& s : c.existing)
            Add(r, kWall, s);
        auto wall = Add(r, kWall, c.typed);
        EXPECT_EQ(Node(wall).Text(), c.expected) << c.existing.join(",").toStdString();
        EXPECT_EQ(wall->sProps(0), c.expected);
    }
    // Names under another owner never count.
    auto other = Add(zone, kRoom, "Other");
    EXPECT_EQ(Add(other, kWall, "Wall")->sProps(0), "Wall");
}

TEST_F(Brain, BaseNameDropsOnlyTheProgramsOwnNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"Wall", "Wall"},
        {"Wall (2)", "Wall"},
        {"Wall (12)", "Wall"},
        {"Wall (1)", "Wall (1)"},
        {"Wall (02)", "Wall (02)"},
        {"Wall (2) (3)", "Wall (2)"},
        {"Kitchen (north)", "Kitchen (north)"},
        {"Room(east)", "Room(east)"},
        {"(2)", "(2)"},
        {"(north) room", "(north) room"},
        {"Wall (2)x", "Wall (2)x"},
        {"Wall (-2)", "Wall (-2)"},
    };
    for (const auto& [sText, sBase] : cases)
        EXPECT_EQ(CBrain::sBaseName(sText), sBase) << sText;
}

TEST_F(Brain, RepeatedClicksWalkTheOwnedTypes) {
    MakeHouse();
    brain().ForgetLastClickedNode();
    screen->shown.clear();
    Click(Node(room));
    EXPECT_EQ(sACD(), "-CD-");
    for (int i = 0; i < 6; ++i) {
        Click(Node(room));
        EXPECT_EQ(sACD(), "A---") << i;
    }
    Click(Node(room));
    EXPECT_EQ(screen->shown, (QStringList{"12", "6T", "14T", "1T", "11T", "5T", "10T", "12"}));
    EXPECT_EQ(sACD(), "-CD-");

    // A room that has People skips its template.
    Add(room, kPeople, "P");
    brain().ForgetLastClickedNode();
    screen->shown.clear();
    for (int i = 0; i < 7; ++i)
        Click(Node(room));
    EXPECT_EQ(screen->shown, (QStringList{"12", "6T", "14T", "1T", "5T", "10T", "12"}));
}

TEST_F(Brain, RepeatedClicksSkipSingleTypesAlreadyThere) {
    MakeHouse();
    Add(job, kDesign, "Design");
    Add(job, kInfilt, "Infilt");
    brain().ForgetLastClickedNode();
    screen->shown.clear();
    for (int i = 0; i < 3; ++i)
        Click(Node(job));
    EXPECT_EQ(screen->shown, (QStringList{"9", "16T", "9"}));

    Add(zone, kDuct, "Duct");
    brain().ForgetLastClickedNode();
    screen->shown.clear();
    Click(Node(zone));
    Click(Node(zone));
    EXPECT_EQ(screen->shown, (QStringList{"16", "12T"}));

    // A leaf clicked again changes nothing at all.
    auto wall = Add(room, kWall, "W");
    auto window = Add(wall, kWindow, "Win");
    brain().ForgetLastClickedNode();
    Click(Node(window));
    screen->shown.clear();
    Click(Node(window));
    EXPECT_TRUE(screen->shown.isEmpty());
    EXPECT_EQ(brain().rObjInView(), window);
}

// A node that now holds the position a removed node held is clicked for the first time.
TEST_F(Brain, ANodeTakingARemovedNodesPlaceIsAFirstClick) {
    MakeHouse();
    auto w1 = Add(room, kWall, "W1");
    auto w2 = Add(room, kWall, "W2");
    brain().ForgetLastClickedNode();
    Click(Node(w1));
    const int iOldIndex = Node(w1).Index();
    // The first wall leaves the tree without a click (as a move would take it out).
    store().RemoveFromBldg(*w1);
    tree().Remove(w1->sLUID());
    ASSERT_EQ(Node(w2).Index(), iOldIndex);
    screen->shown.clear();
    Click(Node(w2));
    EXPECT_EQ(brain().rObjInView(), w2);
    EXPECT_EQ(screen->shown, QStringList{"14"});
}

TEST_F(Brain, ItemButtonsBindTheScreen) {
    EXPECT_EQ(EnabledItemButtons(), std::vector<int>{kJob});
    MakeHouse();
    auto design = Add(job, kDesign, "Design");
    auto wall = Add(room, kWall, "W");
    EXPECT_EQ(EnabledItemButtons(), (std::vector<int>{kDoor, kGlassdoor, kWall, kWindow}));

    // The button of the selected node's type shows that component; its template follows.
    wall->SetiProps(0, 5);
    PressItemButton(kWall);
    EXPECT_EQ(brain().rObjInView(), wall);
    EXPECT_EQ(store().rDefaultObj(kWall)->iProps(0), 5);
    EXPECT_EQ(sACD(), "-CD-");
    PressItemButton(kWindow);
    EXPECT_EQ(brain().rObjInView(), store().rDefaultObj(kWindow));
    EXPECT_EQ(sACD(), "A---");

    // With the Job selected, the Design button selects the job's Design Conditions.
    Click(Node(job));
    PressItemButton(kDesign);
    EXPECT_EQ(brain().rObjInView(), design);
    EXPECT_EQ(tree().SelectedItem(), &Node(design));
    EXPECT_EQ(sACD(), "-CD-");
}

TEST_F(Brain, ButtonLooksFollowAvailability) {
    MakeHouse();
    const auto look = [&](int i) { return std::make_pair(acd(i).BackColor(), acd(i).FontBold()); };
    EXPECT_EQ(look(1), std::make_pair(plat::vbWhite, true));
    EXPECT_EQ(look(0), std::make_pair(plat::vbButtonFace, false));
    PressItemButton(kWall);
    EXPECT_EQ(look(0), std::make_pair(plat::vbWhite, true));
    EXPECT_EQ(look(3), std::make_pair(plat::vbButtonFace, false));
}

TEST_F(Brain, ChangeAllIsOfferedForTwoOfAKind) {
    MakeHouse();
    auto w1 = Add(room, kWall, "W1");
    EXPECT_EQ(sACD(), "-CD-");
    auto room2 = Add(zone, kRoom, "Den");
    EXPECT_EQ(sACD(), "-CD-"); // never for rooms
    Add(zone, kRoom, "Hall");
    auto w2 = Add(room2, kWall, "W2");
    EXPECT_EQ(sACD(), "-CDX");
    Click(Node(w1));
    EXPECT_EQ(sACD(), "-CDX");
}

TEST_F(Brain, MoveButtonsKeepRoomsAndZonesInside) {
    job = Add(nullptr, kJob, "J");
    auto z1 = Add(job, kZone, "Z1");
    auto z2 = Add(job, kZone, "Z2");
    auto r1 = Add(z1, kRoom, "R1");
    auto r2 = Add(z1, kRoom, "R2");
    auto r3 = Add(z2, kRoom, "R3");
    struct Case {
        std::shared_ptr<CItem> node;
        bool bUp, bDown;
    };
    const Case cases[] = {{z1, false, true},
                          {z2, true, false},
                          {r1, false, true},
                          {r2, true, true},
                          {r3, true, false}};
    for (const Case& c : cases) {
        Click(Node(c.node));
        EXPECT_EQ(f().cmdMove()(0).Enabled(), c.bUp) << c.node->sProps(0).toStdString();
        EXPECT_EQ(f().cmdMove()(1).Enabled(), c.bDown) << c.node->sProps(0).toStdString();
    }
    Click(Node(job));
    EXPECT_FALSE(f().cmdMove()(0).Enabled());
    EXPECT_FALSE(f().cmdMove()(1).Enabled());
}

// The selected node's type and what it holds are underlined; a single-instance type whose
// one component is already there (the job's Design Conditions and Infiltration, People in
// the selected room) keeps the underline it had, any other type loses it.
TEST_F(Brain, UnderlinesNameTheSelectedTypeAndWhatItHolds) {
    MakeHouse();
    Add(job, kDesign, "D");
    Add(job, kInfilt, "I");
    Add(room, kPeople, "P");
    Add(room, kWall, "W");
    auto den = Add(zone, kRoom, "Den");
    Click(Node(job));
    struct Case {
        std::shared_ptr<CItem> node;
        std::vector<int> underlined, plain;
    };
    const Case cases[] = {
        {room, {kRoom, kPeople, kWall, kDesign, kInfilt}, {kFloor, kCeiling, kMisc, kZone}},
        // The Den holds no People: the button marked for the Kitchen's loses its underline.
        {den, {kRoom, kDesign, kInfilt}, {kPeople, kWall, kZone}},
    };
    for (const Case& c : cases) {
        Click(Node(c.node));
        const std::string sNode = c.node->sProps(0).toStdString();
        for (int t : c.underlined)
            EXPECT_TRUE(f().cmdItemButton()(t).FontUnderline()) << sNode << " " << t;
        for (int t : c.plain)
            EXPECT_FALSE(f().cmdItemButton()(t).FontUnderline()) << sNode << " " << t;
    }
}

TEST_F(Brain, EditsTurnAddOrChangeRed) {
    MakeHouse();
    Add(zone, kRoom, "Den");
    auto w1 = Add(room, kWall, "W1");
    Add(room, kWall, "W2");
    // Filling a panel never counts as an edit.
    screen->whileFilling = [&] { brain().AdjustRedACD(true); };
    Click(Node(w1));
    screen->whileFilling = nullptr;
    EXPECT_EQ(acd(1).BackColor(), plat::vbWhite);
    EXPECT_EQ(sACD(), "-CDX");

    brain().AdjustRedACD(true);
    EXPECT_EQ(acd(1).BackColor(), plat::vbRed);
    EXPECT_EQ(sACD(), "-CD-");
    EXPECT_EQ(acd(3).BackColor(), plat::vbButtonFace);
    EXPECT_FALSE(acd(3).FontBold());
    brain().AdjustRedACD(false);
    EXPECT_EQ(acd(1).BackColor(), plat::vbWhite);
    EXPECT_EQ(sACD(), "-CD-"); // Change All waits for the next recomputation

    PressItemButton(kWindow);
    brain().AdjustRedACD(true);
    EXPECT_EQ(acd(0).BackColor(), plat::vbRed);
    EXPECT_EQ(acd(1).BackColor(), plat::vbButtonFace);
    // Change takes the red back.
    Click(Node(w1));
    brain().AdjustRedACD(true);
    brain().EV_ChangeCurrentObj();
    EXPECT_EQ(acd(1).BackColor(), plat::vbWhite);
    EXPECT_EQ(sACD(), "-CDX");
}

TEST_F(Brain, PanelButtonsGoByTag) {
    plat::CommandButton& use = f().cmdA().Load();
    use.SetTag("UseThisSetCmd");
    plat::CommandButton& other = f().cmdA().Load();
    other.SetTag("usethissetcmd");
    brain().EV_cmdAClick(other);
    EXPECT_EQ(screen->iUseThisSet, 0);
    brain().EV_cmdAClick(use);
    EXPECT_EQ(screen->iUseThisSet, 1);
}

TEST_F(Brain, TabClickShowsItsFrameAlone) {
    plat::ControlArray<plat::Frame>& frames = f().TypeFra();
    plat::Frame& panel = frames.Load();
    // The results frame's controls, as the Job panel's builder loads them (the recording
    // screen half builds no panel).
    program->rResults().LoadControls();
    plat::Frame& results = *program->rResults().rResFrame();
    const int& iResults = kit->presenter.iPresented;
    kit->presenter.iPresented = 0;
    f().TabStrip().Tabs(1).SetTag(panel.Index());
    f().TabStrip().Tabs(2).SetTag(results.Index());

    f().TabStrip().Tabs(2).SetSelected(true);
    EXPECT_TRUE(results.Visible());
    EXPECT_FALSE(panel.Visible());
    EXPECT_EQ(iResults, 1);
    f().TabStrip().Tabs(1).SetSelected(true);
    EXPECT_TRUE(panel.Visible());
    EXPECT_FALSE(results.Visible());
    EXPECT_EQ(iResults, 1);

    // With the results in front, walking the tree keeps them there; an item button
    // brings the panel back.
    MakeHouse();
    f().TabStrip().Tabs(2).SetSelected(true);
    Click(Node(zone));
    EXPECT_EQ(f().TabStrip().SelectedItem()->Key(), "Results");
    PressItemButton(kRoom);
    EXPECT_EQ(f().TabStrip().SelectedItem()->Index(), 1);
}

TEST_F(Brain, DeleteKeyWorksOnlyWhileDeleteIsOffered) {
    MakeHouse();
    PressItemButton(kWall);
    brain().EV_TreeDeleteKey(); // the strict dialog hook fails on any box
    Click(Node(room));
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbNo);
    brain().EV_TreeDeleteKey();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(tree().Contains(room->sLUID()));
}

TEST_F(Brain, ExpanderOpensTheTreeToALevel) {
    MakeHouse();
    auto wall = Add(room, kWall, "W");
    auto window = Add(wall, kWindow, "Win");
    struct Case {
        int iLevel;
        bool bZone, bRoom, bWall;
    };
    const Case cases[] = {
        {0, false, false, false},
        {1, true, false, false},
        {2, true, true, false},
        {3, true, true, true},
    };
    for (const Case& c : cases) {
        screen->shown.clear();
        rResidentialKit(*program).rCommands().EV_TreeExpanding(c.iLevel);
        EXPECT_TRUE(Node(job).Expanded()) << c.iLevel;
        EXPECT_EQ(Node(zone).Expanded(), c.bZone) << c.iLevel;
        EXPECT_EQ(Node(room).Expanded(), c.bRoom) << c.iLevel;
        EXPECT_EQ(Node(wall).Expanded(), c.bWall) << c.iLevel;
        EXPECT_EQ(tree().SelectedItem(), &Node(job));
        EXPECT_EQ(brain().rObjInView(), job);
        EXPECT_EQ(screen->shown, QStringList{"9"});
    }
    // Another level leaves the nodes as they are and still shows the Job.
    rResidentialKit(*program).rCommands().EV_TreeExpanding(7);
    EXPECT_TRUE(Node(wall).Expanded());
    EXPECT_EQ(brain().rObjInView(), job);
    (void)window;
}

} // namespace

// A resize of the main window lays the panel in view out again at once (its values stay
// as they are: nothing is read or written), and marks every other type for its next showing.
TEST_F(Brain, ResizeLaysOutThePanelInViewAtOnce) {
    MakeHouse();
    PressItemButton(kWall);
    const int iShown = screen->iDrawn;
    const int iWrites = static_cast<int>(screen->shown.size());
    brain().EV_ResizeFrmMain(true);
    EXPECT_EQ(screen->iDrawn, iShown + 1);
    EXPECT_EQ(static_cast<int>(screen->shown.size()), iWrites);
    EXPECT_TRUE(program->rModel().rClassWides().CWbNeedsRedraw(kRoom));
}

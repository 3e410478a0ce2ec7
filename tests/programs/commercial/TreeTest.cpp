// The commercial item buttons and tree on the real controller: what a button or a
// repeated tree click puts in view, where a new node goes among its siblings, the node
// images, the marks of present types, and the command buttons that follow.

#include "CommercialFixture.h"

#include "calc/EnumsR.h"
#include "commercial/calc/CommItemProps.h"
#include "support/DialogQueue.h"

namespace {

using namespace commtest;

class CommercialTree : public CommercialFixture {};

TEST_F(CommercialTree, ASingleTypesButtonBringsUpTheComponentThere) {
    auto job = Add(nullptr, kJob, "Office");
    Show(job);
    Brain().EV_ItemButtonClick(Button(kDesign));
    EXPECT_EQ(sInView(), "1T");
    EXPECT_EQ(sACD(), "A---");
    auto design = Add(job, kDesign, "Design Conditions");
    ASSERT_NE(design, nullptr);
    Show(job);
    Brain().EV_ItemButtonClick(Button(kDesign));
    EXPECT_EQ(Brain().rObjInView(), design);
    EXPECT_EQ(Tree().SelectedItem(), &Node(design));
    EXPECT_EQ(sACD(), "-CD-");
}

// The template of a single-instance type already in the job offers none of the four
// commands, and Add refuses it: the job never holds a second Time of Peak Load.
TEST_F(CommercialTree, AddRefusesASecondTimeOfPeakLoad) {
    auto job = Add(nullptr, kJob, "Office");
    auto time = Add(job, kTime, "4:00 P.M.");
    ASSERT_NE(time, nullptr);
    Tree().SetSelectedItem(nullptr);
    Brain().EV_ItemButtonClick(Button(kTime));
    EXPECT_EQ(sInView(), "12T");
    EXPECT_EQ(sACD(), "----");
    Brain().EV_AddCurrentObj();
    int iTimes = 0;
    for (const auto& r : Store().rBldg())
        iTimes += r->iType() == kTime;
    EXPECT_EQ(iTimes, 1);
    EXPECT_EQ(Children(Node(job)), QStringList({"Time 4:00 PM "}));
}

// Underline while a component of the type is in the job; "AlreadyThere" for a
// single-instance type; both go with the last component of the type.
TEST_F(CommercialTree, ItemButtonMarksFollowTheJobsContent) {
    auto job = AddCalculatedJob();
    auto marks = [&](int aiType) {
        return QString(Button(aiType).FontUnderline() ? "U" : "-") +
               (Button(aiType).Tag() == "AlreadyThere" ? "A" : "-");
    };
    EXPECT_EQ(marks(kJob), "UA");
    EXPECT_EQ(marks(kTime), "UA");
    auto w1 = Add(job, kWall, "North");
    auto w2 = Add(job, kWall, "South",
                  [](CItem& i) { i.SetiProps(CommItemProps::Wall::iDirection, dirS); });
    EXPECT_EQ(marks(kWall), "U-");
    const struct {
        std::function<std::shared_ptr<CItem>()> item;
        int iType;
        const char* sAfter;
    } steps[] = {
        {[&] { return w1; }, kWall, "U-"},
        {[&] { return w2; }, kWall, "--"},
        {[&] { return Store().rGetItemByKey(Tree().FirstRoot()->Child()->Next()->Key()); }, kTime,
         "--"},
    };
    for (const auto& s : steps) {
        auto item = s.item();
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->iType(), s.iType);
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        Show(item);
        Brain().EV_DeleteCurrentObj();
        EXPECT_EQ(marks(s.iType), s.sAfter) << s.iType;
    }
    EXPECT_EQ(marks(kJob), "UA");
}

// A new node goes before the first sibling of a later type, so it follows the ones of
// its own type.
TEST_F(CommercialTree, NewNodesTakeTheirPlaceAmongTheirSiblings) {
    auto job = AddCalculatedJob();
    Add(job, kPartition, "Partition");
    auto wall = Add(job, kWall, "Wall");
    Add(job, kFloor, "Floor");
    Add(job, kWall, "Back wall");
    Add(job, kMisc, "Misc");
    Add(job, kDesign, "Ignored"); // the Design is there: refused
    // The walls are named by their direction.
    EXPECT_EQ(Children(Node(job)), QStringList({"Design Conditions", "Time 4:00 PM ", "Floor",
                                                "N Wall", "N Wall (2)", "Partition", "Misc"}));
    Add(wall, kWindow, "Window");
    Add(wall, kDoor, "Door");
    Add(wall, kWindow, "Window");
    Add(wall, kDoor, "Door");
    EXPECT_EQ(Children(Node(wall)), QStringList({"Window", "Window (2)", "Door", "Door (2)"}));
}

// A first click shows the node's component; each further click the template of the next
// type it may own (passing the single types already there); after the last, the
// component again. A node that owns nothing ignores a second click.
TEST_F(CommercialTree, RepeatedClicksWalkTheOwnedTypes) {
    auto job = AddCalculatedJob();
    auto wall = Add(job, kWall, "Wall");
    auto ceiling = Add(job, kCeiling, "Ceiling");
    auto floor = Add(job, kFloor, "Floor");
    const struct {
        std::shared_ptr<CItem> node;
        int iClicks;
        const char* sShown;
    } walks[] = {
        {job, 14, "6 4T 13T 9T 0T 3T 10T 5T 7T 8T 6 4T 13T 9T"},
        {wall, 5, "13 14T 2T 13 14T"},
        {ceiling, 4, "0 11T 0 11T"},
        {floor, 3, "4 4 4"},
    };
    for (const auto& w : walks) {
        Show(floor == w.node ? job : floor); // coming from another node
        Brain().ForgetLastClickedNode();
        QStringList shown;
        for (int i = 0; i < w.iClicks; ++i) {
            Click(Node(w.node));
            shown << sInView();
        }
        EXPECT_EQ(shown.join(' '), w.sShown) << w.node->sProps(0).toStdString();
    }
    // While walking the Job, a template under it may be added.
    Show(job);
    Click(Node(job));
    EXPECT_EQ(sInView(), "4T");
    EXPECT_EQ(sACD(), "A---");
}

// Change All is offered for the construction types once two of a type exist, never for
// People or Ducts.
TEST_F(CommercialTree, ChangeAllOfferedForTwoOfAConstructionType) {
    auto job = AddCalculatedJob();
    const struct {
        int iType;
        const char* sName;
        const char* sWithOne;
        const char* sWithTwo;
    } rows[] = {
        {kWall, "Wall", "-CD-", "-CDX"},
        {kFloor, "Floor", "-CD-", "-CDX"},
        {kPeople, "People", "-CD-", "-CD-"},
        {kDuct, "Duct", "-CD-", "-CD-"},
    };
    for (const auto& r : rows) {
        auto first = Add(job, r.iType, r.sName);
        Show(first);
        EXPECT_EQ(sACD(), r.sWithOne) << r.sName;
        Add(job, r.iType, r.sName);
        Show(first);
        EXPECT_EQ(sACD(), r.sWithTwo) << r.sName;
    }
}

TEST_F(CommercialTree, NodeImages) {
    auto job = Add(nullptr, kJob, "Office");
    EXPECT_EQ(Node(job).Image(), "Collapsed");
    auto wall = Add(job, kWall, "Wall", [](CItem& i) { i.rAreaInfo()->SetfArea(400); });
    // Areas given, so no node shows a finding instead.
    auto area = [](CItem& i) { i.rAreaInfo()->SetfArea(100); };
    auto floor = Add(job, kFloor, "Floor", area);
    EXPECT_EQ(Node(wall).Image(), "Collapsed");
    EXPECT_EQ(Node(floor).Image(), "Leaf");
    Node(job).SetExpanded(true);
    Brain().AdjustNodeImage(*job);
    EXPECT_EQ(Node(job).Image(), "Expanded");
    Node(job).SetExpanded(false);
    Brain().AdjustNodeImage(*job);
    EXPECT_EQ(Node(job).Image(), "CollapsedWithKids");
    auto window = Add(wall, kWindow, "Window", area);
    EXPECT_NE(Node(wall).Image(), "Collapsed");
    EXPECT_EQ(Node(window).Image(), "Leaf");
}

// The commercial tree marks no node in bold: not the one clicked, not one added, so none
// stays bold once the selection has moved elsewhere (a copy of the job selects the Job).
TEST_F(CommercialTree, NoNodeIsEverBold) {
    auto job = AddCalculatedJob();
    auto misc = Add(job, kMisc, "Miscellaneous");
    auto wall = Add(job, kWall, "North");
    ASSERT_NE(misc, nullptr);
    ASSERT_NE(wall, nullptr);
    const auto bold = [&] {
        QStringList as;
        for (const plat::TreeNode& n : Tree())
            if (n.Bold())
                as << n.Text();
        return as;
    };
    EXPECT_EQ(bold(), QStringList{});
    Show(misc);
    EXPECT_EQ(bold(), QStringList{});
    Click(Node(job));
    Click(Node(job));
    EXPECT_EQ(bold(), QStringList{});
}

} // namespace

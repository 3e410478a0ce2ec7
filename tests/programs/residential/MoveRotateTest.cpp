#include "JobFixture.h"

#include "model/CHeldJobFile.h"
#include "model/CItemRules.h"
#include "panels/CCeilingPanel.h"
#include "panels/CFloorPanel.h"
#include "panels/CWallPanel.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Menu.h"
#include "programs/residential/CResidentialKit.h"
#include "support/DialogQueue.h"
#include "support/StepLog.h"
#include "ui/CPropList.h"

#include <algorithm>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <vector>

namespace {

TEST(RotateDirection, TableAndFullTurns) {
    // Keypad codes: 1 SW, 2 S, 3 SE, 4 W, 5 H, 6 E, 7 NW, 8 N, 9 NE.
    struct Case {
        int iDir, iSteps, iExpected;
    };
    const Case cases[] = {
        {8, 2, 6}, {9, 2, 3},  {4, 2, 8}, {8, -1, 7}, {8, 4, 2},  {8, -4, 2},
        {3, 3, 4}, {1, -3, 6}, {5, 3, 5}, {0, 1, 0},  {10, 2, 0}, {-1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBrain::RotateDirection(c.iDir, c.iSteps), c.iExpected)
            << c.iDir << " by " << c.iSteps;
    // Eight turns of any size bring every direction back.
    for (int iDir = 1; iDir <= 9; ++iDir) {
        for (int iSteps : {1, 2, 3, 4, -1, -2, -3, -4}) {
            int i = iDir;
            for (int k = 0; k < 8; ++k)
                i = CBrain::RotateDirection(i, iSteps);
            EXPECT_EQ(i, iDir) << iDir << " by " << iSteps;
        }
    }
}

TEST(RotatedName, OnlyACompassFirstWordChanges) {
    const std::pair<const char*, const char*> cases[] = {
        {"N Wall 2", "E Wall 2"},
        {"N", "E"},
        {"Kitchen", "Kitchen"},
        {"Living room", "Living room"},
        {"NE Wall", "E Wall"},
        {"n Wall", "n Wall"},
        {"H Skylight", "E Skylight"},
        {"North wall", "North wall"},
        {"", ""},
    };
    for (const auto& [sIn, sOut] : cases)
        EXPECT_EQ(CBrain::sRotatedName(sIn, "E"), sOut) << sIn;
}

// A job of two zones and an empty third one:
//   Job > Zone 1 (Duct 1, Room A (Wall A), Room B), Zone 2 (Duct 2, Room C), Zone 3
class Moves : public JobFixture {
protected:
    void SetUp() override {
        JobFixture::SetUp();
        mJob = NewJob("Mover");
        z1 = Add(kZone, "Zone 1", mJob->sLUID());
        Add(kDuct, "Duct 1", z1->sLUID());
        a = Add(kRoom, "Room A", z1->sLUID());
        wa = Add(kWall, "Wall A", a->sLUID());
        Add(kWindow, "Window A", wa->sLUID());
        b = Add(kRoom, "Room B", z1->sLUID());
        z2 = Add(kZone, "Zone 2", mJob->sLUID());
        Add(kDuct, "Duct 2", z2->sLUID());
        c = Add(kRoom, "Room C", z2->sLUID());
        z3 = Add(kZone, "Zone 3", mJob->sLUID());
        P().rDataMgr().SaveAll();
    }
    // The tree below the Job as "parent: children" lines.
    QString Shape() {
        QString s;
        for (plat::TreeNode* z = Nodes().FirstRoot()->Child(); z; z = z->Next()) {
            s += z->Text() + ":";
            for (plat::TreeNode* r = z->Child(); r; r = r->Next())
                s += " " + r->Text();
            s += ";";
        }
        return s;
    }
    void Move(const std::shared_ptr<CItem>& arItem, int aiDown) {
        Nodes().Item(arItem->sLUID()).SetSelected(true);
        rResidentialKit(P()).rCommands().EV_Move(aiDown);
    }

    std::shared_ptr<CItem> mJob, z1, a, wa, b, z2, c, z3;
};

TEST_F(Moves, RoomsAndZones) {
    struct Case {
        const char* sName;
        int iDown;
        const char* sShape;
    };
    // Each case starts from the result of the one before.
    const Case cases[] = {
        {"Room B", 1, "Zone 1: Duct 1 Room A;Zone 2: Duct 2 Room B Room C;Zone 3:;"},
        {"Room B", 0, "Zone 1: Duct 1 Room A Room B;Zone 2: Duct 2 Room C;Zone 3:;"},
        {"Room A", 0, "Zone 1: Duct 1 Room A Room B;Zone 2: Duct 2 Room C;Zone 3:;"},
        {"Room C", 1, "Zone 1: Duct 1 Room A Room B;Zone 2: Duct 2;Zone 3: Room C;"},
        {"Room C", 1, "Zone 1: Duct 1 Room A Room B;Zone 2: Duct 2;Zone 3: Room C;"},
        {"Zone 1", 0, "Zone 1: Duct 1 Room A Room B;Zone 2: Duct 2;Zone 3: Room C;"},
        {"Zone 1", 1, "Zone 2: Duct 2;Zone 1: Duct 1 Room A Room B;Zone 3: Room C;"},
        {"Room C", 0, "Zone 2: Duct 2;Zone 1: Duct 1 Room A Room B Room C;Zone 3:;"},
    };
    std::map<QString, std::shared_ptr<CItem>> byName{
        {"Room A", a}, {"Room B", b}, {"Room C", c}, {"Zone 1", z1}};
    for (const Case& t : cases) {
        Move(byName[t.sName], t.iDown);
        EXPECT_EQ(Shape(), t.sShape) << t.sName << " " << t.iDown;
        // The moved component stays selected, under its own key.
        ASSERT_NE(Nodes().SelectedItem(), nullptr);
        EXPECT_EQ(Nodes().SelectedItem()->Key(), byName[t.sName]->sLUID());
    }
    // Zone 1 moved with its rooms, walls and windows under their own keys.
    plat::TreeNode& wall = Nodes().Item(wa->sLUID());
    EXPECT_EQ(wall.Parent()->Key(), a->sLUID());
    EXPECT_EQ(wall.Child()->Text(), "Window A");
    EXPECT_EQ(wall.Tag().toInt(), kWall);
    EXPECT_TRUE(Nodes().Item(z1->sLUID()).Expanded());
    EXPECT_FALSE(Nodes().Item(a->sLUID()).Expanded());
}

TEST_F(Moves, MoveAsksForASaveAndTheFileLoadsBackInTheNewOrder) {
    Move(b, 1);
    // The moved room is the component on screen.
    EXPECT_EQ(P().rBrain().rObjInView(), b);
    EXPECT_TRUE(rResidentialKit(P()).rSaving().tmrSaveFile().Enabled());
    EXPECT_EQ(rResidentialKit(P()).rSaving().tmrSaveFile().Interval(), 2000);
    const QString sShape = Shape();
    const QString sFile = QFileInfo(P().rDataMgr().sJobFile()).fileName();
    // The timer's own tick rewrites the file, two seconds later.
    QElapsedTimer waited;
    waited.start();
    while (rResidentialKit(P()).rSaving().tmrSaveFile().Enabled() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(rResidentialKit(P()).rSaving().tmrSaveFile().Enabled());
    // Not at once (a coarse timer may tick a few per cent early).
    EXPECT_GE(waited.elapsed(), 1000);
    P().rDataMgr().CloseCurrentJob();
    Store().ClearBldg();
    Nodes().Clear();
    ASSERT_TRUE(P().rDataMgr().bLoadJob(sFile));
    EXPECT_EQ(Shape(), sShape);
}

TEST_F(Moves, RotateTurnsWallsAndSkylightsAndKeepsNames) {
    auto wn = Add(kWall, "N Wall 2", a->sLUID());
    wn->SetiProps(3, 8);
    auto wk = Add(kWall, "Kitchen", a->sLUID());
    wk->SetiProps(3, 8);
    auto odd = Add(kWall, "N odd", a->sLUID());
    odd->SetiProps(3, 0);
    auto ceiling = Add(kCeiling, "Ceiling", a->sLUID());
    auto sh = Add(kSkylight, "H Sky", ceiling->sLUID());
    sh->SetiProps(4, 5);
    auto sne = Add(kSkylight, "NE Sky", ceiling->sLUID());
    sne->SetiProps(4, 9);
    P().rBrain().EV_Rotate(90);
    EXPECT_EQ(wn->iProps(3), 6);
    EXPECT_EQ(wn->sProps(0), "E Wall 2");
    EXPECT_EQ(Nodes().Item(wn->sLUID()).Text(), "E Wall 2");
    EXPECT_EQ(wk->iProps(3), 6);
    EXPECT_EQ(wk->sProps(0), "Kitchen");
    EXPECT_EQ(odd->iProps(3), 0);
    EXPECT_EQ(odd->sProps(0), "N odd");
    EXPECT_EQ(sh->iProps(4), 5);
    EXPECT_EQ(sh->sProps(0), "H Sky");
    EXPECT_EQ(sne->iProps(4), 3);
    EXPECT_EQ(sne->sProps(0), "SE Sky");
    for (int i = 0; i < 3; ++i)
        P().rBrain().EV_Rotate(90);
    EXPECT_EQ(wn->sProps(0), "N Wall 2");
    EXPECT_EQ(sne->iProps(4), 9);
    P().rBrain().EV_Rotate(-45);
    EXPECT_EQ(wn->sProps(0), "NW Wall 2");
}

// The residential kit with its job files over disk steps that log each read and write.
class LoggedStepsKit : public CResidentialKit {
public:
    std::unique_ptr<CDataMgr> MakeDataMgr(CModel& arModel, CJobHost& arHost,
                                          CCollection<CSelection>& arSelections) const override {
        return std::make_unique<LoggedDataMgr>(arModel, arHost, arSelections,
                                               rEngine().JobFormat());
    }
};

class RotateSteps : public JobFixture {
protected:
    std::unique_ptr<IProgramKit> MakeKit() override { return std::make_unique<LoggedStepsKit>(); }
    LoggedSteps& Steps() { return static_cast<LoggedDataMgr&>(P().rDataMgr()); }
};

// Rotate is one command however many walls it turns: the job's file (several pieces of the
// comparison long) is compared with the bytes as left once, before the first write.
TEST_F(RotateSteps, TheJobsFileIsComparedOnceBeforeTheTurnedWalls) {
    auto job = NewJob("Turner");
    auto zone = Add(kZone, "Zone", job->sLUID());
    auto room = Add(kRoom, "Hall", zone->sLUID());
    std::vector<std::shared_ptr<CItem>> walls;
    for (int i = 1; i <= 600; ++i) {
        walls.push_back(Add(kWall, QString("N Wall %1").arg(i), room->sLUID()));
        walls.back()->SetiProps(3, 8);
    }
    ASSERT_TRUE(P().rDataMgr().SaveAll());
    const QString sFile = P().rDataMgr().sJobFile();
    const qint64 lLength = QFileInfo(sFile).size();
    ASSERT_GE(lLength, 2 * CHeldJobFile::kComparedPiece);
    Steps().Log.clear();
    P().rBrain().EV_Rotate(90);
    EXPECT_EQ(walls.back()->sProps(0), "E Wall 600");
    const QStringList log = Steps().Log;
    const std::vector<qsizetype> at = ComparisonsAt(log, sFile, lLength);
    ASSERT_EQ(at.size(), 1u) << log.mid(0, 20).join('\n').toStdString();
    EXPECT_EQ(iComparisonsStarted(log, sFile, lLength), 1);
    EXPECT_LT(at[0], iFirstWriteStep(log));
    EXPECT_LT(iFirstWriteStep(log), log.size());
}

// A job that uses a mobile-home choice turns the option on when it is loaded.
TEST_F(Moves, LoadingAJobSetsTheOptions) {
    plat::Menu& mobile = P().rMain().MenuItem("mnuMobile");
    plat::Menu& part = P().rMain().MenuItem("mnuPart");
    wa->SetiProps(0, 8); // Metal (mobile home)
    const QString sFile = QFileInfo(P().rDataMgr().sJobFile()).fileName();
    CloseJob();
    part.SetChecked(true);
    ASSERT_TRUE(P().rDataMgr().bLoadJob(sFile));
    EXPECT_TRUE(mobile.Checked());
    EXPECT_FALSE(part.Checked());
    EXPECT_TRUE(rResidentialKit(P()).rCommands().rChoiceSettings().bMobileHome);
    EXPECT_FALSE(rResidentialKit(P()).rCommands().rChoiceSettings().bPartitionWalls);
}

TEST_F(Moves, OptionsFollowTheJob) {
    plat::Menu& mobile = P().rMain().MenuItem("mnuMobile");
    plat::Menu& part = P().rMain().MenuItem("mnuPart");
    rResidentialKit(P()).rCommands().SetPartandMobile();
    EXPECT_FALSE(mobile.Checked());
    EXPECT_FALSE(part.Checked());

    wa->SetiProps(0, 8); // Metal (mobile home)
    auto wp = Add(kWall, "Wall P", b->sLUID());
    wp->SetiProps(0, 10); // Partition, masonry
    rResidentialKit(P()).rCommands().SetPartandMobile();
    EXPECT_TRUE(mobile.Checked());
    EXPECT_TRUE(part.Checked());

    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    part.Click();
    EXPECT_TRUE(part.Checked());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].sTitle, "Partition in use");
    EXPECT_EQ(dialogs.Shown()[0].sPrompt,
              "The Room B, Wall P uses Partitions so you cannot turn it off.");
    ASSERT_NE(Nodes().SelectedItem(), nullptr);
    EXPECT_EQ(Nodes().SelectedItem()->Key(), wp->sLUID());

    wp->SetiProps(0, 1);
    part.Click();
    EXPECT_FALSE(part.Checked());
    part.Click();
    EXPECT_TRUE(part.Checked());
}

// The ids a property list offers, in order.
std::vector<int> Ids(CPropList& arList) {
    std::vector<int> ids;
    for (int i = 0; i < arList.iListCount(); ++i)
        ids.push_back(arList.rListBox().ItemData(i));
    return ids;
}

bool bOffers(CPropList& arList, int aiId) {
    const std::vector<int> ids = Ids(arList);
    return std::find(ids.begin(), ids.end(), aiId) != ids.end();
}

// The options change what the running program's construction lists offer: a built panel
// is filled again at once, keeping the construction on screen; a panel built later is
// filled with the options in force.
TEST_F(Moves, OptionsRefillTheConstructionLists) {
    Nodes().Item(a->sLUID()).SetSelected(true);
    P().rBrain().ForgetLastClickedNode();
    P().rBrain().EV_TreeNodeClick(Nodes().Item(a->sLUID()));
    P().rBrain().EV_ItemButtonClick(P().rMain().cmdItemButton()(kWall));
    CPropList& walls = *rResidentialKit(P()).rDrawer().rWall().rLstWallType;
    ASSERT_GT(walls.iListCount(), 0);
    EXPECT_FALSE(bOffers(walls, 8));
    EXPECT_FALSE(bOffers(walls, 10));
    // A construction listed after the mobile-home choice is on screen.
    walls.SelectThisID(3);
    const int iBefore = walls.iListCount();

    plat::Menu& mobile = P().rMain().MenuItem("mnuMobile");
    plat::Menu& part = P().rMain().MenuItem("mnuPart");
    mobile.Click();
    EXPECT_TRUE(mobile.Checked());
    EXPECT_TRUE(bOffers(walls, 8));
    EXPECT_EQ(walls.iListCount(), iBefore + 1);
    EXPECT_EQ(walls.lSelectedID(), 3);
    part.Click();
    EXPECT_TRUE(bOffers(walls, 9));
    EXPECT_TRUE(bOffers(walls, 10));
    EXPECT_EQ(walls.lSelectedID(), 3);
    // Turned off again (nothing uses them): the choices go, the construction stays.
    part.Click();
    mobile.Click();
    EXPECT_EQ(walls.iListCount(), iBefore);
    EXPECT_FALSE(bOffers(walls, 8));
    EXPECT_EQ(walls.lSelectedID(), 3);
    // A chosen construction that is no longer offered gives way to a listed one.
    mobile.Click();
    walls.SelectThisID(8);
    wa->SetiProps(0, 1);
    mobile.Click();
    EXPECT_FALSE(mobile.Checked());
    EXPECT_NE(walls.lSelectedID(), 8);

    // The floor and ceiling panels, built after the option came on, offer its choices.
    mobile.Click();
    P().rBrain().EV_ItemButtonClick(P().rMain().cmdItemButton()(kFloor));
    P().rBrain().EV_ItemButtonClick(P().rMain().cmdItemButton()(kCeiling));
    CPropList& floors = *rResidentialKit(P()).rDrawer().rFloor().rLstFloorLoc;
    CPropList& ceilings = *rResidentialKit(P()).rDrawer().rCeiling().rLstCeilingType;
    EXPECT_TRUE(bOffers(floors, 8));
    EXPECT_TRUE(bOffers(ceilings, 5));
    mobile.Click();
    EXPECT_FALSE(bOffers(floors, 8));
    EXPECT_FALSE(bOffers(ceilings, 5));
}

TEST(MaxPages, Answers) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1"},     {"-4", "1"}, {"", "5"},    {"abc", "3"},       {"40000", "3"},
        {"2.6", "2.6"}, {"7", "7"},  {"0.4", "1"}, {"32767", "32767"},
    };
    for (const auto& [sIn, sOut] : cases)
        EXPECT_EQ(CResCommands::sMaxPagesAnswer(sIn, "5"), sOut) << sIn;
}

TEST_F(Moves, MaxPagesAsksAndStores) {
    DialogQueue dialogs;
    dialogs.ExpectInputBox("-4");
    P().rMain().MenuItem("mnuSetMaxPages").Click();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].sTitle, "Maximum Pages on Screen");
    EXPECT_EQ(dialogs.Asked()[0].sDefault, "3");
    EXPECT_EQ(rResidentialKit(P()).rResidentialSettings().sMaxPages(), "1");
}

} // namespace

// The controller's editing commands on the job and its file: Add and Change with their
// records and the autosave, Delete with its questions, cascade and renumbering, and
// Change All with its texts and copies.

#include "BrainFixture.h"

#include "model/CDataMgr.h"
#include "model/JobRecords.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Timer.h"
#include "programs/residential/CResidentialKit.h"
#include "support/DialogQueue.h"
#include "support/JobKills.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

using Brain = BrainFixture;

class BrainFiles : public BrainFixture {
protected:
    QString sJobFile() { return program->rDataMgr().sJobFile(); }
    qint64 iSize() { return QFileInfo(sJobFile()).size(); }
    QByteArray Bytes() {
        QFile file(sJobFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString sBackup() { return QFileInfo(sJobFile()).absoluteDir().filePath("current.bak"); }
    QByteArray BackupBytes() {
        QFile file(sBackup());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    plat::Timer& timer() { return rResidentialKit(*program).rSaving().tmrSaveFile(); }
    // What the job files wrote since their log was started: every write, truncation,
    // flush, rename and removal of a file, and flush of a folder.
    QStringList Writes() {
        QStringList writes;
        for (const QString& s : files().Log) {
            const QString sStep = s.section(' ', 0, 0);
            if (QStringList({"put", "truncate", "flush", "rename", "remove", "folder"})
                    .contains(sStep))
                writes << s;
        }
        return writes;
    }
    // The steps of one write of the whole job under its file name.
    QStringList WholeWrite() {
        const QString sName = QFileInfo(sJobFile()).fileName();
        const QString sTemp = sName + ".saving";
        return {"truncate " + sTemp,
                "put " + sTemp,
                "flush " + sTemp,
                "rename current.bak.saving current.bak",
                "rename " + sTemp + " " + sName,
                "folder"};
    }
    // The tree's texts in pre-order, each after its parent's.
    QStringList TreeTexts() {
        QStringList texts;
        const std::function<void(const plat::TreeNode*)> walk = [&](const plat::TreeNode* p) {
            for (; p; p = p->Next()) {
                texts << (p->Parent() ? p->Parent()->Text() : QString()) + " > " + p->Text();
                walk(p->Child());
            }
        };
        walk(tree().FirstRoot());
        return texts;
    }
    // The first node in pre-order bearing the text.
    plat::TreeNode* NodeNamed(const QString& asText) {
        plat::TreeNode* pFound = nullptr;
        const std::function<void(plat::TreeNode*)> walk = [&](plat::TreeNode* p) {
            for (; p && !pFound; p = p->Next()) {
                if (p->Text() == asText)
                    pFound = p;
                else
                    walk(p->Child());
            }
        };
        walk(tree().FirstRoot());
        EXPECT_NE(pFound, nullptr) << asText.toStdString();
        return pFound;
    }
    // The steps of one record written in place: the header's date, then the record.
    QStringList RecordWrite() { return QStringList(2, "put " + QFileInfo(sJobFile()).fileName()); }
};

TEST_F(BrainFiles, EachAddAppendsOneRecordAndRestartsTheSaveWait) {
    job = Add(nullptr, kJob, "Smith");
    ASSERT_FALSE(sJobFile().isEmpty());
    const qint64 iStart = iSize();
    EXPECT_TRUE(timer().Enabled());
    EXPECT_EQ(timer().Interval(), 2000);
    timer().SetEnabled(false);

    zone = Add(job, kZone, "Main");
    EXPECT_EQ(iSize(), iStart + 291);
    EXPECT_TRUE(timer().Enabled());
    room = Add(zone, kRoom, "Kitchen");
    EXPECT_EQ(iSize(), iStart + 2 * 291);
    const QByteArray ayRecord = Bytes().right(291);
    EXPECT_TRUE(ayRecord.contains(room->sLUID().toLatin1()));
    EXPECT_TRUE(ayRecord.contains(zone->sLUID().toLatin1()));
    EXPECT_TRUE(ayRecord.contains("Kitchen"));

    // Change rewrites the record in place and asks for no save.
    // The new room is in view after its Add.
    timer().SetEnabled(false);
    screen->enter = [](CItem& i) { i.SetsProps(0, "Den"); };
    brain().EV_ChangeCurrentObj();
    EXPECT_EQ(iSize(), iStart + 2 * 291);
    EXPECT_FALSE(timer().Enabled());
    EXPECT_EQ(Node(room).Text(), "Den");
    EXPECT_TRUE(Bytes().right(291).contains("Den"));
    EXPECT_FALSE(QFileInfo::exists(sBackup()));

    // The tick rewrites the whole job, keeping the previous file, and stops the wait.
    timer().SetEnabled(true);
    rResidentialKit(*program).rSaving().EV_SaveFileTimerFired();
    EXPECT_FALSE(timer().Enabled());
    EXPECT_TRUE(QFileInfo::exists(sBackup()));

    // The file loads back to the same tree (into an emptied store, as Open Existing Job
    // loads).
    const QString sName = QFileInfo(sJobFile()).fileName();
    brain().EV_StartNewJob();
    ASSERT_TRUE(program->rDataMgr().bLoadJob(sName));
    ASSERT_EQ(tree().Count(), 3);
    EXPECT_EQ(tree().FirstRoot()->Text(), "Smith");
    EXPECT_EQ(Children(*tree().FirstRoot()), QStringList{"Main"});
    EXPECT_EQ(Children(*tree().FirstRoot()->Child()), QStringList{"Den"});
}

TEST_F(Brain, AddLeavesTheTemplateWithoutAreaButWithTheNewChoices) {
    MakeHouse();
    auto wall = Add(room, kWall, "W", [](CItem& i) {
        i.rAreaInfo()->SetfArea(120);
        i.SetiProps(0, 5);
    });
    const auto tmpl = store().rDefaultObj(kWall);
    EXPECT_FLOAT_EQ(wall->rAreaInfo()->fArea(), 120);
    // The template starts the next wall with no area but the same choices.
    EXPECT_FLOAT_EQ(tmpl->rAreaInfo()->fArea(), 0);
    EXPECT_EQ(tmpl->iProps(0), 5);
    EXPECT_TRUE(tmpl->bIsDefault());
}

TEST_F(Brain, DeleteAsksAboutWhatTheComponentOwns) {
    MakeHouse();
    auto w2 = Add(room, kWall, "Two");
    Add(w2, kWindow, "A");
    Add(w2, kWindow, "B");
    auto w1 = Add(room, kWall, "One <&>");
    auto door = Add(w1, kDoor, "D");
    struct Case {
        std::shared_ptr<CItem> item;
        QString question;
    };
    // Everything below counts, at any depth: the walls and what they own.
    const Case cases[] = {
        {room, "Do you want to DELETE the Kitchen\r\n and the 5 components it owns?"},
        {zone, "Do you want to DELETE the Main\r\n and the 6 components it owns?"},
        {w2, "Do you want to DELETE the Two\r\n and the 2 components it owns?"},
        {w1, "Do you want to DELETE the One <&>\r\n and the 1 component it owns?"},
        {door, "Do you want to DELETE the D\r\n"},
        {job, "Do you want to DELETE the whole Job?"},
    };
    const int iCount = tree().Count();
    for (const Case& c : cases) {
        Click(Node(c.item));
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbNo);
        brain().EV_DeleteCurrentObj();
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].sPrompt, c.question);
        EXPECT_EQ(dialogs.Shown()[0].sTitle, "Warning!");
        EXPECT_EQ(dialogs.Shown()[0].iStyle,
                  plat::vbYesNo | plat::vbDefaultButton2 | plat::vbExclamation);
        EXPECT_EQ(tree().Count(), iCount);
        EXPECT_EQ(store().rBldg().Count(), iCount);
    }
}

TEST_F(BrainFiles, DeleteRemovesEverythingBelowAndShowsTheOwner) {
    MakeHouse();
    auto wall = Add(room, kWall, "W");
    auto a = Add(wall, kWindow, "A");
    auto b = Add(wall, kWindow, "B");
    const QByteArray ayBefore = Bytes();
    // Each component's record as it is on disk now (record numbers are 1-based).
    const auto record = [this](int16_t aiNumber) {
        const qint64 iAt =
            JobFileLayout::kFirstRecordOffset + static_cast<qint64>(aiNumber - 1) * 291;
        return ItemRecord::Decode(Bytes().mid(static_cast<int>(iAt), 291));
    };
    const std::pair<std::shared_ptr<CItem>, int16_t> owned[] = {
        {wall, wall->iRecordNumber()}, {a, a->iRecordNumber()}, {b, b->iRecordNumber()}};
    for (const auto& [rItem, iNumber] : owned) {
        ASSERT_EQ(record(iNumber).sLUID, rItem->sLUID());
        ASSERT_EQ(record(iNumber).iDeleted, 0);
    }
    timer().SetEnabled(false);
    Click(Node(wall));
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbYes);
    files().bLog = true;
    brain().EV_DeleteCurrentObj();
    EXPECT_EQ(tree().Count(), 3);
    EXPECT_EQ(store().rBldg().Count(), 3);
    EXPECT_EQ(tree().SelectedItem(), &Node(room));
    EXPECT_EQ(brain().rObjInView(), room);
    EXPECT_EQ(sACD(), "-CD-");
    // Every record of the deleted wall and of what it owned is flagged at once, before the
    // save, in one write that replaces the file (all or nothing, were the program killed),
    // the file before it kept as current.bak; flagged, not cut; the room's is not.
    EXPECT_EQ(Writes(), WholeWrite());
    EXPECT_EQ(Bytes().size(), ayBefore.size());
    for (const auto& [rItem, iNumber] : owned)
        EXPECT_NE(record(iNumber).iDeleted, 0) << rItem->sProps(0).toStdString();
    EXPECT_EQ(record(room->iRecordNumber()).iDeleted, 0);
    EXPECT_EQ(BackupBytes(), ayBefore);
    EXPECT_TRUE(timer().Enabled());
    EXPECT_EQ(dialogs.Shown().size(), 1u); // no renaming was needed

    // The save's tick rewrites the job in tree order: the flagged records go, and the file
    // with them is kept as current.bak.
    files().Log.clear();
    const QByteArray ayAfter = Bytes();
    rResidentialKit(*program).rSaving().EV_SaveFileTimerFired();
    EXPECT_EQ(Writes(), WholeWrite());
    EXPECT_EQ(Bytes().size(), ayAfter.size() - 3 * 291);
    for (const auto& rItem : {wall, a, b})
        EXPECT_FALSE(Bytes().contains(rItem->sLUID().toLatin1())) << rItem->sProps(0).toStdString();
    EXPECT_EQ(BackupBytes(), ayAfter);
    EXPECT_FALSE(timer().Enabled());
}

// A command that changes many components replaces the file once, its records put into a
// copy of the file's bytes, the file before it kept as current.bak: Rotate, Change All, a
// Delete with what it owns, and a Delete whose siblings are renumbered (the flag and the
// new names one write, not two). A command of one record writes it in place: a Change, a
// Delete of a component that owns nothing and leaves no gap. The job loads back as shown.
TEST_F(BrainFiles, ACommandOfManyRecordsReplacesTheFileOnce) {
    struct Case {
        const char* sName;
        const char* sClicked;     // the node clicked first ("": none)
        std::vector<int> answers; // of the command's boxes
        bool bWhole;
        std::function<void()> Run;
    };
    const auto rotate = [this] { brain().EV_Rotate(90); };
    const auto changeAll = [this] {
        brain().rObjInView()->SetiProps(0, 3);
        brain().EV_ChangeAll();
    };
    const auto remove = [this] { brain().EV_DeleteCurrentObj(); };
    const auto change = [this] {
        screen->enter = [](CItem& i) { i.SetiProps(4, 13); };
        brain().EV_ChangeCurrentObj();
        screen->enter = nullptr;
    };
    const Case cases[] = {
        {"Rotate", "", {}, true, rotate},
        {"Change All", "Wall", {plat::vbOK}, true, changeAll},
        {"Delete with what it owns", "Wall (3)", {plat::vbYes}, true, remove},
        {"Delete with the siblings renumbered",
         "Wall (2)",
         {plat::vbYes, plat::vbOK},
         true,
         remove},
        {"Change", "Wall (2)", {}, false, change},
        {"Delete of one record", "Win", {plat::vbYes}, false, remove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        if (tree().FirstRoot())
            brain().EV_StartNewJob();
        MakeHouse();
        const auto facing = [](int aiDirection) {
            return [aiDirection](CItem& i) { i.SetiProps(3, aiDirection); };
        };
        auto w1 = Add(room, kWall, "Wall", facing(8));
        Add(w1, kWindow, "Win");
        Add(room, kWall, "Wall", facing(6));
        auto w3 = Add(room, kWall, "Wall", facing(2));
        Add(w3, kDoor, "Door");
        ASSERT_EQ(Children(Node(room)), QStringList({"Wall", "Wall (2)", "Wall (3)"}));
        timer().SetEnabled(false);
        QFile::remove(sBackup());
        if (*c.sClicked) {
            brain().ForgetLastClickedNode();
            Click(*NodeNamed(c.sClicked));
        }
        const QByteArray ayBefore = Bytes();
        files().Log.clear();
        files().bLog = true;
        {
            DialogQueue dialogs;
            for (const int i : c.answers)
                dialogs.ExpectMsgBox(i);
            c.Run();
            EXPECT_EQ(dialogs.Shown().size(), c.answers.size());
        }
        files().bLog = false;
        EXPECT_EQ(Writes(), c.bWhole ? WholeWrite() : RecordWrite());
        EXPECT_EQ(BackupBytes(), c.bWhole ? ayBefore : QByteArray());
        // The job as the file holds it is the job shown.
        const QStringList shown = TreeTexts();
        const QString sName = QFileInfo(sJobFile()).fileName();
        brain().EV_StartNewJob();
        ASSERT_TRUE(program->rDataMgr().bLoadJob(sName));
        EXPECT_EQ(TreeTexts(), shown);
    }
}

TEST_F(Brain, DeleteRenumbersSiblingsAndSaysSoOnlyWhenNeeded) {
    MakeHouse();
    Add(room, kPeople, "Wall (5)");
    auto w1 = Add(room, kWall, "Wall");
    auto w2 = Add(room, kWall, "Wall");
    auto w3 = Add(room, kWall, "Wall");
    EXPECT_EQ(Children(Node(room)), (QStringList{"Wall (5)", "Wall", "Wall (2)", "Wall (3)"}));
    Click(Node(w1));
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbYes);
        dialogs.ExpectMsgBox(plat::vbOK);
        brain().EV_DeleteCurrentObj();
        ASSERT_EQ(dialogs.Shown().size(), 2u);
        EXPECT_EQ(dialogs.Shown()[1].sPrompt,
                  "I renamed the components to fill the gap left by the deleted Wall");
        EXPECT_EQ(dialogs.Shown()[1].sTitle, "Renamed Components");
        EXPECT_EQ(dialogs.Shown()[1].iStyle, plat::vbOKOnly | plat::vbInformation);
    }
    // People stands first and keeps its name; the walls close the gap.
    EXPECT_EQ(Children(Node(room)), (QStringList{"Wall (5)", "Wall", "Wall (2)"}));
    EXPECT_EQ(w2->sProps(0), "Wall");
    EXPECT_EQ(w3->sProps(0), "Wall (2)");
    // The last of a group leaves no gap.
    Click(Node(w3));
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbYes);
    brain().EV_DeleteCurrentObj();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(Brain, RenumberingKeepsBracketsTheUserTyped) {
    MakeHouse();
    auto k1 = Add(zone, kRoom, "Kitchen (north)");
    Add(zone, kRoom, "Kitchen (north)");
    Add(zone, kRoom, "Kitchen (north)");
    Add(zone, kRoom, "Room(east)");
    EXPECT_EQ(Children(Node(zone)),
              (QStringList{"Kitchen", "Kitchen (north)", "Kitchen (north) (2)",
                           "Kitchen (north) (3)", "Room(east)"}));
    Click(Node(k1));
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbYes);
    dialogs.ExpectMsgBox(plat::vbOK);
    brain().EV_DeleteCurrentObj();
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(Children(Node(zone)),
              (QStringList{"Kitchen", "Kitchen (north)", "Kitchen (north) (2)", "Room(east)"}));
}

TEST_F(BrainFiles, DeletingTheJobReturnsToTheFirstScreen) {
    MakeHouse();
    Add(room, kWall, "W");
    Click(Node(job));
    // Every text of the Job template filled (an Add keeps some of them, a typed comment
    // none), so that each one emptied shows. Filled after the click: the click copies the
    // Job into its template and empties all but the city and state, which would hide a
    // text the Delete leaves.
    for (int16_t i = 0; i <= 7; ++i)
        store().rDefaultObj(kJob)->SetsProps(i, QStringLiteral("text %1").arg(i));
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbYes);
    const QString sFile = sJobFile();
    brain().EV_DeleteCurrentObj();
    EXPECT_EQ(tree().Count(), 0);
    EXPECT_EQ(store().rBldg().Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(sFile));
    EXPECT_FALSE(timer().Enabled());
    const auto tmpl = store().rDefaultObj(kJob);
    for (int16_t i = 0; i <= 7; ++i)
        EXPECT_EQ(tmpl->sProps(i), "") << i;
    EXPECT_EQ(brain().rObjInView(), tmpl);
    EXPECT_EQ(EnabledItemButtons(), std::vector<int>{kJob});
}

// A tick under the "Renamed Components" box only restarts the wait; the save comes two
// seconds after the command.
TEST_F(BrainFiles, ATickDuringDeleteWritesNothing) {
    MakeHouse();
    auto w1 = Add(room, kWall, "Wall");
    Add(room, kWall, "Wall");
    timer().SetEnabled(false);
    Click(Node(w1));
    QStringList writesDuringBox{"not ticked"};
    bool bTimerDuringBox = false;
    plat::SetDialogHooks(
        [&](const plat::MsgBoxCall& c) {
            if (c.sTitle == "Renamed Components") {
                // A change the file does not hold yet, as a command part way has one:
                // a save now would write it.
                room->SetiProps(0, room->iProps(0) + 1);
                files().Log.clear();
                files().bLog = true;
                rResidentialKit(*program).rSaving().EV_SaveFileTimerFired();
                writesDuringBox = Writes();
                bTimerDuringBox = timer().Enabled();
                return static_cast<int>(plat::vbOK);
            }
            return static_cast<int>(plat::vbYes);
        },
        [](const plat::InputBoxCall&) { return QString(); });
    brain().EV_DeleteCurrentObj();
    InstallStrictDialogHooks();
    EXPECT_EQ(writesDuringBox, QStringList());
    EXPECT_TRUE(bTimerDuringBox);
    EXPECT_TRUE(timer().Enabled());
    files().Log.clear();
    rResidentialKit(*program).rSaving().EV_SaveFileTimerFired();
    EXPECT_EQ(Writes(), WholeWrite());
    EXPECT_FALSE(timer().Enabled());
}

TEST_F(Brain, ChangeAllAsksWithTheChoicesOnScreen) {
    MakeHouse();
    auto wall = Add(room, kWall, "W");
    auto ceiling = Add(room, kCeiling, "C");
    struct Case {
        std::shared_ptr<CItem> owner;
        int iType;
        QString text;
        QString title;
    };
    const QString n = "\r\n";
    const Case cases[] = {
        {room, kCeiling,
         "If you click on OK, I will change all the other ceilings to be:" + n +
             "\t<LstCeilingType>" + n + "\t<LstCeilingColor>" + n + "\t<LstCeilingInsul>" + n,
         "Change All Ceilings"},
        {wall, kDoor,
         "If you click on OK, I will change all the other doors to be:" + n + "\t<LstDoorType>" +
             n + "\t<LstDoorCore>" + n + "\t<LstDoorStorm>" + n + "I won't change their area.",
         "Change All Doors"},
        {zone, kDuct,
         "If you click on OK, I will change all the ducts in the other zones to be:" + n +
             "\t<LstDuctSupplyAir>" + n + "\t<LstDuctLoc>" + n + "\t<LstDuctInsul>" + n,
         "Change All Duct"},
        {room, kFireplace,
         "If you click on OK, I will change all the fireplaces to be:" + n + "\t<Fireplace>" + n,
         "Change All Fireplaces"},
        {room, kFloor,
         "If you click on OK, I will change all the other floors to be:" + n + "\t<LstFloorLoc>" +
             n + "\tType: <LstFloorType>" + n + "\tInsulation: <LstFloorInsul>" + n +
             "I won't change their area (or perimeter if applicable).",
         "Change All Floors"},
        {wall, kGlassdoor,
         "If you click on OK, I will change all the other Glassdoors to be:" + n +
             "\t<LstGlassdoorStyle>" + n + "\t<LstGlassdoorType>" + n + "\t<LstGlassdoorFrame>" +
             n + "\tEmittance: <LstGlassdoorEmittance>" + n + "\t<LstGlassdoorInShade>" + n +
             "\tCoating: <LstGlassdoorCoating>" + n +
             "I won't change the settings for outside shading",
         "Change All Glassdoors"},
        {ceiling, kSkylight,
         "If you click on OK, I will change all the other skylights to be:" + n +
             "\t<LstSkylightType>" + n + "\t<LstSkylightFrame>" + n + "\t<LstSkylightTreatment>" +
             n + "I won't change their area, direction or angle.",
         "Change All Skylights"},
        {room, kWall,
         "If you click on OK, I will change all the other walls to be:" + n + "\t<LstWallType>" +
             n + "\t<LstWallInsul>" + n + "\t<LstWallSheath>" + n +
             "I won't change their area or direction (or temp difference if applicable).",
         "Change All Walls"},
        {wall, kWindow,
         "If you click on OK, I will change all the other windows to be:" + n +
             "\t<LstWindowType>" + n + "\t<LstWindowFrame>" + n +
             "\tEmittance: <LstWindowEmittance>" + n + "\t<LstWindowInShade>" + n +
             "\tCoating: <LstWindowCoating>" + n +
             "I won't change the settings for outside shading",
         "Change All Windows"},
    };
    for (const Case& c : cases) {
        auto item = Add(c.owner, c.iType, "X");
        brain().ForgetLastClickedNode();
        Click(Node(item));
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbCancel);
        brain().EV_ChangeAll();
        ASSERT_EQ(dialogs.Shown().size(), 1u) << c.title.toStdString();
        EXPECT_EQ(dialogs.Shown()[0].sPrompt, c.text);
        EXPECT_EQ(dialogs.Shown()[0].sTitle, c.title);
        EXPECT_EQ(dialogs.Shown()[0].iStyle, plat::vbOKCancel | plat::vbDefaultButton2);
    }
}

// Exactly the choice slots of each type go to the others; every other slot stays.
TEST_F(Brain, ChangeAllCopiesExactlyTheChoiceSlotsOfEachType) {
    MakeHouse();
    auto zone2 = Add(job, kZone, "Upstairs");
    auto room2 = Add(zone2, kRoom, "Bed");
    auto wall = Add(room, kWall, "W");
    auto wall2 = Add(room2, kWall, "W");
    auto ceiling = Add(room, kCeiling, "C");
    auto ceiling2 = Add(room2, kCeiling, "C");
    const struct {
        std::shared_ptr<CItem> owner, otherOwner;
        int iType;
        std::vector<int16_t> copied;
    } cases[] = {
        {room, room2, kCeiling, {0, 2, 4}},        {wall, wall2, kDoor, {0, 1, 2}},
        {zone, zone2, kDuct, {0, 1, 2}},           {room, room2, kFireplace, {0}},
        {room, room2, kFloor, {0, 1, 2}},          {wall, wall2, kGlassdoor, {0, 1, 2, 3, 4, 5}},
        {ceiling, ceiling2, kSkylight, {0, 1, 2}}, {room, room2, kWall, {0, 1, 2}},
        {wall, wall2, kWindow, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        auto model = Add(c.owner, c.iType, "M", [](CItem& i) {
            for (int16_t k = 0; k < i.iIPropsCount(); ++k)
                i.SetiProps(k, 50 + k);
        });
        auto other = Add(c.otherOwner, c.iType, "O", [](CItem& i) {
            for (int16_t k = 0; k < i.iIPropsCount(); ++k)
                i.SetiProps(k, k);
        });
        brain().ForgetLastClickedNode();
        Click(Node(model));
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        brain().EV_ChangeAll();
        for (int16_t k = 0; k < other->iIPropsCount(); ++k) {
            const bool bCopied = std::find(c.copied.begin(), c.copied.end(), k) != c.copied.end();
            EXPECT_EQ(other->iProps(k), bCopied ? 50 + k : k)
                << "type " << c.iType << " slot " << k;
        }
    }
}

TEST_F(Brain, ChangeAllCopiesTheChoicesAndRenamesWalls) {
    MakeHouse();
    const auto wall = [&](const std::shared_ptr<CItem>& arRoom, int iDir, int iWallType) {
        return Add(arRoom, kWall, "Wall", [=](CItem& i) {
            i.SetiProps(0, iWallType);
            i.SetiProps(1, 1);
            i.SetiProps(2, 1);
            i.SetiProps(3, iDir);
            i.SetiProps(4, 12);
            i.rAreaInfo()->SetfArea(static_cast<float>(iDir * 10));
        });
    };
    auto model = wall(room, 2, 1);
    auto north1 = wall(room, 8, 1);
    auto north2 = wall(room, 8, 1);
    auto den = Add(zone, kRoom, "Den");
    auto west = wall(den, 4, 1);
    auto window = Add(model, kWindow, "Win");
    model->SetiProps(0, 3);
    model->SetiProps(1, 5);
    model->SetiProps(2, 7);
    brain().ForgetLastClickedNode();
    Click(Node(model));

    // Cancel changes nothing.
    {
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbCancel);
        brain().EV_ChangeAll();
        EXPECT_EQ(north1->iProps(0), 1);
        EXPECT_EQ(Node(west).Text(), "Wall");
    }
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    brain().EV_ChangeAll();
    for (const auto& w : {north1, north2, west}) {
        EXPECT_EQ(w->iProps(0), 3);
        EXPECT_EQ(w->iProps(1), 5);
        EXPECT_EQ(w->iProps(2), 7);
        EXPECT_EQ(w->iProps(4), 12); // temperature difference kept
    }
    EXPECT_FLOAT_EQ(west->rAreaInfo()->fArea(), 40);
    EXPECT_EQ(west->iProps(3), 4);
    EXPECT_EQ(Node(north1).Text(), "N Wall BelowGr");
    EXPECT_EQ(Node(north2).Text(), "N Wall BelowGr (2)");
    EXPECT_EQ(north2->sProps(0), "N Wall BelowGr (2)");
    EXPECT_EQ(west->sProps(0), "W Wall BelowGr");
    EXPECT_EQ(model->sProps(0), "Wall"); // the one in view is not touched
    EXPECT_EQ(window->sProps(0), "Win");
    EXPECT_EQ(brain().rObjInView(), model);
}

} // namespace

// A Rotate refused (the disk full) leaves the job as shown with a change its file lacks:
// the next Change writes the whole job as shown or, still refused, is said too; leaving the
// job (another job, Exit) says the file lacks the change and lets the user stay with the
// job or leave without it. Once the disk has room, the next write brings the file level
// and nothing more is asked.
TEST_F(BrainFiles, AJobWhoseFileLacksAChangeIsNotLeftWithoutAWord) {
    MakeHouse();
    auto w1 = Add(room, kWall, "Wall", [](CItem& i) { i.SetiProps(3, 8); });
    Add(room, kWall, "Wall", [](CItem& i) { i.SetiProps(3, 6); });
    timer().SetEnabled(false);
    const QString sPath = sJobFile();
    const QByteArray ayBefore = Bytes();
    QStringList titles;
    int iStay = 0; // how many "Change Not Saved" questions to answer No (stay) before Yes
    plat::SetDialogHooks(
        [&](const plat::MsgBoxCall& c) {
            titles << c.sTitle;
            if (c.sTitle == "Change Not Saved") {
                EXPECT_TRUE(c.sPrompt.contains(sPath)) << c.sPrompt.toStdString();
                return static_cast<int>(iStay-- > 0 ? plat::vbNo : plat::vbYes);
            }
            return static_cast<int>(plat::vbOK);
        },
        [](const plat::InputBoxCall&) { return QString(); });
    files().bFailLargeWrites = true;
    brain().EV_Rotate(90);
    EXPECT_EQ(Bytes(), ayBefore);
    ASSERT_TRUE(program->rDataMgr().bChangeUnsaved());
    // A Change of one record, the disk still full: the whole job is tried, and refused.
    Click(Node(w1));
    screen->enter = [](CItem& i) { i.SetiProps(4, 13); };
    brain().EV_ChangeCurrentObj();
    screen->enter = nullptr;
    EXPECT_EQ(Bytes(), ayBefore);
    // Start New Job, Open Existing Job, Make a Copy and Exit ask; the user stays each time,
    // the job open as it was under its own name (no job list, no copy).
    titles.clear();
    iStay = 4;
    const QString sJobName = tree().FirstRoot()->Text();
    brain().EV_StartNewJob();
    EXPECT_TRUE(titles.contains("Change Not Saved"));
    EXPECT_NE(tree().FirstRoot(), nullptr);
    brain().EV_OpenExistingJob();
    brain().EV_MakeACopy();
    EXPECT_EQ(tree().FirstRoot()->Text(), sJobName);
    EXPECT_EQ(sJobFile(), sPath);
    EXPECT_FALSE(brain().EV_Unload());
    EXPECT_EQ(titles.count("Change Not Saved"), 4);
    EXPECT_NE(tree().FirstRoot(), nullptr);
    EXPECT_EQ(Bytes(), ayBefore);
    // Room again: the next Change writes the whole job as shown; leaving asks nothing.
    files().bFailLargeWrites = false;
    brain().ForgetLastClickedNode();
    Click(Node(w1));
    screen->enter = [](CItem& i) { i.SetiProps(4, 14); };
    titles.clear();
    brain().EV_ChangeCurrentObj();
    screen->enter = nullptr;
    EXPECT_FALSE(program->rDataMgr().bChangeUnsaved());
    const QString sShown = JobDump(tree(), store());
    titles.clear();
    brain().EV_StartNewJob();
    EXPECT_FALSE(titles.contains("Change Not Saved"));
    EXPECT_EQ(tree().FirstRoot(), nullptr);
    InstallStrictDialogHooks();
    ASSERT_TRUE(program->rDataMgr().bLoadJob(QFileInfo(sPath).fileName()));
    EXPECT_EQ(JobDump(tree(), store()), sShown);
}

// Every way out of a job whose file lacks a change (a Rotate refused on a full disk) asks
// "Change Not Saved" with No, stay with the job, as its default button; answered No, it goes
// no further: nothing more is said, no step touches the disk (Make a Copy tries no copy, so
// no file is made), the job stays the same on its own file, and at Exit the main window stays
// and the program does not end.
TEST_F(BrainFiles, StayingWithAJobWhoseFileLacksAChangeGoesNoFurther) {
    MakeHouse();
    Add(room, kWall, "Wall", [](CItem& i) { i.SetiProps(3, 8); });
    Add(room, kWall, "Wall", [](CItem& i) { i.SetiProps(3, 6); });
    timer().SetEnabled(false);
    int iEnded = 0;
    program->SetProgramEnd([&iEnded] { ++iEnded; });
    QStringList titles;
    std::vector<int> styles; // of each "Change Not Saved"
    qsizetype iStepsAtQuestion = -1;
    plat::SetDialogHooks(
        [&](const plat::MsgBoxCall& c) {
            titles << c.sTitle;
            if (c.sTitle != "Change Not Saved")
                return static_cast<int>(plat::vbOK);
            styles.push_back(c.iStyle);
            iStepsAtQuestion = files().Log.size();
            return static_cast<int>(plat::vbNo);
        },
        [](const plat::InputBoxCall&) { return QString(); });
    files().bFailLargeWrites = true;
    brain().EV_Rotate(90);
    ASSERT_TRUE(program->rDataMgr().bChangeUnsaved());
    const QString sPath = sJobFile();
    const QByteArray ayBefore = Bytes();
    const QString sShown = JobDump(tree(), store());
    const QString sJobId = store().sBuildingLUID();
    const QDir folder = QFileInfo(sPath).absoluteDir();
    const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_TRUE(f().IsLoaded());
    files().bLog = true;

    const struct {
        const char* sName;
        std::function<void()> Leave;
    } ways[] = {
        {"Make a Copy", [&] { brain().EV_MakeACopy(); }},
        {"Start New Job", [&] { brain().EV_StartNewJob(); }},
        {"Open Existing Job", [&] { brain().EV_OpenExistingJob(); }},
        {"Exit", [&] { brain().EV_Exit(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.sName);
        titles.clear();
        styles.clear();
        files().Log.clear();
        iStepsAtQuestion = -1;
        way.Leave();
        // Asked before anything touches the window's controls, which would load it again.
        EXPECT_TRUE(f().IsLoaded());
        EXPECT_EQ(iEnded, 0);
        ASSERT_EQ(styles.size(), 1u) << titles.join(", ").toStdString();
        EXPECT_EQ(styles[0] & 0xF, plat::vbYesNo);
        EXPECT_EQ(styles[0] & 0xF00, plat::vbDefaultButton2);
        EXPECT_EQ(titles.back(), "Change Not Saved") << titles.join(", ").toStdString();
        EXPECT_EQ(files().Log.mid(iStepsAtQuestion), QStringList())
            << files().Log.join(", ").toStdString();
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), filesBefore);
        EXPECT_EQ(store().sBuildingLUID(), sJobId);
        EXPECT_EQ(sJobFile(), sPath);
        EXPECT_EQ(JobDump(tree(), store()), sShown);
        EXPECT_EQ(Bytes(), ayBefore);
        EXPECT_TRUE(program->rDataMgr().bChangeUnsaved());
    }
    files().bLog = false;
    files().bFailLargeWrites = false;
    InstallStrictDialogHooks();
}

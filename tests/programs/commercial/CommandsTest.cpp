// The commercial commands on the real controller: Add, a Delete of one record, Start New
// Job and Unload write the job file record by record as they go; a command that changes
// many records at once (Rotate, a Delete with what it owns or with its siblings
// renumbered) puts its records into a copy of the file that replaces it in one write,
// keeping the file before it as current.bak; Make a Copy writes a compacted copy and
// leaves the old file as it was.

#include "CommercialFixture.h"

#include "calc/EnumsR.h"
#include "commercial/calc/CommItemProps.h"
#include "platform/widgets/Dialogs.h"
#include "support/DialogQueue.h"

namespace {

using namespace commtest;
namespace cip = CommItemProps;

constexpr qint64 kFileHead = 12 + 502; // signature and job header
constexpr qint64 kRecord = 291;

class CommercialCommands : public CommercialFixture {
protected:
    QString sJobFile() { return program->rDataMgr().sJobFile(); }
    qint64 iJobFileSize() { return QFileInfo(sJobFile()).size(); }
    // Closes the job and opens it again from its file.
    void Reload() {
        const QString sName = QFileInfo(sJobFile()).fileName();
        Brain().EV_StartNewJob();
        ASSERT_TRUE(program->rDataMgr().bLoadJob(sName));
    }
    // Deletes the component after the question, answered as given; the boxes shown.
    std::vector<plat::MsgBoxCall> Delete(const std::shared_ptr<CItem>& arItem,
                                         std::vector<int> aAnswers = {plat::vbYes}) {
        DialogQueue boxes;
        for (int i : aAnswers)
            boxes.ExpectMsgBox(i);
        Show(arItem);
        Brain().EV_DeleteCurrentObj();
        return boxes.Shown();
    }
};

// Each Add appends its component's record at once; no whole-job rewrite and no timer
// follow. An owner type stays in view after it is added, a component of any other type
// leaves its owner in view.
TEST_F(CommercialCommands, AddWritesTheRecordAtOnceAndLeavesTheOwnerInView) {
    auto job = AddCalculatedJob();
    ASSERT_TRUE(QFileInfo(sJobFile()).isFile());
    EXPECT_EQ(iJobFileSize(), kFileHead + 2 * kRecord);
    auto wall = Add(job, kWall, "N Wall");
    EXPECT_EQ(Brain().rObjInView(), wall);
    EXPECT_EQ(Tree().SelectedItem(), &Node(wall));
    Add(wall, kWindow, "Window");
    EXPECT_EQ(Brain().rObjInView(), wall);
    EXPECT_EQ(Tree().SelectedItem(), &Node(wall));
    Add(job, kFloor, "Floor");
    EXPECT_EQ(Brain().rObjInView(), job);
    EXPECT_EQ(iJobFileSize(), kFileHead + 5 * kRecord);
    EXPECT_FALSE(QFileInfo::exists(JobFolder() + "current.bak"));
    // Read back, the job stands as it was built.
    Reload();
    ASSERT_NE(Tree().FirstRoot(), nullptr);
    EXPECT_EQ(Children(*Tree().FirstRoot()),
              QStringList({"Design Conditions", "Time 4:00 PM", "Floor", "N Wall"}));
}

// Deleting the first of three like-named walls renumbers the others and says so; the
// deleted wall's record is flagged and the others' new names go to their places in one
// write, the file keeping its length and the file before it kept as current.bak.
TEST_F(CommercialCommands, DeletingTheFirstOfThreeLikeNamedWallsRenumbersTheOthers) {
    auto job = AddCalculatedJob();
    auto w1 = Add(job, kWall, "Wall");
    Add(job, kWall, "Wall");
    Add(job, kWall, "Wall");
    EXPECT_EQ(Children(Node(job)).mid(2), QStringList({"N Wall", "N Wall (2)", "N Wall (3)"}));
    const qint64 iSize = iJobFileSize();
    QFile before(sJobFile());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray ayBefore = before.readAll();
    const auto shown = Delete(w1, {plat::vbYes, plat::vbOK});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].sTitle, "Renamed Components");
    EXPECT_EQ(shown[1].sPrompt,
              "I renamed the components to fill the gap left by the deleted N Wall");
    EXPECT_EQ(shown[1].iStyle, plat::vbOKOnly | plat::vbInformation);
    EXPECT_EQ(Children(Node(job)).mid(2), QStringList({"N Wall", "N Wall (2)"}));
    EXPECT_EQ(Brain().rObjInView(), job);
    EXPECT_EQ(iJobFileSize(), iSize);
    QFile backup(JobFolder() + "current.bak");
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), ayBefore);
    Reload();
    EXPECT_EQ(Children(*Tree().FirstRoot()).mid(2), QStringList({"N Wall", "N Wall (2)"}));
}

// The question names what the component owns; No changes nothing; Yes removes the
// component and all it owns from the tree, the store and the file.
TEST_F(CommercialCommands, DeleteAsksAboutWhatTheComponentOwns) {
    auto job = AddCalculatedJob();
    auto north = Add(job, kWall, "N Wall");
    Add(north, kWindow, "Window");
    Add(north, kWindow, "Window");
    Add(north, kDoor, "Door");
    auto south =
        Add(job, kWall, "S Wall", [](CItem& i) { i.SetiProps(cip::Wall::iDirection, dirS); });
    Add(south, kDoor, "Door");
    auto floor = Add(job, kFloor, "Floor");
    const int iAll = Store().rBldg().Count();

    auto refused = Delete(north, {plat::vbNo});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].sTitle, "Warning!");
    EXPECT_EQ(refused[0].iStyle, plat::vbYesNo | plat::vbDefaultButton2 | plat::vbExclamation);
    EXPECT_EQ(Store().rBldg().Count(), iAll);

    const struct {
        std::shared_ptr<CItem> item;
        const char* sQuestion;
        int iGone;
    } rows[] = {
        {floor, "Do you want to DELETE the Floor\r\n", 1},
        {south, "Do you want to DELETE the S Wall\r\n and the 1 component it owns?", 2},
        {north, "Do you want to DELETE the N Wall\r\n and the 3 components it owns?", 4},
    };
    int iLeft = iAll;
    for (const auto& r : rows) {
        const auto shown = Delete(r.item);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].sPrompt, r.sQuestion);
        iLeft -= r.iGone;
        EXPECT_EQ(Store().rBldg().Count(), iLeft);
    }
    EXPECT_EQ(Children(Node(job)), QStringList({"Design Conditions", "Time 4:00 PM "}));
    Reload();
    EXPECT_EQ(Store().rBldg().Count(), 3);
    EXPECT_EQ(Tree().Count(), 3);
}

// Deleting the Job deletes its file and shows the first screen; the Job template keeps
// only its street name.
TEST_F(CommercialCommands, DeletingTheJobEmptiesItsTemplateButTheStreet) {
    auto job = Add(nullptr, kJob, "Office");
    const QString sFile = sJobFile();
    ASSERT_TRUE(QFileInfo(sFile).isFile());
    // The Job in view; its template holds a full address meanwhile.
    Show(job);
    const auto rTemplate = Store().rDefaultObj(kJob);
    for (int16_t i = 0; i <= 8; ++i)
        rTemplate->SetsProps(i, QStringLiteral("text %1").arg(i));
    DialogQueue boxes;
    boxes.ExpectMsgBox(plat::vbYes);
    Brain().EV_DeleteCurrentObj();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.sLastPrompt(), "Do you want to DELETE the whole Job?");
    EXPECT_FALSE(QFileInfo::exists(sFile));
    EXPECT_EQ(Tree().Count(), 0);
    EXPECT_EQ(Store().rBldg().Count(), 0);
    EXPECT_EQ(sInView(), "6T");
    for (int16_t i = 0; i <= 7; ++i)
        EXPECT_EQ(rTemplate->sProps(i), "") << i;
    EXPECT_EQ(rTemplate->sProps(8), "text 8");
    for (int t = kCeiling; t <= kWindow; ++t) {
        EXPECT_EQ(Button(t).Enabled(), t == kJob) << t;
        EXPECT_FALSE(Button(t).FontUnderline()) << t;
        EXPECT_EQ(Button(t).Tag(), "") << t;
    }
}

// Make a Copy saves nothing first: the old file stays byte for byte, the copy holds only
// the live records, and every later change goes to the copy.
TEST_F(CommercialCommands, MakeACopyLeavesTheOldFileAndContinuesOnACompactedCopy) {
    auto job = AddCalculatedJob("Office");
    auto wall = Add(job, kWall, "Wall");
    auto floor = Add(job, kFloor, "Floor");
    Delete(floor);
    const QString sOld = sJobFile();
    QFile oldFile(sOld);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    const QByteArray before = oldFile.readAll();
    oldFile.close();
    ASSERT_EQ(before.size(), kFileHead + 4 * kRecord);
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbOK);
        Brain().EV_MakeACopy();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].sTitle, "Make A Copy");
        EXPECT_EQ(boxes.sLastPrompt(),
                  "I have made a copy of Office and loaded it in.  This new job is currently "
                  "named Office [Copy 1].  You may want to rename it now.\r\n\r\n"
                  "Note: You are now working on the copy.");
    }
    EXPECT_NE(sJobFile(), sOld);
    EXPECT_EQ(iJobFileSize(), kFileHead + 3 * kRecord);
    EXPECT_EQ(Tree().FirstRoot()->Text(), "Office [Copy 1]");
    EXPECT_EQ(Tree().FirstRoot()->Key(), Store().rBuildingItem()->sLUID());
    EXPECT_EQ(sInView(), "6");
    Add(wall, kWindow, "Window");
    EXPECT_EQ(iJobFileSize(), kFileHead + 4 * kRecord);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(oldFile.readAll(), before);
}

// Start New Job writes nothing (every change is on disk already) and shows the first
// screen; without a job open it does nothing.
TEST_F(CommercialCommands, StartNewJobWritesNothing) {
    Brain().EV_StartNewJob();
    EXPECT_EQ(sInView(), "6T");
    auto job = AddCalculatedJob();
    Add(job, kWall, "Wall");
    const QString sFile = sJobFile();
    const QByteArray before = JobBytes();
    Brain().EV_StartNewJob();
    EXPECT_TRUE(sJobFile().isEmpty());
    QFile f(sFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(Tree().Count(), 0);
    EXPECT_EQ(Store().rBldg().Count(), 0);
    EXPECT_EQ(sInView(), "6T");
    EXPECT_EQ(sACD(), "A---");
    for (int t = kCeiling; t <= kWindow; ++t) {
        EXPECT_EQ(Button(t).Enabled(), t == kJob) << t;
        EXPECT_FALSE(Button(t).FontUnderline()) << t;
    }
}

// Closing the program writes the defaults file and leaves the job file as it stands.
TEST_F(CommercialCommands, UnloadWritesTheDefaultsFileOnly) {
    auto job = AddCalculatedJob();
    Add(job, kWall, "Wall");
    const QString sFile = sJobFile();
    const QByteArray before = JobBytes();
    const QString sDefaults = JobFolder() + "sysres/sys4000.hdb";
    ASSERT_TRUE(QFile::remove(sDefaults));
    Store().rDefaultObj(kWall)->SetsProps(0, "Brick wall");
    ASSERT_TRUE(Main().Unload(plat::vbFormControlMenu));
    QFile defaults(sDefaults);
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    EXPECT_TRUE(defaults.readAll().contains("Brick wall"));
    QFile f(sFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// Rotating 90 degrees clockwise turns every wall and skylight (direction iProps(3)),
// renames those whose name begins with their direction, keeps a horizontal skylight, and
// writes each turned record.
TEST_F(CommercialCommands, RotateTurnsWallsAndSkylights) {
    auto job = AddCalculatedJob();
    auto dir = [](int aiDir) {
        return [aiDir](CItem& i) { i.SetiProps(cip::Wall::iDirection, aiDir); };
    };
    auto north = Add(job, kWall, "N Wall", dir(dirN));
    auto kitchen = Add(job, kWall, "N Wall", dir(dirN));
    // A job file may hold a name that does not begin with a direction.
    kitchen->SetsProps(0, "Kitchen");
    Node(kitchen).SetText("Kitchen");
    auto ne = Add(job, kWall, "NE Wall", dir(dirNE));
    auto ceiling = Add(job, kCeiling, "Ceiling");
    auto flat = Add(ceiling, kSkylight, "H Skylight", dir(dirH));
    auto west = Add(ceiling, kSkylight, "W Skylight", [](CItem& i) {
        i.SetiProps(cip::Skylight::iDirection, dirW);
        i.SetiProps(cip::Skylight::iAngle, 3); // 45 degrees: it keeps its direction
    });
    Brain().EV_Rotate(90);
    const struct {
        std::shared_ptr<CItem> item;
        int iDir;
        const char* sName;
    } rows[] = {
        {north, dirE, "E Wall"},    {kitchen, dirE, "Kitchen"}, {ne, dirSE, "SE Wall"},
        {flat, dirH, "H Skylight"}, {west, dirN, "N Skylight"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.item->iProps(cip::Wall::iDirection), r.iDir) << r.sName;
        EXPECT_EQ(r.item->sProps(0), r.sName);
        EXPECT_EQ(Node(r.item).Text(), r.sName);
    }
    Reload();
    QStringList names;
    for (const auto& r : Store().rBldg()) {
        if (r->iType() == kWall || r->iType() == kSkylight)
            names << r->sProps(0) + "@" + QString::number(r->iProps(cip::Wall::iDirection));
    }
    names.sort();
    EXPECT_EQ(names,
              QStringList({"E Wall@6", "H Skylight@5", "Kitchen@6", "N Skylight@8", "SE Wall@3"}));
}

} // namespace

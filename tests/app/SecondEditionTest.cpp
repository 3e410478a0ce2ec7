// The shared main window and controller serve a program other than the residential one:
// a small second edition of four types (a Job owning a single Time and any number of
// Spaces, a Space owning Panels), built from the shared objects alone with its own
// rules installed: records written as they change and no save timer, every node
// appended under its parent whatever its type, item-button marks that follow the job's
// content, its own Change All, its own menus whose commands run the handlers it
// registers, and no bars under the tree. No residential object is made: the test links
// the shared libraries only.

#include "app/CBrain.h"
#include "app/CBuilder.h"
#include "app/CItemMarks.h"
#include "app/CSaving.h"
#include "app/CSettings.h"
#include "FakeItemScreen.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CModel.h"
#include "model/CNodePlacement.h"
#include "model/CSelection.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TreeView.h"
#include "support/DialogQueue.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

enum : int { kJob = 0, kTime = 1, kSpace = 2, kPanel = 3 };

// Every node goes last under its parent: the second program keeps the user's order.
class AppendPlacement : public CNodePlacement {
public:
    plat::TreeNode& rAddNode(plat::TreeNodes& arTree, plat::TreeNode* apParent,
                             const CItem& arItem) const override {
        return apParent ? arTree.Add(apParent, plat::tvwChild, arItem.sLUID(), arItem.sProps(0))
                        : arTree.Add(QString(), plat::tvwLast, arItem.sLUID(), arItem.sProps(0));
    }
};

Edition MakeSecondEdition() {
    Edition e;
    e.sProgramName = "Second Program";
    e.sJobListCaption = "Second Program";
    e.sMainCaption = "Second Program 1.0";
    e.sAppName = "QuorventSecondEditionTest";
    e.sSignature = "qvntsecond01";
    e.sExtension = ".sec";
    e.sDefaultsFile = "sysres/second.sec";
    e.sDefaultJobFolder = "Second Jobs/";
    e.sDefaultReportFolder = "Second Reports/";
    e.iFirstType = kJob;
    e.iLastType = kPanel;
    e.iJobButton = kJob;
    e.codes.iJob = kJob;
    e.asTypeKeys = {"Job", "Time", "Space", "Panel"};
    // Caption, single, counts of texts, whole numbers, decimals, loads; order; area.
    e.aTypeRows = {{"Job", true, 10, 0, 0, 4, 0, false},
                   {"Time", true, 1, 1, 0, 0, 1, false},
                   {"Space", false, 1, 2, 0, 3, 2, false},
                   {"Panel", false, 1, 4, 0, 3, 1, false}};
    e.aOwnershipTree = {{"Job", "Job", kJob, ""},
                        {"Time", "Time", kTime, "Job"},
                        {"Space", "Space", kSpace, "Job"},
                        {"Panel", "Panel", kPanel, "Space"}};
    e.aiTypeOrder = {kJob, kTime, kSpace, kPanel};
    e.asResultNames = {"Spaces"};
    // Its menus: a shared job command and two commands of its own, one a menu array.
    e.aMenus = {{"mnuFile", "&File", "", -1, false, "", 0},
                {"mnuNewJob", "&Start New Job", "mnuFile", -1, false, "StartNewJob", 0},
                {"mnuRecount", "&Recount Spaces", "mnuFile", -1, false, "Recount", 7},
                {"mnuView", "&View", "", -1, false, "", 0},
                {"mnuZoom", "Small", "mnuView", 0, true, "Zoom", 0},
                {"mnuZoom", "Large", "mnuView", 1, false, "Zoom", 0}};
    e.bTreeExpanderBar = false;
    e.bRoomMoverBar = false;
    e.aBuiltInTemplates = {{kJob, "", std::nullopt, {}},
                           {kTime, "Time", std::nullopt, {}},
                           {kSpace, "Space", std::nullopt, {}},
                           {kPanel, "Panel", std::nullopt, {}}};
    // Panels: the kind and the finish are copied; the size (slot 2) follows the kind and
    // the name tells the kind, both set by the step after the copy.
    e.aChangeAll = {{kPanel,
                     "If you click on OK, I will change all the other panels to be:",
                     {{"LstKind", "", false, ""},
                      {"LstFinish", "Finish: ", true, ""},
                      {"LstInsul", "", false, "Not applicable"}},
                     "I won't change their place.",
                     "FraTD",
                     "Panels",
                     {0, 1},
                     [](CItem& arTarget, const CItem&, IChangeAllHost& arHost) {
                         arTarget.SetiProps(2, arTarget.iProps(3) * 10 * arTarget.iProps(0));
                         arHost.Rename(arTarget, "Kind " + QString::number(arTarget.iProps(0)));
                     }}};
    return e;
}

class SecondEdition : public ::testing::Test {
protected:
    void SetUp() override {
        plat::DeleteSetting(mEdition.sAppName, "HeadingLines");
        QDir(QDir::homePath() + "/Second Jobs").removeRecursively();
        mModel.SetSettings(&mSettings);
        mMain.SetController(&mBrain);
        mMain.Load();
        mModel.SetTree(&mMain.Tree().Nodes());
        mRunTimeUI.SetController(&mBrain);
        mBrain.SetRunTimeUI(&mRunTimeUI);
        mBrain.SetDataMgr(&mDataMgr);
        mBrain.SetItemScreen(&mScreen);
        mBrain.SetItemMarks(&mMarks);
        mBrain.SetSaving(&mSaving);
        mBrain.SetPlacement(&mPlacement);
        mBrain.SetBuilder(&mBuilder);
        // The program's own commands, as its kit would register them.
        for (const char* sCommand : {"Recount", "Zoom"}) {
            mMain.rCommands().Register(sCommand, [this, sCommand](int aiArg, int aiIndex) {
                mRan << QStringLiteral("%1 %2 %3").arg(sCommand).arg(aiArg).arg(aiIndex);
            });
        }
        // The main screen as the shared builder makes it for this edition.
        mBuilder.BuildStartup();
    }
    void TearDown() override {
        mMain.SetController(nullptr);
        mRunTimeUI.SetController(nullptr);
        mMain.Unload();
        mModel.SetTree(nullptr);
    }

    plat::TreeNodes& Tree() { return mMain.Tree().Nodes(); }
    CAppWide& Store() { return mModel.rAppWide(); }
    plat::CommandButton& Button(int aiType) { return mMain.cmdItemButton()(aiType); }
    plat::TreeNode& Node(const std::shared_ptr<CItem>& arItem) {
        return Tree().Item(arItem->sLUID());
    }
    void Click(plat::TreeNode& arNode) {
        Tree().SetSelectedItem(&arNode);
        mBrain.EV_TreeNodeClick(arNode);
    }
    // Adds a component of the type under the owner (none for the Job), named as typed.
    std::shared_ptr<CItem> Add(const std::shared_ptr<CItem>& arOwner, int aiType,
                               const QString& asName, int aiKind = 0) {
        if (arOwner) {
            mBrain.ForgetLastClickedNode();
            Click(Node(arOwner));
        }
        mBrain.EV_ItemButtonClick(Button(aiType));
        mScreen.enter = [&](CItem& i) {
            i.SetsProps(0, asName);
            if (aiType == kPanel) {
                i.SetiProps(0, aiKind);
                i.SetiProps(3, 2);
            }
        };
        mBrain.EV_AddCurrentObj();
        mScreen.enter = nullptr;
        // The new component is the last the store took.
        std::shared_ptr<CItem> rLast;
        for (const auto& r : Store().rBldg())
            rLast = r;
        return rLast;
    }
    static QStringList Children(const plat::TreeNode& arNode) {
        QStringList as;
        for (const plat::TreeNode* p = arNode.Child(); p; p = p->Next())
            as << p->Text();
        return as;
    }
    // The marks of the four item buttons: "U" underlined, "A" tagged "AlreadyThere".
    QString sMarks() {
        QString s;
        for (int t = kJob; t <= kPanel; ++t) {
            s += Button(t).FontUnderline() ? "U" : "-";
            s += Button(t).Tag() == "AlreadyThere" ? "A " : "- ";
        }
        return s.trimmed();
    }
    qint64 iFileSize() { return QFileInfo(mDataMgr.sJobFile()).size(); }
    QString sBackup() {
        return QFileInfo(mDataMgr.sJobFile()).absoluteDir().filePath("current.bak");
    }

    Edition mEdition = MakeSecondEdition();
    frmMain mMain{mEdition};
    CModel mModel{mEdition};
    CSettings mSettings{mEdition};
    CBrain mBrain{mModel, mMain};
    CRunTimeUI mRunTimeUI{mMain, mEdition};
    CCollection<CSelection> mSelections;
    CDataMgr mDataMgr{mModel, mBrain, mSelections};
    CBuilder mBuilder{mMain, mRunTimeUI, mModel, mDataMgr};
    FakeItemScreen mScreen{mBrain};
    CContentMarks mMarks{mMain, mModel};
    CRecordSaving mSaving;
    AppendPlacement mPlacement;
    QStringList mRan; // the program's own commands run, as "command number index"
};

TEST_F(SecondEdition, AddChangeDeleteAndATreeWalkRunOnTheSharedWindowAndController) {
    // The first screen: the Job template, only the Job button, only Add.
    ASSERT_NE(mBrain.rObjInView(), nullptr);
    EXPECT_TRUE(mBrain.rObjInView()->bIsDefault());
    EXPECT_EQ(mScreen.shown, QStringList({"0T"}));
    EXPECT_TRUE(Button(kJob).Enabled());
    EXPECT_FALSE(Button(kSpace).Enabled());

    auto job = Add(nullptr, kJob, "Offices");
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(Tree().FirstRoot()->Key(), job->sLUID());
    EXPECT_EQ(sMarks(), "UA -- -- --");
    auto space = Add(job, kSpace, "Hall");
    auto time = Add(job, kTime, "Noon");
    ASSERT_NE(space, nullptr);
    ASSERT_NE(time, nullptr);
    // Appended in the order added, not by the type order (Time before Space).
    EXPECT_EQ(Children(Node(job)), QStringList({"Hall", "Noon"}));
    EXPECT_EQ(sMarks(), "UA UA U- --");
    auto p1 = Add(space, kPanel, "North", 1);
    auto p2 = Add(space, kPanel, "South", 2);
    auto p3 = Add(space, kPanel, "North", 3);
    EXPECT_EQ(Children(Node(space)), QStringList({"North", "South", "North (2)"}));
    EXPECT_EQ(sMarks(), "UA UA U- U-");
    // Each Add appended its record; nothing rewrote the whole job.
    const qint64 iAfterAdds = iFileSize();
    EXPECT_GT(iAfterAdds, 5 * 291);
    EXPECT_FALSE(QFileInfo::exists(sBackup()));

    // The tree walk: repeated clicks on the Job pass the Time already there.
    mBrain.ForgetLastClickedNode();
    mScreen.shown.clear();
    for (int i = 0; i < 3; ++i)
        Click(Node(job));
    EXPECT_EQ(mScreen.shown, QStringList({"0", "2T", "0"}));
    // The Time button brings up the Time there instead of its template.
    mBrain.EV_ItemButtonClick(Button(kTime));
    EXPECT_EQ(mBrain.rObjInView(), time);
    mBrain.ForgetLastClickedNode();
    mScreen.shown.clear();
    for (int i = 0; i < 3; ++i)
        Click(Node(space));
    EXPECT_EQ(mScreen.shown, QStringList({"2", "3T", "2"}));

    // Change: the panel in view takes the screen's name; its record is written in place.
    mBrain.ForgetLastClickedNode();
    Click(Node(p1));
    mScreen.enter = [](CItem& i) { i.SetsProps(0, "East"); };
    mBrain.EV_ChangeCurrentObj();
    mScreen.enter = nullptr;
    EXPECT_EQ(Node(p1).Text(), "East");
    EXPECT_EQ(iFileSize(), iAfterAdds);

    // Change All by the second program's rule: the others take kind and finish, then the
    // step sizes and names them.
    p1->SetiProps(1, 7);
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbOK);
        mBrain.EV_ChangeAll();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].sTitle, "Change All Panels");
    }
    for (const auto& p : {p2, p3}) {
        EXPECT_EQ(p->iProps(0), 1);
        EXPECT_EQ(p->iProps(1), 7);
        EXPECT_EQ(p->iProps(2), 20);
    }
    EXPECT_EQ(Children(Node(space)), QStringList({"East", "Kind 1", "Kind 1 (2)"}));
    EXPECT_EQ(iFileSize(), iAfterAdds);

    // Delete: a panel's record is marked; the type stays marked while one is left.
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        boxes.ExpectMsgBox(plat::vbOK); // the gap in "Kind 1 (2)" is closed
        mBrain.ForgetLastClickedNode();
        Click(Node(p2));
        mBrain.EV_DeleteCurrentObj();
        EXPECT_EQ(boxes.Shown().back().sTitle, "Renamed Components");
    }
    EXPECT_EQ(Children(Node(space)), QStringList({"East", "Kind 1"}));
    EXPECT_EQ(mBrain.rObjInView(), space);
    EXPECT_EQ(sMarks(), "UA UA U- U-");
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        mBrain.ForgetLastClickedNode();
        Click(Node(time));
        mBrain.EV_DeleteCurrentObj();
    }
    EXPECT_EQ(sMarks(), "UA -- U- U-");
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        mBrain.ForgetLastClickedNode();
        Click(Node(space));
        mBrain.EV_DeleteCurrentObj();
        EXPECT_EQ(boxes.sLastPrompt(),
                  "Do you want to DELETE the Hall\r\n and the 2 components it owns?");
    }
    EXPECT_EQ(sMarks(), "UA -- -- --");
    EXPECT_EQ(Children(Node(job)), QStringList());
    EXPECT_EQ(Store().rBldg().Count(), 1);
    EXPECT_EQ(iFileSize(), iAfterAdds);
    EXPECT_FALSE(QFileInfo::exists(sBackup()));
}

TEST_F(SecondEdition, ItsOwnMenusRunItsHandlersAndNoBarStandsUnderTheTree) {
    // The menus are its table's, captions and check marks as given.
    struct Row {
        const char* sName;
        int iIndex;
        const char* sCaption;
        bool bChecked;
    };
    const Row rows[] = {{"mnuFile", -1, "&File", false},
                        {"mnuNewJob", -1, "&Start New Job", false},
                        {"mnuRecount", -1, "&Recount Spaces", false},
                        {"mnuView", -1, "&View", false},
                        {"mnuZoom", 0, "Small", true},
                        {"mnuZoom", 1, "Large", false}};
    for (const Row& r : rows) {
        const plat::Menu* pItem = mMain.pMenuItem(r.sName, r.iIndex);
        ASSERT_NE(pItem, nullptr) << r.sName << r.iIndex;
        EXPECT_EQ(pItem->Caption(), r.sCaption) << r.sName << r.iIndex;
        EXPECT_EQ(pItem->Checked(), r.bChecked) << r.sName << r.iIndex;
    }
    // None of the residential program's items or commands exists here.
    for (const char* sName : {"mnuPart", "mnuMobile", "mnuTeacher", "mnuDuctSizer",
                              "mnuSetMaxPages", "mnuSlogan", "mnubShowTonnage"})
        EXPECT_EQ(mMain.pMenuItem(sName), nullptr) << sName;
    for (const char* sCommand : {"TreeExpand", "Move", "SizeDucts", "MobileHome", "PartitionWalls",
                                 "StoreSlogan", "SetMaxPages"}) {
        EXPECT_FALSE(mMain.rCommands().bHas(sCommand)) << sCommand;
        EXPECT_FALSE(mMain.rCommands().Run(sCommand, 0, 0)) << sCommand;
    }

    // Its own items run the handlers it registered, with the row's number and the index
    // of the clicked array item.
    mMain.MenuItem("mnuRecount").Click();
    mMain.MenuItem("mnuZoom", 1).Click();
    mMain.MenuItem("mnuZoom", 0).Click();
    EXPECT_EQ(mRan, QStringList({"Recount 7 0", "Zoom 0 1", "Zoom 0 0"}));
    // A shared command in its table runs the shared controller.
    auto job = Add(nullptr, kJob, "Depot");
    Add(job, kSpace, "Hall");
    ASSERT_EQ(Tree().Count(), 2);
    mMain.MenuItem("mnuNewJob").Click();
    EXPECT_EQ(Tree().Count(), 0);
    EXPECT_EQ(Store().rBldg().Count(), 0);
    ASSERT_NE(mBrain.rObjInView(), nullptr);
    EXPECT_TRUE(mBrain.rObjInView()->bIsDefault());

    // No bar under the tree, before and after a resize: the tree reaches the message line.
    mRunTimeUI.ResizeFrmMain({});
    EXPECT_FALSE(mMain.picTreeEx().Visible());
    EXPECT_FALSE(mMain.picBarMove().Visible());
    EXPECT_FLOAT_EQ(mMain.Tree().Top() + mMain.Tree().Height(),
                    mMain.ScaleHeight() - mMain.picMsg().Height());
}

TEST_F(SecondEdition, AJobReadBackMarksItsTypesAndStartNewJobClearsThem) {
    auto job = Add(nullptr, kJob, "Plant");
    auto space = Add(job, kSpace, "Bay");
    Add(job, kTime, "Dawn");
    Add(space, kPanel, "Roof", 1);
    const QString sName = QFileInfo(mDataMgr.sJobFile()).fileName();
    mBrain.EV_StartNewJob();
    EXPECT_EQ(Tree().Count(), 0);
    EXPECT_EQ(sMarks(), "-- -- -- --");
    EXPECT_FALSE(QFileInfo::exists(sBackup()));
    ASSERT_TRUE(mDataMgr.bLoadJob(sName));
    EXPECT_EQ(Tree().Count(), 4);
    EXPECT_EQ(sMarks(), "UA UA U- U-");
}

// The confirmation quotes the panel's lists as the rule says: a list not shown and a
// list showing the text to leave out give no line; the closing needs its frame shown.
TEST_F(SecondEdition, ChangeAllQuotesOnlyWhatTheRuleAndThePanelAllow) {
    auto job = Add(nullptr, kJob, "Plant");
    auto space = Add(job, kSpace, "Bay");
    auto p1 = Add(space, kPanel, "A", 1);
    Add(space, kPanel, "B", 2);
    auto s2 = Add(job, kSpace, "Annex");
    // Change All is offered for the type its rule names, not for another type of which
    // two exist as well.
    mBrain.ForgetLastClickedNode();
    Click(Node(s2));
    EXPECT_FALSE(mMain.cmdACD()(3).Enabled());
    const QString sHead = "If you click on OK, I will change all the other panels to be:\r\n";
    struct Case {
        QStringList hidden;
        QString sInsul;
        QString sText;
    };
    const Case cases[] = {
        {{}, "R-11", sHead + "\tHeavy\r\n\tFinish: Paint\r\n\tR-11\r\nI won't change their place."},
        {{"LstFinish"}, "R-11", sHead + "\tHeavy\r\n\tR-11\r\nI won't change their place."},
        {{}, "Not applicable", sHead + "\tHeavy\r\n\tFinish: Paint\r\nI won't change their place."},
        {{"FraTD", "LstFinish"}, "Not applicable", sHead + "\tHeavy\r\n"},
    };
    mBrain.ForgetLastClickedNode();
    Click(Node(p1));
    EXPECT_TRUE(mMain.cmdACD()(3).Enabled());
    for (const Case& c : cases) {
        mScreen.hiddenTags = c.hidden;
        mScreen.selectedTexts = {
            {"LstKind", "Heavy"}, {"LstFinish", "Paint"}, {"LstInsul", c.sInsul}};
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbCancel);
        mBrain.EV_ChangeAll();
        EXPECT_EQ(boxes.sLastPrompt(), c.sText) << c.hidden.join(",").toStdString();
    }
    // Cancel changed nothing.
    EXPECT_EQ(Children(Node(space)), QStringList({"A", "B"}));
}

} // namespace

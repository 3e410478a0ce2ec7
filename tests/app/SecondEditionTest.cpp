// The shared main window and controller serve a program other than the residential one:
// a small second edition of four types (a Job owning a single Time and any number of
// Spaces, a Space owning Panels), started the way every program starts, through the
// shared core (CProgram) with its own kit: records written as they change and no save
// timer, every node appended under its parent whatever its type, item-button marks that
// follow the job's content, its own Change All, its own menus whose commands run the
// handlers it registers, and no bars under the tree. No residential object is made: the
// test links the shared libraries only.

#include "app/CBrain.h"
#include "app/CItemMarks.h"
#include "app/CProgram.h"
#include "app/CSaving.h"
#include "app/IProgramKit.h"
#include "app/ITreeMover.h"
#include "app/modMain.h"
#include "FakeItemScreen.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItemRules.h"
#include "model/CModel.h"
#include "model/CNodePlacement.h"
#include "model/IBldgCalc.h"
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
#include "ui/IEntryPanels.h"
#include "ui/IResultsFrame.h"
#include "ui/IWindowCommands.h"

#include <gtest/gtest.h>
#include <memory>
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

// The second program's engine: its Edition, the shared store and item rules, job files
// in the shared format, appended placement.
class SecondEngine : public IEngineKit {
public:
    explicit SecondEngine(const Edition& arEdition) : mrEdition(arEdition) {}
    const Edition& rEdition() const override { return mrEdition; }
    std::unique_ptr<CItemRules> MakeItemRules() const override {
        return std::make_unique<CItemRules>(mrEdition);
    }
    JobFileFormat JobFormat() const override { return JobFileFormat::Placed(mrEdition); }
    std::unique_ptr<CNodePlacement> MakePlacement(const CModel&) const override {
        return std::make_unique<AppendPlacement>();
    }

private:
    const Edition& mrEdition;
};

// The second program's kit: its engine, its own parts (a screen half that records, marks
// by content, records written as they change, no loads, no results texts, reports, help
// or steps of its own), and its own commands, which note each run in arRan as "command
// number index".
class SecondKit : public IProgramKit {
public:
    explicit SecondKit(QStringList& arRan) : mrRan(arRan) {}

    const IEngineKit& rEngine() const override { return mEngine; }
    CMsgTexts MsgTexts() const override { return {}; }
    const IResultsPresenter& rResultsPresenter() const override {
        return CNoResultsPresenter::rShared();
    }
    ProgramParts MakeParts(CProgram& arCore) override {
        mpScreen = std::make_unique<FakeItemScreen>(arCore.rBrain());
        mpMarks = std::make_unique<CContentMarks>(arCore.rMain(), arCore.rModel());
        for (const char* sCommand : {"Recount", "Zoom"}) {
            arCore.rMain().rCommands().Register(sCommand, [this, sCommand](int aiArg, int aiIndex) {
                mrRan << QStringLiteral("%1 %2 %3").arg(sCommand).arg(aiArg).arg(aiIndex);
            });
        }
        ProgramParts parts;
        parts.pCalc = &mCalc;
        parts.pItemScreen = mpScreen.get();
        parts.pItemMarks = mpMarks.get();
        parts.pSaving = &mSaving;
        parts.pTreeMover = &mNoMover;
        parts.pReports = &mReports;
        parts.guidance = [] { return std::shared_ptr<CMessage>(); };
        parts.pSteps = &CNoProgramSteps::rShared();
        parts.pEntryPanels = &CNoEntryPanels::rShared();
        return parts;
    }

    FakeItemScreen& rScreen() { return *mpScreen; }

private:
    // A program that computes no loads.
    class NoLoads : public IBldgCalc {
    public:
        void CalcBldgHLHG() override {}
        void ErrorCheckBldg() override {}
        void ClearBldgHLHG() override {}
    };
    // No reports.
    class NoReports : public IReportCommands {
    public:
        void EV_ViewReport(int, int) override {}
    };

    Edition mEdition = MakeSecondEdition();
    SecondEngine mEngine{mEdition};
    QStringList& mrRan;
    std::unique_ptr<FakeItemScreen> mpScreen;
    std::unique_ptr<CContentMarks> mpMarks;
    CRecordSaving mSaving;
    CNoTreeMover mNoMover;
    NoLoads mCalc;
    NoReports mReports;
};

class SecondEdition : public ::testing::Test {
protected:
    void SetUp() override {
        const Edition edition = MakeSecondEdition();
        plat::DeleteSetting(edition.sAppName, "HeadingLines");
        QDir(QDir::homePath() + "/Second Jobs").removeRecursively();
        // Started as every program starts: the shared core over the program's kit, the
        // main screen built and shown.
        mpProgram = modMain::Main(std::make_unique<SecondKit>(mRan));
        mpProgram->SetProgramEnd([] {});
    }
    void TearDown() override { mpProgram.reset(); }

    CBrain& Brain() { return mpProgram->rBrain(); }
    frmMain& Main() { return mpProgram->rMain(); }
    FakeItemScreen& Screen() { return mpProgram->rKit<SecondKit>().rScreen(); }
    CDataMgr& DataMgr() { return mpProgram->rDataMgr(); }
    plat::TreeNodes& Tree() { return Main().Tree().Nodes(); }
    CAppWide& Store() { return mpProgram->rModel().rAppWide(); }
    plat::CommandButton& Button(int aiType) { return Main().cmdItemButton()(aiType); }
    plat::TreeNode& Node(const std::shared_ptr<CItem>& arItem) {
        return Tree().Item(arItem->sLUID());
    }
    void Click(plat::TreeNode& arNode) {
        Tree().SetSelectedItem(&arNode);
        Brain().EV_TreeNodeClick(arNode);
    }
    // Adds a component of the type under the owner (none for the Job), named as typed.
    std::shared_ptr<CItem> Add(const std::shared_ptr<CItem>& arOwner, int aiType,
                               const QString& asName, int aiKind = 0) {
        if (arOwner) {
            Brain().ForgetLastClickedNode();
            Click(Node(arOwner));
        }
        Brain().EV_ItemButtonClick(Button(aiType));
        Screen().enter = [&](CItem& i) {
            i.SetsProps(0, asName);
            if (aiType == kPanel) {
                i.SetiProps(0, aiKind);
                i.SetiProps(3, 2);
            }
        };
        Brain().EV_AddCurrentObj();
        Screen().enter = nullptr;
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
    qint64 iFileSize() { return QFileInfo(DataMgr().sJobFile()).size(); }
    QString sBackup() {
        return QFileInfo(DataMgr().sJobFile()).absoluteDir().filePath("current.bak");
    }

    QStringList mRan; // the program's own commands run, as "command number index"
    std::unique_ptr<CProgram> mpProgram;
};

TEST_F(SecondEdition, AddChangeDeleteAndATreeWalkRunOnTheSharedWindowAndController) {
    // The first screen: the Job template, only the Job button, only Add.
    ASSERT_NE(Brain().rObjInView(), nullptr);
    EXPECT_TRUE(Brain().rObjInView()->bIsDefault());
    EXPECT_EQ(Screen().shown, QStringList({"0T"}));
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
    Brain().ForgetLastClickedNode();
    Screen().shown.clear();
    for (int i = 0; i < 3; ++i)
        Click(Node(job));
    EXPECT_EQ(Screen().shown, QStringList({"0", "2T", "0"}));
    // The Time button brings up the Time there instead of its template.
    Brain().EV_ItemButtonClick(Button(kTime));
    EXPECT_EQ(Brain().rObjInView(), time);
    Brain().ForgetLastClickedNode();
    Screen().shown.clear();
    for (int i = 0; i < 3; ++i)
        Click(Node(space));
    EXPECT_EQ(Screen().shown, QStringList({"2", "3T", "2"}));

    // Change: the panel in view takes the screen's name; its record is written in place.
    Brain().ForgetLastClickedNode();
    Click(Node(p1));
    Screen().enter = [](CItem& i) { i.SetsProps(0, "East"); };
    Brain().EV_ChangeCurrentObj();
    Screen().enter = nullptr;
    EXPECT_EQ(Node(p1).Text(), "East");
    EXPECT_EQ(iFileSize(), iAfterAdds);

    // Change All by the second program's rule: the others take kind and finish, then the
    // step sizes and names them.
    p1->SetiProps(1, 7);
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbOK);
        Brain().EV_ChangeAll();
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

    // Delete: a panel's record is flagged and the new names of the others go to their
    // places, in one write that replaces the file; the type stays marked while one is left.
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        boxes.ExpectMsgBox(plat::vbOK); // the gap in "Kind 1 (2)" is closed
        Brain().ForgetLastClickedNode();
        Click(Node(p2));
        Brain().EV_DeleteCurrentObj();
        EXPECT_EQ(boxes.Shown().back().sTitle, "Renamed Components");
    }
    EXPECT_EQ(Children(Node(space)), QStringList({"East", "Kind 1"}));
    EXPECT_EQ(Brain().rObjInView(), space);
    EXPECT_EQ(sMarks(), "UA UA U- U-");
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        Brain().ForgetLastClickedNode();
        Click(Node(time));
        Brain().EV_DeleteCurrentObj();
    }
    EXPECT_EQ(sMarks(), "UA -- U- U-");
    {
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbYes);
        Brain().ForgetLastClickedNode();
        Click(Node(space));
        Brain().EV_DeleteCurrentObj();
        EXPECT_EQ(boxes.sLastPrompt(),
                  "Do you want to DELETE the Hall\r\n and the 2 components it owns?");
    }
    EXPECT_EQ(sMarks(), "UA -- -- --");
    EXPECT_EQ(Children(Node(job)), QStringList());
    EXPECT_EQ(Store().rBldg().Count(), 1);
    // Flagged, not cut: the file keeps its length; the Deletes of many records kept the
    // file before them.
    EXPECT_EQ(iFileSize(), iAfterAdds);
    EXPECT_TRUE(QFileInfo::exists(sBackup()));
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
        const plat::Menu* pItem = Main().pMenuItem(r.sName, r.iIndex);
        ASSERT_NE(pItem, nullptr) << r.sName << r.iIndex;
        EXPECT_EQ(pItem->Caption(), r.sCaption) << r.sName << r.iIndex;
        EXPECT_EQ(pItem->Checked(), r.bChecked) << r.sName << r.iIndex;
    }
    // None of the residential program's items or commands exists here.
    for (const char* sName : {"mnuPart", "mnuMobile", "mnuTeacher", "mnuDuctSizer",
                              "mnuSetMaxPages", "mnuSlogan", "mnubShowTonnage"})
        EXPECT_EQ(Main().pMenuItem(sName), nullptr) << sName;
    for (const char* sCommand : {"TreeExpand", "Move", "SizeDucts", "MobileHome", "PartitionWalls",
                                 "StoreSlogan", "SetMaxPages", "ShowTeacher", "GeneralHelp"}) {
        EXPECT_FALSE(Main().rCommands().bHas(sCommand)) << sCommand;
        EXPECT_FALSE(Main().rCommands().Run(sCommand, 0, 0)) << sCommand;
    }

    // Its own items run the handlers it registered, with the row's number and the index
    // of the clicked array item.
    Main().MenuItem("mnuRecount").Click();
    Main().MenuItem("mnuZoom", 1).Click();
    Main().MenuItem("mnuZoom", 0).Click();
    EXPECT_EQ(mRan, QStringList({"Recount 7 0", "Zoom 0 1", "Zoom 0 0"}));
    // A shared command in its table runs the shared controller.
    auto job = Add(nullptr, kJob, "Depot");
    Add(job, kSpace, "Hall");
    ASSERT_EQ(Tree().Count(), 2);
    Main().MenuItem("mnuNewJob").Click();
    EXPECT_EQ(Tree().Count(), 0);
    EXPECT_EQ(Store().rBldg().Count(), 0);
    ASSERT_NE(Brain().rObjInView(), nullptr);
    EXPECT_TRUE(Brain().rObjInView()->bIsDefault());

    // No bar under the tree, before and after a resize: the tree reaches the message line.
    mpProgram->rRunTimeUI().ResizeFrmMain({});
    EXPECT_FALSE(Main().picTreeEx().Visible());
    EXPECT_FALSE(Main().picBarMove().Visible());
    EXPECT_FLOAT_EQ(Main().Tree().Top() + Main().Tree().Height(),
                    Main().ScaleHeight() - Main().picMsg().Height());
}

TEST_F(SecondEdition, AJobReadBackMarksItsTypesAndStartNewJobClearsThem) {
    auto job = Add(nullptr, kJob, "Plant");
    auto space = Add(job, kSpace, "Bay");
    Add(job, kTime, "Dawn");
    Add(space, kPanel, "Roof", 1);
    const QString sName = QFileInfo(DataMgr().sJobFile()).fileName();
    Brain().EV_StartNewJob();
    EXPECT_EQ(Tree().Count(), 0);
    EXPECT_EQ(sMarks(), "-- -- -- --");
    EXPECT_FALSE(QFileInfo::exists(sBackup()));
    ASSERT_TRUE(DataMgr().bLoadJob(sName));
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
    Brain().ForgetLastClickedNode();
    Click(Node(s2));
    EXPECT_FALSE(Main().cmdACD()(3).Enabled());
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
    Brain().ForgetLastClickedNode();
    Click(Node(p1));
    EXPECT_TRUE(Main().cmdACD()(3).Enabled());
    for (const Case& c : cases) {
        Screen().hiddenTags = c.hidden;
        Screen().selectedTexts = {
            {"LstKind", "Heavy"}, {"LstFinish", "Paint"}, {"LstInsul", c.sInsul}};
        DialogQueue boxes;
        boxes.ExpectMsgBox(plat::vbCancel);
        Brain().EV_ChangeAll();
        EXPECT_EQ(boxes.sLastPrompt(), c.sText) << c.hidden.join(",").toStdString();
    }
    // Cancel changed nothing.
    EXPECT_EQ(Children(Node(space)), QStringList({"A", "B"}));
}

} // namespace

#include "ducts/CCFMMgr.h"
#include "ducts/CDuctSize.h"
#include "ducts/frmDuct.h"
#include "guidance/CMsgMngr.h"
#include "guidance/IMessageLine.h"

#include "model/ModelFixture.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "ui/CCleaner.h"
#include "ui/CPropList.h"

#include "support/ClipboardKeys.h"

#include <gtest/gtest.h>
#include <QtTest/QTest>

namespace {

constexpr plat::OleColor kRed = 0x000000FF;
constexpr plat::OleColor kBlue = 0x00FF0000;

// The tool on a house of one zone with a Kitchen (900 CFM at 1200 for the house) and a
// Den (720), laid out as it opens, on a fixed 1024 x 768 screen.
class DuctSizeTest : public ModelFixture {
protected:
    DuctSizeTest() {
        mJob = Add(Codes().iJob, "My House");
        SetLoads(*mJob, 10000, 10000);
        auto rZone = Add(Codes().iZone, "First Floor", mJob);
        SetLoads(*rZone, 10000, 10000);
        mKitchen = Add(Codes().iRoom, "Kitchen", rZone);
        SetLoads(*mKitchen, 7500, 4000);
        SetLoads(*Add(Codes().iRoom, "Den", rZone), 2500, 6000);
        mCFM.iHouseCFM(1200);
        mTool.PrepareWindow();
    }
    static void SetLoads(CItem& arItem, int32_t alLoss, int32_t alSensible) {
        arItem.SetlVal(0, alLoss);
        arItem.SetlVal(2, alSensible);
    }
    frmDuct& F() { return mTool.rForm(); }
    plat::TreeNode& Node(const QString& asKey) { return F().treDuct->Nodes().Item(asKey); }
    void Click(const QString& asKey) { F().treDuct->ClickNode(Node(asKey)); }
    QStringList Sizes() {
        QStringList r;
        for (int i = 0; i < mTool.rLstDuctSize()->iListCount(); ++i)
            r << mTool.rLstDuctSize()->rListBox().List(i);
        return r;
    }
    void Choose(CPropList* apList, int32_t alID) { apList->SelectThisID(alID); }
    bool Enabled(plat::ControlArray<plat::CommandButton>* apBar, int i) {
        return (*apBar)(i).Enabled();
    }

    plat::ScreenOverride mScreen{15, 1024, 768};
    CCleaner mCleaner;
    CCFMMgr mCFM{mModel, mCleaner};
    std::shared_ptr<CItem> mJob;
    std::shared_ptr<CItem> mKitchen;
    CDuctSize mTool{mModel, mCFM, mCleaner, CNoDuctReportView::rShared()};
};

// The airflow box takes the clipboard keys and the other roads in as every number box
// does; a number pasted is the user's own airflow, sized at once.
TEST_F(DuctSizeTest, TheClipboardKeysInTheAirflowBox) {
    clipboardkeys::ExpectClipboardKeys(*F().txtCFM, "txtCFM");
    clipboardkeys::ExpectOtherRoutes(*F().txtCFM, "txtCFM", false);
    plat::SetClipboardText(QStringLiteral("500"));
    clipboardkeys::SetSelected(*F().txtCFM, QStringLiteral("1200"));
    QTest::keyClick(F().txtCFM->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(F().txtCFM->Text(), "500");
    EXPECT_TRUE(mTool.bDirectEntry());
    EXPECT_GT(mTool.rLstDuctSize()->iListCount(), 0);
}

TEST_F(DuctSizeTest, OpensWithTheRootSelectedAndRigidSupplyAt900) {
    EXPECT_EQ(F().treDuct->SelectedItem()->Key(), "h");
    EXPECT_TRUE(Enabled(F().cmdTreeButton, 0));
    EXPECT_FALSE(Enabled(F().cmdTreeButton, 1));
    EXPECT_FALSE(Enabled(F().cmdTreeButton, 2));
    EXPECT_TRUE(Enabled(F().cmdTreeButtonBot, 0));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Enabled(F().cmdReportList, i)) << i;
    EXPECT_FALSE(F().cmdAddToReport->Enabled());
    EXPECT_EQ(mTool.rLstDuctType()->sSelectedText(), "Supply");
    EXPECT_EQ(mTool.rLstDuctMat()->sSelectedText(), "Rigid");
    EXPECT_EQ(mTool.rLstDuctSpeed()->sSelectedText(), "900 Recommended");
    EXPECT_EQ(mTool.rLstDuctSize()->iListCount(), 0);
    EXPECT_EQ(F().lblCFMColor->BackColor(), kRed);
    EXPECT_FALSE(mTool.bDirectEntry());
    // 80 % of a 1024 x 768 screen.
    EXPECT_NEAR(F().Width(), 0.8 * 1024 * 15, 15);
    EXPECT_NEAR(F().Height(), 0.8 * 768 * 15, 15);
}

// Typed airflows at a speed: the diameter, the sizes offered and the one selected.
TEST_F(DuctSizeTest, SizesFollowTheAirflowAndSpeed) {
    struct Case {
        const char* sCFM;
        int iFPM;
        QStringList rSizes;
        const char* sSelected;
        bool bAdd;
    };
    const Case aCases[] = {
        {"100", 700, {"5\" Round", "5 X 4"}, "5\" Round", true},
        {"150", 700, {"6\" Round", "8 X 4", "6 X 5"}, "8 X 4", true},
        {"1200", 900, {"16\" Round", "30 X 8", "22 X 10", "18 X 12"}, "30 X 8", true},
        {"1800", 900, {"20\" Round", "36 X 10", "30 X 12", "26 X 14"}, "36 X 10", true},
        {"3000", 900, {"26\" Round", "40 X 16", "36 X 18", "32 X 20"}, "40 X 16", true},
        {"10", 1450, {"3\" Round"}, "3\" Round", true},
        {"3600", 900, {}, "", false},
        {"0", 900, {}, "", false},
    };
    for (const Case& c : aCases) {
        Choose(mTool.rLstDuctSpeed(), c.iFPM);
        F().txtCFM->SetText(c.sCFM);
        EXPECT_EQ(Sizes(), c.rSizes) << c.sCFM;
        EXPECT_EQ(mTool.rLstDuctSize()->sSelectedText(), c.sSelected) << c.sCFM;
        EXPECT_EQ(F().cmdAddToReport->Enabled(), c.bAdd) << c.sCFM;
    }
}

TEST_F(DuctSizeTest, ReturnMovesTheRecommendationAndKeepsTheSpeed) {
    Choose(mTool.rLstDuctType(), 2);
    EXPECT_EQ(mTool.rLstDuctSpeed()->sSelectedText(), "900");
    EXPECT_EQ(mTool.rLstDuctSpeed()->rListBox().List(8), "700 Recommended");
    Choose(mTool.rLstDuctType(), 1);
    Choose(mTool.rLstDuctMat(), 2); // flexible supply: 700 as well
    EXPECT_EQ(mTool.rLstDuctSpeed()->rListBox().List(8), "700 Recommended");
    EXPECT_EQ(mTool.rLstDuctSpeed()->rListBox().List(12), "900");
}

// Checking rooms totals them into the box with a blue border; a typed key turns it red,
// and a line made from checked rooms names them.
TEST_F(DuctSizeTest, CheckedRoomsFillTheBoxAndMakeReportLines) {
    Click("[1]");
    Click("[2]");
    EXPECT_EQ(F().txtCFM->Text(), "1620");
    EXPECT_EQ(F().lblCFMColor->BackColor(), kBlue);
    EXPECT_FALSE(mTool.bDirectEntry());
    EXPECT_TRUE(Enabled(F().cmdTreeButton, 1)); // a room is selected: Split
    EXPECT_EQ(mTool.rLstDuctSize()->sSelectedText(), "28 X 10");
    mTool.EV_AddToReport();
    Click("[1]"); // the Den alone
    Choose(mTool.rLstDuctType(), 2);
    mTool.EV_AddToReport();

    // A typed airflow: a direct entry whatever is checked.
    F().txtCFM->SetFocus();
    F().txtCFM->SetText(QString());
    QTest::keyClicks(F().txtCFM->Widget(), "5x00");
    EXPECT_EQ(F().txtCFM->Text(), "500");
    EXPECT_TRUE(mTool.bDirectEntry());
    EXPECT_EQ(F().lblCFMColor->BackColor(), kRed);
    mTool.EV_AddToReport();

    const std::vector<const CDuctLine*> rLines = mTool.ReportLinesInOrder();
    ASSERT_EQ(rLines.size(), 3u);
    EXPECT_EQ(rLines[0]->sListBoxLine(), "[1, 2]\t1620 CFM at 900 fpm\tSize: 28 X 10");
    EXPECT_EQ(rLines[0]->sRoomsServiced(), "Kitchen||Den||");
    EXPECT_EQ(rLines[1]->sSorR(), "Return");
    EXPECT_EQ(rLines[1]->sRoomsServiced(), "Den||");
    EXPECT_TRUE(rLines[2]->sListBoxLine().startsWith("Direct CFM entry\t500 CFM at 900 fpm"));
    EXPECT_EQ(rLines[2]->sRoomsServiced(), " ");

    // The last row is selected: Move down off, the rest on.
    EXPECT_TRUE(Enabled(F().cmdReportList, 0));
    EXPECT_FALSE(Enabled(F().cmdReportList, 1));
    EXPECT_TRUE(Enabled(F().cmdReportList, 3));
    mTool.EV_MoveUp();
    EXPECT_EQ(F().lstReportSummary->ListIndex(), 1);
    EXPECT_EQ(mTool.ReportLinesInOrder()[1], rLines[2]);
    // Move down twice in a row: the same line goes to the bottom, selected all the way.
    using Order = std::vector<const CDuctLine*>;
    F().lstReportSummary->SetListIndex(0);
    mTool.EV_MoveDown();
    EXPECT_EQ(F().lstReportSummary->ListIndex(), 1);
    mTool.EV_MoveDown();
    EXPECT_EQ(F().lstReportSummary->ListIndex(), 2);
    EXPECT_EQ(mTool.ReportLinesInOrder(), (Order{rLines[2], rLines[1], rLines[0]}));
    mTool.EV_MoveUp();
    mTool.EV_MoveUp();
    EXPECT_EQ(F().lstReportSummary->ListIndex(), 0);
    EXPECT_EQ(mTool.ReportLinesInOrder(), (Order{rLines[0], rLines[2], rLines[1]}));
    F().lstReportSummary->SetListIndex(1);
    mTool.EV_DeleteLine(); // the second of three
    EXPECT_EQ(F().lstReportSummary->ListIndex(), 0);
    EXPECT_EQ(mTool.ReportLinesInOrder(), (std::vector<const CDuctLine*>{rLines[0], rLines[1]}));
    EXPECT_EQ(mTool.rReportLines().size(), 3); // deleted rows leave their line behind
}

// A number that reaches the box without a key (pasted with the mouse) is the user's own
// airflow too: no rooms are claimed for it.
TEST_F(DuctSizeTest, APastedAirflowIsADirectEntry) {
    Click("[1]");
    F().txtCFM->SetText("777");
    EXPECT_TRUE(mTool.bDirectEntry());
    mTool.EV_AddToReport();
    EXPECT_EQ(mTool.ReportLinesInOrder()[0]->sRoomsServiced(), " ");
}

// Tree buttons with no node selected do nothing; a tiny window lays out without negative
// sizes.
TEST_F(DuctSizeTest, NoSelectionAndTinyWindowsAreHarmless) {
    F().treDuct->Nodes().SetSelectedItem(nullptr);
    mTool.EV_SplitOutlet();
    mTool.EV_DeleteOutlet();
    mTool.EV_SelectOrClearAll(true);
    mTool.EV_ChangeCFM();
    F().Move(0, 0, 200, 200);
    mTool.Draw();
    EXPECT_GE(F().treDuct->Height(), 0);
    EXPECT_GE(F().lstReportSummary->Height(), 0);
    EXPECT_GE(F().lblCFM->Width(), 0);
}

} // namespace

namespace {

class MainLine : public IMessageLine {
public:
    void SetHeading(const QString& asCaption, uint32_t) override { msHeading = asCaption; }
    void SetText(const QString& asCaption) override { msText = asCaption; }
    int32_t lHeadingWidth() const override { return 0; }
    int32_t lTextWidth(const QString& asText) const override {
        return static_cast<int32_t>(asText.size());
    }
    QString msHeading, msText;
};

// The tool's window takes the message line as it opens (its window loads while the tool
// is made): with a room of the job in view, the pointer over the tree, the CFM box, a list
// or the report list shows that control's help on the tool's own line, and the main
// window's line keeps its own help. Once the tool closes, the main window's line shows
// its own help again and the tool's hover areas no longer answer.
TEST_F(DuctSizeTest, TheToolsHelpShowsOnItsOwnLine) {
    CMsgMngr msgs;
    const QStringList tags = {"DuctTree",       "CFMBox",           "lstDuctSizeType",
                              "lstDuctSizeMat", "lstDuctSizeSpeed", "lstDuctSizeSize",
                              "LstDuctReport",  "LstWallType"};
    for (const QString& sTag : tags)
        msgs.AddHelpText(sTag, "help on " + sTag, "Heading " + sTag);
    MainLine main;
    msgs.Install({.rLine = main, .inView = [this] { return mKitchen.get(); }});
    msgs.SetsCtrlTag("LstWallType");
    const QString sMainText = main.msText;
    ASSERT_TRUE(sMainText.endsWith("help on LstWallType"));

    CDuctSize tool(mModel, mCFM, mCleaner, CNoDuctReportView::rShared(), &msgs);
    tool.PrepareWindow();
    frmDuct& f = tool.rForm();
    EXPECT_EQ(msgs.pActiveLine(), static_cast<IMessageLine*>(&f));
    const auto shows = [&](const QString& asTag) {
        EXPECT_EQ(f.lblMsgHeading->Caption(), "Heading " + asTag);
        EXPECT_EQ(f.lblMsg->Caption().trimmed(), "help on " + asTag);
    };
    shows("DuctTree");

    // Each hover area of the window, as its mouse-move event reports it.
    const auto over = [](plat::Control& arCtl) { arCtl.Events().MouseMove(0, 0, 0, 0, 0); };
    const auto overElement = [](auto& arArray, int i) {
        arArray.Events().MouseMove(i, 0, 0, 0, 0);
    };
    over(*f.txtCFM);
    shows("CFMBox");
    over(*f.treDuct);
    shows("DuctTree");
    over(*f.lblCFMColor);
    shows("CFMBox");
    over(*f.lstReportSummary);
    shows("LstDuctReport");
    for (int i = f.lst->LBound() + 1; i <= f.lst->UBound(); ++i) {
        overElement(*f.lst, i);
        shows((*f.lst)(i).Tag());
        over(*f.lblCFM);
        overElement(*f.lbl, i);
        shows((*f.lbl)(i).Tag());
    }
    EXPECT_EQ(main.msText, sMainText); // nothing of the tool's on the main window's line

    f.Unload();
    EXPECT_EQ(msgs.pActiveLine(), &main);
    EXPECT_EQ(msgs.sCtrlTag(), "LstWallType");
    tool.EV_MouseOver("LstDuctReport"); // a hover area of the closed window
    EXPECT_EQ(msgs.sCtrlTag(), "LstWallType");
    EXPECT_EQ(main.msText, sMainText);
}

} // namespace

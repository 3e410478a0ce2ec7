// The general help window on screen (offscreen platform): where it opens, its page, the
// layout of view, paper and bars, and a second opening.

#include "guidance/CHelp.h"
#include "guidance/HelpPage.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScrollBar.h"
#include "programs/residential/ResidentialHelpPage.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

// Drives the general help window on the offscreen platform through CHelp, with fakes for the host.
// FakeHelpHost supplies the main form and builds FakeLink objects whose shared counter shows how
// many links are alive. The fixture shows a main form at a fixed place and builds CHelp with the
// residential page, a manual path and no help-page address, then unloads both forms afterwards.
// Tests open the window and read its placement, label styles and heights, scroll bars, repeat
// openings, links and teardown.
class FakeLink : public IHyperlink {
public:
    // Counting through a reference into the host lets a test see, after the window closes, whether
    // CHelp destroyed every link it made.
    explicit FakeLink(int& arAlive) : mrAlive(arAlive) { ++mrAlive; }
    ~FakeLink() override { --mrAlive; }
    void SetText(const QString& asText) override { msText = asText; }
    void SetURL(const QString& asURL) override { msURL = asURL; }
    int& mrAlive;
    QString msText, msURL;
};

class FakeHelpHost : public IHelpHost {
public:
    plat::Form* pMainForm() const override { return mpMain; }
    // Each link made adds to miLinks; the label argument is not used here.
    std::unique_ptr<IHyperlink> MakeLink(plat::Label&) override {
        return std::make_unique<FakeLink>(miLinks);
    }
    plat::Form* mpMain = nullptr;
    int miLinks = 0;
};

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() {
        // Left 300, top 600, 14400 wide and 9000 high. The help window's placement checks are made
        // against these.
        mMain.Move(300, 600, 14400, 9000);
        mMain.Show();
        mHost.mpMain = &mMain;
    }
    ~HelpWindowTest() override {
        mHelp.Window().Unload();
        mMain.Unload();
    }
    frmHelpGen& Form() { return mHelp.Window(); }
    FakeLink& Link(IHyperlink* apLink) { return *static_cast<FakeLink*>(apLink); }

    // A screen the main window fits on.
    plat::ScreenOverride mScreen{15, 1280, 1024};
    plat::Form mMain{QStringLiteral("frmMain")};
    FakeHelpHost mHost;
    // The empty fourth argument means no help-page address, so URLLink1 stays hidden in the
    // fixture tests; the last test passes an address.
    CHelp mHelp{mHost, ResidentialHelpPage(),
                QStringLiteral("/opt/quorvent/Manual for Residential 4.0.pdf"), QString()};
};

TEST_F(HelpWindowTest, OpensBesideTheMainWindowWithTheWholePaperInView) {
    mHelp.Open();
    ASSERT_TRUE(Form().Visible());
    EXPECT_NEAR(Form().Width(), 6624, 15);
    // A left of 14400 − 6624 = 7776 lines the window's right edge up with the main form's width.
    // Top and height follow the main form.
    EXPECT_NEAR(Form().Left(), mMain.Width() - 6624, 15);
    EXPECT_NEAR(Form().Top(), mMain.Top(), 15);
    EXPECT_NEAR(Form().Height(), mMain.Height(), 15);
    EXPECT_FLOAT_EQ(Form().picView()->Width(), 5760);
    EXPECT_FLOAT_EQ(Form().picView()->Top(), 450);
    EXPECT_FALSE(Form().HScrollView()->Visible());
    // The vertical range is the paper's 15840 less the view height, and one small step is 240.
    EXPECT_EQ(Form().VScrollView()->Max(), static_cast<int>(15840 - Form().picView()->Height()));
    EXPECT_EQ(Form().VScrollView()->SmallChange(), 240);
}

TEST_F(HelpWindowTest, PageLabelsAreStyledByTheirTags) {
    mHelp.Open();
    const auto& page = ResidentialHelpPage();
    auto& labels = *Form().lblHelp();
    ASSERT_EQ(labels.UBound(), static_cast<int>(page.size()) - 1);
    for (int i = 0; i <= labels.UBound(); ++i) {
        const plat::Label& label = labels(i);
        EXPECT_EQ(label.Caption(), page[static_cast<size_t>(i)].sCaption);
        EXPECT_TRUE(label.Visible());
        EXPECT_FLOAT_EQ(label.Width(), 5184);
        EXPECT_FLOAT_EQ(label.FontSize(), 9);
        EXPECT_EQ(label.ForeColor(), plat::vbBlue);
    }
    EXPECT_EQ(labels(0).Alignment(), plat::vbCenter);
    EXPECT_TRUE(labels(0).FontBold() && labels(0).FontUnderline());
    EXPECT_EQ(labels(1).Alignment(), plat::vbLeftJustify);
    EXPECT_TRUE(labels(1).FontBold() && labels(1).FontUnderline());
    EXPECT_FALSE(labels(2).FontBold() || labels(2).FontUnderline());
}

TEST_F(HelpWindowTest, LabelHeightsAndTopsFollowTheMeasures) {
    // 20 twips a character of the longest line, 200 a line.
    mHelp.SetMeasure([](const plat::Label& arLabel, float& afWidth, float& afHeight) {
        const QStringList lines = arLabel.Caption().split("\r\n");
        afWidth = 0;
        for (const QString& sLine : lines)
            afWidth = std::max(afWidth, 20.0f * static_cast<float>(sLine.size()));
        afHeight = 200.0f * static_cast<float>(lines.size());
    });
    mHelp.Open();
    auto& labels = *Form().lblHelp();
    // "General Help": 240 twips, 264 / 5184 + 0.5 rounds to 1 line.
    EXPECT_FLOAT_EQ(labels(0).Height(), 300);
    // Every label's left is 100, and each top is the previous top plus that label's height plus
    // 100, as HelpLabelTops lays them out.
    float fTop = 100;
    for (const auto& pLabel : labels) {
        EXPECT_FLOAT_EQ(pLabel->Top(), fTop);
        EXPECT_FLOAT_EQ(pLabel->Left(), 100);
        fTop += pLabel->Height() + 100;
    }
    // Label 2: 194 characters on one line, 3880 twips: 4268 / 5184 + 0.5 gives 1 line.
    EXPECT_FLOAT_EQ(labels(2).Height(), 300);
}

TEST_F(HelpWindowTest, NarrowerThanThePaperShowsTheHorizontalBar) {
    mHelp.Open();
    // At 4200 wide the interior cannot hold the 5760 paper plus the bar, so the horizontal bar
    // appears once SizeControls lays the controls out for the new width.
    Form().Move(Form().Left(), Form().Top(), 4200);
    mHelp.SizeControls();
    EXPECT_TRUE(Form().HScrollView()->Visible());
    EXPECT_FLOAT_EQ(Form().picView()->Width(), Form().ScaleWidth() - 360);
    EXPECT_EQ(Form().HScrollView()->Max(), static_cast<int>(5760 - Form().picView()->Width()));
    // The paper moves opposite to the scroll value: a value of 500 puts its left at −500.
    Form().HScrollView()->SetValue(500);
    EXPECT_FLOAT_EQ(Form().picPaper()->Left(), -500);
}

TEST_F(HelpWindowTest, ASecondOpeningKeepsThePageAndItsScrollPosition) {
    mHelp.Open();
    // Vertical scrolling works the same way, setting the paper top to minus the value.
    Form().VScrollView()->SetValue(1200);
    EXPECT_FLOAT_EQ(Form().picPaper()->Top(), -1200);
    // Opening again keeps the scroll value and adds no labels; the upper index is still 8, so
    // there are nine labels.
    mHelp.Open();
    EXPECT_EQ(Form().VScrollView()->Value(), 1200);
    EXPECT_FLOAT_EQ(Form().picPaper()->Top(), -1200);
    EXPECT_EQ(Form().lblHelp()->UBound(), 8);
}

TEST_F(HelpWindowTest, LinksToTheManualAndNoEmptyHelpPage) {
    mHelp.Open();
    ASSERT_NE(mHelp.pManualLink(), nullptr);
    EXPECT_EQ(Link(mHelp.pManualLink()).msText, "Complete Instruction Manual");
    EXPECT_EQ(Link(mHelp.pManualLink()).msURL, "/opt/quorvent/Manual for Residential 4.0.pdf");
    EXPECT_EQ(Link(mHelp.pFaqLink()).msText, "Frequently Asked Questions");
    // No help-page address was given, so that link stays hidden while the manual link shows.
    EXPECT_FALSE(Form().URLLink1()->Visible());
    EXPECT_TRUE(Form().URLManual()->Visible());

    // Closed by its button: the links go; opened again it is filled afresh.
    Form().cmdClose()->Press();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form().IsLoaded());
    EXPECT_EQ(mHost.miLinks, 0);
    // Reopening fills the form afresh: two new links and nine labels, not eighteen.
    mHelp.Open();
    EXPECT_EQ(mHost.miLinks, 2);
    EXPECT_EQ(Form().lblHelp()->UBound(), 8);
}

TEST(HelpWindow, AHelpPageAddressShowsItsLink) {
    FakeHelpHost host;
    CHelp help(host, ResidentialHelpPage(), QStringLiteral("/opt/m.pdf"),
               QStringLiteral("https://example.com/faq"));
    help.Open();
    // With an address given, the FAQ link shows and carries it. The width matches the fixture's
    // case even though this host has no main form.
    EXPECT_TRUE(help.Window().URLLink1()->Visible());
    EXPECT_EQ(static_cast<FakeLink*>(help.pFaqLink())->msURL, "https://example.com/faq");
    EXPECT_NEAR(help.Window().Width(), 6624, 15);
    help.Window().Unload();
}

} // namespace

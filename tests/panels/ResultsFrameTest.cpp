// The results frame on the main window: its frame and Results tab, its labels' looks,
// their layout on a "Low" and another screen, and what Display writes.

#include "app/CBrain.h"
#include "app/CProgram.h"
#include "app/modMain.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "ui/CResults.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QWidget>

namespace {

TEST(ResultsGrid, LowAndOtherScreens) {
    struct Case {
        bool bLow;
        int32_t lY0, lH, lC, lG;
        int32_t lCat11Top, lMsgHeight;
    };
    // A 9000 x 6000 frame at 15 twips per pixel with a column width of 1500. The rows step
    // by whole pixels: 289 twips (244 + 3 x 15) to 285, 259 to 255; 374 to 375, 314 to 315.
    for (const Case& c : {Case{true, 120, 244, 90, 15, 975 + 11 * 255, 12 * 244 + 11 * 15},
                          Case{false, 300, 284, 150, 30, 1425 + 11 * 315, 12 * 284 + 11 * 30}}) {
        const ResultsGrid g = ResultsGrid::For(9000, 6000, c.bLow, 254, 15, 15, 1500);
        EXPECT_EQ(g.lX0, 450);
        EXPECT_EQ(g.lY0, c.lY0);
        EXPECT_EQ(g.lH, c.lH);
        EXPECT_EQ(g.lC, c.lC);
        EXPECT_EQ(g.lG, c.lG);
        EXPECT_EQ(g.lColumnLeft(2), 450 + 2 * (1500 + c.lC));
        EXPECT_EQ(g.lLineTop(2), c.lY0 + 2 * g.lWholePixels(c.lH + 3 * c.lG));
        EXPECT_EQ(g.lCategoryTop(11), c.lCat11Top);
        EXPECT_EQ(12 * g.lH + 11 * g.lG, c.lMsgHeight);
    }
    // Every row lies the same whole number of pixels below the one before, at 15 and 12
    // twips per pixel, on both screens.
    for (int iPixel : {15, 12}) {
        for (bool bLow : {false, true}) {
            const ResultsGrid g = ResultsGrid::For(9000, 6000, bLow, 254, iPixel, iPixel, 1500);
            const int32_t lStep = g.lCategoryTop(1) - g.lCategoryTop(0);
            EXPECT_EQ(lStep % iPixel, 0) << iPixel << bLow;
            EXPECT_EQ((g.lLineTop(1) - g.lLineTop(0)) % iPixel, 0) << iPixel << bLow;
            for (int k = 1; k < 12; ++k)
                EXPECT_EQ(g.lCategoryTop(k) - g.lCategoryTop(k - 1), lStep) << iPixel << bLow;
        }
    }
    // 1.2 times the caption width, to the nearest twip, cut down to whole pixels.
    EXPECT_EQ(ResultsGrid::iColumnWidth(1250, 15), 1500);
    EXPECT_EQ(ResultsGrid::iColumnWidth(1240, 15), 1485);
    EXPECT_EQ(ResultsGrid::iColumnWidth(1240, 12), 1488);
}

class ResultsFrame : public ::testing::Test {
protected:
    void SetUp() override { program = Start(); }
    void TearDown() override { program.reset(); }

    static std::unique_ptr<CProgram> Start() {
        std::unique_ptr<CProgram> p = modMain::Main(ResidentialKit());
        p->SetProgramEnd([] {});
        return p;
    }
    CResults& Results() { return Results(*program); }
    static CResults& Results(CProgram& arProgram) { return arProgram.rResults(); }
    // A component in the program's store and tree.
    std::shared_ptr<CItem> Add(int aiType, const QString& asName,
                               const std::shared_ptr<CItem>& arParent = nullptr) {
        return Add(*program, aiType, asName, arParent);
    }
    std::shared_ptr<CItem> Add(CProgram& arProgram, int aiType, const QString& asName,
                               const std::shared_ptr<CItem>& arParent = nullptr) {
        auto r = arProgram.rModel().rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("RF%1").arg(++miNextId, 10, 10, QLatin1Char('0')));
        r->SetsProps(0, asName);
        arProgram.rModel().rAppWide().AddToBldg(r);
        plat::TreeNodes& nodes = arProgram.rMain().Tree().Nodes();
        if (arParent)
            nodes.Add(arParent->sLUID(), plat::tvwChild, r->sLUID(), asName).SetTag(aiType);
        else
            nodes.Add(QString(), plat::tvwLast, r->sLUID(), asName).SetTag(aiType);
        return r;
    }
    void Select(const std::shared_ptr<CItem>& arItem) { Select(*program, arItem); }
    static void Select(CProgram& arProgram, const std::shared_ptr<CItem>& arItem) {
        plat::TreeNodes& nodes = arProgram.rMain().Tree().Nodes();
        nodes.SetSelectedItem(arItem ? &nodes(arItem->sLUID()) : nullptr);
    }

    std::unique_ptr<CProgram> program;
    int miNextId = 0;
};

// Everything a label shows or the code can read of it, in one line.
QString sLook(const plat::Label& arLabel) {
    return QStringList{arLabel.Caption(),
                       QString::number(arLabel.Visible()),
                       QStringLiteral("%1,%2 %3x%4")
                           .arg(arLabel.Left())
                           .arg(arLabel.Top())
                           .arg(arLabel.Width())
                           .arg(arLabel.Height()),
                       arLabel.Font().toString(),
                       arLabel.FontName(),
                       QString::number(arLabel.Alignment()),
                       QString::number(arLabel.BorderStyle()),
                       QString::number(arLabel.BackStyle()),
                       QString::number(arLabel.BackColor()),
                       QString::number(arLabel.ForeColor()),
                       QString::number(arLabel.AutoSize()),
                       QString::number(arLabel.WordWrap()),
                       arLabel.Tag(),
                       arLabel.Name(),
                       arLabel.GetContainer() == nullptr ? "-" : "in"}
        .join('|');
}

QStringList Looks(CResults& arResults) {
    QStringList out;
    for (const plat::Label* p : arResults.Headings())
        out << sLook(*p);
    for (const plat::Label* p : arResults.Lines())
        out << sLook(*p);
    for (const auto& row : arResults.Categories()) {
        for (const plat::Label* p : row)
            out << sLook(*p);
    }
    out << sLook(*arResults.MessageLabel());
    return out;
}

TEST_F(ResultsFrame, FrameBelongsToTheResultsTab) {
    frmMain& f = program->rMain();
    plat::Frame* pFrame = Results().rResFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->Tag(), "results");
    const int iIndex = f.TabStrip().Tabs(2).Tag().toInt();
    EXPECT_EQ(&f.TypeFra()(iIndex), pFrame);
    // Keys go to the panel until the Results tab is selected.
    EXPECT_FALSE(f.bResultsShowing());
    f.TabStrip().SetSelectedItem(&f.TabStrip().Tabs(2));
    EXPECT_TRUE(f.bResultsShowing());
    pFrame->SetVisible(false);
    EXPECT_FALSE(f.bResultsShowing());
}

TEST_F(ResultsFrame, LabelsAndTheirLooks) {
    CResults& r = Results();
    r.LoadControls();
    r.LoadControls(); // once per run
    EXPECT_EQ(r.Categories().size(), 12u);
    EXPECT_EQ(r.Headings()[0]->Caption(), "Component");
    EXPECT_EQ(r.Headings()[1]->Caption(), "Heat Loss (BTUH)");
    EXPECT_EQ(r.Headings()[2]->Caption(), "Heat Gain (BTUH)");
    const plat::Label& name = *r.Lines()[0];
    const plat::Label& caption = *r.Lines()[3];
    EXPECT_TRUE(name.FontBold());
    EXPECT_FALSE(r.Lines()[1]->FontBold());
    EXPECT_EQ(caption.Caption(), "Total for building  ");
    EXPECT_TRUE(caption.FontBold());
    EXPECT_FALSE(caption.AutoSize());
    EXPECT_EQ(r.Lines()[1]->Alignment(), plat::vbRightJustify);
    EXPECT_EQ(r.Lines()[1]->BorderStyle(), plat::vbFixedSingle);
    EXPECT_EQ(r.Lines()[1]->BackStyle(), plat::vbOpaque);
    const float fSize = CRunTimeUI::sGetScreenRes() == "Low" ? 8.0f : 10.0f;
    EXPECT_FLOAT_EQ(r.Categories()[11][2]->FontSize(), fSize);
    EXPECT_FLOAT_EQ(program->rMain().lblPlain().Design().FontSize(), 8.0f); // back to 8
    EXPECT_GT(r.iColumnWidth(), 0);
    EXPECT_EQ(r.iColumnWidth() % plat::Screen::TwipsPerPixelX(), 0);
    for (const auto& row : r.Categories()) {
        for (const plat::Label* pCell : row)
            EXPECT_EQ(pCell->Tag(), "results");
    }
    EXPECT_EQ(r.MessageLabel()->Tag(), "results");
    EXPECT_TRUE(r.MessageLabel()->FontBold());
    EXPECT_EQ(r.MessageLabel()->ForeColor(), plat::OleColor(0xFF0000));
}

TEST_F(ResultsFrame, LayoutFollowsTheGrid) {
    CResults& r = Results();
    r.LoadControls();
    r.rResFrame()->Move(0, 0, 9000, 6000);
    r.DrawControls();
    const bool bLow = CRunTimeUI::sGetScreenRes() == "Low";
    const ResultsGrid g =
        ResultsGrid::For(9000, 6000, bLow, CRunTimeUI::lLblHt(), plat::Screen::TwipsPerPixelX(),
                         plat::Screen::TwipsPerPixelY(), r.iColumnWidth());
    // Heat gain in column 1, heat loss in column 2.
    EXPECT_EQ(r.Headings()[2]->Left(), g.lColumnLeft(1));
    EXPECT_EQ(r.Headings()[1]->Left(), g.lColumnLeft(2));
    EXPECT_EQ(r.Lines()[5]->Left(), g.lColumnLeft(1));
    EXPECT_EQ(r.Lines()[5]->Top(), g.lLineTop(2));
    EXPECT_EQ(r.Categories()[11][2]->Left(), g.lColumnLeft(2));
    EXPECT_EQ(r.Categories()[11][2]->Top(), g.lCategoryTop(11));
    EXPECT_EQ(r.Categories()[11][2]->Width(), g.lW);
    EXPECT_EQ(r.Categories()[11][2]->Height(), g.lH);
    const plat::Label& msg = *r.MessageLabel();
    EXPECT_EQ(msg.Left(), g.lColumnLeft(1));
    EXPECT_EQ(msg.Top(), g.lCategoryTop(0));
    EXPECT_EQ(msg.Width(), 2 * g.lW + g.lC);
    EXPECT_EQ(msg.Height(), 12 * g.lH + 11 * g.lG);
}

TEST_F(ResultsFrame, DisplayWritesTheLabels) {
    CResults& r = Results();
    r.LoadControls();
    auto job = Add(itJob, "My House");
    job->SetlVal(lsLoss, 45230);
    job->SetlVal(lsLatent, 2100);
    job->SetlVal(lsSensible, 18400);
    Select(job);
    r.Display();
    EXPECT_TRUE(r.MessageLabel()->Visible());
    EXPECT_TRUE(r.MessageLabel()->Caption().endsWith("are added to the job."));
    EXPECT_EQ(r.Lines()[0]->Caption(), "");

    Add(itDesign, "Design", job);
    Add(itInfilt, "Infiltration", job);
    r.Display();
    EXPECT_FALSE(r.MessageLabel()->Visible());
    EXPECT_EQ(r.Lines()[0]->Caption(), "My House  ");
    EXPECT_EQ(r.Lines()[1]->Caption(), "45,230 ");
    EXPECT_EQ(r.Lines()[2]->Caption(), "20,500 ");
    EXPECT_EQ(r.Lines()[4]->Caption(), "45,230 ");
    EXPECT_EQ(r.Lines()[5]->Caption(), "20,500 ");
    EXPECT_EQ(r.Categories()[3][0]->Caption(), "Ceilings  ");
    EXPECT_EQ(r.Categories()[3][1]->Caption(), "0 ");

    // No node selected: the current line empties, the building line stays.
    Select(nullptr);
    r.Display();
    EXPECT_EQ(r.Lines()[0]->Caption(), "");
    EXPECT_EQ(r.Lines()[4]->Caption(), "45,230 ");

    // An error hides the figures; the category names stay.
    auto wall = Add(itWall, "N Wall", job);
    wall->SetyErrorState(0, ekError);
    EXPECT_TRUE(r.bThereIsAnError());
    r.Display();
    EXPECT_TRUE(r.MessageLabel()->Visible());
    EXPECT_TRUE(r.MessageLabel()->Caption().startsWith("\r\n\r\n\r\n\r\nResults"));
    EXPECT_EQ(r.Lines()[4]->Caption(), "");
    EXPECT_EQ(r.Categories()[3][0]->Caption(), "Ceilings  ");
}

// The labels are made when the Results tab is first selected. Meanwhile other panels change
// the plain labels' template, and Display runs without labels: results first, then a
// message, under which the category texts stay. The labels then look and read exactly as
// those of a program that made them at start, and the template later panels copy is the
// same in both.
TEST_F(ResultsFrame, LabelsMadeOnFirstShowingMatchThoseMadeAtStart) {
    EXPECT_FALSE(Results().bLabelsMade());
    std::unique_ptr<CProgram> atStart = Start();
    Results(*atStart).Lines(); // asking makes them
    ASSERT_TRUE(Results(*atStart).bLabelsMade());

    std::shared_ptr<CItem> walls[2];
    for (CProgram* p : {atStart.get(), program.get()}) {
        CResults& r = Results(*p);
        auto job = Add(*p, itJob, "My House");
        job->SetlVal(lsLoss, 45230);
        job->SetlVal(lsLatent, 2100);
        job->SetlVal(lsSensible, 18400);
        Add(*p, itDesign, "Design", job);
        auto infilt = Add(*p, itInfilt, "Infiltration", job);
        Select(*p, job);
        r.Display(); // after a calculation: figures and category names
        // The infiltration panel leaves the template borderless and transparent.
        p->rBrain().EV_TreeNodeClick(p->rMain().Tree().Nodes()(infilt->sLUID()));
        EXPECT_EQ(p->rMain().lblPlain().Design().BorderStyle(), plat::vbBSNone);
        EXPECT_EQ(p->rMain().lblPlain().Design().BackStyle(), plat::vbTransparent);
        Select(*p, job);
        walls[p == program.get()] = Add(*p, itWall, "N Wall", job);
        walls[p == program.get()]->SetyErrorState(0, ekError);
        r.Display(); // the error's message over the figures
    }
    EXPECT_FALSE(Results().bLabelsMade()); // not needed yet

    frmMain& f = program->rMain();
    f.TabStrip().SetSelectedItem(&f.TabStrip().Tabs(2));
    ASSERT_TRUE(Results().bLabelsMade());
    atStart->rMain().TabStrip().SetSelectedItem(&atStart->rMain().TabStrip().Tabs(2));

    const QStringList looks = Looks(Results());
    EXPECT_EQ(looks, Looks(Results(*atStart)));
    EXPECT_EQ(Results().iColumnWidth(), Results(*atStart).iColumnWidth());
    EXPECT_EQ(Results().Categories()[3][0]->Caption(), "Ceilings  ");
    EXPECT_TRUE(Results().MessageLabel()->Visible());
    const QImage shown = Results().rResFrame()->Widget()->grab().toImage();
    EXPECT_EQ(shown, Results(*atStart).rResFrame()->Widget()->grab().toImage());

    // The template later panels copy.
    EXPECT_EQ(sLook(f.lblPlain().Design()), sLook(atStart->rMain().lblPlain().Design()));
    EXPECT_EQ(sLook(f.lblStep().Design()), sLook(atStart->rMain().lblStep().Design()));
    EXPECT_FLOAT_EQ(f.lblPlain().Design().FontSize(), 8.0f);

    // The error cleared: the figures come back as they would have.
    for (CProgram* p : {atStart.get(), program.get()}) {
        walls[p == program.get()]->SetyErrorState(0, ekNone);
        Results(*p).Display();
    }
    EXPECT_EQ(Looks(Results()), Looks(Results(*atStart)));
    EXPECT_FALSE(Results().MessageLabel()->Visible());
}

// Before the labels are made, a resize lays them out when they come; the layout then
// follows the frame as before.
TEST_F(ResultsFrame, LayoutAskedForBeforeTheLabelsAreMade) {
    CResults& r = Results();
    ASSERT_FALSE(r.bLabelsMade());
    r.rResFrame()->Move(0, 0, 9000, 6000);
    r.DrawControls();
    ASSERT_FALSE(r.bLabelsMade());
    r.rResFrame()->Move(0, 0, 7000, 5000); // not laid out: the labels stay where they were
    const bool bLow = CRunTimeUI::sGetScreenRes() == "Low";
    auto grid = [&](double w, double h) {
        return ResultsGrid::For(w, h, bLow, CRunTimeUI::lLblHt(), plat::Screen::TwipsPerPixelX(),
                                plat::Screen::TwipsPerPixelY(), r.iColumnWidth());
    };
    const ResultsGrid g = grid(9000, 6000);
    EXPECT_EQ(r.Categories()[11][2]->Left(), g.lColumnLeft(2));
    EXPECT_EQ(r.Categories()[11][2]->Top(), g.lCategoryTop(11));
    EXPECT_EQ(r.MessageLabel()->Width(), 2 * g.lW + g.lC);
    r.DrawControls();
    // Too short for the larger grid: the compact one, its column width in the small font.
    EXPECT_TRUE(r.bCompact());
    const ResultsGrid g2 =
        ResultsGrid::For(7000, 5000, true, CRunTimeUI::lLblHt(), plat::Screen::TwipsPerPixelX(),
                         plat::Screen::TwipsPerPixelY(), r.iColumnWidth());
    EXPECT_EQ(r.Categories()[11][2]->Left(), g2.lColumnLeft(2));
    EXPECT_EQ(r.Categories()[11][2]->Top(), g2.lCategoryTop(11));
}

// The grid follows the frame's height as the panels do: the larger grid while every row
// fits it, else the compact grid of a "Low" screen with its small font, so that the last
// row stays inside the frame down to the smallest frame the program gives. Taller again,
// the larger grid and font come back.
TEST_F(ResultsFrame, AShortFrameTakesTheCompactGrid) {
    const plat::ScreenOverride screen(15, 1600, 1000);
    CResults& r = Results();
    r.LoadControls();
    ASSERT_EQ(r.Categories().size(), 12u);
    // The twelve rows of the larger grid end 5,129 twips down a 5,300 twips frame, and
    // 5,114 down a 5,000 one (its top margin is 5 percent of the height).
    const std::pair<int32_t, bool> heights[] = {
        {7000, false}, {5300, false}, {5000, true}, {4500, true}};
    for (const auto& [lHeight, bCompact] : heights) {
        SCOPED_TRACE(lHeight);
        r.rResFrame()->Move(0, 0, 9000, static_cast<float>(lHeight));
        r.DrawControls();
        EXPECT_EQ(r.bCompact(), bCompact);
        const plat::Label& last = *r.Categories().back()[2];
        EXPECT_FLOAT_EQ(last.FontSize(), bCompact ? 8.0f : 10.0f);
        EXPECT_FLOAT_EQ(r.Lines()[3]->FontSize(), last.FontSize());
        EXPECT_LE(last.Top() + last.Height(), static_cast<float>(lHeight));
        EXPECT_LE(r.MessageLabel()->Top() + r.MessageLabel()->Height(),
                  static_cast<float>(lHeight));
    }
    r.rResFrame()->Move(0, 0, 9000, 6000);
    r.DrawControls();
    EXPECT_FALSE(r.bCompact());
    EXPECT_FLOAT_EQ(r.Categories().back()[2]->FontSize(), 10.0f);
}

} // namespace

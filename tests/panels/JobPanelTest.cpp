#include "PanelPartsR.h"

#include "calc/EnumsR.h"
#include "panels/CJobPanel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"

namespace {

struct JobLayout {
    int tpp;
    int32_t boxWidth, rowHeight, rowGap;
    int32_t left, labelWidth, top;
    int32_t streetLeft, streetWidth;
};

class JobPanelAt : public ::testing::TestWithParam<JobLayout> {};

// Box sizes are pixels, so they follow the screen's twips per pixel, not the frame.
TEST_P(JobPanelAt, LaysOutRowsInPixelsAndColumnsInPercent) {
    const JobLayout& c = GetParam();
    PanelWindow<PanelPartsR> fx(c.tpp);
    fx.Show(itJob);
    const CJobPanel& job = fx.mDrawer.rJob();
    const CJobPanel::Metrics m = CJobPanel::CurrentMetrics();
    EXPECT_EQ(m.lBoxWidth, c.boxWidth);
    EXPECT_EQ(m.lRowHeight, c.rowHeight);
    EXPECT_EQ(m.lRowGap, c.rowGap);
    for (size_t i = 0; i <= 7; ++i) {
        const float top =
            static_cast<float>(c.top + (c.rowHeight + c.rowGap) * static_cast<int>(i));
        EXPECT_EQ(job.lblJob[i]->Left(), c.left) << i;
        EXPECT_EQ(job.lblJob[i]->Width(), c.labelWidth) << i;
        EXPECT_EQ(job.lblJob[i]->Top(), top) << i;
        EXPECT_EQ(job.txtJob[i]->Top(), top) << i;
        EXPECT_EQ(job.txtJob[i]->Left(), c.left + c.labelWidth + m.lColumnGap) << i;
    }
    EXPECT_EQ(job.txtJob[0]->Width(), c.boxWidth);
    EXPECT_EQ(job.txtJob[1]->Width(), 800);
    EXPECT_EQ(job.txtJob[8]->Left(), c.streetLeft);
    EXPECT_EQ(job.txtJob[8]->Width(), c.streetWidth);
    EXPECT_EQ(job.txtJob[8]->Top(), job.txtJob[1]->Top());
    EXPECT_EQ(job.txtJob[7]->Height(), 1000);
    EXPECT_EQ(job.txtJob[6]->Height(), c.rowHeight);
}

// 9360 x 7185 frame: X(10) 936 -> 930 (15) / 936 (12), X(40) 3744 -> 3735 / 3744,
// Y(10) 718.5 -> 718 -> 705 / 708.
INSTANTIATE_TEST_SUITE_P(
    Screens, JobPanelAt,
    ::testing::Values(JobLayout{15, 4065, 285, 150, 930, 2655, 705, 4685, 3115},
                      JobLayout{12, 3252, 228, 120, 936, 2688, 708, 4664, 2332}));

class JobPanel : public PanelFixture<PanelPartsR> {};

TEST_F(JobPanel, ControlsCaptionsTagsAndTabOrder) {
    Show(itJob);
    const CJobPanel& job = mDrawer.rJob();
    const char* const captions[] = {"Name  ",           "Street number and name  ",
                                    "Address 2  ",      "City  ",
                                    "State/Province  ", "Zip/Postal  ",
                                    "Phone  ",          "Comment  "};
    for (size_t i = 0; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const QString tag = i == 7 ? "jobComment" : "Job";
        EXPECT_EQ(job.lblJob[i]->Caption(), captions[i]);
        EXPECT_EQ(job.lblJob[i]->Alignment(), plat::vbRightJustify);
        EXPECT_EQ(job.lblJob[i]->Tag(), tag);
        EXPECT_EQ(job.txtJob[i]->Tag(), tag);
        EXPECT_EQ(job.txtJob[i]->HelpContextID(), 0);
        EXPECT_EQ(job.txtJob[i]->MultiLine(), i == 7);
    }
    EXPECT_EQ(job.lblJob[8], nullptr);
    EXPECT_EQ(job.txtJob[8]->Tag(), "Job");
    // Name, street number, street name, address 2, city ... comment.
    const int order[] = {0, 1, 8, 2, 3, 4, 5, 6, 7};
    for (size_t k = 1; k < std::size(order); ++k)
        EXPECT_LT(job.txtJob[order[k - 1]]->TabIndex(), job.txtJob[order[k]]->TabIndex()) << k;
}

} // namespace

namespace {

// A narrower frame moves the columns with it; the boxes keep their pixel sizes.
TEST_F(JobPanel, NarrowerFrameMovesColumnsNotBoxSizes) {
    Show(itJob);
    mFrames[itJob]->Move(0, 0, 6000, 5000);
    mDrawer.DrawControls(itJob);
    const CJobPanel& job = mDrawer.rJob();
    EXPECT_EQ(job.lblJob[0]->Left(), 600);   // X(10)
    EXPECT_EQ(job.txtJob[0]->Left(), 2400);  // X(40)
    EXPECT_EQ(job.lblJob[0]->Width(), 1650); // 2400 - 150 - 600
    EXPECT_EQ(job.txtJob[0]->Top(), 495);    // Y(10): 500 -> 495
    EXPECT_EQ(job.txtJob[0]->Width(), 4065);
    EXPECT_EQ(job.txtJob[3]->Height(), 285);
    EXPECT_EQ(job.txtJob[8]->Width(), 3115);
}

} // namespace

namespace {

// Each box takes no more than its field of the job file keeps, so a name is never shown
// longer than it will be when the job is opened again (name, street number, address 2,
// city, state, zip, phone, comment, street name).
TEST_F(JobPanel, TextsStopAtTheirFieldsLength) {
    Show(itJob);
    const CJobPanel& job = mDrawer.rJob();
    const int lengths[] = {50, 20, 50, 50, 15, 12, 20, 200, 50};
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(job.txtJob[i]->MaxLength(), lengths[i]);
        job.txtJob[i]->SetText(QString(300, QLatin1Char('x')));
        EXPECT_EQ(job.txtJob[i]->Text().size(), lengths[i]);
    }
}

} // namespace

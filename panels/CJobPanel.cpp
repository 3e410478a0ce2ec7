/*
 * Builds and positions the Job panel's controls. LoadControls creates seven caption-and-box pairs
 * under the "Job" tag, an eighth pair for the multi-line comment and a ninth, captionless box for
 * the street name, then caps each box's length and sets the captions. DrawControls stacks rows 0
 * to 7 from grid positions and the CurrentMetrics sizes, then splits row 1 so that the narrowed
 * street-number box and box 8 share it. LoadControls must run first, since DrawControls
 * dereferences every pointer it stores; both end by passing the call on to the results frame.
 */
#include "panels/CJobPanel.h"

#include "model/JobRecords.h"
#include "panels/PanelContextR.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "ui/CRunTimeUI.h"
#include "ui/IResultsFrame.h"
#include "ui/PanelGrid.h"

namespace {
// Twips given to row 1's box; box 8 takes the rest of the box width.
constexpr int32_t kStreetNumberWidth = 800;
// Twips; the comment is row 7, the last row, so its extra height pushes no later row.
constexpr int32_t kCommentHeight = 1000;
} // namespace

CJobPanel::Metrics CJobPanel::CurrentMetrics() {
    using namespace PanelGrid;
    // Widths convert along X and heights and the row gap along Y, in the field order of Metrics.
    return {lPixelsX(271), lPixelsY(19), lPixelsY(10), lPixelsX(10)};
}

void CJobPanel::LoadControls(PanelContextR& arCtx) {
    CRunTimeUI& rt = arCtx.rRunTimeUI;
    plat::Frame* pIn = &arCtx.rFrame;
    const QString sTag = QStringLiteral("Job");
    // Rows 0 to 6 only; row 7 needs a multi-line box and gets its own loader below.
    for (size_t i = 0; i <= 6; ++i) {
        lblJob[i] = &rt.rLoadLbl(pIn, sTag);
        lblJob[i]->SetAlignment(plat::vbRightJustify);
        txtJob[i] = &rt.rLoadTxt(pIn, sTag);
    }
    const QString sComment = QStringLiteral("jobComment");
    lblJob[7] = &rt.rLoadLbl(pIn, sComment);
    lblJob[7]->SetAlignment(plat::vbRightJustify);
    txtJob[7] = &rt.rLoadtxtMultiLine(pIn, sComment);
    // No label is loaded for box 8, so lblJob[8] stays null from the array's value-initialisation;
    // DrawControls never reaches it.
    txtJob[8] = &rt.rLoadTxt(pIn, sTag);
    // The street name follows the street number in the tab order.
    txtJob[8]->SetTabIndex(txtJob[2]->TabIndex());
    // Each box takes at most what its field of the job file keeps, so that a longer
    // name is not shown in full now and cut when the job is opened again; the comment
    // counts a line break as its two characters CR LF.
    for (size_t i = 0; i < txtJob.size(); ++i)
        txtJob[i]->SetMaxLength(JobHeaderRecord::iPropWidth(static_cast<int>(i)));

    // Eight captions for labels 0 to 7; the trailing blanks pad the right-justified text away from
    // its box.
    static const char* const kCaptions[] = {"Name  ",           "Street number and name  ",
                                            "Address 2  ",      "City  ",
                                            "State/Province  ", "Zip/Postal  ",
                                            "Phone  ",          "Comment  "};
    for (size_t i = 0; i < std::size(kCaptions); ++i)
        lblJob[i]->SetCaption(QString::fromLatin1(kCaptions[i]));

    // The results frame is loaded after this panel's controls.
    arCtx.rResults.LoadControls();
}

void CJobPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    const Metrics m = CurrentMetrics();
    const int32_t lLeftLabel = X(f, 10);
    const int32_t lLeftBox = X(f, 40);
    const int32_t lTop = Y(f, 10);
    // The label spans from its left edge to one column gap before the boxes: with 600 and 2400 and
    // a 150 gap, 1650 twips wide.
    const int32_t lLabelWidth = lLeftBox - m.lColumnGap - lLeftLabel;
    for (size_t i = 0; i <= 7; ++i) {
        // Row i sits i times (row height + gap) below lTop: with 285 and 150, row 3 lies 1305
        // twips down.
        const auto top =
            static_cast<float>(lTop + (m.lRowHeight + m.lRowGap) * static_cast<int32_t>(i));
        lblJob[i]->Move(static_cast<float>(lLeftLabel), top, static_cast<float>(lLabelWidth),
                        static_cast<float>(m.lRowHeight));
        txtJob[i]->Move(static_cast<float>(lLeftBox), top, static_cast<float>(m.lBoxWidth),
                        static_cast<float>(m.lRowHeight));
    }
    plat::TextBox& number = *txtJob[1];
    // Done after the loop, whose Move gave this box the full box width.
    number.SetWidth(kStreetNumberWidth);
    // Box 8 starts one gap right of the number box and ends at the other boxes' right edge: 4065 -
    // 800 - 150 leaves 3115 twips.
    txtJob[8]->Move(number.Left() + number.Width() + static_cast<float>(m.lColumnGap), number.Top(),
                    static_cast<float>(m.lBoxWidth) - number.Width() -
                        static_cast<float>(m.lColumnGap),
                    static_cast<float>(m.lRowHeight));
    txtJob[7]->SetHeight(kCommentHeight);

    arCtx.rResults.DrawControls();
}

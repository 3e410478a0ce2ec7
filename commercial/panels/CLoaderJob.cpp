/*
 * Creates the job panel's eight caption labels and nine text boxes and records them in the Job
 * part of PanelControls, then lays them out in eight rows. LoadControls must run before
 * DrawControls, which only positions the controls it finds there. Box width, row height and gap
 * are fixed screen pixels; only the two column edges follow the frame. The ninth box shares the
 * second row with the street-number box.
 */
#include "commercial/panels/CLoaderJob.h"

#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "model/JobRecords.h"
#include "platform/widgets/TextBox.h"

using namespace LoaderTools;

void CLoaderJob::LoadControls(PanelContextC& arCtx) {
    PanelControls::Job& c = arCtx.rControls.job;
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    for (int i = 0; i < 7; ++i) {
        c.lbl[static_cast<size_t>(i)] = &ui.rLoadLbl(pFrame, QStringLiteral("Job"));
        c.lbl[static_cast<size_t>(i)]->SetAlignment(plat::vbRightJustify);
        c.txt[static_cast<size_t>(i)] = &ui.rLoadTxt(pFrame, QStringLiteral("Job"));
    }
    c.lbl[7] = &ui.rLoadLbl(pFrame, QStringLiteral("jobComment"));
    c.lbl[7]->SetAlignment(plat::vbRightJustify);
    c.txt[7] = &ui.rLoadtxtMultiLine(pFrame, QStringLiteral("jobComment"));
    // The street name comes right after the street number in the tab order.
    c.txt[8] = &ui.rLoadTxt(pFrame, QStringLiteral("Job"));
    c.txt[8]->SetTabIndex(c.txt[2]->TabIndex());
    // The trailing spaces keep each right-justified caption clear of its box.
    const char* asCaptions[8] = {"Name  ",           "Street number and name  ",
                                 "Address 2  ",      "City  ",
                                 "State/Province  ", "Zip/Postal  ",
                                 "Phone  ",          "Comment  "};
    for (int i = 0; i < 8; ++i)
        c.lbl[static_cast<size_t>(i)]->SetCaption(QString::fromLatin1(asCaptions[i]));
    for (int i = 0; i < 9; ++i) {
        // Each box takes at most what its field of the job file holds; the comment
        // counts a line break as its two characters CR LF.
        c.txt[static_cast<size_t>(i)]->SetMaxLength(JobHeaderRecord::iPropWidth(i));
        c.txt[static_cast<size_t>(i)]->SetHelpContextID(0);
    }
}

void CLoaderJob::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Job& c = arCtx.rControls.job;
    const plat::Frame& f = arCtx.rFrame;
    // Pixel sizes are turned into twips through the screen's twips per pixel, so they keep their
    // on-screen size whatever the frame's size.
    const int32_t wb = lTwips(271.0 * plat::Screen::TwipsPerPixelX());
    const int32_t hr = lTwips(19.0 * plat::Screen::TwipsPerPixelY());
    // Measured down, used both down and across.
    const int32_t g = lTwips(10.0 * plat::Screen::TwipsPerPixelY());
    const int32_t xl = X(f, 10);
    const int32_t xb = X(f, 40);
    const int32_t y0 = Y(f, 10);
    for (int i = 0; i < 8; ++i) {
        // Rows step by one height plus one gap: at 15 twips per pixel, hr is 285 and g is 150, so
        // row 3 starts 1305 below y0.
        const int32_t top = y0 + i * (hr + g);
        Place(*c.lbl[static_cast<size_t>(i)], xl, top, xb - g - xl, hr);
        Place(*c.txt[static_cast<size_t>(i)], xb, top, wb, hr);
    }
    plat::TextBox& number = *c.txt[1];
    // The number box is cut to 800, and the name box starts one gap after it with width wb - 800 -
    // g, so the pair ends where every full-width box ends.
    number.SetWidth(800);
    Place(*c.txt[8], number.Left() + number.Width() + g, number.Top(), wb - number.Width() - g, hr);
    // Only the comment box grows, and it is in the last row, so it covers no other row.
    c.txt[7]->SetHeight(1000);
}

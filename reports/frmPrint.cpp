/*
 * Builds the preview window in code and scrolls the paper, a picture box placed inside the
 * viewport box, with two bars that also sit in the viewport. Design creates the controls and wires
 * the buttons to the report generator and the bar changes to the paper's offset. LayOut, run for
 * each preview, sizes the window and viewport and resets the paper to one page and both bars to 0;
 * SetPaperHeight later grows the paper and recomputes the vertical range. PaperSurface passes the
 * device's font, text and line calls on to the paper box.
 */
#include "reports/frmPrint.h"

#include "reports/CReporter.h"
#include "reports/PreviewKeys.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Wheel.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPaperWidth = 612;
constexpr double kPageHeight = 792;
constexpr double kBar = 18;              // a quarter inch
constexpr double kViewLeft = 14;         // 0.2 inch
constexpr double kViewTop = 29;          // 0.4 inch
constexpr double kBelowView = 36;        // room left under the viewport
constexpr double kMaxWidthTwips = 12960; // 9 inches

// Twips as the design gives them, in points.
float Pt(double adTwips) {
    // Design sizes are in twips, 20 to a point: 1290 becomes 64.5 points.
    return static_cast<float>(adTwips / 20.0);
}
} // namespace

frmPrint::frmPrint(CReporter& arReporter)
    : Form(QStringLiteral("frmPrint")), mrReporter(arReporter) {
    // Key preview sends keys to the form before the focused control, which the KeyDown handler
    // needs.
    Events().Load = [this] { SetKeyPreview(true); };
    Events().KeyDown = [this](int& aiKeyCode, int aiShift) { KeyDown(aiKeyCode, aiShift); };
}

frmPrint::~frmPrint() {
    if (IsLoaded()) {
        Unload();
    }
}

void frmPrint::Design() {
    SetBorderStyle(plat::vbSizable);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetClientSize(10320, 6735);
    SetScaleMode(plat::vbPoints);

    // Every button sits 4.5 points from the top and is 18 points high; only left, width and tab
    // order vary.
    auto button = [this](const char* asName, const char* asCaption, double adLeft, double adWidth,
                         int aiTab) -> plat::CommandButton* {
        auto& b = Add(std::make_unique<plat::CommandButton>(QString::fromLatin1(asName)));
        b.SetCaption(QString::fromLatin1(asCaption));
        b.Move(Pt(adLeft), Pt(90), Pt(adWidth), Pt(360));
        b.SetTabIndex(aiTab);
        return &b;
    };
    cmdPrint = button("cmdPrint", "Print Report", 345, 1290, 0);
    cmdClose = button("cmdClose", "Close", 3060, 1290, 1);
    // The PDF button lies between the other two on screen but comes last in tab order, after both
    // bars.
    cmdPDF = button("cmdPDF", "Save to PDF", 1740, 1215, 6);

    picView = &Add(std::make_unique<plat::PictureBox>(QStringLiteral("picView")));
    picView->SetBackColor(plat::vbWhite);
    picView->SetBorderStyle(0);
    picView->SetScaleMode(plat::vbPoints);
    picView->SetTabIndex(2);

    picPaper = &Add(std::make_unique<plat::PictureBox>(QStringLiteral("picPaper")));
    // Inside the viewport the paper can take a negative Top and Left, which is how the bars scroll
    // it.
    picPaper->SetContainer(picView);
    picPaper->SetBackColor(plat::vbWhite);
    picPaper->SetBorderStyle(0);
    picPaper->SetScaleMode(plat::vbPoints);
    picPaper->SetForeColor(plat::vbBlack);
    picPaper->SetTabIndex(3);

    VScrollView =
        &Add(std::make_unique<plat::ScrollBar>(QStringLiteral("VScrollView"), plat::vbVertical));
    VScrollView->SetContainer(picView);
    VScrollView->SetTabIndex(4);
    HScrollView =
        &Add(std::make_unique<plat::ScrollBar>(QStringLiteral("HScrollView"), plat::vbHorizontal));
    HScrollView->SetContainer(picView);
    HScrollView->SetTabIndex(5);
    // The wheel over the page scrolls it, whatever has the focus.
    plat::SetWheelBar(*picView, *VScrollView);

    cmdPrint->Events().Click = [this](int) { mrReporter.EV_Print(); };
    cmdPDF->Events().Click = [this](int) { mrReporter.EV_PDF(); };
    cmdClose->Events().Click = [this](int) {
        Form::Hide();
        Unload();
    };
    // The paper follows the bars when their value settles.
    VScrollView->Events().Change = [this](int) { picPaper->SetTop(-VScrollView->Value()); };
    HScrollView->Events().Change = [this](int) { picPaper->SetLeft(-HScrollView->Value()); };
}

void frmPrint::LayOut() {
    if (!IsLoaded()) {
        Load();
    }
    SetScaleMode(plat::vbPoints);
    // Only a window in normal state is resized: 90 percent of the screen height, and a width of 90
    // percent of the screen capped by kMaxWidthTwips.
    if (WindowState() == plat::vbNormal) {
        const float width = std::min<float>(kMaxWidthTwips, 0.9f * plat::Screen::Width());
        Move(Left(), Top(), width, 0.9f * plat::Screen::Height());
    }
    picPaper->Cls();
    // Each layout starts from one blank letter-size page, 612 by 792 points, at the viewport's
    // origin.
    picPaper->Move(0, 0, kPaperWidth, kPageHeight);

    // Example: a client area 500 points wide gives a 482-point viewport, narrower than the paper,
    // so the horizontal bar is shown.
    const double viewWidth = std::min<double>(kPaperWidth, ScaleWidth() - kBar);
    // The floor of one bar height keeps the viewport positive: a client height of 60 points would
    // give 6, which is raised to 18.
    const double viewHeight = std::max<double>(ScaleHeight() - kBar - kBelowView, kBar);
    picView->Move(kViewLeft, kViewTop, viewWidth, viewHeight);

    // The bars sit inside the viewport along its right and bottom edges, over the paper; ZOrder(0)
    // keeps them in front of it.
    VScrollView->Move(viewWidth - kBar, 0, kBar, viewHeight);
    VScrollView->SetMin(0);
    VScrollView->SetValue(0);
    VScrollView->SetSmallChange(72);
    VScrollView->SetLargeChange(216);
    SetVerticalRange();
    VScrollView->ZOrder(0);

    HScrollView->Move(0, viewHeight - kBar, viewWidth - kBar, kBar);
    HScrollView->SetMin(0);
    HScrollView->SetValue(0);
    HScrollView->SetMax(static_cast<int>(kPaperWidth));
    HScrollView->SetSmallChange(36);
    HScrollView->SetLargeChange(108);
    HScrollView->SetVisible(viewWidth < kPaperWidth);
    HScrollView->ZOrder(0);

    cmdPrint->SetEnabled(true);
    cmdPDF->SetEnabled(true);
}

void frmPrint::SetVerticalRange() {
    // Never below 0: a viewport taller than the paper keeps the paper at the top.
    const int range =
        std::max(0, static_cast<int>(std::lround(picPaper->Height() - picView->Height())));
    // Example: a 1584-point paper in a 400-point viewport gives a range of 1184; the value is
    // clamped before the maximum shrinks, so it never exceeds the new maximum.
    if (VScrollView->Value() > range) {
        VScrollView->SetValue(range);
    }
    VScrollView->SetMax(range);
}

double frmPrint::dPaperHeight() const {
    // Before Design has created the paper, one page height is reported.
    return picPaper ? picPaper->Height() : kPageHeight;
}

void frmPrint::SetPaperHeight(double adPoints) {
    picPaper->SetHeight(static_cast<float>(adPoints));
    // Growing the paper raises the vertical maximum so the new page can be scrolled to.
    SetVerticalRange();
}

void frmPrint::ClearPaper() {
    picPaper->Cls();
}

double frmPrint::dWindowLineHeight() const {
    return TextHeight(QStringLiteral("New Page"));
}

void frmPrint::SetPrintEnabled(bool abEnabled) {
    cmdPrint->SetEnabled(abEnabled);
}

void frmPrint::SetPdfEnabled(bool abEnabled) {
    cmdPDF->SetEnabled(abEnabled);
}

void frmPrint::ShowModal() {
    Show(plat::vbModal);
}

void frmPrint::ShowModeless() {
    Show(plat::vbModeless);
}

void frmPrint::KeyDown(int& aiKeyCode, int aiShift) {
    // The bar state is copied out, ApplyPreviewKey changes it, and the new values are written back
    // to the bars.
    PreviewScroll scroll;
    scroll.iV = VScrollView->Value();
    scroll.iVMax = VScrollView->Max();
    scroll.iH = HScrollView->Value();
    scroll.iHMax = HScrollView->Max();
    scroll.dViewHeight = picView->Height();
    scroll.dViewWidth = picView->Width();
    scroll.bHBarShown = HScrollView->Visible();
    ApplyPreviewKey(aiKeyCode, aiShift, scroll);
    VScrollView->SetValue(scroll.iV);
    HScrollView->SetValue(scroll.iH);
    // The key is not consumed: the focused control sees it as well.
}

// --- The paper

void frmPrint::PaperSurface::SetFont(const ReportFont& aFont) {
    // The font is kept so TextWidth measures with ReportTextWidth, independent of the box.
    mFont = aFont;
    plat::PictureBox& paper = *mrForm.picPaper;
    paper.SetFontName(aFont.sFace);
    paper.SetFontSize(static_cast<float>(aFont.dSize));
    paper.SetFontBold(aFont.bBold);
}

double frmPrint::PaperSurface::TextWidth(const QString& asText) const {
    return ReportTextWidth(mFont, asText);
}

void frmPrint::PaperSurface::DrawText(double adX, double adY, const QString& asText) {
    plat::PictureBox& paper = *mrForm.picPaper;
    paper.SetCurrentX(static_cast<float>(adX));
    paper.SetCurrentY(static_cast<float>(adY));
    paper.Print(asText);
}

void frmPrint::PaperSurface::DrawLine(double adX1, double adY1, double adX2, double adY2,
                                      long alColor, int /*aiThickness*/) {
    mrForm.picPaper->DrawLine(static_cast<float>(adX1), static_cast<float>(adY1),
                              static_cast<float>(adX2), static_cast<float>(adY2),
                              static_cast<plat::OleColor>(alColor));
}

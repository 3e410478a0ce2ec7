/*
 * Controller for the help window. The constructor sets the form's Load event to hook up Close and
 * both scroll bars, place the window and call Display, which makes the two links, loads one label
 * per page entry, styles them by tag, fits their heights and stacks them. Resize calls
 * SizeControls, which lays out the paper, view and bars from SizeHelpView and sends both bars back
 * to 0. Moving a bar shifts the paper by minus the bar's value. Unload and the destructor release
 * the link objects.
 */
#include "guidance/CHelp.h"

#include "guidance/HelpPage.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ScrollBar.h"

#include <algorithm>

namespace {

constexpr float kHelpWindowWidth = 6624; // 4.6 inches
// The bars step by a line of text and by the view's extent.
constexpr int kLineStep = 240;

} // namespace

CHelp::CHelp(IHelpHost& arHost, const std::vector<HelpPageLabel>& arPage,
             const QString& asManualPath, const QString& asFaqURL)
    : mHost(arHost), mrPage(arPage), msManualPath(asManualPath), msFaqURL(asFaqURL) {
    // The handlers are attached in the Load event, so they are set on the controls every time the
    // form loads.
    mForm.Events().Load = [this] {
        mForm.cmdClose()->Events().Click = [this](int) { mForm.Unload(); };
        // Builds a handler for one bar; both Change and Scroll use it, so the paper follows the
        // bar's value in either case.
        const auto scrolled = [this](bool abVertical) {
            plat::ScrollBar& bar = abVertical ? *mForm.VScrollView() : *mForm.HScrollView();
            return [this, abVertical, &bar](int) { ScrollTo(abVertical, bar.Value()); };
        };
        for (const bool bVertical : {true, false}) {
            plat::ScrollBar& bar = bVertical ? *mForm.VScrollView() : *mForm.HScrollView();
            bar.Events().Change = scrolled(bVertical);
            bar.Events().Scroll = scrolled(bVertical);
        }
        // Beside the main window, as high as it, against its right edge.
        if (const plat::Form* pMain = mHost.pMainForm())
            mForm.Move(pMain->Width() - kHelpWindowWidth, pMain->Top(), kHelpWindowWidth,
                       pMain->Height());
        else
            mForm.SetWidth(kHelpWindowWidth);
        Display();
    };
    mForm.Events().Resize = [this] { SizeControls(); };
    mForm.Events().Unload = [this](int&) { UnLoadHelp(); };
}

CHelp::~CHelp() {
    // The handlers capture this, so they are cleared before the links are released and the members
    // go away.
    mForm.Events() = plat::FormEvents();
    mpManual.reset();
    mpFaq.reset();
}

void CHelp::Open() {
    // Loading raises Load, which runs Display; when the form is already loaded it is only shown
    // again.
    if (!mForm.IsLoaded())
        mForm.Load(); // fills and shows it
    else
        mForm.Show(plat::vbModeless);
}

void CHelp::Display() {
    // MakeLink may return nothing, and a link's text and address are set only when one was made.
    mpManual = mHost.MakeLink(*mForm.URLManual());
    if (mpManual) {
        mpManual->SetText(QStringLiteral("Complete Instruction Manual"));
        mpManual->SetURL(msManualPath);
    }
    mpFaq = mHost.MakeLink(*mForm.URLLink1());
    if (mpFaq) {
        mpFaq->SetText(QStringLiteral("Frequently Asked Questions"));
        mpFaq->SetURL(msFaqURL);
    }
    // No help page exists for the program yet: no link that leads nowhere.
    mForm.URLLink1()->SetVisible(!msFaqURL.isEmpty());

    LoadText();
    mForm.Show(plat::vbModeless);
    SizeControls();
    for (const auto& pLabel : *mForm.lblHelp()) {
        HelpLabelStyle style;
        // Only labels whose tag bHelpStyleOf accepts get a style: "1" a main heading, "2" a
        // subheading, any other tag body text. Every label is fitted either way.
        if (bHelpStyleOf(pLabel->Tag(), style)) {
            if (pLabel->Tag() == QLatin1String("1"))
                SetH1(*pLabel);
            else if (pLabel->Tag() == QLatin1String("2"))
                SetH2(*pLabel);
            else
                SetText(*pLabel);
        }
        FitLabelHeight(*pLabel);
    }
    PositionLabels();
}

void CHelp::LoadText() {
    const auto& page = mrPage;
    plat::ControlArray<plat::Label>& labels = *mForm.lblHelp();
    // Loading starts just past the highest existing index. On a first load UBound is 0, so page
    // entries 1 and up become labels 1 and up, and each label's index matches its page index.
    for (size_t i = static_cast<size_t>(labels.UBound()) + 1; i < page.size(); ++i) {
        plat::Label& label = labels.Load();
        label.SetCaption(page[i].sCaption);
        label.SetTag(page[i].sTag);
    }
}

void CHelp::Style(plat::Label& arLabel, bool abBold, bool abUnderline, bool abCentred) {
    // Each style is blue Arial at kHelpFontPoints and kHelpLabelWidth wide. Main headings are
    // bold, underlined and centred, subheadings bold and underlined, and body text plain; the last
    // two are left-justified.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(kHelpFontPoints);
    font.setBold(abBold);
    font.setUnderline(abUnderline);
    arLabel.SetFont(font);
    arLabel.SetForeColor(plat::vbBlue);
    arLabel.SetWidth(kHelpLabelWidth);
    arLabel.SetAlignment(abCentred ? plat::vbCenter : plat::vbLeftJustify);
}

void CHelp::SetH1(plat::Label& arLabel) {
    Style(arLabel, true, true, true);
}

void CHelp::SetH2(plat::Label& arLabel) {
    Style(arLabel, true, true, false);
}

void CHelp::SetText(plat::Label& arLabel) {
    Style(arLabel, false, false, false);
}

void CHelp::MeasureWithView(const plat::Label& arLabel, float& afWidth, float& afHeight) const {
    plat::PictureBox& view = *mForm.picView();
    // The view's font takes the label's family, size and bold setting; the width is that of the
    // widest line when split at CRLF, and the height covers the whole caption.
    QFont font = view.Font();
    font.setFamily(arLabel.Font().family());
    font.setPointSizeF(arLabel.Font().pointSizeF());
    font.setBold(arLabel.Font().bold());
    view.SetFont(font);
    afWidth = 0;
    for (const QString& sLine : arLabel.Caption().split(QStringLiteral("\r\n")))
        afWidth = std::max(afWidth, view.TextWidth(sLine));
    afHeight = view.TextHeight(arLabel.Caption());
}

void CHelp::FitLabelHeight(plat::Label& arLabel) {
    float fWidth = 0;
    float fHeight = 0;
    // If a measuring function is set, it takes the place of measuring with the view.
    if (mMeasure)
        mMeasure(arLabel, fWidth, fHeight);
    else
        MeasureWithView(arLabel, fWidth, fHeight);
    arLabel.SetHeight(fHelpLabelHeight(fWidth, fHeight, arLabel.Width()));
}

void CHelp::PositionLabels() {
    std::vector<float> heights;
    for (const auto& pLabel : *mForm.lblHelp())
        heights.push_back(pLabel->Height());
    // One top per label, in array order, which is the order the second loop walks.
    const std::vector<float> tops = HelpLabelTops(heights);
    size_t i = 0;
    for (const auto& pLabel : *mForm.lblHelp()) {
        pLabel->SetVisible(true);
        pLabel->Move(kHelpLabelLeft, tops[i++]);
    }
}

void CHelp::SizeControls() {
    // Resize can come while the form is not loaded; nothing is laid out then.
    if (!mForm.IsLoaded())
        return;
    plat::PictureBox& view = *mForm.picView();
    plat::PictureBox& paper = *mForm.picPaper();
    plat::ScrollBar& hbar = *mForm.HScrollView();
    plat::ScrollBar& vbar = *mForm.VScrollView();
    const HelpViewLayout l =
        SizeHelpView(mForm.ScaleWidth(), mForm.ScaleHeight(), vbar.Width(), hbar.Height());

    paper.Move(0, 0, l.fPaperWidth, l.fPaperHeight);
    view.Move(view.Left(), l.fViewTop, l.fViewWidth, l.fViewHeight);
    hbar.Move(l.fHBarLeft, l.fHBarTop, l.fHBarWidth, l.fHBarHeight);
    hbar.ZOrder(0);
    vbar.Move(l.fVBarLeft, l.fVBarTop, l.fVBarWidth, l.fVBarHeight);
    vbar.ZOrder(0);

    // The paper is back at the origin: so are the bars.
    for (auto [pBar, iMax, fPage] :
         {std::tuple{&vbar, l.iVMax, l.fViewHeight}, std::tuple{&hbar, l.iHMax, l.fViewWidth}}) {
        pBar->SetValue(0);
        pBar->SetMax(iMax);
        pBar->SetSmallChange(kLineStep);
        // The large step is the view's extent, but at least 1 even when the view has no size.
        pBar->SetLargeChange(std::max(1, static_cast<int>(fPage)));
    }
    // Only the horizontal bar is hidden or shown here; the vertical one keeps its current
    // visibility.
    hbar.SetVisible(l.bHBarVisible);
}

void CHelp::ScrollTo(bool abVertical, int aiValue) {
    plat::PictureBox& paper = *mForm.picPaper();
    if (abVertical)
        paper.SetTop(static_cast<float>(-aiValue));
    else
        paper.SetLeft(static_cast<float>(-aiValue));
}

void CHelp::UnLoadHelp() {
    // The links are let go on unload; the next Display makes new ones.
    mpManual.reset();
    mpFaq.reset();
}

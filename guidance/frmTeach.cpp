#include "guidance/frmTeach.h"

#include "guidance/CTeach.h"
#include "guidance/ITeachHost.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextMeasure.h"
#include "platform/widgets/Timer.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

QFont WindowFont(double adPoints, bool abBold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(adPoints);
    font.setBold(abBold);
    return font;
}

// Runs one step of the layout; a step that fails is skipped.
template <class F> void Step(F&& aStep) {
    try {
        aStep();
    } catch (const std::exception&) {
    }
}

float fNotNegative(double adValue) {
    return static_cast<float>(std::max(0.0, adValue));
}

} // namespace

frmTeach::frmTeach(CTeach& arTeach, ITeachHost& arHost)
    : Form(QStringLiteral("frmTeach")), mrTeach(arTeach), mrHost(arHost) {
    SetCaption(QString());
    SetBorderStyle(plat::vbSizableToolWindow);
    SetShowInTaskbar(false);
    SetBackColor(plat::RGB(255, 0, 0));
    SetFont(WindowFont(8.25, true));
    SetClientSize(4920, 3255);

    Events().Load = [this] {
        mpLblHeading->SetCaption(QStringLiteral("Quick Start Teacher"));
        mpLblBg->SetCaption(QString());
        // The white panel at the bottom, the heading above it, the text on top; the
        // button stays above the panel.
        mpLblHeading->ZOrder(1);
        mpLblBg->ZOrder(1);
        mpLblTeach->ZOrder(0);
        mpCmdGoodbye->ZOrder(0);
        mrTeach.SetWindow(this);
    };
    Events().Resize = [this] { Form_Resize(); };
    // However the window goes (the close box, "Close Teacher", the main window's end), no
    // item button stays bold and the timers stop with it.
    Events().Unload = [this](int&) { Unloaded(); };
}

frmTeach::~frmTeach() {
    if (mrTeach.pWindow() == this)
        mrTeach.SetWindow(nullptr);
}

void frmTeach::Design() {
    auto& bg = Add(std::make_unique<plat::Label>(QStringLiteral("lblbg")));
    bg.SetBackStyle(plat::vbOpaque);
    bg.SetBackColor(plat::vbWhite);
    mpLblBg = &bg;

    auto& heading = Add(std::make_unique<plat::Label>(QStringLiteral("lblHeading")));
    heading.SetBackStyle(plat::vbOpaque);
    heading.SetForeColor(plat::RGB(255, 0, 0));
    heading.SetBackColor(plat::vbWindowBackground);
    heading.SetAlignment(plat::vbCenter);
    heading.SetFont(WindowFont(9.75, true));
    mpLblHeading = &heading;

    auto& text = Add(std::make_unique<plat::Label>(QStringLiteral("lblTeach")));
    text.SetBackStyle(plat::vbOpaque);
    text.SetForeColor(plat::vbWindowText);
    text.SetBackColor(plat::vbWhite);
    text.SetFont(WindowFont(8.25, false));
    mpLblTeach = &text;

    auto& goodbye = Add(std::make_unique<plat::CommandButton>(QStringLiteral("cmdGoodbye")));
    goodbye.SetCaption(QStringLiteral("Close Teacher"));
    goodbye.SetFont(WindowFont(8.25, false));
    goodbye.Move(1620, 2820, 1680, 330);
    goodbye.Events().Click = [this](int) { mrHost.EV_ShowTeacherClicked(); };
    mpCmdGoodbye = &goodbye;

    mpTmrTeach = &AddTimer();
    mpTmrTeach->SetEnabled(false);
    mpTmrTeach->SetInterval(400);
    mpTmrTeach->onTimer = [this] { mrTeach.EV_tmrTeachCall(); };
    mpTmrFlash = &AddTimer();
    mpTmrFlash->SetInterval(1000);
    mpTmrFlash->onTimer = [this] { mrTeach.EV_tmrFlashCall(); };
}

void frmTeach::Unloaded() {
    // The timers stop and go with the window.
    mrTeach.CloseDown();
    mpTmrTeach = nullptr;
    mpTmrFlash = nullptr;
    if (mrTeach.pWindow() == this)
        mrTeach.SetWindow(nullptr);
}

void frmTeach::OpenTutorial() {
    Load();
    mrTeach.Initialize();
    mrTeach.DetermineState();
    mrTeach.Update();
    SetTimersEnabled(true);
    Show(plat::vbModeless, mrHost.pOwnerForm());
}

void frmTeach::CloseTutorial() {
    mrTeach.CloseDown();
    Unload();
}

void frmTeach::ShowAtStartUp() {
    Load();
    mrTeach.Initialize();
    SetTimersEnabled(false);
    // The first step's text and place are set before the window shows, so the window
    // manager frames it once, where it belongs.
    mrTeach.ShowFirstStep();
    Show(plat::vbModeless, mrHost.pOwnerForm());
}

QString frmTeach::sTeachText() const {
    return mpLblTeach ? mpLblTeach->Caption() : QString();
}

void frmTeach::SetTeachText(const QString& asText) {
    Load();
    mpLblTeach->SetCaption(asText);
}

void frmTeach::Place(float afLeft, float afTop, float afWidth) {
    Move(afLeft, afTop, afWidth);
}

void frmTeach::SetTimersEnabled(bool abEnabled) {
    if (mpTmrTeach)
        mpTmrTeach->SetEnabled(abEnabled);
    if (mpTmrFlash)
        mpTmrFlash->SetEnabled(abEnabled);
}

int32_t frmTeach::lGetLabelHeight(const QString& asCaption, const plat::Label& arLabel) const {
    // The label's own word wrap, measured in its font at its width: a word wider than the
    // label keeps a line of its own, and no character of the text is special.
    return static_cast<int32_t>(std::lround(
        plat::WrappedTextHeight(arLabel.Font(), std::max(0.0f, arLabel.Width()), asCaption)));
}

void frmTeach::Form_Resize() {
    if (!IsLoaded() || mbInResize)
        return;
    mbInResize = true;
    const float fSW = ScaleWidth();
    float fSH = ScaleHeight();
    // Twice at most: once for the current height, once more for the height the text
    // needs, so the button sits at the bottom of the new height at once.
    for (int iPass = 0; iPass < 2; ++iPass) {
        float fTextTop = 0;
        float fTextHeight = 0;
        Step([&] { mpLblBg->Move(40, 30, fNotNegative(fSW - 80.0), fNotNegative(fSH - 60.0)); });
        Step([&] {
            mpLblHeading->Move(40, 31.5f, fNotNegative(fSW - 80.0),
                               static_cast<float>(1.4 * TextHeight(QStringLiteral("HH"))));
        });
        Step([&] {
            fTextTop = static_cast<float>(
                std::lround(mpLblHeading->Top() + static_cast<double>(mpLblHeading->Height())));
        });
        Step([&] { mpLblTeach->SetWidth(fNotNegative(fSW - 160.0)); });
        Step([&] {
            fTextHeight = static_cast<float>(lGetLabelHeight(mpLblTeach->Caption(), *mpLblTeach));
        });
        Step([&] { mpLblTeach->Move(120, fTextTop, mpLblTeach->Width(), fTextHeight); });
        const float fButtonHeight = mpCmdGoodbye->Height();
        Step([&] {
            mpCmdGoodbye->Move(fNotNegative((fSW - mpCmdGoodbye->Width()) / 2.0),
                               fNotNegative(fSH - 1.2 * fButtonHeight));
        });
        float fNeeded = fSH;
        Step([&] {
            fNeeded = static_cast<float>(
                std::lround(fTextTop + fTextHeight + 1.3 * static_cast<double>(fButtonHeight)));
            const float fBorder = static_cast<float>(std::lround(Height() - ScaleHeight()));
            if (std::abs(fNeeded - fSH) >= static_cast<float>(plat::Screen::TwipsPerPixelY()))
                SetHeight(fNeeded + fBorder);
        });
        if (std::abs(fNeeded - fSH) < static_cast<float>(plat::Screen::TwipsPerPixelY()))
            break;
        // Laid out again for the height the window really got (whole pixels, or what the
        // window manager allowed), so the white panel reaches the bottom border exactly.
        const float fGot = ScaleHeight();
        if (std::abs(fGot - fSH) < static_cast<float>(plat::Screen::TwipsPerPixelY()))
            break;
        fSH = fGot;
    }
    mbInResize = false;
}

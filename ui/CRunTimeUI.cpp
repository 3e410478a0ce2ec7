/*
 * Creates the main window's run-time controls and lays that window out in twips. Each factory
 * method loads the next element of one of the window's control arrays, or of another window's
 * through rWindow, then shows it and tags it. The layout methods place the toolbar, the tree with
 * its splitter and bars, the message bar, and the tab strip with the panel frames inside it. Tree
 * resizing takes three calls: StartTreeResizing shows the splitter picture and sets mbResizing,
 * TreeBeingResized moves it within limits only while the flag is set, and EndTreeResizing applies
 * the width and tells the controller. Static helpers turn percentages and screen metrics into
 * pixel-aligned twips.
 */
#include "ui/CRunTimeUI.h"

#include "model/CItem.h"
#include "model/Edition.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TextMeasure.h"
#include "platform/widgets/TreeView.h"
#include "platform/widgets/TreeViewScroll.h"
#include "ui/CPropList.h"
#include "ui/frmMain.h"
#include "ui/IMainController.h"

#include <algorithm>
#include <vector>

namespace {
// The next element of a control array, shown, in the container given (its design
// element's when none). It is made in that container rather than moved there.
template <class T>
T& LoadShown(plat::ControlArray<T>& arArray, plat::Container* apIn, const T* apDesign = nullptr) {
    // With a design element the new control is loaded from that element instead of the array's
    // own; in both cases it is shown here so callers need not do so.
    T& rCtl = apDesign ? arArray.Load(*apDesign, apIn) : arArray.Load(apIn);
    rCtl.SetVisible(true);
    return rCtl;
}
} // namespace

CRunTimeUI::CRunTimeUI(frmMain& arMain, const Edition& arEdition)
    : mrMain(arMain), mrEdition(arEdition) {
    // The main toolbar may wrap onto a second row.
    mToolBar.bTwoRowsAllowed(true);
}

CRunTimeUI::~CRunTimeUI() = default;

IRunTimeWindow& CRunTimeUI::rWindow(IRunTimeWindow* apWindow) const {
    // A null window means the main window, so callers that pass none load into frmMain's arrays.
    return apWindow ? *apWindow : static_cast<IRunTimeWindow&>(mrMain);
}

// --- Factories

plat::Label& CRunTimeUI::rLoadLbl(plat::Container* apIn, const QString& asTag,
                                  IRunTimeWindow* apWindow, const plat::Label* apDesign) {
    plat::Label& l = LoadShown(rWindow(apWindow).lblStep(), apIn, apDesign);
    // Step labels are centred whatever their design says, and the tag is always set, even to an
    // empty string.
    l.SetAlignment(plat::vbCenter);
    l.SetTag(asTag);
    return l;
}

plat::Label& CRunTimeUI::rLoadLblPlain(plat::Container* apIn, const QString& asTag,
                                       const plat::Label* apDesign) {
    // A loaded element lies in front of its container's controls already (a label beneath
    // the windowed ones).
    plat::Label& l = LoadShown(mrMain.lblPlain(), apIn, apDesign);
    l.SetTag(asTag);
    return l;
}

plat::Label& CRunTimeUI::rLoadLblSug(plat::Container* apIn, const QString& asTag) {
    plat::Label& l = LoadShown(mrMain.lblSug(), apIn);
    // The text that both the height and the width are measured from.
    const QString sSample = QStringLiteral("999,999 ");
    // At least as tall as the label's own line of text inside its border, so that the
    // value shows whole.
    const float fBorder = l.BorderStyle() == plat::vbFixedSingle ? 2.0f : 0.0f;
    // Example at 15 twips per pixel with a single border: the text's wrapped height plus (2 + 6) *
    // 15 = 120 twips.
    const float fWhole = plat::WrappedTextHeight(l.Font(), 100000.0f, sSample) +
                         (fBorder + 6.0f) * static_cast<float>(plat::Screen::TwipsPerPixelY());
    // Takes the larger of 1.1 times the window's height for the sample and the bordered height
    // just computed.
    l.SetHeight(std::max(1.1f * mrMain.TextHeight(sSample), fWhole));
    l.SetWidth(mrMain.TextWidth(sSample));
    // The caption is cleared only after measuring, so the label starts empty.
    l.SetCaption(QString());
    l.SetTag(asTag);
    return l;
}

plat::ListBox& CRunTimeUI::rLoadCtl(plat::Container* apIn, const QString& asTag) {
    plat::ListBox& l = LoadShown(mrMain.lst(), apIn);
    l.SetTag(asTag);
    return l;
}

plat::Line& CRunTimeUI::rLoadLine(plat::Container* apIn) {
    // Lines are loaded straight from their array, without a design element or tag, and shown here.
    plat::Line& l = mrMain.Line1().Load(apIn);
    l.SetVisible(true);
    return l;
}

plat::ListBox& CRunTimeUI::rLoadLstSorted(plat::Container* apIn, const QString& asTag) {
    plat::ListBox& l = LoadShown(mrMain.LstSorted(), apIn);
    l.SetTag(asTag);
    return l;
}

plat::Frame& CRunTimeUI::rLoadFra(plat::Container* apIn, const QString& asTag) {
    plat::Frame& f = LoadShown(mrMain.fraGrouping(), apIn);
    f.SetTag(asTag);
    return f;
}

plat::TextBox& CRunTimeUI::rLoadTxt(plat::Container* apIn, const QString& asTag,
                                    IRunTimeWindow* apWindow) {
    plat::TextBox& t = LoadShown(rWindow(apWindow).txt(), apIn);
    t.SetTag(asTag);
    return t;
}

plat::TextBox& CRunTimeUI::rLoadtxt3DRt(plat::Container* apIn, const QString& asTag,
                                        IRunTimeWindow* apWindow) {
    plat::TextBox& t = LoadShown(rWindow(apWindow).txt3DRt(), apIn);
    // Text is cleared after loading so no text from the design element carries over.
    t.SetText(QString());
    t.SetTag(asTag);
    return t;
}

plat::TextBox& CRunTimeUI::rLoadtxtMultiLine(plat::Container* apIn, const QString& asTag) {
    plat::TextBox& t = LoadShown(mrMain.txtMultiLine(), apIn);
    t.SetText(QString());
    t.SetTag(asTag);
    return t;
}

plat::TextBox& CRunTimeUI::rLoadTxtB(plat::Container* apIn, const QString& asTag) {
    plat::TextBox& t = LoadShown(mrMain.txtB(), apIn);
    t.SetText(QString());
    t.SetTag(asTag);
    return t;
}

plat::CommandButton& CRunTimeUI::rLoadCmdA(plat::Container* apIn, const QString& asTag,
                                           IRunTimeWindow* apWindow) {
    plat::CommandButton& b = LoadShown(rWindow(apWindow).cmdA(), apIn);
    b.SetTag(asTag);
    return b;
}

namespace {
plat::ComboBox& LoadCombo(plat::ControlArray<plat::ComboBox>& arArray, plat::Container* apIn,
                          const QString* apTag) {
    // A null tag leaves the tag the combo was loaded with, as rLoadCmbS2Sorted relies on.
    plat::ComboBox& c = LoadShown(arArray, apIn);
    if (apTag)
        c.SetTag(*apTag);
    return c;
}
} // namespace

plat::ComboBox& CRunTimeUI::rLoadCmb(plat::Container* apIn, const QString& asTag) {
    return LoadCombo(mrMain.cmb(), apIn, &asTag);
}

plat::ComboBox& CRunTimeUI::rLoadListCmb(plat::Container* apIn, const QString& asTag) {
    return LoadCombo(mrMain.ListCmb(), apIn, &asTag);
}

plat::ComboBox& CRunTimeUI::rLoadCmbS2(plat::Container* apIn, const QString& asTag) {
    return LoadCombo(mrMain.cmbS2(), apIn, &asTag);
}

plat::ComboBox& CRunTimeUI::rLoadCmbS2Sorted(plat::Container* apIn) {
    return LoadCombo(mrMain.cmbS2Sorted(), apIn, nullptr);
}

plat::Frame& CRunTimeUI::rLoadTypeFrame(IRunTimeWindow* apWindow) {
    IRunTimeWindow& w = rWindow(apWindow);
    // The type frame is always made in the window's form, never in a container chosen by the
    // caller.
    plat::Frame& f = w.TypeFra().Load(&w.rForm());
    f.SetVisible(true);
    return f;
}

std::unique_ptr<CPropList>
CRunTimeUI::rLoadPropList(plat::Container* apIn, const QString& asCaption, const QString& asTag) {
    return rLoadPropList(mrMain, apIn, asCaption, asTag);
}

std::unique_ptr<CPropList> CRunTimeUI::rLoadPropList(IPropListHost& arHost, plat::Container* apIn,
                                                     const QString& asCaption,
                                                     const QString& asTag) {
    // The caller owns the list. Its container, caption and tag are set before it is made visible.
    auto list = std::make_unique<CPropList>(arHost);
    list->rContainer(apIn);
    list->sCaption(asCaption);
    list->sTag(asTag);
    list->bVisible(true);
    return list;
}

void CRunTimeUI::SetHeight(plat::ListBox& arList) const {
    // At least three rows, otherwise one more than the item count. Example: 5 items give 6 times
    // the height of "HH".
    const int32_t lRows = std::max<int32_t>(3, arList.ListCount() + 1);
    arList.SetHeight(mrMain.TextHeight(QStringLiteral("HH")) * static_cast<float>(lRows));
}

int32_t CRunTimeUI::lListBoxHt(int aiRows) const {
    // Unlike SetHeight there is no minimum: 4 rows give 5 text heights, rounded to a whole twip.
    return plat::lCLng(static_cast<double>(mrMain.TextHeight(QStringLiteral("HH"))) *
                       (static_cast<double>(aiRows) + 1));
}

void CRunTimeUI::SetListTabsByPixel(plat::ListBox& arList, int32_t alFirst, int32_t alSecond,
                                    int32_t alThird) {
    // Example: (40, 0, 90) gives stops 40, 0, 90; (40, 0, 0) gives only 40. A second stop is kept
    // whenever a third is given, as 0 if it was not positive.
    std::vector<int> aStops{static_cast<int>(alFirst)};
    if (alSecond > 0 || alThird > 0)
        aStops.push_back(static_cast<int>(alSecond > 0 ? alSecond : 0));
    if (alThird > 0)
        aStops.push_back(static_cast<int>(alThird));
    arList.SetTabStops(aStops);
}

void CRunTimeUI::Crop(const plat::Form& arWindow, QString& asText, int32_t alWidth) {
    // Cuts one character at a time from the end until the text fits; the text may end up empty.
    while (!asText.isEmpty() && arWindow.TextWidth(asText) > static_cast<float>(alWidth))
        asText.chop(1);
}

// --- Grid

int32_t CRunTimeUI::lGridToTwip(double adDimension, int32_t alPercent, int aiTwipsPerPixel) {
    // Example: 5% of 6100 twips is 305, which at 15 twips per pixel is 20 whole pixels, 300 twips.
    const int32_t lTwips = plat::lCLng(adDimension * alPercent / 100.0);
    const int32_t lPixel = plat::lCLng(aiTwipsPerPixel);
    return plat::lCLng(static_cast<double>(lTwips / lPixel) * lPixel);
}

QString CRunTimeUI::GetSystemFontSize() {
    // Decided only by the horizontal twips per pixel.
    return plat::Screen::TwipsPerPixelX() == 12 ? QStringLiteral("Large") : QStringLiteral("Small");
}

int32_t CRunTimeUI::lLblHt() {
    // 3556 / 15 at large fonts.
    return GetSystemFontSize() == QLatin1String("Small") ? 254 : 237;
}

QString CRunTimeUI::sGetScreenRes() {
    // Only exact widths match; any other width counts as "High".
    const long lWidth = plat::Screen::Width();
    if (lWidth == 9600)
        return QStringLiteral("Low");
    if (lWidth == 12000)
        return QStringLiteral("Med");
    return QStringLiteral("High");
}

IMainController& CRunTimeUI::rController() const {
    return mrMain.rTargets().rController;
}

bool CRunTimeUI::bUseSmallGap() const {
    const CItem* pItem = rController().pObjInView();
    // With no object in view the small gap is never used.
    if (!pItem)
        return false;
    const int iBelow = mrEdition.rTypeRow(pItem->iType()).iSmallGapBelowHeight;
    // A row without a positive threshold never uses the small gap; otherwise it is used only while
    // the window is shorter than the threshold.
    return iBelow > 0 && mrMain.Height() < static_cast<float>(iBelow);
}

// --- Main-window layout

void CRunTimeUI::ResizeFrmMain(const std::function<void()>& aDrawPanel) {
    frmMain& f = mrMain;
    // Toolbar first, because the ACD picture is placed below its height. The tree then takes its
    // width from the splitter's current left, followed by the panel frames and the caller's panel
    // drawing.
    f.SetMinSize(kMinMainWidth, kMinMainHeight);
    f.picToolBar().SetWidth(f.ScaleWidth());
    mToolBar.ReDraw();
    f.picACD().SetTop(f.ScaleTop() + f.picToolBar().Height());
    int32_t lWidth = plat::lCLng(f.imgSplitter().Left());
    SizeTree(lWidth);
    ResizeTypeFrame();
    if (aDrawPanel)
        aDrawPanel();
}

void CRunTimeUI::SizeTree(int32_t& alWidth) {
    frmMain& f = mrMain;
    // While minimized nothing is moved, and the caller's width stays as passed.
    if (f.WindowState() == plat::vbMinimized)
        return;
    // alWidth is written back to the caller. If the window is narrower than twice the minimum, the
    // upper clamp runs last and wins. A negative result is then sized as 0.
    if (alWidth < kMinTreeWidth)
        alWidth = kMinTreeWidth;
    const int32_t lMax = plat::lCLng(f.Width()) - kMinTreeWidth;
    if (alWidth > lMax)
        alWidth = lMax;
    const float fWidth = static_cast<float>(std::max<int32_t>(alWidth, 0));
    f.Tree().SetWidth(fWidth);
    f.imgSplitter().SetLeft(static_cast<float>(alWidth));
    f.picACD().SetWidth(fWidth);
    mACDBar.ReDraw();
    // The bars under the tree that the program has, top down.
    plat::PictureBox* apBars[] = {mrEdition.bTreeExpanderBar ? &f.picTreeEx() : nullptr,
                                  mrEdition.bRoomMoverBar ? &f.picBarMove() : nullptr};
    CToolButton* apTools[] = {&mTreeExBar, &mMoveBar};
    // Only the bars this program has count toward the height taken from the tree.
    float fBarsHeight = 0;
    for (size_t i = 0; i < 2; ++i) {
        if (!apBars[i])
            continue;
        apBars[i]->SetWidth(fWidth);
        apTools[i]->ReDraw();
        fBarsHeight += apBars[i]->Height();
    }
    f.Tree().SetTop(f.picACD().Top() + f.picACD().Height());
    // The tree gets whatever height is left between the ACD picture and the message bar after the
    // bars; the result is never negative.
    const float fHeight = f.ScaleHeight() - f.Tree().Top() - f.picMsg().Height() - fBarsHeight;
    f.Tree().SetHeight(std::max(fHeight, 0.0f));
    // The bars are stacked under the tree in the same top-down order.
    float fBarTop = f.Tree().Top() + f.Tree().Height();
    for (plat::PictureBox* pBar : apBars) {
        if (!pBar)
            continue;
        pBar->SetTop(fBarTop);
        fBarTop += pBar->Height();
    }
    f.imgSplitter().SetTop(f.Tree().Top());
    f.imgSplitter().SetHeight(f.Tree().Height());
    // The message bar runs along the bottom, the full width of the window.
    f.picMsg().Move(0, std::max(f.ScaleHeight() - f.picMsg().Height(), 0.0f), f.ScaleWidth());
}

void CRunTimeUI::StartTreeResizing() {
    frmMain& f = mrMain;
    plat::Image& img = f.imgSplitter();
    // The drag picture is half the image's width and 20 twips shorter, never negative.
    f.picSplitter().Move(img.Left(), img.Top(), static_cast<float>(plat::lCLng(img.Width()) / 2),
                         std::max(img.Height() - 20, 0.0f));
    f.picSplitter().SetVisible(true);
    mbResizing = true;
}

void CRunTimeUI::TreeBeingResized(float afX) {
    if (!mbResizing)
        return;
    frmMain& f = mrMain;
    // Brought to the front on every move so it stays above the panels being resized.
    f.picSplitter().ZOrder(0);
    const float fPos = f.imgSplitter().Left() + afX;
    const float fMax = f.Width() - kMinTreeWidth;
    // Only the picture moves, kept between kMinTreeWidth and the window's width minus that
    // minimum; the tree itself is resized in EndTreeResizing.
    if (fPos < kMinTreeWidth)
        f.picSplitter().SetLeft(kMinTreeWidth);
    else if (fPos > fMax)
        f.picSplitter().SetLeft(fMax);
    else
        f.picSplitter().SetLeft(fPos);
    ResizeTypeFrame();
}

void CRunTimeUI::EndTreeResizing(float afLeft) {
    // Does not check mbResizing: the width is applied and the controller told even without a drag
    // in progress.
    int32_t lWidth = plat::lCLng(afLeft);
    SizeTree(lWidth);
    mrMain.picSplitter().SetVisible(false);
    mbResizing = false;
    ResizeTypeFrame();
    rController().EV_ResizeFrmMain(false);
}

// The argument is ignored; every type frame is moved.
void CRunTimeUI::ResizeFrame(plat::Frame*) {
    frmMain& f = mrMain;
    if (f.WindowState() == plat::vbMinimized)
        return;
    plat::TabStrip& tabs = f.TabStrip();
    const float fTop = f.picToolBar().Top() + f.picToolBar().Height();
    const float fLeft = f.imgSplitter().Left() + f.imgSplitter().Width();
    // The tab strip fills the area right of the splitter, below the toolbar and above the message
    // bar.
    tabs.Move(fLeft, fTop, std::max(f.ScaleWidth() - fLeft, 0.0f),
              std::max(f.ScaleHeight() - fTop - f.picMsg().Height(), 0.0f));
    // Frames take the tab strip's client area, capped at kMaxFrameWidth and kMaxFrameHeight.
    const float fWidth =
        static_cast<float>(std::min<int32_t>(plat::lCLng(tabs.ClientWidth()), kMaxFrameWidth));
    const float fHeight =
        static_cast<float>(std::min<int32_t>(plat::lCLng(tabs.ClientHeight()), kMaxFrameHeight));
    for (const auto& pFrame : f.TypeFra())
        pFrame->Move(tabs.ClientLeft(), tabs.ClientTop(), std::max(fWidth, 0.0f),
                     std::max(fHeight, 0.0f));
}

void CRunTimeUI::ResizeTypeFrame() {
    // Passes frame 0, though ResizeFrame lays out all of them.
    ResizeFrame(&mrMain.TypeFra()(0));
}

void CRunTimeUI::ResizeLblMsg() {
    if (!mrMain.IsLoaded())
        return;
    plat::PictureBox& bar = mrMain.picMsg();
    // Inset 50 twips from the left and 100 narrower than the bar, at the bar's full height.
    mrMain.lblMsg().Move(50, 0, std::max(bar.Width() - 100, 0.0f), bar.Height());
}

void CRunTimeUI::ScrollTreeLeft(plat::TreeView& arTree) {
    plat::ScrollTreeToLeft(arTree);
}

// --- Bars

void CRunTimeUI::FillBar(CToolButton& arBar, plat::ControlArray<plat::CommandButton>& arButtons,
                         bool abWrap) {
    arBar.bTwoRowsAllowed(abWrap);
    // Runs from LBound to UBound inclusive, so every button is handed to the bar and shown.
    for (int i = arButtons.LBound(); i <= arButtons.UBound(); ++i) {
        arBar.LoadButtonArray(arButtons(i));
        arButtons(i).SetVisible(true);
    }
}

void CRunTimeUI::MakeACDToolButton() {
    FillBar(mACDBar, mrMain.cmdACD(), true);
}
void CRunTimeUI::MakeTreeExpander() {
    FillBar(mTreeExBar, mrMain.cmdTreeEx(), true);
}
void CRunTimeUI::MakeRoomMover() {
    // The room mover is kept to one row, unlike the other two bars.
    FillBar(mMoveBar, mrMain.cmdMove(), false);
}

void CRunTimeUI::AddButtonToToolBar(plat::CommandButton& arButton) {
    // Adds a single button to the main toolbar.
    mToolBar.LoadButtonArray(arButton);
}

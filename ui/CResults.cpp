/*
 * Builds the table of heat loss and heat gain figures shown under the Results tab and fills it
 * with texts. ResultsGrid turns the frame's size, the screen's twips per pixel and a measured
 * column width into pixel-aligned label positions. The static helpers format loads into a
 * ResultsLabels, and Current gets one from the presenter. CResults needs its calls in order:
 * LoadFrame makes the frame, LoadControls copies the label templates, DrawControls computes a grid
 * and Display fetches texts. Until MakeLabels creates the labels, the last grid and the last texts
 * wait in optional members and are replayed once the labels exist.
 */
#include "ui/CResults.h"

#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Enums.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TabStrip.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"

#include <algorithm>
#include <limits>

namespace {

// Tag given to the frame and to every label loaded into it, including the message label, which is
// tagged after loading.
const QString kTag = QStringLiteral("results");
// The figures' font sizes: the compact grid's and the other's.
constexpr float kSmallFont = 8.0f;
constexpr float kLargeFont = 10.0f;
// Pure blue, as an OLE colour (0x00BBGGRR).
constexpr plat::OleColor kPureBlue = 0x00FF0000;

// A fixed size in twips cut down to whole pixels.
int32_t lSnap(int32_t alTwips, int aiTwipsPerPixel) {
    // A non-positive pixel size counts as 1, so there is never a division by zero. Integer
    // division truncates: 150 twips stays 150 at 15 twips per pixel but becomes 144 at 12 (12.5
    // pixels cut to 12).
    const int32_t lPixel = std::max(aiTwipsPerPixel, 1);
    return (alTwips / lPixel) * lPixel;
}

// Converts integer twips to the floats Move takes, in the order left, top, width, height.
void PlaceLabel(plat::Label* apLabel, int32_t alLeft, int32_t alTop, int32_t alWidth,
                int32_t alHeight) {
    apLabel->Move(static_cast<float>(alLeft), static_cast<float>(alTop),
                  static_cast<float>(alWidth), static_cast<float>(alHeight));
}

} // namespace

// Both origins are 5% of the frame's size, except the compact grid's top, which is 2%; lGridToTwip
// aligns them to pixels. Example at 15 twips per pixel with a label height of 254, normal grid: lH
// = 284, lC = 150, lG = 30 (32 cut to two pixels). Compact grid: lH = 244, lC = 90, lG = 15.
ResultsGrid ResultsGrid::For(double adFrameWidth, double adFrameHeight, bool abLow, int32_t alLblHt,
                             int aiTwipsPerPixelX, int aiTwipsPerPixelY, int16_t aiColumnWidth) {
    ResultsGrid g;
    g.lX0 = CRunTimeUI::lGridToTwip(adFrameWidth, 5, aiTwipsPerPixelX);
    g.lY0 = CRunTimeUI::lGridToTwip(adFrameHeight, abLow ? 2 : 5, aiTwipsPerPixelY);
    g.lH = alLblHt + (abLow ? -10 : 30);
    g.lC = lSnap(abLow ? 100 : 150, aiTwipsPerPixelX);
    g.lG = lSnap(abLow ? 27 : 32, aiTwipsPerPixelY);
    g.lW = aiColumnWidth;
    // Clamped to at least 1 like lSnap's, so a zero pixel size from the screen still gives a
    // usable grid.
    g.lPixelY = std::max(aiTwipsPerPixelY, 1);
    return g;
}

// Example: a caption 1500 twips wide gives lCLng(1800) = 1800, already whole pixels at 15 twips
// per pixel. The clamp keeps the result within int16_t, so a negative width becomes 0 and a huge
// one 32767.
int16_t ResultsGrid::iColumnWidth(double adCaptionWidth, int aiTwipsPerPixelX) {
    const int32_t lWidth = plat::lCLng(1.2 * adCaptionWidth);
    return static_cast<int16_t>(std::clamp<int32_t>(lSnap(lWidth, aiTwipsPerPixelX), 0, 32767));
}

// Values that fit in 32 bits use sFormatLng. Larger ones, such as a gain summed from two large
// components, go through a pattern format via double, with the trailing blank appended by hand to
// match.
QString CResults::sLoad(int64_t allValue) {
    if (allValue >= std::numeric_limits<int32_t>::min() &&
        allValue <= std::numeric_limits<int32_t>::max())
        return plat::sFormatLng(static_cast<int32_t>(allValue), false);
    return plat::sFormatPattern(static_cast<double>(allValue),
                                QStringLiteral("###,###,###,###,###,##0")) +
           QLatin1Char(' ');
}

int64_t CResults::llGain(const CItem& arItem) {
    // Widening the latent value before adding makes the sum in 64 bits, so two values near the
    // 32-bit limit cannot overflow.
    return static_cast<int64_t>(arItem.lVal(lsLatent)) + arItem.lVal(lsSensible);
}

// Example: 2 leading breaks with lines {"A", "B"} give CR LF CR LF A CR LF B. An empty list gives
// only the breaks, and a count below 1 gives none, since QString::repeated then returns an empty
// string.
QString CResults::sMessage(int aiLeadingBreaks, std::initializer_list<const char*> aLines) {
    const QString sBreak = QStringLiteral("\r\n");
    QString s = sBreak.repeated(aiLeadingBreaks);
    bool bFirst = true;
    for (const char* sLine : aLines) {
        // The flag puts a break between lines only, never before the first line or after the last.
        if (!bFirst)
            s += sBreak;
        s += QLatin1String(sLine);
        bFirst = false;
    }
    return s;
}

void CResults::FillComponent(ResultsLabels& arOut, const QString& asName, const CItem& arItem) {
    arOut.sCurName = asName;
    // Loss is formatted as stored; gain goes through llGain so its 64-bit sum is shown whole.
    arOut.sCurLoss = sLoad(arItem.lVal(lsLoss));
    arOut.sCurGain = sLoad(llGain(arItem));
}

void CResults::FillBuilding(ResultsLabels& arOut, const CAppWide& arStore,
                            const std::vector<CResultsRow>& arTable) {
    // Without a Job component the building texts in arOut are left as they were.
    if (const CAppWide::rItem rJob = arStore.rBuildingItem()) {
        arOut.sBldgLoss = sLoad(rJob->lVal(lsLoss));
        arOut.sBldgGain = sLoad(llGain(*rJob));
    }
    // The flag is set even for an empty table. Clearing first keeps rows from an earlier fill from
    // surviving.
    arOut.bCategoriesFilled = true;
    arOut.aCategories.clear();
    arOut.aCategories.reserve(arTable.size());
    for (const CResultsRow& row : arTable) {
        // The cells go in display order, name then gain then loss, which Write copies straight
        // into the category labels by index.
        arOut.aCategories.push_back({row.sName + QStringLiteral("  "),
                                     sLoad(static_cast<int64_t>(row.lLatent) + row.lSensible),
                                     sLoad(row.lLoss)});
    }
}

// Built on first call and kept until the program ends; every caller gets the same frame.
CNoResultsFrame& CNoResultsFrame::rShared() {
    static CNoResultsFrame frame;
    return frame;
}

const CNoResultsPresenter& CNoResultsPresenter::rShared() {
    static const CNoResultsPresenter presenter;
    return presenter;
}

// Only references are stored, so the window, run-time UI, model, presenter and reason string must
// outlive this object.
CResults::CResults(frmMain& arMain, CRunTimeUI& arRunTimeUI, CModel& arModel,
                   const IResultsPresenter& arPresenter, const QString& arNotCalculated)
    : mrMain(arMain), mrRunTimeUI(arRunTimeUI), mrModel(arModel), mrPresenter(arPresenter),
      mrNotCalculated(arNotCalculated) {}

CResults::~CResults() = default;

bool CResults::bThereIsAnError() const {
    return bThereIsAnError(mrModel.rAppWide());
}

// Entries without an item are skipped, and the scan stops at the first item that reports an error.
bool CResults::bThereIsAnError(const CAppWide& arStore) {
    for (const auto& entry : arStore.rBldg().Entries()) {
        if (entry.rItem && entry.rItem->bHasError())
            return true;
    }
    return false;
}

bool CResults::bResultsVisible() const {
    // The frame is on screen only under its own tab: a frame left visible under the
    // panel tab must not take the keys from the panel.
    if (!mpFrame || !mrMain.IsLoaded() || !mpFrame->Visible())
        return false;
    // The Count check keeps Tabs(2) from being asked for when the strip has fewer tabs.
    const plat::TabStrip& tabs = mrMain.TabStrip();
    return tabs.Count() >= 2 && tabs.SelectedItem() == &tabs.Tabs(2);
}

void CResults::LoadFrame() {
    // A second call does nothing, so only one type frame is ever loaded for the results.
    if (mpFrame)
        return;
    plat::Frame& frame = mrRunTimeUI.rLoadTypeFrame();
    mpFrame = &frame;
    frame.SetTag(kTag);
    // Selecting a tab shows the panel frame whose index is the tab's tag.
    mrMain.TabStrip().Tabs(2).SetTag(mrMain.TypeFra().UBound());
    // Shown at once; bResultsVisible still reports false until the Results tab is selected.
    frame.SetVisible(true);
}

void CResults::LoadControls() {
    // Needs LoadFrame first. mbLoaded turns later calls into no-ops, so the templates are copied
    // only once.
    if (!mpFrame || mbLoaded)
        return;
    mbLoaded = true;
    // The labels copy the templates as they stand now: later panels change them.
    mpStepTemplate.reset(
        static_cast<plat::Label*>(mrMain.lblStep().Design().CloneDesign(mpFrame).release()));

    // New plain labels take over the template's look.
    plat::Label& tmpl = mrMain.lblPlain().Design();
    tmpl.SetBackStyle(plat::vbOpaque);
    tmpl.SetBorderStyle(plat::vbFixedSingle);
    tmpl.SetAlignment(plat::vbRightJustify);
    tmpl.SetCaption(QString());
    // The font size here depends only on the screen resolution; ApplyFont later sets the one for
    // the grid actually in use.
    tmpl.SetFontSize(CRunTimeUI::sGetScreenRes() == QLatin1String("Low") ? kSmallFont : kLargeFont);
    mpPlainTemplate.reset(static_cast<plat::Label*>(tmpl.CloneDesign(mpFrame).release()));

    // Later plain labels start from font size 8; the rest of the look stays.
    tmpl.SetFontSize(8.0f);
}

void CResults::MakeLabels() {
    // Needs LoadControls. Since bLabelsMade tests mpMessage, which is set near the end, this body
    // runs once.
    if (!mbLoaded || bLabelsMade())
        return;
    const plat::Label* pStep = mpStepTemplate.get();
    const plat::Label* pPlain = mpPlainTemplate.get();
    const char* const asHeadings[] = {"Component", "Heat Loss (BTUH)", "Heat Gain (BTUH)"};
    // Headings are stored in the order component, loss, gain; Place puts the gain heading in
    // column 1.
    for (size_t i = 0; i < mHeadings.size(); ++i) {
        mHeadings[i] = &mrRunTimeUI.rLoadLbl(mpFrame, kTag, nullptr, pStep);
        mHeadings[i]->SetCaption(QLatin1String(asHeadings[i]));
    }

    // Six plain labels: 0 to 2 are the component's name, loss and gain; 3 is the building caption;
    // 4 and 5 are the building's loss and gain.
    for (plat::Label*& pLine : mLines)
        pLine = &mrRunTimeUI.rLoadLblPlain(mpFrame, kTag, pPlain);
    mLines[0]->SetFontBold(true);
    plat::Label& caption = *mLines[3];
    caption.SetFontBold(true);
    caption.SetCaption(QStringLiteral("Total for building  "));

    // One row of three cells for each row of the results table as it is now. Write copies only as
    // many rows as both the table and the labels have.
    const size_t nRows = mrModel.rClassWides().ResultsTable.size();
    mCategories.assign(nRows, {});
    for (auto& row : mCategories) {
        for (plat::Label*& pCell : row)
            pCell = &mrRunTimeUI.rLoadLblPlain(mpFrame, kTag, pPlain);
    }

    // The message label is made last, so bLabelsMade becomes true only once every other label
    // exists.
    mpMessage = &mrRunTimeUI.rLoadLbl(mpFrame, QString(), nullptr, pStep);
    mpMessage->SetTag(kTag);
    mpMessage->SetFontBold(true);
    mpMessage->SetForeColor(kPureBlue);
    // The template copies are no longer needed once every label has been cloned from them.
    mpStepTemplate.reset();
    mpPlainTemplate.reset();
    // Runs only now that mpMessage is set; it sets the font size and measures miColumnWidth.
    ApplyFont();

    if (mPendingGrid) {
        ResultsGrid g = *mPendingGrid;
        // The pending grid was computed before the width could be measured, so the width ApplyFont
        // just found replaces its own.
        g.lW = miColumnWidth;
        Place(g);
        mPendingGrid.reset();
    }
    // What the labels would hold now: the category texts of the last results and the
    // last message's text stay beneath the later of the two.
    std::optional<ResultsLabels>& rEarlier = mbMessageLast ? mLastWithFigures : mLastWithMessage;
    std::optional<ResultsLabels>& rLater = mbMessageLast ? mLastWithMessage : mLastWithFigures;
    if (rEarlier)
        Write(*rEarlier);
    if (rLater)
        Write(*rLater);
    // Both kept texts are dropped; from now on Display writes straight into the labels.
    mLastWithMessage.reset();
    mLastWithFigures.reset();
}

// Each accessor makes the labels first when it can. Before LoadControls it returns the empty or
// null members.
const std::array<plat::Label*, 3>& CResults::Headings() {
    MakeLabels();
    return mHeadings;
}

const std::array<plat::Label*, 6>& CResults::Lines() {
    MakeLabels();
    return mLines;
}

const std::vector<std::array<plat::Label*, 3>>& CResults::Categories() {
    MakeLabels();
    return mCategories;
}

plat::Label* CResults::MessageLabel() {
    MakeLabels();
    return mpMessage;
}

int16_t CResults::iColumnWidth() {
    MakeLabels();
    return miColumnWidth;
}

// The building caption stands for all figure labels. If its size already matches and a width is
// known, the method returns. Otherwise it resizes every figure label, or on a first call keeps the
// size. It then auto-sizes the caption to measure its text, takes the column width from it and
// turns auto-size off so Place can set the width.
void CResults::ApplyFont() {
    if (!bLabelsMade())
        return;
    const float fSize = mbCompact ? kSmallFont : kLargeFont;
    plat::Label& caption = *mLines[3];
    if (caption.FontSize() != fSize) {
        for (plat::Label* pLine : mLines)
            pLine->SetFontSize(fSize);
        for (auto& row : mCategories) {
            for (plat::Label* pCell : row)
                pCell->SetFontSize(fSize);
        }
    } else if (miColumnWidth > 0) {
        return;
    }
    caption.SetAutoSize(true);
    miColumnWidth = ResultsGrid::iColumnWidth(caption.Width(), plat::Screen::TwipsPerPixelX());
    caption.SetAutoSize(false);
}

void CResults::DrawControls() {
    if (!mbLoaded)
        return;
    const auto grid = [this](bool abCompact) {
        return ResultsGrid::For(mpFrame->Width(), mpFrame->Height(), abCompact,
                                CRunTimeUI::lLblHt(), plat::Screen::TwipsPerPixelX(),
                                plat::Screen::TwipsPerPixelY(), miColumnWidth);
    };
    // A short frame takes the compact grid, as a "Low" screen does, so that every row
    // shows whole.
    const int iRows = static_cast<int>(mrModel.rClassWides().ResultsTable.size());
    // Example: on a medium screen, if the normal grid's last category row would end below the
    // frame's height, the compact grid is taken anyway.
    mbCompact = CRunTimeUI::sGetScreenRes() == QLatin1String("Low") ||
                grid(false).lBottom(iRows) > mpFrame->Height();
    // ApplyFont runs before the final grid is built because it may change miColumnWidth.
    ApplyFont();
    ResultsGrid g = grid(mbCompact);
    g.lW = miColumnWidth;
    // Before the labels exist, the grid is kept and MakeLabels applies it later.
    if (bLabelsMade())
        Place(g);
    else
        mPendingGrid = g;
}

void CResults::Place(const ResultsGrid& g) {
    // Columns: 0 names, 1 heat gain, 2 heat loss.
    auto cell = [&g](plat::Label* apLabel, int aiColumn, int32_t alTop) {
        PlaceLabel(apLabel, g.lColumnLeft(aiColumn), alTop, g.lW, g.lH);
    };
    // Headings and lines are stored name, loss, gain but shown name, gain, loss, so index 2 goes
    // in column 1 and index 1 in column 2.
    cell(mHeadings[0], 0, g.lLineTop(0));
    cell(mHeadings[2], 1, g.lLineTop(0));
    cell(mHeadings[1], 2, g.lLineTop(0));
    for (int iLine = 1; iLine <= 2; ++iLine) {
        const int iFirst = (iLine - 1) * 3; // name, loss, gain
        cell(mLines[iFirst], 0, g.lLineTop(iLine));
        cell(mLines[iFirst + 2], 1, g.lLineTop(iLine));
        cell(mLines[iFirst + 1], 2, g.lLineTop(iLine));
    }
    // Category cells are already stored in column order, so they are placed by index.
    for (size_t k = 0; k < mCategories.size(); ++k) {
        const int32_t lTop = g.lCategoryTop(static_cast<int>(k));
        for (int iColumn = 0; iColumn < 3; ++iColumn)
            cell(mCategories[k][iColumn], iColumn, lTop);
    }
    // The message covers the gain and loss columns of the category rows.
    const auto n = static_cast<int32_t>(mCategories.size());
    // Example with three category rows, lH 284 and lG 30: height 3 * 284 + 2 * 30 = 912. The width
    // spans two columns and the gap between them. With no category rows it is one row high.
    PlaceLabel(mpMessage, g.lColumnLeft(1), g.lCategoryTop(0), 2 * g.lW + g.lC,
               n > 0 ? n * g.lH + (n - 1) * g.lG : g.lH);
    // Brought to the front so that, when shown, it covers the category cells beneath it.
    mpMessage->ZOrder(0);
}

std::optional<ResultsLabels> CResults::Current() const {
    std::optional<ResultsLabels> labels = mrPresenter.Present(
        mrModel.rAppWide(), mrModel.rClassWides().ResultsTable, mrMain.rSelectedObjInTree());
    // A calculation that could not finish shows why instead of any load, once both
    // components are there.
    if (labels && !mrNotCalculated.isEmpty() && !labels->bMessageVisible) {
        labels = ResultsLabels();
        labels->sMessage = mrNotCalculated;
        labels->bMessageVisible = true;
    }
    return labels;
}

void CResults::Display() {
    if (!mbLoaded)
        return;
    // The frame on screen for the first time: its labels are needed now.
    if (!bLabelsMade() && bResultsVisible())
        MakeLabels();
    std::optional<ResultsLabels> labels = Current();
    // When the presenter gives nothing, neither the labels nor the kept texts change.
    if (!labels)
        return;
    if (bLabelsMade()) {
        Write(*labels);
        return;
    }
    // Before the labels exist, the texts are kept by kind and the latest kind is noted, so
    // MakeLabels replays them in the right order.
    mbMessageLast = labels->bMessageVisible;
    (mbMessageLast ? mLastWithMessage : mLastWithFigures) = std::move(*labels);
}

void CResults::Write(const ResultsLabels& labels) {
    // The component and building lines are written in both cases. A visible message leaves the
    // category captions unchanged beneath it. Otherwise the message is hidden and as many category
    // rows as both sides have are copied.
    mLines[4]->SetCaption(labels.sBldgLoss);
    mLines[5]->SetCaption(labels.sBldgGain);
    mLines[0]->SetCaption(labels.sCurName);
    mLines[1]->SetCaption(labels.sCurLoss);
    mLines[2]->SetCaption(labels.sCurGain);
    if (labels.bMessageVisible) {
        mpMessage->SetCaption(labels.sMessage);
        mpMessage->SetVisible(true);
        return;
    }
    mpMessage->SetVisible(false);
    const size_t n = std::min(labels.aCategories.size(), mCategories.size());
    for (size_t k = 0; k < n; ++k) {
        for (size_t c = 0; c < 3; ++c)
            mCategories[k][c]->SetCaption(labels.aCategories[k][c]);
    }
}

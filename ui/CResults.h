#pragma once
// The results frame behind the tab strip's Results tab, one object for the run: a table
// of three columns (component, heat gain, heat loss, BTUH) with a line for the component
// selected in the tree, a line for the building and a line per load category, or, while
// results are not available, a message that says why.
//
// The frame is made at start-up (LoadFrame). Its labels belong with the Job panel's
// controls (LoadControls, laid out by DrawControls) but are made only when first needed:
// when the frame first shows under its tab, or when code asks for them. Until then the
// frame keeps what they would have been made from (a hidden copy of each label template
// as it stood when the Job panel was loaded), where they would have been laid out, and
// what Display would have written into them, so that they look and read the same as if
// they had been made with the Job panel. Display refreshes the texts and is called by the
// controller on the Results tab click and after Change, Change All, Move and Rotate. What
// the labels say is decided by the program's presenter (IResultsPresenter); under the
// null presenter (CNoResultsPresenter) Display changes nothing. The frame has one category
// row per row of the model's results table.

#include "ui/IResultsFrame.h"
#include "ui/IResultsPresenter.h"
#include "ui/IWindowCommands.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class CAppWide;
class CItem;
class CModel;
class CRunTimeUI;
class frmMain;

namespace plat {
class Frame;
class Label;
} // namespace plat

// Where every label of the frame goes, in twips; computed from the frame's size at each
// layout.
struct ResultsGrid {
    int32_t lX0 = 0;     // left edge
    int32_t lY0 = 0;     // top edge
    int32_t lH = 0;      // row height
    int32_t lC = 0;      // column gap
    int32_t lG = 0;      // row gap unit
    int32_t lW = 0;      // column width
    int32_t lPixelY = 1; // twips per pixel down

    // Rows: 0 headings, 1 current component, 2 building; categories by index. Each row
    // steps down by its pitch rounded to whole pixels, so the rows on screen lie evenly
    // (a pitch of 20.9 pixels would give steps of 20 and 21).
    int32_t lColumnLeft(int aiColumn) const { return lX0 + aiColumn * (lW + lC); }
    int32_t lLineTop(int aiLine) const { return lY0 + aiLine * lWholePixels(lH + 3 * lG); }
    int32_t lCategoryTop(int aiRow) const { return lLineTop(3) + aiRow * lWholePixels(lH + lG); }
    // The foot of the last of aiRows category rows (of the building line without any).
    int32_t lBottom(int aiRows) const {
        return (aiRows > 0 ? lCategoryTop(aiRows - 1) : lLineTop(2)) + lH;
    }
    int32_t lWholePixels(int32_t alTwips) const {
        const int32_t lPixel = lPixelY > 0 ? lPixelY : 1;
        return (alTwips + lPixel / 2) / lPixel * lPixel;
    }

    // aiTwipsPerPixelX/Y: the screen's; abLow: the compact grid of a "Low" screen.
    static ResultsGrid For(double adFrameWidth, double adFrameHeight, bool abLow, int32_t alLblHt,
                           int aiTwipsPerPixelX, int aiTwipsPerPixelY, int16_t aiColumnWidth);
    // The column width from the auto-sized width of the building caption: 1.2 times, to
    // the nearest twip, cut down to whole pixels.
    static int16_t iColumnWidth(double adCaptionWidth, int aiTwipsPerPixelX);
};

class CResults : public IResultsFrame, public IResultsView {
public:
    // arPresenter: the program's (not owned). arNotCalculated: why the last calculation
    // could not finish, as the controller keeps it (empty when it finished); the reason
    // then shows instead of any load.
    CResults(frmMain& arMain, CRunTimeUI& arRunTimeUI, CModel& arModel,
             const IResultsPresenter& arPresenter, const QString& arNotCalculated);
    // The reason is kept by reference, so a temporary one is refused.
    CResults(frmMain&, CRunTimeUI&, CModel&, const IResultsPresenter&, QString&&) = delete;
    ~CResults() override;
    CResults(const CResults&) = delete;
    CResults& operator=(const CResults&) = delete;

    // The frame (null before LoadFrame): the tab-strip handler, the key filter and the
    // tutorial compare the selected tab's frame with it.
    plat::Frame* rResFrame() const { return mpFrame; }
    // True when a component of the open job has an error (warnings do not count).
    bool bThereIsAnError() const;
    static bool bThereIsAnError(const CAppWide& arStore);
    // Refreshes the texts for the job and the tree's selected node. Needs LoadControls.
    // Makes the labels when the frame shows for the first time.
    void Display();
    // IResultsFrame: lays the labels out at the frame's current size (before they are
    // made: remembers where they go); readies them, once. The grid is the compact one of
    // a "Low" screen there, and wherever the frame is too short for every row of the other
    // (as the panels close up in a short window); the compact grid's figures are in the
    // small font.
    void DrawControls() override;
    void LoadControls() override;
    // Makes the frame, a new panel frame tagged "results", and writes its index into the
    // Results tab's tag. Once, at start-up, after the tab exists.
    void LoadFrame() override;
    // IResultsView: the frame is on screen (visible, its tab selected).
    bool bResultsVisible() const override;

    // What every presenter writes the same way.
    // A load with thousands separators and one trailing blank, "0 " for zero; a gain
    // beyond 32 bits still shows its value.
    static QString sLoad(int64_t allValue);
    // A component's heat gain: latent plus sensible, summed without overflow.
    static int64_t llGain(const CItem& arItem);
    // A not-available text: aiLeadingBreaks line breaks (CR LF) that set it lower in its
    // box, then the lines joined by CR LF, with no break after the last.
    static QString sMessage(int aiLeadingBreaks, std::initializer_list<const char*> aLines);
    // The component line: asName, the component's loss and its gain.
    static void FillComponent(ResultsLabels& arOut, const QString& asName, const CItem& arItem);
    // The results proper: the building line from the Job component (empty without one)
    // and, per row of the table, its name and two blanks, its gain and its loss.
    static void FillBuilding(ResultsLabels& arOut, const CAppWide& arStore,
                             const std::vector<CResultsRow>& arTable);

    // The labels, for the tests and the layout: headings "Component", "Heat Loss (BTUH)",
    // "Heat Gain (BTUH)"; the lines (name, loss, gain; building caption, loss, gain); the
    // categories (name, gain, loss per row); the message. Asking makes them (after
    // LoadControls; empty before).
    const std::array<plat::Label*, 3>& Headings();
    const std::array<plat::Label*, 6>& Lines();
    const std::vector<std::array<plat::Label*, 3>>& Categories();
    plat::Label* MessageLabel();
    int16_t iColumnWidth();
    // Whether the labels have been made.
    bool bLabelsMade() const { return mpMessage != nullptr; }
    // Whether the last layout took the compact grid.
    bool bCompact() const { return mbCompact; }

private:
    // Makes the labels from the kept templates, lays them out where the last DrawControls
    // put them and writes what Display last wrote; once, after LoadControls.
    void MakeLabels();
    void Place(const ResultsGrid& arGrid);
    // The figures' font for the grid in use (the small one for the compact grid), and the
    // column width measured in it.
    void ApplyFont();
    // The texts Display writes now; none when the presenter leaves the labels alone.
    std::optional<ResultsLabels> Current() const;
    void Write(const ResultsLabels& arLabels);

    frmMain& mrMain;
    CRunTimeUI& mrRunTimeUI;
    CModel& mrModel;
    const IResultsPresenter& mrPresenter;
    const QString& mrNotCalculated;
    plat::Frame* mpFrame = nullptr;
    std::array<plat::Label*, 3> mHeadings{};
    std::array<plat::Label*, 6> mLines{};
    std::vector<std::array<plat::Label*, 3>> mCategories;
    plat::Label* mpMessage = nullptr;
    int16_t miColumnWidth = 0;
    bool mbCompact = false;

    // Until the labels are made: the templates they copy, kept as they stood when the Job
    // panel was loaded (later panels change the arrays' own templates); the last layout
    // asked for (its column width is known only with the labels); the last texts written
    // with the message and without it (the category texts stay under a message), and
    // which came last.
    bool mbLoaded = false;
    std::unique_ptr<plat::Label> mpPlainTemplate;
    std::unique_ptr<plat::Label> mpStepTemplate;
    std::optional<ResultsGrid> mPendingGrid;
    std::optional<ResultsLabels> mLastWithMessage;
    std::optional<ResultsLabels> mLastWithFigures;
    bool mbMessageLast = false;
};

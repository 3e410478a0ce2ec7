#pragma once
// The results frame behind the tab strip's Results tab, one object for the run: a table
// of three columns (component, heat gain, heat loss, BTUH) with a line for the component
// selected in the tree, a line for the building and a line per load category, or, while
// results are not available, a message that says why.
//
// The frame is made at start-up (LoadFrame); its labels are made with the Job panel's
// controls (LoadControls) and laid out with them (DrawControls); Display refreshes the
// texts and is called by the controller on the Results tab click and after Change,
// Change All, Move and Rotate. What the labels say is decided by the program's installed
// presenter (IResultsPresenter); without one Display changes nothing. The frame has one
// category row per row of the model's results table.

#include "ui/IResultsFrame.h"
#include "ui/IResultsPresenter.h"
#include "ui/IWindowCommands.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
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
    int32_t lX0 = 0; // left edge
    int32_t lY0 = 0; // top edge
    int32_t lH = 0;  // row height
    int32_t lC = 0;  // column gap
    int32_t lG = 0;  // row gap unit
    int32_t lW = 0;  // column width

    // Rows: 0 headings, 1 current component, 2 building; categories by index.
    int32_t lColumnLeft(int aiColumn) const { return lX0 + aiColumn * (lW + lC); }
    int32_t lLineTop(int aiLine) const { return lY0 + aiLine * (lH + 3 * lG); }
    int32_t lCategoryTop(int aiRow) const { return lLineTop(3) + aiRow * (lH + lG); }

    // aiTwipsPerPixelX/Y: the screen's; abLow: a "Low" screen.
    static ResultsGrid For(double adFrameWidth, double adFrameHeight, bool abLow, int32_t alLblHt,
                           int aiTwipsPerPixelX, int aiTwipsPerPixelY, int16_t aiColumnWidth);
    // The column width from the auto-sized width of the building caption: 1.2 times, to
    // the nearest twip, cut down to whole pixels.
    static int16_t iColumnWidth(double adCaptionWidth, int aiTwipsPerPixelX);
};

class CResults : public IResultsFrame, public IResultsView {
public:
    CResults(frmMain& arMain, CRunTimeUI& arRunTimeUI, CModel& arModel);
    CResults(const CResults&) = delete;
    CResults& operator=(const CResults&) = delete;

    // The program's presenter (not owned; null: Display changes nothing).
    void SetPresenter(const IResultsPresenter* apPresenter) { mpPresenter = apPresenter; }

    // The frame (null before LoadFrame): the tab-strip handler, the key filter and the
    // tutorial compare the selected tab's frame with it.
    plat::Frame* rResFrame() const { return mpFrame; }
    // True when a component of the open job has an error (warnings do not count).
    bool bThereIsAnError() const;
    static bool bThereIsAnError(const CAppWide& arStore);
    // Refreshes the texts for the job and the tree's selected node. Needs LoadControls.
    void Display();
    // IResultsFrame: lays the labels out at the frame's current size; makes them, once.
    void DrawControls() override;
    void LoadControls() override;
    // Makes the frame, a new panel frame tagged "results", and writes its index into the
    // Results tab's tag. Once, at start-up, after the tab exists.
    void LoadFrame() override;
    // IResultsView: the frame is on screen (visible, its tab selected).
    bool bResultsVisible() const override;
    // Where the frame learns why the last calculation could not finish (the controller);
    // the reason then shows instead of any load.
    void SetNotCalculatedSource(std::function<QString()> aSource) {
        mNotCalculated = std::move(aSource);
    }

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
    // categories (name, gain, loss per row); the message.
    const std::array<plat::Label*, 3>& Headings() const { return mHeadings; }
    const std::array<plat::Label*, 6>& Lines() const { return mLines; }
    const std::vector<std::array<plat::Label*, 3>>& Categories() const { return mCategories; }
    plat::Label* MessageLabel() const { return mpMessage; }
    int16_t iColumnWidth() const { return miColumnWidth; }

private:
    std::function<QString()> mNotCalculated;
    frmMain& mrMain;
    CRunTimeUI& mrRunTimeUI;
    CModel& mrModel;
    const IResultsPresenter* mpPresenter = nullptr;
    plat::Frame* mpFrame = nullptr;
    std::array<plat::Label*, 3> mHeadings{};
    std::array<plat::Label*, 6> mLines{};
    std::vector<std::array<plat::Label*, 3>> mCategories;
    plat::Label* mpMessage = nullptr;
    int16_t miColumnWidth = 0;
};

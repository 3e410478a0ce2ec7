// The panel kit both programs build their screen halves on, run with a small second
// edition (three types numbered from 0, like the commercial program) and no residential
// object: frames per type, the fill guard, screen transfer by table, the temperature-
// difference widget with the program's caption, the area-panel layout and the results
// frame with an installed presenter.

#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Edition.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "ui/AreaPanelLayout.h"
#include "ui/CArea.h"
#include "ui/CCleaner.h"
#include "ui/CItemScreen.h"
#include "ui/CPerimeter.h"
#include "ui/CResults.h"
#include "ui/CRunTimeUI.h"
#include "ui/CTempDiff.h"
#include "ui/frmMain.h"
#include "ui/IPanelBuilder.h"
#include "ui/PanelContext.h"
#include "ui/PanelFrames.h"
#include "ui/PanelGrid.h"
#include "ui/ScreenTransfer.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Type codes of the small edition. They also index aTypeRows, so they must stay within 0 to 2, the
// range iFirstType to iLastType covers.
constexpr int kCeiling = 0;
constexpr int kJob = 1;
constexpr int kWall = 2;

// The type rows are sized to three and filled by code, so a code outside 0 to 2 would index past
// the vector. The area widget is turned on for Ceiling, with its compass hidden, and for Wall,
// with it enabled, and left off for Job.
Edition SmallEdition() {
    Edition e;
    e.sAppName = "SmallPanelKit";
    e.iFirstType = 0;
    e.iLastType = 2;
    e.codes.iCeiling = kCeiling;
    e.codes.iJob = kJob;
    e.codes.iWall = kWall;
    e.asTypeKeys = {"Ceiling", "Job", "Wall"};
    e.aTypeRows.resize(3);
    e.aTypeRows[kCeiling] = EditionTypeRow{"Ceiling", false, 1, 7, 4, 3, 0, true};
    e.aTypeRows[kJob] = EditionTypeRow{"Job", true, 10, 0, 0, 6, 0, false};
    e.aTypeRows[kWall] = EditionTypeRow{"Wall", false, 2, 4, 5, 3, 0, true};
    e.ShowAreaWidget(kCeiling, true, EditionAreaWidget::Compass::Hidden);
    e.ShowAreaWidget(kWall, false, EditionAreaWidget::Compass::Enabled);
    e.aiTypeOrder = {kJob, kWall, kCeiling};
    e.asResultNames = {"Walls", "Ceilings"};
    return e;
}

// Records what the controller is told while a panel is filled.
struct Signals : IEditSignals {
    // Both flags start true, so a fill that turns them off and then back on ends with true again.
    // The fill-guard test can only catch the off state from inside the fill.
    bool bRedAllowed = true;
    bool bEqualsAllowed = true;
    int iEdits = 0;
    void bACDRedEnabled(bool abRHS) override { bRedAllowed = abRHS; }
    void bEqualsRedEnabled(bool abRHS) override { bEqualsAllowed = abRHS; }
    // Counts each AdjustRedACD call, whatever the argument.
    void AdjustRedACD(bool) override { ++iEdits; }
};

// Builds one text box per type in the type's frame and records the calls.
struct Builder : IPanelBuilder {
    // Counts real builds and every layout per type, so the tests can tell a rebuild from a second
    // layout.
    CRunTimeUI& rUI;
    // Must be set before the first LoadControls. The fixture points it at the screen half's frame
    // for the type, so each box lands in that type's frame.
    std::function<plat::Frame*(int)> frameOf;
    std::map<int, int> loads, draws;
    std::map<int, plat::TextBox*> boxes;
    explicit Builder(CRunTimeUI& arUI) : rUI(arUI) {}
    void LoadControls(int32_t aiType) override {
        // Returns before counting once the type has a box, so loads stays at 1 however often the
        // kit asks. The lifecycle test expects exactly that.
        if (boxes.count(aiType))
            return;
        ++loads[aiType];
        boxes[aiType] = &rUI.rLoadTxt(frameOf(aiType), QStringLiteral("Box"));
    }
    // Counts every call with no guard. The ceiling's three fills and layouts in the lifecycle test
    // give 3.
    void DrawControls(int32_t aiType) override { ++draws[aiType]; }
    // Reads the boxes map rather than loads, so a type counts as built only once its box exists.
    bool bLoaded(int32_t aiType) const override { return boxes.count(aiType) > 0; }
};

// A screen half written on the kit: the type's name in its box, through a table.
class SmallScreen : public CItemScreen {
public:
    // Keeps the builder as its own concrete type so the transfer table can reach the box made for
    // each type.
    SmallScreen(frmMain& arMain, CRunTimeUI& arUI, const Edition& arEdition, PanelFrames& arFrames,
                Builder& arBuilder, IEditSignals& arSignals, const CCleaner& arCleaner,
                CArea& arArea)
        : CItemScreen(arMain, arUI, arEdition, arFrames, arBuilder, arSignals, arCleaner, arArea),
          mrBuilder(arBuilder) {}
    // Runs inside every fill, after the box is written.
    std::function<void(CItem&)> duringFill;
    // Counts how often the kit asks for a table. The kept-table test expects one for the wall
    // across two fills and a read.
    int iTablesMade = 0;
    // Counts AfterFill calls, including those after a fill that threw.
    int iFillsEnded = 0;

    void EV_LstClick(CItem&, plat::Control&) override {}
    void SetTheFocus(CItem&) override {}
    QString sSelectedText(CItem&, const QString&) override { return {}; }

private:
    // The text row comes first, so duringFill runs after slot 0 is written, in table order.
    // boxes[aiType] would insert a null entry for a type with no box. The kit must therefore ask
    // for the table only once the panel is built, which the kept-table test checks.
    ScreenTransfer::Table MakeTransferTable(int aiType) override {
        ++iTablesMade;
        return {ScreenTransfer::Text(0, mrBuilder.boxes[aiType]), ScreenTransfer::Step(
                                                                      [this](CItem& arItem) {
                                                                          if (duringFill)
                                                                              duringFill(arItem);
                                                                      },
                                                                      nullptr)};
    }
    // The fill-guard test expects this to run once per fill, including the fill that throws.
    void AfterFill() override { ++iFillsEnded; }
    CitySet DesignCitySet() override { return {}; }
    void CitySetShown(const CityDesignData&) override {}

    Builder& mrBuilder;
};

class PanelKit : public ::testing::Test {
protected:
    // The form is installed with the run-time UI as its layout and then loaded. The tab strip is
    // padded to two tabs, keyed from 1, so Tabs(1) exists for the tab checks.
    PanelKit() {
        form.Install({.rLayout = ui});
        form.Load();
        builder.frameOf = [this](int aiType) { return screen.CWrFrame(aiType); };
        plat::TabStrip& tabs = form.TabStrip();
        while (tabs.Count() < 2)
            tabs.Add(tabs.Count() + 1, QString(), QStringLiteral("tab"));
    }
    // Undoes the constructor in reverse: uninstall, then unload.
    ~PanelKit() override {
        form.Uninstall();
        form.Unload();
    }
    std::unique_ptr<CItem> Item(int aiType, const QString& asName) {
        // The key is "L" plus the type number. The name goes into text slot 0, the slot
        // SmallScreen's table shows in the type's box.
        auto p = std::make_unique<CItem>(model, aiType, QStringLiteral("L%1").arg(aiType));
        p->SetsProps(0, asName);
        return p;
    }

    // Declared first, so the metrics are in place before any member below measures and stay in
    // place until they are gone. It gives 15 twips per pixel.
    plat::ScreenOverride screenMetrics{15, 1400, 1000};
    // Members are built in declaration order. The edition comes before the model, form and UI that
    // take it, and the builder comes before the screen that takes a reference to it.
    const Edition edition = SmallEdition();
    CModel model{edition};
    frmMain form{edition};
    CRunTimeUI ui{form, edition};
    CCleaner cleaner;
    Signals editSignals;
    Builder builder{ui};
    PanelFrames frames{edition};
    // The screen half's area widget shows on no type (its edition has no area rows): each
    // showing only hides it, and it never makes its controls, so the frames and boxes of
    // the kit are all the window holds.
    const Edition noAreaTypes;
    CArea screenArea{form, ui, cleaner, noAreaTypes};
    // Declared last because it holds references to every member above.
    SmallScreen screen{form, ui, edition, frames, builder, editSignals, cleaner, screenArea};
};

// A type has no frame until its first fill with the needs-redraw flag set.
TEST_F(PanelKit, OneFramePerTypeOfTheEditionMadeOnItsFirstShowing) {
    EXPECT_EQ(screen.CWrFrame(kCeiling), nullptr);
    auto ceiling = Item(kCeiling, "Roof");
    auto wall = Item(kWall, "North");
    model.rClassWides().SetCWbNeedsRedraw(kCeiling, true);
    model.rClassWides().SetCWbNeedsRedraw(kWall, true);
    screen.XferMyDataToScreen(*ceiling);
    screen.XferMyDataToScreen(*wall);
    plat::Frame* pCeiling = screen.CWrFrame(kCeiling);
    plat::Frame* pWall = screen.CWrFrame(kWall);
    ASSERT_NE(pCeiling, nullptr);
    ASSERT_NE(pWall, nullptr);
    EXPECT_NE(pCeiling, pWall);
    EXPECT_EQ(builder.boxes[kWall]->GetContainer(), pWall);
    EXPECT_EQ(builder.boxes[kWall]->Text(), "North");
    // The tab names the type, shows its frame, and marks a component of the job.
    EXPECT_EQ(form.TabStrip().Tabs(1).Tag().toInt(), pWall->Index());
    EXPECT_EQ(form.TabStrip().Tabs(1).Image(), "CheckMark");

    // Shown again and laid out again: the same frame, the panel built once.
    model.rClassWides().SetCWbNeedsRedraw(kCeiling, true);
    // Second fill of the ceiling with its flag set, then one explicit layout. With the first fill
    // that makes three layouts but still one build.
    screen.XferMyDataToScreen(*ceiling);
    screen.DrawFrame(*ceiling);
    EXPECT_EQ(screen.CWrFrame(kCeiling), pCeiling);
    EXPECT_EQ(builder.loads[kCeiling], 1);
    EXPECT_EQ(builder.draws[kCeiling], 3);
    EXPECT_EQ(builder.boxes[kCeiling]->Text(), "Roof");

    // Codes outside the edition have no frame; a type never shown has none yet.
    for (int type : {-1, 3, 16})
        EXPECT_EQ(screen.CWrFrame(type), nullptr) << type;
    // Job was never filled, so it has no frame even though it is a valid code.
    EXPECT_EQ(screen.CWrFrame(kJob), nullptr);
}

// Inside the first fill both flags are off, so seen records false. The second fill throws before
// pushing anything, so seen keeps its single entry. Yet both flags end true, so the kit restores
// them on the throwing path too.
TEST_F(PanelKit, AFillNeverMarksAnEditEvenWhenItFails) {
    auto wall = Item(kWall, "North");
    model.rClassWides().SetCWbNeedsRedraw(kWall, true);
    std::vector<bool> seen;
    screen.duringFill = [&](CItem&) {
        seen.push_back(editSignals.bRedAllowed || editSignals.bEqualsAllowed);
    };
    screen.XferMyDataToScreen(*wall);
    screen.duringFill = [&](CItem&) { throw std::runtime_error("list refill failed"); };
    EXPECT_THROW(screen.XferMyDataToScreen(*wall), std::runtime_error);
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_TRUE(editSignals.bRedAllowed);
    EXPECT_TRUE(editSignals.bEqualsAllowed);
    // The program's step after a fill ran after both, the failed one too.
    EXPECT_EQ(screen.iFillsEnded, 2);
}

// Reading before the panel is built leaves the stored name and asks for no table. After the first
// fill, the same table serves the read of "South" and the fill of another wall item, so
// iTablesMade stays at 1.
TEST_F(PanelKit, ATypesTransferTableIsMadeOnceItsPanelIsBuiltAndKept) {
    auto wall = Item(kWall, "North");
    // Not built yet: nothing read, no table made.
    screen.UpdateMeFromScreen(*wall);
    EXPECT_EQ(screen.iTablesMade, 0);
    EXPECT_EQ(wall->sProps(0), "North");

    model.rClassWides().SetCWbNeedsRedraw(kWall, true);
    screen.XferMyDataToScreen(*wall);
    builder.boxes[kWall]->SetText(QStringLiteral("South"));
    screen.UpdateMeFromScreen(*wall);
    EXPECT_EQ(wall->sProps(0), "South");
    auto other = Item(kWall, "East");
    screen.XferMyDataToScreen(*other);
    EXPECT_EQ(builder.boxes[kWall]->Text(), "East");
    EXPECT_EQ(screen.iTablesMade, 1);
}

// "72.5" gives 72 and "73.5" gives 74, so halves round to the even neighbour. "32767.5" rounds up
// to 32768, past the 16-bit top, so it gives no value. So do empty, blank and non-numeric text.
TEST(ItemScreenNumbers, SixteenBitWholeNumbersHalvesToEven) {
    const std::pair<const char*, std::optional<int32_t>> cases[] = {{"72", 72},
                                                                    {"72.5", 72},
                                                                    {"73.5", 74},
                                                                    {"-25", -25},
                                                                    {"1,200", 1200},
                                                                    {"32767", 32767},
                                                                    {"32767.5", std::nullopt},
                                                                    {"-32768", -32768},
                                                                    {"40000", std::nullopt},
                                                                    {"", std::nullopt},
                                                                    {"  ", std::nullopt},
                                                                    {"hot", std::nullopt}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CItemScreen::iNumber16(QString::fromLatin1(text)), value) << text;
}

TEST_F(PanelKit, SelectingByItemDataFallsBackToTheFirstEntry) {
    // On an empty list, selection stays at -1 rather than falling back.
    plat::Frame& frame = ui.rLoadTypeFrame();
    plat::ListBox& list = ui.rLoadCtl(&frame, QString());
    CItemScreen::SelectListByItemData(list, 20);
    EXPECT_EQ(list.ListIndex(), -1); // no entries: no selection
    for (int32_t id : {10, 20, 30}) {
        list.AddItem(QString::number(id));
        list.SetItemData(list.NewIndex(), id);
    }
    const std::pair<int32_t, int> cases[] = {{20, 1}, {30, 2}, {10, 0}, {99, 0}};
    for (const auto& [id, index] : cases) {
        // The list is preselected at 2 - index, so a call that left a stale selection would fail.
        // An id of 99 is not found and falls back to index 0.
        list.SetListIndex(2 - index);
        CItemScreen::SelectListByItemData(list, id);
        EXPECT_EQ(list.ListIndex(), index) << id;
    }
}

// Each kind of row: what the panel shows for a stored value, and what a typed text
// stores.
TEST_F(PanelKit, TransferRowsShowAndReadTheirSlots) {
    using namespace ScreenTransfer;
    // The box and combo are reset to "unchanged" before each case. A row that writes nothing, like
    // slot 5 the item lacks, then shows that text. The same wall item is reused, so each case
    // stores its own slot first.
    plat::Frame& frame = ui.rLoadTypeFrame();
    plat::TextBox& box = ui.rLoadTxt(&frame, QString());
    plat::ComboBox& combo = ui.rLoadCmb(&frame, QString());
    auto wall = Item(kWall, "North"); // two texts, four whole numbers, five decimals

    struct Case {
        const char* what;
        Row row;
        std::function<void(CItem&)> store;
        QString shown;
        QString typed;
        std::function<bool(const CItem&)> stored;
    };
    const Case cases[] = {
        {"whole, blank for zero", Whole(1, &combo, true), [](CItem& i) { i.SetiProps(1, 0); }, "",
         "1,200 ", [](const CItem& i) { return i.iProps(1) == 1200; }},
        {"whole", Whole(1, &box, false), [](CItem& i) { i.SetiProps(1, 0); }, "0 ", "2.5",
         [](const CItem& i) { return i.iProps(1) == 2; }},
        {"whole, no number", Whole(1, &box, false), [](CItem& i) { i.SetiProps(1, 7); }, "7 ",
         "lots", [](const CItem& i) { return i.iProps(1) == 0; }},
        {"16-bit", Whole16(2, &box), [](CItem& i) { i.SetiProps(2, 72); }, "72 ", "72.5",
         [](const CItem& i) { return i.iProps(2) == 72; }},
        {"16-bit out of range keeps", Whole16(2, &box), [](CItem& i) { i.SetiProps(2, 95); }, "95 ",
         "40000", [](const CItem& i) { return i.iProps(2) == 95; }},
        {"16-bit empty keeps", Whole16(2, &box), [](CItem& i) { i.SetiProps(2, -25); }, "-25 ", "",
         [](const CItem& i) { return i.iProps(2) == -25; }},
        {"decimal", Decimal2(4, &box), [](CItem& i) { i.SetfVal(4, 0.35f); }, ".35 ", "",
         [](const CItem& i) { return i.fValStored(4) == 0.0f; }},
        {"text", Text(1, &combo), [](CItem& i) { i.SetsProps(1, "Newville"); }, "Newville",
         "Oldtown", [](const CItem& i) { return i.sProps(1) == "Oldtown"; }},
        {"text slot the item lacks", Text(5, &box), [](CItem&) {}, "unchanged", "typed",
         [](const CItem& i) { return i.iSPropsCount() == 2; }},
        {"read only when",
         ReadWhen(Whole(3, &box, false), [](const CItem& i) { return i.iProps(0) == 9; }),
         [](CItem& i) { i.SetiProps(3, 5); }, "5 ", "6",
         [](const CItem& i) { return i.iProps(3) == 5; }},
    };
    // Whole rows show a trailing space and read "1,200 " as 1200 and "2.5" as 2. Text that is not
    // a number stores 0. A 16-bit row keeps the old value for "40000" or empty text. An empty
    // decimal stores 0. The ReadWhen predicate fails for this item, so 5 is shown but the typed 6
    // is never read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.SetText("unchanged");
        combo.SetText("unchanged");
        c.store(*wall);
        Fill({c.row}, *wall, cleaner);
        EXPECT_EQ(sText(c.row.text), c.shown);
        SetText(c.row.text, c.typed);
        Read({c.row}, *wall, cleaner);
        EXPECT_TRUE(c.stored(*wall));
    }
}

TEST_F(PanelKit, ListRowsSelectAndReadPositionsAndItemData) {
    using namespace ScreenTransfer;
    // Each entry's item data equals its shown number, so the positions 0, 1 and 2 carry 50, 55 and
    // 60.
    plat::Frame& frame = ui.rLoadTypeFrame();
    plat::ListBox& list = ui.rLoadCtl(&frame, QString());
    for (int32_t id : {50, 55, 60}) {
        list.AddItem(QString::number(id));
        list.SetItemData(list.NewIndex(), id);
    }
    auto wall = Item(kWall, "North");
    const Table data = {ItemData(0, &list)};
    const Table position = {Position(0, &list)};
    const struct {
        const Table* table;
        int32_t stored;
        int shownIndex;
        int32_t readBack;
    } cases[] = {
        {&data, 55, 1, 55},     {&data, 99, 0, 50},      {&position, 2, 2, 2},
        {&position, 7, -1, -1}, {&position, -1, -1, -1},
    };
    // Item data 55 selects index 1. Data 99 is not found and falls back to index 0, so the read
    // stores that entry's 50. Position 7 is past the three entries, leaving no selection, and the
    // read then stores -1.
    for (const auto& c : cases) {
        wall->SetiProps(0, c.stored);
        Fill(*c.table, *wall, cleaner);
        EXPECT_EQ(list.ListIndex(), c.shownIndex) << c.stored;
        Read(*c.table, *wall, cleaner);
        EXPECT_EQ(wall->iProps(0), c.readBack) << c.stored;
    }
    // No entry selected: the item data read stores nothing.
    wall->SetiProps(0, 60);
    list.SetListIndex(-1);
    Read(data, *wall, cleaner);
    EXPECT_EQ(wall->iProps(0), 60);
}

TEST_F(PanelKit, TemperatureDifferenceCarriesTheProgramsCaption) {
    // The caption text comes from the argument, so each program can pass its own. The widget
    // starts hidden, with an untagged caption and a summer list of eleven entries.
    plat::Frame& frame = ui.rLoadTypeFrame();
    auto td = CTempDiff::rLoadTD(
        form, ui, {QStringLiteral("Enter actual temperature difference."), {}}, &frame);
    EXPECT_EQ(td->rCaption()->Caption(), "Enter actual temperature difference.");
    EXPECT_EQ(td->rCaption()->Tag(), "");
    EXPECT_EQ(td->rWinterList()->Tag(), "TempDWinter");
    EXPECT_EQ(td->rSummerList()->ListCount(), 11);
    EXPECT_FALSE(td->bVisible());
}

TEST_F(PanelKit, AreaPanelsStartTheirRowsBelowTheAreaWidget) {
    plat::Frame& frame = ui.rLoadTypeFrame();
    // At 15 twips per pixel this frame gives X(3) = 270 and Y(3) = 210, so without the widget the
    // first row's top is 210 + 300 = 510.
    frame.Move(0, 0, 9360, 7185);
    CArea area{form, ui, cleaner, edition};
    CPerimeter perim{form, ui, cleaner, area};
    PanelContext ctx{form, ui, frame, CRunTimeUI::lLblHt(), CNoResultsFrame::rShared(), perim};
    // Without the widget the first row starts one gap below Y(3).
    AreaPanelLayout::Rows r = AreaPanelLayout::Begin(ctx, 300);
    EXPECT_EQ(r.lLeft, PanelGrid::X(frame, 3));
    EXPECT_EQ(r.lRight, PanelGrid::X(frame, 97));
    EXPECT_EQ(r.lGap, 300);
    EXPECT_EQ(r.lTop, PanelGrid::Y(frame, 3) + 300);
    ctx.pArea = &area;
    // This first Begin's result is discarded. It only makes the widget's controls, which
    // SetContainerTo then moves into this frame before the layout that is checked.
    AreaPanelLayout::Begin(ctx, 300); // the first layout makes the widget's controls
    area.SetContainerTo(&frame);
    r = AreaPanelLayout::Begin(ctx, 300);
    ASSERT_NE(area.rPicArea(), nullptr);
    EXPECT_EQ(area.rPicArea()->GetContainer(), &frame);
    EXPECT_EQ(r.lTop, area.lBottom() + 300);
    EXPECT_GT(r.lTop, PanelGrid::Y(frame, 3) + 300);
}

// Says what the test tells it to, and which component it was asked about.
struct FixedPresenter : IResultsPresenter {
    // Mutable because Present is const and still records which component it was asked about.
    mutable const CItem* pAsked = nullptr;
    ResultsLabels labels;
    std::optional<ResultsLabels> Present(const CAppWide&, const std::vector<CResultsRow>& arTable,
                                         const CItem* apSelected) const override {
        pAsked = apSelected;
        ResultsLabels out = labels;
        // Pads the categories to one entry per results-table row, all with the same three texts.
        out.aCategories.resize(arTable.size(), {"row", "1 ", "2 "});
        return out;
    }
};

TEST_F(PanelKit, ResultsFrameWritesWhatTheInstalledPresenterSays) {
    const QString sNotCalculated; // the last calculation finished
    // The no-results presenter gives no labels, so Display leaves every caption as it was.
    CResults silent(form, ui, model, CNoResultsPresenter::rShared(), sNotCalculated);
    silent.LoadFrame();
    silent.LoadControls();
    ASSERT_EQ(silent.Categories().size(), 2u); // one row per results-table row
    silent.Lines()[4]->SetCaption("before");
    silent.Display(); // no presenter: nothing written
    EXPECT_EQ(silent.Lines()[4]->Caption(), "before");

    FixedPresenter presenter;
    presenter.labels.sBldgLoss = "1,000 ";
    presenter.labels.sCurName = "North  ";
    CResults results(form, ui, model, presenter, sNotCalculated);
    results.LoadFrame();
    results.LoadControls();
    ASSERT_EQ(results.Categories().size(), 2u);
    results.Display();
    EXPECT_EQ(results.Lines()[4]->Caption(), "1,000 ");
    EXPECT_EQ(results.Lines()[0]->Caption(), "North  ");
    EXPECT_EQ(results.Categories()[1][0]->Caption(), "row");
    EXPECT_FALSE(results.MessageLabel()->Visible());

    presenter.labels.bMessageVisible = true;
    presenter.labels.sMessage = "not yet";
    results.Display();
    EXPECT_EQ(results.MessageLabel()->Caption(), "not yet");
    EXPECT_TRUE(results.MessageLabel()->Visible());
    // The component passed to the presenter is the one selected in the form's tree.
    EXPECT_EQ(presenter.pAsked, form.rSelectedObjInTree());
}

} // namespace

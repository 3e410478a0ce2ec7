/*
 * Tests the area and perimeter entry widgets over a loaded main window of the residential edition:
 * the plus buttons' sums and red state, the compass's keypad directions and images, set-up per
 * item type, and pixel layout. The fixture installs the window with a recording controller and
 * loads it, installs both widgets on shared test panels, tells the controller about them and draws
 * them, so each test starts from drawn, empty widgets. Table-driven tests run every row on one
 * fixture, so a row sees whatever the rows before it left unless it overwrites it.
 */
#include "ui/CArea.h"

#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "programs/commercial/CommercialEdition.h"
#include "programs/residential/ResidentialEdition.h"
#include "RecordingController.h"
#include "ui/CCleaner.h"
#include "ui/CPerimeter.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Hands the main window's events of the widgets' controls to the widgets, as the
// controller does, and says which component is in view.
class WidgetController : public RecordingController {
public:
    // Set by the fixture once the widgets exist; the event overrides below use them without a
    // check, so no event may be forwarded before they are set.
    CArea* pAreaWidget = nullptr;
    CPerimeter* pPerimWidget = nullptr;
    // The item the widgets are told is in view; tests point it at a local item and set it back to
    // null before that item is destroyed.
    CItem* pInView = nullptr;

    // While no widget is attached these answer null rather than a picture.
    plat::Container* pAreaPicture() const override {
        return pAreaWidget ? pAreaWidget->rPicArea() : nullptr;
    }
    plat::Container* pPerimPicture() const override {
        return pPerimWidget ? pPerimWidget->rPicPerim() : nullptr;
    }
    // Each forwards straight to the widget's own handler, so an event that enters through the main
    // window lands in the same handler a test can call directly.
    void EV_AreaCompassClick(float x, float y) override { pAreaWidget->EvtPicCompass_Click(x, y); }
    void EV_AreaTxtChange(plat::TextBox& t) override { pAreaWidget->EvtTxtArea_Change(t); }
    void EV_PerimTxtChange(plat::TextBox& t) override { pPerimWidget->EvtTxtPerim_Change(t); }
    CItem* pObjInView() const override { return pInView; }
};

// The program's panels as the widgets see them, each answer set by a test (unset: none).
struct TestPanels : IAreaPanels, IPerimeterPanels {
    // Every hook is optional: unset, the caption is empty, the frame is null and the notifications
    // do nothing, so a test sets only the answers it checks.
    std::function<QString(int)> caption;
    std::function<plat::Container*(int)> frame;
    std::function<void(int)> refill;
    std::function<void(float, float)> rectangle;
    std::function<void(CItem&)> redraw;

    QString sAreaCaption(int t) const override { return caption ? caption(t) : QString(); }
    plat::Container* pTypeFrame(int t) override { return frame ? frame(t) : nullptr; }
    void RefillSkylightAngles(int d) override {
        if (refill)
            refill(d);
    }
    void RectangleAdded(float a, float b) override {
        if (rectangle)
            rectangle(a, b);
    }
    void RedrawPanel(CItem& i) override {
        if (redraw)
            redraw(i);
    }
};

class EntryWidgets : public ::testing::Test {
protected:
    // The window is installed and loaded before the widgets install and draw, and the controller
    // learns the widgets before anything can forward an event to them.
    EntryWidgets() {
        form.Install({.rController = rec, .rLayout = ui});
        form.Load();
        area.Install(panels);
        perim.Install(panels);
        rec.pAreaWidget = &area;
        rec.pPerimWidget = &perim;
        area.bALW(true);
        // Draw takes these by reference and moves t down past the step label (the layout test
        // checks this), so they must be variables; the perimeter's Draw takes plain values.
        int32_t l = 2310, t = 500, r = 9570;
        area.Draw(l, t, r);
        perim.Draw(2310, 500, 9570);
    }
    // Undoes the constructor's window steps in reverse order, before the members are destroyed.
    ~EntryWidgets() override {
        form.Uninstall();
        form.Unload();
    }
    // Red means the button's picture equals image 2 of the window's area image list; converting to
    // images makes the comparison pixel by pixel.
    bool bRed(const plat::CommandButton& arButton) const {
        return arButton.Picture().toImage() == form.ImageListArea().Image(2);
    }
    bool bAreaRed() const { return bRed(*area.rCmdPlus()); }
    bool bPerimRed() const { return bRed(*perim.rCmdPlus()); }
    // Sets the five boxes as typed: area, first feet and inches, second feet and inches.
    void Type(const char* a, const char* f1, const char* i1, const char* f2, const char* i2) {
        area.rTxtArea()->SetText(a);
        area.rTxtFt1()->SetText(f1);
        area.rTxtIn1()->SetText(i1);
        area.rTxtFt2()->SetText(f2);
        area.rTxtIn2()->SetText(i2);
    }
    // The item is named T followed by its type number, so type 3 becomes "T3". The caller owns it,
    // so a test that puts it in view must clear pInView before it is destroyed.
    std::unique_ptr<CItem> Item(int aiType) {
        return std::make_unique<CItem>(model, aiType, QStringLiteral("T%1").arg(aiType));
    }

    // Pins the screen for the whole test so widths convert to pixels the same way on every
    // machine: the widgets' 7260 wide picture is 7260 / 15 = 484 pixels.
    plat::ScreenOverride screen{15, 1400, 1000};
    // Members are built in this order and destroyed in reverse, so the edition, model, controller,
    // panels and cleaner outlive the window, and the window and ui outlive the two widgets that
    // take references to them.
    const Edition edition = ResidentialEdition();
    CModel model{edition};
    WidgetController rec;
    TestPanels panels;
    CCleaner cleaner;
    frmMain form{edition, {.rKeys = cleaner}};
    CRunTimeUI ui{form, edition};
    CArea area{form, ui, cleaner, edition};
    CPerimeter perim{form, ui, cleaner, area};
};

const EditionTypeCodes& Codes() {
    return ResidentialEdition().codes;
}

// --- Area sums

struct SumCase {
    // What is typed into the area box and the four dimension boxes, then the area box's text after
    // the first and after the second press.
    const char* area;
    const char* ft1;
    const char* in1;
    const char* ft2;
    const char* in2;
    const char* once;
    const char* twice;
};

TEST_F(EntryWidgets, PlusAddsTheRectangleAndKeepsTheDimensions) {
    // Traced for the first row: 10 ft 6 in is 10.5, times 8 is 84, and 12.5 + 84 = 96.5. The
    // second press adds 84 again to give 180.5, which shows the dimensions are kept. In the sixth
    // row 5 - 12 = -7 shows empty, and the next press starts again from 0. Results are shown with
    // one decimal at most and a trailing blank.
    const SumCase cases[] = {
        {"12.5", "10", "6", "8", "0", "96.5 ", "180.5 "},
        {"100", "-3", "", "4", "", "88 ", "76 "},    // a negative length subtracts
        {"", "0", "18", "10", "", "15 ", "30 "},     // 18 inches count as 1.5 ft
        {"12.34", "", "", "", "", "12.3 ", "12.3 "}, // nothing typed: only reformats
        {"", "", "", "", "", "", ""},                // an empty box stays empty
        {"5", "-3", "", "4", "", "", ""},            // below 0.1 shows empty (reads 0)
        {"abc", "2", "", "3", "", "6 ", "12 "},      // text that is no number reads 0
    };
    // Type overwrites all five boxes, so no row depends on what the row before left typed.
    for (const SumCase& c : cases) {
        Type(c.area, c.ft1, c.in1, c.ft2, c.in2);
        area.EvtCmdPlus_Click();
        EXPECT_EQ(area.rTxtArea()->Text(), c.once) << c.area << " " << c.ft1;
        EXPECT_EQ(area.rTxtFt1()->Text(), c.ft1);
        EXPECT_EQ(area.rTxtIn1()->Text(), c.in1);
        area.EvtCmdPlus_Click();
        EXPECT_EQ(area.rTxtArea()->Text(), c.twice) << c.area << " " << c.ft1;
    }
}

// Whoever listens (the commercial volume widget) hears of every rectangle the plus button
// adds, in feet, before the area grows; pressing again reports the same rectangle again.
TEST_F(EntryWidgets, PlusReportsEachRectangleItAdds) {
    std::vector<std::pair<float, float>> heard;
    QString areaWhenHeard;
    panels.rectangle = [&](float afLength, float afOther) {
        heard.emplace_back(afLength, afOther);
        areaWhenHeard = area.rTxtArea()->Text();
    };
    // 40 ft 6 in by 20 ft is 810. The first press is heard while the area is still empty, the
    // second while it shows "810 ", and afterwards the area reads 1,620 with the separator of the
    // US number conventions.
    Type("", "40", "6", "20", "");
    area.EvtCmdPlus_Click();
    EXPECT_EQ(areaWhenHeard, "");
    area.EvtCmdPlus_Click();
    EXPECT_EQ(areaWhenHeard, "810 ");
    EXPECT_EQ(area.rTxtArea()->Text(), "1,620 ");
    Type("", "30", "", "9", "6");
    area.EvtCmdPlus_Click();
    const std::vector<std::pair<float, float>> expected = {
        {40.5f, 20.0f}, {40.5f, 20.0f}, {30.0f, 9.5f}};
    EXPECT_EQ(heard, expected);
}

TEST_F(EntryWidgets, ReadingAnEmptyAreaAddsTheTypedRectangleFirst) {
    // Reading fArea while the area box is empty performs the plus first: 10 × 10 = 100 is added
    // and written back.
    Type("", "10", "", "10", "");
    EXPECT_FLOAT_EQ(area.fArea(), 100);
    EXPECT_EQ(area.rTxtArea()->Text(), "100 ");
    // A single blank is not empty: it reads 0 and adds nothing.
    Type(" ", "10", "", "10", "");
    EXPECT_FLOAT_EQ(area.fArea(), 0);
    EXPECT_EQ(area.rTxtArea()->Text(), " ");
}

TEST_F(EntryWidgets, WritingTheAreaEmptiesTheDimensionsAndTheRedPlus) {
    // Typing a dimension lights the plus. Writing 0.05 then shows empty, as any value below 0.1
    // does, and writing 250 also empties the four dimensions and puts out the red plus.
    Type("", "10", "6", "8", "");
    EXPECT_TRUE(bAreaRed());
    area.fArea(0.05f);
    EXPECT_EQ(area.rTxtArea()->Text(), "");
    area.fArea(250);
    EXPECT_EQ(area.rTxtArea()->Text(), "250 ");
    for (plat::TextBox* p : {area.rTxtFt1(), area.rTxtIn1(), area.rTxtFt2(), area.rTxtIn2()})
        EXPECT_EQ(p->Text(), "");
    EXPECT_FALSE(bAreaRed());
    // A dimension written as 0 shows empty, the same way the area does.
    area.fFt1(12.5f);
    area.fIn2(0);
    EXPECT_EQ(area.rTxtFt1()->Text(), "12.5 ");
    EXPECT_EQ(area.rTxtIn2()->Text(), "");
    EXPECT_FLOAT_EQ(area.fFt1(), 12.5f);
}

TEST_F(EntryWidgets, PlusTurnsRedOnlyForTypedDimensions) {
    area.rTxtArea()->SetText("40");
    EXPECT_FALSE(bAreaRed());
    area.rTxtIn2()->SetText("3");
    EXPECT_TRUE(bAreaRed());
    area.rTxtIn2()->SetText("");
    EXPECT_TRUE(bAreaRed()); // deleting does not turn it back
    // Only a press clears the red state.
    area.EvtCmdPlus_Click();
    EXPECT_FALSE(bAreaRed());

    // Double-clicks: the area caption empties only the area; the plus stays red while a
    // dimension holds text and goes off once all four are empty.
    Type("40", "10", "", "2", "");
    EXPECT_TRUE(bAreaRed());
    area.EvtLbl_DblClick(*area.rLblArea());
    EXPECT_EQ(area.rTxtArea()->Text(), "");
    EXPECT_EQ(area.rTxtFt1()->Text(), "10");
    EXPECT_TRUE(bAreaRed());
    area.EvtLbl_DblClick(*area.rLblDim1());
    EXPECT_EQ(area.rTxtFt1()->Text(), "");
    EXPECT_TRUE(bAreaRed());
    area.EvtLbl_DblClick(*area.rLblDim2());
    EXPECT_EQ(area.rTxtFt2()->Text(), "");
    EXPECT_FALSE(bAreaRed());
}

// --- Compass

struct CompassCase {
    // Directions are keypad digits: 7 8 9 the top row (NW, N, NE), 4 5 6 the middle, 1 2 3 the
    // bottom (SW, S, SE). The click point is in the compass's pixels.
    int type;
    int dirBefore;
    float x;
    float y;
    int dirAfter;
    int refilledFor; // 0: the angle list is not refilled
};

TEST_F(EntryWidgets, CompassClicksPickKeypadDirections) {
    const int wall = Codes().iWall;
    const int sky = Codes().iSkylight;
    const CompassCase cases[] = {
        {wall, 8, 50, 5, 9, 0},  // NE
        {wall, 8, 10, 45, 1, 0}, // SW
        {wall, 8, 30, 50, 2, 0}, // S
        {wall, 8, 68, 20, 6, 0}, // E, the last column
        {wall, 3, 30, 25, 3, 0}, // the centre on a wall changes nothing
        {wall, 3, 80, 60, 3, 0}, // released outside the compass: ignored
        {wall, 3, -1, 10, 3, 0}, // ignored
        {sky, 8, 30, 25, 5, 5},  // the centre on a skylight: horizontal
        {sky, 5, 5, 5, 7, 7},    // NW refills the angles too
    };
    // Each row makes a fresh item of its type and puts it in view, because the centre cell does
    // nothing on a wall but picks horizontal (5) on a skylight.
    for (const CompassCase& c : cases) {
        auto item = Item(c.type);
        rec.pInView = item.get();
        int iRefilled = 0;
        panels.refill = [&](int d) { iRefilled = d; };
        area.iDir(c.dirBefore);
        // Cleared after the start direction is set, so only calls made by the click itself are
        // counted. AdjustRedACD(1) must appear exactly when the direction changed.
        rec.calls.clear();
        area.EvtPicCompass_Click(c.x, c.y);
        EXPECT_EQ(area.iDir(), c.dirAfter) << c.x << "," << c.y;
        EXPECT_EQ(area.iCompassImage(), c.dirAfter) << c.x << "," << c.y;
        EXPECT_EQ(iRefilled, c.refilledFor) << c.x << "," << c.y;
        EXPECT_EQ(rec.calls.contains("AdjustRedACD(1)"), c.dirAfter != c.dirBefore);
    }
    rec.pInView = nullptr;
}

// The widgets ask the controller the window forwards to: once the window's targets are
// taken back (the program's tear-down), a skylight's compass click still turns the compass
// but reaches no controller, so it neither reads the skylight in view nor lights Add.
TEST_F(EntryWidgets, OnceTheWindowForwardsNowhereTheWidgetsReachNoController) {
    // Uninstall cuts the window's forwarding but leaves the widgets drawn: the click at 5,5 still
    // turns 8 into 7 (NW), yet no refill and no controller call follow.
    auto sky = Item(Codes().iSkylight);
    rec.pInView = sky.get();
    int iRefilled = 0;
    panels.refill = [&](int d) { iRefilled = d; };
    area.iDir(8);
    form.Uninstall();
    rec.calls.clear();
    area.EvtPicCompass_Click(5, 5);
    EXPECT_EQ(area.iDir(), 7);
    EXPECT_EQ(iRefilled, 0);
    EXPECT_TRUE(rec.calls.isEmpty()) << rec.calls.join(", ").toStdString();
    rec.pInView = nullptr;
}

// The compass picture is the image of the direction last set, enabled or grey, when it is
// read or painted after several changes, and a direction out of range shows none.
TEST_F(EntryWidgets, TheCompassShowsTheImageOfItsLastDirection) {
    // Enabled shows the direction's own image; disabled shows the grey view, the direction plus 9
    // (4 gives 13, 9 gives 18).
    struct Case {
        int dir;
        bool enabled;
        int image;
    };
    const Case cases[] = {{8, true, 8}, {2, true, 2}, {4, false, 13}, {9, false, 18}};
    for (const Case& c : cases) {
        // Each row first sets and refreshes the opposite state, so the final refresh has to
        // replace an image that is already shown.
        area.iDir(1);
        area.bCompassEnabled(!c.enabled);
        area.RefreshCompass();
        area.iDir(c.dir);
        area.bCompassEnabled(c.enabled);
        area.RefreshCompass();
        ASSERT_EQ(area.iCompassImage(), c.image);
        EXPECT_TRUE(area.rPicCompass()->Picture().toImage() ==
                    form.ImageListCompass().Pixmap(c.image).toImage())
            << "direction " << c.dir;
    }
    // A direction outside the compass leaves the picture empty.
    area.iDir(42);
    area.RefreshCompass();
    EXPECT_TRUE(area.rPicCompass()->Picture().isNull());
}

TEST_F(EntryWidgets, DisabledCompassIgnoresClicksAndShowsTheGreyView) {
    // Disabled at direction 4 shows image 13, and the click on the NE cell leaves the direction at
    // 4.
    area.iDir(4);
    area.bCompassEnabled(false);
    EXPECT_EQ(area.iCompassImage(), 13);
    area.EvtPicCompass_Click(50, 5);
    EXPECT_EQ(area.iDir(), 4);
    // An enabled compass is made visible; an unset direction is shown as north.
    area.iDir(0);
    area.bCompassEnabled(true);
    EXPECT_TRUE(area.bCompassVisible());
    EXPECT_EQ(area.iDir(), 8);
    EXPECT_EQ(area.iCompassImage(), 8);
    // sDir of an unset direction reads and keeps "SW".
    area.iDir(0);
    EXPECT_EQ(area.sDir(), "SW");
    EXPECT_EQ(area.iDir(), 1);
    area.iDir(5);
    EXPECT_EQ(area.sDir(), "H");
    // Written without a check, 42 reads as an empty text.
    area.iDir(42);
    EXPECT_EQ(area.sDir(), "");
    area.RefreshCompass(); // a direction written unchecked shows no view
    EXPECT_EQ(area.iCompassImage(), 0);
}

TEST_F(EntryWidgets, CompassClickThroughTheMainWindowReachesTheWidget) {
    auto item = Item(Codes().iWall);
    rec.pInView = item.get();
    // The compass is made visible so the window has a control to deliver the mouse-up to.
    area.bCompassVisible(true);
    plat::PictureBox& compass = *area.rPicCompass();
    // The compass must be a control of the area picture before the event is sent through the
    // window's picture array by the compass's index.
    ASSERT_EQ(compass.GetContainer(), area.rPicArea());
    // A left-button release at 50,5 is the NE cell, so the wall's direction becomes 9 only if the
    // window passes the event through the controller to the widget.
    form.picCtlB().Events().MouseUp(compass.Index(), plat::vbLeftButton, 0, 50, 5);
    EXPECT_EQ(area.iDir(), 9);
    rec.pInView = nullptr;
}

// --- Set-up per type

struct PrepareCase {
    // Visible covers both the area picture and its step label. alw says the second dimension reads
    // Width (length by width) rather than Height.
    int type;
    bool visible;
    bool alw;
    bool compassEnabled;
    bool compassVisible;
    const char* caption;
};

TEST_F(EntryWidgets, PrepareSetsTheWidgetUpPerType) {
    const EditionTypeCodes& c = Codes();
    // Rows that keep a value depend on the row before: Floor keeps the compass disabled as Window
    // left it. Room only hides the widget, so its caption and layout are not checked.
    const PrepareCase cases[] = {
        {c.iWall, true, false, true, true, "Wall step"},
        {c.iCeiling, true, true, true, false, "Ceiling step"},
        {c.iWindow, true, false, false, true, "Window step"},
        {c.iFloor, true, true, false, false, "Floor step"}, // enabled stays as it was
        {c.iSkylight, true, true, true, true, "Skylight step"},
        {c.iDoor, true, false, false, true, "Door step"},
        {c.iGlassdoor, true, false, false, true, "Glassdoor step"},
        {c.iRoom, false, false, false, true, "Glassdoor step"}, // only hidden
    };
    std::map<int, plat::Frame*> frames;
    // Captions come from the table itself, so each type's step label must show its own row's text.
    panels.caption = [&](int t) {
        for (const PrepareCase& p : cases)
            if (p.type == t)
                return QString::fromLatin1(p.caption);
        return QString();
    };
    // Each type gets its own frame the first time it is asked and the same frame afterwards, so
    // the test can see the picture and label moved into that type's frame.
    panels.frame = [&](int t) -> plat::Container* {
        if (!frames.count(t))
            frames[t] = &ui.rLoadTypeFrame();
        return frames[t];
    };
    for (const PrepareCase& p : cases) {
        // A typed dimension turns the plus red; Prepare must put it out, as the last check of each
        // row confirms.
        Type("", "3", "", "", "");
        area.Prepare(*Item(p.type));
        EXPECT_EQ(area.rPicArea()->Visible(), p.visible) << p.type;
        EXPECT_EQ(area.rStepLabel()->Visible(), p.visible) << p.type;
        EXPECT_EQ(area.bCompassEnabled(), p.compassEnabled) << p.type;
        EXPECT_EQ(area.bCompassVisible(), p.compassVisible) << p.type;
        if (!p.visible)
            continue;
        EXPECT_EQ(area.bALW(), p.alw) << p.type;
        EXPECT_EQ(area.bALH(), !p.alw) << p.type;
        EXPECT_EQ(area.rLblDim2()->Caption(), p.alw ? "W i d t h" : "H e i g h t");
        EXPECT_EQ(area.rStepLabel()->Caption(), p.caption);
        EXPECT_EQ(area.rPicArea()->GetContainer(), frames[p.type]);
        EXPECT_EQ(area.rStepLabel()->GetContainer(), frames[p.type]);
        EXPECT_FALSE(bAreaRed()) << p.type;
    }
}

// The set-up per type is the edition's data: the commercial program has no area widget
// on its Door panel and a Partition without a compass.
TEST_F(EntryWidgets, PrepareFollowsTheCommercialRows) {
    // A second area widget built from the commercial edition shares the residential window, ui and
    // cleaner. Its captions are empty and are not checked.
    const Edition commercial = CommercialEdition();
    CModel commercialModel{commercial};
    CArea widget{form, ui, cleaner, commercial};
    int32_t l = 2310, t = 500, r = 9570;
    widget.Draw(l, t, r);
    const EditionTypeCodes& c = commercial.codes;
    // Rows marked as staying or hidden keep the compass and mode the row before left: Partition
    // keeps Wall's enabled compass, and Door keeps Skylight's.
    const PrepareCase cases[] = {
        {c.iWall, true, false, true, true, ""},
        {c.iPartition, true, false, true, false, ""}, // enabled stays as it was
        {c.iWindow, true, false, false, true, ""},
        {c.iCeiling, true, true, false, false, ""},
        {c.iSkylight, true, true, true, true, ""},
        {c.iDoor, false, true, true, true, ""}, // only hidden
        {c.iFloor, true, true, true, false, ""},
        {c.iLights, false, true, true, false, ""},
        {c.iTime, false, true, true, false, ""},
        {c.iJob, false, true, true, false, ""},
    };
    for (const PrepareCase& p : cases) {
        widget.Prepare(CItem(commercialModel, p.type, QStringLiteral("T")));
        EXPECT_EQ(widget.rPicArea()->Visible(), p.visible) << p.type;
        EXPECT_EQ(widget.bCompassEnabled(), p.compassEnabled) << p.type;
        EXPECT_EQ(widget.bCompassVisible(), p.compassVisible) << p.type;
        EXPECT_EQ(widget.bALW(), p.alw) << p.type;
        EXPECT_EQ(widget.bALH(), !p.alw) << p.type;
    }
}

TEST_F(EntryWidgets, MovingLeavesABlankPlaceholderInThePanelLeft) {
    // The frames are distinct: each call loads a new one.
    plat::Frame& wall = ui.rLoadTypeFrame();
    plat::Frame& door = ui.rLoadTypeFrame();
    // Out of the main window: nothing stands in for it there.
    area.SetContainerTo(&wall);
    EXPECT_FALSE(area.rPicHolder()->Visible());
    // Drawn at left 300 in the wall frame, so moving it out has a place to leave behind.
    int32_t l = 300, t = 200, r = 8000;
    area.Draw(l, t, r);
    // Leaving the wall frame leaves a visible holder there with the picture's left (300), top and
    // width.
    area.SetContainerTo(&door);
    plat::PictureBox& holder = *area.rPicHolder();
    EXPECT_EQ(holder.GetContainer(), &wall);
    EXPECT_TRUE(holder.Visible());
    EXPECT_EQ(holder.Left(), 300);
    EXPECT_EQ(holder.Top(), area.rPicArea()->Top());
    EXPECT_EQ(holder.Width(), area.rPicArea()->Width());
    // Moving to where it already is changes nothing.
    area.SetContainerTo(&door);
    EXPECT_EQ(holder.GetContainer(), &wall);
}

// --- Layout

struct AreaLayoutCase {
    // Per screen scale: whether the compass shows, the picture's expected height, the compass's
    // left and the area box's left. The lefts are pixels inside the picture.
    int tpp;
    bool compass;
    int32_t pictureHeight;
    float compassLeft;
    float x0;
};

TEST_F(EntryWidgets, LayoutCentresTheFieldsInPixels) {
    // 840 / 15 and 672 / 12 are both 56, so the picture is 56 pixels tall at either scale.
    const AreaLayoutCase cases[] = {
        {15, false, 840, 0, 86},   // width 484 px: (484 - 313) / 2 = 85.5 -> 86
        {15, true, 840, 44, 126},  // (484 - 395) / 2 = 44.5 -> 44, fields 82 further
        {12, true, 672, 105, 187}, // 797.5 - 192.5 = 605 pixels: (605 - 395) / 2 = 105
    };
    for (const AreaLayoutCase& c : cases) {
        // Declared inside the loop, so each row's scale holds only for that row.
        plat::ScreenOverride tpp(c.tpp, 1400, 1000);
        area.bCompassVisible(c.compass);
        int32_t l = 2310, t = 500, r = 9570;
        // Draw moves t down by the step label's height: the label stays at 500 and the picture
        // starts right under it.
        area.Draw(l, t, r);
        EXPECT_EQ(t, 500 + CRunTimeUI::lLblHt());
        const float fCompass = c.compassLeft;
        const float fX0 = c.x0;
        EXPECT_EQ(area.rPicArea()->Height(), c.pictureHeight);
        EXPECT_EQ(area.rPicArea()->Top(), 500 + CRunTimeUI::lLblHt());
        // 9570 - 2310 = 7260, the whole span between the left and right that were passed in.
        EXPECT_EQ(area.rPicArea()->Width(), 7260);
        EXPECT_EQ(area.rStepLabel()->Top(), 500);
        EXPECT_EQ(area.rPicCompass()->Left(), fCompass);
        EXPECT_EQ(area.rPicCompass()->Visible(), c.compass);
        EXPECT_EQ(area.lBottom(), 500 + CRunTimeUI::lLblHt() + c.pictureHeight);

        // Each field is placed relative to the right edge of the one before it, so a change in one
        // width moves everything after it.
        auto right = [](const plat::Control* p) { return p->Left() + p->Width(); };
        const plat::TextBox& a = *area.rTxtArea();
        EXPECT_EQ(a.Left(), fX0);
        EXPECT_EQ(a.Top(), 10);
        EXPECT_EQ(a.Width(), 60);
        EXPECT_EQ(a.Height(), 16);
        EXPECT_EQ(area.rCmdPlus()->Left(), fX0 + 72);
        EXPECT_EQ(area.rCmdPlus()->Width(), 22);
        EXPECT_EQ(area.rTxtFt1()->Left(), right(area.rCmdPlus()) + 12);
        EXPECT_EQ(area.rTxtIn1()->Left(), right(area.rTxtFt1()) + 18);
        EXPECT_EQ(area.rLblTimes()->Left(), right(area.rTxtIn1()) + 18);
        EXPECT_EQ(area.rTxtFt2()->Left(), right(area.rLblTimes()) + 12);
        EXPECT_EQ(area.rTxtIn2()->Width(), 25);
        EXPECT_EQ(area.rLblUnit(3)->Left(), right(area.rTxtIn2()) + 2);
        // Unit labels end 26 pixels down, whatever their own height is.
        EXPECT_EQ(area.rLblUnit(0)->Top(), plat::lCLng(26 - area.rLblUnit(0)->Height()));
        EXPECT_EQ(area.rLblArea()->Top(), 29);
        // The first dimension's caption is centred over the span from the first feet box to the
        // first unit label, one pixel to the left.
        const float fSpan = right(area.rLblUnit(1)) - area.rTxtFt1()->Left();
        EXPECT_EQ(area.rLblDim1()->Left(),
                  plat::lCLng(area.rTxtFt1()->Left() + (fSpan - area.rLblDim1()->Width()) / 2 - 1));
    }
}

// The compass shows whole, its bottom row (SW, S, SE) included: it lies inside the widget
// picture's client area and its image inside the compass.
TEST_F(EntryWidgets, TheWholeCompassShowsInsideThePicture) {
    area.bCompassVisible(true);
    int32_t l = 2310, t = 500, r = 9570;
    area.Draw(l, t, r);
    const plat::PictureBox& pic = *area.rPicArea();
    const plat::PictureBox& compass = *area.rPicCompass();
    // Compared with the client area (ScaleHeight and ScaleWidth) rather than the outer size, so a
    // border cannot hide the compass's bottom row.
    EXPECT_LE(compass.Top() + compass.Height(), pic.ScaleHeight());
    EXPECT_LE(compass.Left() + compass.Width(), pic.ScaleWidth());
    EXPECT_LE(compass.Picture().height(), compass.Widget()->height());
    EXPECT_LE(compass.Picture().width(), compass.Widget()->width());
}

TEST_F(EntryWidgets, ControlsCarryTheirTagsAndInputKinds) {
    EXPECT_EQ(area.rPicArea()->Tag(), "area");
    EXPECT_EQ(area.rStepLabel()->Tag(), "area");
    EXPECT_EQ(area.rTxtArea()->Tag(), "AreaBlueTxt");
    EXPECT_EQ(area.rTxtArea()->BackColor(), 0x00FFFF00u);
    EXPECT_EQ(area.rLblArea()->Tag(), "AreaLbl");
    EXPECT_EQ(area.rLblDim1()->Tag(), "Dim1Lbl");
    EXPECT_EQ(area.rLblDim2()->Tag(), "Dim2Lbl");
    EXPECT_EQ(area.rCmdPlus()->Tag(), "AreaPlus");
    EXPECT_EQ(area.rTxtFt1()->HelpContextID(), enInputSignedDecimal);
    EXPECT_EQ(area.rTxtIn1()->HelpContextID(), enInputDecimal);
    EXPECT_EQ(area.rTxtArea()->HelpContextID(), enInputDecimal);
    EXPECT_EQ(area.rLblUnit(1)->Caption(), "in.");
    // The first feet box follows the area box in tab order, and the plus comes five places after
    // it.
    const int iArea = area.rTxtArea()->TabIndex();
    EXPECT_EQ(area.rTxtFt1()->TabIndex(), iArea + 1);
    EXPECT_EQ(area.rCmdPlus()->TabIndex(), iArea + 5);
    EXPECT_EQ(perim.rPicPerim()->Tag(), "floorperim");
    EXPECT_EQ(perim.rCmdPlus()->Tag(), "PerimPlus");
    EXPECT_EQ(perim.rTxtLength(0)->HelpContextID(), enInputDecimal);
    EXPECT_EQ(perim.rTxtTotal()->HelpContextID(), enInputDecimal);
    EXPECT_EQ(perim.rLblLengths()->Caption(), "O u t s i d e   F l o o r   L e n g t h s");
    EXPECT_EQ(perim.rTxtLength(0)->TabIndex(), perim.rTxtTotal()->TabIndex() + 1);
    // A second Draw only moves the controls.
    const int iBoxes = form.txtB().UBound();
    int32_t l = 0, t = 0, r = 0;
    area.Draw(l, t, r);
    perim.Draw(100, 100, 5000);
    EXPECT_EQ(form.txtB().UBound(), iBoxes);
    EXPECT_EQ(l, 2310); // a right of 0 takes the step label's place
    EXPECT_EQ(r, 9570);
}

// The strips of the area and perimeter widgets are no tab stops of their own: Tab goes
// straight to their first box. The compass is one (its direction is picked by keys).
TEST_F(EntryWidgets, TabPassesOverTheStripsToTheirBoxes) {
    const auto bTabStop = [](const plat::Control* apControl) {
        // TabFocus is one bit of Qt's focus policy, so both a tab-only and a strong focus policy
        // count as a tab stop.
        return (apControl->Widget()->focusPolicy() & Qt::TabFocus) != 0;
    };
    EXPECT_FALSE(bTabStop(area.rPicArea()));
    EXPECT_FALSE(bTabStop(area.rPicHolder()));
    EXPECT_FALSE(bTabStop(perim.rPicPerim()));
    EXPECT_TRUE(bTabStop(area.rPicCompass()));
    EXPECT_TRUE(bTabStop(area.rTxtArea()));
    EXPECT_TRUE(bTabStop(perim.rTxtTotal()));
}

// --- Perimeter

TEST_F(EntryWidgets, PerimeterPlusSumsAndEmptiesTheLengths) {
    struct Case {
        const char* total;
        const char* lengths[4];
        const char* result;
    };
    // 100 + 20 + 30 + 15.5 = 165.5. An all-empty strip gives "0 ", where the area would stay
    // empty. "x" reads 0, so 10 - 4 = 6. "1,000" is read with its separator and adds up to 1,001.
    const Case cases[] = {
        {"100", {"20", "30", "", "15.5"}, "165.5 "},
        {"", {"", "", "", ""}, "0 "},
        {"10", {"x", "-4", "", ""}, "6 "},
        {"1,000", {"1", "", "", ""}, "1,001 "},
    };
    for (const Case& c : cases) {
        perim.rTxtTotal()->SetText(c.total);
        for (int i = 0; i < 4; ++i)
            perim.rTxtLength(i)->SetText(c.lengths[i]);
        perim.EvtCmdPlus_Click();
        EXPECT_EQ(perim.rTxtTotal()->Text(), c.result) << c.total;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(perim.rTxtLength(i)->Text(), "");
        EXPECT_FALSE(bPerimRed());
    }
}

// A negative total reads as 0.
TEST_F(EntryWidgets, PerimeterReadsNegativeAsZeroAndShowsZeroWritten) {
    perim.rTxtTotal()->SetText("-12");
    EXPECT_FLOAT_EQ(perim.fPerim(), 0);
    perim.rTxtTotal()->SetText("48.5");
    EXPECT_FLOAT_EQ(perim.fPerim(), 48.5f);
    perim.rTxtLength(2)->SetText("7");
    // Writing 0 shows "0 ", empties every length and puts out the red plus.
    perim.fPerim(0);
    EXPECT_EQ(perim.rTxtTotal()->Text(), "0 ");
    EXPECT_EQ(perim.rTxtLength(2)->Text(), "");
    EXPECT_FALSE(bPerimRed());
}

TEST_F(EntryWidgets, PerimeterRedPlusAndCaptionDoubleClicks) {
    perim.rTxtTotal()->SetText("40");
    EXPECT_FALSE(bPerimRed());
    perim.rTxtLength(3)->SetText("12");
    EXPECT_TRUE(bPerimRed());
    EXPECT_FALSE(bAreaRed()); // the area widget's own plus is untouched
    // The total's caption empties only the total; the lengths' caption empties the lengths and
    // puts out the plus.
    perim.EvtLbl_DblClick(*perim.rLblPerim());
    EXPECT_EQ(perim.rTxtTotal()->Text(), "");
    EXPECT_EQ(perim.rTxtLength(3)->Text(), "12");
    EXPECT_TRUE(bPerimRed());
    perim.EvtLbl_DblClick(*perim.rLblLengths());
    EXPECT_EQ(perim.rTxtLength(3)->Text(), "");
    EXPECT_FALSE(bPerimRed());
}

TEST_F(EntryWidgets, PerimeterLayoutCentresTheFields) {
    const plat::PictureBox& pic = *perim.rPicPerim();
    EXPECT_EQ(pic.Left(), 2310);
    EXPECT_EQ(pic.Top(), 500);
    EXPECT_EQ(pic.Width(), 7260);
    // 750 / 15 = 50 pixels high.
    EXPECT_EQ(pic.Height(), 750);
    // 484 pixels wide: (484 - 321) / 2 = 81.5 -> 82.
    EXPECT_EQ(perim.rTxtTotal()->Left(), 82);
    EXPECT_EQ(perim.rCmdPlus()->Left(), 156);
    EXPECT_EQ(perim.rCmdPlus()->Top(), 6);
    // The first length box starts 14 pixels past the plus's right edge (156 + 22), at 192.
    EXPECT_EQ(perim.rTxtLength(0)->Left(), 156 + 22 + 14);
    EXPECT_EQ(perim.rTxtLength(3)->Left(), 192 + 180);
    EXPECT_EQ(perim.rLblUnit(3)->Left(), 192 + 180 + 32);
    EXPECT_EQ(perim.rLblUnit(0)->Caption(), " ft.");
    // Unit labels end 24 pixels down; the plus signs sit 6 pixels above them, right after each
    // unit label.
    const float fUnitTop = static_cast<float>(plat::lCLng(24 - perim.rLblUnit(0)->Height()));
    EXPECT_EQ(perim.rLblUnit(1)->Top(), fUnitTop);
    EXPECT_EQ(perim.rLblPlusSign(0)->Left(),
              perim.rLblUnit(0)->Left() + perim.rLblUnit(0)->Width());
    EXPECT_EQ(perim.rLblPlusSign(0)->Top(), fUnitTop - 6);
    EXPECT_EQ(perim.rLblPerim()->Top(), 28);
    EXPECT_EQ(perim.rLblPerim()->Left(), plat::lCLng(82 + 30 - perim.rLblPerim()->Width() / 2));
}

TEST_F(EntryWidgets, ShowingThePerimeterOnASmallWindowLaysTheFloorOutOnce) {
    auto floor = Item(Codes().iFloor);
    // Loaded, the floor in view is one that hiding the perimeter on a small window must redraw.
    floor->SetCWbLoaded(true);
    rec.pInView = floor.get();
    plat::Label& step = ui.rLoadLbl(nullptr, "floorperim");
    perim.SetStepLabel(&step);
    int iRedraws = 0;
    panels.redraw = [&](CItem&) { ++iRedraws; };
    // Hidden first, so the first call turns the strip visible.
    perim.rPicPerim()->SetVisible(false);
    // At 9000 tall, showing the strip redraws nothing and shows the step label.
    form.Move(0, 0, 9000, 9000); // tall: no redraw
    perim.bPerimVisible(true);
    EXPECT_EQ(iRedraws, 0);
    EXPECT_TRUE(step.Visible());
    // At 6000 tall, hiding the strip redraws the floor once and hides the label.
    form.Move(0, 0, 9000, 6000); // small for a floor
    perim.bPerimVisible(false);
    EXPECT_EQ(iRedraws, 1);
    EXPECT_FALSE(step.Visible());
    EXPECT_FALSE(perim.bPerimVisible());
    // Hiding it again while it is already hidden does not redraw, but the floor stays marked as
    // needing a redraw.
    perim.bPerimVisible(false);
    EXPECT_EQ(iRedraws, 1);
    EXPECT_TRUE(floor->CWbNeedsRedraw());
    rec.pInView = nullptr;
}

} // namespace

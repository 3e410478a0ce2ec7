// Window life and window pieces: the sizes of a hidden form at once, the scale in points,
// centring, styles, the form's own timers, End, and report paper drawn from a list.

#include "platform/widgets/Form.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Timer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QtTest/QTest>

namespace {

TEST(HiddenForm, MoveGivesOuterAndClientSizesAtOnce) {
    plat::ScreenOverride screen(15);
    plat::Form form("frmPreview");
    form.Move(300, 450, 9000, 6000);
    ASSERT_FALSE(form.Visible());
    EXPECT_FLOAT_EQ(form.Width(), 9000);
    EXPECT_FLOAT_EQ(form.Height(), 6000);
    // The offscreen platform draws no frame: the client area is the whole window.
    EXPECT_FLOAT_EQ(form.ScaleWidth(), 9000);
    EXPECT_FLOAT_EQ(form.ScaleHeight(), 6000);
    EXPECT_FLOAT_EQ(form.Left(), 300);
    EXPECT_FLOAT_EQ(form.Top(), 450);
}

TEST(ScaleModes, PointsScaleTheClientAreaControlsAndTextMetrics) {
    plat::ScreenOverride screen(15); // 96 dpi: a pixel is three quarters of a point
    plat::Form form("frmPreview");
    form.SetClientSize(9000, 6000); // twips
    form.SetScaleMode(plat::vbPoints);
    EXPECT_FLOAT_EQ(form.ScaleWidth(), 450);
    EXPECT_FLOAT_EQ(form.ScaleHeight(), 300);
    auto& box = form.Add(std::make_unique<plat::TextBox>("txtPage"));
    box.Move(72, 36, 144, 18);
    EXPECT_EQ(box.Widget()->geometry(), QRect(96, 48, 192, 24));
    const float twips = [&] {
        form.SetScaleMode(plat::vbTwips);
        return form.TextWidth("Total");
    }();
    form.SetScaleMode(plat::vbPoints);
    EXPECT_FLOAT_EQ(form.TextWidth("Total"), twips / 20);
    // Changing the scale places the controls again by the new units.
    form.SetScaleMode(plat::vbPixels);
    EXPECT_EQ(box.Widget()->geometry(), QRect(72, 36, 144, 18));
}

TEST(Centring, HiddenFormCentresOnTheScreenAndOnItsOwner) {
    plat::Form owner("frmMain");
    owner.Move(1500, 1500, 9000, 6000);
    plat::Form dialog("frmAbout");
    dialog.Move(0, 0, 3000, 1500);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int tpp = plat::Screen::TwipsPerPixelX();
    dialog.CenterOnScreen();
    EXPECT_EQ(plat::Screen::PixelsX(dialog.Left()), area.left() + (area.width() - 3000 / tpp) / 2);
    dialog.CenterOn(owner);
    EXPECT_FLOAT_EQ(dialog.Left(), 1500 + (9000 - 3000) / 2);
    EXPECT_FLOAT_EQ(dialog.Top(), 1500 + (6000 - 1500) / 2);
    EXPECT_FALSE(dialog.Visible());
}

// A window is never placed where its title bar or an edge is off the screen: it goes as
// little as needed to lie on the screen, wholly where it fits, else with its top left corner
// at the screen's; centring on an owner near an edge obeys the same rule.
TEST(Centring, AWindowIsPlacedOnTheScreenWithItsTitleBarInReach) {
    plat::ScreenOverride screen(15, 640, 480); // 9600 x 7200 twips
    const struct {
        float left, top, width, height;
        float expectLeft, expectTop;
    } cases[] = {
        {1500, 1500, 3000, 1500, 1500, 1500}, // on the screen: left where it was asked
        {-1500, -300, 3000, 1500, 0, 0},      // above and left of the screen
        {9000, 300, 3000, 1500, 6600, 300},   // past the right edge
        {300, 7000, 3000, 1500, 300, 5700},   // past the bottom
        {600, 600, 12000, 9000, 0, 0},        // larger than the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
        plat::Form form("frmPlaced");
        form.Move(c.left, c.top, c.width, c.height);
        EXPECT_FLOAT_EQ(form.Left(), c.expectLeft);
        EXPECT_FLOAT_EQ(form.Top(), c.expectTop);
        EXPECT_FLOAT_EQ(form.Width(), c.width);
        EXPECT_FLOAT_EQ(form.Height(), c.height);
    }
    plat::Form form("frmPlaced");
    form.Move(300, 300, 3000, 1500);
    form.SetTop(-450);
    EXPECT_FLOAT_EQ(form.Top(), 0);
    EXPECT_FLOAT_EQ(form.Left(), 300);

    plat::Form owner("frmMain");
    owner.Move(6600, 5700, 3000, 1500);
    plat::Form dialog("frmAbout");
    dialog.Move(0, 0, 6000, 3000);
    dialog.CenterOn(owner);
    EXPECT_FLOAT_EQ(dialog.Left(), 9600 - 6000);
    EXPECT_FLOAT_EQ(dialog.Top(), 7200 - 3000);
}

TEST(WindowStyles, ButtonsAndTaskBarFollowTheSettings) {
    plat::Form form("frmHelp");
    form.Load();
    form.SetBorderStyle(plat::vbSizableToolWindow);
    EXPECT_EQ(form.Window()->windowType(), Qt::Tool);
    form.SetBorderStyle(plat::vbSizable);
    form.SetMinButton(false);
    Qt::WindowFlags flags = form.Window()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    form.SetControlBox(false);
    flags = form.Window()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    form.SetShowInTaskbar(false);
    EXPECT_EQ(form.Window()->windowType(), Qt::Tool);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    form.SetIcon(icon);
    EXPECT_FALSE(form.Window()->windowIcon().isNull());
}

// A fixed window without a control box asks the window manager for no frame (a manager
// may keep a close box on any title bar) and draws its own caption strip and border; the
// client area keeps its size, the outer size takes the strip in, and a drag on the strip
// moves the window. With its control box back the manager's frame returns.
TEST(WindowStyles, AFixedWindowWithoutAControlBoxDrawsItsOwnCaption) {
    plat::ScreenOverride screen(15);
    plat::Form form("frmQuestion");
    form.SetCaption(QStringLiteral("Quorvent CFM Report"));
    form.SetBorderStyle(plat::vbFixedDialog);
    form.SetClientSize(3000, 1500);
    form.Load();
    EXPECT_EQ(form.CaptionStrip(), nullptr);
    form.SetControlBox(false);
    QWidget* pStrip = form.CaptionStrip();
    ASSERT_NE(pStrip, nullptr);
    const Qt::WindowFlags flags = form.Window()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FLOAT_EQ(form.ScaleWidth(), 3000);
    EXPECT_FLOAT_EQ(form.ScaleHeight(), 1500);
    const int iChrome = form.Window()->height() - 100;
    EXPECT_GE(iChrome, pStrip->height() + 2);
    EXPECT_FLOAT_EQ(form.Height(), 1500 + 15 * iChrome);

    form.Move(1500, 1500);
    form.Show();
    ASSERT_TRUE(pStrip->isVisible());
    EXPECT_EQ(pStrip->mapTo(form.Window(), QPoint(0, 0)).y(), 1); // inside the border
    // The strip shows the caption: more than its background colour.
    const QImage strip = pStrip->grab().toImage();
    const QRgb background = strip.pixel(strip.width() - 2, strip.height() / 2);
    bool bText = false;
    for (int x = 0; x < strip.width() / 2 && !bText; ++x)
        bText = strip.pixel(x, strip.height() / 2) != background;
    EXPECT_TRUE(bText);

    const QPoint before = form.Window()->pos();
    const QPointF grab(20, pStrip->height() / 2);
    const auto send = [&](QEvent::Type aType, QPointF aLocal, Qt::MouseButtons aButtons) {
        QMouseEvent event(aType, aLocal, pStrip->mapToGlobal(aLocal),
                          aType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, aButtons,
                          Qt::NoModifier);
        QApplication::sendEvent(pStrip, &event);
    };
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, grab + QPointF(40, 30), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grab + QPointF(40, 30), Qt::NoButton);
    EXPECT_EQ(form.Window()->pos(), before + QPoint(40, 30));

    form.SetControlBox(true);
    EXPECT_EQ(form.CaptionStrip(), nullptr);
    EXPECT_FALSE(pStrip->isVisible());
    EXPECT_TRUE(form.Window()->windowFlags() & Qt::WindowTitleHint);
    EXPECT_FLOAT_EQ(form.ScaleWidth(), 3000);
    EXPECT_FLOAT_EQ(form.ScaleHeight(), 1500);
    form.Unload();
}

TEST(FormTimers, StopAndGoAwayWhenTheFormUnloads) {
    plat::Form form("frmMain");
    int ticks = 0;
    plat::Timer& timer = form.AddTimer();
    timer.onTimer = [&] { ++ticks; };
    timer.SetInterval(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }));
    form.Unload();
    const int atUnload = ticks;
    QTest::qWait(40);
    EXPECT_EQ(ticks, atUnload);
}

TEST(End, UnloadsEveryFormWithoutEventsAndExecReturnsTheCode) {
    plat::Form main("frmMain");
    plat::Form other("frmOther");
    int unloadEvents = 0;
    main.Events().Unload = [&](int&) { ++unloadEvents; };
    main.Load();
    other.Show();
    plat::Form::End(4);
    EXPECT_TRUE(plat::Form::Forms().empty());
    EXPECT_EQ(unloadEvents, 0);
    main.Show(plat::vbModal); // after End nothing shows, nothing waits
    EXPECT_FALSE(main.IsLoaded());
    EXPECT_EQ(plat::Form::Exec(), 4);
    EXPECT_FALSE(plat::Form::Ended()); // a later run starts afresh
}

TEST(End, UnloadingTheMainFormEndsTheProgram) {
    plat::Form main("frmMain");
    plat::Form other("frmOther");
    other.Show();
    plat::Form::SetMainForm(&main);
    main.Show();
    main.Unload();
    EXPECT_TRUE(plat::Form::Ended());
    EXPECT_FALSE(other.IsLoaded());
    EXPECT_EQ(plat::Form::Exec(), 0);
}

// Report paper many pages long: what is drawn is kept as a list and painted per area.
TEST(ReportPaper, DrawingsShowWhereDrawnWithoutARasterOfTheWholeBox) {
    plat::ScreenOverride screen(15);
    plat::PictureBox paper("picPage");
    paper.SetBorderStyle(0);
    paper.SetScaleMode(plat::vbPoints);
    paper.Move(0, 0, 612, 41 * 792); // 41 Letter pages
    for (int page = 0; page < 41; ++page) {
        paper.SetCurrentX(72);
        paper.SetCurrentY(page * 792.0f + 72);
        paper.Print(QStringLiteral("Page %1").arg(page + 1));
        paper.DrawLine(72, page * 792.0f + 700, 540, page * 792.0f + 700, plat::vbBlack, 1);
    }
    EXPECT_EQ(paper.DrawingCount(), 82);
    // The line of page 30, at 700 pt down the page, in an area of one screen's height.
    const int lineY = static_cast<int>((29 * 792 + 700) / 0.75);
    const QImage area = paper.Canvas(QRect(0, lineY - 300, 816, 600));
    EXPECT_EQ(area.size(), QSize(816, 600));
    EXPECT_EQ(qAlpha(area.pixel(400, 300)), 255);
    EXPECT_EQ(qAlpha(area.pixel(400, 250)), 0);
    paper.Cls();
    EXPECT_EQ(paper.DrawingCount(), 0);
    EXPECT_EQ(qAlpha(paper.Canvas(QRect(0, lineY - 300, 816, 600)).pixel(400, 300)), 0);
}

} // namespace

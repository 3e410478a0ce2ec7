// Scroll bars: values from code raise Change when they differ and are checked against the
// range; the user's arrows and trough clicks raise Change, a drag raises Scroll per value
// and one Change when the thumb is let go; a bar whose Min exceeds Max runs reversed; the
// wheel turns a bar under the pointer and the bar of the picture it scrolls, and scrolls a
// list, tree or text area under the pointer; the thumb is
// drawn darker than the trough, on every scroll bar of the program.

#include "platform/widgets/ScrollBar.h"
#include "platform/core/Errors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "platform/widgets/Wheel.h"
#include "TestHost.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

struct Watched {
    plat::ScrollBar bar{"hsbPage", plat::vbHorizontal};
    QStringList log;
    Watched() {
        bar.Events().Change = [this](int) { log << QStringLiteral("Change %1").arg(bar.Value()); };
        bar.Events().Scroll = [this](int) { log << QStringLiteral("Scroll %1").arg(bar.Value()); };
        bar.SetMin(0);
        bar.SetMax(100);
        bar.SetSmallChange(5);
        bar.SetLargeChange(20);
        log.clear();
    }
};

TEST(ScrollBar, ValueFromCodeRaisesChangeOnlyWhenItDiffersAndStaysInRange) {
    Watched w;
    w.bar.SetValue(40);
    w.bar.SetValue(40);
    EXPECT_EQ(w.log, QStringList{"Change 40"});
    EXPECT_EQ(w.bar.Bar()->value(), 40);
    for (int bad : {-1, 101})
        EXPECT_THROW(w.bar.SetValue(bad), plat::QvError) << bad;
    EXPECT_THROW(w.bar.SetSmallChange(0), plat::QvError);
    // A narrower range pulls the value in, as the user sees it.
    w.log.clear();
    w.bar.SetMax(30);
    EXPECT_EQ(w.bar.Value(), 30);
    EXPECT_EQ(w.log, QStringList{"Change 30"});
}

TEST(ScrollBar, UserStepsRaiseChangeAndADragRaisesScrollThenOneChange) {
    Watched w;
    w.bar.Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    w.bar.Bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.log, (QStringList{"Change 5", "Change 25"}));
    w.log.clear();
    w.bar.Bar()->setSliderDown(true);
    w.bar.Bar()->setSliderPosition(30);
    w.bar.Bar()->setSliderPosition(45);
    w.bar.Bar()->setSliderDown(false);
    EXPECT_EQ(w.log, (QStringList{"Scroll 30", "Scroll 45", "Change 45"}));
}

// A page nearly as long as the bar gives a thumb over most of it: drawn lighter than the
// trough it would read as trough, and the trough left beside it as the thumb, at the far
// end. Whatever its length and place, the thumb is the darker part. The bar is drawn by
// its own style and palette as a long page sets it (a list or tree sets its bars' range
// and size from its rows itself).
void ExpectThumbDarkerThanTrough(QScrollBar* apBar, const char* asWhere) {
    ASSERT_NE(apBar, nullptr) << asWhere;
    for (const int iValue : {0, 100}) {
        QStyleOptionSlider option;
        option.initFrom(apBar);
        option.rect = QRect(0, 0, 18, 300);
        option.orientation = Qt::Vertical;
        option.minimum = 0;
        option.maximum = 100;
        option.sliderPosition = option.sliderValue = iValue;
        option.singleStep = 1;
        option.pageStep = 700;
        option.subControls = QStyle::SC_All;
        option.state &= ~QStyle::State_Horizontal;
        const QStyle* pStyle = apBar->style();
        const auto part = [&](QStyle::SubControl aPart) {
            return pStyle->subControlRect(QStyle::CC_ScrollBar, &option, aPart, apBar);
        };
        const QRect thumb = part(QStyle::SC_ScrollBarSlider);
        const QRect trough =
            part(iValue == 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
        ASSERT_GT(thumb.height(), 2 * trough.height()) << asWhere << " at " << iValue;
        ASSERT_GT(trough.height(), 4) << asWhere << " at " << iValue;
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        pStyle->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, apBar);
        painter.end();
        EXPECT_GE(qGray(image.pixel(trough.center())) - qGray(image.pixel(thumb.center())), 20)
            << asWhere << " at " << iValue;
    }
}

// Every scroll bar of the program draws its thumb so: its own bar and those of a list, a
// tree, a drop-down list and a text area.
TEST(ScrollBar, EveryBarDrawsItsThumbDarkerThanItsTrough) {
    plat::ScrollBar bar{"vsbPage", plat::vbVertical};
    ExpectThumbDarkerThanTrough(bar.Bar(), "the program's bar");
    plat::ListBox list("lst");
    ExpectThumbDarkerThanTrough(qobject_cast<QListWidget*>(list.Widget())->verticalScrollBar(),
                                "a list");
    plat::TreeView tree("Tree");
    ExpectThumbDarkerThanTrough(tree.TreeWidgetPtr()->verticalScrollBar(), "a tree");
    plat::ComboBox combo("cmb", plat::vbComboDropdownList);
    auto* pCombo = qobject_cast<QComboBox*>(combo.Widget());
    ASSERT_NE(pCombo, nullptr);
    ExpectThumbDarkerThanTrough(pCombo->view()->verticalScrollBar(), "a drop-down list");
    plat::TextBox area("txtNotes", true);
    auto* pArea = qobject_cast<QAbstractScrollArea*>(area.Widget());
    ASSERT_NE(pArea, nullptr);
    ExpectThumbDarkerThanTrough(pArea->verticalScrollBar(), "a text area");
}

TEST(ScrollBar, MinAboveMaxRunsReversedAndArraysShareScroll) {
    plat::ScrollBar bar("vsb", plat::vbVertical);
    bar.SetMin(100);
    bar.SetMax(0);
    bar.SetValue(100);
    EXPECT_EQ(bar.Bar()->value(), 0); // the top of the bar
    bar.SetValue(25);
    EXPECT_EQ(bar.Bar()->value(), 75);
    bar.Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.Value(), 24);

    const auto copy = bar.CloneDesign();
    const auto& clone = static_cast<const plat::ScrollBar&>(*copy);
    EXPECT_EQ(clone.Min(), 100);
    EXPECT_EQ(clone.Max(), 0);
    EXPECT_EQ(clone.Orientation(), plat::vbVertical);
}

} // namespace

namespace {

// One notch of the wheel, turned towards the user (down the page), over the widget.
void TurnWheel(QWidget* apWidget) {
    const QPointF at = QPointF(apWidget->rect().center());
    QWheelEvent wheel(at, apWidget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(apWidget, &wheel);
}

// The wheel turns a scroll bar under the pointer, and a picture scrolled by a bar passes
// the wheel to it, from itself or a control inside it; any other control without the
// focus keeps its value.
TEST(ScrollBarWheel, TheBarUnderThePointerOrOfThePictureTurnsOthersStay) {
    TestHost host;
    ASSERT_TRUE(host.ShowActive());
    plat::TextBox focus("txtFocus");
    focus.SetContainer(&host);
    plat::PictureBox view("picView");
    view.SetContainer(&host);
    view.Move(0, 600, 3000, 3000);
    plat::PictureBox paper("picPaper");
    paper.SetContainer(&view);
    paper.Move(0, 0, 2500, 6000);
    plat::ScrollBar bar("VScrollView", plat::vbVertical);
    bar.SetContainer(&view);
    bar.Move(2700, 0, 255, 3000);
    bar.SetMax(100);
    bar.SetSmallChange(5);
    plat::ListBox list("lst");
    list.SetContainer(&host);
    list.Move(3600, 0, 1200, 1200);
    for (const char* s : {"a", "b", "c"})
        list.AddItem(QString::fromLatin1(s));
    list.SetListIndex(0);
    focus.SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(focus.Widget()->hasFocus());

    TurnWheel(bar.Widget());
    const int iOneNotch = bar.Value();
    EXPECT_GT(iOneNotch, 0); // the bar itself, without the focus
    TurnWheel(qobject_cast<QListWidget*>(list.Widget())->viewport());
    EXPECT_EQ(list.ListIndex(), 0); // its rows all show: nothing to scroll, no pick

    // Over the picture nothing turns until it names its bar.
    TurnWheel(view.Widget());
    EXPECT_EQ(bar.Value(), iOneNotch);
    plat::SetWheelBar(view, bar);
    TurnWheel(view.Widget());
    EXPECT_EQ(bar.Value(), 2 * iOneNotch);
    TurnWheel(paper.Widget()); // the page inside the picture
    EXPECT_EQ(bar.Value(), 3 * iOneNotch);
    EXPECT_TRUE(focus.Widget()->hasFocus()); // the wheel takes no focus
}

// A list, a tree and a text area under the pointer scroll their rows by the wheel without
// the focus: the focus stays where it was and the selection with it.
TEST(ScrollBarWheel, ListsTreesAndTextAreasUnderThePointerScroll) {
    TestHost host;
    ASSERT_TRUE(host.ShowActive());
    plat::TextBox focus("txtFocus");
    focus.SetContainer(&host);
    plat::ListBox list("lst");
    list.SetContainer(&host);
    list.Move(0, 600, 1800, 900);
    plat::TreeView tree("Tree");
    tree.SetContainer(&host);
    tree.Move(2000, 600, 1800, 900);
    plat::TextBox notes("txtNotes", true);
    notes.SetContainer(&host);
    notes.Move(4000, 600, 1800, 900);
    QStringList asLines;
    for (int i = 0; i < 40; ++i) {
        const QString s = QStringLiteral("Row %1").arg(i);
        list.AddItem(s);
        tree.Nodes().Add(QString(), plat::tvwNext, QStringLiteral("K%1").arg(i), s);
        asLines << s;
    }
    notes.SetText(asLines.join(QStringLiteral("\r\n")));
    for (plat::Control* p : std::initializer_list<plat::Control*>{&focus, &list, &tree, &notes})
        p->SetVisible(true);
    list.SetListIndex(0);
    tree.Nodes().SetSelectedItem(tree.Nodes().FirstRoot());
    focus.SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(focus.Widget()->hasFocus());

    struct Case {
        const char* sWhat;
        QAbstractScrollArea* pArea;
    };
    const Case cases[] = {
        {"list", qobject_cast<QListWidget*>(list.Widget())},
        {"tree", tree.TreeWidgetPtr()},
        {"text area", qobject_cast<QAbstractScrollArea*>(notes.Widget())},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.pArea, nullptr) << c.sWhat;
        ASSERT_GT(c.pArea->verticalScrollBar()->maximum(), 0) << c.sWhat;
        EXPECT_EQ(c.pArea->verticalScrollBar()->value(), 0) << c.sWhat;
        TurnWheel(c.pArea->viewport());
        EXPECT_GT(c.pArea->verticalScrollBar()->value(), 0) << c.sWhat;
        EXPECT_TRUE(focus.Widget()->hasFocus()) << c.sWhat;
    }
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(tree.Nodes().SelectedItem(), tree.Nodes().FirstRoot());
}

} // namespace

// Forms: load and unload with their events, the modal loop (timers and other windows go
// on under it), run-time elements destroyed on unload, key preview, default and cancel
// buttons, sizes and text metrics in twips, containers' units, tab order and menus.

#include "platform/widgets/Form.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/SendKeys.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Timer.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"

#include "support/WhenModalShown.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A small dialog: a text box array with a hidden design element, OK (default) and
// Cancel (cancel) buttons.
class TestForm : public plat::Form {
public:
    explicit TestForm(const QString& asName = QStringLiteral("frmTest")) : Form(asName) {
        SetClientSize(4785, 1770);
    }

    plat::ControlArray<plat::TextBox>* txt = nullptr;
    plat::CommandButton* cmdOK = nullptr;
    plat::CommandButton* cmdCancel = nullptr;
    int designs = 0;

protected:
    void Design() override {
        ++designs;
        txt = &AddArray(std::make_unique<plat::TextBox>("txt"));
        txt->Design().SetVisible(false);
        cmdOK = &Add(std::make_unique<plat::CommandButton>("cmdOK"));
        cmdOK->SetCaption("OK");
        cmdOK->Move(3585, 165, 1005, 360);
        cmdOK->SetDefault(true);
        cmdCancel = &Add(std::make_unique<plat::CommandButton>("cmdCancel"));
        cmdCancel->SetCaption("Cancel");
        cmdCancel->Move(3585, 585, 1005, 360);
        cmdCancel->SetCancel(true);
    }
};

void Activate(plat::Form& aForm) {
    aForm.Show();
    QApplication::setActiveWindow(aForm.Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(aForm.Window()));
}

// Rule: a modal form runs a nested loop that ends when the form is hidden or unloaded;
// timers keep firing under it.
TEST(ModalLoop, TimerFiresUnderAModalFormAndTheLoopEndsWhenItIsHiddenOrUnloaded) {
    struct Case {
        const char* name;
        std::function<void(TestForm&)> close;
        bool loadedAfter;
    };
    const Case cases[] = {
        {"hide", [](TestForm& f) { f.Hide(); }, true},
        {"unload", [](TestForm& f) { f.Unload(); }, false},
        {"close box", [](TestForm& f) { f.Window()->close(); }, false},
        {"button that unloads", [](TestForm& f) { f.cmdOK->SetValue(true); }, false},
    };
    for (const Case& c : cases) {
        TestForm form;
        form.Load();
        form.cmdOK->Events().Click = [&](int) { form.Unload(); };
        plat::Timer timer;
        int ticks = 0;
        timer.onTimer = [&] {
            if (++ticks == 3)
                c.close(form);
        };
        timer.SetInterval(5);
        timer.SetEnabled(true);
        QTimer watchdog; // a broken loop fails instead of hanging the run
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] { form.Hide(); });
        watchdog.start(5000);
        form.Show(plat::vbModal);
        EXPECT_EQ(ticks, 3) << c.name;
        EXPECT_TRUE(watchdog.isActive()) << c.name << ": only the watchdog ended the loop";
        EXPECT_EQ(form.IsLoaded(), c.loadedAfter) << c.name;
        EXPECT_FALSE(form.Visible()) << c.name;
        timer.SetEnabled(false);
    }
}

TEST(ModalLoop, OtherWindowsAreServedUnderTheModalForm) {
    TestForm main("frmMain");
    TestForm dialog("frmDialog");
    Activate(main);
    int paints = 0;
    main.Events().Paint = [&] { ++paints; };
    QCoreApplication::processEvents();
    paints = 0;
    // A repaint asked for while the dialog is modal is done under its loop.
    QTimer::singleShot(10, [&] { main.Window()->update(); });
    WhenModalShown([&](QWidget*) { QTimer::singleShot(200, [&] { dialog.Hide(); }); });
    dialog.Show(plat::vbModal, &main);
    EXPECT_GE(paints, 1);
    EXPECT_FALSE(dialog.Visible());
}

// Rule: a window opened over another of the program's windows, with no owner given, is
// owned by the active one (its transient parent), so that it stays above it; when the
// owner unloads, the owned window stays loaded on its own.
TEST(FormOwner, AWindowOpenedOverTheActiveOneIsOwnedByIt) {
    TestForm main("frmMain");
    Activate(main);
    TestForm dialog("frmDialog");
    dialog.Show(plat::vbModeless);
    ASSERT_TRUE(dialog.Window()->windowHandle());
    EXPECT_EQ(dialog.Window()->windowHandle()->transientParent(), main.Window()->windowHandle());
    EXPECT_TRUE(dialog.Window()->isWindow());

    // Shown again while it is on screen: nothing changes.
    dialog.Show(plat::vbModeless);
    EXPECT_EQ(dialog.Window()->windowHandle()->transientParent(), main.Window()->windowHandle());

    main.Unload();
    EXPECT_TRUE(dialog.IsLoaded());
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Window()->windowHandle()->transientParent(), nullptr);
    dialog.Unload();
}

// Rule: a form's run-time elements are destroyed with it on unload and made afresh at
// the next load; Load, QueryUnload and Unload come in order and may cancel.
TEST(FormLifecycle, UnloadDestroysRunTimeElementsAndLoadMakesThemAfresh) {
    TestForm form;
    std::vector<QString> log;
    int cancel = 0;
    form.Events().Load = [&] { log.push_back("Load"); };
    form.Events().QueryUnload = [&](int& aiCancel, int aiMode) {
        log.push_back(QStringLiteral("QueryUnload %1").arg(aiMode));
        aiCancel = cancel;
    };
    form.Events().Unload = [&](int&) { log.push_back("Unload"); };

    form.Load();
    form.Load(); // already loaded: nothing
    plat::TextBox& first = form.txt->Load();
    form.txt->Load();
    QPointer<QWidget> widget = first.Widget();
    QPointer<QWidget> window = form.Window();
    EXPECT_EQ(form.txt->UBound(), 2);

    cancel = 1;
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.IsLoaded());
    cancel = 0;
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.IsLoaded());
    QCoreApplication::processEvents(); // the remains go once the unloading event is over
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(window.isNull());

    form.Load();
    EXPECT_EQ(form.txt->UBound(), 0);
    EXPECT_EQ(form.txt->Load().Index(), 1);
    EXPECT_EQ(form.designs, 2);
    EXPECT_EQ(log,
              (std::vector<QString>{"Load", "QueryUnload 1", "QueryUnload 1", "Unload", "Load"}));
}

// A control the form does not own (made by other code and placed in it) survives the
// form's unload and its end, leaving its container.
TEST(FormLifecycle, VisitingControlOutlivesTheFormsWindow) {
    plat::ListBox visitor("lst");
    {
        TestForm form;
        form.Load();
        visitor.SetContainer(&form);
        visitor.AddItem("kept");
        form.Unload();
        QCoreApplication::processEvents();
        EXPECT_EQ(visitor.GetContainer(), nullptr);
        ASSERT_NE(visitor.Widget(), nullptr);
        form.Load();
        visitor.SetContainer(&form);
    } // the form ends while loaded
    EXPECT_EQ(visitor.GetContainer(), nullptr);
    ASSERT_NE(visitor.Widget(), nullptr);
    EXPECT_EQ(visitor.List(0), "kept");
}

TEST(FormLifecycle, FormsListsTheLoadedFormsInLoadOrder) {
    const size_t before = plat::Form::Forms().size();
    TestForm a("a"), b("b"), c("c");
    a.Load();
    c.Load();
    b.Load();
    c.Unload();
    std::vector<QString> names;
    for (size_t i = before; i < plat::Form::Forms().size(); ++i)
        names.push_back(plat::Form::Forms()[i]->Name());
    EXPECT_EQ(names, (std::vector<QString>{"a", "b"}));
}

// Rule: with key preview the form sees keys first and may cancel them.
TEST(KeyPreview, FormSeesKeysFirstAndMayCancelThem) {
    struct Case {
        bool preview;
        bool formCancels;
        std::vector<QString> expected;
        const char* text;
    };
    const Case cases[] = {
        {false, true, {"box down", "box press", "box up"}, "a"},
        {true,
         false,
         {"form down", "box down", "form press", "box press", "form up", "box up"},
         "a"},
        {true, true, {"form down"}, ""},
    };
    for (const Case& c : cases) {
        TestForm form;
        form.Load();
        plat::TextBox& box = form.txt->Load();
        box.SetVisible(true);
        form.SetKeyPreview(c.preview);
        Activate(form);
        box.SetFocus();
        std::vector<QString> log;
        form.Events().KeyDown = [&](int& code, int) {
            log.push_back("form down");
            if (c.formCancels)
                code = 0;
        };
        form.Events().KeyPress = [&](int&) { log.push_back("form press"); };
        form.Events().KeyUp = [&](int& code, int) {
            log.push_back("form up");
            if (c.formCancels)
                code = 0;
        };
        form.txt->Events().KeyDown = [&](int, int&, int) { log.push_back("box down"); };
        form.txt->Events().KeyPress = [&](int, int&) { log.push_back("box press"); };
        form.txt->Events().KeyUp = [&](int, int&, int) { log.push_back("box up"); };
        QTest::keyPress(box.Widget(), Qt::Key_A);
        if (!(c.preview && c.formCancels))
            QTest::keyRelease(box.Widget(), Qt::Key_A);
        EXPECT_EQ(log, c.expected) << "preview " << c.preview;
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.text));
        // A key the box leaves unhandled (F7) is still seen once by each.
        log.clear();
        QTest::keyClick(box.Widget(), Qt::Key_F7);
        const size_t expectedDowns = c.preview ? 2 : 1;
        EXPECT_EQ(std::count(log.begin(), log.end(), QStringLiteral("form down")) +
                      std::count(log.begin(), log.end(), QStringLiteral("box down")),
                  static_cast<long>(c.preview && c.formCancels ? 1 : expectedDowns))
            << "preview " << c.preview;
    }
}

// Keys typed while no control has the focus reach the form's own handlers.
TEST(KeyPreview, FormWithoutFocusedControlGetsItsKeys) {
    plat::Form form("frmEmpty");
    form.Load();
    Activate(form);
    form.Window()->setFocus();
    std::vector<int> downs;
    form.Events().KeyDown = [&](int& code, int) { downs.push_back(code); };
    QTest::keyClick(form.Window(), Qt::Key_F8);
    EXPECT_EQ(downs, (std::vector<int>{119}));
}

// Enter presses the default button and Esc the cancel button; the box never sees them.
// Enter on a focused button presses that one; a form without such buttons lets the keys
// through to the box.
TEST(DialogKeys, EnterAndEscPressTheDefaultAndCancelButtons) {
    struct Case {
        int key;
        bool withButtons;
        const char* expected;
    };
    const Case cases[] = {
        {Qt::Key_Return, true, "OK"},
        {Qt::Key_Escape, true, "Cancel"},
        {Qt::Key_Return, false, "box 13"},
    };
    for (const Case& c : cases) {
        TestForm form;
        form.Load();
        form.cmdOK->SetDefault(c.withButtons);
        form.cmdCancel->SetCancel(c.withButtons);
        plat::TextBox& box = form.txt->Load();
        box.SetVisible(true);
        Activate(form);
        box.SetFocus();
        QString seen;
        form.cmdOK->Events().Click = [&](int) { seen += "OK"; };
        form.cmdCancel->Events().Click = [&](int) { seen += "Cancel"; };
        form.txt->Events().KeyPress = [&](int, int& key) {
            seen += QStringLiteral("box %1").arg(key);
        };
        QTest::keyClick(box.Widget(), static_cast<Qt::Key>(c.key));
        EXPECT_EQ(seen, QString::fromLatin1(c.expected));
    }
    TestForm form;
    form.Load();
    Activate(form);
    form.cmdCancel->SetFocus();
    QString seen;
    form.cmdOK->Events().Click = [&](int) { seen += "OK"; };
    form.cmdCancel->Events().Click = [&](int) { seen += "Cancel"; };
    QTest::keyClick(form.cmdCancel->Widget(), Qt::Key_Return);
    EXPECT_EQ(seen, "Cancel");
}

// The key filter's Enter: the key is dropped and a Tab sent, which moves the focus on
// once the key's own event is over.
TEST(DialogKeys, EnterDroppedAndTabSentMovesToTheNextField) {
    TestForm form;
    form.Load();
    form.cmdOK->SetDefault(false);
    plat::TextBox& first = form.txt->Load();
    plat::TextBox& second = form.txt->Load();
    first.SetVisible(true);
    second.SetVisible(true);
    second.SetTabIndex(first.TabIndex() + 1);
    form.txt->Events().KeyPress = [](int, int& key) {
        if (key == plat::vbKeyReturn) {
            key = 0;
            plat::SendKeys("{TAB}");
        }
    };
    Activate(form);
    first.SetFocus();
    QTest::keyClick(first.Widget(), Qt::Key_Return);
    EXPECT_TRUE(first.Widget()->hasFocus()); // not yet: the Tab comes after the key
    QCoreApplication::processEvents();
    EXPECT_TRUE(second.Widget()->hasFocus());
    EXPECT_EQ(first.Text(), "");
}

TEST(FormMetrics, ClientSizeAndTextMetricsAreInTwipsOfTheFormsFont) {
    plat::ScreenOverride screen(15);
    TestForm form;
    form.Load();
    EXPECT_EQ(form.ScaleWidth(), 4785);
    EXPECT_EQ(form.ScaleHeight(), 1770);
    const QString sample = QStringLiteral("999,999 ");
    const QFontMetrics metrics(form.Font());
    EXPECT_EQ(form.TextWidth(sample), metrics.horizontalAdvance(sample) * 15);
    EXPECT_EQ(form.TextHeight("HH"), metrics.height() * 15);
    EXPECT_EQ(form.TextHeight("a\r\nb"), 2 * metrics.height() * 15);
    EXPECT_EQ(form.TextWidth("ab\r\nabcd"), metrics.horizontalAdvance("abcd") * 15);
    QFont larger = form.Font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    form.SetFont(larger);
    EXPECT_GT(form.TextWidth(sample), metrics.horizontalAdvance(sample) * 15 * 1.5);
    EXPECT_GT(form.TextHeight(sample), metrics.height() * 15 * 1.5);
    form.SetCaption("Set the Heading");
    EXPECT_EQ(form.Window()->windowTitle(), "Set the Heading");
}

// Rule: frames and forms measure in twips, pixel-scale picture boxes in pixels; a control
// moved to another container keeps its numbers in the new container's units.
TEST(Containers, ControlKeepsItsNumbersInTheNewContainersUnits) {
    plat::ScreenOverride screen(15);
    TestForm form;
    form.Load();
    plat::Frame& frame = form.Add(std::make_unique<plat::Frame>("TypeFra"));
    frame.SetBorderStyle(0);
    frame.Move(0, 0, 6000, 4000);
    plat::PictureBox& picture = form.Add(std::make_unique<plat::PictureBox>("picCtla"));
    picture.SetContainer(&frame);
    picture.SetBorderStyle(0);
    picture.SetScaleMode(plat::vbPixels);
    picture.Move(150, 300, 3000, 1500);
    plat::Label& label = form.Add(std::make_unique<plat::Label>("lblPlain"));
    struct Step {
        plat::Container* container;
        QRect pixels;
    };
    label.SetContainer(&frame);
    label.Move(60, 30, 900, 240);
    const Step steps[] = {{&frame, QRect(4, 2, 60, 16)},
                          {&picture, QRect(60, 30, 900, 240)},
                          {&form, QRect(4, 2, 60, 16)}};
    for (const Step& step : steps) {
        label.SetContainer(step.container);
        EXPECT_EQ(label.Left(), 60);
        EXPECT_EQ(label.Width(), 900);
        EXPECT_EQ(label.Widget()->geometry(), step.pixels);
        EXPECT_EQ(label.Widget()->parentWidget(), step.container->ClientWidget());
    }
    EXPECT_EQ(picture.ScaleWidth(), 200); // 3000 twips are 200 pixels
    // Writing the scale places the children again.
    label.SetContainer(&picture);
    picture.SetScaleMode(plat::vbTwips);
    EXPECT_EQ(label.Widget()->geometry(), QRect(4, 2, 60, 16));
}

TEST(TabOrder, TabIndexMovesTheControlAndRenumbersTheOthers) {
    TestForm form; // txt(0) 0, cmdOK 1, cmdCancel 2
    form.Load();
    plat::TextBox& box = form.txt->Load();
    EXPECT_EQ(box.TabIndex(), 3);
    box.SetTabIndex(0);
    EXPECT_EQ(box.TabIndex(), 0);
    EXPECT_EQ(form.txt->Design().TabIndex(), 1);
    EXPECT_EQ(form.cmdOK->TabIndex(), 2);
    EXPECT_EQ(form.cmdCancel->TabIndex(), 3);
    box.SetVisible(true);
    Activate(form);
    box.SetFocus();
    QTest::keyClick(box.Widget(), Qt::Key_Tab); // the hidden design element is skipped
    EXPECT_TRUE(form.cmdOK->Widget()->hasFocus());
}

// Controls tab in the order they entered the window, whichever container each was made
// in or moved to, with labels and hidden design elements in between taking no stop.
TEST(TabOrder, ControlsTabInTheOrderTheyEnteredWhateverTheirContainer) {
    TestForm form;
    form.Load();
    plat::Frame frame("fra");
    frame.SetContainer(&form);
    frame.Move(0, 0, 3000, 1500);
    plat::PictureBox picture("pic");
    picture.SetContainer(&form);
    picture.Move(0, 0, 3000, 1500);
    frame.SetVisible(true);
    picture.SetVisible(true);

    plat::TextBox& inFrame = form.txt->Load(&frame);
    plat::Label between("lbl");
    between.SetContainer(&picture);
    plat::TextBox& inPicture = form.txt->Load(&picture);
    plat::TextBox& inForm = form.txt->Load();
    plat::TextBox& movedLater = form.txt->Load();
    movedLater.SetContainer(&frame);
    const std::vector<plat::TextBox*> expected = {&inFrame, &inPicture, &inForm, &movedLater};
    for (plat::TextBox* pBox : expected) {
        pBox->Move(100, 100, 600, 285);
        pBox->SetVisible(true);
    }
    between.SetVisible(true);
    Activate(form);

    inFrame.SetFocus();
    for (size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(expected[i]->Widget()->hasFocus()) << "step " << i;
    }
    // After the last box the form's own buttons come round again, then the first box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form.cmdOK->Widget()->hasFocus());
}

TEST(Menus, CheckMarksStayWithTheProgramAndArraysShareOneHandler) {
    TestForm form;
    form.Load();
    plat::Menu& settings = form.AddMenu("mnuSettings", "&Settings");
    plat::Menu& tons = form.AddMenu("mnubShowTonnage", "Show Tonnage On Reports", &settings);
    tons.SetChecked(true);
    plat::Menu& reports = form.AddMenu("mnuReportRoom", "By &Room");
    for (int i = 1; i <= 3; ++i)
        form.AddMenu("mnuByRoom", QStringLiteral("Room %1").arg(i), &reports, i);
    form.AddMenu("sep", "-", &reports);
    std::vector<int> rooms;
    form.MenuItem("mnuByRoom", 1).Events().Click = [&](int index) { rooms.push_back(index); };
    int toggles = 0;
    tons.Events().Click = [&](int) {
        ++toggles;
        tons.SetChecked(!tons.Checked());
    };
    form.MenuItem("mnuByRoom", 3).Action()->trigger();
    form.MenuItem("mnuByRoom", 2).Click();
    tons.Action()->trigger();
    EXPECT_EQ(rooms, (std::vector<int>{3, 2}));
    EXPECT_EQ(toggles, 1);
    EXPECT_FALSE(tons.Checked());
    EXPECT_FALSE(tons.Action()->isChecked());
    tons.Events().Click = [](int) {}; // a handler that leaves the mark alone
    tons.Action()->trigger();
    EXPECT_FALSE(tons.Action()->isChecked());
    // A "-" caption is a separator line with no text of its own, which a style would draw
    // as a label on the line; the caption stays as the program wrote it.
    plat::Menu& sep = form.MenuItem("sep");
    EXPECT_TRUE(sep.Action()->isSeparator());
    EXPECT_EQ(sep.Action()->text(), QString());
    EXPECT_EQ(sep.Caption(), "-");
    sep.SetCaption("Room &4");
    EXPECT_FALSE(sep.Action()->isSeparator());
    EXPECT_EQ(sep.Action()->text(), "Room &4");
    sep.SetCaption("-");
    EXPECT_TRUE(sep.Action()->isSeparator());
    EXPECT_EQ(sep.Action()->text(), QString());
    EXPECT_THROW(form.MenuItem("mnuByRoom", 9), plat::QvError);
    // The menu bar takes its room above the client area, which keeps its design size.
    EXPECT_EQ(form.ScaleHeight(), 1770);
}

TEST(OptionButtons, ValueTrueChoosesRaisesClickAndClearsTheOthers) {
    TestForm form;
    form.Load();
    std::vector<plat::OptionButton*> options;
    std::vector<int> clicks;
    for (int i = 0; i < 3; ++i) {
        plat::OptionButton& option = form.Add(std::make_unique<plat::OptionButton>("optSortBy"));
        option.Events().Click = [&clicks, i](int) { clicks.push_back(i); };
        options.push_back(&option);
    }
    options[2]->SetValue(true);
    options[2]->SetValue(true); // already chosen: no second Click
    options[0]->SetValue(true);
    EXPECT_TRUE(options[0]->Value());
    EXPECT_FALSE(options[2]->Value());
    Activate(form);
    for (auto* option : options)
        option->SetVisible(true);
    options[1]->Move(0, 600);
    QTest::mouseClick(options[1]->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(options[1]->Value());
    EXPECT_EQ(clicks, (std::vector<int>{2, 0, 1}));
}

// Rule 14: message boxes return the button pressed; the input box gives "" on cancel.
TEST(RealDialogs, MessageBoxReturnsTheButtonPressedAndInputBoxGivesEmptyOnCancel) {
    plat::SetDialogHooks({}, {}); // the real windows for this test
    struct Case {
        int style;
        QMessageBox::StandardButton press;
        int expected;
    };
    const Case cases[] = {
        {plat::vbYesNo | plat::vbQuestion, QMessageBox::No, plat::vbNo},
        {plat::vbYesNoCancel, QMessageBox::Yes, plat::vbYes},
        {plat::vbRetryCancel | plat::vbExclamation, QMessageBox::Retry, plat::vbRetry},
        {plat::vbOKCancel, QMessageBox::Cancel, plat::vbCancel},
        {plat::vbOKOnly, QMessageBox::Ok, plat::vbOK},
    };
    for (const Case& c : cases) {
        WhenModalShown([&c](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box && box->button(c.press))
                box->button(c.press)->click();
            else
                modal->close();
        });
        EXPECT_EQ(plat::MsgBox("Question?", c.style), c.expected);
    }
    WhenModalShown(
        [](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });
    EXPECT_EQ(plat::InputBox("New airflow", "Duct", "120"), QString());
    InstallStrictDialogHooks();
}

} // namespace

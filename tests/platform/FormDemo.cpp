// A manual look at the windows layer, not run by CTest: one form with a control of each
// kind, placed in twips as the program places them, in the window font's stand-in
// (Liberation Sans 8 pt). A label lies over a picture box and a line over a box, so the
// picture shows that labels and lines stay beneath windowed controls. Run it on a display
// with a window manager and the path of a PNG to write (the whole screen is taken, frame
// included); "--stay" keeps the window open.
//
//   tests/realinput/run-on-x.sh build/tests/platform/platform_form_demo /tmp/form.png

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/StockImages.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// DemoForm is a form whose Design override builds one control of each kind, set out in twips as
// the program sets out its own forms, so a single screenshot shows how each control is drawn.
class DemoForm : public plat::Form {
public:
    // The client area of 13200 by 6600 twips is 880 by 440 pixels at 15 twips a pixel, which
    // leaves room for the right-hand column that starts at 9000 twips.
    DemoForm() : Form("frmDemo") {
        SetCaption("Quorvent Residential 4.0 - controls");
        SetClientSize(13200, 6600);
    }

protected:
    void Design() override {
        // A menu given a parent menu becomes an item under that menu, and one given none goes on
        // the menu bar; AddMenu returns the menu, so SetChecked can be chained onto it.
        auto& menuFile = AddMenu("mnuFile", "&File");
        AddMenu("mnuNewJob", "Start New Job", &menuFile);
        AddMenu("mnuExit", "Exit", &menuFile);
        auto& menuSettings = AddMenu("mnuSettings", "&Settings");
        AddMenu("mnubShowTonnage", "Show Tonnage On Reports", &menuSettings).SetChecked(true);
        AddMenu("mnuHelp", "&Help");

        // Add takes ownership of the new control and returns a reference of the control's own
        // type; Move takes left, top, width and height in the form's twips.
        auto& step = Add(std::make_unique<plat::Label>("lblStep"));
        step.SetBackColor(0x00C0FFFF);
        step.SetBorderStyle(plat::vbFixedSingle);
        step.SetAlignment(plat::vbCenter);
        step.SetCaption("1. Wall type");
        step.Move(120, 120, 2700, 254);

        auto& name = Add(std::make_unique<plat::TextBox>("txt"));
        name.SetText("N Wall");
        name.Move(120, 480, 2700, 285);

        auto& number = Add(std::make_unique<plat::TextBox>("txt3DRt"));
        number.SetAlignment(plat::vbRightJustify);
        // The trailing blank keeps the right-justified digits clear of the box's edge, as in the
        // "999,999 " sample used by the font tests.
        number.SetText("1,250 ");
        number.Move(120, 840, 1200, 285);

        auto& comment = Add(std::make_unique<plat::TextBox>("txtMultiLine", true));
        comment.SetText("Job comment\nsecond line");
        comment.Move(120, 1200, 2700, 700);

        // SetText can pick "150" because this dropdown style takes typed text, while the list
        // style below picks an entry by index.
        auto& dropdown = Add(std::make_unique<plat::ComboBox>("cmb", plat::vbComboDropdown));
        for (const char* text : {"100", "150", "200"})
            dropdown.AddItem(text);
        dropdown.SetText("150");
        dropdown.Move(3000, 120, 1800, 315);

        auto& list =
            Add(std::make_unique<plat::ComboBox>("cmbS2Sorted", plat::vbComboDropdownList));
        // Sorting is turned on before the items are added, so they go in as Brick veneer, Concrete
        // block, Wood frame, and index 0 picks "Brick veneer".
        list.SetSorted(true);
        for (const char* text : {"Wood frame", "Brick veneer", "Concrete block"})
            list.AddItem(text);
        list.SetListIndex(0);
        list.Move(3000, 480, 1800, 315);

        auto& simple = Add(std::make_unique<plat::ComboBox>("ListCmb", plat::vbComboSimple));
        for (const char* text : {"Lights", "Motors", "Misc"})
            simple.AddItem(text);
        // The simple style keeps its list open under the text, so the 1060-twip height leaves room
        // for all three entries.
        simple.Move(3000, 840, 1800, 1060);

        auto& jobs = Add(std::make_unique<plat::ListBox>("lstJobs"));
        jobs.SetTabStops({80, 160});
        jobs.AddItem("New Job");
        // Tabs split each entry into columns at the stops set above; the doubled tab passes one
        // stop so the date lines up in its own column. Index 1 selects the Smith row, since "New
        // Job" is index 0.
        jobs.AddItem("Smith residence\t12 Elm Street\t\t12/01/2026");
        jobs.AddItem("Jones addition\t4 Oak Road\t\t11/28/2026");
        jobs.SetListIndex(1);
        jobs.Move(120, 2040, 5450, 1100);

        auto& add = Add(std::make_unique<plat::CommandButton>("cmdACD"));
        add.SetCaption("Add");
        add.Move(5000, 120, 1100, 345);
        // This button has the same name as the one above; Add accepts that, and each button is
        // kept as its own control.
        auto& change = Add(std::make_unique<plat::CommandButton>("cmdACD"));
        change.SetCaption("Change");
        // The background colour and the white text show only because the button has the graphical
        // style.
        change.SetStyle(plat::vbButtonGraphical);
        change.SetBackColor(plat::RGB(255, 0, 0));
        change.SetForeColor(plat::vbWhite);
        change.Move(6200, 120, 1100, 345);
        auto& plus = Add(std::make_unique<plat::CommandButton>("cmdA"));
        plus.SetStyle(plat::vbButtonGraphical);
        plus.SetBackColor(plat::vbWhite);
        plus.SetPicture(plat::AreaImages().Pixmap("PlusRed"));
        // At 15 twips a pixel, 22 * 15 twips is 22 pixels, which makes the button square around
        // its picture.
        plus.Move(7400, 120, 22 * 15, 22 * 15);

        auto& sortFrame = Add(std::make_unique<plat::Frame>("fraSort"));
        sortFrame.SetCaption("Sort by");
        sortFrame.Move(5000, 600, 3800, 1300);
        const char* captions[] = {"Name", "Street", "Last Modified"};
        for (int i = 0; i < 3; ++i) {
            auto& option = Add(std::make_unique<plat::OptionButton>("optSortBy"));
            option.SetContainer(&sortFrame);
            option.SetCaption(captions[i]);
            // Once the buttons are in the frame they are placed in the frame's twips. Only i == 2
            // is set true, so "Last Modified" is the one that starts chosen.
            option.Move(150, 300 + i * 300, 2420, 255);
            option.SetValue(i == 2);
        }

        auto& picture = Add(std::make_unique<plat::PictureBox>("picCtla"));
        picture.SetBackColor(plat::vbWhite);
        // With a pixel scale, the controls placed inside this box are given in pixels: the compass
        // at (20, 0) and the text box at 60 by 20.
        picture.SetScaleMode(plat::vbPixels);
        picture.Move(5700, 2040, 3150, 1500);
        auto& compass = Add(std::make_unique<plat::Image>("imgCompass"));
        compass.SetContainer(&picture);
        compass.SetPicture(plat::CompassImages().Pixmap(8));
        // Given only left and top, Move leaves the picture at its own size.
        compass.Move(20, 0);
        auto& feet = Add(std::make_unique<plat::TextBox>("txtB"));
        feet.SetContainer(&picture);
        feet.SetAlignment(plat::vbRightJustify);
        feet.SetText("12");
        feet.Move(110, 10, 60, 20);
        auto& feetLabel = Add(std::make_unique<plat::Label>("lblPlain"));
        feetLabel.SetContainer(&picture);
        feetLabel.SetBackStyle(plat::vbTransparent);
        feetLabel.SetCaption("ft.");
        feetLabel.Move(175, 13, 30, 16);
        // The line is drawn at y 60, two pixels thick, and printing starts at y 66 so the text
        // sits just below it.
        picture.DrawLine(100, 60, 200, 60, plat::vbBlue, 2);
        picture.SetCurrentX(100);
        picture.SetCurrentY(66);
        picture.Print("Area 150 sq ft");

        auto& line = Add(std::make_unique<plat::Line>("Line1"));
        // The line ends at 8850 twips, which is the right edge of the message box below it (120 +
        // 8730).
        line.SetEnds(120, 3300, 8850, 3300);

        auto& message = Add(std::make_unique<plat::PictureBox>("picMsg"));
        message.SetBackColor(0x00C0FFFF);
        message.Move(120, 3450, 8730, 600);
        auto& heading = Add(std::make_unique<plat::Label>("lblMsgHeading"));
        heading.SetContainer(&message);
        heading.SetBackStyle(plat::vbTransparent);
        heading.SetForeColor(plat::vbBlue);
        heading.SetFontBold(true);
        heading.SetCaption("Wall type");
        heading.Move(60, 30, 3000, 240);
        auto& text = Add(std::make_unique<plat::Label>("lblMsg"));
        text.SetContainer(&message);
        text.SetBackStyle(plat::vbTransparent);
        text.SetForeColor(plat::vbBlue);
        text.SetCaption("Pick the construction of the wall from the list.");
        text.Move(60, 270, 8000, 240);

        // The grip is 90 twips high and is placed under the message box, whose bottom is at 3450 +
        // 600 = 4050.
        auto& grip = Add(std::make_unique<plat::Image>("imgSplitter"));
        grip.SetMousePointer(9);
        grip.SetBorderStyle(1);
        grip.Move(120, 4200, 8730, 90);

        auto& tabs = Add(std::make_unique<plat::TabStrip>("tabMain"));
        for (const char* caption : {"Walls", "Windows", "Doors"})
            tabs.Add(0, QString(), caption);
        tabs.Move(9000, 120, 4080, 1500);
        auto& tree = Add(std::make_unique<plat::TreeView>("tvwJob"));
        plat::TreeNodes& nodes = tree.Nodes();
        // A node added with an empty relative key is a root; each later node goes under the node
        // whose key it names. Expanding k1 and k2 lets all five nodes show.
        nodes.Add(QString(), plat::tvwChild, "k1", "Smith residence");
        nodes.Add("k1", plat::tvwChild, "k2", "Living room");
        nodes.Add("k2", plat::tvwChild, "k3", "N Wall");
        nodes.Add("k2", plat::tvwChild, "k4", "Window 3x5");
        nodes.Add("k1", plat::tvwChild, "k5", "Kitchen");
        nodes.Item("k1").SetExpanded(true);
        nodes.Item("k2").SetExpanded(true);
        tree.Move(9000, 1740, 4080, 1800);
        // A label over a picture box and a line across a text box: both lie beneath.
        auto& box = Add(std::make_unique<plat::PictureBox>("picBox"));
        box.SetBackColor(plat::RGB(220, 235, 255));
        // The box covers 9000 to 11400 across; the label starts at 10200, so its left part lies
        // over the box and the screenshot shows which one is drawn on top.
        box.Move(9000, 3660, 2400, 900);
        auto& over = Add(std::make_unique<plat::Label>("lblOver"));
        over.SetBackColor(0x00C0FFFF);
        over.SetCaption("Label over the picture box");
        over.Move(10200, 3900, 2800, 254);
        auto& crossed = Add(std::make_unique<plat::TextBox>("txtCrossed"));
        crossed.SetText("999,999 ");
        crossed.SetAlignment(plat::vbRightJustify);
        crossed.Move(9000, 4800, 1200, 285);
        auto& across = Add(std::make_unique<plat::Line>("linAcross"));
        across.SetBorderWidth(2);
        across.SetBorderColor(plat::vbRed);
        // The two-pixel line at 4940 passes through the text box (4800 to 5085 down) and goes past
        // both of its side edges.
        across.SetEnds(8900, 4940, 10800, 4940);

        auto& ok = Add(std::make_unique<plat::CommandButton>("cmdOK"));
        ok.SetCaption("OK");
        ok.SetDefault(true);
        ok.Move(6600, 4500, 1005, 360);
        auto& cancel = Add(std::make_unique<plat::CommandButton>("cmdCancel"));
        cancel.SetCaption("Cancel");
        cancel.SetCancel(true);
        cancel.Move(7800, 4500, 1005, 360);
        // Delete sits to the left of OK and is disabled, so the greyed look appears next to the
        // enabled buttons.
        auto& disabled = Add(std::make_unique<plat::CommandButton>("cmdDelete"));
        disabled.SetCaption("Delete");
        disabled.SetEnabled(false);
        disabled.Move(5400, 4500, 1005, 360);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The first argument is the PNG path, with "form.png" used if none is given; the second
    // argument counts only when it is exactly "--stay".
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("form.png");
    const bool stay = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("--stay");
    DemoForm form;
    form.Show();
    // Move is called after Show so the window is placed after it has been created.
    form.Move(300, 300);
    form.Window()->activateWindow();
    // The 1500 ms wait gives the window manager time to map, activate and paint the window.
    // grabWindow(0) takes the whole screen, so the frame is included; without "--stay", quit makes
    // exec return.
    QTimer::singleShot(1500, [&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        screen->grabWindow(0).save(output);
        if (!stay)
            QApplication::quit();
    });
    return app.exec();
}

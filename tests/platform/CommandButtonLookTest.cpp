// The graphical command button paints itself. It must look exactly as it did when each
// button carried its own Qt style sheet: every state is rendered both ways, at the sizes the
// program uses, and the images are compared pixel for pixel.

#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/StockImages.h"
#include "TestHost.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>

#include <memory>

namespace {

// The style sheet the graphical style was drawn with, built as the button built it.
QString GraphicalSheet(plat::OleColor aBack, plat::OleColor aFore) {
    const QColor back = plat::QColorFromOle(aBack);
    const QColor fore = plat::QColorFromOle(aFore);
    const QColor grey = plat::QColorFromOle(plat::vbGrayText);
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px "
                          "solid #808080; padding: 1px; }"
                          "QPushButton:pressed { border: 2px inset #808080; }"
                          "QPushButton:focus { border: 1px solid #000000; }"
                          "QPushButton:disabled { color: %3; }")
        .arg(back.name(), fore.name(), grey.name());
}

// How many pixels differ, and where the first one is.
std::string Difference(const QImage& aOld, const QImage& aNew) {
    if (aOld.size() != aNew.size())
        return "sizes differ";
    const QImage a = aOld.convertToFormat(QImage::Format_ARGB32);
    const QImage b = aNew.convertToFormat(QImage::Format_ARGB32);
    int iCount = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && iCount++ == 0)
                first = QPoint(x, y);
    if (iCount == 0)
        return {};
    return std::to_string(iCount) + " pixels differ, the first at (" + std::to_string(first.x()) +
           ", " + std::to_string(first.y()) + "): was " +
           QColor(a.pixel(first)).name().toStdString() + ", now " +
           QColor(b.pixel(first)).name().toStdString();
}

struct Look {
    const char* sName;
    int iWidth; // pixels
    int iHeight;
    const char* sCaption;
    bool bPicture;
    plat::OleColor back;
    plat::OleColor fore;
};

struct State {
    const char* sName;
    bool bEnabled;
    bool bDefault;
    Qt::FocusReason focus; // Qt::NoFocusReason: no focus
    bool bDown;
};

// The program's graphical buttons: the Add / Change / Delete bar (white, red or the face
// colour; Change All on one line and, narrower, on two), a caption wrapped onto three lines,
// the tree expander's buttons, the panels' plus button with only a picture, and a caption
// beside a picture.
const Look kLooks[] = {
    {"add", 81, 23, "Add", false, plat::vbWhite, plat::vbButtonText},
    {"changeRed", 81, 23, "Change", false, plat::vbRed, plat::vbButtonText},
    {"changeAll", 81, 23, "Change All", false, plat::vbButtonFace, plat::vbButtonText},
    {"changeAllTwoLines", 57, 23, "Change All", false, plat::vbButtonFace, plat::vbButtonText},
    {"narrowLines", 40, 30, "Room Mover Bar", false, plat::vbWhite, plat::vbBlack},
    {"expander", 39, 15, ">>>", false, plat::vbButtonFace, plat::vbButtonText},
    {"plus", 18, 18, "", true, plat::vbWhite, plat::vbButtonText},
    {"pictureAndCaption", 80, 24, "Plus", true, 0x00C0FFFF, plat::vbBlack},
};

const State kStates[] = {
    {"normal", true, false, Qt::NoFocusReason, false},
    {"default", true, true, Qt::NoFocusReason, false},
    {"focusByMouse", true, false, Qt::MouseFocusReason, false},
    {"focusByTab", true, false, Qt::TabFocusReason, false},
    {"pressedWithFocus", true, false, Qt::MouseFocusReason, true},
    {"pressedByTab", true, false, Qt::TabFocusReason, true},
    {"pressedWithoutFocus", true, false, Qt::NoFocusReason, true},
    {"disabled", false, false, Qt::NoFocusReason, false},
};

// Puts a widget in the state and grabs it; the focus goes back to the host afterwards.
QImage GrabIn(QPushButton& arButton, const State& aState, QWidget& arFocusHolder) {
    arButton.setDown(aState.bDown);
    if (aState.focus != Qt::NoFocusReason) {
        arButton.setFocus(aState.focus);
        // A tab into the window lets the style draw its keyboard focus frame.
        arButton.window()->setAttribute(Qt::WA_KeyboardFocusChange,
                                        aState.focus == Qt::TabFocusReason);
    } else {
        arFocusHolder.setFocus(Qt::OtherFocusReason);
    }
    EXPECT_EQ(arButton.hasFocus(), aState.focus != Qt::NoFocusReason);
    const QImage image = arButton.grab().toImage();
    arButton.setDown(false);
    arFocusHolder.setFocus(Qt::OtherFocusReason);
    return image;
}

// Under the application's style and under the other styles Qt brings, whose focus frames
// and label shifts differ.
TEST(GraphicalButtonLook, EveryStatePaintsAsTheStyleSheetDid) {
    QStringList styles{QString()};
    styles << QStyleFactory::keys();
    for (const QString& sStyle : styles) {
        SCOPED_TRACE(sStyle.toStdString());
        std::unique_ptr<QStyle> pStyle(sStyle.isEmpty() ? nullptr : QStyleFactory::create(sStyle));
        TestHost host;
        ASSERT_TRUE(host.ShowActive());
        QPushButton focusHolder(host.ClientWidget());
        focusHolder.setGeometry(400, 300, 20, 20);
        focusHolder.show();
        const QPixmap picture = plat::AreaImages().Pixmap("PlusRed");
        ASSERT_FALSE(picture.isNull());

        for (const Look& look : kLooks) {
            for (const State& state : kStates) {
                SCOPED_TRACE(std::string(look.sName) + " " + state.sName);
                plat::CommandButton button("cmdACD");
                button.SetContainer(&host);
                button.SetStyle(plat::vbButtonGraphical);
                button.SetBackColor(look.back);
                button.SetForeColor(look.fore);
                if (look.bPicture)
                    button.SetPicture(picture);
                button.SetCaption(QString::fromLatin1(look.sCaption));
                button.Move(0, 0, static_cast<float>(look.iWidth * plat::Screen::TwipsPerPixelX()),
                            static_cast<float>(look.iHeight * plat::Screen::TwipsPerPixelY()));
                button.SetDefault(state.bDefault);
                button.SetEnabled(state.bEnabled);
                button.SetVisible(true);
                auto* pNew = static_cast<QPushButton*>(button.Widget());
                if (pStyle)
                    pNew->setStyle(pStyle.get());
                ASSERT_EQ(pNew->size(), QSize(look.iWidth, look.iHeight));
                // A caption wider than the button wraps onto more lines by the button's width.
                EXPECT_EQ(pNew->text().contains('\n'), std::string(look.sName).ends_with("Lines"));

                // The same button as before, drawn by the style sheet.
                QPushButton old(host.ClientWidget());
                if (pStyle)
                    old.setStyle(pStyle.get());
                old.setFocusPolicy(Qt::StrongFocus);
                old.setAutoDefault(false);
                old.setGeometry(100, 0, look.iWidth, look.iHeight);
                old.setFont(pNew->font());
                old.setText(pNew->text());
                if (look.bPicture) {
                    old.setIcon(QIcon(picture));
                    old.setIconSize(picture.size());
                }
                old.setDefault(state.bDefault);
                old.setEnabled(state.bEnabled);
                old.setStyleSheet(GraphicalSheet(look.back, look.fore));
                old.show();

                const QImage before = GrabIn(old, state, focusHolder);
                const QImage after = GrabIn(*pNew, state, focusHolder);
                EXPECT_EQ(Difference(before, after), "");

                // The layout the style sheet gave it: the size it asks for and its contents.
                for (bool bDown : {false, true}) {
                    old.setDown(bDown);
                    pNew->setDown(bDown);
                    EXPECT_EQ(pNew->sizeHint(), old.sizeHint()) << "down " << bDown;
                    EXPECT_EQ(pNew->minimumSizeHint(), old.minimumSizeHint()) << "down " << bDown;
                    EXPECT_EQ(pNew->contentsRect(), old.contentsRect());
                    old.setDown(false);
                    pNew->setDown(false);
                }
                // A click lands on the same pixels, the border's included.
                for (const QPoint& at : {QPoint(0, 0), QPoint(look.iWidth - 1, look.iHeight - 1)}) {
                    int iOld = 0;
                    int iNew = 0;
                    const auto a = QObject::connect(&old, &QPushButton::clicked, [&] { ++iOld; });
                    const auto b = QObject::connect(pNew, &QPushButton::clicked, [&] { ++iNew; });
                    QTest::mouseClick(&old, Qt::LeftButton, {}, at);
                    QTest::mouseClick(pNew, Qt::LeftButton, {}, at);
                    QObject::disconnect(a);
                    QObject::disconnect(b);
                    EXPECT_EQ(iOld, state.bEnabled ? 1 : 0);
                    EXPECT_EQ(iNew, iOld) << "at " << at.x() << ", " << at.y();
                }
            }
        }
    }
}

// An element of a control array copies the graphical look of its design element: style,
// colours and picture, and takes new colours at run time as the controller gives them.
TEST(GraphicalButtonLook, AnElementPaintsAsItsDesign) {
    TestHost host;
    ASSERT_TRUE(host.ShowActive());
    const QPixmap picture = plat::AreaImages().Pixmap("PlusRed");
    const auto style = [&](plat::CommandButton& arButton) {
        arButton.SetContainer(&host);
        arButton.SetStyle(plat::vbButtonGraphical);
        arButton.SetBackColor(plat::vbRed);
        arButton.SetForeColor(plat::vbWhite);
        arButton.SetPicture(picture);
        arButton.Move(0, 0, 1215, 345);
    };
    auto design = std::make_unique<plat::CommandButton>("cmdACD");
    style(*design);
    design->SetVisible(false);
    plat::ControlArray<plat::CommandButton> buttons(std::move(design));
    plat::CommandButton& loaded = buttons.Load();
    loaded.SetCaption(QStringLiteral("Add"));
    loaded.SetVisible(true);
    plat::CommandButton direct("cmdOther");
    style(direct);
    direct.SetCaption(QStringLiteral("Add"));
    direct.SetVisible(true);

    const auto grab = [](plat::CommandButton& arButton) {
        return arButton.Widget()->grab().toImage();
    };
    EXPECT_EQ(Difference(grab(direct), grab(loaded)), "");
    EXPECT_EQ(QColor(grab(loaded).pixel(2, 2)), QColor(Qt::red));
    loaded.SetBackColor(plat::vbWhite);
    direct.SetBackColor(plat::vbWhite);
    EXPECT_EQ(Difference(grab(direct), grab(loaded)), "");
    EXPECT_EQ(QColor(grab(loaded).pixel(2, 2)), QColor(Qt::white));
}

} // namespace

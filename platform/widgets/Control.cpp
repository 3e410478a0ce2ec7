#include "platform/widgets/Control.h"

#include "platform/widgets/Container.h"
#include "platform/widgets/Dispatch.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/ScrollBarLook.h"
#include "platform/widgets/TextRoutes.h"
#include "platform/widgets/Wheel.h"

#include <algorithm>
#include <cmath>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace plat {

namespace {

// The property of a picture or frame that names the bar its wheel turns.
constexpr const char* kWheelBar = "qvWheelBar";

const char* const kLightweight = "qvLightweight";

int ButtonOf(Qt::MouseButtons aButtons) {
    int button = 0;
    if (aButtons & Qt::LeftButton)
        button |= vbLeftButton;
    if (aButtons & Qt::RightButton)
        button |= vbRightButton;
    if (aButtons & Qt::MiddleButton)
        button |= vbMiddleButton;
    return button;
}

} // namespace

// ---- Container pieces that need the Control definition ----

double UnitsPerPixelOf(int aiScaleMode, bool abAcross) {
    const double twips = abAcross ? Screen::TwipsPerPixelX() : Screen::TwipsPerPixelY();
    switch (aiScaleMode) {
    case vbPixels:
        return 1.0;
    case vbPoints:
        return twips / 20.0;
    default:
        return twips;
    }
}

void Container::RelayoutChildren() {
    for (Control* child : mChildren)
        child->ApplyGeometry();
}

void Container::DetachAllChildren() {
    const std::vector<Control*> children = mChildren;
    for (Control* child : children)
        child->ContainerGone();
    mChildren.clear();
}

// ---- Control ----

Control::Control(const QString& asName, QWidget* apWidget)
    : msName(asName), mWidget(apWidget), mpEvents(std::make_shared<ControlEvents>()),
      mFont(WindowFont()) {
    InstallScrollBarLook();
    if (mWidget) {
        mWidget->hide();
        mWidget->setFont(mFont);
        WatchWidget(mWidget);
    }
}

Control::~Control() {
    if (mpContainer) {
        mpContainer->TopContainer()->ControlLeft(this);
        mpContainer->DetachChild(this);
    }
    if (mWidget) {
        // No signal or event of the dying widget may reach a handler of this half-destroyed
        // control.
        mWidget->removeEventFilter(this);
        mWidget->blockSignals(true);
        for (QObject* child : mWidget->findChildren<QObject*>()) {
            child->removeEventFilter(this);
            child->blockSignals(true);
        }
        delete mWidget.data();
    }
}

void Control::WatchWidget(QWidget* apWidget) {
    if (!apWidget)
        return;
    apWidget->installEventFilter(this);
    apWidget->setMouseTracking(true);
    // The wheel never gives the focus (Qt's combo box would take it and change its entry).
    if (apWidget->focusPolicy() == Qt::WheelFocus)
        apWidget->setFocusPolicy(Qt::StrongFocus);
}

// ---- geometry ----

double Control::UnitsPerPixelX() const {
    return mpContainer ? mpContainer->UnitsPerPixelX() : Screen::TwipsPerPixelX();
}

double Control::UnitsPerPixelY() const {
    return mpContainer ? mpContainer->UnitsPerPixelY() : Screen::TwipsPerPixelY();
}

double Control::OwnUnitsPerPixelX() const {
    return Screen::TwipsPerPixelX();
}
double Control::OwnUnitsPerPixelY() const {
    return Screen::TwipsPerPixelY();
}

void Control::ApplyGeometry() {
    if (!mWidget)
        return;
    const double unitsX = UnitsPerPixelX();
    const double unitsY = UnitsPerPixelY();
    const int x = static_cast<int>(std::lround(mfLeft / unitsX));
    const int y = static_cast<int>(std::lround(mfTop / unitsY));
    const int w = std::max(0, static_cast<int>(std::lround(mfWidth / unitsX)));
    const int h = std::max(0, static_cast<int>(std::lround(mfHeight / unitsY)));
    mWidget->setGeometry(x, y, w, h);
}

void Control::SetLeft(float afLeft) {
    mfLeft = afLeft;
    ApplyGeometry();
}

void Control::SetTop(float afTop) {
    mfTop = afTop;
    ApplyGeometry();
}

void Control::SetWidth(float afWidth) {
    mfWidth = std::max(0.0f, afWidth);
    ApplyGeometry();
}

void Control::SetHeight(float afHeight) {
    mfHeight = std::max(0.0f, afHeight);
    ApplyGeometry();
}

void Control::Move(float afLeft, float afTop, float afWidth, float afHeight) {
    mfLeft = afLeft;
    mfTop = afTop;
    if (afWidth >= 0)
        mfWidth = afWidth;
    if (afHeight >= 0)
        mfHeight = afHeight;
    ApplyGeometry();
}

// ---- flags ----

void Control::ApplyVisibility() {
    if (!mWidget)
        return;
    // A control with no container has no window to show in: its widget stays hidden rather
    // than popping up as a window of its own.
    if (mWidget->parentWidget() && mbVisible)
        mWidget->show();
    else
        mWidget->hide();
    VisibilityApplied();
}

void Control::SetVisible(bool abVisible) {
    mbVisible = abVisible;
    ApplyVisibility();
}

void Control::SetEnabled(bool abEnabled) {
    mbEnabled = abEnabled;
    if (mWidget)
        mWidget->setEnabled(abEnabled);
}

void Control::SetToolTipText(const QString& asText) {
    msToolTip = asText;
    if (mWidget)
        mWidget->setToolTip(asText);
}

void Control::SetContainer(Container* apContainer) {
    if (apContainer == mpContainer)
        return;
    Container* oldTop = mpContainer ? mpContainer->TopContainer() : nullptr;
    Container* newTop = apContainer ? apContainer->TopContainer() : nullptr;
    if (mpContainer)
        mpContainer->DetachChild(this);
    if (oldTop && oldTop != newTop)
        oldTop->ControlLeft(this);
    mpContainer = apContainer;
    if (mpContainer)
        mpContainer->AttachChild(this);
    if (mWidget) {
        mWidget->setParent(mpContainer ? mpContainer->ClientWidget() : nullptr);
        ApplyGeometry();
        ApplyVisibility();
        if (mpContainer)
            Stack(true);
    }
    if (newTop && newTop != oldTop)
        newTop->ControlEntered(this);
}

void Control::ContainerGone() {
    mpContainer = nullptr;
    if (mWidget) {
        mWidget->hide();
        mWidget->setParent(nullptr);
    }
}

void Control::ZOrder(int aiPosition) {
    if (mWidget)
        Stack(aiPosition == 0);
}

bool Control::bLightweight(const QWidget* apWidget) {
    // Read from the widget's own dynamic properties: QObject::property would first search
    // the class's declared properties by name, and stacking asks this of every sibling.
    if (!apWidget)
        return false;
    const QList<QByteArray> names = apWidget->dynamicPropertyNames();
    return std::any_of(names.cbegin(), names.cend(),
                       [](const QByteArray& asName) { return asName == kLightweight; });
}

void Control::MarkLightweight() {
    if (mWidget)
        mWidget->setProperty(kLightweight, true);
}

void Control::Stack(bool abFront) {
    QWidget* parent = mWidget->parentWidget();
    if (!parent)
        return;
    // Labels, lines and images have no window of their own: they lie beneath every
    // windowed control of their container, whatever their order among themselves.
    const bool lightweight = bLightweight(mWidget);
    auto isSibling = [this](QObject* apObject) -> QWidget* {
        auto* sibling = qobject_cast<QWidget*>(apObject);
        return sibling && sibling != mWidget.data() && !sibling->isWindow() ? sibling : nullptr;
    };
    if (abFront) {
        mWidget->raise();
        if (!lightweight)
            return;
        for (QObject* object : parent->children()) { // bottom first
            QWidget* sibling = isSibling(object);
            if (sibling && !bLightweight(sibling)) {
                mWidget->stackUnder(sibling);
                return;
            }
        }
        return;
    }
    std::vector<QWidget*> light;
    if (!lightweight) {
        for (QObject* object : parent->children()) {
            QWidget* sibling = isSibling(object);
            if (sibling && bLightweight(sibling))
                light.push_back(sibling);
        }
    }
    mWidget->lower();
    for (auto it = light.rbegin(); it != light.rend(); ++it)
        (*it)->lower();
}

void Control::SetTabIndex(int aiTabIndex) {
    miTabIndex = std::max(0, aiTabIndex);
    if (mpContainer)
        mpContainer->TopContainer()->TabIndexChanged(this);
}

void Control::SetTabStop(bool abTabStop) {
    mbTabStop = abTabStop;
    // A control that is no tab stop still takes the focus when clicked, so the box the
    // user leaves loses the focus before the click runs.
    if (mWidget && mWidget->focusPolicy() != Qt::NoFocus)
        mWidget->setFocusPolicy(abTabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::Refresh() {
    if (mWidget)
        mWidget->repaint();
}

void Control::SetFocus() {
    if (mWidget)
        mWidget->setFocus(Qt::OtherFocusReason);
}

// ---- font and colours ----

void Control::SetFont(const QFont& aFont) {
    // The face keeps the name the program gave it; the font drawn is its stand-in.
    msFaceName = aFont.family();
    QFont font = aFont;
    font.setFamily(FaceFor(msFaceName));
    ApplyFont(font);
}

void Control::ApplyFont(const QFont& aFont) {
    mFont = aFont;
    if (mWidget)
        mWidget->setFont(mFont);
    ApplyGeometry();
}

void Control::SetFontName(const QString& asName) {
    QFont font = mFont;
    font.setFamily(asName);
    SetFont(font);
}

void Control::SetFontSize(float afPoints) {
    QFont font = mFont;
    if (afPoints > 0)
        font.setPointSizeF(afPoints);
    ApplyFont(font);
}

void Control::SetFontBold(bool abBold) {
    QFont font = mFont;
    font.setBold(abBold);
    ApplyFont(font);
}

void Control::SetFontItalic(bool abItalic) {
    QFont font = mFont;
    font.setItalic(abItalic);
    ApplyFont(font);
}

void Control::SetFontUnderline(bool abUnderline) {
    QFont font = mFont;
    font.setUnderline(abUnderline);
    ApplyFont(font);
}

void Control::SetBackColor(OleColor aColor) {
    mBackColor = aColor;
    ApplyColors();
}

void Control::SetForeColor(OleColor aColor) {
    mForeColor = aColor;
    ApplyColors();
}

void Control::ApplyColors() {
    if (!mWidget)
        return;
    const QColor back = QColorFromOle(mBackColor);
    const QColor fore = QColorFromOle(mForeColor);
    constexpr QPalette::ColorRole kBackRoles[] = {QPalette::Window, QPalette::Base,
                                                  QPalette::Button};
    constexpr QPalette::ColorRole kForeRoles[] = {QPalette::WindowText, QPalette::Text,
                                                  QPalette::ButtonText};
    auto paint = [&](QPalette& arPalette) {
        for (auto role : kBackRoles)
            arPalette.setColor(role, back);
        // The text colour of a disabled control stays the style's grey, so it reads as
        // disabled.
        for (auto role : kForeRoles) {
            arPalette.setColor(QPalette::Active, role, fore);
            arPalette.setColor(QPalette::Inactive, role, fore);
        }
    };
    // When the painted roles already hold these colours, set by the control itself, painting
    // them again changes nothing, yet Qt would resolve the palette against the parent's
    // before finding that out; the controller sets the same colours again and again.
    const QPalette& current = mWidget->palette();
    static const quint64 kPaintedRoles = [&paint] {
        QPalette painted;
        paint(painted);
        return painted.resolveMask();
    }();
    if (mWidget->testAttribute(Qt::WA_SetPalette) &&
        (current.resolveMask() & kPaintedRoles) == kPaintedRoles) {
        const QBrush backBrush(back);
        const QBrush foreBrush(fore);
        bool same = true;
        for (auto role : kBackRoles) {
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                same = same && current.brush(group, role) == backBrush;
        }
        for (auto role : kForeRoles) {
            for (auto group : {QPalette::Active, QPalette::Inactive})
                same = same && current.brush(group, role) == foreBrush;
        }
        if (same)
            return;
    }
    QPalette palette = current;
    paint(palette);
    mWidget->setPalette(palette);
}

void Control::SetMousePointer(int aiPointer) {
    miMousePointer = aiPointer;
    if (!mWidget)
        return;
    switch (aiPointer) {
    case 0:
        mWidget->unsetCursor();
        break;
    case 1:
        mWidget->setCursor(Qt::ArrowCursor);
        break;
    case 2:
        mWidget->setCursor(Qt::CrossCursor);
        break;
    case 3:
        mWidget->setCursor(Qt::IBeamCursor);
        break;
    case 7:
        mWidget->setCursor(Qt::SizeVerCursor);
        break;
    case 9:
        mWidget->setCursor(Qt::SizeHorCursor);
        break;
    case 11:
        mWidget->setCursor(Qt::WaitCursor);
        break;
    case 99:
        mWidget->setCursor(Qt::PointingHandCursor);
        break;
    default:
        mWidget->setCursor(Qt::ArrowCursor);
        break;
    }
}

// ---- arrays and design copies ----

void Control::JoinArray(int aiIndex, std::shared_ptr<ControlEvents> apEvents) {
    miIndex = aiIndex;
    if (apEvents)
        mpEvents = std::move(apEvents);
}

std::unique_ptr<Control> Control::CloneDesign(Container* apInto) const {
    std::unique_ptr<Control> copy = NewOfSameKind();
    copy->mbVisible = false;
    if (apInto)
        copy->SetContainer(apInto);
    copy->CopyDesignFrom(*this);
    return copy;
}

void Control::CopyDesignFrom(const Control& aSource) {
    mbVisible = false;
    // A copy already placed (CloneDesign into a container) stays where it was put.
    if (!mpContainer)
        SetContainer(aSource.mpContainer);
    mfLeft = aSource.mfLeft;
    mfTop = aSource.mfTop;
    mfWidth = aSource.mfWidth;
    mfHeight = aSource.mfHeight;
    msFaceName = aSource.msFaceName;
    ApplyFont(aSource.mFont);
    mBackColor = aSource.mBackColor;
    mForeColor = aSource.mForeColor;
    ApplyColors();
    SetEnabled(aSource.mbEnabled);
    SetTabStop(aSource.mbTabStop);
    SetMousePointer(aSource.miMousePointer);
    SetToolTipText(aSource.msToolTip);
    msTag = aSource.msTag;
    msDataField = aSource.msDataField;
    miHelpContextID = aSource.miHelpContextID;
    ApplyGeometry();
    ApplyVisibility();
}

// ---- events ----

void Control::RaiseFromCode(ControlEvents::Handler ControlEvents::*apEvent) {
    // Copy the handler: it may replace itself while it runs.
    const ControlEvents::Handler handler = (*mpEvents).*apEvent;
    if (handler)
        handler(miIndex);
}

void Control::RaiseFromUser(ControlEvents::Handler ControlEvents::*apEvent) {
    RunFromUser((*mpEvents).*apEvent);
}

void Control::RunFromUser(const std::function<void(int)>& aHandler) {
    if (!aHandler)
        return;
    const std::function<void(int)> handler = aHandler;
    const int index = miIndex;
    Dispatch([&] { handler(index); });
}

int Control::RunKeyPress(int aiAscii) {
    int ascii = aiAscii;
    Container* top = mpContainer ? mpContainer->TopContainer() : nullptr;
    if (top)
        top->PreviewKeyPress(ascii);
    const auto handler = mpEvents->KeyPress;
    if (ascii != 0 && handler)
        Dispatch([&] { handler(miIndex, ascii); });
    return ascii;
}

void Control::ExecEditMenu(QMenu* apMenu, QWidget* apField, const QPoint& aGlobalAt) {
    textroutes::ExecEditMenu(apMenu, apField, aGlobalAt, KeyPressRoute());
}

bool Control::HandleKey(QEvent* apEvent, QObject* apWatched) {
    auto* keyEvent = static_cast<QKeyEvent*>(apEvent);
    Container* top = mpContainer ? mpContainer->TopContainer() : nullptr;
    const int shift = iShiftOfKey(*keyEvent);
    const bool keypad = keyEvent->modifiers() & Qt::KeypadModifier;
    // Tab moves the focus; the controls are not told of it.
    if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab)
        return false;
    int code = iKeyCodeFromQt(keyEvent->key(), keypad);

    // Enter and Esc belong to the window's default and cancel buttons when it has them.
    if (apEvent->type() == QEvent::KeyPress && top &&
        (code == vbKeyReturn || code == vbKeyEscape) && shift == 0 &&
        top->HandleDialogKey(code, this))
        return true;

    if (apEvent->type() == QEvent::KeyRelease) {
        if (code == 0)
            return false;
        if (top)
            top->PreviewKeyUp(code, shift);
        const auto handler = mpEvents->KeyUp;
        if (code != 0 && handler)
            Dispatch([&] { handler(miIndex, code, shift); });
        return code == 0;
    }

    if (code != 0) {
        if (top)
            top->PreviewKeyDown(code, shift);
        const auto handler = mpEvents->KeyDown;
        if (code != 0 && handler)
            Dispatch([&] { handler(miIndex, code, shift); });
        if (code == 0)
            return true;
    }
    // A key held with Super or Hyper is a command of the desktop. The handlers see it, but
    // a box takes none of it, whatever it is (no typing, deleting, pasting, undoing, no
    // other entry picked), nor what a handler asks for in its place; any other control
    // types none of it.
    const bool bDesktopKey = (shift & vbMetaMask) != 0;
    const bool bKeptFromBox = bDesktopKey && bEditsWithKeys();
    const int original = textroutes::iKeyAscii(keyEvent->key(), keyEvent->text(), shift);
    if (original == 0)
        return bKeptFromBox;
    const int ascii = RunKeyPress(original);
    if (ascii == 0 || bKeptFromBox)
        return true;
    if (ascii == original)
        return bDesktopKey && textroutes::bTypesText(keyEvent->text());
    if ((ascii < 0x20 && ascii != vbAsciiBack && ascii != vbAsciiReturn) || ascii == vbAsciiCommand)
        return true; // another control character has no key to type
    // Another character was asked for: type it in place of the key.
    const QString text(QChar(static_cast<char16_t>(ascii)));
    QKeyEvent replacement(QEvent::KeyPress, textroutes::iQtKeyForAscii(ascii), Qt::NoModifier,
                          text);
    mbReplayingKey = true;
    QCoreApplication::sendEvent(apWatched, &replacement);
    mbReplayingKey = false;
    return true;
}

bool Control::HandleMouse(QEvent* apEvent, QWidget* apWatched) {
    auto* mouseEvent = static_cast<QMouseEvent*>(apEvent);
    QPoint point = mouseEvent->position().toPoint();
    if (mWidget && apWatched != mWidget.data() && mWidget->isAncestorOf(apWatched))
        point = apWatched->mapTo(mWidget.data(), point);
    const float x = static_cast<float>(point.x() * OwnUnitsPerPixelX());
    const float y = static_cast<float>(point.y() * OwnUnitsPerPixelY());
    const int shift = iShiftFromQt(mouseEvent->modifiers());
    const int index = miIndex;
    auto run = [&](const ControlEvents::MouseHandler& aHandler, int aiButton) {
        if (!aHandler)
            return;
        const ControlEvents::MouseHandler handler = aHandler;
        Dispatch([&] { handler(index, aiButton, shift, x, y); });
    };
    switch (apEvent->type()) {
    case QEvent::MouseButtonPress:
        run(mpEvents->MouseDown, ButtonOf(mouseEvent->button()));
        break;
    case QEvent::MouseButtonRelease:
        run(mpEvents->MouseUp, ButtonOf(mouseEvent->button()));
        // A middle click pastes the mouse selection the way the paste keys paste.
        if (textroutes::bStopped(apWatched, apEvent, KeyPressRoute()))
            return true;
        // The release that ends a double click is no Click: Down, Up, Click, DblClick, Up.
        if (bClickOnMouseUp() && mouseEvent->button() == Qt::LeftButton && mWidget &&
            mWidget->rect().contains(point) && !mbInDoubleClick)
            RaiseFromUser(&ControlEvents::Click);
        if (mouseEvent->button() == Qt::LeftButton)
            mbInDoubleClick = false;
        break;
    case QEvent::MouseButtonDblClick:
        if (mouseEvent->button() == Qt::LeftButton)
            mbInDoubleClick = true;
        RaiseFromUser(&ControlEvents::DblClick);
        break;
    case QEvent::MouseMove:
        run(mpEvents->MouseMove, ButtonOf(mouseEvent->buttons()));
        // A label, line or image takes no move itself: Qt would hand it on to the
        // container, whose own MouseMove would then say the pointer rests on the
        // container instead of on this control.
        if (apWatched == mWidget.data() && bLightweight(apWatched))
            return true;
        // A move this control's MouseMove has answered is its own too: a button ignores a
        // move without a pressed button, and Qt would hand that on to the container (a
        // hint the control just wrote would be written over at once). A move with a
        // button held still reaches the widget (a drag, a selection).
        if (mpEvents->MouseMove && mouseEvent->buttons() == Qt::NoButton)
            return true;
        break;
    default:
        break;
    }
    return false;
}

bool Control::bOwnWidget(const QWidget* apWidget) const {
    // Up through windows too: a drop-down list is a window of its own.
    for (const QWidget* w = apWidget; w; w = w->parentWidget()) {
        if (w == mWidget.data())
            return true;
    }
    return false;
}

bool Control::bScrollsRows(const QWidget* apWatched) const {
    // The list, tree or text area itself, or its viewport (the widget under the pointer).
    const auto* pArea = qobject_cast<const QAbstractScrollArea*>(apWatched);
    if (!pArea && apWatched)
        pArea = qobject_cast<const QAbstractScrollArea*>(apWatched->parentWidget());
    return pArea && bOwnWidget(pArea);
}

bool Control::eventFilter(QObject* apWatched, QEvent* apEvent) {
    auto* watched = qobject_cast<QWidget*>(apWatched);
    if (!watched || !mWidget)
        return false;
    switch (apEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (mbReplayingKey)
            return false;
        return HandleKey(apEvent, apWatched);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return HandleMouse(apEvent, watched);
    case QEvent::Drop:
    case QEvent::InputMethod:
        // Text dropped or composed enters the field as a paste or a typed key would.
        return textroutes::bStopped(watched, apEvent, KeyPressRoute());
    case QEvent::Wheel: {
        // The wheel turns the control that has the focus, and a scroll bar under the
        // pointer. A list, tree or text area under the pointer scrolls its rows without
        // taking the focus or changing its selection (one that cannot scroll further hands
        // the wheel on to its container). Over a picture or frame that a bar scrolls (or a
        // control inside one) it turns that bar; over any other control it neither takes
        // the focus nor changes a value.
        if (mbHasFocus || dynamic_cast<const ScrollBar*>(this) || bScrollsRows(watched))
            return false;
        for (const Control* c = this; c;
             c = c->GetContainer() ? dynamic_cast<const Control*>(c->GetContainer()) : nullptr) {
            auto* bar = dynamic_cast<Control*>(c->property(kWheelBar).value<QObject*>());
            if (bar && bar->Widget() && bar->Visible() && bar->Enabled()) {
                QApplication::sendEvent(bar->Widget(), apEvent);
                return true;
            }
        }
        return true;
    }
    case QEvent::FocusIn: {
        // A window coming back to the front gives the focus back to the control that had
        // it: that is no new GotFocus (mbHasFocus was kept while the window was inactive).
        auto* focusEvent = static_cast<QFocusEvent*>(apEvent);
        if (focusEvent->reason() == Qt::PopupFocusReason)
            return false;
        if (!mbHasFocus) {
            mbHasFocus = true;
            RaiseFromUser(&ControlEvents::GotFocus);
        }
        return false;
    }
    case QEvent::FocusOut: {
        auto* focusEvent = static_cast<QFocusEvent*>(apEvent);
        if (focusEvent->reason() == Qt::PopupFocusReason ||
            focusEvent->reason() == Qt::ActiveWindowFocusReason)
            return false;
        // Focus moving between the inner widgets of one control, or into its own popup
        // (a combo's drop-down list), is no focus change.
        QWidget* next = QApplication::focusWidget();
        if (bOwnWidget(next))
            return false;
        if (QWidget* popup = QApplication::activePopupWidget(); popup && bOwnWidget(popup))
            return false;
        if (mbHasFocus) {
            mbHasFocus = false;
            RaiseFromUser(&ControlEvents::LostFocus);
        }
        return false;
    }
    default:
        return false;
    }
}

void SetWheelBar(Control& arView, ScrollBar& arBar) {
    arView.setProperty(kWheelBar, QVariant::fromValue<QObject*>(&arBar));
    // A bar that goes first leaves the view without one.
    Control* pView = &arView;
    QObject::connect(&arBar, &QObject::destroyed, pView,
                     [pView] { pView->setProperty(kWheelBar, QVariant()); });
}

void DrawFocusFrame(QPainter& arPainter, const QRect& arRect, const QColor& arColor) {
    QPen pen(arColor);
    pen.setStyle(Qt::DotLine);
    arPainter.setPen(pen);
    arPainter.setBrush(Qt::NoBrush);
    arPainter.drawRect(arRect.adjusted(0, 0, -1, -1));
}

} // namespace plat

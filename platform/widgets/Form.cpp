#include "platform/widgets/Form.h"
#include "platform/widgets/WindowHints.h"

#include "platform/core/Errors.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Dispatch.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/ListControl.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScrollBarLook.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/TitleStrip.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace plat {

namespace {

// The X11 window type the xcb platform reads from a window's dynamic property, and its
// bit for a tool bar.
constexpr const char* kXcbWindowType = "_q_xcb_wm_window_type";
constexpr int kXcbToolbarType = 0x000008;

// An empty title would show the program's name in the frame: a window without a caption
// shows a blank one.
QString WindowTitle(const QString& asCaption) {
    return asCaption.isEmpty() ? QStringLiteral(" ") : asCaption;
}

// Raises a shown window; the offscreen platform of the tests has no stacking to change.
void BringToFront(QWidget* apWindow) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        apWindow->raise();
}

std::vector<Form*>& LoadedForms() {
    static std::vector<Form*> forms;
    return forms;
}

struct EndState {
    Form* pMainForm = nullptr;
    bool bEnded = false;
    bool bInExec = false;
    int iExitCode = 0;
};

EndState& Ending() {
    static EndState state;
    return state;
}

bool bOffscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// The frame a window manager put around the last window shown with one (pixels); until
// one is seen, a title bar and thin borders. The offscreen platform draws no frame.
QMargins& KnownFrame() {
    static QMargins frame(1, 23, 1, 1);
    return frame;
}

// The frame the window system reports around a shown window now; none until the window
// manager has framed it. X tells the frame by a property of the window, which raises no
// event on the widget, so the window is asked rather than the widget's last geometry.
QMargins PlatformFrame(const QWidget& arWindow) {
    const QWindow* pHandle = arWindow.windowHandle();
    return pHandle && arWindow.isVisible() ? pHandle->frameMargins() : QMargins();
}

// How often, and how far apart, a place or size waiting for the window manager's frame
// looks for it: a window manager that draws none leaves the window as it was placed.
constexpr int kFrameChecks = 40;
constexpr int kFrameCheckMs = 25;

} // namespace

// The top-level window: hands its close box to the form and reports resizes, activation
// and painting of the client area.
class Form::FormWindow : public QWidget {
public:
    explicit FormWindow(Form& aForm) : mForm(aForm) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        mpTitle = new TitleStrip(this);
        mpTitle->hide();
        mpMenuBar = new QMenuBar(this);
        mpMenuBar->setNativeMenuBar(false);
        mpMenuBar->hide();
        mpClient = new QWidget(this);
        mpClient->setAutoFillBackground(true);
        mpClient->installEventFilter(this);
        mpClient->setMouseTracking(true);
        layout->addWidget(mpTitle);
        layout->addWidget(mpMenuBar);
        layout->addWidget(mpClient, 1);
    }

    QWidget* Client() const { return mpClient; }
    QMenuBar* MenuBar() const { return mpMenuBar; }
    TitleStrip* Title() const { return mpTitle; }

    // What the window draws round its client area and menu bar itself (pixels): its own
    // caption strip and border, or nothing.
    QMargins OwnChrome() const {
        if (!mbOwnTitle)
            return QMargins();
        return QMargins(kOwnBorder, kOwnBorder + TitleStrip::iHeightFor(mpTitle->font()),
                        kOwnBorder, kOwnBorder);
    }
    // Shows or hides the caption strip and border; whether that changed.
    bool SetOwnTitle(bool abOn) {
        if (abOn == mbOwnTitle)
            return false;
        mbOwnTitle = abOn;
        mpTitle->setVisible(abOn);
        const int iBorder = abOn ? kOwnBorder : 0;
        layout()->setContentsMargins(iBorder, iBorder, iBorder, iBorder);
        update();
        return true;
    }

protected:
    bool event(QEvent* apEvent) override {
        const bool handled = QWidget::event(apEvent);
        switch (apEvent->type()) {
        case QEvent::WindowTitleChange:
            mpTitle->update();
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            // The window manager's frame is known some time after the window is mapped.
            if (isVisible())
                mForm.WindowShown();
            break;
        default:
            break;
        }
        return handled;
    }

    void closeEvent(QCloseEvent* apEvent) override {
        bool accept = true;
        mForm.CloseRequested(accept);
        if (accept)
            apEvent->accept();
        else
            apEvent->ignore();
    }

    // Keys typed while no control has the focus. Keys a control left unhandled also
    // travel up here; those its control (and the key preview) has dealt with already.
    bool bOwnKey() const {
        const QWidget* focus = QApplication::focusWidget();
        return !focus || focus == this || focus == mpClient;
    }

    void keyPressEvent(QKeyEvent* apEvent) override {
        if (!bOwnKey()) {
            QWidget::keyPressEvent(apEvent);
            return;
        }
        int code = iKeyCodeFromQt(apEvent->key());
        const int shift = iShiftOfKey(*apEvent);
        if (code != 0 && mForm.mEvents.KeyDown) {
            const auto run = mForm.mEvents.KeyDown;
            Dispatch([&] { run(code, shift); });
        }
        if (code != 0 && !apEvent->text().isEmpty() && apEvent->text().at(0).isPrint() &&
            mForm.mEvents.KeyPress) {
            int ascii = apEvent->text().at(0).unicode();
            const auto run = mForm.mEvents.KeyPress;
            Dispatch([&] { run(ascii); });
        }
        QWidget::keyPressEvent(apEvent);
    }

    void keyReleaseEvent(QKeyEvent* apEvent) override {
        if (!bOwnKey()) {
            QWidget::keyReleaseEvent(apEvent);
            return;
        }
        int code = iKeyCodeFromQt(apEvent->key());
        if (code != 0 && mForm.mEvents.KeyUp) {
            const int shift = iShiftOfKey(*apEvent);
            const auto run = mForm.mEvents.KeyUp;
            Dispatch([&] { run(code, shift); });
        }
        QWidget::keyReleaseEvent(apEvent);
    }

    void paintEvent(QPaintEvent* apEvent) override {
        QWidget::paintEvent(apEvent);
        if (!mbOwnTitle)
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    void changeEvent(QEvent* apEvent) override {
        if (apEvent->type() == QEvent::ActivationChange) {
            mpTitle->update();
            const auto& handler =
                isActiveWindow() ? mForm.mEvents.Activate : mForm.mEvents.Deactivate;
            if (handler) {
                const auto run = handler;
                Dispatch(run);
            }
        }
        QWidget::changeEvent(apEvent);
    }

    bool eventFilter(QObject* apWatched, QEvent* apEvent) override {
        if (apWatched != mpClient)
            return false;
        switch (apEvent->type()) {
        case QEvent::Resize:
            if (mForm.mEvents.Resize) {
                const auto run = mForm.mEvents.Resize;
                Dispatch(run);
            }
            break;
        case QEvent::Paint:
            if (mForm.mEvents.Paint && !mbInPaint) {
                mbInPaint = true;
                const auto run = mForm.mEvents.Paint;
                Dispatch(run);
                mbInPaint = false;
            }
            break;
        case QEvent::MouseMove:
            if (mForm.mEvents.MouseMove) {
                auto* mouse = static_cast<QMouseEvent*>(apEvent);
                const auto run = mForm.mEvents.MouseMove;
                const float x = static_cast<float>(mouse->position().x() * mForm.UnitsPerPixelX());
                const float y = static_cast<float>(mouse->position().y() * mForm.UnitsPerPixelY());
                const int shift = iShiftFromQt(mouse->modifiers());
                int button = 0;
                if (mouse->buttons() & Qt::LeftButton)
                    button |= vbLeftButton;
                if (mouse->buttons() & Qt::RightButton)
                    button |= vbRightButton;
                Dispatch([&] { run(button, shift, x, y); });
            }
            break;
        case QEvent::MouseButtonRelease:
            if (mForm.mEvents.Click) {
                const auto run = mForm.mEvents.Click;
                Dispatch(run);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kOwnBorder = 1;
    Form& mForm;
    TitleStrip* mpTitle;
    QMenuBar* mpMenuBar;
    QWidget* mpClient;
    bool mbOwnTitle = false;
    bool mbInPaint = false;
};

Form::Form(const QString& asName) : msName(asName), mFont(WindowFont()) {}

Form::~Form() {
    *mpAlive = false;
    if (IsLoaded()) {
        // No events: the program object is going away.
        EndModalLoops();
        ReleaseOwnedForms();
        auto& forms = LoadedForms();
        forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
        ReleaseVisitors();
        for (auto& timer : mTimers)
            timer->SetEnabled(false);
        mRemains.push_back(Remains{std::move(mControls), std::move(mArrays), std::move(mMenus),
                                   std::move(mTimers), mpWindow});
        mpWindow = nullptr;
    }
    if (Ending().pMainForm == this)
        Ending().pMainForm = nullptr;
    ForgetChildren();
    DestroyDeferred();
    mTabOrder.clear();
}

const std::vector<Form*>& Form::Forms() {
    return LoadedForms();
}

void Form::SetMainForm(Form* apForm) {
    Ending().pMainForm = apForm;
}

void Form::End(int aiExitCode) {
    EndState& state = Ending();
    if (state.bEnded)
        return;
    state.bEnded = true;
    state.iExitCode = aiExitCode;
    // Newest first, so owned forms go before their owners; no events, as the program
    // stops where it stands.
    const std::vector<Form*> forms = LoadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        if ((*it)->IsLoaded())
            (*it)->Unloaded();
    }
    // The modal loops ended with their forms. The event loop is told only while it runs:
    // Qt's exit before it runs would make every later nested loop return at once.
    if (state.bInExec)
        QCoreApplication::exit(aiExitCode);
}

bool Form::Ended() {
    return Ending().bEnded;
}

int Form::Exec() {
    EndState& state = Ending();
    int code = state.iExitCode;
    if (!state.bEnded) {
        state.bInExec = true;
        code = QApplication::exec();
        state.bInExec = false;
        if (state.bEnded)
            code = state.iExitCode;
    }
    // The run is over: a later run (a test) starts afresh.
    state = EndState{};
    return code;
}

// ---- load and unload ----

void Form::Load() {
    if (IsLoaded())
        return;
    InstallScrollBarLook();
    auto* window = new FormWindow(*this);
    mpWindow = window;
    mpClient = window->Client();
    mpMenuBar = window->MenuBar();
    mpWindow->setWindowTitle(WindowTitle(msCaption));
    mpWindow->setFont(mFont);
    ApplyWindowFlags();
    SetBackColor(mBackColor);
    SetMousePointer(miMousePointer);
    mpWindow->setEnabled(mbEnabled);
    if (!mIcon.isNull())
        mpWindow->setWindowIcon(QIcon(mIcon));
    LoadedForms().push_back(this);
    SetClientSize(mfClientWidth, mfClientHeight);
    ApplyMinSize();
    Design();
    if (mEvents.Load)
        mEvents.Load();
}

bool Form::Unload(int aiMode) {
    if (!IsLoaded() || mbUnloading)
        return !IsLoaded();
    mbUnloading = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mbUnloading};
    int cancel = 0;
    if (mEvents.QueryUnload)
        mEvents.QueryUnload(cancel, aiMode);
    if (cancel == 0 && mEvents.Unload)
        mEvents.Unload(cancel);
    if (cancel != 0 || !IsLoaded())
        return !IsLoaded();
    Unloaded();
    if (Ending().pMainForm == this)
        End(0);
    return true;
}

void Form::Unloaded() {
    EndModalLoops();
    ReleaseOwnedForms();
    auto& forms = LoadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    mpWindow->hide();
    ReleaseVisitors();
    // A form's timers stop now: no tick may reach its controls once it is gone.
    for (auto& timer : mTimers)
        timer->SetEnabled(false);
    // The controls and the window die once the current event is over: the handler that
    // unloads the form may belong to one of its controls.
    mRemains.push_back(Remains{std::move(mControls), std::move(mArrays), std::move(mMenus),
                               std::move(mTimers), mpWindow});
    mTimers.clear();
    mbPlaced = false;
    mPendingOuter = QSize();
    mPendingPos.reset();
    miFrameChecks = 0;
    mbFrameCheckQueued = false;
    mControls.clear();
    mArrays.clear();
    mArrayMembers.clear();
    mMenus.clear();
    mTabOrder.clear();
    mpWindow = nullptr;
    mpClient = nullptr;
    mpMenuBar = nullptr;
    mpOwner = nullptr;
    QTimer::singleShot(0, QApplication::instance(), [alive = mpAlive, this] {
        if (*alive)
            DestroyDeferred();
    });
}

void Form::DestroyDeferred() {
    std::vector<Remains> remains = std::move(mRemains);
    mRemains.clear();
    for (Remains& r : remains) {
        // Controls first, newest first (frames after what they hold), then the window.
        r.arrays.clear();
        while (!r.controls.empty())
            r.controls.pop_back();
        r.menus.clear();
        r.timers.clear();
        delete r.window.data();
    }
}

void Form::ReleaseVisitors() {
    std::vector<const Control*> owned;
    for (const auto& control : mControls)
        owned.push_back(control.get());
    for (const auto& list : mArrayMembers)
        list(owned);
    const std::vector<Control*> children = Children();
    for (Control* child : children) {
        if (std::find(owned.begin(), owned.end(), child) == owned.end())
            child->ContainerGone();
    }
    // The old controls must not count as this form's once it is loaded again.
    ForgetChildren();
}

void Form::CloseRequested(bool& abAccept) {
    // The close box: the form decides through QueryUnload and Unload.
    abAccept = false;
    Unload(vbFormControlMenu);
}

void Form::ReleaseOwnedForms() {
    // Forms owned by this one stay loaded; their windows must not die with this window.
    for (Form* form : LoadedForms()) {
        if (form != this && form->mpOwner == this) {
            form->mpOwner = nullptr;
            if (form->mpWindow) {
                const bool visible = form->mpWindow->isVisible();
                form->mpWindow->setParent(nullptr, form->mpWindow->windowFlags());
                form->ApplyWindowFlags();
                if (visible)
                    form->mpWindow->show();
            }
        }
    }
}

void Form::EndModalLoops() {
    for (QEventLoop* loop : mModalLoops)
        loop->quit();
}

// ---- showing ----

namespace {

// The program's window that is active now (other than aExcept), or null.
Form* pActiveForm(const Form* apExcept) {
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return nullptr;
    for (Form* form : Form::Forms()) {
        if (form != apExcept && form->Window() == active && form->Visible())
            return form;
    }
    return nullptr;
}

} // namespace

void Form::Show(int aiModal, Form* apOwner) {
    if (Ended())
        return;
    if (aiModal == vbModal && !mModalLoops.empty())
        throw QvError(400, QStringLiteral("Form already displayed; can't show modally"));
    Load();
    if (!IsLoaded())
        return;
    // A window opened over another of the program's windows is owned by it, so that it
    // stays above it (a click on the other window does not bury it).
    if (!apOwner && !mpOwner && !mpWindow->isVisible())
        apOwner = pActiveForm(this);
    if (apOwner && apOwner != this && apOwner->IsLoaded() && mpOwner != apOwner) {
        mpOwner = apOwner;
        mpWindow->setParent(apOwner->mpWindow, mpWindow->windowFlags());
        ApplyWindowFlags();
    }
    if (!mbPlaced) {
        mbPlaced = true;
        if (miStartUpPosition == vbStartUpOwner && mpOwner)
            CenterOn(*mpOwner);
        else if (miStartUpPosition != vbStartUpManual)
            CenterOnScreen();
    }
    // A place or size written while hidden waits for the frame of this showing.
    miFrameChecks = 0;
    if (aiModal != vbModal) {
        mpWindow->show();
        ApplyCloseHint();
        BringToFront(mpWindow);
        return;
    }
    mpWindow->setWindowModality(Qt::ApplicationModal);
    mpWindow->show();
    ApplyCloseHint();
    BringToFront(mpWindow);
    mpWindow->activateWindow();
    // The windows behind the modal one show what the program holds.
    ListControl::FollowAllNow();
    QEventLoop loop;
    mModalLoops.push_back(&loop);
    const std::shared_ptr<bool> alive = mpAlive;
    if (mpWindow->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (!*alive)
        return;
    mModalLoops.erase(std::remove(mModalLoops.begin(), mModalLoops.end(), &loop),
                      mModalLoops.end());
    if (mpWindow)
        mpWindow->setWindowModality(Qt::NonModal);
}

void Form::Hide() {
    if (!IsLoaded())
        return;
    mpWindow->hide();
    EndModalLoops();
}

bool Form::Visible() const {
    return mpWindow && mpWindow->isVisible();
}

void Form::SetVisible(bool abVisible) {
    if (abVisible)
        Show();
    else
        Hide();
}

void Form::SetCaption(const QString& asCaption) {
    msCaption = asCaption;
    if (mpWindow)
        mpWindow->setWindowTitle(WindowTitle(asCaption));
}

int Form::WindowState() const {
    if (!mpWindow)
        return vbNormal;
    const Qt::WindowStates state = mpWindow->windowState();
    if (state & Qt::WindowMinimized)
        return vbMinimized;
    if (state & Qt::WindowMaximized)
        return vbMaximized;
    return vbNormal;
}

void Form::SetWindowState(int aiState) {
    Load();
    const Qt::WindowState state = aiState == vbMinimized   ? Qt::WindowMinimized
                                  : aiState == vbMaximized ? Qt::WindowMaximized
                                                           : Qt::WindowNoState;
    mpWindow->setWindowState(state);
}

void Form::SetBorderStyle(int aiBorderStyle) {
    miBorderStyle = aiBorderStyle;
    ApplyWindowFlags();
}

void Form::SetControlBox(bool abBox) {
    mbControlBox = abBox;
    ApplyWindowFlags();
}

void Form::SetMinButton(bool abButton) {
    mbMinButton = abButton;
    ApplyWindowFlags();
}

void Form::SetMaxButton(bool abButton) {
    mbMaxButton = abButton;
    ApplyWindowFlags();
}

void Form::SetShowInTaskbar(bool abShow) {
    mbShowInTaskbar = abShow;
    ApplyWindowFlags();
}

void Form::SetIcon(const QPixmap& aIcon) {
    mIcon = aIcon;
    if (mpWindow)
        mpWindow->setWindowIcon(mIcon.isNull() ? QIcon() : QIcon(mIcon));
}

void Form::ApplyWindowFlags() {
    if (!mpWindow)
        return;
    const bool tool = miBorderStyle == vbFixedToolWindow || miBorderStyle == vbSizableToolWindow;
    // A window kept out of the task bar is a tool window to the window manager.
    Qt::WindowFlags flags = (tool || !mbShowInTaskbar) ? Qt::Tool
                            : mpOwner                  ? Qt::Dialog
                                                       : Qt::Window;
    if (miBorderStyle == vbBSNoBorder) {
        flags |= Qt::FramelessWindowHint;
    } else if (bOwnTitle()) {
        // The window draws its caption and border itself: the manager draws no frame.
        flags |= Qt::CustomizeWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (mbControlBox) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            // Fixed borders and tool windows have no minimise or maximise buttons.
            const bool sizable = miBorderStyle == vbSizable;
            if (sizable && mbMinButton)
                flags |= Qt::WindowMinimizeButtonHint;
            if (sizable && mbMaxButton)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    const bool visible = mpWindow->isVisible();
    // The client area keeps its size when the window's own caption comes or goes.
    const QMargins before = OwnChrome();
    if (static_cast<FormWindow*>(mpWindow.data())->SetOwnTitle(bOwnTitle())) {
        const QMargins after = OwnChrome();
        ResizeWindow(
            mpWindow->width() + after.left() + after.right() - before.left() - before.right(),
            mpWindow->height() + after.top() + after.bottom() - before.top() - before.bottom());
    }
    // The window manager takes the buttons a window may have from its type, not from the
    // buttons asked for: a window that may be neither minimised nor maximised is typed as
    // a tool bar (X11's one type without either; title, frame and close box stay).
    if (!mpWindow->windowHandle() && !bMayMinimiseOrMaximise() && !bOffscreen())
        mpWindow->winId(); // the native window carries the type
    if (QWindow* pHandle = mpWindow->windowHandle()) {
        if (!bMayMinimiseOrMaximise())
            pHandle->setProperty(kXcbWindowType, kXcbToolbarType);
        else
            pHandle->setProperty(kXcbWindowType, QVariant());
    }
    mpWindow->setWindowFlags(flags);
    // A fixed border cannot be dragged to another size (nor maximised).
    if (bFixedBorder())
        mpWindow->setFixedSize(mpWindow->size());
    else
        mpWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!mIcon.isNull())
        mpWindow->setWindowIcon(QIcon(mIcon));
    if (visible)
        mpWindow->show();
    ApplyCloseHint();
}

void Form::ApplyCloseHint() {
    if (mbControlBox || miBorderStyle == vbBSNoBorder || bOffscreen() || !mpWindow ||
        !mpWindow->windowHandle())
        return;
    const bool sizable = miBorderStyle == vbSizable || miBorderStyle == vbSizableToolWindow;
    ForbidWindowManagerClose(*mpWindow, sizable, !bOwnTitle());
}

bool Form::bOwnTitle() const {
    return !mbControlBox && bFixedBorder();
}

bool Form::bWindowManagerFrame() const {
    return miBorderStyle != vbBSNoBorder && !bOwnTitle();
}

QMargins Form::OwnChrome() const {
    return mpWindow ? static_cast<const FormWindow*>(mpWindow.data())->OwnChrome() : QMargins();
}

QWidget* Form::CaptionStrip() const {
    if (!mpWindow || !bOwnTitle())
        return nullptr;
    return static_cast<const FormWindow*>(mpWindow.data())->Title();
}

bool Form::bFixedBorder() const {
    return miBorderStyle == vbFixedSingleBorder || miBorderStyle == vbFixedDialog ||
           miBorderStyle == vbFixedToolWindow;
}

bool Form::bMayMinimiseOrMaximise() const {
    if (miBorderStyle == vbBSNoBorder)
        return true; // no frame, no buttons
    const bool tool = miBorderStyle == vbFixedToolWindow || miBorderStyle == vbSizableToolWindow;
    if (tool || miBorderStyle == vbFixedDialog || !mbControlBox)
        return false;
    return mbMinButton || (mbMaxButton && miBorderStyle == vbSizable);
}

void Form::ResizeWindow(int aiWidth, int aiHeight) {
    const QSize size(std::max(1, aiWidth), std::max(1, aiHeight));
    if (bFixedBorder())
        mpWindow->setFixedSize(size);
    else
        mpWindow->resize(size);
}

void Form::SetEnabled(bool abEnabled) {
    mbEnabled = abEnabled;
    if (mpWindow)
        mpWindow->setEnabled(abEnabled);
}

// ---- sizes ----

QMargins Form::FrameMargins() const {
    if (bOffscreen() || !bWindowManagerFrame())
        return QMargins();
    if (mpWindow) {
        const QMargins frame = PlatformFrame(*mpWindow);
        if (!frame.isNull())
            return frame;
    }
    return KnownFrame();
}

void Form::WindowShown() {
    if (!mpWindow || bOffscreen())
        return;
    const QMargins frame = PlatformFrame(*mpWindow);
    if (frame.isNull()) {
        // Not framed yet: a place or size written before waits for the frame.
        if (mPendingPos || mPendingOuter.isValid())
            CheckFrameSoon();
        return;
    }
    // A maximised window's frame is its title bar alone: not the frame of the next window.
    if (!mpWindow->isMaximized()) {
        KnownFrame() = frame;
        ApplyMinSize();
    }
    if (mPendingPos) {
        const QPoint at = OnScreen(*mPendingPos, OuterPixels());
        mPendingPos.reset();
        // Placed before the frame was known, the client area may stand where the frame
        // belongs, the title bar above it: the frame goes to the place, kept on the screen
        // by its real size. The window system is given the client area's place (Qt hands
        // a frame's place to X as the client's).
        QWindow* pHandle = mpWindow->windowHandle();
        const QPoint client = at + QPoint(frame.left(), frame.top());
        if (pHandle && pHandle->position() != client)
            pHandle->setPosition(client);
    }
    if (mPendingOuter.isValid()) {
        const QSize outer = mPendingOuter;
        mPendingOuter = QSize();
        const QSize client = outer.shrunkBy(frame);
        if (client != mpWindow->size())
            ResizeWindow(client.width(), client.height());
    }
}

void Form::LayOutNow() {
    // A hidden window's layout does not follow a resize until it is shown: lay it out now
    // so that ScaleWidth/ScaleHeight are right at once.
    if (mpWindow && mpWindow->layout()) {
        mpWindow->layout()->invalidate();
        mpWindow->layout()->activate();
    }
}

float Form::Left() const {
    return mpWindow ? static_cast<float>(mpWindow->x() * Screen::TwipsPerPixelX()) : 0;
}

float Form::Top() const {
    return mpWindow ? static_cast<float>(mpWindow->y() * Screen::TwipsPerPixelY()) : 0;
}

QSize Form::OuterPixels() const {
    if (mPendingOuter.isValid())
        return mPendingOuter;
    return mpWindow->size().grownBy(FrameMargins());
}

float Form::Width() const {
    if (!mpWindow)
        return mfClientWidth;
    return static_cast<float>(OuterPixels().width() * Screen::TwipsPerPixelX());
}

float Form::Height() const {
    if (!mpWindow)
        return mfClientHeight;
    return static_cast<float>(OuterPixels().height() * Screen::TwipsPerPixelY());
}

void Form::Move(float afLeft, float afTop, float afWidth, float afHeight) {
    Load();
    // The size first: the place keeps the whole frame on the screen.
    Resize(afWidth, afHeight);
    PlaceFrame(QPoint(Screen::PixelsX(afLeft), Screen::PixelsY(afTop)));
}

QPoint Form::OnScreen(QPoint aAt, QSize aOuter) const {
    const QRect area = Screen::WorkArea(mpWindow);
    // Right and bottom edges first, then left and top: a window larger than the area keeps
    // its title bar and left edge on it.
    return QPoint(
        std::max(area.left(), std::min(aAt.x(), area.left() + area.width() - aOuter.width())),
        std::max(area.top(), std::min(aAt.y(), area.top() + area.height() - aOuter.height())));
}

void Form::PlaceFrame(QPoint aAt) {
    mpWindow->move(OnScreen(aAt, OuterPixels()));
    // Until the window manager has framed the window the move may place its client area
    // there, and the frame's size is a guess: the place asked for is applied to the frame
    // once it is known.
    if (bFramed() || bOffscreen() || !bWindowManagerFrame()) {
        mPendingPos.reset();
    } else {
        mPendingPos = aAt;
        miFrameChecks = 0;
        if (mpWindow->isVisible())
            CheckFrameSoon();
    }
}

void Form::SetMinSize(float afWidth, float afHeight) {
    mfMinWidth = std::max(afWidth, 0.0f);
    mfMinHeight = std::max(afHeight, 0.0f);
    ApplyMinSize();
}

void Form::ApplyMinSize() {
    if (!mpWindow || bFixedBorder() || (mfMinWidth <= 0 && mfMinHeight <= 0))
        return;
    const QSize area = Screen::WorkArea(mpWindow).size();
    const QSize outer(std::min(Screen::PixelsX(mfMinWidth), area.width()),
                      std::min(Screen::PixelsY(mfMinHeight), area.height()));
    const QSize client = outer.shrunkBy(FrameMargins()).expandedTo(QSize(0, 0));
    if (mpWindow->minimumSize() != client)
        mpWindow->setMinimumSize(client);
}

void Form::CheckFrameSoon() {
    if (mbFrameCheckQueued || miFrameChecks >= kFrameChecks || !mpWindow)
        return;
    ++miFrameChecks;
    mbFrameCheckQueued = true;
    QTimer::singleShot(kFrameCheckMs, mpWindow.data(), [this, alive = mpAlive] {
        if (!*alive)
            return;
        mbFrameCheckQueued = false;
        if (mpWindow && mpWindow->isVisible())
            WindowShown();
    });
}

void Form::Resize(float afWidth, float afHeight) {
    Load();
    if (afWidth < 0 && afHeight < 0)
        return;
    const QMargins m = FrameMargins();
    const int outerWidth =
        afWidth >= 0 ? Screen::PixelsX(afWidth) : mpWindow->width() + m.left() + m.right();
    const int outerHeight =
        afHeight >= 0 ? Screen::PixelsY(afHeight) : mpWindow->height() + m.top() + m.bottom();
    ResizeWindow(outerWidth - m.left() - m.right(), outerHeight - m.top() - m.bottom());
    // Until the window manager has framed this window the frame is an estimate: the outer
    // size is applied again once it is known.
    mPendingOuter = (bFramed() || bOffscreen() || !bWindowManagerFrame())
                        ? QSize()
                        : QSize(outerWidth, outerHeight);
    LayOutNow();
}

bool Form::bFramed() const {
    return mpWindow && !PlatformFrame(*mpWindow).isNull();
}

void Form::CenterOnScreen() {
    Load();
    const QRect area = Screen::WorkArea(mpWindow);
    const QSize outer = OuterPixels();
    PlaceFrame(QPoint(area.left() + (area.width() - outer.width()) / 2,
                      area.top() + (area.height() - outer.height()) / 2));
}

void Form::CenterOn(const Form& aOwner) {
    if (!aOwner.IsLoaded() || &aOwner == this) {
        CenterOnScreen();
        return;
    }
    Load();
    const QSize outer = OuterPixels();
    const QRect owner(Screen::PixelsX(aOwner.Left()), Screen::PixelsY(aOwner.Top()),
                      Screen::PixelsX(aOwner.Width()), Screen::PixelsY(aOwner.Height()));
    PlaceFrame(QPoint(owner.left() + (owner.width() - outer.width()) / 2,
                      owner.top() + (owner.height() - outer.height()) / 2));
}

void Form::Refresh() {
    if (mpWindow)
        mpWindow->repaint();
}

float Form::ScaleWidth() const {
    const double twips = mpClient ? mpClient->width() * Screen::TwipsPerPixelX() : mfClientWidth;
    return static_cast<float>(twips / Screen::TwipsPerPixelX() * UnitsPerPixelX());
}

float Form::ScaleHeight() const {
    const double twips = mpClient ? mpClient->height() * Screen::TwipsPerPixelY() : mfClientHeight;
    return static_cast<float>(twips / Screen::TwipsPerPixelY() * UnitsPerPixelY());
}

void Form::SetScaleMode(int aiScaleMode) {
    miScaleMode = aiScaleMode;
    RelayoutChildren();
}

void Form::SetClientSize(float afWidth, float afHeight) {
    mfClientWidth = afWidth;
    mfClientHeight = afHeight;
    if (!mpWindow)
        return;
    mPendingOuter = QSize();
    const int menu = mpMenuBar && !mpMenuBar->isHidden() ? mpMenuBar->sizeHint().height() : 0;
    const QMargins own = OwnChrome();
    ResizeWindow(Screen::PixelsX(afWidth) + own.left() + own.right(),
                 Screen::PixelsY(afHeight) + menu + own.top() + own.bottom());
    LayOutNow();
}

// ---- font, colours, text metrics ----

void Form::SetFont(const QFont& aFont) {
    mFont = aFont;
    mFont.setFamily(FaceFor(aFont.family()));
    if (mpWindow)
        mpWindow->setFont(aFont);
}

float Form::TextWidth(const QString& asText) const {
    const QFontMetrics metrics(mFont);
    int widest = 0;
    for (const QString& line : asText.split(QLatin1Char('\n')))
        widest =
            std::max(widest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('\r'))));
    return static_cast<float>(widest * UnitsPerPixelX());
}

float Form::TextHeight(const QString& asText) const {
    const QFontMetrics metrics(mFont);
    const auto lines = std::max<qsizetype>(1, asText.count(QLatin1Char('\n')) + 1);
    return static_cast<float>(lines * metrics.height() * UnitsPerPixelY());
}

void Form::SetBackColor(OleColor aColor) {
    mBackColor = aColor;
    if (!mpClient)
        return;
    QPalette palette = mpClient->palette();
    palette.setColor(QPalette::Window, QColorFromOle(aColor));
    mpClient->setPalette(palette);
}

void Form::SetMousePointer(int aiPointer) {
    miMousePointer = aiPointer;
    if (!mpWindow)
        return;
    if (aiPointer == 11)
        mpWindow->setCursor(Qt::WaitCursor);
    else
        mpWindow->unsetCursor();
}

// ---- controls ----

Timer& Form::AddTimer() {
    Load();
    mTimers.push_back(std::make_unique<Timer>());
    return *mTimers.back();
}

void Form::Adopt(std::unique_ptr<Control> apControl) {
    Load();
    if (!apControl->GetContainer())
        apControl->SetContainer(this);
    mControls.push_back(std::move(apControl));
}

QWidget* Form::ClientWidget() const {
    return mpClient;
}
double Form::UnitsPerPixelX() const {
    return UnitsPerPixelOf(miScaleMode, true);
}
double Form::UnitsPerPixelY() const {
    return UnitsPerPixelOf(miScaleMode, false);
}

void Form::ControlEntered(Control* apControl) {
    if (std::find(mTabOrder.begin(), mTabOrder.end(), apControl) != mTabOrder.end())
        return;
    mTabOrder.push_back(apControl);
    apControl->StoreTabIndex(static_cast<int>(mTabOrder.size()) - 1);
    // The order of the controls before it is applied already: a control that comes last
    // only follows the last one that takes the focus. One that never takes the focus (a
    // label, a line, a frame's box) changes no tab stop at all.
    QWidget* widget = apControl->Widget();
    if (!widget || widget->focusPolicy() == Qt::NoFocus)
        return;
    for (auto it = std::next(mTabOrder.rbegin()); it != mTabOrder.rend(); ++it) {
        QWidget* previous = (*it)->Widget();
        if (!previous || previous->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous->window() == widget->window())
            QWidget::setTabOrder(previous, widget);
        return;
    }
}

void Form::ControlLeft(Control* apControl) {
    const auto at = std::find(mTabOrder.begin(), mTabOrder.end(), apControl);
    if (at == mTabOrder.end())
        return;
    mTabOrder.erase(at);
    for (size_t i = 0; i < mTabOrder.size(); ++i)
        mTabOrder[i]->StoreTabIndex(static_cast<int>(i));
}

void Form::TabIndexChanged(Control* apControl) {
    const auto at = std::find(mTabOrder.begin(), mTabOrder.end(), apControl);
    if (at != mTabOrder.end())
        mTabOrder.erase(at);
    const size_t position =
        std::min(static_cast<size_t>(std::max(0, apControl->TabIndex())), mTabOrder.size());
    mTabOrder.insert(mTabOrder.begin() + static_cast<std::ptrdiff_t>(position), apControl);
    for (size_t i = 0; i < mTabOrder.size(); ++i)
        mTabOrder[i]->StoreTabIndex(static_cast<int>(i));
    ApplyTabOrder();
}

void Form::ApplyTabOrder() {
    QWidget* previous = nullptr;
    for (Control* control : mTabOrder) {
        QWidget* widget = control->Widget();
        if (!widget || widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous && previous->window() == widget->window())
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// ---- keys ----

void Form::PreviewKeyDown(int& aiKeyCode, int aiShift) {
    if (mbKeyPreview && mEvents.KeyDown) {
        const auto run = mEvents.KeyDown;
        Dispatch([&] { run(aiKeyCode, aiShift); });
    }
}

void Form::PreviewKeyUp(int& aiKeyCode, int aiShift) {
    if (mbKeyPreview && mEvents.KeyUp) {
        const auto run = mEvents.KeyUp;
        Dispatch([&] { run(aiKeyCode, aiShift); });
    }
}

void Form::PreviewKeyPress(int& aiKeyAscii) {
    if (mbKeyPreview && mEvents.KeyPress) {
        const auto run = mEvents.KeyPress;
        Dispatch([&] { run(aiKeyAscii); });
    }
}

bool Form::HandleDialogKey(int aiKeyCode, Control* apFocused) {
    auto usable = [](const Control* c) {
        return c->Visible() && c->Enabled() && c->Widget() && c->Widget()->isVisible();
    };
    if (aiKeyCode == vbKeyReturn) {
        // Enter on a button presses that button.
        if (auto* button = dynamic_cast<CommandButton*>(apFocused)) {
            button->Press();
            return true;
        }
        if (auto* box = dynamic_cast<TextBox*>(apFocused); box && box->MultiLine())
            return false;
    }
    for (Control* control : mTabOrder) {
        auto* button = dynamic_cast<CommandButton*>(control);
        if (!button || !usable(button))
            continue;
        if ((aiKeyCode == vbKeyReturn && button->Default()) ||
            (aiKeyCode == vbKeyEscape && button->Cancel())) {
            button->PressInPlace();
            return true;
        }
    }
    return false;
}

// ---- menus ----

Menu& Form::AddMenu(const QString& asName, const QString& asCaption, Menu* apParent, int aiIndex) {
    Load();
    std::shared_ptr<MenuEvents> shared;
    for (const auto& entry : mMenuEvents) {
        if (entry.first == asName)
            shared = entry.second;
    }
    if (!shared) {
        shared = std::make_shared<MenuEvents>();
        mMenuEvents.emplace_back(asName, shared);
    }
    auto menu = std::make_unique<Menu>(asName, asCaption, aiIndex, shared);
    if (apParent) {
        apParent->Submenu()->addAction(menu->Action());
    } else {
        mpMenuBar->addAction(menu->Action());
        if (mpMenuBar->isHidden()) {
            // The menu bar takes room above the client area, which keeps its size.
            mpMenuBar->show();
            SetClientSize(mfClientWidth, mfClientHeight);
        }
    }
    mMenus.push_back(std::move(menu));
    return *mMenus.back();
}

Menu* Form::pMenuItem(const QString& asName, int aiIndex) const {
    for (const auto& menu : mMenus) {
        if (menu->Name() == asName && menu->Index() == aiIndex)
            return menu.get();
    }
    return nullptr;
}

Menu& Form::MenuItem(const QString& asName, int aiIndex) const {
    if (Menu* pMenu = pMenuItem(asName, aiIndex))
        return *pMenu;
    throw QvError(340, QStringLiteral("Menu item %1(%2) doesn't exist").arg(asName).arg(aiIndex));
}

} // namespace plat

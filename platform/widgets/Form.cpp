#include "platform/widgets/Form.h"

#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Dispatch.h"
#include "platform/core/Errors.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"

#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace plat {

namespace {

// Raises a shown window; the offscreen platform of the tests has no stacking to change.
void BringToFront(QWidget* apWindow) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        apWindow->raise();
}

std::vector<Form*>& LoadedForms() {
    static std::vector<Form*> forms;
    return forms;
}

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
        mpMenuBar = new QMenuBar(this);
        mpMenuBar->setNativeMenuBar(false);
        mpMenuBar->hide();
        mpClient = new QWidget(this);
        mpClient->setAutoFillBackground(true);
        mpClient->installEventFilter(this);
        mpClient->setMouseTracking(true);
        layout->addWidget(mpMenuBar);
        layout->addWidget(mpClient, 1);
    }

    QWidget* Client() const { return mpClient; }
    QMenuBar* MenuBar() const { return mpMenuBar; }

protected:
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
        const int shift = iShiftFromQt(apEvent->modifiers());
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
            const int shift = iShiftFromQt(apEvent->modifiers());
            const auto run = mForm.mEvents.KeyUp;
            Dispatch([&] { run(code, shift); });
        }
        QWidget::keyReleaseEvent(apEvent);
    }

    void changeEvent(QEvent* apEvent) override {
        if (apEvent->type() == QEvent::ActivationChange) {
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
                const float x =
                    static_cast<float>(mouse->position().x() * Screen::TwipsPerPixelX());
                const float y =
                    static_cast<float>(mouse->position().y() * Screen::TwipsPerPixelY());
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
    Form& mForm;
    QMenuBar* mpMenuBar;
    QWidget* mpClient;
    bool mbInPaint = false;
};

Form::Form(const QString& asName) : msName(asName), mFont(QApplication::font()) {}

Form::~Form() {
    *mpAlive = false;
    if (IsLoaded()) {
        // No events: the program object is going away.
        EndModalLoops();
        ReleaseOwnedForms();
        auto& forms = LoadedForms();
        forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
        ReleaseVisitors();
        mRemains.push_back(
            Remains{std::move(mControls), std::move(mArrays), std::move(mMenus), mpWindow});
        mpWindow = nullptr;
    }
    ForgetChildren();
    DestroyDeferred();
    mTabOrder.clear();
}

const std::vector<Form*>& Form::Forms() {
    return LoadedForms();
}

// ---- load and unload ----

void Form::Load() {
    if (IsLoaded())
        return;
    auto* window = new FormWindow(*this);
    mpWindow = window;
    mpClient = window->Client();
    mpMenuBar = window->MenuBar();
    mpWindow->setWindowTitle(msCaption);
    mpWindow->setFont(mFont);
    ApplyWindowFlags();
    SetBackColor(mBackColor);
    SetMousePointer(miMousePointer);
    mpWindow->setEnabled(mbEnabled);
    LoadedForms().push_back(this);
    SetClientSize(mfClientWidth, mfClientHeight);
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

    EndModalLoops();
    ReleaseOwnedForms();
    auto& forms = LoadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    mpWindow->hide();
    ReleaseVisitors();
    // The controls and the window die once the current event is over: the handler that
    // unloads the form may belong to one of its controls.
    mRemains.push_back(
        Remains{std::move(mControls), std::move(mArrays), std::move(mMenus), mpWindow});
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
    return true;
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

void Form::Show(int aiModal, Form* apOwner) {
    Load();
    if (!IsLoaded())
        return;
    if (apOwner && apOwner != this && apOwner->IsLoaded() && mpOwner != apOwner) {
        mpOwner = apOwner;
        mpWindow->setParent(apOwner->mpWindow, mpWindow->windowFlags());
        ApplyWindowFlags();
    }
    if (aiModal != vbModal) {
        mpWindow->show();
        BringToFront(mpWindow);
        return;
    }
    mpWindow->setWindowModality(Qt::ApplicationModal);
    mpWindow->show();
    BringToFront(mpWindow);
    mpWindow->activateWindow();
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
        mpWindow->setWindowTitle(asCaption);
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

void Form::ApplyWindowFlags() {
    if (!mpWindow)
        return;
    Qt::WindowFlags flags = mpOwner ? Qt::Dialog : Qt::Window;
    switch (miBorderStyle) {
    case vbBSNoBorder:
        flags |= Qt::FramelessWindowHint;
        break;
    case vbFixedSingleBorder:
    case vbFixedDialog:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    default:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
        break;
    }
    const bool visible = mpWindow->isVisible();
    mpWindow->setWindowFlags(flags);
    if (visible)
        mpWindow->show();
}

void Form::SetEnabled(bool abEnabled) {
    mbEnabled = abEnabled;
    if (mpWindow)
        mpWindow->setEnabled(abEnabled);
}

// ---- sizes ----

float Form::FrameExtraX() const {
    if (!mpWindow)
        return 0;
    return static_cast<float>(mpWindow->frameGeometry().width() - mpWindow->width());
}

float Form::FrameExtraY() const {
    if (!mpWindow)
        return 0;
    return static_cast<float>(mpWindow->frameGeometry().height() - mpWindow->height());
}

float Form::Left() const {
    return mpWindow ? static_cast<float>(mpWindow->frameGeometry().x() * Screen::TwipsPerPixelX())
                    : 0;
}

float Form::Top() const {
    return mpWindow ? static_cast<float>(mpWindow->frameGeometry().y() * Screen::TwipsPerPixelY())
                    : 0;
}

float Form::Width() const {
    if (!mpWindow)
        return mfClientWidth;
    return static_cast<float>(mpWindow->frameGeometry().width() * Screen::TwipsPerPixelX());
}

float Form::Height() const {
    if (!mpWindow)
        return mfClientHeight;
    return static_cast<float>(mpWindow->frameGeometry().height() * Screen::TwipsPerPixelY());
}

void Form::Move(float afLeft, float afTop, float afWidth, float afHeight) {
    Load();
    mpWindow->move(Screen::PixelsX(afLeft), Screen::PixelsY(afTop));
    const int width = afWidth >= 0 ? Screen::PixelsX(afWidth) - static_cast<int>(FrameExtraX())
                                   : mpWindow->width();
    const int height = afHeight >= 0 ? Screen::PixelsY(afHeight) - static_cast<int>(FrameExtraY())
                                     : mpWindow->height();
    mpWindow->resize(std::max(1, width), std::max(1, height));
    if (mpClient)
        mpWindow->layout()->activate();
}

void Form::Refresh() {
    if (mpWindow)
        mpWindow->repaint();
}

float Form::ScaleWidth() const {
    if (!mpClient)
        return mfClientWidth;
    return static_cast<float>(mpClient->width() * Screen::TwipsPerPixelX());
}

float Form::ScaleHeight() const {
    if (!mpClient)
        return mfClientHeight;
    return static_cast<float>(mpClient->height() * Screen::TwipsPerPixelY());
}

void Form::SetClientSize(float afWidth, float afHeight) {
    mfClientWidth = afWidth;
    mfClientHeight = afHeight;
    if (!mpWindow)
        return;
    const int menu = mpMenuBar && !mpMenuBar->isHidden() ? mpMenuBar->sizeHint().height() : 0;
    mpWindow->resize(Screen::PixelsX(afWidth), Screen::PixelsY(afHeight) + menu);
    mpWindow->layout()->activate();
}

// ---- font, colours, text metrics ----

void Form::SetFont(const QFont& aFont) {
    mFont = aFont;
    if (mpWindow)
        mpWindow->setFont(aFont);
}

float Form::TextWidth(const QString& asText) const {
    const QFontMetrics metrics(mFont);
    int widest = 0;
    for (const QString& line : asText.split(QLatin1Char('\n')))
        widest =
            std::max(widest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('\r'))));
    return static_cast<float>(widest * Screen::TwipsPerPixelX());
}

float Form::TextHeight(const QString& asText) const {
    const QFontMetrics metrics(mFont);
    const auto lines = std::max<qsizetype>(1, asText.count(QLatin1Char('\n')) + 1);
    return static_cast<float>(lines * metrics.height() * Screen::TwipsPerPixelY());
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
    return Screen::TwipsPerPixelX();
}
double Form::UnitsPerPixelY() const {
    return Screen::TwipsPerPixelY();
}

void Form::ControlEntered(Control* apControl) {
    if (std::find(mTabOrder.begin(), mTabOrder.end(), apControl) != mTabOrder.end())
        return;
    mTabOrder.push_back(apControl);
    apControl->StoreTabIndex(static_cast<int>(mTabOrder.size()) - 1);
    ApplyTabOrder();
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
            button->Press();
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

Menu& Form::MenuItem(const QString& asName, int aiIndex) const {
    for (const auto& menu : mMenus) {
        if (menu->Name() == asName && menu->Index() == aiIndex)
            return *menu;
    }
    throw QvError(340, QStringLiteral("Menu item %1(%2) doesn't exist").arg(asName).arg(aiIndex));
}

} // namespace plat

#pragma once
// A window of the program. Its controls are made by Design() at every Load (the
// design-time controls and the design elements of its control arrays), owned by the form,
// and destroyed on Unload with every element loaded at run time; the next Load makes them
// afresh. Code keeps plain pointers to them, valid while the form is loaded.
//
// Show(vbModal) runs a nested event loop that ends when the form is hidden or unloaded;
// timers and other windows go on being served under it. Unload (the close box, or code)
// raises QueryUnload and Unload, either of which may cancel it.
//
// Sizes: Left/Top/Width/Height are the outer window in twips, frame and title included,
// also while the form is hidden (the frame of windows shown before, or an estimate, until
// the form is first shown; the window is then sized again so the outer size is what was
// written); ScaleWidth/ScaleHeight the client area (below the menu bar) in the form's
// ScaleMode (twips, points or pixels), the scale of its controls, right at once.
//
// Window life: a form's timers (AddTimer) stop and go away when it unloads. End() unloads
// every form without events and ends the program; the main form's unload ends it too.
// Exec() runs the program's event loop unless End came first (a quit from a modal form
// shown before the loop).
//
// Keys: with KeyPreview the form's KeyDown, KeyPress and KeyUp see every key before the
// control with the focus and may cancel it. Enter presses the default button (or the
// focused button) and Esc the cancel button; neither then reaches the controls.

#include "platform/widgets/Container.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/OleColor.h"

#include <functional>
#include <memory>
#include <optional>
#include <QFont>
#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

class QEventLoop;
class QMenuBar;
class QWidget;

namespace plat {

class CommandButton;
class Menu;
class Timer;
struct MenuEvents;

enum FormShow : int { vbModeless = 0, vbModal = 1 };
enum WindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
// Why a form is unloading, as QueryUnload is told.
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2 };
// Window borders: fixed dialogs have no minimise or maximise button.
enum FormBorder : int {
    vbBSNoBorder = 0,
    vbFixedSingleBorder = 1,
    vbSizable = 2,
    vbFixedDialog = 3,
    vbFixedToolWindow = 4,
    vbSizableToolWindow = 5
};
// Where the first Show after a Load puts the window.
enum StartUpPosition : int { vbStartUpManual = 0, vbStartUpOwner = 1, vbStartUpScreen = 2 };

struct FormEvents {
    std::function<void()> Load;
    std::function<void(int& aiCancel, int aiUnloadMode)> QueryUnload;
    std::function<void(int& aiCancel)> Unload;
    std::function<void()> Resize;
    std::function<void()> Activate;
    std::function<void()> Deactivate;
    std::function<void()> Paint;
    std::function<void()> Click;
    std::function<void(int& aiKeyCode, int aiShift)> KeyDown;
    std::function<void(int& aiKeyCode, int aiShift)> KeyUp;
    std::function<void(int& aiKeyAscii)> KeyPress;
    std::function<void(int aiButton, int aiShift, float afX, float afY)> MouseMove;
};

class Form : public Container {
public:
    explicit Form(const QString& asName);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return msName; }

    // The loaded forms, in the order they were loaded.
    static const std::vector<Form*>& Forms();
    // The form whose unload ends the program (none by default).
    static void SetMainForm(Form* apForm);
    // Unloads every form with no events, ends every modal loop and the event loop (Exec)
    // with the exit code; an Exec that had not started yet returns it at once.
    static void End(int aiExitCode = 0);
    static bool Ended();
    // The program's event loop (programs run it through here, not QApplication::exec);
    // returns the exit code.
    static int Exec();

    // Makes the window and its design controls and raises Load; nothing when loaded.
    void Load();
    // Raises QueryUnload and Unload; unless cancelled, hides the window and destroys it
    // with all its controls. Returns whether the form is unloaded.
    bool Unload(int aiMode = vbFormCode);
    bool IsLoaded() const { return mpWindow != nullptr; }

    // Loads when needed and shows. Modal: returns when the form is hidden or unloaded; a
    // modal Show of a form already shown modally is error 400.
    void Show(int aiModal = vbModeless, Form* apOwner = nullptr);
    void Hide();
    bool Visible() const;
    void SetVisible(bool abVisible);

    QString Caption() const { return msCaption; }
    void SetCaption(const QString& asCaption);
    int WindowState() const;
    void SetWindowState(int aiState);
    int BorderStyle() const { return miBorderStyle; }
    void SetBorderStyle(int aiBorderStyle);
    bool Enabled() const { return mbEnabled; }
    void SetEnabled(bool abEnabled);

    // Window styles, applied at once whether the form is shown or not.
    bool ControlBox() const { return mbControlBox; }
    void SetControlBox(bool abBox);
    bool MinButton() const { return mbMinButton; }
    void SetMinButton(bool abButton);
    bool MaxButton() const { return mbMaxButton; }
    void SetMaxButton(bool abButton);
    bool ShowInTaskbar() const { return mbShowInTaskbar; }
    void SetShowInTaskbar(bool abShow);
    // The window's icon, a picture drawn by the program.
    void SetIcon(const QPixmap& aIcon);
    int StartUpPosition() const { return miStartUpPosition; }
    void SetStartUpPosition(int aiPosition) { miStartUpPosition = aiPosition; }
    // Centres the outer window on the screen's work area, or on the owner's window
    // (loaded; the screen when it is not), shown or not. Like Move, it keeps the frame on
    // the screen.
    void CenterOnScreen();
    void CenterOn(const Form& aOwner);

    // The outer window in twips. Move places the frame, title bar included: where the
    // window would not lie on the screen's work area (the screen the metrics are fixed to,
    // in tests) it goes as little as needed to lie on it, wholly where it fits, else with
    // its top left corner at the area's, so no window's title bar is ever out of reach.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void Move(float afLeft, float afTop, float afWidth = -1, float afHeight = -1);
    void SetLeft(float afLeft) { Move(afLeft, Top()); }
    void SetTop(float afTop) { Move(Left(), afTop); }
    // A new size keeps the position.
    void SetWidth(float afWidth) { Resize(afWidth, -1); }
    void SetHeight(float afHeight) { Resize(-1, afHeight); }
    // The smallest outer size, in twips, the window takes and the user may drag it to, no
    // larger than the screen's work area; a smaller window grows to it at once. 0 for none.
    void SetMinSize(float afWidth, float afHeight);
    // The client area in the scale's units.
    float ScaleWidth() const;
    float ScaleHeight() const;
    // Twips, points or pixels; the controls are placed again by the new units.
    int ScaleMode() const { return miScaleMode; }
    void SetScaleMode(int aiScaleMode);
    // The client area's origin: always 0 (the scales are plain units).
    float ScaleLeft() const { return 0; }
    float ScaleTop() const { return 0; }
    // Repaints the window now.
    void Refresh();
    // Sizes the client area, in twips (design sizes are client sizes).
    void SetClientSize(float afWidth, float afHeight);

    bool KeyPreview() const { return mbKeyPreview; }
    void SetKeyPreview(bool abPreview) { mbKeyPreview = abPreview; }

    const QFont& Font() const { return mFont; }
    void SetFont(const QFont& aFont);
    // Width and height of a text in the form's font, in the scale's units; a text of several lines
    // is as wide as its widest line and as high as its lines.
    float TextWidth(const QString& asText) const;
    float TextHeight(const QString& asText) const;

    OleColor BackColor() const { return mBackColor; }
    void SetBackColor(OleColor aColor);
    void SetMousePointer(int aiPointer);

    FormEvents& Events() { return mEvents; }

    // A timer of the form: owned by it, stopped and destroyed when it unloads.
    Timer& AddTimer();

    // Takes a control into the form: owned until unload, placed in the form unless it
    // already has a container. Returns it.
    template <class T> T& Add(std::unique_ptr<T> apControl) {
        T& control = *apControl;
        Adopt(std::move(apControl));
        return control;
    }
    // Makes a control array from its design element (placed like Add).
    template <class T> ControlArray<T>& AddArray(std::unique_ptr<T> apDesign, int aiBase = 0) {
        Control& design = *apDesign;
        auto array = std::make_shared<ControlArray<T>>(std::move(apDesign), aiBase);
        if (!design.GetContainer())
            design.SetContainer(this);
        mArrays.push_back(array);
        mArrayMembers.push_back([array](std::vector<const Control*>& aOut) {
            for (const auto& element : *array)
                aOut.push_back(element.get());
        });
        return *array;
    }

    // A menu item: on the menu bar when apParent is null, else in the parent's menu.
    // Items that share a name form a menu array (one Click handler, told the index).
    Menu& AddMenu(const QString& asName, const QString& asCaption, Menu* apParent = nullptr,
                  int aiIndex = -1);
    // The menu item of that name (and index); error 340 when there is none.
    Menu& MenuItem(const QString& asName, int aiIndex = -1) const;
    // The same, or null when the window has no such item (a program without it).
    Menu* pMenuItem(const QString& asName, int aiIndex = -1) const;

    // The window, for platform code and tests (null while unloaded).
    QWidget* Window() const { return mpWindow.data(); }
    // The caption strip a window without a control box draws at its top in place of the
    // window manager's title bar; null for every other window (and while unloaded).
    QWidget* CaptionStrip() const;

    // Container
    QWidget* ClientWidget() const override;
    double UnitsPerPixelX() const override;
    double UnitsPerPixelY() const override;
    QString ContainerName() const override { return msName; }
    void PreviewKeyDown(int& aiKeyCode, int aiShift) override;
    void PreviewKeyUp(int& aiKeyCode, int aiShift) override;
    void PreviewKeyPress(int& aiKeyAscii) override;
    bool HandleDialogKey(int aiKeyCode, Control* apFocused) override;
    void ControlEntered(Control* apControl) override;
    void ControlLeft(Control* apControl) override;
    void TabIndexChanged(Control* apControl) override;

protected:
    // Builds the design-time controls; runs at every Load before the Load event.
    virtual void Design() {}

private:
    class FormWindow;
    friend class FormWindow;

    void Adopt(std::unique_ptr<Control> apControl);
    void ApplyTabOrder();
    void CloseRequested(bool& abAccept);
    void ReleaseOwnedForms();
    // Takes out the controls placed in the form that it does not own, so they outlive
    // its window; then forgets its children.
    void ReleaseVisitors();
    void DestroyDeferred();
    void EndModalLoops();
    void ApplyWindowFlags();
    bool bFixedBorder() const;
    // Whether the window shows a minimise or a maximise button.
    bool bMayMinimiseOrMaximise() const;
    // Tells the window manager a window without a control box has no close function.
    void ApplyCloseHint();
    // A window with a fixed border and no control box draws its own caption strip and
    // border, and the window manager no frame (one would show a close box).
    bool bOwnTitle() const;
    // Whether the window manager frames the window (a border, and no caption of its own).
    bool bWindowManagerFrame() const;
    // What the window draws round its menu bar and client area itself (pixels).
    QMargins OwnChrome() const;
    // Sizes the client window in pixels; a fixed border keeps that size.
    void ResizeWindow(int aiWidth, int aiHeight);
    // The frame around the client widget in pixels: left, top, right, bottom.
    QMargins FrameMargins() const;
    void LayOutNow();
    // Sizes the outer window in twips; a negative size keeps that side.
    void Resize(float afWidth, float afHeight);
    // Whether the window is on screen with the window manager's frame known.
    bool bFramed() const;
    // The outer window's size in pixels.
    QSize OuterPixels() const;
    // Every placing of the window ends here: the frame's top left corner at aAt (pixels),
    // kept on the screen's work area.
    void PlaceFrame(QPoint aAt);
    // The place of a frame of that size (pixels) nearest aAt that lies on the work area.
    QPoint OnScreen(QPoint aAt, QSize aOuter) const;
    // Once the window manager has framed the window: the place and size written before
    // are applied to the frame.
    void WindowShown();
    // Looks for the frame again shortly, while a place or a size waits for it.
    void CheckFrameSoon();
    // Gives the window its smallest size by the frame as now known.
    void ApplyMinSize();
    void ApplyOuterSize();
    void Unloaded();

    QString msName;
    QPointer<QWidget> mpWindow;
    QWidget* mpClient = nullptr;
    QMenuBar* mpMenuBar = nullptr;
    Form* mpOwner = nullptr;
    FormEvents mEvents;
    QString msCaption;
    int miBorderStyle = vbSizable;
    bool mbEnabled = true;
    bool mbControlBox = true;
    bool mbMinButton = true;
    bool mbMaxButton = true;
    bool mbShowInTaskbar = true;
    int miStartUpPosition = vbStartUpManual;
    int miScaleMode = vbTwips;
    bool mbPlaced = false;
    QPixmap mIcon;
    // The outer size written while the window's frame was not known, in pixels; applied
    // again once the window is shown and has its frame.
    QSize mPendingOuter;
    // Likewise the outer window's position: a move before the frame is known may place the
    // client area there and leave the caption bar off the screen.
    std::optional<QPoint> mPendingPos;
    // Looks for the frame made since the last place or show, and whether one is queued.
    int miFrameChecks = 0;
    bool mbFrameCheckQueued = false;
    bool mbKeyPreview = false;
    QFont mFont;
    OleColor mBackColor = vbButtonFace;
    int miMousePointer = 0;
    // The smallest outer size, in twips (SetMinSize).
    float mfMinWidth = 0;
    float mfMinHeight = 0;
    // Design size of the client area, in twips, applied at every Load.
    float mfClientWidth = 4800;
    float mfClientHeight = 3600;

    std::vector<std::unique_ptr<Control>> mControls;
    std::vector<std::shared_ptr<void>> mArrays;
    // Lists the elements of each array (for telling owned controls from visitors).
    std::vector<std::function<void(std::vector<const Control*>&)>> mArrayMembers;
    std::vector<std::unique_ptr<Menu>> mMenus;
    std::vector<std::unique_ptr<Timer>> mTimers;
    // Menu handlers by item name; they outlive unloads like the form's own handlers.
    std::vector<std::pair<QString, std::shared_ptr<MenuEvents>>> mMenuEvents;
    std::vector<Control*> mTabOrder;
    std::vector<QEventLoop*> mModalLoops;
    // What an unload took away, destroyed once the event that unloaded it has finished
    // (a button's Click may unload its own form).
    struct Remains {
        std::vector<std::unique_ptr<Control>> controls;
        std::vector<std::shared_ptr<void>> arrays;
        std::vector<std::unique_ptr<Menu>> menus;
        std::vector<std::unique_ptr<Timer>> timers;
        QPointer<QWidget> window;
    };
    std::vector<Remains> mRemains;
    bool mbUnloading = false;
    // Cleared when the form object ends, for the deferred clean-up.
    std::shared_ptr<bool> mpAlive = std::make_shared<bool>(true);
};

} // namespace plat

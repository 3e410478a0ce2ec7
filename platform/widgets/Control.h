#pragma once
// The base of every control: a real Qt widget plus the properties the program reads and
// writes as it was designed (Left/Top/Width/Height in its container's units, its own
// Visible and Enabled flags, Tag, HelpContextID, DataField, Index, container, z-order,
// tab order, font and 0x00BBGGRR colours) and the events it expects.
//
// How to build a control kind on this base (the tree view and the tab strip do the same):
//  - Derive from Control; create the Qt widget in the constructor and hand it to
//    Control(name, widget). The Control owns the widget and deletes it.
//  - Call WatchWidget() for inner widgets that take focus, keys or mouse input (a
//    viewport, an edit field); the widget handed to the constructor is watched already.
//    Watched widgets raise GotFocus/LostFocus, KeyDown/KeyPress/KeyUp (after the form's
//    key preview), MouseDown/MouseMove/MouseUp, DblClick, and Click on mouse up when
//    bClickOnMouseUp() says so.
//  - Implement NewOfSameKind() (a fresh control of the same kind and construction
//    settings) and override CopyDesignFrom() to copy the kind's own design settings after
//    calling the base: this is how control arrays make new elements from element 0.
//  - Raise events through RaiseFromCode() when a property written by the program causes
//    them (a fault in the handler then reaches the writer), and through RaiseFromUser()
//    for what the user did (a fault is shown and the program carries on).
//  - Override ApplyColors() when the widget paints colours in other palette roles.
//  - Kind-specific events go into a struct of the kind's own held by shared_ptr, shared
//    across a control array the same way as ControlEvents (see ShareEventsWith()).
//
// A control can live with no container and no window (a list filled by code in a test):
// its widget then has no parent and is never shown.

#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/OleColor.h"

class QColor;
class QMenu;
class QPainter;
class QRect;

#include <functional>
#include <memory>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QWidget>

namespace plat {

class Container;

// Mouse buttons as handed to the events (the shift state is in KeyCodes.h).
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The handlers of one control, or of a whole control array (then shared by every element).
// Each is told the index of the element that raised it (-1 for a control outside an array).
struct ControlEvents {
    using Handler = std::function<void(int aiIndex)>;
    Handler Click;
    Handler DblClick;
    Handler Change;
    // A scroll bar's thumb being dragged (see ScrollBar).
    Handler Scroll;
    Handler GotFocus;
    Handler LostFocus;
    // The character code by reference: 0 drops the key, another code is typed instead.
    std::function<void(int aiIndex, int& aiKeyAscii)> KeyPress;
    // Key code (vbKey...) by reference, 0 cancels the key; shift state vbShiftMask...
    std::function<void(int aiIndex, int& aiKeyCode, int aiShift)> KeyDown;
    std::function<void(int aiIndex, int& aiKeyCode, int aiShift)> KeyUp;
    // Button, shift state and the position in the control's own units.
    using MouseHandler =
        std::function<void(int aiIndex, int aiButton, int aiShift, float afX, float afY)>;
    MouseHandler MouseDown;
    MouseHandler MouseUp;
    MouseHandler MouseMove;
};

class Control : public QObject {
public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return msName; }
    // The element's index in its control array; -1 when it is not in one.
    int Index() const { return miIndex; }
    // The Qt widget (for layout code inside the platform and for tests).
    QWidget* Widget() const { return mWidget.data(); }

    // Position and size in the container's units, exactly as last written.
    float Left() const { return mfLeft; }
    float Top() const { return mfTop; }
    float Width() const { return mfWidth; }
    float Height() const { return mfHeight; }
    void SetLeft(float afLeft);
    void SetTop(float afTop);
    void SetWidth(float afWidth);
    void SetHeight(float afHeight);
    // Moves and sizes at once; a negative width or height keeps the current one.
    void Move(float afLeft, float afTop, float afWidth = -1, float afHeight = -1);

    // The control's own flags: what was last written, whether or not its container shows.
    bool Visible() const { return mbVisible; }
    void SetVisible(bool abVisible);
    bool Enabled() const { return mbEnabled; }
    void SetEnabled(bool abEnabled);

    const QString& Tag() const { return msTag; }
    void SetTag(const QString& asTag) { msTag = asTag; }
    // The input kind of an entry box (10 whole, 11 signed whole, 12 decimal...).
    int HelpContextID() const { return miHelpContextID; }
    void SetHelpContextID(int aiId) { miHelpContextID = aiId; }
    const QString& DataField() const { return msDataField; }
    void SetDataField(const QString& asField) { msDataField = asField; }
    const QString& ToolTipText() const { return msToolTip; }
    void SetToolTipText(const QString& asText);

    // The container; null for a stand-alone control. Moving to another container keeps
    // Left/Top/Width/Height as numbers of the new container's scale.
    Container* GetContainer() const { return mpContainer; }
    void SetContainer(Container* apContainer);
    // 0 brings the control to the front of its container, 1 sends it to the back.
    void ZOrder(int aiPosition = 0);

    int TabIndex() const { return miTabIndex; }
    void SetTabIndex(int aiTabIndex);
    bool TabStop() const { return mbTabStop; }
    void SetTabStop(bool abTabStop);
    void SetFocus();
    // Repaints the control now.
    void Refresh();

    const QFont& Font() const { return mFont; }
    void SetFont(const QFont& aFont);
    // The face as the program named it ("MS Sans Serif"); Font() is its stand-in.
    const QString& FontName() const { return msFaceName; }
    void SetFontName(const QString& asName);
    float FontSize() const { return static_cast<float>(mFont.pointSizeF()); }
    void SetFontSize(float afPoints);
    bool FontBold() const { return mFont.bold(); }
    void SetFontBold(bool abBold);
    bool FontItalic() const { return mFont.italic(); }
    void SetFontItalic(bool abItalic);
    bool FontUnderline() const { return mFont.underline(); }
    void SetFontUnderline(bool abUnderline);

    OleColor BackColor() const { return mBackColor; }
    void SetBackColor(OleColor aColor);
    OleColor ForeColor() const { return mForeColor; }
    void SetForeColor(OleColor aColor);

    // Mouse pointer: 0 default, 1 arrow, 9 west-east sizing, 11 hourglass, 99 custom.
    int MousePointer() const { return miMousePointer; }
    void SetMousePointer(int aiPointer);

    // The handlers (shared by all elements of a control array).
    ControlEvents& Events() { return *mpEvents; }

    // A new control of the same kind with this one's design settings: font, colours,
    // style, alignment, border, sortedness, caption or text, tag, size and position, in
    // the container given (the same container when none), in front of its other controls
    // as ZOrder 0 puts it; hidden and outside any array. Control arrays use it. A copy made
    // straight into its own container is parented once.
    std::unique_ptr<Control> CloneDesign(Container* apInto = nullptr) const;

protected:
    // Takes ownership of the widget; the widget is watched for focus, keys and mouse.
    Control(const QString& asName, QWidget* apWidget);

    virtual std::unique_ptr<Control> NewOfSameKind() const = 0;
    // Copies the design settings from a control of the same kind (call the base first).
    virtual void CopyDesignFrom(const Control& aSource);
    // Paints the colours into the widget; the default sets the usual palette roles.
    virtual void ApplyColors();
    // Places the widget from the numbers; Line overrides it.
    virtual void ApplyGeometry();
    // Whether a mouse button released over the control is its Click (labels, pictures,
    // frames); controls whose Qt widget says when it was clicked return false.
    virtual bool bClickOnMouseUp() const { return false; }
    // The control's own units per pixel for mouse positions (twips unless overridden).
    virtual double OwnUnitsPerPixelX() const;
    virtual double OwnUnitsPerPixelY() const;
    // Called when the widget was shown or hidden, to let composite widgets follow.
    virtual void VisibilityApplied() {}
    // Whether keys edit what the control holds (a text box's text, a combo box's text or
    // entry): a key held with Super or Hyper then reaches none of its widgets.
    virtual bool bEditsWithKeys() const { return false; }

    void WatchWidget(QWidget* apWidget);
    // Marks a control with no window of its own (label, line, image): it lies beneath the
    // windowed controls of its container.
    void MarkLightweight();
    // Runs the form's key preview and KeyPress for a character; returns the code they
    // leave (0: the key is dropped). Every road text takes into an edit field runs it
    // (TextRoutes.h).
    int RunKeyPress(int aiAscii);
    // RunKeyPress as the text roads take it (TextRoutes.h).
    std::function<int(int)> KeyPressRoute() {
        return [this](int aiAscii) { return RunKeyPress(aiAscii); };
    }
    // Shows an edit field's context menu at aGlobalAt and deletes it after. Its Paste, Undo
    // and Redo go the way of their keys: through KeyPress and the key filter, done by the
    // field only when they keep the code.
    void ExecEditMenu(QMenu* apMenu, QWidget* apField, const QPoint& aGlobalAt);

    // Raises an event of this control's (or array's) handlers.
    void RaiseFromCode(ControlEvents::Handler ControlEvents::*apEvent);
    void RaiseFromUser(ControlEvents::Handler ControlEvents::*apEvent);
    // Runs a handler of a kind's own event struct the same two ways.
    template <class F> void RunFromCode(const F& aHandler) {
        if (aHandler)
            aHandler(miIndex);
    }
    void RunFromUser(const std::function<void(int)>& aHandler);

    bool eventFilter(QObject* apWatched, QEvent* apEvent) override;

    // Geometry helpers for derived kinds.
    double UnitsPerPixelX() const;
    double UnitsPerPixelY() const;

private:
    template <class T> friend class ControlArray;
    friend class Container;
    friend class Form;

    void StoreTabIndex(int aiTabIndex) { miTabIndex = aiTabIndex; }

    void JoinArray(int aiIndex, std::shared_ptr<ControlEvents> apEvents);
    void ContainerGone();
    void ApplyVisibility();
    bool HandleKey(QEvent* apEvent, QObject* apWatched);
    bool HandleMouse(QEvent* apEvent, QWidget* apWatched);
    // Whether the widget is a list, tree or text area of this control, or its viewport.
    bool bScrollsRows(const QWidget* apWatched) const;
    void ApplyFont(const QFont& aFont);
    bool bOwnWidget(const QWidget* apWidget) const;
    static bool bLightweight(const QWidget* apWidget);
    void Stack(bool abFront);

    QString msName;
    QPointer<QWidget> mWidget;
    Container* mpContainer = nullptr;
    std::shared_ptr<ControlEvents> mpEvents;
    int miIndex = -1;
    float mfLeft = 0;
    float mfTop = 0;
    float mfWidth = 1215;
    float mfHeight = 375;
    bool mbVisible = true;
    bool mbEnabled = true;
    bool mbTabStop = true;
    int miTabIndex = 0;
    int miHelpContextID = 0;
    int miMousePointer = 0;
    QString msTag;
    QString msDataField;
    QString msToolTip;
    QFont mFont;
    QString msFaceName = QStringLiteral("MS Sans Serif");
    OleColor mBackColor = vbButtonFace;
    OleColor mForeColor = vbButtonText;
    bool mbReplayingKey = false;
    bool mbHasFocus = false;
    bool mbInDoubleClick = false;
};

// The focus mark every control kind that paints itself draws: a dotted frame of the
// given colour along the inside of the rectangle.
void DrawFocusFrame(QPainter& arPainter, const QRect& arRect, const QColor& arColor);

} // namespace plat

#pragma once
// Something that holds controls: a form, a frame or a picture box. A control's Left, Top,
// Width and Height are numbers in its container's scale (twips for forms and frames,
// twips or pixels for picture boxes); the container tells how many of its units make a
// screen pixel. A control moved to another container keeps its numbers, which then count
// in the new container's units.

#include <algorithm>
#include <QString>
#include <vector>

class QWidget;

namespace plat {

class Control;

// The units of a container's scale: twips (1/1440 inch), points (1/72 inch) or pixels.
enum ScaleMode : int { vbTwips = 1, vbPoints = 2, vbPixels = 3 };
// Units of the scale per screen pixel, across (abAcross) or down.
double UnitsPerPixelOf(int aiScaleMode, bool abAcross);

class Container {
public:
    virtual ~Container() { DetachAllChildren(); }

    // The widget that control widgets are placed in (a form's client area).
    virtual QWidget* ClientWidget() const = 0;
    // Container units per screen pixel: the twips per pixel for a twip scale, 1 for pixels.
    virtual double UnitsPerPixelX() const = 0;
    virtual double UnitsPerPixelY() const = 0;
    // The name the program gives it ("frmMain", "picCtla"...).
    virtual QString ContainerName() const = 0;
    // The top of the chain: the form, or the outermost container of a stand-alone group.
    virtual Container* TopContainer() { return this; }

    // Key preview of a form (see Form::SetKeyPreview). Each returns the possibly changed
    // code; 0 cancels the key. The default sees nothing.
    virtual void PreviewKeyDown(int& /*aiKeyCode*/, int /*aiShift*/) {}
    virtual void PreviewKeyUp(int& /*aiKeyCode*/, int /*aiShift*/) {}
    virtual void PreviewKeyPress(int& /*aiKeyAscii*/) {}
    // A control of this container (or of a nested one) took a new TabIndex; a form
    // renumbers its controls and applies the focus order.
    virtual void TabIndexChanged(Control* /*apControl*/) {}
    // A control was placed in this container or one nested in it, or left it for good.
    virtual void ControlEntered(Control* /*apControl*/) {}
    virtual void ControlLeft(Control* /*apControl*/) {}
    // Enter (vbKeyReturn) or Esc (vbKeyEscape) pressed in a control: a form presses its
    // default or cancel button and returns true, so the key goes no further.
    virtual bool HandleDialogKey(int /*aiKeyCode*/, Control* /*apFocused*/) { return false; }

    // The controls placed in this container, in the order they arrived.
    const std::vector<Control*>& Children() const { return mChildren; }

protected:
    // Applies every child's geometry again (after the scale changed).
    void RelayoutChildren();
    // Takes every child out (its widget leaves this container's widget, hidden); called
    // before the container's widget goes away so that no child widget dies with it.
    void DetachAllChildren();
    // Forgets the children without touching them (a form whose old controls are on their
    // way out).
    void ForgetChildren() { mChildren.clear(); }

private:
    friend class Control;
    void AttachChild(Control* apChild) { mChildren.push_back(apChild); }
    void DetachChild(Control* apChild) {
        mChildren.erase(std::remove(mChildren.begin(), mChildren.end(), apChild), mChildren.end());
    }

    std::vector<Control*> mChildren;
};

} // namespace plat

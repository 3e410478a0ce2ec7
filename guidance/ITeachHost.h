#pragma once
// What the Quick Start Teacher reads and touches of the main window. The tutorial only
// watches: it reads the component tree, the item buttons' enabled state, the selected tab
// and the type in view, and changes nothing outside its own window but the lettering of
// one item button. The main window implements this; tests use a fake.

#include <cstdint>

namespace plat {
class Form;
class TreeNodes;
} // namespace plat

class ITeachHost {
public:
    virtual ~ITeachHost() = default;

    // The component tree's nodes in the order they were added (tag = the component's type
    // code, image "Error" while it holds a validation error) and its selected node.
    virtual const plat::TreeNodes& TeachNodes() const = 0;
    // Whether the frame the selected tab names is the results frame.
    virtual bool bResultsFrameSelected() const = 0;
    // The type code of the component or template in view; 0 when none.
    virtual int32_t iTypeInView() const = 0;
    // The item button of a type: enabled (the selected node may own that type), and its
    // bold lettering.
    virtual bool bItemButtonEnabled(int32_t aiType) const = 0;
    virtual void SetItemButtonBold(int32_t aiType, bool abBold) = 0;
    // Whether the job list window is on screen.
    virtual bool bJobListVisible() const = 0;
    // The top of the panel area (the first panel frame's top in the main window), twips;
    // the tutorial window uses it unchanged as a screen position.
    virtual float fPanelTop() const = 0;

    // The main window, owner of the tutorial window; null when there is none.
    virtual plat::Form* pOwnerForm() const = 0;
    // The "Show Teacher" command (it switches the tutorial off while it is on); the
    // tutorial window's "Close Teacher" button runs it.
    virtual void EV_ShowTeacherClicked() = 0;
};

#pragma once
// The controller as the main window sees it: every menu command and control event of the
// window that belongs to the shared controller is forwarded to exactly one of these
// operations, with the control (or index) it came from; a program's own commands are
// registered handlers (CCommandTarget). The application's controller implements it;
// tests install a recording double.

#include <QString>

class CItem;

namespace plat {
class ComboBox;
class CommandButton;
class Container;
class Control;
class Label;
class TextBox;
class TreeNode;
} // namespace plat

class IMainController {
public:
    virtual ~IMainController() = default;

    // --- Add/Change/Delete bar, item buttons, panel buttons and labels
    virtual void EV_AddCurrentObj() = 0;
    virtual void EV_ChangeCurrentObj() = 0;
    virtual void EV_DeleteCurrentObj() = 0;
    virtual void EV_ChangeAll() = 0;
    virtual void EV_ItemButtonClick(plat::CommandButton& arButton) = 0;
    virtual void EV_cmdAClick(plat::CommandButton& arButton) = 0;
    virtual void EV_lblPlainDblClick(plat::Label& arLabel) = 0;
    // The panel holds unsaved edits (True) or none.
    virtual void AdjustRedACD(bool abRed) = 0;
    // A list or combo box of the panel was clicked or changed: the component in view
    // handles it.
    virtual void EV_LstClick(plat::Control& arCtl) = 0;
    // A right-aligned box of the panel changed: marks the edit when the screen half counts
    // it as one, and lets the screen half update what depends on it.
    virtual void EV_TextChange(plat::TextBox& arBox) = 0;
    // An editable combo box of the panel lost the focus: the screen half reformats it.
    virtual void EV_CmbLostFocus(plat::ComboBox& arBox) = 0;

    // --- Tree and tab strip
    virtual void EV_TreeNodeClick(plat::TreeNode& arNode) = 0;
    virtual void EV_TreeDeleteKey() = 0;
    virtual void EV_TabStripClick() = 0;

    // --- Job commands and the window's life
    virtual void EV_StartNewJob() = 0;
    virtual void EV_OpenExistingJob() = 0;
    virtual void EV_MakeACopy() = 0;
    virtual void EV_Exit() = 0;
    // False: the window stays (the user stays with the open job).
    virtual bool EV_Unload() = 0;
    virtual void EV_ResizeFrmMain(bool abFlag) = 0;

    // --- Tools and settings
    virtual void EV_Rotate(int aiDegrees) = 0;
    virtual void EV_StoreHeading() = 0;
    virtual void EV_StoreJobDir() = 0;

    // --- Links
    virtual void EV_mnuManualClicked() = 0;
    virtual void EV_mnuVideoClicked() = 0;
    virtual void EV_mnuFAQClicked() = 0;
    virtual void EV_mnuAdobeClicked() = 0;

    // --- The entry widgets (area and perimeter): their pictures, to tell their controls
    // apart by container (null while a widget does not exist), and their events.
    virtual plat::Container* pAreaPicture() const = 0;
    virtual plat::Container* pPerimPicture() const = 0;
    virtual void EV_AreaCompassClick(float afX, float afY) = 0;
    virtual void EV_AreaTxtChange(plat::TextBox& arBox) = 0;
    virtual void EV_PerimTxtChange(plat::TextBox& arBox) = 0;
    // A widget box in neither of the two widgets (another widget of the program's panels)
    // changed or lost the focus: the screen half handles it.
    virtual void EV_WidgetTxtChange(plat::TextBox& arBox) = 0;
    virtual void EV_WidgetTxtLostFocus(plat::TextBox& arBox) = 0;

    // The component or template on screen, or null.
    virtual CItem* pObjInView() const = 0;
};

#pragma once
// The program's main window: the component tree on the left, the item tool bar and the
// Add/Change/Delete bar at the top, the tab strip over the panel of the component in
// view, the message bar at the bottom. It owns every control the main screen shows: a few
// single controls and one control array per kind of run-time control, each with a hidden
// design element that the run-time factories (CRunTimeUI) copy. It holds no data and no
// logic of its own: every menu command and control event is forwarded to one operation
// of the controller (IMainController) or of another program-wide object, handed over once
// by start-up (Install); until then each is a named null that does nothing.

#include "guidance/IMessageLine.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ImageList.h"
#include "ui/CCommandTarget.h"
#include "ui/IKeyGuard.h"
#include "ui/IPropListHost.h"
#include "ui/IRunTimeWindow.h"
#include "ui/NoWindowTargets.h"

#include <functional>
#include <memory>
#include <optional>
#include <QString>

class CItem;
class URLLink;
struct Edition;

namespace plat {
class ComboBox;
class Frame;
class Image;
class Line;
class ListBox;
class Menu;
class PictureBox;
class TabStrip;
class TreeView;
} // namespace plat

class frmMain : public plat::Form,
                public IRunTimeWindow,
                public IPropListHost,
                public IKeyGuard,
                public IMessageLine {
public:
    // What the window uses from its first moment, made before it; none owned, each outlives
    // the window. Each defaults to its named null (ui/NoWindowTargets.h).
    struct Services {
        // Stores the check state of the check-mark menus.
        IMenuSettings& rSettings = CNoMenuSettings::rShared();
        // Filters the keys typed into the entry boxes and reformats a box when left.
        const IKeyFilter& rKeys = CNoKeyFilter::rShared();
        // The store, which finds the component of the tree's selected node.
        const IItemLookup& rItems = CNoItems::rShared();
        // The message line, told the tag of the control under the pointer.
        IPointerTag& rPointerTag = CNoPointerTag::rShared();
        // The component tree the tree view shows from each Load (the program's, which the
        // model reads too; emptied when the window unloads); none: the view's own.
        plat::TreeNodes* pTreeNodes = nullptr;
    };
    // A window on the named nulls alone (a test's).
    explicit frmMain(const Edition& arEdition);
    frmMain(const Edition& arEdition, Services aServices);
    ~frmMain() override;

    // What the window forwards its events to, made over the window and handed over once by
    // start-up (Install); none owned. Each defaults to its named null (ui/NoWindowTargets.h),
    // so a window made for a test, or one whose program is going (Uninstall), forwards to
    // objects that do nothing.
    struct Targets {
        IMainController& rController = CNoController::rShared();
        IWindowLayout& rLayout = CNoWindowLayout::rShared();
        IReportCommands& rReports = CNoReports::rShared();
        const IResultsView& rResults = CNoResultsView::rShared();
        // Whether a dialog that may be typed into over the results is on screen.
        std::function<bool()> dialogOpen = bNoDialogOpen;
        // Ends the program once the window has unloaded (the application's quit).
        std::function<void()> programEnd = NoProgramEnd;
    };
    void Install(Targets aTargets) { mTargets.emplace(std::move(aTargets)); }
    // From here on the window's events reach nothing: its controller, layout and program
    // end are the named nulls again.
    void Uninstall() { mTargets.emplace(); }
    // What the window forwards to now.
    const Targets& rTargets() const { return *mTargets; }

    // The commands the menus and the bars under the tree run. The window registers the
    // ones every program has; the program registers its own.
    CCommandTarget& rCommands() { return mCommands; }
    const CCommandTarget& rCommands() const { return mCommands; }

    // The component of the tree's selected node, or null when none is selected.
    CItem* rSelectedObjInTree() const;
    // The window's resize handling.
    void Form_Resize();
    // Shows the About window modally over this window.
    void ShowAbout();
    // Sets the check marks of "Show Tonnage On Reports" and "Allow Printer Choice" as the
    // settings stored them; a mark with nothing stored keeps the menu's design state, and
    // a mark the window's menus lack is passed over.
    void RestoreCheckMarks(const IMenuSettings& arSettings);

    // --- Control arrays (loading the window on first use)
    plat::ControlArray<plat::Label>& lblStep() override;
    plat::ControlArray<plat::Label>& lbl();
    plat::ControlArray<plat::Label>& lblSug();
    plat::ControlArray<plat::Label>& lblPlain();
    plat::ControlArray<plat::TextBox>& txt() override;
    plat::ControlArray<plat::TextBox>& txt3DRt() override;
    plat::ControlArray<plat::TextBox>& txtB();
    plat::ControlArray<plat::TextBox>& txtMultiLine();
    plat::ControlArray<plat::ComboBox>& cmb();
    plat::ControlArray<plat::ComboBox>& ListCmb();
    plat::ControlArray<plat::ComboBox>& cmbS2();
    plat::ControlArray<plat::ComboBox>& cmbS2Sorted();
    plat::ControlArray<plat::ListBox>& lst();
    plat::ControlArray<plat::ListBox>& LstSorted();
    plat::ControlArray<plat::Frame>& TypeFra() override;
    plat::ControlArray<plat::Frame>& fraGrouping();
    plat::ControlArray<plat::Frame>& RegFra();
    plat::ControlArray<plat::CommandButton>& cmdA() override;
    plat::ControlArray<plat::CommandButton>& cmdACD();
    plat::ControlArray<plat::CommandButton>& cmdItemButton();
    plat::ControlArray<plat::CommandButton>& cmdTreeEx();
    plat::ControlArray<plat::CommandButton>& cmdMove();
    plat::ControlArray<plat::PictureBox>& picCtla();
    plat::ControlArray<plat::PictureBox>& picCtlB();
    plat::ControlArray<plat::Line>& Line1();

    // --- Single controls
    plat::TreeView& Tree();
    // The hidden ownership tree: nodes only, never shown.
    plat::TreeNodes& TreeHid() { return mTreeHid; }
    plat::TabStrip& TabStrip();
    plat::PictureBox& picToolBar();
    plat::PictureBox& picACD();
    plat::PictureBox& picTreeEx();
    plat::PictureBox& picBarMove();
    plat::PictureBox& picMsg();
    plat::Label& lblMsgHeading();
    plat::Label& lblMsg();
    plat::Image& imgSplitter();
    plat::PictureBox& picSplitter();
    plat::CommonDialog& CD1() { return mCD1; }
    URLLink& URLLinkVideo();
    URLLink& URLLinkManual();
    const plat::ImageList& ImageListTree() const { return mImageListTree; }
    const plat::ImageList& ImageListArea() const { return mImageListArea; }
    // Drawn at its first use (it draws text, which pulls in the font machinery), not
    // while the window is made.
    const plat::ImageList& ImageListCompass() const;

    // IRunTimeWindow
    plat::Form& rForm() override { return *this; }
    // IPropListHost
    plat::ListBox& rLoadListBox() override;
    plat::Label& rLoadCaptionLabel() override;
    float fTextHeight(const QString& asText) const override;
    float fLabelHeight() const override;
    // IKeyGuard
    bool bResultsShowing() const override;
    bool bCoveredByResults(const plat::Control& arCtl) const override;
    bool bDialogOpen() const override { return mTargets->dialogOpen(); }
    // IMessageLine
    void SetHeading(const QString& asCaption, uint32_t alRGB) override;
    void SetText(const QString& asCaption) override;
    int32_t lHeadingWidth() const override;
    int32_t lTextWidth(const QString& asText) const override;

    // The height of the message bar, twips.
    static constexpr float kMsgBarHeight = 720;

protected:
    void Design() override;

private:
    void DesignArrays();
    void DesignSingles();
    void DesignMenus();
    void RegisterSharedCommands();
    void RouteArrays();
    void OnLoad();
    // False: the controller keeps the window (the user stays with the open job).
    bool bOnUnload();
    void OnKeyDown(int& aiKeyCode);
    void TreeImageOnExpand(plat::TreeNode& arNode, bool abExpanded);
    void SetCtrlTagFrom(const plat::Control& arCtl);
    bool bInAreaPicture(const plat::Control& arCtl) const;
    bool bInPerimPicture(const plat::Control& arCtl) const;
    void ToggleCheck(const QString& asMenu, void (IMenuSettings::*apSave)(const QString&));
    // The component in view handles the clicks of the array's lists or combo boxes.
    template <class Control>
    void RouteListClick(plat::ControlEvents& arEvents,
                        plat::ControlArray<Control>& (frmMain::*apSelf)());
    // The array of that slot, made (with its events) when the window has none yet.
    plat::ControlArray<plat::ListBox>&
    ListArray(plat::ControlArray<plat::ListBox>*& arpArray, const char* asName, bool abSorted,
              plat::ControlArray<plat::ListBox>& (frmMain::*apSelf)());
    plat::ControlArray<plat::ComboBox>&
    ComboArray(plat::ControlArray<plat::ComboBox>*& arpArray, const char* asName, int aiStyle,
               bool abSorted, bool abTyped,
               plat::ControlArray<plat::ComboBox>& (frmMain::*apSelf)());

    const Edition& mrEdition;
    IMainController& rController() const { return mTargets->rController; }

    const Services mServices;
    std::optional<Targets> mTargets{std::in_place};
    CCommandTarget mCommands;

    plat::TreeNodes mTreeHid;
    plat::CommonDialog mCD1;
    plat::ImageList mImageListTree;
    plat::ImageList mImageListTab;
    plat::ImageList mImageListArea;
    mutable std::optional<plat::ImageList> mImageListCompass;

    struct Controls;
    std::unique_ptr<Controls> mp;
};

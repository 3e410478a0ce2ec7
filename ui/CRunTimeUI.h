#pragma once
// The main window's run-time machinery, one object for the whole run:
//  - the factories that load the next element of a window's control array, ready to be
//    placed (rLoad...), and small list and text helpers (SetHeight, SetListTabsByPixel,
//    Crop);
//  - the layout grid: positions given in percent of a container, turned into twips that
//    fall on whole screen pixels, and the screen questions layouts branch on;
//  - the main window's layout at every resize (tool bar, tree column, splitter, tab
//    strip, panel frames, message label) and the splitter drag;
//  - the four button bars (item tool bar, Add/Change/Delete, tree expander, room mover).
// All layout is in twips; the screen metrics come from plat::Screen.

#include "platform/core/Numbers.h"
#include "platform/widgets/Screen.h"
#include "ui/CToolButton.h"
#include "ui/IWindowCommands.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QString>

class CPropList;
class IPropListHost;
class IMainController;
class IRunTimeWindow;
class frmMain;
struct Edition;

namespace plat {
template <class T> class ControlArray;
class ComboBox;
class CommandButton;
class Container;
class Form;
class Frame;
class Label;
class Line;
class ListBox;
class TextBox;
class TreeView;
} // namespace plat

class CRunTimeUI : public IWindowLayout {
public:
    CRunTimeUI(frmMain& arMain, const Edition& arEdition);
    ~CRunTimeUI();
    CRunTimeUI(const CRunTimeUI&) = delete;
    CRunTimeUI& operator=(const CRunTimeUI&) = delete;

    // --- Factories: the next element of the array, visible, in the container given.
    // A null window means the main window.
    // apDesign: a kept copy of the array's design element to copy instead of the element
    // itself (see ControlArray::Load).
    plat::Label& rLoadLbl(plat::Container* apIn, const QString& asTag,
                          IRunTimeWindow* apWindow = nullptr,
                          const plat::Label* apDesign = nullptr);
    plat::Label& rLoadLblPlain(plat::Container* apIn, const QString& asTag,
                               const plat::Label* apDesign = nullptr);
    plat::Label& rLoadLblSug(plat::Container* apIn, const QString& asTag);
    plat::ListBox& rLoadCtl(plat::Container* apIn, const QString& asTag);
    plat::Line& rLoadLine(plat::Container* apIn);
    plat::ListBox& rLoadLstSorted(plat::Container* apIn, const QString& asTag);
    plat::Frame& rLoadFra(plat::Container* apIn, const QString& asTag);
    plat::TextBox& rLoadTxt(plat::Container* apIn, const QString& asTag,
                            IRunTimeWindow* apWindow = nullptr);
    plat::TextBox& rLoadtxt3DRt(plat::Container* apIn, const QString& asTag,
                                IRunTimeWindow* apWindow = nullptr);
    plat::TextBox& rLoadtxtMultiLine(plat::Container* apIn, const QString& asTag);
    plat::TextBox& rLoadTxtB(plat::Container* apIn, const QString& asTag);
    plat::CommandButton& rLoadCmdA(plat::Container* apIn, const QString& asTag,
                                   IRunTimeWindow* apWindow = nullptr);
    plat::ComboBox& rLoadCmb(plat::Container* apIn, const QString& asTag);
    plat::ComboBox& rLoadListCmb(plat::Container* apIn, const QString& asTag);
    plat::Frame& rLoadTypeFrame(IRunTimeWindow* apWindow = nullptr);
    plat::ComboBox& rLoadCmbS2(plat::Container* apIn, const QString& asTag);
    plat::ComboBox& rLoadCmbS2Sorted(plat::Container* apIn);
    // A new property list on the main window; owned by the caller.
    std::unique_ptr<CPropList> rLoadPropList(plat::Container* apIn, const QString& asCaption,
                                             const QString& asTag);
    // The same on another window that hosts property lists (the duct sizing tool).
    static std::unique_ptr<CPropList> rLoadPropList(IPropListHost& arHost, plat::Container* apIn,
                                                    const QString& asCaption, const QString& asTag);

    // List height := the main window's text height of "HH" x max(3, items + 1).
    void SetHeight(plat::ListBox& arList) const;
    // The height in twips of a list box that shows aiRows rows: the main window's text
    // height of "HH" x (aiRows + 1), to the nearest twip (halves to even).
    int32_t lListBoxHt(int aiRows) const;
    // Tab stops: the first always, the second and third when above 0 (a third with no
    // second keeps a 0 in second place). Passed unchanged.
    static void SetListTabsByPixel(plat::ListBox& arList, int32_t alFirst, int32_t alSecond,
                                   int32_t alThird);
    // Shortens the text from the right until it fits the width in the window's font.
    static void Crop(const plat::Form& arWindow, QString& asText, int32_t alWidth);

    // --- Layout grid
    // One value in percent of a dimension (twips), moved down to a whole pixel of
    // aiTwipsPerPixel.
    static int32_t lGridToTwip(double adDimension, int32_t alPercent, int aiTwipsPerPixel);
    template <class TBox>
    static void GridToTwipX(const TBox& arFrame, int32_t& a, int32_t& b, int32_t& c, int32_t& d) {
        for (int32_t* p : {&a, &b, &c, &d})
            *p = lGridToTwip(arFrame.Width(), *p, plat::Screen::TwipsPerPixelX());
    }
    template <class TBox>
    static void GridToTwipY(const TBox& arFrame, int32_t& a, int32_t& b, int32_t& c, int32_t& d) {
        for (int32_t* p : {&a, &b, &c, &d})
            *p = lGridToTwip(arFrame.Height(), *p, plat::Screen::TwipsPerPixelY());
    }
    template <class TBox> static void GridToTwipXY(int32_t& x, int32_t& y, const TBox& arBox) {
        x = lGridToTwip(arBox.Width(), x, plat::Screen::TwipsPerPixelX());
        y = lGridToTwip(arBox.Height(), y, plat::Screen::TwipsPerPixelY());
    }
    // The standard height of a one-line label or text box: 254 at small fonts, 237 at large.
    static int32_t lLblHt();
    // "Large" at 12 twips per pixel across, else "Small".
    static QString GetSystemFontSize();
    // "Low" for a screen 9600 twips wide, "Med" for 12000, "High" for any other width.
    static QString sGetScreenRes();
    // A ceiling in view on a window under 7800 twips high, or a floor under 7300.
    bool bUseSmallGap() const;

    // --- Main-window layout
    // Lays out the whole window, then lets the panel of the item on screen be drawn again.
    // The window keeps at least the "Low" screen's size (or the screen's, when smaller).
    void ResizeFrmMain(const std::function<void()>& aDrawPanel = {});
    // Clamps the requested tree width (in place) and lays out the tree column.
    void SizeTree(int32_t& alWidth);
    void StartTreeResizing() override;
    void TreeBeingResized(float afX) override;
    void EndTreeResizing(float afLeft) override;
    bool bResizing() const { return mbResizing; }
    // Places the tab strip and every panel frame (whichever frame is given).
    void ResizeFrame(plat::Frame* apFrame = nullptr);
    // Sizes the main window's message label to its bar.
    void ResizeLblMsg() override;
    // Shows the tree's left edge again.
    static void ScrollTreeLeft(plat::TreeView& arTree);

    // The main window is never smaller than a "Low" screen (640 x 480 pixels at normal
    // fonts), the smallest size its layout is made for: every item button and every
    // panel stays in reach.
    static constexpr int32_t kMinMainWidth = 9600;
    static constexpr int32_t kMinMainHeight = 7200;
    static constexpr int32_t kMinTreeWidth = 750;
    static constexpr int32_t kMaxFrameWidth = 9360;
    static constexpr int32_t kMaxFrameHeight = 7185;

    // --- Button bars
    void MakeACDToolButton();
    void MakeTreeExpander();
    void MakeRoomMover();
    void AddButtonToToolBar(plat::CommandButton& arButton);
    CToolButton& rToolBar() { return mToolBar; }

private:
    IRunTimeWindow& rWindow(IRunTimeWindow* apWindow) const;
    // The controller the main window forwards to (its named null until start-up installs
    // it): asked for the component in view and told when a drag has ended.
    IMainController& rController() const;
    void ResizeTypeFrame();
    void FillBar(CToolButton& arBar, plat::ControlArray<plat::CommandButton>& arButtons,
                 bool abWrap);

    frmMain& mrMain;
    const Edition& mrEdition;
    bool mbResizing = false;
    CToolButton mToolBar;
    CToolButton mACDBar;
    CToolButton mTreeExBar;
    CToolButton mMoveBar;
};

/*
 * Builds and runs the program's main window, which holds hardly any logic of its own. Design works
 * in four steps: the single controls, the control arrays, the menus from the edition's menu table,
 * and then the event routing for the arrays. Nearly every event goes on to the controller
 * (rController), to the named commands in mCommands, or to the layout, reports and results held in
 * mTargets. The controls are reached through plain pointers in the Controls struct behind mp, and
 * every accessor loads the window first. The lists and combo boxes are made only when first used.
 * The window also answers the list-host, key-guard and message-line queries for the rest of the
 * program.
 */
#include "ui/frmMain.h"

#include "model/CNodePlacement.h"
#include "model/Edition.h"
#include "platform/core/Errors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/StockImages.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "ui/CCleaner.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmAbout.h"
#include "ui/IMainController.h"
#include "ui/IWindowCommands.h"
#include "ui/URLLink.h"

#include <map>
#include <vector>

namespace {
// OLE colours are stored as 0x00BBGGRR, so this is full red and green with some blue, and
// 0x00FF0000 below is pure blue.
constexpr plat::OleColor kPaleYellow = 0x00C0FFFF;
constexpr plat::OleColor kBlue = 0x00FF0000;
constexpr plat::OleColor kGrey = 0x00808080;
constexpr plat::OleColor kWhite = 0x00FFFFFF;
constexpr int kWestEastPointer = 9;

// Hides the control before it is added, so it does not appear until the code shows it or loads a
// copy.
template <class T> std::unique_ptr<T> Hidden(std::unique_ptr<T> apControl) {
    apControl->SetVisible(false);
    return apControl;
}
} // namespace

// Holds non-owning pointers to controls the form owns (Add and AddArray return references). The
// list and combo arrays stay null until their first use. Only the two links are owned here.
struct frmMain::Controls {
    plat::ControlArray<plat::Label>* lblStep = nullptr;
    plat::ControlArray<plat::Label>* lbl = nullptr;
    plat::ControlArray<plat::Label>* lblSug = nullptr;
    plat::ControlArray<plat::Label>* lblPlain = nullptr;
    plat::ControlArray<plat::TextBox>* txt = nullptr;
    plat::ControlArray<plat::TextBox>* txt3DRt = nullptr;
    plat::ControlArray<plat::TextBox>* txtB = nullptr;
    plat::ControlArray<plat::TextBox>* txtMultiLine = nullptr;
    plat::ControlArray<plat::ComboBox>* cmb = nullptr;
    plat::ControlArray<plat::ComboBox>* ListCmb = nullptr;
    plat::ControlArray<plat::ComboBox>* cmbS2 = nullptr;
    plat::ControlArray<plat::ComboBox>* cmbS2Sorted = nullptr;
    plat::ControlArray<plat::ListBox>* lst = nullptr;
    plat::ControlArray<plat::ListBox>* LstSorted = nullptr;
    plat::ControlArray<plat::Frame>* TypeFra = nullptr;
    plat::ControlArray<plat::Frame>* fraGrouping = nullptr;
    plat::ControlArray<plat::Frame>* RegFra = nullptr;
    plat::ControlArray<plat::CommandButton>* cmdA = nullptr;
    plat::ControlArray<plat::CommandButton>* cmdACD = nullptr;
    plat::ControlArray<plat::CommandButton>* cmdItemButton = nullptr;
    plat::ControlArray<plat::CommandButton>* cmdTreeEx = nullptr;
    plat::ControlArray<plat::CommandButton>* cmdMove = nullptr;
    plat::ControlArray<plat::PictureBox>* picCtla = nullptr;
    plat::ControlArray<plat::PictureBox>* picCtlB = nullptr;
    plat::ControlArray<plat::Line>* Line1 = nullptr;

    plat::TreeView* Tree = nullptr;
    plat::TabStrip* TabStrip = nullptr;
    plat::PictureBox* picToolBar = nullptr;
    plat::PictureBox* picACD = nullptr;
    plat::PictureBox* picTreeEx = nullptr;
    plat::PictureBox* picBarMove = nullptr;
    plat::PictureBox* picMsg = nullptr;
    plat::Label* lblMsgHeading = nullptr;
    plat::Label* lblMsg = nullptr;
    plat::Image* imgSplitter = nullptr;
    plat::PictureBox* picSplitter = nullptr;
    std::unique_ptr<URLLink> URLLinkVideo;
    std::unique_ptr<URLLink> URLLinkManual;
};

const plat::ImageList& frmMain::ImageListCompass() const {
    // Built on the first call and kept afterwards, so a window that never shows the compass never
    // builds its images.
    if (!mImageListCompass)
        mImageListCompass.emplace(plat::CompassImages());
    return *mImageListCompass;
}

// Delegates with default-built services.
frmMain::frmMain(const Edition& arEdition) : frmMain(arEdition, Services{}) {}

frmMain::frmMain(const Edition& arEdition, Services aServices)
    : Form(QStringLiteral("frmMain")), mrEdition(arEdition), mServices(aServices),
      mImageListTree(plat::TreeImages()), mImageListTab(plat::TabImages()),
      mImageListArea(plat::AreaImages()), mp(std::make_unique<Controls>()) {
    // The commands are registered at construction, so they exist before any menu or button can run
    // them.
    RegisterSharedCommands();
    // With key preview the window sees keys before the focused control, which lets OnKeyDown
    // swallow them.
    SetKeyPreview(true);
    SetClientSize(9600, 7200);
    plat::FormEvents& ev = Events();
    ev.Load = [this] { OnLoad(); };
    ev.Resize = [this] { Form_Resize(); };
    // The message label is resized on every repaint of the window.
    ev.Paint = [this] { mTargets->rLayout.ResizeLblMsg(); };
    ev.KeyDown = [this](int& aiKeyCode, int) { OnKeyDown(aiKeyCode); };
    // When bOnUnload refuses, setting the cancel flag keeps the window open.
    ev.Unload = [this](int& aiCancel) {
        if (!bOnUnload())
            aiCancel = 1;
    };
}

frmMain::~frmMain() {
    // The links refer to labels that die with the window.
    mp->URLLinkVideo.reset();
    mp->URLLinkManual.reset();
}

// --- Design

void frmMain::Design() {
    // The singles come first, because the arrays use picACD, picToolBar, picTreeEx and picBarMove
    // as containers. Routing comes last, because it fills the events of arrays that must already
    // exist.
    DesignSingles();
    DesignArrays();
    DesignMenus();
    RouteArrays();
}

void frmMain::DesignSingles() {
    Controls& c = *mp;
    c.picToolBar = &Add(Hidden(std::make_unique<plat::PictureBox>(QStringLiteral("picToolBar"))));
    c.picToolBar->SetBorderStyle(0);
    c.picACD = &Add(Hidden(std::make_unique<plat::PictureBox>(QStringLiteral("picACD"))));
    c.picACD->SetBorderStyle(0);
    c.picTreeEx = &Add(Hidden(std::make_unique<plat::PictureBox>(QStringLiteral("picTreeEx"))));
    c.picTreeEx->SetBorderStyle(0);
    c.picBarMove = &Add(Hidden(std::make_unique<plat::PictureBox>(QStringLiteral("picBarMove"))));
    c.picBarMove->SetBorderStyle(0);

    // The tree gets its nodes from the injected service.
    c.Tree = &Add(
        Hidden(std::make_unique<plat::TreeView>(QStringLiteral("Tree"), mServices.pTreeNodes)));
    c.Tree->SetImageList(&mImageListTree);
    c.Tree->SetBackColor(kWhite);
    c.TabStrip = &Add(Hidden(std::make_unique<plat::TabStrip>(QStringLiteral("TabStrip"))));
    c.TabStrip->SetImageList(&mImageListTab);
    c.TabStrip->Add(1, QString(), QString());

    c.picMsg = &Add(std::make_unique<plat::PictureBox>(QStringLiteral("picMsg")));
    c.picMsg->SetBackColor(kPaleYellow);
    c.picMsg->SetForeColor(kBlue);
    // The bar's height is fixed here; only the labels inside it change size.
    c.picMsg->SetHeight(kMsgBarHeight);
    c.lblMsgHeading = &Add(std::make_unique<plat::Label>(QStringLiteral("lblMsgHeading")));
    // Both message labels sit inside the bar, so Move(45, 15) counts from the bar's corner.
    c.lblMsgHeading->SetContainer(c.picMsg);
    c.lblMsgHeading->SetFontName(QStringLiteral("MS Sans Serif"));
    c.lblMsgHeading->SetFontSize(8.25f);
    c.lblMsgHeading->SetFontBold(true);
    c.lblMsgHeading->SetForeColor(kBlue);
    c.lblMsgHeading->SetBackStyle(plat::vbTransparent);
    // The heading sizes to its caption, so its width, as read by lHeadingWidth, follows the text.
    c.lblMsgHeading->SetAutoSize(true);
    c.lblMsgHeading->Move(45, 15);
    c.lblMsgHeading->SetCaption(QString());
    c.lblMsg = &Add(std::make_unique<plat::Label>(QStringLiteral("lblMsg")));
    c.lblMsg->SetContainer(c.picMsg);
    c.lblMsg->SetForeColor(kBlue);
    c.lblMsg->SetBackStyle(plat::vbTransparent);
    c.lblMsg->SetWordWrap(true);
    c.lblMsg->SetCaption(QString());
    // The bar measures the blank padding in the text label's font, so the padding lines
    // the text up after the heading, which lies in front of the text label.
    c.picMsg->SetFont(c.lblMsg->Font());
    // Brings the heading to the front of the text label.
    c.lblMsgHeading->ZOrder(0);

    c.imgSplitter = &Add(std::make_unique<plat::Image>(QStringLiteral("imgSplitter")));
    c.imgSplitter->SetMousePointer(kWestEastPointer);
    c.imgSplitter->SetStretch(true);
    c.imgSplitter->SetWidth(60);
    c.picSplitter = &Add(Hidden(std::make_unique<plat::PictureBox>(QStringLiteral("picSplitter"))));
    c.picSplitter->SetBackColor(kGrey);
    c.picSplitter->SetBorderStyle(0);

    // Both links start hidden with the maker's name and site; code sets their text and address
    // before showing them.
    plat::Label& video = Add(Hidden(std::make_unique<plat::Label>(QStringLiteral("URLLinkVideo"))));
    c.URLLinkVideo = std::make_unique<URLLink>(video, mrEdition.sMakerName, mrEdition.sMakerURL);
    plat::Label& manual =
        Add(Hidden(std::make_unique<plat::Label>(QStringLiteral("URLLinkManual"))));
    c.URLLinkManual = std::make_unique<URLLink>(manual, mrEdition.sMakerName, mrEdition.sMakerURL);

    // Tree events.
    plat::TreeViewEvents& tev = c.Tree->TreeEvents();
    // Clicks go to the controller, while expanding and collapsing only swap the node's image.
    tev.NodeClick = [this](plat::TreeNode& arNode) { rController().EV_TreeNodeClick(arNode); };
    tev.Expand = [this](plat::TreeNode& arNode) { TreeImageOnExpand(arNode, true); };
    tev.Collapse = [this](plat::TreeNode& arNode) { TreeImageOnExpand(arNode, false); };
    // Delete held with Super or Hyper is the desktop's command, not the program's.
    c.Tree->Events().KeyDown = [this](int, int& aiKeyCode, int aiShift) {
        if (aiKeyCode == plat::vbKeyDelete && !(aiShift & plat::vbMetaMask))
            rController().EV_TreeDeleteKey();
    };
    c.Tree->Events().MouseMove = [this](int, int, int, float, float) {
        // Under the pointer the tree reports the fixed tag "Tree", not its own Tag.
        mServices.rPointerTag.SetsCtrlTag(QStringLiteral("Tree"));
    };
    c.TabStrip->Events().Click = [this](int) { rController().EV_TabStripClick(); };
    c.imgSplitter->Events().MouseDown = [this](int, int, int, float, float) {
        // The splitter drag runs in three steps that the layout tracks: start on press, follow
        // with the pointer's x on move, end on release.
        mTargets->rLayout.StartTreeResizing();
    };
    c.imgSplitter->Events().MouseMove = [this](int, int, int, float afX, float) {
        mTargets->rLayout.TreeBeingResized(afX);
    };
    // The splitter image holds the mouse from press to release, so nothing is ever dropped
    // on the tree: its release, not a drop on the tree, gives the tree its new width.
    c.imgSplitter->Events().MouseUp = [this](int, int, int, float, float) {
        // The hidden grey bar's left edge at release is the new split position the layout
        // receives.
        mTargets->rLayout.EndTreeResizing(mp->picSplitter->Left());
    };
}

void frmMain::DesignArrays() {
    Controls& c = *mp;
    // Each array is made from one hidden design element; aiBase goes on to AddArray and only "lbl"
    // passes 1.
    auto label = [this](const char* asName, int aiBase = 0) -> plat::ControlArray<plat::Label>& {
        return AddArray(Hidden(std::make_unique<plat::Label>(QString::fromLatin1(asName))), aiBase);
    };
    c.lblStep = &label("lblStep");
    // Properties set on the design element are taken by the copies loaded later, as OnLoad relies
    // on for heights.
    c.lblStep->Design().SetBackColor(kPaleYellow);
    c.lblStep->Design().SetForeColor(0x00000000);
    c.lblStep->Design().SetBorderStyle(plat::vbFixedSingle);
    c.lblStep->Design().SetAlignment(plat::vbCenter);
    c.lbl = &label("lbl", 1);
    c.lbl->Design().SetBackColor(kPaleYellow);
    c.lbl->Design().SetBorderStyle(plat::vbFixedSingle);
    c.lbl->Design().SetAlignment(plat::vbCenter);
    c.lblSug = &label("lblSug");
    c.lblSug->Design().SetBackColor(kPaleYellow);
    c.lblSug->Design().SetForeColor(plat::vbWindowText);
    c.lblSug->Design().SetBorderStyle(plat::vbFixedSingle);
    c.lblSug->Design().SetAlignment(plat::vbRightJustify);
    c.lblPlain = &label("lblPlain");
    c.lblPlain->Design().SetBackColor(plat::vbWindowBackground);
    c.lblPlain->Design().SetForeColor(plat::vbWindowText);
    c.lblPlain->Design().SetBackStyle(plat::vbTransparent);

    auto text = [this](const char* asName,
                       bool abMultiLine = false) -> plat::ControlArray<plat::TextBox>& {
        return AddArray(
            Hidden(std::make_unique<plat::TextBox>(QString::fromLatin1(asName), abMultiLine)));
    };
    c.txt = &text("txt");
    c.txt->Design().SetBackColor(kWhite);
    c.txt3DRt = &text("txt3DRt");
    c.txt3DRt->Design().SetAlignment(plat::vbRightJustify);
    c.txtB = &text("txtB");
    c.txtB->Design().SetBackColor(kWhite);
    c.txtB->Design().SetAlignment(plat::vbRightJustify);
    c.txtMultiLine = &text("txtMultiLine", true);

    // The lists and combo boxes are made at their first use (ListArray, ComboArray): the
    // first screen shows none, and each design element is a costly widget.
    c.cmb = c.ListCmb = c.cmbS2 = c.cmbS2Sorted = nullptr;
    c.lst = c.LstSorted = nullptr;

    auto frame = [this](const char* asName) -> plat::ControlArray<plat::Frame>& {
        return AddArray(Hidden(std::make_unique<plat::Frame>(QString::fromLatin1(asName))));
    };
    c.TypeFra = &frame("TypeFra");
    c.TypeFra->Design().SetCaption(QStringLiteral("Frame(0)"));
    c.TypeFra->Design().SetBorderStyle(0);
    c.fraGrouping = &frame("fraGrouping");
    c.RegFra = &frame("RegFra");
    c.RegFra->Design().SetCaption(QStringLiteral("Frame(0)"));
    c.RegFra->Design().SetBorderStyle(0);

    // Style and container are set on the design element before it becomes an array, so every
    // loaded button takes both.
    auto buttons = [this](const char* asName, plat::Container* apIn,
                          int aiStyle) -> plat::ControlArray<plat::CommandButton>& {
        auto design = Hidden(std::make_unique<plat::CommandButton>(QString::fromLatin1(asName)));
        design->SetStyle(aiStyle);
        if (apIn)
            design->SetContainer(apIn);
        return AddArray(std::move(design));
    };
    c.cmdA = &buttons("cmdA", nullptr, plat::vbButtonGraphical);
    c.cmdACD = &buttons("cmdACD", c.picACD, plat::vbButtonGraphical);
    c.cmdItemButton = &buttons("cmdItemButton", c.picToolBar, plat::vbButtonStandard);
    c.cmdTreeEx = &buttons("cmdTreeEx", c.picTreeEx, plat::vbButtonGraphical);
    c.cmdMove = &buttons("cmdMove", c.picBarMove, plat::vbButtonStandard);
    // The three bars have all their buttons at design time.
    auto fill = [](plat::ControlArray<plat::CommandButton>& arArray,
                   std::initializer_list<const char*> aCaptions, float afHeight) {
        // The height is set before any copy is loaded, so all buttons of the bar share it.
        arArray.Design().SetHeight(afHeight);
        bool bFirst = true;
        for (const char* sCaption : aCaptions) {
            plat::CommandButton& b = bFirst ? arArray.Design() : arArray.Load();
            b.SetCaption(QString::fromLatin1(sCaption));
            bFirst = false;
        }
    };
    fill(*c.cmdACD, {"Add", "Change", "Delete", "Change All"}, 345);
    fill(*c.cmdTreeEx, {">", ">>", ">>>", ">>>>"}, 225);
    fill(*c.cmdMove, {"Move Up", "Move Down"}, 225);

    auto picture = [this](const char* asName) -> plat::ControlArray<plat::PictureBox>& {
        return AddArray(Hidden(std::make_unique<plat::PictureBox>(QString::fromLatin1(asName))));
    };
    c.picCtla = &picture("picCtla");
    c.picCtla->Design().SetBackColor(kWhite);
    // The strips of the entry widgets (area, perimeter, volume) hold boxes of their own:
    // Tab passes over the strip to its first box.
    c.picCtla->Design().SetTabStop(false);
    c.picCtlB = &picture("picCtlB");
    c.picCtlB->Design().SetBackColor(plat::vbWindowBackground);

    // The design line is placed in the type frame and the first loaded line in the register frame.
    c.Line1 = &AddArray(Hidden(std::make_unique<plat::Line>(QStringLiteral("Line1"))));
    c.Line1->Design().SetContainer(&c.TypeFra->Design());
    c.Line1->Load().SetContainer(&c.RegFra->Design());
}

void frmMain::DesignMenus() {
    // The last item made under each name: the parent of the items that name it.
    std::map<QString, plat::Menu*> parents;
    // A row may name only a parent that an earlier row made, so the table must list each parent
    // before its children; otherwise error 340 is raised.
    for (const EditionMenuItem& row : mrEdition.aMenus) {
        plat::Menu* pParent = nullptr;
        if (!row.sParent.isEmpty()) {
            const auto it = parents.find(row.sParent);
            if (it == parents.end())
                throw plat::QvError(
                    340,
                    QStringLiteral("Menu item %1 has no parent %2").arg(row.sName, row.sParent));
            pParent = it->second;
        }
        // An index of zero or more makes the item part of a menu array; a negative index makes a
        // single item.
        plat::Menu& item = AddMenu(row.sName, row.sCaption, pParent, row.iIndex);
        if (row.bChecked)
            item.SetChecked(true);
        if (!row.sCommand.isEmpty()) {
            // An array's items share one handler, told the clicked item's index.
            item.Events().Click = [this, sCommand = row.sCommand, iArg = row.iArg,
                                   bArray = row.iIndex >= 0](int aiIndex) {
                // Array items pass the clicked index as the command's second argument, single
                // items pass 0. The first argument is the row's fixed iArg.
                mCommands.Run(sCommand, iArg, bArray ? aiIndex : 0);
            };
        }
        // A repeated name replaces the earlier entry, so later rows that name it attach to the
        // newest item.
        parents[row.sName] = &item;
    }
}

void frmMain::RegisterSharedCommands() {
    // Wraps a no-argument controller method into a command handler that ignores both integer
    // arguments.
    auto ctl = [this](auto apHandler) {
        return [this, apHandler](int, int) { (rController().*apHandler)(); };
    };
    CCommandTarget& c = mCommands;
    c.Register(QStringLiteral("StartNewJob"), ctl(&IMainController::EV_StartNewJob));
    c.Register(QStringLiteral("OpenExistingJob"), ctl(&IMainController::EV_OpenExistingJob));
    c.Register(QStringLiteral("MakeACopy"), ctl(&IMainController::EV_MakeACopy));
    c.Register(QStringLiteral("Exit"), ctl(&IMainController::EV_Exit));
    // Rotate is the one controller command that uses its first argument, taken as the degrees.
    c.Register(QStringLiteral("Rotate"),
               [this](int aiDegrees, int) { rController().EV_Rotate(aiDegrees); });
    c.Register(QStringLiteral("StoreHeading"), ctl(&IMainController::EV_StoreHeading));
    c.Register(QStringLiteral("StoreJobDir"), ctl(&IMainController::EV_StoreJobDir));
    c.Register(QStringLiteral("Manual"), ctl(&IMainController::EV_mnuManualClicked));
    c.Register(QStringLiteral("Videos"), ctl(&IMainController::EV_mnuVideoClicked));
    c.Register(QStringLiteral("HelpSite"), ctl(&IMainController::EV_mnuFAQClicked));
    c.Register(QStringLiteral("Reader"), ctl(&IMainController::EV_mnuAdobeClicked));
    c.Register(QStringLiteral("ShowTons"), [this](int, int) {
        // The check menus flip their own mark and store the new state through the settings.
        ToggleCheck(QStringLiteral("mnubShowTonnage"), &IMenuSettings::SaveMnuShowTons);
    });
    c.Register(QStringLiteral("PrinterChoice"), [this](int, int) {
        ToggleCheck(QStringLiteral("mnubPrinterChoice"), &IMenuSettings::SaveMnuPrinterChoice);
    });
    c.Register(QStringLiteral("About"), [this](int, int) { ShowAbout(); });
    // The report menus: the program's report set makes the report of the kind the menu
    // table gives, at the sub-kind of the clicked item.
    c.Register(QStringLiteral("Report"), [this](int aiKind, int aiSubKind) {
        mTargets->rReports.EV_ViewReport(aiKind, aiSubKind);
    });
}

void frmMain::RouteArrays() {
    Controls& c = *mp;
    // Indexes 0 to 3 follow the captions given in DesignArrays; any other index does nothing.
    c.cmdACD->Events().Click = [this](int aiIndex) {
        switch (aiIndex) {
        case 0:
            rController().EV_AddCurrentObj();
            break;
        case 1:
            rController().EV_ChangeCurrentObj();
            break;
        case 2:
            rController().EV_DeleteCurrentObj();
            break;
        case 3:
            rController().EV_ChangeAll();
            break;
        default:
            break;
        }
    };
    c.cmdItemButton->Events().Click = [this](int aiIndex) {
        // The handler gets the clicked button itself, looked up by index through the loading
        // accessor.
        rController().EV_ItemButtonClick(cmdItemButton()(aiIndex));
    };
    c.cmdA->Events().Click = [this](int aiIndex) { rController().EV_cmdAClick(cmdA()(aiIndex)); };
    // The bars under the tree run the program's commands with the button's index.
    c.cmdTreeEx->Events().Click = [this](int aiIndex) {
        // The tree-expand and move bars pass 0 as the first argument and the button's index as the
        // second.
        mCommands.Run(QStringLiteral("TreeExpand"), 0, aiIndex);
    };
    c.cmdMove->Events().Click = [this](int aiIndex) {
        mCommands.Run(QStringLiteral("Move"), 0, aiIndex);
    };
    c.lblPlain->Events().DblClick = [this](int aiIndex) {
        rController().EV_lblPlainDblClick(lblPlain()(aiIndex));
    };
    // A release on a picCtlB box counts only when that box is the controller's current area
    // picture.
    c.picCtlB->Events().MouseUp = [this](int aiIndex, int, int, float afX, float afY) {
        if (bInAreaPicture(picCtlB()(aiIndex)))
            rController().EV_AreaCompassClick(afX, afY);
    };

    // Any edit in a plain or multi-line box marks the add, change and delete bar through the
    // controller.
    auto edited = [this](int) { rController().AdjustRedACD(true); };
    c.txt->Events().Change = edited;
    c.txtMultiLine->Events().Change = edited;
    c.txt3DRt->Events().Change = [this](int aiIndex) {
        rController().EV_TextChange(txt3DRt()(aiIndex));
    };
    // A txtB box is routed by the picture that holds it (area, perimeter or other widget), and in
    // every case the bar is marked afterwards.
    c.txtB->Events().Change = [this](int aiIndex) {
        plat::TextBox& box = txtB()(aiIndex);
        if (bInAreaPicture(box))
            rController().EV_AreaTxtChange(box);
        else if (bInPerimPicture(box))
            rController().EV_PerimTxtChange(box);
        else
            rController().EV_WidgetTxtChange(box);
        rController().AdjustRedACD(true);
    };

    // The key filter, by input kind.
    auto keys = [this](auto apArray) {
        return [this, apArray](int aiIndex, int& aiKeyAscii) {
            mServices.rKeys.CheckKeyPressed(aiKeyAscii, (this->*apArray)()(aiIndex));
        };
    };
    c.txt->Events().KeyPress = keys(&frmMain::txt);
    c.txt3DRt->Events().KeyPress = keys(&frmMain::txt3DRt);
    c.txtB->Events().KeyPress = keys(&frmMain::txtB);

    // Reformatting on leaving a box.
    c.txt3DRt->Events().LostFocus = [this](int aiIndex) {
        plat::TextBox& box = txt3DRt()(aiIndex);
        // The box's help-context ID holds its input kind: whole kinds are formatted as whole
        // numbers and decimal kinds as decimals, and any other kind is left as typed.
        switch (box.HelpContextID()) {
        case enInputWhole:
        case enInputSignedWhole:
            mServices.rKeys.FormatCtlAsLng(box, false);
            break;
        case enInputDecimal:
        case enInputSignedDecimal:
            mServices.rKeys.FormatCtlAsSng(box, false);
            break;
        default:
            break;
        }
    };
    c.txtB->Events().LostFocus = [this](int aiIndex) {
        plat::TextBox& box = txtB()(aiIndex);
        // Area and perimeter boxes are formatted here as decimals with the flag set; other widget
        // boxes go to the controller.
        if (bInAreaPicture(box) || bInPerimPicture(box)) {
            mServices.rKeys.FormatCtlAsSng(box, true);
        } else {
            rController().EV_WidgetTxtLostFocus(box);
        }
    };

    // The help text of the control under the pointer.
    auto hover = [this](auto apArray) {
        return [this, apArray](int aiIndex, int, int, float, float) {
            SetCtrlTagFrom((this->*apArray)()(aiIndex));
        };
    };
    c.txt->Events().MouseMove = hover(&frmMain::txt);
    c.txt3DRt->Events().MouseMove = hover(&frmMain::txt3DRt);
    c.txtB->Events().MouseMove = hover(&frmMain::txtB);
    c.txtMultiLine->Events().MouseMove = hover(&frmMain::txtMultiLine);
    c.lbl->Events().MouseMove = hover(&frmMain::lbl);
    c.lblStep->Events().MouseMove = hover(&frmMain::lblStep);
    c.lblPlain->Events().MouseMove = hover(&frmMain::lblPlain);
    c.lblSug->Events().MouseMove = hover(&frmMain::lblSug);
    c.TypeFra->Events().MouseMove = hover(&frmMain::TypeFra);
    c.fraGrouping->Events().MouseMove = hover(&frmMain::fraGrouping);
    c.picCtla->Events().MouseMove = hover(&frmMain::picCtla);
}

// --- Window events

void frmMain::OnLoad() {
    // Every step label and text box loaded later gets the standard label height.
    mp->lblStep->Design().SetHeight(static_cast<float>(CRunTimeUI::lLblHt()));
    mp->txt->Design().SetHeight(static_cast<float>(CRunTimeUI::lLblHt()));
}

void frmMain::Form_Resize() {
    // The controller handles each resize; false is passed on every call from here.
    rController().EV_ResizeFrmMain(false);
}

void frmMain::OnKeyDown(int& aiKeyCode) {
    // While the results are shown no key reaches the hidden panel.
    if (bResultsShowing())
        aiKeyCode = 0;
}

bool frmMain::bOnUnload() {
    // The user stays with a job whose file lacks a change: the window stays.
    if (!rController().EV_Unload())
        return false;
    // Every other window goes, the last loaded first.
    std::vector<plat::Form*> forms = plat::Form::Forms();
    // The form list is walked backwards, skipping this window, so the most recently loaded windows
    // go first.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        if (*it != this)
            (*it)->Unload(plat::vbFormCode);
    }
    // The program's end steps run only after every other window has been unloaded.
    mTargets->programEnd();
    return true;
}

void frmMain::TreeImageOnExpand(plat::TreeNode& arNode, bool abExpanded) {
    // Error and warning images belong to the validation; expanding never hides them. A
    // node of a type that owns nothing is a leaf whatever its expanded flag (the tree
    // expander sets the flag on every node).
    const QString& sImage = arNode.Image();
    if (sImage == QLatin1String("Error") || sImage == QLatin1String("Warning"))
        return;
    // The type comes from the node's data and is looked up in the edition's type table.
    if (!mrEdition.rTypeRow(iNodeType(arNode)).bOwnsOthers)
        return;
    // Expanded nodes get "Expanded". Collapsed nodes get "CollapsedWithKids" when they have
    // children and "Collapsed" when they have none.
    if (abExpanded)
        arNode.SetImage(QStringLiteral("Expanded"));
    else if (arNode.Children() > 0)
        arNode.SetImage(QStringLiteral("CollapsedWithKids"));
    else
        arNode.SetImage(QStringLiteral("Collapsed"));
}

void frmMain::SetCtrlTagFrom(const plat::Control& arCtl) {
    mServices.rPointerTag.SetsCtrlTag(arCtl.Tag());
}

bool frmMain::bInAreaPicture(const plat::Control& arCtl) const {
    // The answer is false when the controller has no area picture, so a control without a
    // container never matches a null picture.
    plat::Container* pPic = rController().pAreaPicture();
    return pPic && arCtl.GetContainer() == pPic;
}

bool frmMain::bInPerimPicture(const plat::Control& arCtl) const {
    plat::Container* pPic = rController().pPerimPicture();
    return pPic && arCtl.GetContainer() == pPic;
}

void frmMain::ToggleCheck(const QString& asMenu, void (IMenuSettings::*apSave)(const QString&)) {
    // An unknown menu name changes nothing and saves nothing.
    plat::Menu* pItem = pMenuItem(asMenu);
    if (!pItem)
        return;
    // The flipped mark is saved as the text "True" or "False".
    pItem->SetChecked(!pItem->Checked());
    (mServices.rSettings.*apSave)(pItem->Checked() ? QStringLiteral("True")
                                                   : QStringLiteral("False"));
}

void frmMain::RestoreCheckMarks(const IMenuSettings& arSettings) {
    const auto check = [this](const QString& asMenu, std::optional<bool> abChecked) {
        // Only a menu that exists and a setting that was stored change a mark; otherwise the
        // current mark stays.
        if (plat::Menu* pItem = pMenuItem(asMenu); pItem && abChecked)
            pItem->SetChecked(*abChecked);
    };
    check(QStringLiteral("mnubShowTonnage"), arSettings.bStoredShowTons());
    check(QStringLiteral("mnubPrinterChoice"), arSettings.bStoredPrinterChoice());
}

void frmMain::ShowAbout() {
    // The About window is shown modally, owned by this window.
    frmAbout about(mrEdition);
    about.Show(plat::vbModal, this);
}

CItem* frmMain::rSelectedObjInTree() const {
    // Checked before the tree is touched, so a query on an unloaded window returns null and does
    // not load it.
    if (!IsLoaded())
        return nullptr;
    plat::TreeNode* pNode = mp->Tree->SelectedItem();
    if (!pNode)
        return nullptr;
    // The selected node's key finds the item; with no selection the result is null.
    return mServices.rItems.pItemByKey(pNode->Key());
}

// --- Lists and combo boxes, made at their first use

template <class Control>
void frmMain::RouteListClick(plat::ControlEvents& arEvents,
                             plat::ControlArray<Control>& (frmMain::*apSelf)()) {
    // Each click handler finds the control through the array's own accessor and hands it to the
    // controller.
    arEvents.Click = [this, apSelf](int aiIndex) {
        rController().EV_LstClick((this->*apSelf)()(aiIndex));
    };
}

plat::ControlArray<plat::ListBox>&
frmMain::ListArray(plat::ControlArray<plat::ListBox>*& arpArray, const char* asName, bool abSorted,
                   plat::ControlArray<plat::ListBox>& (frmMain::*apSelf)()) {
    // The window is loaded first, so Design has run before the array is added. The pointer refers
    // into Controls, so later calls return the same array.
    Load();
    if (arpArray)
        return *arpArray;
    arpArray = &AddArray(Hidden(std::make_unique<plat::ListBox>(QString::fromLatin1(asName))));
    arpArray->Design().SetSorted(abSorted);
    plat::ControlEvents& ev = arpArray->Events();
    RouteListClick(ev, apSelf);
    ev.MouseMove = [this, apSelf](int aiIndex, int, int, float, float) {
        SetCtrlTagFrom((this->*apSelf)()(aiIndex));
    };
    return *arpArray;
}

plat::ControlArray<plat::ComboBox>&
frmMain::ComboArray(plat::ControlArray<plat::ComboBox>*& arpArray, const char* asName, int aiStyle,
                    bool abSorted, bool abTyped,
                    plat::ControlArray<plat::ComboBox>& (frmMain::*apSelf)()) {
    Load();
    if (arpArray)
        return *arpArray;
    arpArray =
        &AddArray(Hidden(std::make_unique<plat::ComboBox>(QString::fromLatin1(asName), aiStyle)));
    if (abSorted)
        arpArray->Design().SetSorted(true);
    plat::ControlEvents& ev = arpArray->Events();
    RouteListClick(ev, apSelf);
    // Typed combo boxes treat a text change as a choice and send typed keys through the key
    // filter; list-only ones get neither.
    if (abTyped) {
        // A combo box that takes typing: its text is a choice too, and the key filter sees
        // what is typed.
        ev.Change = ev.Click;
        ev.KeyPress = [this, apSelf](int aiIndex, int& aiKeyAscii) {
            mServices.rKeys.CheckKeyPressed(aiKeyAscii, (this->*apSelf)()(aiIndex));
        };
    }
    // Only the cmb array gets a lost-focus handler.
    if (apSelf == &frmMain::cmb) {
        // The panel's editable combo boxes are reformatted by the program's screen half.
        ev.LostFocus = [this](int aiIndex) { rController().EV_CmbLostFocus(cmb()(aiIndex)); };
    }
    return *arpArray;
}

plat::ControlArray<plat::ComboBox>& frmMain::cmb() {
    // cmb is a typed drop-down. ListCmb is a typed simple combo. cmbS2 and cmbS2Sorted are
    // drop-down lists without typing, and only the last of them is sorted.
    return ComboArray(mp->cmb, "cmb", plat::vbComboDropdown, false, true, &frmMain::cmb);
}
plat::ControlArray<plat::ComboBox>& frmMain::ListCmb() {
    return ComboArray(mp->ListCmb, "ListCmb", plat::vbComboSimple, false, true, &frmMain::ListCmb);
}
plat::ControlArray<plat::ComboBox>& frmMain::cmbS2() {
    return ComboArray(mp->cmbS2, "cmbS2", plat::vbComboDropdownList, false, false, &frmMain::cmbS2);
}
plat::ControlArray<plat::ComboBox>& frmMain::cmbS2Sorted() {
    return ComboArray(mp->cmbS2Sorted, "cmbS2Sorted", plat::vbComboDropdownList, true, false,
                      &frmMain::cmbS2Sorted);
}
plat::ControlArray<plat::ListBox>& frmMain::lst() {
    return ListArray(mp->lst, "lst", false, &frmMain::lst);
}
plat::ControlArray<plat::ListBox>& frmMain::LstSorted() {
    return ListArray(mp->LstSorted, "LstSorted", true, &frmMain::LstSorted);
}

// --- Accessors

#define QV_MAIN_ACCESSOR(Type, Name)                                                               \
    Type& frmMain::Name() {                                                                        \
        Load();                                                                                    \
        return *mp->Name;                                                                          \
    }
// These accessors load the window and dereference a pointer that Design set; lists and combo boxes
// use ListArray and ComboArray, which create the array when needed.
QV_MAIN_ACCESSOR(plat::ControlArray<plat::Label>, lblStep)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::Label>, lbl)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::Label>, lblSug)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::Label>, lblPlain)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::TextBox>, txt)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::TextBox>, txt3DRt)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::TextBox>, txtB)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::TextBox>, txtMultiLine)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::Frame>, TypeFra)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::Frame>, fraGrouping)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::Frame>, RegFra)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::CommandButton>, cmdA)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::CommandButton>, cmdACD)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::CommandButton>, cmdItemButton)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::CommandButton>, cmdTreeEx)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::CommandButton>, cmdMove)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::PictureBox>, picCtla)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::PictureBox>, picCtlB)
QV_MAIN_ACCESSOR(plat::ControlArray<plat::Line>, Line1)
QV_MAIN_ACCESSOR(plat::TreeView, Tree)
QV_MAIN_ACCESSOR(plat::TabStrip, TabStrip)
QV_MAIN_ACCESSOR(plat::PictureBox, picToolBar)
QV_MAIN_ACCESSOR(plat::PictureBox, picACD)
QV_MAIN_ACCESSOR(plat::PictureBox, picTreeEx)
QV_MAIN_ACCESSOR(plat::PictureBox, picBarMove)
QV_MAIN_ACCESSOR(plat::PictureBox, picMsg)
QV_MAIN_ACCESSOR(plat::Label, lblMsgHeading)
QV_MAIN_ACCESSOR(plat::Label, lblMsg)
QV_MAIN_ACCESSOR(plat::Image, imgSplitter)
QV_MAIN_ACCESSOR(plat::PictureBox, picSplitter)
QV_MAIN_ACCESSOR(URLLink, URLLinkVideo)
QV_MAIN_ACCESSOR(URLLink, URLLinkManual)
#undef QV_MAIN_ACCESSOR

// --- IPropListHost

plat::ListBox& frmMain::rLoadListBox() {
    // Loads a new element of the list array, creating the array on first use.
    return lst().Load();
}
plat::Label& frmMain::rLoadCaptionLabel() {
    // Loads a new element of the caption-label array.
    return lbl().Load();
}
float frmMain::fTextHeight(const QString& asText) const {
    return TextHeight(asText);
}
float frmMain::fLabelHeight() const {
    // The same standard label height that OnLoad gives to new step labels and text boxes.
    return static_cast<float>(CRunTimeUI::lLblHt());
}

// --- IKeyGuard

bool frmMain::bResultsShowing() const {
    // The results module decides; OnKeyDown uses this answer to drop keys.
    return mTargets->rResults.bResultsVisible();
}

bool frmMain::bCoveredByResults(const plat::Control& arCtl) const {
    plat::Container* pContainer = arCtl.GetContainer();
    // True when the control's container chain tops out at this window, and false when it has no
    // container.
    return pContainer && pContainer->TopContainer() == this;
}

// --- IMessageLine

void frmMain::SetHeading(const QString& asCaption, uint32_t alRGB) {
    // The heading colour arrives as an RGB hex value and is converted to an OLE colour first.
    const plat::OleColor color = plat::OleFromRgbHex(alRGB);
    lblMsgHeading().SetForeColor(color);
    lblMsgHeading().SetCaption(asCaption);
}

void frmMain::SetText(const QString& asCaption) {
    lblMsg().SetCaption(asCaption);
}

int32_t frmMain::lHeadingWidth() const {
    // An unloaded window reports 0 instead of loading itself just to be measured.
    return IsLoaded() ? static_cast<int32_t>(mp->lblMsgHeading->Width()) : 0;
}

int32_t frmMain::lTextWidth(const QString& asText) const {
    // The text is measured in the bar's font, which Design set to the text label's font, so widths
    // match what the label shows.
    return IsLoaded() ? static_cast<int32_t>(mp->picMsg->TextWidth(asText)) : 0;
}

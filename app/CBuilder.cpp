/*
 * Puts the design-time main window into working shape once, in a fixed order, each step building
 * on the ones before it. The hidden ownership tree comes first, then the layout, which sets the
 * window's font, adds the Results tab and loads the results frame. After that the tab captions are
 * padded, the defaults are loaded, the item buttons and the optional bars are made, every template
 * is marked for redraw, and the item buttons are reset. Every size is in the window's twips.
 * Captions are widened with trailing blanks measured in the window's font. SetFirstScreen resets
 * the item buttons and is also called from outside on its own.
 */
#include "app/CBuilder.h"

#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CModel.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"
#include "ui/IResultsFrame.h"
#include "ui/TheFont.h"

CBuilder::CBuilder(frmMain& arMain, CRunTimeUI& arRunTimeUI, CModel& arModel, CDataMgr& arDataMgr,
                   IResultsFrame& arResults)
    : mrMain(arMain), mrRunTimeUI(arRunTimeUI), mrModel(arModel), mrDataMgr(arDataMgr),
      mrResults(arResults) {}

// SetTabCaptions pads with blanks measured in the font that SetLayout gives the window, so it has
// to run after SetLayout.
void CBuilder::BuildStartup() {
    BuildTreeHid();
    SetLayout();
    SetTabCaptions();
    mrDataMgr.LoadDefaults();
    LoadItemButtons();
    mrRunTimeUI.MakeACDToolButton();
    if (mrModel.rEdition().bTreeExpanderBar)
        mrRunTimeUI.MakeTreeExpander();
    if (mrModel.rEdition().bRoomMoverBar)
        mrRunTimeUI.MakeRoomMover();
    MarkDefaultsForRedraw();
    SetFirstScreen();
}

void CBuilder::SetLayout() {
    frmMain& f = mrMain;
    // Pixel margins are turned into twips with this factor. The bar's height is the rounded height
    // of "HMM" plus 12 pixels: at 15 twips per pixel and a 195-twip text, that is 195 + 180 = 375.
    const float fPixelY = static_cast<float>(plat::Screen::TwipsPerPixelY());
    const Edition& e = mrModel.rEdition();
    f.imgSplitter().SetLeft(static_cast<float>(e.iSplitterLeft));
    plat::PictureBox& bar = f.picToolBar();
    bar.Move(f.ScaleLeft(), f.ScaleTop(), f.ScaleWidth());
    bar.SetVisible(true);
    f.TabStrip().SetVisible(true);
    // The window and the item buttons letter in the program's one font.
    f.SetFont(rTheFont());
    f.cmdItemButton()(0).SetFont(rTheFont());
    bar.SetHeight(static_cast<float>(plat::lCLng(f.TextHeight(QStringLiteral("HMM")))) +
                  12 * fPixelY);
    // Element 0 is the button that later loaded item buttons are cloned from, so its font and
    // height are set before LoadItemButtons runs. It is 4 pixels shorter than the bar.
    f.cmdItemButton()(0).Move(f.cmdItemButton()(0).Left(), 0, -1, bar.Height() - 4 * fPixelY);
    plat::TabStrip& tabs = f.TabStrip();
    tabs.SetFontName(QStringLiteral("MS Sans Serif"));
    tabs.SetFontBold(true);
    tabs.SetFontSize(9.75f);
    bar.SetFontName(QStringLiteral("MS Sans Serif"));
    bar.SetFontBold(true);
    bar.SetFontSize(9.75f);
    // The bar gets the tabs' font first, so measuring this padded caption in the bar gives a width
    // the tab strip can hold. The same fixed width is then used for every tab.
    tabs.SetTabFixedWidth(static_cast<float>(
        plat::lCLng(bar.TextWidth(QStringLiteral("      Design Conditions     ")))));
    tabs.SetTop(bar.Top() + bar.Height());
    // The Results tab is added only once, under the key "Results". Its caption is padded to 1500
    // twips, which is why EV_TreeNodeClick trims the caption before comparing it.
    if (!tabs.Find(QStringLiteral("Results")))
        tabs.Add(2, QStringLiteral("Results"), sPadToWidth(QStringLiteral("    Results"), 1500));
    plat::PictureBox& acd = f.picACD();
    acd.Move(f.ScaleLeft(), f.ScaleTop() + bar.Height());
    acd.SetVisible(true);
    f.cmdACD()(0).Move(0, 0);
    f.Tree().SetLeft(f.ScaleLeft());
    f.picSplitter().ZOrder(0);
    // Bars that the edition turns off appear here as null and are skipped.
    for (plat::PictureBox* pBar : {e.bTreeExpanderBar ? &f.picTreeEx() : nullptr,
                                   e.bRoomMoverBar ? &f.picBarMove() : nullptr}) {
        if (!pBar)
            continue;
        pBar->SetLeft(f.Tree().Left());
        pBar->SetVisible(true);
        pBar->ZOrder(0);
    }
    mrResults.LoadFrame();
}

void CBuilder::SetTabCaptions() {
    CClassWides& wides = mrModel.rClassWides();
    const Edition& e = mrModel.rEdition();
    // Each tab caption is the item button's caption padded to 1500 twips, the same width the
    // Results caption gets.
    for (int iType = e.iFirstType; iType <= e.iLastType; ++iType)
        wides.SetCWsItemTabCaption(iType, sPadToWidth(wides.CWsItemButtonCaption(iType), 1500));
}

// Example: a width of 1500, a text of 900 and a blank of 60 give a gap of 600, which is 10 blanks.
// A wider text makes the gap negative, and lMax clamps it to 0. A blank measured as 0 also gives
// no blanks instead of a division by zero.
QString CBuilder::sPadToWidth(const QString& asText, int32_t alWidth) const {
    const int32_t lGap = plat::lCLng(alWidth - mrMain.TextWidth(asText));
    const int32_t lBlank = plat::lCLng(mrMain.TextWidth(QStringLiteral(" ")));
    const int32_t lBlanks = CAppWide::lMax(lBlank > 0 ? lGap / lBlank : 0, 0);
    return asText + QString(lBlanks, QLatin1Char(' '));
}

// The control array grows with Load until its upper bound reaches the type code, so each button's
// index is its type. Type 0 uses the existing element 0. The order of aiTypeOrder is the order in
// which the buttons reach the tool bar.
void CBuilder::LoadItemButtons() {
    plat::ControlArray<plat::CommandButton>& buttons = mrMain.cmdItemButton();
    buttons(0).Move(0, 0);
    const CClassWides& wides = mrModel.rClassWides();
    for (const int iType : mrModel.rEdition().aiTypeOrder) {
        // In a program whose first type code is 0, element 0 is that type's button.
        if (iType > 0) {
            while (buttons.UBound() < iType)
                buttons.Load();
        }
        plat::CommandButton& button = buttons(iType);
        button.SetCaption(wides.CWsItemButtonCaption(iType));
        mrRunTimeUI.AddButtonToToolBar(button);
        button.SetVisible(true);
    }
}

// An entry with an empty owner key goes at the top level. Any other entry goes under the node
// whose key is its owner key, so that owner must already have been added. The tag holds the type
// code.
void CBuilder::BuildTreeHid() {
    plat::TreeNodes& nodes = mrMain.TreeHid();
    for (const EditionOwnedType& t : mrModel.rEdition().aOwnershipTree) {
        plat::TreeNode& node = t.sOwnerKey.isEmpty()
                                   ? nodes.Add(QString(), plat::tvwNext, t.sKey, t.sText)
                                   : nodes.Add(t.sOwnerKey, plat::tvwChild, t.sKey, t.sText);
        node.SetTag(t.iType);
    }
}

// Every template is flagged, so the first display of each one redraws its panel.
void CBuilder::MarkDefaultsForRedraw() {
    for (const auto& rTemplate : mrModel.rAppWide().rDefaultObjs())
        rTemplate->SetCWbNeedsRedraw(true);
}

void CBuilder::SetFirstScreen() {
    plat::ControlArray<plat::CommandButton>& buttons = mrMain.cmdItemButton();
    for (int i = buttons.LBound(); i <= buttons.UBound(); ++i) {
        plat::CommandButton& b = buttons(i);
        b.SetEnabled(false);
        b.SetFontUnderline(false);
        b.SetTag(QString());
    }
    // The edition names which element is the Job button. Pressing it through SetValue shows the
    // Job.
    plat::CommandButton& job = buttons(mrModel.rEdition().iJobButton);
    job.SetEnabled(true);
    job.SetValue(true);
}

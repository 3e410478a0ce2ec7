/*
 * The duct sizing tool's window. The constructor makes it sizable and sends its Load, Resize and
 * Unload events to the CDuctSize controller. Design adds the frame, then the right side, then the
 * tree side, then the message bar. The order matters: the report buttons are placed in
 * picReportSummary, which only exists once DesignRightSide has run. Button and list arrays are
 * built from a hidden element 0; their click and hover events reach the controller with an index
 * or a tag. The window also lends its lists to the property-list code and its bottom bar to the
 * message line.
 */
#include "ducts/frmDuct.h"

#include "ducts/CDuctSize.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/StockImages.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "ui/CRunTimeUI.h"

#include <memory>

namespace {

constexpr plat::OleColor kPaleYellow = 0x00C0FFFF; // RGB(255, 255, 192)
constexpr plat::OleColor kBlue = 0x00FF0000;

// Sets a control hidden and hands it back, so the call can sit inside Add or AddArray.
template <class T> std::unique_ptr<T> Hidden(std::unique_ptr<T> apControl) {
    apControl->SetVisible(false);
    return apControl;
}

} // namespace

frmDuct::frmDuct(CDuctSize& arTool)
    : Form(QStringLiteral("frmDuct")), mrTool(arTool), mImages(plat::DuctTreeImages()) {
    SetCaption(QStringLiteral("Duct Sizing Tool"));
    SetBorderStyle(plat::vbSizable);
    SetMinButton(false);
    SetShowInTaskbar(false);
    Events().Load = [this] { mrTool.EV_Load(); };
    Events().Resize = [this] { mrTool.ResizeFrmDuct(); };
    Events().Unload = [this](int&) { mrTool.EV_Unload(); };
}

frmDuct::~frmDuct() = default;

void frmDuct::Design() {
    // The frame fills the window and is the reference of the percentage layout; the tree,
    // the bottom bar, Close, the report bar and the message bar belong to the window and
    // stand in front of it.
    fraDuct = &Add(std::make_unique<plat::Frame>(QStringLiteral("fraDuct")));
    fraDuct->SetBorderStyle(0);
    // DesignRightSide has to come before DesignTreeSide, because cmdReportList is placed in
    // picReportSummary.
    DesignRightSide();
    DesignTreeSide();
    DesignMessageBar();
}

void frmDuct::DesignTreeSide() {
    picTreeButtons = &Add(std::make_unique<plat::PictureBox>(QStringLiteral("picTreeButtons")));
    // This bar sits inside the frame, while picTreeButtonsBot below has no container and belongs
    // to the window.
    picTreeButtons->SetContainer(fraDuct);
    picTreeButtons->SetBorderStyle(0);
    picTreeButtons->SetHeight(400);

    treDuct = &Add(std::make_unique<plat::TreeView>(QStringLiteral("treDuct")));
    treDuct->SetImageList(&mImages);
    treDuct->TreeEvents().NodeClick = [this](plat::TreeNode& arNode) {
        mrTool.EV_NodeClick(arNode);
    };
    treDuct->Events().MouseMove = [this](int, int, int, float, float) {
        // The string names the area under the mouse for the tool's hover help; the choice lists
        // and their captions pass their own tags instead.
        mrTool.EV_MouseOver(QStringLiteral("DuctTree"));
    };

    picTreeButtonsBot =
        &Add(std::make_unique<plat::PictureBox>(QStringLiteral("picTreeButtonsBot")));
    picTreeButtonsBot->SetBorderStyle(0);
    picTreeButtonsBot->SetHeight(400);

    // Element 0 takes the first caption, and each further caption loads one more element, so
    // indexes follow caption order; asCaptions must not be empty because of front().
    auto buttons = [this](const char* asName, plat::PictureBox* apBar, QStringList asCaptions) {
        auto design = Hidden(std::make_unique<plat::CommandButton>(QString::fromLatin1(asName)));
        design->SetContainer(apBar);
        design->SetCaption(asCaptions.front());
        plat::ControlArray<plat::CommandButton>& array = AddArray(std::move(design));
        for (int i = 1; i < asCaptions.size(); ++i)
            array.Load().SetCaption(asCaptions[i]);
        return &array;
    };
    cmdTreeButton =
        buttons("cmdTreeButton", picTreeButtons,
                {QStringLiteral("Change CFM"), QStringLiteral("Split"), QStringLiteral("Delete")});
    // Index 0 is Change CFM, 1 Split and 2 Delete.
    cmdTreeButton->Events().Click = [this](int aiIndex) { mrTool.EV_TreeButton(aiIndex); };
    cmdTreeButtonBot =
        buttons("cmdTreeButtonBot", picTreeButtonsBot,
                {QStringLiteral("Select All Children"), QStringLiteral("Clear All Children")});
    cmdTreeButtonBot->Events().Click = [this](int aiIndex) {
        // Index 0 is Select All Children, so true selects and false clears.
        mrTool.EV_SelectOrClearAll(aiIndex == 0);
    };
    // Indexes 0 to 3 are Move up, Move down, Delete and View full report.
    cmdReportList = buttons("cmdReportList", picReportSummary,
                            {QStringLiteral("Move up"), QStringLiteral("Move down"),
                             QStringLiteral("Delete"), QStringLiteral("View full report")});
    cmdReportList->Events().Click = [this](int aiIndex) { mrTool.EV_ReportButton(aiIndex); };

    cmdClose = &Add(std::make_unique<plat::CommandButton>(QStringLiteral("cmdClose")));
    cmdClose->SetCaption(QStringLiteral("Close"));
    cmdClose->SetWidth(1050);
    // As the cancel button, Close is pressed by Esc; Unload then raises the Unload event and so
    // reaches EV_Unload.
    cmdClose->SetCancel(true);
    cmdClose->Events().Click = [this](int) { Unload(); };
}

void frmDuct::DesignRightSide() {
    // Adds a label placed inside the frame and returns it.
    auto label = [this](const char* asName) -> plat::Label& {
        plat::Label& rLabel = Add(std::make_unique<plat::Label>(QString::fromLatin1(asName)));
        rLabel.SetContainer(fraDuct);
        return rLabel;
    };
    lblCFM = &label("lblCFM");
    lblCFM->SetBackColor(kPaleYellow);
    // The coloured border lies on the instruction label, the box on the border.
    lblCFMColor = &label("lblCFMColor");
    lblCFM2 = &label("lblCFM2");
    lblCFM2->SetBackStyle(plat::vbTransparent);
    // Transparent and sized to its text, so it shows over the coloured border beneath it.
    lblCFM2->SetAutoSize(true);

    txtCFM = &Add(std::make_unique<plat::TextBox>(QStringLiteral("txtCFM")));
    txtCFM->SetContainer(fraDuct);
    txtCFM->SetAlignment(plat::vbRightJustify);
    txtCFM->Events().Change = [this](int) { mrTool.EV_CFMChange(); };
    txtCFM->Events().KeyDown = [this](int, int&, int) { mrTool.EV_CFMKeyDown(); };
    txtCFM->Events().KeyPress = [this](int, int& aiKeyAscii) { mrTool.EV_CFMKeyPress(aiKeyAscii); };
    // The instruction label, its border and the box all report the same hover area.
    for (plat::Control* pCFM :
         {static_cast<plat::Control*>(lblCFM), static_cast<plat::Control*>(lblCFMColor),
          static_cast<plat::Control*>(txtCFM)})
        pCFM->Events().MouseMove = [this](int, int, int, float, float) {
            mrTool.EV_MouseOver(QStringLiteral("CFMBox"));
        };

    cmdAddToReport = &Add(std::make_unique<plat::CommandButton>(QStringLiteral("cmdAddToReport")));
    cmdAddToReport->SetContainer(fraDuct);
    cmdAddToReport->SetCaption(QStringLiteral("6. Click here to add this duct to the report."));
    cmdAddToReport->SetBackColor(kPaleYellow);
    // Enabled only while a size is offered for the airflow in the box.
    cmdAddToReport->SetEnabled(false);
    cmdAddToReport->Events().Click = [this](int) { mrTool.EV_AddToReport(); };

    // No container is set for the report label, list or bar, so they sit on the window and not on
    // the frame.
    lblReportSummary = &Add(std::make_unique<plat::Label>(QStringLiteral("lblReportSummary")));
    lblReportSummary->SetBackColor(kPaleYellow);
    lblReportSummary->SetCaption(QStringLiteral(
        "Report summary.  You can move or delete each line and print the full report."));

    lstReportSummary = &Add(std::make_unique<plat::ListBox>(QStringLiteral("lstReportSummary")));
    lstReportSummary->Events().Click = [this](int) { mrTool.EV_LstReportSummClick(); };
    lstReportSummary->Events().MouseMove = [this](int, int, int, float, float) {
        mrTool.EV_MouseOver(QStringLiteral("LstDuctReport"));
    };

    picReportSummary = &Add(std::make_unique<plat::PictureBox>(QStringLiteral("picReportSummary")));
    picReportSummary->SetBorderStyle(0);
    picReportSummary->SetHeight(400);

    // The four lists of the duct's choices are loaded at run time from these arrays.
    auto list = Hidden(std::make_unique<plat::ListBox>(QStringLiteral("lst")));
    list->SetContainer(fraDuct);
    lst = &AddArray(std::move(list));
    // The clicked list's tag goes to the tool, so the tool tells the lists apart by tag rather
    // than by array index.
    lst->Events().Click = [this](int aiIndex) { mrTool.EV_ListClick((*lst)(aiIndex).Tag()); };
    lst->Events().MouseMove = [this](int aiIndex, int, int, float, float) {
        mrTool.EV_MouseOver((*lst)(aiIndex).Tag());
    };
    auto caption = Hidden(std::make_unique<plat::Label>(QStringLiteral("lbl")));
    caption->SetContainer(fraDuct);
    caption->SetBackColor(kPaleYellow);
    caption->SetWordWrap(true);
    // Caption labels follow the same pattern: a hidden element 0 that rLoadCaptionLabel loads
    // from.
    lbl = &AddArray(std::move(caption));
    lbl->Events().MouseMove = [this](int aiIndex, int, int, float, float) {
        mrTool.EV_MouseOver((*lbl)(aiIndex).Tag());
    };
}

void frmDuct::DesignMessageBar() {
    // The main window's message line, settings and all: a bold heading over the first
    // line of a wrapping text label that fills the bar.
    picMsg = &Add(std::make_unique<plat::PictureBox>(QStringLiteral("picMsg")));
    picMsg->SetBackColor(kPaleYellow);
    picMsg->SetForeColor(kBlue);
    // Its height is kMsgBarHeight.
    picMsg->SetHeight(kMsgBarHeight);
    lblMsgHeading = &Add(std::make_unique<plat::Label>(QStringLiteral("lblMsgHeading")));
    lblMsgHeading->SetContainer(picMsg);
    lblMsgHeading->SetFontName(QStringLiteral("MS Sans Serif"));
    lblMsgHeading->SetFontSize(8.25f);
    lblMsgHeading->SetFontBold(true);
    lblMsgHeading->SetForeColor(kBlue);
    lblMsgHeading->SetBackStyle(plat::vbTransparent);
    lblMsgHeading->SetAutoSize(true);
    // Placed at the bar's top left; with AutoSize on, its width follows its caption and is what
    // lHeadingWidth reports.
    lblMsgHeading->Move(45, 15);
    lblMsg = &Add(std::make_unique<plat::Label>(QStringLiteral("lblMsg")));
    lblMsg->SetContainer(picMsg);
    lblMsg->SetForeColor(kBlue);
    lblMsg->SetBackStyle(plat::vbTransparent);
    lblMsg->SetWordWrap(true);
    // The bar measures the blank padding in the text label's font, so the padding lines
    // the text up after the heading, which lies in front of the text label.
    picMsg->SetFont(lblMsg->Font());
    // ZOrder 0 puts the heading in front of lblMsg, which covers the same spot.
    lblMsgHeading->ZOrder(0);
}

plat::ListBox& frmDuct::rLoadListBox() {
    // Each call adds one list and returns it.
    return lst->Load();
}

plat::Label& frmDuct::rLoadCaptionLabel() {
    return lbl->Load();
}

float frmDuct::fTextHeight(const QString& asText) const {
    // Measured in the window's own font.
    return TextHeight(asText);
}

float frmDuct::fLabelHeight() const {
    return static_cast<float>(CRunTimeUI::lLblHt());
}

void frmDuct::SetHeading(const QString& asCaption, uint32_t alRGB) {
    // alRGB is converted to the control colour form before it is applied.
    const plat::OleColor color = plat::OleFromRgbHex(alRGB);
    lblMsgHeading->SetForeColor(color);
    lblMsgHeading->SetCaption(asCaption);
}

void frmDuct::SetText(const QString& asCaption) {
    lblMsg->SetCaption(asCaption);
}

int32_t frmDuct::lHeadingWidth() const {
    // Returns 0 while the window is not loaded, so the message line can ask at any time.
    return IsLoaded() ? static_cast<int32_t>(lblMsgHeading->Width()) : 0;
}

int32_t frmDuct::lTextWidth(const QString& asText) const {
    // Measured with picMsg, whose font was set to lblMsg's in DesignMessageBar.
    return IsLoaded() ? static_cast<int32_t>(picMsg->TextWidth(asText)) : 0;
}

/*
 * Builds the Infiltration panel: the tightness list, the forced-ventilation box, a yellow
 * suggestion box holding the floor-area sentence and the recommended summer and winter ACH, a
 * selector between automatic and manual ACH, and the two override boxes with their captions.
 * LoadControls creates and captions these once. While the suggestion sentences are loaded, it
 * changes the main form's plain-label template so they auto-size. DrawControls places everything
 * in a left column of about 52 percent and a right column, each row's top taken from the bottom of
 * what lies above it. ShowFloorArea rewrites the floor-area sentence.
 */
#include "panels/CInfiltPanel.h"

#include "calc/CCalcR.h"
#include "panels/PanelContextR.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CPropList.h"
#include "ui/CRunTimeUI.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/PanelGrid.h"
#include "ui/SimpleCombo.h"

namespace {
// Space between an override box and its caption, twips.
constexpr int32_t kCaptionGap = 50;
// Inset of the yellow box's sentences from its top, twips.
constexpr int32_t kSuggestInset = 100;
} // namespace

CInfiltPanel::CInfiltPanel() = default;
CInfiltPanel::~CInfiltPanel() = default;

// Builds the step-3 sentence that opens the suggestion box. The area is formatted with the
// "###,###" pattern between fixed text.
QString CInfiltPanel::sFloorAreaCaption(float afFloorArea) {
    return QStringLiteral("3. Based on the floor area of ") +
           plat::sFormatPattern(afFloorArea, QStringLiteral("###,###")) +
           QStringLiteral(" square feet");
}

void CInfiltPanel::ShowFloorArea(float afFloorArea) {
    // The label is null until LoadControls has run, so a call before then changes nothing.
    if (lblInfiltFloorArea)
        lblInfiltFloorArea->SetCaption(sFloorAreaCaption(afFloorArea));
}

void CInfiltPanel::LoadControls(PanelContextR& arCtx) {
    CRunTimeUI& rt = arCtx.rRunTimeUI;
    plat::Frame* pIn = &arCtx.rFrame;
    const auto H = static_cast<float>(arCtx.H);

    rLstInfiltTightness =
        rt.rLoadPropList(pIn, QStringLiteral("1. Select the construction tightness."),
                         QStringLiteral("LstInfiltTightness"));
    arCtx.rCalc.rInfilt().PopulatePropsList(*rLstInfiltTightness);
    // Two text rows, the same as the ventilation caption drawn at the same top. That way the
    // tightness rows and the ventilation box both start 2 H below y10.
    rLstInfiltTightness->SetLabelHeight(2 * H);
    rLstInfiltTightness->SetHeight(IPropList::kNotGiven);

    const QString sVent = QStringLiteral("LstInfiltVent");
    lblInfiltVent = &rt.rLoadLbl(pIn, sVent);
    lblInfiltVent->SetCaption(QStringLiteral("2. Enter any forced ventilation here:\r\n"
                                             "The units are CFM (usually 0)"));
    cmbInfiltVent = &rt.rLoadCmb(pIn, sVent);
    cmbInfiltVent->SetHelpContextID(10);
    // Entries are held to whole numbers by the entry rule. 0, 50 and 100 are offered as the list
    // items.
    EntryRule::SetRange(*cmbInfiltVent,
                        EntryRange::Whole32(QStringLiteral("The forced ventilation")));
    for (const char* s : {"0", "50", "100"})
        cmbInfiltVent->AddItem(QString::fromLatin1(s));

    const QString sSuggest = QStringLiteral("InfiltACHSuggest");
    lblInfiltSuggest = &rt.rLoadLbl(pIn, sSuggest);
    // The box has an empty caption because it is only the background for the plain and
    // suggested-value labels placed over it.
    lblInfiltSuggest->SetCaption(QString());

    // The sentences lie on the yellow box: sized to their text, no border, transparent.
    plat::Label& plainTemplate = arCtx.rMain.lblPlain().Design();
    // The template is changed before the four plain labels are loaded and restored at the end of
    // this method. Only labels loaded in between auto-size.
    plainTemplate.SetAutoSize(true);
    plainTemplate.SetBorderStyle(plat::vbBSNone);
    plainTemplate.SetBackStyle(plat::vbTransparent);
    lblInfiltFloorArea = &rt.rLoadLblPlain(pIn, sSuggest);
    // No caption yet: ShowFloorArea supplies the floor-area sentence.
    lblInfiltFloorArea->SetAlignment(plat::vbLeftJustify);
    lblInfiltRecommend = &rt.rLoadLblPlain(pIn, sSuggest);
    lblInfiltRecommend->SetCaption(
        QStringLiteral("    the recommendations for infiltration Air Changes per Hour (ACH) are:"));
    lblInfiltSummerCap = &rt.rLoadLblPlain(pIn, sSuggest);
    lblInfiltSummerCap->SetCaption(QStringLiteral("Summer:  "));
    lblInfiltWinterCap = &rt.rLoadLblPlain(pIn, sSuggest);
    lblInfiltWinterCap->SetCaption(QStringLiteral("Winter:  "));

    // No captions are set here. DrawControls right-aligns these labels by whatever width they have
    // when it runs.
    lblInfiltSummerSug = &rt.rLoadLblSug(pIn, sSuggest);
    lblInfiltWinterSug = &rt.rLoadLblSug(pIn, sSuggest);

    lstInfiltACHSelect = &rt.rLoadCtl(pIn, QStringLiteral("LstInfiltACHSelect"));
    // The item data 1 and 2 tell the automatic choice from the manual one.
    SimpleCombo::Fill(
        *lstInfiltACHSelect,
        {{QStringLiteral("Automatically use the recommended ACH values"), 1},
         {QStringLiteral("Manually enter ACH values, overriding the recommendations"), 2}});
    rt.SetHeight(*lstInfiltACHSelect);

    const QString sActual = QStringLiteral("InfiltActualACH");
    // Wide enough for "000.000" plus two spaces: three whole digits and three decimals with a
    // margin.
    const float boxWidth = arCtx.rMain.TextWidth(QStringLiteral("000.000  "));
    txtInfiltWinterACH = &rt.rLoadtxt3DRt(pIn, sActual);
    txtInfiltSummerACH = &rt.rLoadtxt3DRt(pIn, sActual);
    for (plat::TextBox* p : {txtInfiltWinterACH, txtInfiltSummerACH}) {
        p->SetHelpContextID(12);
        // Each box's range message names the season of the box it is on.
        EntryRule::SetRange(*p, EntryRange::Single(p == txtInfiltWinterACH
                                                       ? QStringLiteral("The winter air changes")
                                                       : QStringLiteral("The summer air changes")));
        // 1.2 H, the same height given to the captions below, so each box and its caption share
        // one row.
        p->SetHeight(1.2f * H);
        p->SetWidth(boxWidth);
    }
    lblInfiltSummerACH = &rt.rLoadLbl(pIn, sActual);
    lblInfiltSummerACH->SetCaption(QStringLiteral("Override summer ACH:  "));
    lblInfiltWinterACH = &rt.rLoadLbl(pIn, sActual);
    lblInfiltWinterACH->SetCaption(QStringLiteral("Override winter ACH:  "));
    for (plat::Label* p : {lblInfiltSummerACH, lblInfiltWinterACH}) {
        p->SetAlignment(plat::vbRightJustify);
        p->SetHeight(1.2f * H);
    }

    // Later plain labels take a fixed size again; border and background stay as set.
    plainTemplate.SetAutoSize(false);
    plainTemplate.SetHeight(H);
}

void CInfiltPanel::DrawControls(PanelContextR& arCtx) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t H = arCtx.H;
    const int32_t x2 = X(f, 2);
    // A "Low" screen's frame is too narrow for the tightness rows at 52 percent: there the
    // list takes 2 percent from the ventilation column.
    const bool bLow = CRunTimeUI::sGetScreenRes() == QLatin1String("Low");
    // Example with a frame 10000 wide: x2 = 200, x52 = 5200, x42 = 4200, the right column starts
    // at 5600 and ends at 9800, which is x98. On "Low", 5400 and 4000 give a start of 5800 and
    // still end at 9800.
    const int32_t x52 = X(f, bLow ? 54 : 52);
    const int32_t x42 = X(f, bLow ? 40 : 42);
    const int32_t x98 = X(f, 98);
    const int32_t y10 = Y(f, 10);
    const int32_t lRightColumn = x2 + x52 + x2;

    rLstInfiltTightness->Move(static_cast<float>(x2), static_cast<float>(y10),
                              static_cast<float>(x52));
    lblInfiltVent->Move(static_cast<float>(lRightColumn), static_cast<float>(y10),
                        static_cast<float>(x42), static_cast<float>(2 * H));
    cmbInfiltVent->Move(static_cast<float>(lRightColumn), static_cast<float>(y10 + 2 * H),
                        static_cast<float>(x42));

    // The suggestion box starts one text row below the tightness list.
    const int32_t T = rLstInfiltTightness->lBottom() + H;
    // With kSuggestInset 100, the three rows inside sit at T+100, T+100+H and T+100+2H. The last
    // one ends at T+100+3H, within the box's 4 H when H exceeds 100.
    lblInfiltSuggest->Move(static_cast<float>(x2), static_cast<float>(T),
                           static_cast<float>(x98 - x2), static_cast<float>(4 * H));
    lblInfiltFloorArea->Move(static_cast<float>(2 * x2), static_cast<float>(T + kSuggestInset));
    lblInfiltRecommend->Move(static_cast<float>(2 * x2), static_cast<float>(T + kSuggestInset + H));

    // Each recommended value ends at its column's right edge, its caption just before it.
    const auto T3 = static_cast<float>(T + kSuggestInset + 2 * H);
    // Example: a value 400 wide with a right edge of 5400 lands at 5000. Its caption then ends
    // exactly at 5000.
    const auto PlaceRightAligned = [T3](plat::Label& arValue, plat::Label& arCaption,
                                        float afRight) {
        arValue.Move(afRight - arValue.Width(), T3);
        arCaption.Move(arValue.Left() - arCaption.Width(), T3);
    };
    // Summer values end at the left column's right edge. Winter values end 2 percent short of x98.
    PlaceRightAligned(*lblInfiltSummerSug, *lblInfiltSummerCap, static_cast<float>(x2 + x52));
    PlaceRightAligned(*lblInfiltWinterSug, *lblInfiltWinterCap, static_cast<float>(x98 - x2));

    const float T4 = lblInfiltSuggest->Top() + lblInfiltSuggest->Height();
    // The selector sits right under the box. Its height was set at load by rt.SetHeight.
    lstInfiltACHSelect->Move(static_cast<float>(x2), T4, static_cast<float>(x98 - x2));

    const float T5 = T4 + lstInfiltACHSelect->Height();
    // The caption runs from x2 and stops kCaptionGap short of the box, which is right-aligned to
    // x2 + x52.
    lblInfiltSummerACH->Move(static_cast<float>(x2), T5,
                             static_cast<float>(x52) - txtInfiltSummerACH->Width() - kCaptionGap);
    txtInfiltSummerACH->Move(static_cast<float>(x2 + x52) - txtInfiltSummerACH->Width(), T5);
    // The winter box ends at x98, the right column's right edge in both screen modes.
    txtInfiltWinterACH->Move(static_cast<float>(x98) - txtInfiltWinterACH->Width(), T5);
    // This ends at lRightColumn + x42 - box width - 50, which is x98 - box width - 50: 50 twips
    // short of the winter box.
    lblInfiltWinterACH->Move(static_cast<float>(lRightColumn), T5,
                             static_cast<float>(x42) - txtInfiltWinterACH->Width() - kCaptionGap);
}

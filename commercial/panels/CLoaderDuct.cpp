/*
 * Builds and lays out the Duct panel as a table: one step label, four column heads, four rows of
 * four combos, and a transparent, borderless plain label behind each column. LoadControls fixes
 * the head widths and heights and gives the combos in each column the width of their head.
 * DrawControls derives the column positions from those widths and stretches only the location
 * column to fill the space left over.
 */
#include "commercial/panels/CLoaderDuct.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "platform/widgets/ComboBox.h"
#include "ui/CCleaner.h"
#include "ui/frmMain.h"
#include "ui/SimpleCombo.h"

using namespace LoaderTools;

namespace {

// A column head 1.3 times as wide as its caption needs, keeping the caption's height.
void WidenHead(plat::Label& arHead) {
    // Auto-size on then off sets the label to its caption's size and fixes it; the width is then
    // scaled, so a 1000-wide caption gives a 1300-wide head.
    arHead.SetAutoSize(true);
    arHead.SetAutoSize(false);
    arHead.SetWidth(static_cast<float>(1.3 * plat::lCLng(arHead.Width())));
}

} // namespace

void CLoaderDuct::LoadControls(PanelContextC& arCtx) {
    PanelControls::Duct& c = arCtx.rControls.duct;
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    c.lblStep = &Step(arCtx, "Duct",
                      QStringLiteral("Select the percentage of duct in each location, if there is "
                                     "a heat transfer."));
    // The step label is one label height tall.
    c.lblStep->SetHeight(static_cast<float>(arCtx.H));
    // On a low-resolution screen the head goes on two lines.
    const bool bLow = CRunTimeUI::sGetScreenRes() == QLatin1String("Low");
    c.lblSorR =
        &Step(arCtx, "DuctSorR",
              bLow ? QStringLiteral("Supply or\r\nReturn") : QStringLiteral("Supply or Return"));
    c.lblPerc = &Step(arCtx, "DuctPerc", QStringLiteral("Percentage"));
    c.lblLoc = &Step(arCtx, "DuctLoc", QStringLiteral("Location of this portion of duct"));
    c.lblInsul = &Step(arCtx, "DuctInsul", QStringLiteral("Insulation"));
    WidenHead(*c.lblSorR);
    // The height is read after the Supply or Return head is sized (two lines on a low-resolution
    // screen) and given to the other heads, so every head shares it.
    const float fHeadHeight = c.lblSorR->Height();
    WidenHead(*c.lblPerc);
    WidenHead(*c.lblInsul);
    for (plat::Label* p : {c.lblPerc, c.lblLoc, c.lblInsul})
        p->SetHeight(fHeadHeight);

    // Four rows; the row index, as " 0" to " 3", is the data field of each row's percentage and
    // supply-or-return combos.
    for (size_t r = 0; r < 4; ++r) {
        const QString sRow = QStringLiteral(" ") + QString::number(r);
        plat::ComboBox& perc = ui.rLoadCmbS2(pFrame, QStringLiteral("DuctPerc"));
        plat::ComboBox& sorr = ui.rLoadCmbS2(pFrame, QStringLiteral("DuctSorR"));
        plat::ComboBox& loc = ui.rLoadCmbS2(pFrame, QStringLiteral("DuctLoc"));
        plat::ComboBox& insul = ui.rLoadCmbS2(pFrame, QStringLiteral("DuctInsul"));
        Fill(arCtx.rCalc.rDucts(), perc);
        Fill(arCtx.rCalc.rDucts(), loc);
        Fill(arCtx.rCalc.rDucts(), insul);
        // A blank first entry with value 0, then Supply as 1 and Return as 2.
        SimpleCombo::Fill(
            sorr, {{QString(), 0}, {QStringLiteral("Supply"), 1}, {QStringLiteral("Return"), 2}});
        perc.SetHelpContextID(enInputWhole);
        perc.SetDataField(sRow);
        sorr.SetDataField(sRow);
        // Each combo takes its head's width; the location combos get theirs in DrawControls from
        // the stretched head.
        perc.SetWidth(c.lblPerc->Width());
        sorr.SetWidth(c.lblSorR->Width());
        insul.SetWidth(c.lblInsul->Width());
        c.cmbPerc[r] = &perc;
        c.cmbSorR[r] = &sorr;
        c.cmbLoc[r] = &loc;
        c.cmbInsul[r] = &insul;
    }

    // The plain-label template is cleared to an empty, transparent, borderless label before the
    // four column areas are loaded.
    plat::Label& tmpl = arCtx.rMain.lblPlain().Design();
    tmpl.SetCaption(QString());
    tmpl.SetBackStyle(plat::vbTransparent);
    tmpl.SetBorderStyle(plat::vbBSNone);
    c.lblPercArea = &ui.rLoadLblPlain(pFrame, QStringLiteral("DuctPerc"));
    c.lblSorRArea = &ui.rLoadLblPlain(pFrame, QStringLiteral("DuctSorR"));
    c.lblLocArea = &ui.rLoadLblPlain(pFrame, QStringLiteral("DuctLoc"));
    c.lblInsulArea = &ui.rLoadLblPlain(pFrame, QStringLiteral("DuctInsul"));
}

void CLoaderDuct::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Duct& c = arCtx.rControls.duct;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t lh = arCtx.H;
    const int32_t left = X(f, 2);
    const int32_t right = X(f, 98);
    const int32_t gx = X(f, 1);
    const int32_t top = Y(f, 8);
    const int32_t gy = Y(f, 4);

    const int32_t x0 = left;
    // Columns run left to right (percentage, supply or return, location), each after the previous
    // head plus a 1% gap; insulation is right-aligned at 98%.
    const int32_t x1 = lTwips(left + c.lblPerc->Width() + gx);
    const int32_t x2 = lTwips(x1 + c.lblSorR->Width() + gx);
    const int32_t x3 = lTwips(right - c.lblInsul->Width());
    // On a frame too narrow the location column keeps its width and the columns overlap.
    if (x3 - x2 - gx > 0)
        c.lblLoc->SetWidth(static_cast<float>(x3 - x2 - gx));

    Place(*c.lblStep, left, top, right - left);
    Place(*c.lblPerc, x0, top + lh);
    Place(*c.lblSorR, x1, top + lh);
    Place(*c.lblLoc, x2, top + lh);
    Place(*c.lblInsul, x3, top + lh);
    // The first row starts one gap below the heads, whose height LoadControls evened out.
    double y = lTwips(top + lh + c.lblPerc->Height() + gy);
    for (size_t r = 0; r < 4; ++r) {
        Place(*c.cmbPerc[r], x0, y);
        Place(*c.cmbSorR[r], x1, y);
        Place(*c.cmbLoc[r], x2, y, c.lblLoc->Width());
        Place(*c.cmbInsul[r], x3, y);
        // Each row steps down by its percentage combo's height plus the gap.
        y = lTwips(y + c.cmbPerc[r]->Height() + gy);
    }
    // The column areas reach half the horizontal gap past each side of their head.
    const int32_t h = lTwips(gx / 2.0);
    // Each area runs from its head's top, for a height equal to the fourth row's percentage combo
    // top.
    const double dHeight = c.cmbPerc[3]->Top();
    const std::pair<plat::Label*, plat::Label*> areas[] = {{c.lblPercArea, c.lblPerc},
                                                           {c.lblSorRArea, c.lblSorR},
                                                           {c.lblLocArea, c.lblLoc},
                                                           {c.lblInsulArea, c.lblInsul}};
    for (const auto& [pArea, pHead] : areas)
        Place(*pArea, pHead->Left() - h, pHead->Top(), pHead->Width() + 2 * h, dHeight);
}

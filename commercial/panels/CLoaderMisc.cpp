/*
 * Builds the miscellaneous cooling-loads panel. It has headings, three rows of quantity × item =
 * sensible and latent load, a row of other loads typed directly, and a ruled totals line.
 * LoadControls creates the controls and records them in the Misc part of PanelControls.
 * DrawControls then places them, and it reads the sign and totals labels' widths, which exist only
 * after loading. The item lists are filled from the calculation's miscellaneous items.
 */
#include "commercial/panels/CLoaderMisc.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/PanelHandlers.h"

using namespace LoaderTools;

namespace {

// Loads a plain label onto the panel's frame with the given tag. It takes the current look of the
// shared plain-label design.
plat::Label& MiscPlain(PanelContextC& arCtx, const char* asTag) {
    return arCtx.rRunTimeUI.rLoadLblPlain(&arCtx.rFrame, QString::fromLatin1(asTag));
}

} // namespace

void CLoaderMisc::LoadControls(PanelContextC& arCtx) {
    PanelControls::Misc& c = arCtx.rControls.misc;
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    const int32_t L = arCtx.H;
    // Every step label made below is exactly one row high.
    arCtx.rMain.lblStep().Design().SetHeight(static_cast<float>(L));

    c.lblTitle = &Step(arCtx, "Misc", QStringLiteral("Enter miscellaneous cooling loads."));
    c.lblLoadHead = &Step(arCtx, "MiscLoad", QStringLiteral("Load (BTUH)"));
    c.lblQuantity = &Step(arCtx, "MiscQuantity", QStringLiteral("Quantity"));
    c.lblItem = &Step(arCtx, "MiscItem", QStringLiteral("Item"));
    c.lblSensible = &Step(arCtx, "MiscLoad", QStringLiteral("Sensible"));
    c.lblLatent = &Step(arCtx, "MiscLoad", QStringLiteral("Latent"));
    c.lblOther =
        &Step(arCtx, "MiscOther", QStringLiteral("Enter any other cooling loads here -->"));
    c.lblTotals = &Step(arCtx, "MiscTotals", QStringLiteral("  Totals (BTUH)  "));
    // The totals caption sizes itself to its text, because DrawControls right-aligns it to the
    // item column using its width.
    c.lblTotals->SetAutoSize(true);

    // The column areas: transparent, so the column's help shows over its gaps too.
    for (plat::Label** pp : {&c.lblQuantityArea, &c.lblItemArea}) {
        *pp = &MiscPlain(arCtx, pp == &c.lblQuantityArea ? "MiscQuantity" : "MiscItem");
        (*pp)->SetCaption(QString());
        (*pp)->SetBackStyle(plat::vbTransparent);
        (*pp)->SetBorderStyle(plat::vbBSNone);
    }

    plat::Label& tmpl = arCtx.rMain.lblPlain().Design();
    for (size_t r = 0; r < 3; ++r) {
        const QString sRow = QStringLiteral(" ") + QString::number(r);
        plat::ComboBox& quantity = ui.rLoadCmb(pFrame, QStringLiteral("MiscQuantity"));
        for (const char* s : {".5", "1", "2", "3"})
            quantity.AddItem(QString::fromLatin1(s));
        quantity.SetHelpContextID(enInputDecimal);
        // Stored in tenths in a 32-bit slot.
        EntryRule::SetRange(quantity,
                            EntryRange::WholeThroughSingle(QStringLiteral("The quantity"), 10));
        NeedsHandler(quantity, PanelEvent::ComboLeave); // its shown form when left
        quantity.SetDataField(sRow);
        c.cmbQuantity[r] = &quantity;
        c.lblTimes[r] = &Sign(arCtx, "", "X");
        // This sorted combo is loaded without a tag, so its tag is set here and it is filled after
        // that.
        plat::ComboBox& item = ui.rLoadCmbS2Sorted(pFrame);
        item.SetTag(QStringLiteral("MiscItem"));
        Fill(arCtx.rCalc.rMisc(), item);
        item.SetDataField(sRow);
        c.cmbItem[r] = &item;
        c.lblEquals[r] = &Sign(arCtx, "", "=");
        // The load cells: boxed, right-aligned numbers one label high.
        tmpl.SetBackStyle(plat::vbOpaque);
        tmpl.SetBorderStyle(plat::vbFixedSingle);
        tmpl.SetAlignment(plat::vbRightJustify);
        tmpl.SetCaption(QString());
        tmpl.SetHeight(static_cast<float>(L));
        tmpl.SetAutoSize(false);
        c.lblSensibleCell[r] = &MiscPlain(arCtx, "MiscLoad");
        c.lblLatentCell[r] = &MiscPlain(arCtx, "MiscLoad");
        // The live rows find a row's loads by its row number.
        c.lblSensibleCell[r]->SetDataField(sRow);
        c.lblLatentCell[r]->SetDataField(sRow);
    }
    c.txtOtherSensible = &ui.rLoadtxt3DRt(pFrame, QStringLiteral("MiscOtherSensible"));
    c.txtOtherLatent = &ui.rLoadtxt3DRt(pFrame, QStringLiteral("MiscOtherLatent"));
    EntryRule::SetRange(*c.txtOtherSensible,
                        EntryRange::Whole32(QStringLiteral("The other sensible load")));
    EntryRule::SetRange(*c.txtOtherLatent,
                        EntryRange::Whole32(QStringLiteral("The other latent load")));
    for (plat::TextBox* p : {c.txtOtherSensible, c.txtOtherLatent}) {
        p->SetHeight(static_cast<float>(L));
        p->SetHelpContextID(enInputWhole);
        NeedsHandler(*p, PanelEvent::BoxChange); // the totals follow
    }
    c.linRule = &ui.rLoadLine(pFrame);
    // The totals are loaded after the template was set to boxed, right-aligned and one row high,
    // so they match the load cells.
    c.lblTotalSensible = &MiscPlain(arCtx, "MiscTotals");
    c.lblTotalLatent = &MiscPlain(arCtx, "MiscTotals");
}

void CLoaderMisc::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Misc& c = arCtx.rControls.misc;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t lblHt = arCtx.H;
    const int32_t m = X(f, 3);
    const int32_t q = X(f, 15);
    const int32_t it = X(f, 45);
    const int32_t ld = X(f, 12);
    const int32_t g = X(f, 1);
    const int32_t t = Y(f, 8);
    const int32_t rg = Y(f, 4);

    // The columns follow the signs' own widths.
    const int32_t xX = m + q + g;
    const int32_t xi = lTwips(xX + c.lblTimes[0]->Width() + g);
    const int32_t xe = xi + it + g;
    const int32_t xs = lTwips(xe + c.lblEquals[0]->Width() + g);
    const int32_t xt = xs + ld + g;

    // The title spans from the margin to the end of the item column.
    Place(*c.lblTitle, m, t, xi + it - m);
    // The "Load" heading spans both load columns and the gap between them.
    Place(*c.lblLoadHead, xs, t, 2 * ld + g);
    const int32_t y1 = t + lblHt;
    Place(*c.lblQuantity, m, y1, q);
    Place(*c.lblItem, xi, y1, it);
    Place(*c.lblSensible, xs, y1, ld);
    Place(*c.lblLatent, xt, y1, ld);

    // Each load cell is moved down by the amount the "=" label is taller than the item combo, so
    // that it lines up with the sign.
    const int32_t dy = lTwips(c.lblEquals[0]->Height() - c.cmbItem[0]->Height());
    // The first row starts one label below the column heads, plus half a row gap.
    double y = lTwips(y1 + lblHt + 0.5 * rg);
    for (size_t r = 0; r < 3; ++r) {
        Place(*c.cmbQuantity[r], m, y, q);
        Place(*c.lblTimes[r], xX, y);
        Place(*c.cmbItem[r], xi, y, it);
        Place(*c.lblEquals[r], xe, y);
        Place(*c.lblSensibleCell[r], xs, y + dy, ld);
        Place(*c.lblLatentCell[r], xt, y + dy, ld);
        // Rows advance by row 0's quantity combo height plus a row gap.
        y = lTwips(y + c.cmbQuantity[0]->Height() + rg);
    }
    // The other-loads row sits where a fourth row would start.
    const double yo = y;
    // Each column area starts at the column heads, ends at the top of the other-loads row, and
    // reaches half a gap past its column on each side.
    Place(*c.lblQuantityArea, m - g / 2.0, c.lblQuantity->Top(), q + g, yo - c.lblQuantity->Top());
    Place(*c.lblItemArea, xi - g / 2.0, c.lblQuantity->Top(), it + g, yo - c.lblQuantity->Top());
    Place(*c.lblOther, xi, yo, it);
    Place(*c.txtOtherSensible, xs, yo, ld);
    Place(*c.txtOtherLatent, xt, yo, ld);
    // The rule is one row gap plus a label height below the top of the other-loads row. It runs
    // from the sensible column to the latent box's right edge.
    const double yl = yo + rg + lblHt;
    c.linRule->SetEnds(static_cast<float>(xs), static_cast<float>(yl),
                       c.txtOtherLatent->Left() + c.txtOtherLatent->Width(),
                       static_cast<float>(yl));
    const int32_t yT = lTwips(yl + 0.6 * rg);
    // The autosized totals caption ends at the item column's right edge.
    Place(*c.lblTotals, xi + it - c.lblTotals->Width(), yT);
    Place(*c.lblTotalSensible, xs, yT, ld);
    Place(*c.lblTotalLatent, xt, yT, ld);
}

/*
 * Builds the lights panel: five column heads and three rows of type, watts, bulbs and fixtures,
 * each row ending in its load, then a rule and the total. LoadControls records every control in
 * the Lights part of PanelControls, by row index. DrawControls reads those controls back and
 * places them, so it must run after LoadControls. Columns are laid out left to right, and each
 * column's left edge depends on the width of the "X" or "=" sign label before it.
 */
#include "commercial/panels/CLoaderLights.h"

#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"
#include "ui/PanelHandlers.h"
#include "ui/SimpleCombo.h"

using namespace LoaderTools;

void CLoaderLights::LoadControls(PanelContextC& arCtx) {
    PanelControls::Lights& c = arCtx.rControls.lights;
    CRunTimeUI& ui = arCtx.rRunTimeUI;
    plat::Frame* pFrame = &arCtx.rFrame;
    const int32_t L = arCtx.H;

    // New plain labels copy this look: the row loads and the total are boxed numbers.
    plat::Label& tmpl = arCtx.rMain.lblPlain().Design();
    tmpl.SetBackStyle(plat::vbOpaque);
    tmpl.SetBorderStyle(plat::vbFixedSingle);
    tmpl.SetAlignment(plat::vbRightJustify);
    tmpl.SetCaption(QString());

    const std::pair<const char*, const char*> heads[] = {
        {"LightsType", "Type of Light"},          {"LightsWattsPer", "Watts per\r\nbulb"},
        {"LightsBulbs", "Bulbs per\r\nfixture"},  {"LightsFixtures", "Number of\r\nFixtures"},
        {"LightsBTUHRowTotal", "Load\r\n(BTUH)"},
    };
    for (size_t i = 0; i < c.lblHead.size(); ++i) {
        c.lblHead[i] = &Step(arCtx, heads[i].first, QString::fromLatin1(heads[i].second));
        // Heads are two rows high because most captions hold a CR LF line break.
        c.lblHead[i]->SetHeight(static_cast<float>(2 * L));
    }

    for (size_t r = 0; r < 3; ++r) {
        // The row tag is a space and the row number, " 0" to " 2". It goes into the data field of
        // every input and load label in the row.
        const QString sRow = QStringLiteral(" ") + QString::number(r);
        c.lblTimes1[r] = &Sign(arCtx, "LightsBTUHRowTotal", "X");
        c.lblTimes2[r] = &Sign(arCtx, "LightsBTUHRowTotal", "X");
        c.lblEquals[r] = &Sign(arCtx, "LightsBTUHRowTotal", "=");
        plat::ComboBox& type = ui.rLoadCmbS2(pFrame, QStringLiteral("LightsType"));
        // The empty first item, with data 0, lets a row have no light type.
        SimpleCombo::Fill(type, {{QString(), 0},
                                 {QStringLiteral("Incandescent"), 1},
                                 {QStringLiteral("Fluorescent"), 2}});
        plat::ComboBox& watts = ui.rLoadCmb(pFrame, QStringLiteral("LightsWattsPer"));
        SimpleCombo::Fill(watts, {{QStringLiteral("40"), 40},
                                  {QStringLiteral("60"), 60},
                                  {QStringLiteral("100"), 100},
                                  {QStringLiteral("150"), 150}});
        plat::ComboBox& bulbs = ui.rLoadCmb(pFrame, QStringLiteral("LightsBulbs"));
        SimpleCombo::Fill(bulbs, {{QStringLiteral("1"), 1},
                                  {QStringLiteral("2"), 2},
                                  {QStringLiteral("4"), 4},
                                  {QStringLiteral("8"), 8}});
        plat::TextBox& fixtures = ui.rLoadtxt3DRt(pFrame, QStringLiteral("LightsFixtures"));
        // The watts and bulbs take their shown form when left; the fixtures work out the row.
        NeedsHandler(watts, PanelEvent::ComboLeave);
        NeedsHandler(bulbs, PanelEvent::ComboLeave);
        NeedsHandler(fixtures, PanelEvent::BoxChange);
        // The fixtures box is given a combo's height so that it lines up with the combos in its
        // row. Once row 0's bulbs combo is recorded, its height is used; until then, this row's
        // own combo is used.
        fixtures.SetHeight(c.cmbBulbs[0] ? c.cmbBulbs[0]->Height() : bulbs.Height());
        // Whole numbers, each stored in a 32-bit slot.
        for (plat::Control* p : std::initializer_list<plat::Control*>{&watts, &bulbs, &fixtures})
            p->SetHelpContextID(enInputWhole);
        EntryRule::SetRange(watts, EntryRange::Whole32(QStringLiteral("The watts per bulb")));
        EntryRule::SetRange(bulbs, EntryRange::Whole32(QStringLiteral("The bulbs per fixture")));
        EntryRule::SetRange(fixtures,
                            EntryRange::Whole32(QStringLiteral("The number of fixtures")));
        for (plat::Control* p :
             std::initializer_list<plat::Control*>{&type, &watts, &bulbs, &fixtures})
            p->SetDataField(sRow);
        // The row loads and totals keep the sizes they are given.
        tmpl.SetAutoSize(false);
        plat::Label& load = ui.rLoadLblPlain(pFrame, QStringLiteral("LightsBTUHRowTotal"));
        load.SetHeight(static_cast<float>(L));
        // The live rows find a row's load by its row number.
        load.SetDataField(sRow);
        c.cmbType[r] = &type;
        c.cmbWatts[r] = &watts;
        c.cmbBulbs[r] = &bulbs;
        c.txtFixtures[r] = &fixtures;
        c.lblLoad[r] = &load;
    }
    c.lblTotalCaption = &Step(arCtx, "LightsTotalBTUH", QStringLiteral("Total BTUH"));
    c.lblTotalCaption->SetHeight(static_cast<float>(L));
    c.linSum = &ui.rLoadLine(pFrame);
    c.linSum->SetVisible(true);
    // Loaded after the template's autosize was turned off, so the total also keeps height L.
    c.lblTotal = &ui.rLoadLblPlain(pFrame, QStringLiteral("LightsTotalBTUH"));
    c.lblTotal->SetHeight(static_cast<float>(L));
    c.lblWattsArea = &HelpArea(arCtx, "LightsWattsPer");
    c.lblBulbsArea = &HelpArea(arCtx, "LightsBulbs");
}

void CLoaderLights::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Lights& c = arCtx.rControls.lights;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t left = X(f, 3);
    const int32_t top = Y(f, 8);
    const int32_t R = Y(f, 4);
    const int32_t S = X(f, 1);
    const int32_t WT = X(f, 20);
    const int32_t W = X(f, 15);
    // Each sign one gap after its column and the next column one gap after the sign.
    const double Sx = c.lblTimes1[0]->Width();
    const double Se = c.lblEquals[0]->Width();
    const int32_t WL = left + WT + S;
    // Each column starts after the previous column's width, a gap, the sign and another gap. With
    // WL 2400, W 1500, S 100 and a sign 150 wide, the sign sits at 4000 and BL is 4250.
    const int32_t BL = lTwips(Sx + WL + W + 2 * S);
    const int32_t FL = lTwips(Sx + BL + W + 2 * S);
    // The load column follows the "=" sign, so its offset uses Se in place of Sx.
    const int32_t LL = lTwips(Se + FL + W + 2 * S);

    Place(*c.lblHead[0], left, top, WT);
    Place(*c.lblHead[1], WL, top, W);
    Place(*c.lblHead[2], BL, top, W);
    Place(*c.lblHead[3], FL, top, W);
    Place(*c.lblHead[4], LL, top, W);
    // Rows start one gap below the heads, using the height of head 0.
    double t = lTwips(c.lblHead[0]->Height() + top + R);
    // Each load label is moved down by the amount the "=" label is taller than the fixtures box.
    // If the "=" label is shorter, d is negative and the load label moves up.
    const int32_t d = lTwips(c.lblEquals[0]->Height() - c.txtFixtures[0]->Height());
    for (size_t r = 0; r < 3; ++r) {
        Place(*c.cmbType[r], left, t, WT);
        Place(*c.cmbWatts[r], WL, t, W);
        Place(*c.lblTimes1[r], WL + W + S, t);
        Place(*c.cmbBulbs[r], BL, t, W);
        Place(*c.lblTimes2[r], BL + W + S, t);
        Place(*c.txtFixtures[r], FL, t, W);
        Place(*c.lblEquals[r], FL + W + S, t);
        Place(*c.lblLoad[r], LL, t + d, W);
        // Every row advances by row 0's type combo height plus a gap, so the three rows are evenly
        // spaced.
        t = lTwips(c.cmbType[0]->Height() + t + R);
    }
    // The help areas reach from half a gap above the head to half a gap below row 2.
    auto area = [&](plat::Label& arArea, const plat::Label& arHead, const plat::Control& arLast) {
        // Each help area is also half a gap wider than its head on each side, for a total width of
        // the head's width plus S.
        Place(arArea, arHead.Left() - S / 2.0, arHead.Top() - R / 2.0, arHead.Width() + S,
              arLast.Top() + arLast.Height() + R - arHead.Top());
    };
    area(*c.lblWattsArea, *c.lblHead[1], *c.cmbWatts[2]);
    area(*c.lblBulbsArea, *c.lblHead[2], *c.cmbBulbs[2]);
    // The rule sits half a gap below the last row's load and is exactly as wide as the load
    // column.
    const double y = lTwips(c.lblLoad[2]->Top() + c.lblLoad[2]->Height() + R / 2.0);
    c.linSum->SetEnds(static_cast<float>(LL), static_cast<float>(y),
                      static_cast<float>(LL + c.lblLoad[0]->Width()), static_cast<float>(y));
    // ZOrder(0) brings the rule in front of the controls around it.
    c.linSum->ZOrder(0);
    // The total row starts half a gap below the rule. Its caption sits under the fixtures column
    // and its value under the load column.
    t = lTwips(R / 2.0 + y);
    Place(*c.lblTotalCaption, FL, t, W);
    Place(*c.lblTotal, LL, t, W);
}

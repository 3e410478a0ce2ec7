/*
 * Builds and lays out the Door panel. LoadControls creates the quantity and openings-per-hour
 * combos (each with a help-area label), the type, construction and storm-door lists, and their
 * step labels, and keeps them all in arCtx.rControls.door. DrawControls places them in two columns
 * and sets the fifth step's wrapped caption, which LoadControls leaves empty.
 */
#include "commercial/panels/CLoaderDoor.h"

#include "commercial/calc/CCalcC.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "platform/widgets/ComboBox.h"
#include "ui/CCleaner.h"
#include "ui/EntryRule.h"

using namespace LoaderTools;

namespace {

// An editable combo of whole numbers, stored in a 16-bit slot: a key that would take it
// past 32,767 is refused as typed.
plat::ComboBox& NumberCombo(PanelContextC& arCtx, const char* asTag, const QString& asName,
                            std::initializer_list<int> aItems) {
    // The combo is loaded into the panel frame and filled with the given numbers as its dropdown
    // choices.
    plat::ComboBox& cmb = arCtx.rRunTimeUI.rLoadCmb(&arCtx.rFrame, QString::fromLatin1(asTag));
    for (int i : aItems)
        cmb.AddItem(QString::number(i));
    cmb.SetHelpContextID(enInputWhole);
    EntryRule::SetRange(cmb, EntryRange::Whole16(asName, false));
    return cmb;
}

} // namespace

void CLoaderDoor::LoadControls(PanelContextC& arCtx) {
    PanelControls::Door& c = arCtx.rControls.door;
    const int32_t L = arCtx.H;
    c.lblStep[0] = &Step(arCtx, "DoorQ", QStringLiteral("1. Enter number of doors of this type."));
    c.cmbQ = &NumberCombo(arCtx, "DoorQ", QStringLiteral("The number of doors"),
                          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // A help-area label carrying the combo's tag; DrawControls sizes it to surround the combo.
    c.lblQArea = &HelpArea(arCtx, "DoorQ");
    c.lblStep[1] = &Step(arCtx, "LstDoorType", QStringLiteral("2. Select the door type."));
    c.lstType = &List(arCtx, "LstDoorType");
    Fill(arCtx.rCalc.rDoors(), *c.lstType, int16_t{0});
    arCtx.rRunTimeUI.SetHeight(*c.lstType);
    c.lblStep[2] =
        &Step(arCtx, "LstDoorConstr", QStringLiteral("3. Select the door construction."));
    c.lstConstr = &List(arCtx, "LstDoorConstr");
    // The construction list is given a fixed height of five label heights and the storm list
    // three, rather than the runtime sizing applied to the type list.
    c.lstConstr->SetHeight(static_cast<float>(5 * L));
    c.lblStep[3] = &Step(arCtx, "LstDoorStorm", QStringLiteral("4. Select the type of storm door"));
    c.lstStorm = &List(arCtx, "LstDoorStorm");
    c.lstStorm->SetHeight(static_cast<float>(3 * L));
    c.lblStep[4] = &Step(arCtx, "DoorQOpens", QString());
    c.cmbOpens = &NumberCombo(arCtx, "DoorQOpens", QStringLiteral("The openings per hour"),
                              {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50});
    c.lblOpensArea = &HelpArea(arCtx, "DoorQOpens");
}

void CLoaderDoor::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Door& c = arCtx.rControls.door;
    const plat::Frame& f = arCtx.rFrame;
    const int32_t L = arCtx.H;
    const int32_t g = Y(f, 5);
    const int32_t w = X(f, 46);
    // The right column starts at 97% minus 46%, so the columns span 3–49% and 51–97%.
    const int32_t c2 = X(f, 97) - X(f, 46);
    const int32_t left = X(f, 3);
    const int32_t top = Y(f, 5);
    const double dHalf = g / 2.0;

    Place(*c.lblStep[0], left, top, w, L);
    Place(*c.cmbQ, left, top + L, w);
    // The help area reaches half a gap past each side of the combo and a full gap above and below
    // the label-height band. For example, g = 200 and L = 250 put its top 50 below top and make it
    // 650 high.
    Place(*c.lblQArea, left - dHalf, top + L - g, w + g, L + 2 * g);
    const int32_t r1 = lBottom(*c.cmbQ) + g;
    Place(*c.lblStep[1], left, r1, w, L);
    Place(*c.lstType, left, r1 + L, w);
    Place(*c.lblStep[2], c2, c.lblStep[0]->Top(), w, L);
    Place(*c.lstConstr, c2, c.lblStep[0]->Top() + L, w);
    const int32_t r2 = lBottom(*c.lstConstr) + g;
    Place(*c.lblStep[3], c2, r2, w, L);
    Place(*c.lstStorm, c2, r2 + L, w);
    const int32_t r3 = lBottom(*c.lstStorm) + g;
    c.lblStep[4]->SetCaption(QStringLiteral("5. Enter the number of times each door is opened in "
                                            "one hour at the time of peak load."));
    c.lblStep[4]->SetWordWrap(true);
    // Word wrap and a two-line height let the long caption fit the column width.
    Place(*c.lblStep[4], c2, r3, w, 2 * L);
    // The openings combo goes under the label's height as placed, not under a fixed two lines.
    const double dBelow = r3 + c.lblStep[4]->Height();
    Place(*c.cmbOpens, c2, dBelow, w);
    Place(*c.lblOpensArea, c2 - dHalf, dBelow - g, w + g, L + 2 * g);
}

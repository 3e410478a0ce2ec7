/*
 * Builds the Time of Peak Load panel: one step caption and one list of four times, placed as a
 * caption with the list directly under it.
 */
#include "commercial/panels/CLoaderTime.h"

#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/LoaderTools.h"
#include "commercial/panels/PanelControls.h"
#include "ui/SimpleCombo.h"

using namespace LoaderTools;

void CLoaderTime::LoadControls(PanelContextC& arCtx) {
    PanelControls::Time& c = arCtx.rControls.time;
    c.lblStep =
        &Step(arCtx, "LstTime",
              QStringLiteral("1. Select the time of day for the cooling load calculation."));
    c.lstTime = &List(arCtx, "LstTime");
    // In the order of the day; the item data is the cooling tables' hour code.
    SimpleCombo::Fill(*c.lstTime, {{QStringLiteral("10:00 AM Daylight Savings Time"), ph10AM},
                                   {QStringLiteral("1:00 PM  Daylight Savings Time"), ph1PM},
                                   {QStringLiteral("4:00 PM  Daylight Savings Time"), ph4PM},
                                   {QStringLiteral("7:00 PM  Daylight Savings Time"), ph7PM}});
    arCtx.rRunTimeUI.SetHeight(*c.lstTime);
}

void CLoaderTime::DrawControls(PanelContextC& arCtx) {
    using namespace PanelGrid;
    PanelControls::Time& c = arCtx.rControls.time;
    const plat::Frame& f = arCtx.rFrame;
    // Both span X(f, 60) from the 20 mark; the list starts one label height (arCtx.H) below the
    // caption's top.
    Place(*c.lblStep, X(f, 20), Y(f, 10), X(f, 60), arCtx.H);
    Place(*c.lstTime, X(f, 20), Y(f, 10) + arCtx.H, X(f, 60));
}

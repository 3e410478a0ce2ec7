/*
 * Registers the commercial panels' handlers in the controller's tag table. Change handlers let
 * dependent values follow the People, Infiltration, Lights and Misc boxes, and leave handlers
 * format numbers. Button clicks are routed to the item screen and the volume widget, which also
 * gets change, leave and double-click handlers for its own controls. Every lambda keeps references
 * to the screen, the volume widget or the cleaner, so these must outlive the table.
 */
#include "commercial/app/PanelHandlersC.h"

#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/CVolume.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/PanelHandlers.h"

void AddPanelHandlersC(PanelHandlers& arHandlers, CItemScreenC& arScreen, CVolume& arVolume,
                       const CCleaner& arCleaner) {
    using Edit = PanelHandlers::EditMark;
    PanelHandlers& h = arHandlers;
    CItemScreenC& s = arScreen;
    CVolume& v = arVolume;

    // Boxes whose values others follow, while a component or template is in view.
    h.OnBoxChange(QStringLiteral("PeopleQ"), [&s](CItem* apInView, plat::TextBox&) {
        // Each change handler ignores the event while no component or template is in view.
        if (apInView)
            s.EV_QPeopleChange(*apInView);
    });
    h.OnBoxChange(QStringLiteral("InfiltExhaustTxt"), [&s](CItem* apInView, plat::TextBox&) {
        if (apInView)
            s.EV_InfiltExhaustChange(*apInView);
    });
    h.OnBoxChange(
        QStringLiteral("LightsFixtures"),
        [&s](CItem* apInView, plat::TextBox& arBox) {
            if (apInView)
                s.EV_FixturesChange(arBox);
        },
        Edit::ByHandler);
    for (const char* sTag : {"MiscOtherSensible", "MiscOtherLatent"})
        h.OnBoxChange(QString::fromLatin1(sTag), [&s](CItem* apInView, plat::TextBox&) {
            if (apInView)
                s.EV_MiscOtherChange();
        });

    // The Lights and Misc rows' numbers take their shown form when left.
    for (const char* sTag : {"LightsWattsPer", "LightsBulbs", "MiscQuantity"})
        h.OnComboLeave(QString::fromLatin1(sTag), [&arCleaner](plat::ComboBox& arBox) {
            FormatComboOnLeaveC(arCleaner, arBox);
        });

    // The panel buttons.
    h.OnClick(QStringLiteral("InfiltUseSugACHCmd"),
              [&s](plat::CommandButton&) { s.UseSuggestedACH(); });
    h.OnClick(QStringLiteral("VolPlus"), [&v](plat::CommandButton&) { v.EvtCmdPlus_Click(); });
    h.OnClick(QStringLiteral("VolSwitch"), [&v](plat::CommandButton&) { v.EvtCmdSwitch_Click(); });
    h.OnClick(QStringLiteral("VolSuggest"),
              [&v](plat::CommandButton&) { v.EvtCmdSuggest_Click(); });

    // The volume widget's own boxes and labels (a control of that tag elsewhere is not
    // the widget's).
    for (const char* sTag : {"Volume", "VolTxt"}) {
        h.OnWidgetChange(QString::fromLatin1(sTag), [&v](plat::TextBox& arBox) {
            if (v.bHolds(arBox))
                v.EvtTxtVolume_Change(arBox);
        });
        // Leaving a box of the widget formats it as a decimal, as the Misc quantity is formatted.
        h.OnWidgetLeave(QString::fromLatin1(sTag), [&v, &arCleaner](plat::TextBox& arBox) {
            if (v.bHolds(arBox))
                arCleaner.FormatCtlAsSng(arBox, true);
        });
    }
    // The tag Volume appears in both loops: as a text box it gets the change and leave handlers,
    // as a label the double-click.
    for (const char* sTag : {"Volume", "VolumeLbl"})
        h.OnDblClick(QString::fromLatin1(sTag), [&v](plat::Label& arLabel) {
            if (v.bHolds(arLabel))
                v.EvtLbl_DblClick(arLabel);
        });
}

// Repeats the tag check, so a call for an unregistered tag changes nothing.
void FormatComboOnLeaveC(const CCleaner& arCleaner, plat::ComboBox& arBox) {
    const QString& sTag = arBox.Tag();
    if (sTag == QLatin1String("LightsWattsPer") || sTag == QLatin1String("LightsBulbs"))
        arCleaner.FormatCtlAsLng(arBox, true);
    else if (sTag == QLatin1String("MiscQuantity"))
        arCleaner.FormatCtlAsSng(arBox, true);
}

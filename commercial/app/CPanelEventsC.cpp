/*
 * Registers leave handlers for three combo-box tags and holds the formatter they call, which picks
 * whole-number or decimal formatting by the box's tag.
 */
#include "commercial/app/CPanelEventsC.h"

#include "platform/widgets/ComboBox.h"
#include "ui/CCleaner.h"
#include "ui/PanelHandlers.h"

void AddPanelHandlersC(PanelHandlers& arHandlers, const CCleaner& arCleaner) {
    // The Lights and Misc rows' numbers take their shown form when left.
    for (const char* sTag : {"LightsWattsPer", "LightsBulbs", "MiscQuantity"})
        arHandlers.OnComboLeave(QString::fromLatin1(sTag), [&arCleaner](plat::ComboBox& arBox) {
            FormatComboOnLeaveC(arCleaner, arBox);
        });
}

void FormatComboOnLeaveC(const CCleaner& arCleaner, plat::ComboBox& arBox) {
    const QString& sTag = arBox.Tag();
    // The tag is checked again here, so a box with any other tag keeps its text.
    if (sTag == QLatin1String("LightsWattsPer") || sTag == QLatin1String("LightsBulbs"))
        arCleaner.FormatCtlAsLng(arBox, true);
    else if (sTag == QLatin1String("MiscQuantity"))
        arCleaner.FormatCtlAsSng(arBox, true);
}

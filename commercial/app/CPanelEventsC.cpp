#include "commercial/app/CPanelEventsC.h"

#include "platform/widgets/ComboBox.h"
#include "ui/CCleaner.h"

void FormatComboOnLeaveC(const CCleaner& arCleaner, plat::ComboBox& arBox) {
    const QString& sTag = arBox.Tag();
    if (sTag == QLatin1String("LightsWattsPer") || sTag == QLatin1String("LightsBulbs"))
        arCleaner.FormatCtlAsLng(arBox, true);
    else if (sTag == QLatin1String("MiscQuantity"))
        arCleaner.FormatCtlAsSng(arBox, true);
}

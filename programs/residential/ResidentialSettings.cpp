#include "programs/residential/ResidentialSettings.h"

#include "app/CSettings.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menu.h"

void KeepResidentialSettings(CSettings& arSettings) {
    arSettings.Keep(QStringLiteral("H5"), [](CSettings& arKept, const QString& asStored,
                                             plat::Form&) { arKept.SetsHeading(5, asStored); });
    arSettings.Keep(QStringLiteral("STeach"),
                    [](CSettings&, const QString& asStored, plat::Form& arMain) {
                        plat::Menu* pTeacher = arMain.pMenuItem(QStringLiteral("mnuTeacher"));
                        if (!pTeacher)
                            return;
                        if (asStored.isEmpty())
                            pTeacher->SetChecked(true);
                        else if (const auto bTeach = CSettings::bReadTruth(asStored))
                            pTeacher->SetChecked(*bTeach);
                    });
    arSettings.Keep(QStringLiteral("MP"));
}

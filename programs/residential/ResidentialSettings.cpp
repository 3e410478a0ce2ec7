/*
 * Keeps the residential program's own keys on the shared settings store. Keep registers each key,
 * and the restore callback given with it is run with the stored text. SaveX methods write through
 * PutKept, and the page limit is read back from the store on demand.
 */
#include "programs/residential/ResidentialSettings.h"

#include "app/CSettings.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menu.h"

namespace {
const QString kSlogan = QStringLiteral("H5");
const QString kTeacher = QStringLiteral("STeach");
const QString kMaxPages = QStringLiteral("MP");
} // namespace

CResidentialSettings::CResidentialSettings(CSettings& arStore, plat::Form& arMain)
    : mrStore(arStore) {
    mrStore.Keep(kSlogan, [this](const QString& asStored) { msSlogan = asStored; });
    // arMain is captured by reference, so the form must still exist whenever the store runs this
    // callback.
    mrStore.Keep(kTeacher, [&arMain](const QString& asStored) {
        plat::Menu* pTeacher = arMain.pMenuItem(QStringLiteral("mnuTeacher"));
        // A form that lacks the menu item is left alone, with nothing checked or unchecked.
        if (!pTeacher)
            return;
        if (asStored.isEmpty())
            pTeacher->SetChecked(true);
        else if (const auto bTeach = CSettings::bReadTruth(asStored))
            pTeacher->SetChecked(*bTeach);
    });
    // Kept with no callback, because nothing needs the page limit at restore time; sMaxPages reads
    // it from the store each time.
    mrStore.Keep(kMaxPages);
}

void CResidentialSettings::SaveSlogan(const QString& asSlogan) {
    // Updated before writing, so sSlogan returns the new text without another read of the store.
    msSlogan = asSlogan;
    mrStore.PutKept(kSlogan, msSlogan);
}

void CResidentialSettings::SaveShowTeacher(const QString& asState) {
    mrStore.PutKept(kTeacher, asState);
}

QString CResidentialSettings::sMaxPages() const {
    const QString sPages = mrStore.sKept(kMaxPages);
    return sPages.isEmpty() ? QStringLiteral("3") : sPages;
}

void CResidentialSettings::SaveMaxPages(const QString& asPages) {
    mrStore.PutKept(kMaxPages, asPages);
}

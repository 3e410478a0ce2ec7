/*
 * Shows the model's notices and questions as platform message boxes, each style combining its
 * buttons with the icon bits of iIconStyle. A stack of wait cursors lets nested BeginBusy and
 * EndBusy calls pair up.
 */
#include "app/CBoxPrompts.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Shell.h"

CBoxPrompts::CBoxPrompts() = default;
CBoxPrompts::~CBoxPrompts() = default;

int CBoxPrompts::iIconStyle(enPromptIcon aenIcon) {
    switch (aenIcon) {
    case piCritical:
        return plat::vbCritical;
    case piQuestion:
        return plat::vbQuestion;
    case piExclamation:
        return plat::vbExclamation;
    case piInformation:
        return plat::vbInformation;
    // piNone, and any value outside the enumeration, adds no icon.
    case piNone:
    default:
        return 0;
    }
}

void CBoxPrompts::Notice(const QString& asText, enPromptIcon aenIcon, const QString& asTitle) {
    plat::MsgBox(asText, plat::vbOKOnly | iIconStyle(aenIcon), asTitle);
}

bool CBoxPrompts::bAskRetry(const QString& asText, enPromptIcon aenIcon, const QString& asTitle) {
    // Only Retry gives true; any other answer gives false.
    return plat::MsgBox(asText, plat::vbRetryCancel | iIconStyle(aenIcon), asTitle) ==
           plat::vbRetry;
}

bool CBoxPrompts::bAskYesNo(const QString& asText, bool abDefaultNo, enPromptIcon aenIcon,
                            const QString& asTitle) {
    // abDefaultNo makes the second button, No, the default one.
    const int iStyle =
        plat::vbYesNo | iIconStyle(aenIcon) | (abDefaultNo ? plat::vbDefaultButton2 : 0);
    return plat::MsgBox(asText, iStyle, asTitle) == plat::vbYes;
}

void CBoxPrompts::BeginBusy() {
    mBusy.push_back(std::make_unique<plat::CWaitCursor>());
}

void CBoxPrompts::EndBusy() {
    // An EndBusy without a matching BeginBusy does nothing; each pop drops the most recent cursor.
    if (!mBusy.empty())
        mBusy.pop_back();
}

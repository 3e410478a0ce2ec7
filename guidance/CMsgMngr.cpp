#include "guidance/CMsgMngr.h"

#include "guidance/IMessageLine.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Enums.h"

#include <algorithm>

namespace {

const char* const kAreaHelpTail =
    " has 0 or less for its area.  You can enter the length and width and click the 'Plus' "
    "key, or just enter the area directly into the blue box.  Don't forget to click the "
    "'Change' button after fixing the area";

QString sAreaText(const char* asWhat, bool abPeriod) {
    return QStringLiteral("This ") + QLatin1String(asWhat) + QLatin1String(kAreaHelpTail) +
           (abPeriod ? QStringLiteral(".") : QString());
}

// The separator between the component's id and the error key in a finding's key; ids
// are letters and digits, so it never appears in one.
constexpr QChar kSep = QLatin1Char('|');

} // namespace

QString CMsgMngr::sFindingKey(const CItem& arItem, const QString& asErrorKey) {
    return arItem.sLUID() + kSep + asErrorKey;
}

void CMsgMngr::HaveError(const QString& asErrorKey, const CItem& arItem, uint8_t ayKind,
                         int16_t aiPriority) {
    auto rMsg = std::make_shared<CMessage>();
    rMsg->iPriority = aiPriority;
    rMsg->sMsgKey = asErrorKey;
    rMsg->enErrorMsg = ayKind;
    rMsg->SetsMsg(sValidationText(arItem.iType(), asErrorKey));
    mErrors.Add(rMsg, sFindingKey(arItem, asErrorKey)); // a standing finding stays
}

void CMsgMngr::RemoveError(const QString& asErrorKey, const CItem& arItem, int16_t aiPriority) {
    (void)aiPriority; // the key alone names the finding
    mErrors.Remove(sFindingKey(arItem, asErrorKey));
}

std::vector<std::shared_ptr<CMessage>> CMsgMngr::FindingsOf(const CItem& arItem) const {
    const QString sPrefix = arItem.sLUID() + kSep;
    std::vector<std::shared_ptr<CMessage>> found;
    for (const auto& entry : mErrors.Entries()) {
        if (entry.sKey.startsWith(sPrefix, Qt::CaseInsensitive))
            found.push_back(entry.rItem);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->iPriority < b->iPriority; });
    return found;
}

std::shared_ptr<CMessage> CMsgMngr::rErrorOf(const CItem& arItem) const {
    const auto found = FindingsOf(arItem);
    return found.empty() ? nullptr : found.front();
}

void CMsgMngr::AddHelpText(const QString& asKey, const QString& asText, const QString& asHeading) {
    auto rMsg = std::make_shared<CMessage>();
    rMsg->sMsgKey = asKey;
    rMsg->SetsMsg(asText);
    rMsg->SetsHeading(asHeading);
    mHelp.Add(rMsg, asKey);
}

std::shared_ptr<CMessage> CMsgMngr::rHelpText(const QString& asKey) const {
    return mHelp.Item(asKey);
}

void CMsgMngr::SetsCtrlTag(const QString& asTag) {
    msCtrlTag = asTag.trimmed();
    DisplayMsg();
}

QString CMsgMngr::sHelpTextKey(const CItem& arInView) const {
    const QString sPrefix = arInView.bIsDefault() ? QStringLiteral("default") : QString();
    if (!msCtrlTag.isEmpty() && msCtrlTag != QLatin1String("area"))
        return sPrefix + msCtrlTag;
    return sPrefix + arInView.rModel().rClassWides().CWsItemButtonCaption(arInView.iType()) +
           msCtrlTag;
}

std::shared_ptr<CMessage> CMsgMngr::rMessageFor(const CItem* apInView) const {
    if (apInView) {
        if (auto rError = rErrorOf(*apInView))
            return rError;
    }
    if (msCtrlTag == QLatin1String("Tree"))
        return mGuidance ? mGuidance() : nullptr;
    if (!apInView) {
        if (msCtrlTag.isEmpty() || msCtrlTag == QLatin1String("area"))
            return nullptr;
        return rHelpText(msCtrlTag);
    }
    return rHelpText(sHelpTextKey(*apInView));
}

QString CMsgMngr::sHeadingOf(const CMessage& arMsg, const CItem* apInView,
                             uint32_t& alRGBBkt) const {
    const QString sName = apInView ? apInView->sProps(0) : QString();
    switch (arMsg.enErrorMsg) {
    case mtError:
        alRGBBkt = kRed;
        return sName + QStringLiteral(" Error:");
    case mtWarning:
        alRGBBkt = kMagenta;
        return sName + QStringLiteral(" Warning:");
    default:
        alRGBBkt = kBlue;
        if (!arMsg.sStoredHeading().isEmpty())
            return arMsg.sStoredHeading();
        if (apInView && apInView->bIsDefault())
            return sAddingPrefix(apInView->iType()) +
                   apInView->rModel().rClassWides().CWsItemButtonCaption(apInView->iType());
        return sName;
    }
}

void CMsgMngr::DisplayMsg() {
    CItem* pInView = mInView ? mInView() : nullptr;
    const std::shared_ptr<CMessage> rMsg = rMessageFor(pInView);
    ShowMessage(rMsg.get(), pInView);
}

void CMsgMngr::ShowMessage(const CMessage* apMsg, const CItem* apInView) {
    if (!mpLine)
        return;
    if (!apMsg) {
        mpLine->SetHeading(QString(), kBlue);
        mpLine->SetText(QString());
        return;
    }
    uint32_t lRGB = kBlue;
    const QString sHeading = sHeadingOf(*apMsg, apInView, lRGB);
    mpLine->SetHeading(sHeading, lRGB);
    // The text starts with blanks as wide as the heading and two more blanks, so the
    // heading label sits in that gap on the text's first line.
    const int32_t lTarget = mpLine->lHeadingWidth() + mpLine->lTextWidth(QStringLiteral("  "));
    QString sPad;
    while (mpLine->lTextWidth(sPad) < lTarget && sPad.size() < 1000)
        sPad += QLatin1Char(' ');
    mpLine->SetText(sPad + apMsg->sStoredMsg());
}

QString CMsgMngr::sAddingPrefix(int32_t aiType) const {
    if (aiType == itDesign || aiType == itInfilt || aiType == itJob)
        return QStringLiteral("Adding the ");
    return QStringLiteral("Adding a ");
}

QString CMsgMngr::sValidationText(int32_t aiType, const QString& asErrorKey) const {
    const auto is = [&](const char* asKey) { return asErrorKey == QLatin1String(asKey); };
    switch (aiType) {
    case itCeiling:
        if (is("GrossAreaZero"))
            return sAreaText("ceiling", false);
        if (is("NetAreaZero"))
            return QStringLiteral(
                "After subtracting the area of the skylights owned by this ceiling, we are "
                "left with a net area of zero or less.  To fix this, either this ceiling "
                "needs to be larger or the skylights smaller.");
        return QString();
    case itDoor:
        return sAreaText("door", true);
    case itFloor:
        if (is("AreaZero"))
            return sAreaText("floor", false);
        if (is("PerimZero"))
            return QStringLiteral(
                "You have indicated that this floor is a slab yet you have a perimeter of 0 "
                "outside length.  This can only happen if the space is entirely interior.  If "
                "it is, ignore the warning or if not, please enter the length of the outside "
                "perimeter.");
        if (is("NoTD"))
            return QStringLiteral(
                "This floor is over an unconditioned space but it has no temperature "
                "difference, summer or winter.  Please enter a temperature difference in step "
                "5, or delete the floor, or choose a different location for the floor.");
        return QString();
    case itGlassdoor:
        return sAreaText("glass door", true);
    case itMisc:
        return QStringLiteral(
            "You have added a Miscellaneous component but set the BTUH of cooling load to 0.  "
            "Please either change the load to a number other than 0 or delete this "
            "component.");
    case itPeople:
        return QStringLiteral(
            "You have added a People component with the number of people set to 0.  Please "
            "either change the number of people or delete this component.");
    case itSkylight:
        return sAreaText("skylight", false);
    case itWall:
        if (is("GrossAreaZero"))
            return QStringLiteral(
                "This wall has 0 or less for its area.  You can enter the length and height "
                "and click the 'Plus' key, or just enter the area directly into the blue box.  "
                "Don't forget to click the 'Change' button after fixing the area");
        if (is("NetAreaZero"))
            return QStringLiteral(
                "After subtracting the area of the doors and windows owned by this wall, we "
                "are left with a net area of zero or less.  To fix this, either this wall "
                "needs to be larger or the windows and doors smaller.");
        if (is("NoTD"))
            return QStringLiteral(
                "This partition has no temperature difference, summer or winter.  Please enter "
                "a temperature difference in step 5, or delete the partition.");
        return QString();
    case itWindow:
        return sAreaText("window", false);
    default:
        return QString();
    }
}

/*
 * Findings are kept in mErrors under the component's id and error key, and listed per component in
 * mFindingKeys under the case-folded id, so HaveError, RemoveError and ClearFindingsOf each update
 * both together. DisplayMsg asks mInView for the component, rMessageFor chooses a finding, the
 * guidance or a help text, and ShowMessage writes the heading and the padded text on the active
 * line. Until Install, and again after Uninstall, mpLine is null and nothing is written. The
 * constructor stores the help texts once.
 */
#include "guidance/CMsgMngr.h"

#include "guidance/IMessageLine.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"

#include <algorithm>

namespace {

// The separator between the component's id and the error key in a finding's key; ids
// are letters and digits, so it never appears in one.
constexpr QChar kSep = QLatin1Char('|');

} // namespace

// These named nulls are the defaults of Targets and what Uninstall restores.
CItem* pNothingInView() {
    return nullptr;
}

std::shared_ptr<CMessage> rNoGuidance() {
    return nullptr;
}

CMsgMngr::CMsgMngr(CMsgTexts aTexts) : mTexts(std::move(aTexts)) {
    LoadHelpTexts();
}

void CMsgMngr::Install(Targets aTargets) {
    mpLine = &aTargets.rLine;
    mInView = std::move(aTargets.inView);
    mGuidance = std::move(aTargets.guidance);
}

// Uninstall restores the named nulls rather than empty std::function objects, because calling an
// empty std::function throws std::bad_function_call, and DisplayMsg calls mInView unconditionally.
void CMsgMngr::Uninstall() {
    mpLine = nullptr;
    mInView = pNothingInView;
    mGuidance = rNoGuidance;
}

void CMsgMngr::LoadHelpTexts() {
    for (const HelpTextRow& row : mTexts.HelpTexts())
        AddHelpText(row.sKey, row.sText, row.sHeading);
}

// For example, id "W12" and key "NoArea" give "W12|NoArea"; a second key of the same component
// gives a different entry.
QString CMsgMngr::sFindingKey(const CItem& arItem, const QString& asErrorKey) {
    return arItem.sLUID() + kSep + asErrorKey;
}

// Case folding lists a component's findings under one entry whatever case its id arrives in.
QString CMsgMngr::sIdKey(const CItem& arItem) {
    return arItem.sLUID().toCaseFolded();
}

void CMsgMngr::HaveError(const QString& asErrorKey, const CItem& arItem, uint8_t ayKind,
                         int16_t aiPriority) {
    auto rMsg = std::make_shared<CMessage>();
    rMsg->iPriority = aiPriority;
    rMsg->sMsgKey = asErrorKey;
    rMsg->enErrorMsg = ayKind;
    rMsg->SetsMsg(mTexts.sValidationText(arItem.iType(), asErrorKey));
    const QString sKey = sFindingKey(arItem, asErrorKey);
    // Only a key that Add actually stores is listed, so each id's list holds every key at most
    // once, in the order raised.
    if (mErrors.Add(rMsg, sKey)) // a standing finding stays
        mFindingKeys[sIdKey(arItem)].push_back(sKey);
}

void CMsgMngr::RemoveError(const QString& asErrorKey, const CItem& arItem, int16_t aiPriority) {
    (void)aiPriority; // the key alone names the finding
    const QString sKey = sFindingKey(arItem, asErrorKey);
    // A finding that is not stored returns here, so mFindingKeys is left untouched.
    if (!mErrors.bHas(sKey))
        return;
    mErrors.Remove(sKey);
    const auto it = mFindingKeys.find(sIdKey(arItem));
    if (it == mFindingKeys.end())
        return;
    std::vector<QString>& keys = it.value();
    // The keys are compared without regard to case, so the entry is removed whatever case it was
    // listed in.
    const auto same = [&sKey](const QString& s) {
        return s.compare(sKey, Qt::CaseInsensitive) == 0;
    };
    keys.erase(std::remove_if(keys.begin(), keys.end(), same), keys.end());
    // An emptied list is erased, so the hash only holds components that still have findings.
    if (keys.empty())
        mFindingKeys.erase(it);
}

void CMsgMngr::ClearFindingsOf(const CItem& arItem) {
    const auto it = mFindingKeys.find(sIdKey(arItem));
    if (it == mFindingKeys.end())
        return;
    // The keys are moved out before erase, because erasing the entry invalidates it; only then are
    // the findings removed from mErrors.
    const std::vector<QString> keys = std::move(it.value());
    mFindingKeys.erase(it);
    for (const QString& sKey : keys)
        mErrors.Remove(sKey);
}

std::vector<std::shared_ptr<CMessage>> CMsgMngr::FindingsOf(const CItem& arItem) const {
    std::vector<std::shared_ptr<CMessage>> found;
    const auto it = mFindingKeys.constFind(sIdKey(arItem));
    if (it == mFindingKeys.cend())
        return found;
    found.reserve(it->size());
    for (const QString& sKey : *it)
        found.push_back(mErrors.Item(sKey));
    // A stable sort keeps the raising order among equal priorities: A(1), B(0) and C(1), raised in
    // that order, come out as B, A, C.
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

// Examples: tag "Name" on a default item gives "defaultName". With tag "area" or an empty tag, the
// type's button caption is put before the tag, so a caption "Wall" gives "Wallarea" or "Wall".
QString CMsgMngr::sHelpTextKey(const CItem& arInView) const {
    const QString sPrefix = arInView.bIsDefault() ? QStringLiteral("default") : QString();
    if (!msCtrlTag.isEmpty() && msCtrlTag != QLatin1String("area"))
        return sPrefix + msCtrlTag;
    return sPrefix + arInView.rModel().rClassWides().CWsItemButtonCaption(arInView.iType()) +
           msCtrlTag;
}

// A finding of the component in view wins even over the tree. Over the tree the guidance is shown.
// With nothing in view, an empty or "area" tag gives a blank line.
std::shared_ptr<CMessage> CMsgMngr::rMessageFor(const CItem* apInView) const {
    if (apInView) {
        if (auto rError = rErrorOf(*apInView))
            return rError;
    }
    if (msCtrlTag == QLatin1String("Tree"))
        return mGuidance();
    if (!apInView) {
        if (msCtrlTag.isEmpty() || msCtrlTag == QLatin1String("area"))
            return nullptr;
        return rHelpText(msCtrlTag);
    }
    return rHelpText(sHelpTextKey(*apInView));
}

// Every branch sets the colour. For a help text, the stored heading comes first, then for a
// default item the adding prefix plus the caption, and otherwise the component's name.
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
            return mTexts.sAddingPrefix(apInView->iType()) +
                   apInView->rModel().rClassWides().CWsItemButtonCaption(apInView->iType());
        return sName;
    }
}

void CMsgMngr::DisplayMsg() {
    CItem* pInView = mInView();
    const std::shared_ptr<CMessage> rMsg = rMessageFor(pInView);
    ShowMessage(rMsg.get(), pInView);
}

int CMsgMngr::iBlanksAsWideAs(int32_t alTarget) const {
    // The width of n blanks never falls as n grows, so starting from the count one blank's
    // width suggests and stepping to the fewest that reach the target gives what adding
    // blanks one at a time gives, measuring a few texts instead of one per blank.
    constexpr int kMost = 1000;
    const auto width = [this](int aiBlanks) {
        return mpLine->lTextWidth(QString(aiBlanks, QLatin1Char(' ')));
    };
    const int32_t lBlank = width(1);
    // The clamp keeps the starting count within 0 to 1000 for a negative or huge target. If a
    // blank measures 0 or less, counting starts from 0. For example, a target of 100 with 7-wide
    // blanks starts at 14: if 14 blanks measure 98, the count steps to 15 (105) and stops.
    int n = lBlank > 0 ? static_cast<int>(std::clamp<int64_t>(alTarget / lBlank, 0, kMost)) : 0;
    while (n > 0 && width(n - 1) >= alTarget)
        --n;
    while (n < kMost && width(n) < alTarget)
        ++n;
    return n;
}

void CMsgMngr::ShowMessage(const CMessage* apMsg, const CItem* apInView) {
    // With no active line, nothing is written.
    if (!mpLine)
        return;
    // No message blanks both heading and text.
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
    mpLine->SetText(QString(iBlanksAsWideAs(lTarget), QLatin1Char(' ')) + apMsg->sStoredMsg());
}

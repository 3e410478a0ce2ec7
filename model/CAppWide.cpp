/*
 * Keeps the open job's components in one keyed collection. AddToBldg, RemoveFromBldg and ClearBldg
 * update the Design Conditions and Infiltration caches and the Job's id alongside the store, and
 * bGetDesign and bGetInfilt read only those caches. sFirstLetterCap and bGetToken share one
 * remainder string, so a capitalisation resets any tokenizing in progress.
 */
#include "model/CAppWide.h"

#include "model/CClassWides.h"
#include "model/CModel.h"
#include "model/IHostPrompts.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

#include <cmath>
#include <QStringList>

CAppWide::CAppWide(CModel& arModel) : mrModel(arModel), mBldg(true) {}

CAppWide::~CAppWide() = default;

QString CAppWide::sDefaultObjKey(int32_t aiType) const {
    return QStringLiteral("K%1").arg(aiType);
}

CAppWide::rItem CAppWide::rDefaultObj(int32_t aiType) const {
    return mDefaultObjs.Item(sDefaultObjKey(aiType));
}

void CAppWide::AddToBldg(const rItem& arItem) {
    // A null item leaves both the store and the caches untouched.
    if (!arItem)
        return;
    const EditionTypeCodes& c = mrModel.rCodes();
    const int32_t t = arItem->iType();
    if (t == c.iDesign)
        mrDesign = arItem;
    else if (t == c.iInfilt)
        mrInfilt = arItem;
    else if (t == c.iJob)
        msBuildingLUID = arItem->sLUID();
    // A duplicate id keeps the component already stored.
    mBldg.Add(arItem, arItem->sLUID());
}

void CAppWide::RemoveFromBldg(const CItem& arItem) {
    const EditionTypeCodes& c = mrModel.rCodes();
    const int32_t t = arItem.iType();
    // Caches are released by type, not by identity. Removing any Design Conditions component, even
    // one that is not the cached one, resets mrDesign. Removing a Job empties sBuildingLUID, so
    // rBuildingItem then finds nothing.
    if (t == c.iDesign)
        mrDesign.reset();
    else if (t == c.iInfilt)
        mrInfilt.reset();
    else if (t == c.iJob)
        msBuildingLUID.clear();
    mBldg.Remove(arItem.sLUID());
}

void CAppWide::ClearBldg() {
    mBldg = CCollection<CItem>(true);
    msBuildingLUID.clear();
    mrDesign.reset();
    mrInfilt.reset();
}

bool CAppWide::bGetDesign(rItem& arItemBkt) const {
    // The bucket is always overwritten, so it comes back empty when the job has no such component.
    arItemBkt = mrDesign;
    return mrDesign != nullptr;
}

bool CAppWide::bGetInfilt(rItem& arItemBkt) const {
    arItemBkt = mrInfilt;
    return mrInfilt != nullptr;
}

void CAppWide::ExtractSingle(const QString& asText, float& afValueBkt) {
    // Only the exact one-blank text is special; two blanks go to plat::fCsng.
    if (asText.isEmpty() || asText == QStringLiteral(" "))
        afValueBkt = 0.0f;
    else
        afValueBkt = plat::fCsng(asText);
}

uint8_t CAppWide::yDirectionID(uint8_t ayDir) {
    // Mirrored directions share a group: 7 (NW) and 9 (NE) give 2, and 1 (SW) and 3 (SE) give 4.
    switch (ayDir) {
    case 8: // N
        return 1;
    case 7: // NW
    case 9: // NE
        return 2;
    case 4: // W
    case 6: // E
        return 3;
    case 1: // SW
    case 3: // SE
        return 4;
    case 2: // S
        return 5;
    default: // H and anything else: the north table
        return 1;
    }
}

bool CAppWide::bIsOneOfAndIsDone(int32_t aiType) const {
    if (!mrModel.rClassWides().CWbSingle(aiType))
        return false;
    const EditionTypeCodes& c = mrModel.rCodes();
    if (aiType == c.iDesign)
        return mrDesign != nullptr;
    if (aiType == c.iInfilt)
        return mrInfilt != nullptr;
    if (aiType == c.iJob)
        return true;

    // Single under each owner: done when the selected owner already has one.
    const int32_t iOwner = mrModel.rEdition().rTypeRow(aiType).iSingleUnder;
    if (iOwner < 0 || !mrModel.bHasTree())
        return false;
    const plat::TreeNode* pSelected = mrModel.rTree().SelectedItem();
    if (!pSelected || pSelected->TagInt() != iOwner)
        return false;
    // Only the selected node's direct children are scanned; a matching grandchild does not count.
    for (const plat::TreeNode* p = pSelected->Child(); p; p = p->Next()) {
        if (p->TagInt() == aiType)
            return true;
    }
    return false;
}

float CAppWide::fBTUHToTons(int32_t alBTUH) {
    // Whole tons rounded down, kept in 16 bits; the remainder has the sign of the load.
    const int16_t iWhole = plat::iCInt(std::floor(static_cast<double>(alBTUH) / 12000.0));
    const int32_t lRest = alBTUH - 12000 * (alBTUH / 12000);
    // For example, 30000 BTUH gives whole 2 and rest 6000, so 2.5 tons. 33500 gives rest 9500, so
    // 3 tons. 27000 gives rest 3000, which is not above 3000, so 2 tons.
    if (lRest > 9000)
        return static_cast<float>(iWhole) + 1.0f;
    if (lRest > 3000)
        return static_cast<float>(iWhole) + 0.5f;
    return static_cast<float>(iWhole);
}

QString CAppWide::sBTUHToTons(int32_t alBTUH) {
    // Format 'g' with 7 digits drops trailing zeros, so 36000 BTUH reads "3 tons".
    return QString::number(static_cast<double>(fBTUHToTons(alBTUH)), 'g', 7) +
           QStringLiteral(" tons");
}

int32_t CAppWide::iCFMGuess() const {
    const rItem rJob = rBuildingItem();
    if (!rJob)
        throw plat::ObjectMissingError(QStringLiteral("No job is open"));
    // The two values are added in 64 bits, so their sum is checked before it can wrap in 32. For
    // example, a sum of 30000 is 2.5 tons, which gives 1000 CFM.
    const int64_t llGain = static_cast<int64_t>(rJob->lVal(1)) + rJob->lVal(2);
    if (llGain > INT32_MAX || llGain < INT32_MIN)
        throw plat::OverflowError();
    return plat::lCLng(static_cast<double>(fBTUHToTons(static_cast<int32_t>(llGain))) * 400.0);
}

QString CAppWide::sFirstLetterCap(QString& asTextBkt) {
    // Blanks only, as the words are split at blanks.
    qsizetype iFirst = 0;
    qsizetype iEnd = asTextBkt.size();
    while (iFirst < iEnd && asTextBkt[iFirst] == QLatin1Char(' '))
        ++iFirst;
    while (iEnd > iFirst && asTextBkt[iEnd - 1] == QLatin1Char(' '))
        --iEnd;
    asTextBkt = asTextBkt.mid(iFirst, iEnd - iFirst);
    if (asTextBkt.isEmpty())
        return QString();
    QStringList asWords;
    QString sWord;
    // Runs of blanks yield empty tokens, which are skipped. So "  heLLo   wORLD " returns "Hello
    // World", and asTextBkt becomes "heLLo   wORLD".
    bool bMore = bGetToken(asTextBkt, QStringLiteral(" "), sWord);
    while (bMore) {
        if (!sWord.isEmpty())
            asWords << sWord.left(1).toUpper() + sWord.mid(1).toLower();
        bMore = bGetToken(QString(), QStringLiteral(" "), sWord);
    }
    return asWords.join(QLatin1Char(' '));
}

bool CAppWide::bGetToken(const QString& asSource, const QString& asDelim, QString& asTokenBkt) {
    if (!asSource.isEmpty())
        msTokenRest = asSource;
    if (msTokenRest.isEmpty())
        return false;
    // An empty delimiter is never found: the whole rest is the token (splitting at
    // nothing would hand out empty tokens for ever).
    const qsizetype p = asDelim.isEmpty() ? -1 : msTokenRest.indexOf(asDelim, 0, Qt::CaseSensitive);
    if (p >= 0) {
        asTokenBkt = msTokenRest.left(p);
        // A trailing delimiter leaves an empty remainder, so "a," hands out "a" and then false,
        // never an empty last token. A leading delimiter gives an empty first token.
        msTokenRest = msTokenRest.mid(p + asDelim.size());
    } else {
        asTokenBkt = msTokenRest;
        msTokenRest.clear();
    }
    return true;
}

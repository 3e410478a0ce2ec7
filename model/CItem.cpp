/*
 * Implements the component's out-of-line members. Construction sizes the value arrays from the
 * per-type tables with fixed minimums. A decimal read lets the installed calculation run first,
 * once per outermost read. The tree node is found by id and remembered through a link. Most other
 * members hand the item to the model's per-type tables, item rules or calculation, so their
 * results come from those objects.
 */
#include "model/CItem.h"

#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItemRules.h"
#include "model/CModel.h"
#include "model/IItemCalc.h"
#include "platform/core/Errors.h"
#include "platform/core/TreeNodes.h"

#include <algorithm>

// Kept out of line so each inline accessor's check stays small; the text names the accessor and
// the index, for example "Subscript out of range: fVal(5)".
void CItem::ThrowSubscript(const char* asName, int aiIndex) {
    throw plat::SubscriptError(
        QStringLiteral("Subscript out of range: %1(%2)").arg(QLatin1String(asName)).arg(aiIndex));
}

CItem::CItem(CModel& arModel, int32_t aiType, const QString& asLUID)
    : mrModel(arModel), miType(aiType) {
    const CClassWides& cw = mrModel.rClassWides();
    // A negative code, or one at or past the table size, is not a type of the tables, so the job
    // counts as corrupt before anything is sized.
    if (aiType < 0 || aiType >= cw.iTableSize())
        throw CorruptJobError();
    // Every item has at least one text, one whole number, two decimals and four loads.
    masProps.resize(static_cast<size_t>(std::max<int>(cw.CWiSPropsCount(aiType), 1)));
    miIProps = static_cast<int16_t>(std::max<int>(cw.CWiIPropsCount(aiType), 1));
    miFVal = static_cast<int16_t>(std::max<int>(cw.CWiFValCount(aiType), 2));
    miLVal = static_cast<int16_t>(std::max<int>(cw.CWiLValCount(aiType), 4));
    // Whole numbers, loads and decimals share this block in that order; for example, counts 1, 4
    // and 2 give 7 elements, with the loads at 1 to 4 and the decimals at 5 and 6. The array form
    // of make_unique value-initializes, so every element starts at zero.
    mpNumbers = std::make_unique<uint32_t[]>(static_cast<size_t>(miIProps + miLVal + miFVal));
    if (cw.CWbHasArea(aiType))
        mrAreaInfo.emplace(aiType);
    // A given id is not stored here: msLUID stays empty until a reader calls SetsLUID.
    if (asLUID.isEmpty())
        msLUID = mrModel.sNewLUID();
}

std::shared_ptr<CItem> CItem::rCopyConstructor() const {
    // The empty id makes the constructor draw a new one; the flags, record number and error slots
    // keep their defaults.
    auto rCopy = std::make_shared<CItem>(mrModel, miType, QString());
    rCopy->masProps = masProps;
    // The same type has the same counts; decimals as stored, without any read rule.
    std::copy_n(mpNumbers.get(), miIProps + miLVal + miFVal, rCopy->mpNumbers.get());
    // The copy already made its own area record when the type has one; this overwrites it with
    // this item's values.
    if (mrAreaInfo)
        rCopy->mrAreaInfo = *mrAreaInfo;
    return rCopy;
}

const QString& CItem::sProps(int16_t aiIndex) const {
    return masProps[checked(masProps, aiIndex, "sProps")];
}

void CItem::SetsProps(int16_t aiIndex, const QString& asRHS) {
    masProps[checked(masProps, aiIndex, "sProps")] = asRHS;
}

float CItem::fVal(int16_t aiIndex) {
    // Checked before the rule runs, so a bad index throws without calling the calculation.
    checked(miFVal, aiIndex, "fVal");
    // The rule may read the item's own decimals; those reads return them as stored.
    IItemCalc* pCalc = mrModel.pItemCalc();
    // The flag keeps the rule's own reads of this item's decimals from calling the rule again. It
    // is cleared on both the normal and the throwing path, so a failed rule does not stop later
    // reads from calling it.
    if (pCalc && !mbInReadRule) {
        mbInReadRule = true;
        try {
            pCalc->BeforeFValRead(*this, aiIndex);
        } catch (...) {
            mbInReadRule = false;
            throw;
        }
        mbInReadRule = false;
    }
    return fValStored(aiIndex);
}

bool CItem::bHasError() const {
    return std::any_of(mayErrorState.begin(), mayErrorState.end(),
                       [](uint8_t y) { return y == 1; });
}

plat::TreeNode* CItem::pMyNode() const {
    plat::TreeNode* pNode = mMyNode.Node();
    // The remembered node is used only while it belongs to the model's current tree; otherwise the
    // key is searched and the result is remembered, even when it is nullptr.
    if (pNode && &pNode->Nodes() == mrModel.pTree())
        return pNode;
    const plat::TreeNodes& tree = mrModel.rTree();
    pNode = tree.Find(msLUID);
    mMyNode.Set(pNode);
    return pNode;
}

plat::TreeNode& CItem::rMyNode() const {
    if (plat::TreeNode* pNode = pMyNode())
        return *pNode;
    throw plat::ElementNotFoundError();
}

std::shared_ptr<CItem> CItem::rMyParent() const {
    const plat::TreeNode* pParent = rMyNode().Parent();
    if (!pParent)
        throw plat::ObjectMissingError(QStringLiteral("The node of %1 has no parent").arg(msLUID));
    return mrModel.rAppWide().rGetItemByKey(pParent->Key());
}

QString CItem::sDir() const {
    static const char* const kDirs[] = {"SW", "S", "SE", "W", "H", "E", "NW", "N", "NE"};
    const int16_t iIndex = mrModel.rItemRules().iDirectionIndex(miType);
    if (iIndex < 0)
        return QString();
    const int32_t iCode = iProps(iIndex);
    // Codes outside 1 to 9 give empty text; code 9, for example, gives kDirs[8], "NE".
    if (iCode < 1 || iCode > 9)
        return QString();
    return QString::fromLatin1(kDirs[iCode - 1]);
}

QString CItem::sDailyRange() const {
    // A type with fewer than eight whole numbers throws SubscriptError here rather than returning
    // "".
    switch (iProps(7)) {
    case 1:
        return QStringLiteral("Low");
    case 2:
        return QStringLiteral("Medium");
    case 3:
        return QStringLiteral("High");
    default:
        return QString();
    }
}

QString CItem::CWsItemTabCaption() const {
    return mrModel.rClassWides().CWsItemTabCaption(miType);
}
bool CItem::CWbLoaded() const {
    return mrModel.rClassWides().CWbLoaded(miType);
}
void CItem::SetCWbLoaded(bool abRHS) {
    mrModel.rClassWides().SetCWbLoaded(miType, abRHS);
}
bool CItem::CWbNeedsRedraw() const {
    return mrModel.rClassWides().CWbNeedsRedraw(miType);
}
void CItem::SetCWbNeedsRedraw(bool abRHS) {
    mrModel.rClassWides().SetCWbNeedsRedraw(miType, abRHS);
}
bool CItem::CWbSingle() const {
    return mrModel.rClassWides().CWbSingle(miType);
}

void CItem::UpdateDefaultObjToMe() const {
    const std::shared_ptr<CItem> rTemplate = mrModel.rAppWide().rDefaultObj(miType);
    // A type without a template is an error, not a skipped update.
    if (!rTemplate)
        throw plat::ObjectMissingError(QStringLiteral("No template of type %1").arg(miType));
    mrModel.rItemRules().UpdateDefaultObjToMe(*this, *rTemplate);
}

void CItem::CalcHLHG() {
    mrModel.rItemCalc().CalcHLHG(*this);
}
void CItem::ErrorCheck() {
    mrModel.rItemCalc().ErrorCheck(*this);
}
float CItem::fMyNetArea() {
    return mrModel.rItemCalc().fMyNetArea(*this);
}

/*
 * Copies a component's values into fixed-size file records and back. It also writes and reads the
 * text "key|relationship|expanded|" that records where a node sits in the component tree. On
 * reading, the values are filled first and the node is placed afterwards, because the node is
 * keyed by the id and labelled by the first text. One parser serves both TreePlacement::Read and
 * ParseTreePlacement. The id checks accept the two-letter, ten-digit form.
 */
#include "model/CRecordCodec.h"

#include "model/CAreaInfo.h"
#include "model/CItem.h"
#include "model/CJobHost.h"
#include "model/CModel.h"
#include "model/CorruptJobError.h"
#include "platform/core/TreeNodes.h"

#include <algorithm>

namespace {
// These are the slot counts of a component record; each copy takes the smaller of these and the
// type's own count, so a type with more values keeps only its first ones in the file.
constexpr int kMaxIProps = 16;
constexpr int kMaxSProps = 3;
constexpr int kMaxFVal = 5;

// A text field as read: only blanks are taken off its ends; tabs, non-breaking spaces
// and the like are part of the text and come back as written.
QString sStripBlanks(const QString& asText) {
    // Only U+0020 is taken off: "  \tAB  " becomes "\tAB".
    qsizetype b = 0;
    qsizetype e = asText.size();
    while (b < e && asText[b] == QLatin1Char(' '))
        ++b;
    while (e > b && asText[e - 1] == QLatin1Char(' '))
        --e;
    return asText.mid(b, e - b);
}
} // namespace

JobHeaderRecord CRecordCodec::LoadFileBuffer(const CItem& arJob, double adCreated,
                                             double adModified) {
    JobHeaderRecord r;
    r.iReserved = 0;
    r.iIsDefault = arJob.bIsDefault() ? JobFileLayout::kTemplateMark : 0;
    r.sLUID = arJob.sLUID();
    // kTextProps maps each header text slot to a Job text property number; a number at or beyond
    // the Job's count leaves that slot as default-constructed.
    for (size_t i = 0; i < JobHeaderRecord::kTextProps.size(); ++i) {
        const int16_t iProp = static_cast<int16_t>(JobHeaderRecord::kTextProps[i]);
        if (iProp < arJob.iSPropsCount())
            r.asTexts[i] = arJob.sProps(iProp);
    }
    r.dCreated = adCreated;
    r.dModified = adModified;
    return r;
}

ItemRecord CRecordCodec::LoadFileBuffer(const CItem& arItem, bool abPlacement, bool abBeforeNext) {
    ItemRecord r;
    r.iDeleted = 0;
    r.iIsDefault = arItem.bIsDefault() ? JobFileLayout::kTemplateMark : 0;
    r.lType = arItem.iType();
    r.iRecordNumber = arItem.iRecordNumber();
    r.sLUID = arItem.sLUID();
    const plat::TreeNode* pNode = nullptr;
    // Templates have no tree node, so their parent id stays empty and they get no placement text.
    if (!arItem.bIsDefault()) {
        pNode = &arItem.rMyNode();
        // A top-level node has no parent and gives an empty parent id.
        r.sParentLUID = pNode->Parent() ? pNode->Parent()->Key() : QString();
    }
    const int16_t iIProps = std::min<int16_t>(arItem.iIPropsCount(), kMaxIProps);
    for (int16_t i = 0; i < iIProps; ++i)
        r.alProps[static_cast<size_t>(i)] = arItem.iProps(i);
    const int16_t iSProps = std::min<int16_t>(arItem.iSPropsCount(), kMaxSProps);
    for (int16_t i = 0; i < iSProps; ++i)
        r.asTexts[static_cast<size_t>(i)] = arItem.sProps(i);
    const int16_t iFVal = std::min<int16_t>(arItem.iFValCount(), kMaxFVal);
    for (int16_t i = 0; i < iFVal; ++i)
        r.afVal[static_cast<size_t>(i)] = arItem.fValStored(i);
    if (const CAreaInfo* pArea = arItem.rAreaInfo()) {
        r.fArea = pArea->fArea();
        r.fFt1 = pArea->fFt1();
        r.fIn1 = pArea->fIn1();
        r.fFt2 = pArea->fFt2();
        r.fIn2 = pArea->fIn2();
    }
    // The placement goes into text slot 2 after the text properties were copied, so it takes the
    // place of a third text property in the record.
    if (pNode && abPlacement)
        r.asTexts[2] = sTreePlacement(*pNode, abBeforeNext);
    return r;
}

void CRecordCodec::RetrieveFileBuffer(CItem& arJob, const JobHeaderRecord& aRecord,
                                      CJobHost* apHost) {
    // The values come first, because PlaceJobNode uses the id as the node key and the first text
    // as the node text.
    FillFromRecord(arJob, aRecord);
    if (!arJob.bIsDefault())
        PlaceJobNode(arJob, apHost);
}

void CRecordCodec::FillFromRecord(CItem& arJob, const JobHeaderRecord& aRecord) {
    // Any nonzero mark reads as a template.
    arJob.SetbIsDefault(aRecord.iIsDefault != 0);
    arJob.SetsLUID(sStripBlanks(aRecord.sLUID));
    for (size_t i = 0; i < JobHeaderRecord::kTextProps.size(); ++i) {
        const int16_t iProp = static_cast<int16_t>(JobHeaderRecord::kTextProps[i]);
        if (iProp < arJob.iSPropsCount())
            arJob.SetsProps(iProp, sStripBlanks(aRecord.asTexts[i].value_or(QString())));
    }
}

void CRecordCodec::PlaceJobNode(CItem& arJob, CJobHost* apHost) {
    // rTree throws ObjectMissingError for a model made without a tree. The type goes into the tag
    // so that iNodeType can read it back.
    plat::TreeNode& node =
        arJob.rModel().rTree().Add(QString(), plat::tvwLast, arJob.sLUID(), arJob.sProps(0));
    node.SetExpanded(true);
    node.SetTag(arJob.iType());
    if (apHost)
        apHost->AdjustNodeImage(arJob);
}

void CRecordCodec::RetrieveFileBuffer(CItem& arItem, const ItemRecord& aRecord, CJobHost* apHost) {
    FillFromRecord(arItem, aRecord);
    if (!arItem.bIsDefault())
        PlaceNode(arItem, aRecord, apHost);
}

void CRecordCodec::FillFromRecord(CItem& arItem, const ItemRecord& aRecord) {
    arItem.SetiRecordNumber(aRecord.iRecordNumber);
    arItem.SetbIsDefault(aRecord.iIsDefault != 0);
    arItem.SetsLUID(sStripBlanks(aRecord.sLUID));
    // Each count is clamped as in LoadFileBuffer, so a record never yields values beyond the
    // type's count or beyond the record's slots.
    const int16_t iIProps = std::min<int16_t>(arItem.iIPropsCount(), kMaxIProps);
    for (int16_t i = 0; i < iIProps; ++i)
        arItem.SetiProps(i, aRecord.alProps[static_cast<size_t>(i)]);
    const int16_t iSProps = std::min<int16_t>(arItem.iSPropsCount(), kMaxSProps);
    for (int16_t i = 0; i < iSProps; ++i)
        arItem.SetsProps(i,
                         sStripBlanks(aRecord.asTexts[static_cast<size_t>(i)].value_or(QString())));
    const int16_t iFVal = std::min<int16_t>(arItem.iFValCount(), kMaxFVal);
    for (int16_t i = 0; i < iFVal; ++i)
        arItem.SetfVal(i, aRecord.afVal[static_cast<size_t>(i)]);
    if (CAreaInfo* pArea = arItem.rAreaInfo()) {
        pArea->SetfArea(aRecord.fArea);
        pArea->SetfFt1(aRecord.fFt1);
        pArea->SetfIn1(aRecord.fIn1);
        pArea->SetfFt2(aRecord.fFt2);
        pArea->SetfIn2(aRecord.fIn2);
    }
}

// Unlike FillFromRecord, this sets neither the record number nor the template flag, and it strips
// no texts.
void CRecordCodec::FillValues(CItem& arItem, const ItemRecordView& aRecord, const QString& asLUID) {
    // The texts come without blanks and zero bytes at their ends, so nothing is left
    // for sStripBlanks to take.
    arItem.SetsLUID(asLUID);
    const int16_t iIProps = std::min<int16_t>(arItem.iIPropsCount(), kMaxIProps);
    for (int16_t i = 0; i < iIProps; ++i)
        arItem.SetiProps(i, aRecord.lProp(i));
    const int16_t iSProps = std::min<int16_t>(arItem.iSPropsCount(), kMaxSProps);
    for (int16_t i = 0; i < iSProps; ++i)
        arItem.SetsProps(i, aRecord.sText(i));
    const int16_t iFVal = std::min<int16_t>(arItem.iFValCount(), kMaxFVal);
    for (int16_t i = 0; i < iFVal; ++i)
        arItem.SetfVal(i, aRecord.fVal(i));
    if (CAreaInfo* pArea = arItem.rAreaInfo()) {
        pArea->SetfArea(aRecord.fArea());
        pArea->SetfFt1(aRecord.fFt1());
        pArea->SetfIn1(aRecord.fIn1());
        pArea->SetfFt2(aRecord.fFt2());
        pArea->SetfIn2(aRecord.fIn2());
    }
}

void CRecordCodec::PlaceNode(CItem& arItem, const ItemRecord& aRecord, CJobHost* apHost) {
    // A missing placement becomes "", which has no "|" and so reads as Kind::None; the component
    // then goes under its parent.
    PlaceNode(arItem, aRecord.asTexts[2].value_or(QString()),
              aRecord.sParentLUID.value_or(QString()), apHost);
}

void CRecordCodec::PlaceNode(CItem& arItem, const QString& asPlacement, const QString& asParent,
                             CJobHost* apHost) {
    PlaceNode(arItem, TreePlacement::Read(asPlacement), asParent, apHost);
}

void CRecordCodec::PlaceNode(CItem& arItem, const TreePlacement& aPlacement,
                             const QString& asParent, CJobHost* apHost) {
    plat::TreeNode* pRelative = nullptr;
    // The tree is searched only for a placed text with a key; in every other case pRelative stays
    // null.
    if (aPlacement.kind == TreePlacement::Kind::Placed && !aPlacement.sKey.isEmpty())
        pRelative = arItem.rModel().rTree().Find(aPlacement.sKey);
    PlaceNode(arItem, aPlacement, pRelative, asParent, apHost);
}

void CRecordCodec::PlaceNode(CItem& arItem, const TreePlacement& aPlacement,
                             plat::TreeNode* pRelative, const QString& asParent, CJobHost* apHost) {
    plat::TreeNodes& tree = arItem.rModel().rTree();
    // An unreadable placement throws before any node is added, although the caller has already
    // filled the values.
    if (aPlacement.kind == TreePlacement::Kind::Unreadable)
        throw CorruptJobError();
    if (aPlacement.kind == TreePlacement::Kind::Placed) {
        const QString& sRelative = aPlacement.sKey;
        const int iRelationship = aPlacement.iRelationship;
        // Every component stands below the Job. An empty key names no node, and a
        // sibling of the Job would be a second top node that no full rewrite writes,
        // so the component would silently drop out of the job.
        if (sRelative.isEmpty())
            throw CorruptJobError();
        // A relative node without a parent is a top node, so any relationship other than child
        // would put the component beside the Job.
        if (pRelative && !pRelative->Parent() && iRelationship != plat::tvwChild)
            throw CorruptJobError();
        // The parent id says where the component belongs. The record of a moved
        // component's old neighbour, read before the full rewrite, still names the moved
        // node, which now stands under another parent: such a component goes under its
        // own parent by the type order instead of following it.
        const plat::TreeNode* pTarget =
            !pRelative || iRelationship == plat::tvwChild ? pRelative : pRelative->Parent();
        const QString sParent = sStripBlanks(asParent);
        // Example: the placement names node A as a sibling, A now stands under P2, and the
        // record's parent id is P1, which is in the tree. The component then goes under P1 by the
        // type order. A parent id that is not in the tree does not count as a move, so the
        // placement is followed.
        const bool bMoved =
            pTarget && !sParent.isEmpty() && pTarget->Key() != sParent && tree.Contains(sParent);
        if (!bMoved) {
            // A placed text whose key is not in the tree throws ElementNotFoundError.
            if (!pRelative)
                throw plat::ElementNotFoundError();
            plat::TreeNode& node =
                tree.Add(pRelative, iRelationship, arItem.sLUID(), arItem.sProps(0));
            // The component holds its node only on this path; the parent-order path below leaves
            // the node to the host's rAddToTree.
            arItem.HoldMyNode(node);
            node.SetTag(arItem.iType());
            node.SetExpanded(aPlacement.bExpanded);
            if (apHost)
                apHost->AdjustNodeImage(arItem);
            return;
        }
    }
    // Item uses the tree's own error when the parent id is not in the tree. The selection is set
    // before either branch adds the node, so afterwards it names the parent.
    plat::TreeNode& parent = tree.Item(sStripBlanks(asParent));
    tree.SetSelectedItem(&parent);
    if (apHost)
        apHost->rAddToTree(arItem);
    else
        tree.Add(&parent, plat::tvwChild, arItem.sLUID(), arItem.sProps(0)).SetTag(arItem.iType());
}

// Example: an expanded node whose previous sibling is Qm0000000007 gives "Qm0000000007|2|True|".
QString CRecordCodec::sTreePlacement(const plat::TreeNode& arNode, bool abBeforeNext) {
    QString s;
    if (const plat::TreeNode* pPrev = arNode.Previous())
        s = pPrev->Key() + QStringLiteral("|2|");
    else if (abBeforeNext && arNode.Next())
        s = arNode.Next()->Key() + QStringLiteral("|3|");
    else
        s = (arNode.Parent() ? arNode.Parent()->Key() : QString()) + QStringLiteral("|4|");
    // The exact words "True" and "False" are the ones the parser's fast path matches.
    s += arNode.Expanded() ? QStringLiteral("True") : QStringLiteral("False");
    s += QLatin1Char('|');
    return s;
}

namespace {
// Reads a placement text in one pass: Kind::None when it has no "|".
TreePlacement::Kind readPlacement(const QString& asText, QString& asKeyBkt, int& aiRelationshipBkt,
                                  bool& abExpandedBkt) {
    // Up to the third "|": key, relationship, expanded state; anything after is ignored.
    const QStringView text(asText);
    qsizetype aiBars[3] = {};
    int iBars = 0;
    // The scan stops at the third "|", so nothing after it is looked at.
    for (qsizetype i = 0; i < text.size() && iBars < 3; ++i) {
        if (text[i] == u'|')
            aiBars[iBars++] = i;
    }
    if (iBars == 0)
        return TreePlacement::Kind::None;
    // "abc|x" has only one bar and so is unreadable.
    if (iBars == 1)
        return TreePlacement::Kind::Unreadable;
    const qsizetype iBar1 = aiBars[0];
    const qsizetype iBar2 = aiBars[1];
    // With only two bars, the expanded state runs to the end of the text: "k|2|True" reads like
    // "k|2|True|".
    const qsizetype iBar3 = iBars == 3 ? aiBars[2] : text.size();
    // The placements the program writes ("2", "True") are read without the number and
    // case rules, which give the same for them.
    const QStringView sRelationship = text.sliced(iBar1 + 1, iBar2 - iBar1 - 1);
    int iRelationship = 0;
    // A single digit is converted directly. Anything else, such as " 12 ", goes through trimmed
    // toInt and gives 12, while "x" makes the placement unreadable.
    if (sRelationship.size() == 1 && sRelationship[0] >= u'0' && sRelationship[0] <= u'9') {
        iRelationship = sRelationship[0].unicode() - u'0';
    } else {
        bool bOK = false;
        iRelationship = sRelationship.trimmed().toInt(&bOK);
        if (!bOK)
            return TreePlacement::Kind::Unreadable;
    }
    const QStringView sExpanded = text.sliced(iBar2 + 1, iBar3 - iBar2 - 1);
    if (sExpanded == u"True")
        abExpandedBkt = true;
    else if (sExpanded == u"False")
        abExpandedBkt = false;
    else if (sExpanded.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        abExpandedBkt = true;
    else if (sExpanded.trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        abExpandedBkt = false;
    else
        return TreePlacement::Kind::Unreadable;
    // The out-parameters are written only on the path that returns Placed. An empty key, as in
    // "|2|True|", is still Placed; PlaceNode rejects it.
    asKeyBkt = text.first(iBar1).toString();
    aiRelationshipBkt = iRelationship;
    return TreePlacement::Kind::Placed;
}
} // namespace

bool CRecordCodec::ParseTreePlacement(const QString& asText, QString& asKeyBkt,
                                      int& aiRelationshipBkt, bool& abExpandedBkt) {
    // Both None and Unreadable give false.
    return readPlacement(asText, asKeyBkt, aiRelationshipBkt, abExpandedBkt) ==
           TreePlacement::Kind::Placed;
}

TreePlacement TreePlacement::Read(const QString& asText) {
    TreePlacement p;
    p.kind = readPlacement(asText, p.sKey, p.iRelationship, p.bExpanded);
    return p;
}

const QString& TreePlacement::sRelative() const {
    // A static empty string keeps the returned reference valid after the call.
    static const QString kNone;
    return kind == Kind::Placed ? sKey : kNone;
}

bool CRecordCodec::bIsLUID(const QString& asId) {
    // "Qm0000001234" passes, and so does " m0000001234" because a blank counts as a letter;
    // "Qm000000123x" fails.
    if (asId.size() != 12)
        return false;
    for (int i = 0; i < 12; ++i) {
        const char16_t c = asId[i].unicode();
        const bool bOK = i < 2 ? ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u' ')
                               : (c >= u'0' && c <= u'9');
        if (!bOK)
            return false;
    }
    return true;
}

bool CRecordCodec::bIsLUIDBytes(QByteArrayView ayId) {
    // Every byte is one character, and a byte from 0x80 up is never a letter A-Z, a-z,
    // a blank or a digit.
    if (ayId.size() != 12)
        return false;
    const auto letter = [](unsigned char c) {
        // Setting bit 0x20 folds A-Z onto a-z: 'A' (0x41) becomes 'a' (0x61). Bytes such as '['
        // fold to values outside a-z.
        const unsigned char lower = c | 0x20;
        return c == ' ' || (lower >= 'a' && lower <= 'z');
    };
    const auto* p = reinterpret_cast<const unsigned char*>(ayId.data());
    if (!letter(p[0]) || !letter(p[1]))
        return false;
    for (int i = 2; i < 12; ++i) {
        // The difference is cast to unsigned char, so a byte below '0' wraps to a large value ('/'
        // gives 255); one comparison rejects bytes on both sides of the digits.
        if (static_cast<unsigned char>(p[i] - '0') > 9)
            return false;
    }
    return true;
}

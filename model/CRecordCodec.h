#pragma once
// Turns a component into its file record and back: the Job into the job header, every
// other component and template into a component record, and the tree placement text
// with which a component's node is put back into the component tree when a job is read.
// Each record is built from the component being written, so no value of another
// component or another job can slip into it.

#include "model/JobRecords.h"

#include <QString>

class CItem;
class CJobHost;
namespace plat {
class TreeNode;
}

// A component record's placement text as read: none (the component goes under its parent
// by the type order), unreadable (the record is corrupt), or the key of the node it is
// placed by, the relationship to that node and whether the node is expanded.
struct TreePlacement {
    enum class Kind { None, Unreadable, Placed };
    Kind kind = Kind::None;
    QString sKey;
    int iRelationship = 0;
    bool bExpanded = false;

    // Reads a placement text once: a text without "|" is none.
    static TreePlacement Read(const QString& asText);
    // The key it names ("" when it names none).
    const QString& sRelative() const;
};

class CRecordCodec {
public:
    // The Job component as a header record; dCreated and dModified as given.
    static JobHeaderRecord LoadFileBuffer(const CItem& arJob, double adCreated, double adModified);
    // Any other component or template as a component record. A component that is not a
    // template reads its tree node for the parent id and, with abPlacement, writes its
    // placement text as the third text; slots its type does not use stay zero bytes.
    // With abBeforeNext, a first child that has a next sibling names that sibling as the
    // node it stands before, so a record written alone puts it back in its place.
    static ItemRecord LoadFileBuffer(const CItem& arItem, bool abPlacement = true,
                                     bool abBeforeNext = false);

    // Fills the Job (made with its type and the id "empty") from a header record; a Job
    // that is not a template gets the tree's root node, expanded, with its image.
    static void RetrieveFileBuffer(CItem& arJob, const JobHeaderRecord& aRecord, CJobHost* apHost);
    // Fills a component from a record; one that is not a template gets its tree node,
    // placed by its placement text, or under its parent by the type order when it has
    // none. A placement that names no node (an empty key included), one that would put
    // the node beside the Job, a key already in the tree or an unreadable placement text
    // throws (the tree's errors, or CorruptJobError); the component's values are filled
    // all the same. Texts lose the blanks at their ends, nothing else.
    static void RetrieveFileBuffer(CItem& arItem, const ItemRecord& aRecord, CJobHost* apHost);

    // The two halves of RetrieveFileBuffer: the values only (the id included), and the
    // tree node only, for a component whose values are filled.
    static void FillFromRecord(CItem& arJob, const JobHeaderRecord& aRecord);
    static void FillFromRecord(CItem& arItem, const ItemRecord& aRecord);
    // The values of a component record read in place, as FillFromRecord takes them, with
    // the id as already read from the record (asLUID); the record number and the
    // template flag are left to the caller.
    static void FillValues(CItem& arItem, const ItemRecordView& aRecord, const QString& asLUID);
    static void PlaceJobNode(CItem& arJob, CJobHost* apHost);
    static void PlaceNode(CItem& arItem, const ItemRecord& aRecord, CJobHost* apHost);
    // The same from the record's placement text and parent id.
    static void PlaceNode(CItem& arItem, const QString& asPlacement, const QString& asParent,
                          CJobHost* apHost);
    // The same from a placement text already read.
    static void PlaceNode(CItem& arItem, const TreePlacement& aPlacement, const QString& asParent,
                          CJobHost* apHost);
    // The same with the node the placement names found already (nullptr: none stands).
    static void PlaceNode(CItem& arItem, const TreePlacement& aPlacement,
                          plat::TreeNode* apRelative, const QString& asParent, CJobHost* apHost);

    // The placement text of a node: the previous sibling's key and "|2|", or the
    // parent's key and "|4|", then "True" or "False" for its expanded state and "|".
    // With abBeforeNext, a node without a previous sibling but with a next one gives the
    // next sibling's key and "|3|" instead.
    static QString sTreePlacement(const plat::TreeNode& arNode, bool abBeforeNext = false);
    // Splits a placement text; false when the relationship is not a whole number or the
    // expanded state is neither "True" nor "False".
    static bool ParseTreePlacement(const QString& asText, QString& asKeyBkt, int& aiRelationshipBkt,
                                   bool& abExpandedBkt);

    // True for an id of the form the id generator makes: two letters A-Z or a-z (a blank
    // where a stored prefix was short) and ten digits. Ids read from files are checked
    // with it before they name anything on disk.
    static bool bIsLUID(const QString& asId);
    // The same for an id's bytes as a record holds them, blanks and zero bytes at the ends
    // left out (ItemRecordView::LUIDBytes): true exactly when the id read from them is one.
    static bool bIsLUIDBytes(QByteArrayView ayId);
};

#pragma once
// Reads a job file's bytes and checks them, and nothing else: no tree, no store, no
// prompt. Out come the Job, every live component with its values (not yet placed in the
// tree), the placement texts of the flagged records and what was found wrong. The load
// step (CJobLoad) places the components, tells the user and runs the
// calculation.

#include "model/CRecordCodec.h"
#include "model/JobRecords.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

class CItem;
class CModel;

class CJobReader {
public:
    // One live component record: its values in a new component, and what places it:
    // the placement text as read (TreePlacement::Read of the record's third text) and the
    // parent id as the record has them.
    struct Component {
        std::shared_ptr<CItem> rItem;
        TreePlacement placement;
        QString sParent;
        // The entries in Result::ids of the id the placement names and of the parent id,
        // where the reader found them on its way (kNotGiven: not told).
        static constexpr size_t kNotGiven = SIZE_MAX - 1;
        size_t iRelativeAt = kNotGiven;
        size_t iParentAt = kNotGiven;
    };

    struct Result {
        // False when the file is not a job of this program (signature, header, id, or
        // more records than a record number counts): nothing else is filled.
        bool bUsable = false;
        std::shared_ptr<CItem> rJob;
        // False when the Job's own values could not be taken from the header.
        bool bJobOK = true;
        std::vector<Component> components; // file order
        // Every id read, the Job's included: the component's position in components, or
        // kJobIndex for the Job.
        QHash<QString, size_t> ids;
        static constexpr size_t kJobIndex = SIZE_MAX;
        // Flagged records: id -> placement text, for the neighbours that still name them.
        QHash<QString, QString> deletedPlacements;
        // Records refused: a deleted field that is neither 0 nor the deleted flag, a type
        // that is not the program's, the Job's type, an id not of the generator's form, a
        // repeated id, values that cannot be taken.
        int iBadRecords = 0;
        // How many components were read before the first refused record (all of them
        // when none was refused): a program that reads in file order stops there.
        size_t iBeforeFirstBad = SIZE_MAX;
        void NoteBad() {
            ++iBadRecords;
            if (iBeforeFirstBad == SIZE_MAX)
                iBeforeFirstBad = components.size();
        }
        // Bytes after the last whole record: part of a record that was lost.
        bool bFragment = false;
    };

    explicit CJobReader(CModel& arModel);

    // The largest job file that can be one: the signature, the header and the most
    // records a record number counts, plus a fragment.
    static int64_t lMaxFileLength();

    Result Read(const QByteArray& ayFile) const;

private:
    CModel& mrModel;
    QByteArray mySignature;
};

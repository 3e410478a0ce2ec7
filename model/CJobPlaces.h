#pragma once
// The places a job file can be kept (the job folder, its "ColdStorage" folder and the
// removable-media place): the job files each holds as the job list shows them, and
// deleting, moving and copying job files between them. A copy is made beside its
// destination and takes its name only once whole, never more open than its source. A job
// kept elsewhere behind a link moves between the job folder and Cold Storage as a link
// that leads to the same file.

#include "model/CFileSteps.h"
#include "model/JobRecords.h"

#include <functional>
#include <QHash>
#include <QString>
#include <QStringList>

class CJobFile;
class CJobFolder;
class CJobTwins;

// The places a job file can be kept, numbered as the job list's views.
enum enJobListView : int {
    jlvActive = 0,      // the job folder
    jlvColdStorage = 1, // the job folder's "ColdStorage" folder
    jlvFloppy = 2,      // the removable-media place
};

class CJobPlaces {
public:
    // arFile is the open job, which a delete or move of its file lets go first.
    CJobPlaces(CJobFolder& arFolder, CJobFile& arFile, const CJobTwins& arTwins);
    CJobPlaces(const CJobPlaces&) = delete;
    CJobPlaces& operator=(const CJobPlaces&) = delete;

    // See CDataMgr: ListJobFiles, KillFile, MoveOrCopyJob, bCheckDriveA, sFloppyFolder.
    QStringList ListJobFiles(enJobListView aenView, QHash<QString, JobHeaderRecord>* apHeadersBkt);
    bool KillFile(const QString& asFileName, enJobListView aenView);
    bool MoveOrCopyJob(const QString& asFileName, enJobListView aenDestination,
                       enJobListView aenSource, bool abMove);
    bool bCheckDriveA();
    static QString sFloppyFolder();

private:
    // Puts at asDest what afnMake makes of asSource under a temporary name beside it (false
    // when it could not be made whole), by rename; false, the temporary file gone and why in
    // aWhyBkt (in the program's words, CFileSteps::WhyNot), when that fails: said of the
    // source where the failure came from it, else of the destination.
    bool bPlaceMade(const QString& asSource, const QString& asDest,
                    const std::function<bool(const QString& asTemp)>& afnMake,
                    CFileSteps::Refusal& aWhyBkt);
    bool bCopyFileChecked(const QString& asSource, const QString& asDest,
                          CFileSteps::Refusal& aWhyBkt);
    // Makes asDest a link that leads where the link asSource leads (found so before it takes
    // the name); false, why in aWhyBkt, when it cannot.
    bool bMoveLinkChecked(const QString& asSource, const QString& asDest,
                          CFileSteps::Refusal& aWhyBkt);
    QString sPlaceFolder(enJobListView aenPlace) const;

    CJobFolder& mrFolder;
    CJobFile& mrFile;
    const CJobTwins& mrTwins;
};

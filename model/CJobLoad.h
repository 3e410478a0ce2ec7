#pragma once
// Opens a job: takes its lock, settles twin files, reads the file (CJobReader), places
// the Job and every component in the store and the component tree and keeps a damaged
// file aside as it was found; what follows the read is the program's, through its job
// host (CJobHost::JobPlaced).

#include "model/CJobReader.h"
#include "model/JobFileFormat.h"

#include <QString>

class CJobFile;
class CJobFolder;
class CJobHost;
class CJobTwins;

class CJobLoad {
public:
    CJobLoad(CJobFolder& arFolder, CJobFile& arFile, const CJobTwins& arTwins, CJobHost& arHost,
             const JobFileFormat& arFormat);
    CJobLoad(const CJobLoad&) = delete;
    CJobLoad& operator=(const CJobLoad&) = delete;

    // See CDataMgr::bLoadJob.
    bool bLoadJob(const QString& asFileName);

private:
    void ShowCannotUse() const;
    // The one message of a load that could not read the whole file: what was damaged
    // (the Job's own values, aiLost components, the file's end), the copy as it was kept
    // at asAside, or none ("": the job is read-only until one is), and what to do; then
    // the older file of the job set aside that reads whole (asOlder, "" when none) and
    // how to open it instead.
    QString sDamaged(const CJobReader::Result& arRead, int aiLost, const QString& asAside,
                     const QString& asWhyNotKept, const QString& asOlder) const;
    // Places what the reader read: the Job, then each component once what its placement
    // names stands in the tree; a component joins the store only once its node is
    // placed. Returns how many component records were lost (refused or not placeable).
    int PlaceJob(CJobReader::Result& arRead);

    CJobFolder& mrFolder;
    CJobFile& mrFile;
    const CJobTwins& mrTwins;
    CJobHost& mrHost;
    const JobFileFormat& mrFormat;
};

/*
 * Builds the job-file parts and forwards each public call to one of them. Records, saves, deletes
 * and closing go to the open job file; opening goes to the loader; listings, kills and moves go to
 * the places; templates go to the defaults file; names and headers go to the folder.
 */
#include "model/CDataMgr.h"

// The plain disk steps are made here and handed to the private constructor, which keeps them
// owned.
CDataMgr::CDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections,
                   JobFileFormat arFormat)
    : CDataMgr(arModel, arHost, arSelections, std::move(arFormat), std::make_unique<CFileSteps>()) {
}

// Members are built in declaration order, and each part takes references to members declared
// before it. For example, the job file takes the folder and mFormat, and the loader takes the
// folder, job file and twins, so the member order in the header must stay as it is.
CDataMgr::CDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections,
                   JobFileFormat arFormat, CFileSteps& arSteps)
    : mFormat(std::move(arFormat)), mFolder(arModel, arSteps), mJob(mFolder, mFormat),
      mTwins(mFolder), mLoad(mFolder, mJob, mTwins, arHost, mFormat),
      mDefaults(mFolder, arSelections, mFormat), mPlaces(mFolder, mJob, mTwins) {}

// Delegates with a reference to the steps first and only then takes ownership. Moving the
// unique_ptr does not move the steps, so the reference the folder holds stays valid.
CDataMgr::CDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections,
                   JobFileFormat arFormat, std::unique_ptr<CFileSteps> apSteps)
    : CDataMgr(arModel, arHost, arSelections, std::move(arFormat), *apSteps) {
    mpOwnSteps = std::move(apSteps);
}

// Members are destroyed in reverse order, so the owned steps, declared first, outlive every part
// that uses them.
CDataMgr::~CDataMgr() = default;

bool CDataMgr::UpdateDB(CItem& arItem) {
    return mJob.UpdateDB(arItem);
}

bool CDataMgr::UpdateDB(const std::vector<CItem*>& apItems) {
    return mJob.UpdateDB(apItems);
}

bool CDataMgr::SaveAll(bool abOnlyNews) {
    return mJob.SaveAll(abOnlyNews);
}

bool CDataMgr::CopyFile(CItem& arNewJobItem) {
    return mJob.CopyFile(arNewJobItem);
}

bool CDataMgr::DeleteItem(CItem& arItem) {
    return mJob.DeleteItem(arItem);
}

bool CDataMgr::DeleteItems(const std::vector<CItem*>& apRemoved,
                           const std::vector<CItem*>& apChanged) {
    return mJob.DeleteItems(apRemoved, apChanged);
}

void CDataMgr::CloseCurrentJob() {
    mJob.Close();
}

bool CDataMgr::SaveBeforeLeaving(bool abRewrite) {
    return mJob.SaveBeforeLeaving(abRewrite);
}

bool CDataMgr::bLoadJob(const QString& asFileName) {
    return mLoad.bLoadJob(asFileName);
}

QString CDataMgr::sJobFileName(const CItem& arJob) const {
    return mFolder.sJobFileName(arJob);
}

QString CDataMgr::sJobFileName(const QString& asId, const QString& asName) const {
    return mFolder.sJobFileName(asId, asName);
}

bool CDataMgr::bReadJobHeader(const QString& asPath, JobHeaderRecord& aHeaderBkt) const {
    return mFolder.bReadJobHeader(asPath, aHeaderBkt);
}

QStringList CDataMgr::ListJobFiles(enJobListView aenView,
                                   QHash<QString, JobHeaderRecord>* apHeadersBkt) {
    return mPlaces.ListJobFiles(aenView, apHeadersBkt);
}

void CDataMgr::LoadDefaults() {
    mDefaults.Load();
}

bool CDataMgr::SaveDefaults() {
    return mDefaults.Save();
}

QString CDataMgr::sDefaultsFile() const {
    return mDefaults.sPath();
}

// Static, so a name can be cleaned without an open job or folder.
QString CDataMgr::sCleanName(const QString& asName) {
    return CJobFolder::sCleanName(asName);
}

bool CDataMgr::KillFile(const QString& asFileName, enJobListView aenView) {
    return mPlaces.KillFile(asFileName, aenView);
}

bool CDataMgr::MoveOrCopyJob(const QString& asFileName, enJobListView aenDestination,
                             enJobListView aenSource, bool abMove) {
    return mPlaces.MoveOrCopyJob(asFileName, aenDestination, aenSource, abMove);
}

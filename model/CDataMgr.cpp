#include "model/CDataMgr.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CJobHost.h"
#include "model/CJobReader.h"
#include "model/CModel.h"
#include "model/CorruptJobError.h"
#include "model/CRecordCodec.h"
#include "model/Enums.h"
#include "model/IAppSettings.h"
#include "model/IHostPrompts.h"
#include "platform/core/Codec.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TreeNodes.h"

#include <algorithm>
#include <optional>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <tuple>

namespace {

using namespace JobFileLayout;

const QString kFileHeaderWrong = QStringLiteral("File Header Wrong");
const QString kSomeoneUsing =
    QStringLiteral("Someone is using the file right now, wait a few minutes and try again");
const QString kInUse = QStringLiteral(
    "This file is marked as 'In Use'.  Is someone else working on this job at the same time?");
const QString kCannotUse =
    QStringLiteral("This Job file is corrupt and cannot be used.  You should delete it.");
const QString kCorrupt =
    QStringLiteral("This Job file is corrupt. Please make a copy and delete this one.");
const QString kCorruptComponent =
    QStringLiteral("This Job has a corrupt component. Please make a copy of this job.");
const QString kFolderReset =
    QStringLiteral("Something went wrong with the Job Folder so I had to reset it to ");
const QString kCannotSaveDefaults =
    QStringLiteral("Cannot save the defaults.  If this happens frequently, please call ");
const QString kTechnicalSupport = QStringLiteral("technical support.");
const QString kFloppyNotReady =
    QStringLiteral("Floppy Drive A: is not ready.\nIs there a floppy disk in it?");
const QString kCopyDiskFull =
    QStringLiteral("The file could NOT be copied, sorry. Is your disk full?");
const QString kCopyFailed = QStringLiteral("The file could NOT be copied, sorry.");
const QString kDeleteFailed = QStringLiteral("The file could NOT be deleted, sorry.");
const QString kKeptAside =
    QStringLiteral("The Job file could not be read completely. A copy of the file as it was "
                   "is kept as ");
const QString kOtherProgram = QStringLiteral(
    "This Job was made with %1 and can only be opened there. Its file was left as it is:\n%2");
const QString kDefaultsDamaged =
    QStringLiteral("The file that keeps your component templates and list choices is damaged. "
                   "The program starts again from its built-in templates.\n");
const QString kDefaultsOther =
    QStringLiteral("The file where this program keeps its component templates and list choices "
                   "holds those of %1. This program starts again from its built-in "
                   "templates.\n");
const QString kDefaultsKept = QStringLiteral("The file as it was is kept as ");
const QString kDefaultsLeft =
    QStringLiteral("The file could not be copied, so it was left as it is: ");
const QString kSaveFailed = QStringLiteral("The Job could not be saved, and its file was left as "
                                           "it was.");

const QString kCurrentBak = QStringLiteral("current.bak");
const QString kColdStorage = QStringLiteral("ColdStorage/");
const QString kTempSuffix = QStringLiteral(".saving");
const QString kCopySuffix = QStringLiteral(".copying");
const QString kAsideSuffix = QStringLiteral(".as-found");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kOlderSuffix = QStringLiteral(".older");
const QString kTwinsSetAside = QStringLiteral(
    "A job was found in two files, because saving it under a new name was cut short. The "
    "newer file is used. The older one is kept, out of the job list, as:\n");
// What keeps a job from being opened when nobody else has it open.
const QString kFileReadOnly =
    QStringLiteral("This Job cannot be opened because its file cannot be written:\n");
const QString kFolderReadOnly =
    QStringLiteral("This Job cannot be opened because its folder cannot be written:\n");
const QString kLockBlocked = QStringLiteral(
    "This Job cannot be opened because another user's marker that it is open cannot be "
    "used or replaced. Ask that user or your administrator to delete this file:\n");
const QString kLockAndFolderBlocked = QStringLiteral(
    "This Job cannot be opened because its folder cannot be written and another user's "
    "marker that it is open cannot be used, so it cannot be replaced either. Ask your "
    "administrator to let you write in the folder (the marker is then replaced when the Job "
    "is opened), or to delete the marker. The folder and the marker:\n");
// A job that cannot be read for lack of permission is not damaged.
const QString kFolderNoPermission = QStringLiteral(
    "This Job cannot be opened because you have no permission to read its folder. The Job "
    "is not damaged: ask your administrator for access to the folder:\n");
const QString kFileNoPermission = QStringLiteral(
    "This Job cannot be opened because you have no permission to read its file. The Job is "
    "not damaged: ask your administrator for access to the file:\n");
// Loads too large to calculate, found by a pass after the job was read whole.
const QString kLoadsTooLarge = QStringLiteral(
    "The Job was opened, but its loads are too large to calculate. Look for an area or a "
    "load entered much too large, and change it.");
const QString kPassFailed =
    QStringLiteral("The Job was read completely, but the work after reading it stopped:\n");
// A damaged job whose file could not be copied aside as it was.
const QString kNotKept = QStringLiteral(
    "The Job file could not be read completely, and no copy of the file as it was could be "
    "kept (is the disk full?). Until a copy can be kept, the Job is open read-only: "
    "nothing you change is saved, so the part that could not be read stays in its file. "
    "Free some space on the disk; the next change then keeps the copy and is saved.");
const QString kReadOnlyRefused = QStringLiteral(
    "This change was not saved: the Job is open read-only, because no copy of its damaged "
    "file could be kept (is the disk full?). Free some space on the disk and try again.");
// The longest job file name: the file system's 255 bytes less the longest suffix a file
// beside it gets (".as-found-999").
constexpr int kMaxJobFileName = 255 - 13;

QString withSlash(const QString& asFolder) {
    return asFolder.endsWith(QLatin1Char('/')) ? asFolder : asFolder + QLatin1Char('/');
}

void tryKill(const QString& asPath) {
    try {
        if (plat::bFileExists(asPath))
            plat::Kill(asPath);
    } catch (const plat::QvError&) {
        // Best effort: a leftover temporary file harms nothing.
    }
}

// A placement text that puts the component right after a flagged record (which has no
// node) takes that record's key and relationship, through as many flagged records as
// there are; the expanded state stays the component's own. A flagged record without a placement
// text leaves none, so the component goes under its parent by the type order.
TreePlacement placementPastDeleted(TreePlacement aPlacement,
                                   const QHash<QString, QString>& aDeleted,
                                   const plat::TreeNodes& arTree) {
    if (aPlacement.kind != TreePlacement::Kind::Placed)
        return aPlacement;
    // Only "right after": under a deleted parent there is no place to take. The
    // expanded state stays the component's own.
    for (qsizetype i = 0; i < aDeleted.size() && aPlacement.iRelationship == plat::tvwNext &&
                          !arTree.Contains(aPlacement.sKey);
         ++i) {
        const auto it = aDeleted.constFind(aPlacement.sKey);
        if (it == aDeleted.constEnd())
            break;
        const TreePlacement deleted = TreePlacement::Read(*it);
        if (deleted.kind != TreePlacement::Kind::Placed)
            return TreePlacement();
        aPlacement.sKey = deleted.sKey;
        aPlacement.iRelationship = deleted.iRelationship;
    }
    return aPlacement;
}

// The maker's support telephone, the last of the edition's contact lines (town, country,
// telephone), with a full stop; technical support when the edition names none.
QString sSupportPhone(const Edition& arEdition) {
    const QStringList asLines = arEdition.sContactLines.split(QStringLiteral("\r\n"));
    const QString sPhone = asLines.constLast().trimmed();
    const bool bDigits =
        std::any_of(sPhone.cbegin(), sPhone.cend(), [](QChar c) { return c.isDigit(); });
    return bDigits ? sPhone + QLatin1Char('.') : kTechnicalSupport;
}

QByteArray i16Bytes(int16_t aiValue) {
    QByteArray ay;
    plat::putI16(ay, 0, aiValue);
    return ay;
}

} // namespace

CDataMgr::CDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections)
    : mrModel(arModel), mrHost(arHost), mrSelections(arSelections),
      mySignature(plat::fixedText(arModel.rEdition().sSignature, kSignatureLength)),
      msSupportPhone(sSupportPhone(arModel.rEdition())) {}

CDataMgr::~CDataMgr() = default;

// ---------------------------------------------------------------- helpers

QString CDataMgr::sJobDir() const {
    return withSlash(mrModel.rSettings().sJobDir());
}

double CDataMgr::dNow() const {
    return mNow ? mNow() : plat::dToOleDate(QDateTime::currentDateTime());
}

int CDataMgr::iTemplatesLength() const {
    return kSignatureLength + (mrModel.rEdition().iNumTypes() - 1) * kItemSize + kHeaderSize;
}

IHostPrompts& CDataMgr::Prompts() const {
    return mrModel.rPrompts();
}

void CDataMgr::ShowCorrupt() const {
    Prompts().Notice(kCorrupt);
}

void CDataMgr::ShowCannotUse() const {
    Prompts().Notice(kCannotUse);
}

void CDataMgr::ShowSaveFailed(const QString& asReason) const {
    Prompts().Notice(kSaveFailed + QLatin1Char('\n') + asReason, piCritical);
}

bool CDataMgr::bHeaderOK(plat::CBinaryFile& arFile) const {
    if (arFile.lLength() < kSignatureLength)
        return false;
    return arFile.Get(1, kSignatureLength) == mySignature;
}

int64_t CDataMgr::lRecordPosition(int32_t alRecord) {
    return static_cast<int64_t>(kFirstRecordOffset) + 1 +
           static_cast<int64_t>(alRecord - 1) * kItemSize;
}

int32_t CDataMgr::lNumRecords(int64_t alFileLength) {
    if (alFileLength <= kFirstRecordOffset)
        return 0;
    const int64_t n = (alFileLength - kFirstRecordOffset) / kItemSize;
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

QString CDataMgr::sJobFileName(const CItem& arJob) const {
    return sJobFileName(arJob.sLUID(), arJob.sProps(0));
}

QString CDataMgr::sJobFileName(const QString& asId, const QString& asName) const {
    // The name part is cut so that the whole name, and the names of the files made beside
    // it, fit the file system; the id in front keeps it unique.
    const QString& sExtension = mrModel.rEdition().sExtension;
    const qsizetype iRoom = kMaxJobFileName - asId.size() - 1 - sExtension.size();
    return asId + QLatin1Char('_') + sCleanName(asName).left(iRoom) + sExtension;
}

bool CDataMgr::bIsPlainFileName(const QString& asName) {
    return !asName.isEmpty() && !asName.contains(QLatin1Char('/')) &&
           !asName.contains(QLatin1Char('\\')) && !asName.contains(QStringLiteral("..")) &&
           !asName.contains(QChar(0)) && asName != QStringLiteral(".");
}

bool CDataMgr::bReadJobHeader(const QString& asPath, JobHeaderRecord& aHeaderBkt) const {
    try {
        if (!plat::bFileExists(asPath))
            return false;
        plat::CBinaryFile file(asPath, plat::ShareMode::SharedRead);
        const QByteArray ay = file.Get(1, kFirstRecordOffset);
        if (ay.size() < kFirstRecordOffset || ay.left(kSignatureLength) != mySignature)
            return false;
        aHeaderBkt = JobHeaderRecord::Decode(ay.mid(kSignatureLength));
        return true;
    } catch (const plat::QvError&) {
        return false;
    }
}

// ---------------------------------------------------------------- twins

QString CDataMgr::KeepNewestTwin(const QString& asFolder, const QStringList& asNames,
                                 QStringList& asAsideBkt) {
    struct Candidate {
        QString sName;
        double dModified;
        qint64 lFileTime;
        bool bOwnName;
    };
    std::vector<Candidate> found;
    for (const QString& sName : asNames) {
        JobHeaderRecord h;
        if (!bReadJobHeader(asFolder + sName, h))
            continue;
        const QString sOwn =
            sJobFileName(h.sLUID.trimmed(), h.asTexts[0].value_or(QString()).trimmed());
        found.push_back(Candidate{sName, h.dModified,
                                  QFileInfo(asFolder + sName).lastModified().toMSecsSinceEpoch(),
                                  sOwn == sName});
    }
    if (found.empty())
        return QString();
    // The open job's file is the one this program saves: it stays.
    const auto newer = [this, &asFolder](const Candidate& a, const Candidate& b) {
        const bool bOpenA = asFolder + a.sName == msJobFile;
        const bool bOpenB = asFolder + b.sName == msJobFile;
        return std::tie(bOpenA, a.dModified, a.lFileTime, a.bOwnName) >
               std::tie(bOpenB, b.dModified, b.lFileTime, b.bOwnName);
    };
    const Candidate kept = *std::min_element(found.begin(), found.end(), newer);
    if (found.size() < 2)
        return kept.sName;

    // Only while nobody has the job open: the lock is this program's or taken now.
    const QString sKept = asFolder + kept.sName;
    const QString sLock = sLockFile(sKept);
    plat::CLockFile lock;
    if (!mrJobLock || !mrJobLock->bHeld() || mrJobLock->sPath() != sLock) {
        try {
            lock.Take(sLock, sKept);
        } catch (const plat::QvError&) {
            return kept.sName;
        }
    }
    for (const Candidate& c : found) {
        if (c.sName == kept.sName)
            continue;
        const QString sPath = asFolder + c.sName;
        QString sAside = sPath + kOlderSuffix;
        for (int i = 2; plat::bFileExists(sAside) && i < 1000; ++i)
            sAside = sPath + kOlderSuffix + QLatin1Char('-') + QString::number(i);
        try {
            plat::Name(sPath, sAside);
            asAsideBkt << sAside;
        } catch (const plat::QvError&) {
            // Left where it is; the list still shows only the newer file.
        }
    }
    try {
        FlushFolder(asFolder);
    } catch (const plat::QvError&) {
    }
    return kept.sName;
}

QStringList CDataMgr::TwinsOf(const QString& asJobPath) const {
    const QFileInfo fi(asJobPath);
    const QString sId = fi.fileName().left(12);
    QStringList out;
    if (!CRecordCodec::bIsLUID(sId))
        return out;
    const QString sFolder = withSlash(fi.path());
    const QString sPrefix = sId + QLatin1Char('_');
    const QString sPattern = sPrefix + QLatin1Char('*') + mrModel.rEdition().sExtension;
    for (const QString& sName : plat::Dir(sFolder, sPattern)) {
        JobHeaderRecord h;
        // Ids differ in letter case: names and ids compare exactly.
        if (sName != fi.fileName() && sName.startsWith(sPrefix) &&
            bReadJobHeader(sFolder + sName, h) && h.sLUID.trimmed() == sId)
            out << sName;
    }
    return out;
}

void CDataMgr::ShowTwinsSetAside(const QStringList& asAside) const {
    if (!asAside.isEmpty())
        Prompts().Notice(kTwinsSetAside + asAside.join(QLatin1Char('\n')), piExclamation);
}

QStringList CDataMgr::ListJobFiles(enJobListView aenView) {
    const QString sFolder = sPlaceFolder(aenView);
    const QStringList asFiles =
        plat::Dir(sFolder, QStringLiteral("*_*") + mrModel.rEdition().sExtension);
    // Only names that share an id are read here; the list reads every header anyway.
    QHash<QString, QStringList> byId;
    for (const QString& sName : asFiles) {
        const QString sId = sName.left(12);
        if (sName.size() > 12 && sName.at(12) == QLatin1Char('_') && CRecordCodec::bIsLUID(sId))
            byId[sId] << sName;
    }
    QSet<QString> hidden;
    QStringList asAside;
    for (auto it = byId.cbegin(); it != byId.cend(); ++it) {
        if (it->size() < 2)
            continue;
        QStringList asSame;
        for (const QString& sName : *it) {
            JobHeaderRecord h;
            if (bReadJobHeader(sFolder + sName, h) && h.sLUID.trimmed() == it.key())
                asSame << sName;
        }
        if (asSame.size() < 2)
            continue;
        const QString sKept = KeepNewestTwin(sFolder, asSame, asAside);
        for (const QString& sName : asSame) {
            if (sName != sKept)
                hidden.insert(sName);
        }
    }
    ShowTwinsSetAside(asAside);
    QStringList out;
    for (const QString& sName : asFiles) {
        if (!hidden.contains(sName))
            out << sName;
    }
    return out;
}

// ---------------------------------------------------------------- the open job file

void CDataMgr::OpenJobFile(plat::CBinaryFile& arFile, const QString& asPath,
                           plat::ShareMode aeMode) {
    arFile.Open(asPath, aeMode);
}

void CDataMgr::HoldJobFile(const QString& asPath) {
    auto rFile = std::make_unique<plat::CBinaryFile>();
    OpenJobFile(*rFile, asPath, plat::ShareMode::Unrestricted);
    mrJobFile = std::move(rFile);
}

QString CDataMgr::sLockFile(const QString& asJobPath) {
    const QFileInfo fi(asJobPath);
    const QString sName = fi.fileName();
    // Named after the job's id, which stays when the Job is renamed and its file with it.
    const QString sId = CRecordCodec::bIsLUID(sName.left(12)) ? sName.left(12) : sName;
    return withSlash(fi.path()) + QLatin1Char('.') + sId + kLockSuffix;
}

void CDataMgr::TakeJobLock(const QString& asJobPath) {
    const QString sLock = sLockFile(asJobPath);
    if (mrJobLock && mrJobLock->sPath() == sLock)
        return;
    auto rLock = std::make_unique<plat::CLockFile>();
    rLock->Take(sLock, asJobPath);
    mrJobLock = std::move(rLock);
}

plat::CBinaryFile* CDataMgr::pJobFile() {
    if (msJobFile.isEmpty())
        return nullptr;
    if (!mrJobFile || !mrJobFile->bIsOpen()) {
        try {
            HoldJobFile(msJobFile);
        } catch (const plat::QvError&) {
            mrJobFile.reset();
            return nullptr;
        }
    }
    return mrJobFile.get();
}

void CDataMgr::CloseCurrentJob() {
    // The lock file goes while the job file is still held: nobody may replace it
    // meanwhile.
    mrJobLock.reset();
    mrJobFile.reset();
    msJobFile.clear();
    myUnkept.clear();
}

void CDataMgr::RemoveSavingLeftovers(const QString& asJobPath) {
    // A full rewrite or copy stopped part way (the program killed) leaves its new file
    // under its temporary name. While the job's lock is held nobody else writes one, so
    // every such file of the job's id goes; ids differ in letter case, names compare
    // exactly.
    const QFileInfo fi(asJobPath);
    const QString sPrefix = fi.fileName().left(12) + QLatin1Char('_');
    if (!CRecordCodec::bIsLUID(sPrefix.left(12)))
        return;
    const QString sFolder = withSlash(fi.path());
    const QString sPattern =
        sPrefix + QLatin1Char('*') + mrModel.rEdition().sExtension + kTempSuffix;
    // Copies of the file as found, cut short before they took their names, too.
    const QString sAsidePattern = sPrefix + QLatin1Char('*') + mrModel.rEdition().sExtension +
                                  kAsideSuffix + QLatin1Char('*') + kTempSuffix;
    for (const QString& sName : plat::Dir(sFolder, sPattern) + plat::Dir(sFolder, sAsidePattern)) {
        if (!sName.startsWith(sPrefix))
            continue;
        try {
            RemoveFile(sFolder + sName);
        } catch (const plat::QvError&) {
            // Left for the next time: a leftover harms nothing but space.
        }
    }
}

bool CDataMgr::CreateJobFile(CItem& arJob) {
    if (!CRecordCodec::bIsLUID(arJob.sLUID())) {
        ShowSaveFailed(QStringLiteral("The Job's id \"%1\" is not valid.").arg(arJob.sLUID()));
        return false;
    }
    const QString sPath = sJobDir() + sJobFileName(arJob);
    try {
        TakeJobLock(sPath);
    } catch (const plat::SharingViolation&) {
        ShowSaveFailed(kSomeoneUsing);
        return false;
    } catch (const plat::QvError& e) {
        ShowSaveFailed(e.sText());
        return false;
    }
    try {
        tryKill(sPath);
        HoldJobFile(sPath);
        PutBytes(*mrJobFile, 1, mySignature);
        FlushFolder(sJobDir());
    } catch (const plat::QvError& e) {
        mrJobFile.reset();
        mrJobLock.reset();
        tryKill(sPath);
        ShowSaveFailed(e.sText());
        return false;
    }
    msJobFile = sPath;
    return true;
}

// ---------------------------------------------------------------- record writes

bool CDataMgr::UpdateDB(CItem& arItem) {
    // Templates live in the defaults file only.
    if (arItem.bIsDefault())
        return false;
    const int32_t iJobType = mrModel.rCodes().iJob;
    const bool bJob = arItem.iType() == iJobType;
    std::shared_ptr<CItem> rJob = bJob ? nullptr : mrModel.rAppWide().rBuildingItem();
    CItem* pJob = bJob ? &arItem : rJob.get();

    if (msJobFile.isEmpty()) {
        // A new job file always starts with the Job's header.
        if (!pJob) {
            ShowSaveFailed(QStringLiteral("The job has no Job component."));
            return false;
        }
        if (!CreateJobFile(*pJob))
            return false;
    }
    if (!bMayWrite())
        return false;
    plat::CBinaryFile* pFile = pJobFile();
    if (!pFile) {
        ShowSaveFailed(kSomeoneUsing);
        return false;
    }
    try {
        if (!bHeaderOK(*pFile)) {
            Prompts().Notice(kFileHeaderWrong);
            return false;
        }
        const int64_t lLength = pFile->lLength();
        const double dModified = dNow();
        if (bJob || lLength < kFirstRecordOffset) {
            if (!pJob) {
                ShowSaveFailed(QStringLiteral("The job has no Job component."));
                return false;
            }
            // dCreated stays as the file has it; a file without a header gets it now.
            double dCreated = dModified;
            if (lLength >= kFirstRecordOffset)
                dCreated = plat::getF64(pFile->Get(kSignatureLength + kCreatedOffset + 1, 8), 0);
            PutBytes(*pFile, kSignatureLength + 1,
                     CRecordCodec::LoadFileBuffer(*pJob, dCreated, dModified).Encode());
        } else {
            QByteArray ay;
            plat::putF64(ay, 0, dModified);
            PutBytes(*pFile, kSignatureLength + kModifiedOffset + 1, ay);
        }
        if (bJob)
            return true;
        return WriteRecord(*pFile, arItem);
    } catch (const plat::QvError& e) {
        ShowSaveFailed(e.sText());
        return false;
    }
}

bool CDataMgr::WriteRecord(plat::CBinaryFile& arFile, CItem& arItem) {
    const QByteArray ayRecord =
        CRecordCodec::LoadFileBuffer(arItem, bWritesPlacement(), bBeforeNext(arItem)).Encode();
    if (arItem.iRecordNumber() < 1) {
        // Appended after the last whole record.
        const int32_t n = lNumRecords(arFile.lLength());
        if (n >= kMaxRecords) {
            ShowSaveFailed(
                QStringLiteral("A Job file holds at most %1 components.").arg(kMaxRecords));
            return false;
        }
        PutBytes(arFile, lRecordPosition(n + 1), ayRecord);
        arItem.SetiRecordNumber(static_cast<int16_t>(n + 1));
    } else {
        PutBytes(arFile, lRecordPosition(arItem.iRecordNumber()), ayRecord);
    }
    return true;
}

bool CDataMgr::UpdateDB(const std::vector<CItem*>& apItems) {
    const int32_t iJobType = mrModel.rCodes().iJob;
    bool bStamped = false;
    for (CItem* pItem : apItems) {
        if (!pItem || pItem->bIsDefault())
            continue;
        // The first write (and the Job's, which is the header) goes the whole way: it
        // creates the file when needed, checks the header and stamps the date.
        if (!bStamped || pItem->iType() == iJobType) {
            if (!UpdateDB(*pItem))
                return false;
            bStamped = true;
            continue;
        }
        plat::CBinaryFile* pFile = pJobFile();
        if (!pFile) {
            ShowSaveFailed(kSomeoneUsing);
            return false;
        }
        try {
            if (!WriteRecord(*pFile, *pItem))
                return false;
        } catch (const plat::QvError& e) {
            ShowSaveFailed(e.sText());
            return false;
        }
    }
    return true;
}

bool CDataMgr::bBeforeNext(const CItem& arItem) const {
    // Only when the next sibling's record stands earlier in the file: every reader then
    // finds it placed. Otherwise "child of the parent" puts the component first, as the
    // sibling is read after it.
    const plat::TreeNode* pNode = mrModel.rTree().Find(arItem.sLUID());
    if (!pNode || pNode->Previous() || !pNode->Next())
        return false;
    const std::shared_ptr<CItem> rNext = mrModel.rAppWide().rGetItemByKey(pNode->Next()->Key());
    if (!rNext || rNext->iRecordNumber() < 1)
        return false;
    return arItem.iRecordNumber() < 1 || rNext->iRecordNumber() < arItem.iRecordNumber();
}

bool CDataMgr::DeleteItem(CItem& arItem) {
    if (msJobFile.isEmpty())
        return true;
    if (arItem.iType() == mrModel.rCodes().iJob) {
        mrJobFile.reset();
        for (;;) {
            try {
                plat::CBinaryFile probe(msJobFile, plat::ShareMode::Exclusive);
                probe.Close();
                RemoveFile(msJobFile);
                break;
            } catch (const plat::SharingViolation&) {
                if (!Prompts().bAskRetry(kSomeoneUsing, piExclamation))
                    return false;
            } catch (const plat::QvError& e) {
                Prompts().Notice(kDeleteFailed + QLatin1Char('\n') + e.sText(), piCritical);
                return false;
            }
        }
        if (mrJobLock)
            tryKill(mrJobLock->sPath());
        CloseCurrentJob();
        return true;
    }

    // A component without a record number has nothing on disk.
    if (arItem.iRecordNumber() < 1)
        return true;
    if (!bMayWrite())
        return false;
    plat::CBinaryFile* pFile = nullptr;
    while (!(pFile = pJobFile())) {
        if (!Prompts().bAskRetry(kSomeoneUsing, piExclamation))
            return false;
    }
    try {
        if (!bHeaderOK(*pFile)) {
            Prompts().Notice(kFileHeaderWrong);
            return false;
        }
        if (arItem.iRecordNumber() > lNumRecords(pFile->lLength()))
            return true;
        PutBytes(*pFile, lRecordPosition(arItem.iRecordNumber()) + kDeletedOffset,
                 i16Bytes(kDeletedFlag));
        return true;
    } catch (const plat::QvError& e) {
        ShowSaveFailed(e.sText());
        return false;
    }
}

// ---------------------------------------------------------------- whole-file writes

QByteArray CDataMgr::BuildJobImage(const CItem& arJob, std::vector<WalkEntry>& aOrderBkt) const {
    aOrderBkt.clear();
    const double dStamp = dNow();
    QByteArray ay;
    ay.reserve(kFirstRecordOffset + mrModel.rAppWide().rBldg().Count() * kItemSize);
    ay += mySignature;
    ay += CRecordCodec::LoadFileBuffer(arJob, dStamp, dStamp).Encode();

    const plat::TreeNodes& tree = mrModel.rTree();
    const plat::TreeNode* pRoot = tree.Find(arJob.sLUID());
    if (!pRoot)
        pRoot = tree.FirstRoot();
    if (!pRoot)
        return ay;
    const CAppWide& store = mrModel.rAppWide();
    const int32_t iJobType = mrModel.rCodes().iJob;
    // Pre-order over the whole tree below the Job: a node, its children, its next
    // sibling. Every placement text then names a node written before it.
    int32_t n = 0;
    const plat::TreeNode* p = pRoot->Child();
    while (p) {
        std::shared_ptr<CItem> rItem = store.rGetItemByKey(p->Key());
        if (rItem && rItem->iType() != iJobType) {
            if (++n > kMaxRecords)
                throw plat::OverflowError(
                    QStringLiteral("A Job file holds at most %1 components.").arg(kMaxRecords));
            ItemRecord r = CRecordCodec::LoadFileBuffer(*rItem, bWritesPlacement());
            r.iRecordNumber = static_cast<int16_t>(n);
            ay += r.Encode();
            aOrderBkt.push_back(WalkEntry{rItem, static_cast<int16_t>(n)});
        }
        if (p->Child()) {
            p = p->Child();
            continue;
        }
        while (p != pRoot && !p->Next())
            p = p->Parent();
        p = p == pRoot ? nullptr : p->Next();
    }
    return ay;
}

void CDataMgr::PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) {
    arFile.Put(alPos, ayBytes);
}

void CDataMgr::TruncateFile(plat::CBinaryFile& arFile, int64_t alLength) {
    arFile.Truncate(alLength);
}

void CDataMgr::FlushFile(plat::CBinaryFile& arFile) {
    arFile.Flush();
}

void CDataMgr::RenameOver(const QString& asFrom, const QString& asTo) {
    plat::ReplaceFile(asFrom, asTo);
}

void CDataMgr::RemoveFile(const QString& asPath) {
    plat::Kill(asPath);
}

void CDataMgr::FlushFolder(const QString& asFolder) {
    plat::FlushFolder(asFolder);
}

QString CDataMgr::WriteTempFile(const QString& asFinal, const QByteArray& ayImage) {
    const QString sTemp = asFinal + kTempSuffix;
    try {
        plat::CBinaryFile file(sTemp, plat::ShareMode::Exclusive);
        TruncateFile(file, 0);
        PutBytes(file, 1, ayImage);
        FlushFile(file);
        if (file.lLength() != ayImage.size())
            throw plat::FileError(plat::errDiskFull,
                                  QStringLiteral("The new Job file is incomplete."));
        file.Close();
    } catch (...) {
        tryKill(sTemp);
        throw;
    }
    return sTemp;
}

void CDataMgr::ReplaceWithTemp(const QString& asTemp, const QString& asFinal,
                               const QString& asBackupOf, const QString& asBackup) {
    try {
        // The new file keeps the permissions and group of the one it replaces, so every
        // account that could write it still can.
        plat::KeepModeAndGroup(asBackupOf.isEmpty() ? asFinal : asBackupOf, asTemp);
        // The backup is a second name of the old file, which keeps its own name until
        // the new file replaces it in one step: the job's name never stands empty.
        if (!asBackupOf.isEmpty() && plat::bFileExists(asBackupOf)) {
            const QString sLink = asBackup + kTempSuffix;
            tryKill(sLink);
            plat::LinkOrCopy(asBackupOf, sLink);
            try {
                RenameOver(sLink, asBackup);
            } catch (...) {
                tryKill(sLink);
                throw;
            }
        }
        RenameOver(asTemp, asFinal);
    } catch (...) {
        tryKill(asTemp);
        throw;
    }
    FlushFolder(QFileInfo(asFinal).path());
}

void CDataMgr::WriteWholeFile(const QString& asFinal, const QByteArray& ayImage) {
    ReplaceWithTemp(WriteTempFile(asFinal, ayImage), asFinal, QString(), QString());
}

bool CDataMgr::SaveAll() {
    const std::shared_ptr<CItem> rJob = mrModel.rAppWide().rBuildingItem();
    // Nothing to do without a job; a job whose file was never made gets it now.
    if (msJobFile.isEmpty() && !rJob)
        return true;
    if (!rJob) {
        ShowSaveFailed(QStringLiteral("The job has no Job component."));
        return false;
    }
    if (!CRecordCodec::bIsLUID(rJob->sLUID())) {
        ShowSaveFailed(QStringLiteral("The Job's id \"%1\" is not valid.").arg(rJob->sLUID()));
        return false;
    }
    // A read-only job keeps its file as it is; the user heard why when it was opened and
    // hears it again at each change.
    if (bReadOnly() && !bMayWrite(false))
        return false;
    const QString sDir = sJobDir();
    const QString sFinal = sDir + sJobFileName(*rJob);
    const QString sOld = msJobFile;

    std::vector<WalkEntry> order;
    // The new file is held from before it bears the job's name, so that name never
    // names a file nobody holds while the job is open: another account tells by that
    // whether it may replace a lock it cannot read.
    plat::CBinaryFile newFile;
    try {
        TakeJobLock(sFinal);
        RemoveSavingLeftovers(sFinal);
        const QByteArray ayImage = BuildJobImage(*rJob, order);
        // A rewrite that would write what the file holds (the time of writing aside)
        // leaves the file, its time and "current.bak" as they are.
        if (sOld == sFinal && bFileHolds(ayImage)) {
            for (const WalkEntry& e : order)
                e.rItem->SetiRecordNumber(e.iRecordNumber);
            return true;
        }
        const QString sTemp = WriteTempFile(sFinal, ayImage);
        try {
            newFile.Open(sTemp, plat::ShareMode::Unrestricted);
        } catch (const plat::QvError&) {
            // Only the lock then says the job is open.
        }
        // The previous version of the job becomes "current.bak".
        ReplaceWithTemp(sTemp, sFinal, sOld.isEmpty() ? sFinal : sOld, sDir + kCurrentBak);
        // A renamed Job: the file under the old name goes once the new one stands.
        if (!sOld.isEmpty() && sOld != sFinal && plat::bFileExists(sOld)) {
            mrJobFile.reset();
            RemoveFile(sOld);
            FlushFolder(sDir);
        }
    } catch (const plat::SharingViolation&) {
        ShowSaveFailed(kSomeoneUsing);
        return false;
    } catch (const plat::QvError& e) {
        ShowSaveFailed(e.sText());
        return false;
    }

    msJobFile = sFinal;
    try {
        HoldJobFile(sFinal);
    } catch (const plat::QvError&) {
        mrJobFile.reset(); // each write opens it again
    }
    for (const WalkEntry& e : order)
        e.rItem->SetiRecordNumber(e.iRecordNumber);
    return true;
}

bool CDataMgr::CopyFile(CItem& arNewJobItem) {
    if (!CRecordCodec::bIsLUID(arNewJobItem.sLUID())) {
        ShowSaveFailed(
            QStringLiteral("The Job's id \"%1\" is not valid.").arg(arNewJobItem.sLUID()));
        return false;
    }
    const QString sFinal = sJobDir() + sJobFileName(arNewJobItem);
    std::vector<WalkEntry> order;
    std::unique_ptr<plat::CLockFile> rOldLock = std::move(mrJobLock);
    try {
        TakeJobLock(sFinal);
        RemoveSavingLeftovers(sFinal);
        WriteWholeFile(sFinal, BuildJobImage(arNewJobItem, order));
    } catch (const plat::QvError& e) {
        mrJobLock = std::move(rOldLock);
        ShowSaveFailed(e.sText());
        return false;
    }
    rOldLock.reset();
    msJobFile = sFinal;
    try {
        HoldJobFile(sFinal);
    } catch (const plat::QvError&) {
        mrJobFile.reset();
    }
    for (const WalkEntry& e : order)
        e.rItem->SetiRecordNumber(e.iRecordNumber);
    return true;
}

// ---------------------------------------------------------------- loading

QString CDataMgr::CopyAside(const QString& asPath, const QByteArray& ayFound) {
    QString sAside;
    for (int i = 1; i < 1000; ++i) {
        sAside = asPath + kAsideSuffix;
        if (i > 1)
            sAside += QLatin1Char('-') + QString::number(i);
        if (!plat::bFileExists(sAside))
            break;
        // The same damaged file opened again: the copy kept before serves.
        if (QFileInfo(sAside).size() == ayFound.size()) {
            try {
                plat::CBinaryFile kept(sAside, plat::ShareMode::SharedRead);
                if (kept.Get(1, ayFound.size()) == ayFound)
                    return sAside;
            } catch (const plat::QvError&) {
                // Not readable: another name is taken.
            }
        }
    }
    // Written under a temporary name and named only once whole.
    const QString sTemp = sAside + kTempSuffix;
    try {
        {
            plat::CBinaryFile file(sTemp, plat::ShareMode::Exclusive);
            TruncateFile(file, 0);
            PutBytes(file, 1, ayFound);
            FlushFile(file);
            if (file.lLength() != ayFound.size())
                throw plat::FileError(plat::errDiskFull, QStringLiteral("The copy is incomplete."));
        }
        RenameOver(sTemp, sAside);
        FlushFolder(QFileInfo(sAside).path());
        return sAside;
    } catch (const plat::QvError&) {
        tryKill(sTemp);
        return QString();
    }
}

bool CDataMgr::bMayWrite(bool abSay) {
    if (!bReadOnly())
        return true;
    const QString sAside = CopyAside(msJobFile, myUnkept);
    if (sAside.isEmpty()) {
        if (abSay)
            Prompts().Notice(kReadOnlyRefused, piExclamation);
        return false;
    }
    myUnkept.clear();
    Prompts().Notice(kKeptAside + sAside + QLatin1Char('.'));
    return true;
}

bool CDataMgr::bFileHolds(const QByteArray& ayImage) {
    plat::CBinaryFile* pFile = pJobFile();
    if (!pFile || pFile->lLength() != ayImage.size())
        return false;
    const QByteArray ay = pFile->Get(1, ayImage.size());
    if (ay.size() != ayImage.size())
        return false;
    // Everything but the dates created and modified, which are the time of writing.
    const qsizetype iDates = kSignatureLength + kCreatedOffset;
    const qsizetype iAfter = kSignatureLength + kModifiedOffset + 8;
    return QByteArrayView(ay).first(iDates) == QByteArrayView(ayImage).first(iDates) &&
           QByteArrayView(ay).sliced(iAfter) == QByteArrayView(ayImage).sliced(iAfter);
}

bool CDataMgr::bLoadJob(const QString& asFileName) {
    mrHost.RefreshMainWindow();
    CloseCurrentJob();
    if (!bIsPlainFileName(asFileName)) {
        ShowCannotUse();
        return false;
    }
    QString sPath = sJobDir() + asFileName;
    // A folder or file this account may not read is not damaged: it is said so.
    const QString sFolder = QFileInfo(sPath).path();
    if (!plat::bReadPermitted(sFolder)) {
        Prompts().Notice(kFolderNoPermission + sFolder, piExclamation);
        return false;
    }
    if (!plat::bFileExists(sPath)) {
        ShowCannotUse();
        return false;
    }
    if (!plat::bReadPermitted(sPath)) {
        Prompts().Notice(kFileNoPermission + sPath, piExclamation);
        return false;
    }

    // The job's lock first, held from before the first read until the job is closed:
    // another running copy that has the job open holds it, and then the job is in use.
    // The file itself is read under an exclusive lock and then held open.
    const auto refuse = [this](const QString& asText) {
        CloseCurrentJob();
        Prompts().Notice(asText, piExclamation);
        return false;
    };
    try {
        TakeJobLock(sPath);
    } catch (const plat::SharingViolation&) {
        CloseCurrentJob();
        Prompts().Notice(kInUse);
        return false;
    } catch (const plat::LockBlocked& e) {
        if (!e.sFolderToo().isEmpty())
            return refuse(kLockAndFolderBlocked + e.sFolderToo() + QLatin1Char('\n') +
                          e.sObstacle());
        return refuse((e.bFolder() ? kFolderReadOnly : kLockBlocked) + e.sObstacle());
    } catch (const plat::QvError&) {
        return refuse(kFolderReadOnly + sFolder);
    }
    // Every save writes a new file beside the old one: in a folder that cannot be
    // written every change would be lost.
    if (!plat::bFolderWritable(sFolder))
        return refuse(kFolderReadOnly + sFolder);
    // Another file of the same job (a renamed Job whose old file outlived a stopped full
    // rewrite): the newer is opened, the older set aside. The lock, named after the id,
    // covers both.
    const QStringList asTwins = TwinsOf(sPath);
    if (!asTwins.isEmpty()) {
        QStringList asAside;
        const QString sKept = KeepNewestTwin(
            withSlash(sFolder), asTwins + QStringList{QFileInfo(sPath).fileName()}, asAside);
        ShowTwinsSetAside(asAside);
        if (!sKept.isEmpty())
            sPath = withSlash(sFolder) + sKept;
    }
    QByteArray ay;
    try {
        RemoveSavingLeftovers(sPath);
        plat::CBinaryFile probe;
        OpenJobFile(probe, sPath, plat::ShareMode::Exclusive);
        // Nothing longer than a job file can be is read.
        const int64_t lLength = probe.lLength();
        if (lLength > CJobReader::lMaxFileLength()) {
            probe.Close();
            CloseCurrentJob();
            ShowCannotUse();
            return false;
        }
        ay = probe.Get(1, lLength);
        probe.Close();
        HoldJobFile(sPath);
        // Another account that could not read the lock replaces it only while nobody
        // holds the job file: if that happened before this program held it, the other
        // account has the job.
        if (!mrJobLock->bStillNamed())
            throw plat::SharingViolation(sPath);
    } catch (const plat::SharingViolation&) {
        CloseCurrentJob();
        Prompts().Notice(kInUse);
        return false;
    } catch (const plat::QvError&) {
        // Not someone else: the job file cannot be read or cannot be written.
        return refuse((plat::bReadPermitted(sPath) ? kFileReadOnly : kFileNoPermission) + sPath);
    }

    CJobReader::Result read = CJobReader(mrModel).Read(ay);
    if (!read.bUsable) {
        CloseCurrentJob();
        const Edition& edition = mrModel.rEdition();
        const QByteArray yOther = plat::fixedText(edition.sOtherSignature, kSignatureLength);
        // The other program's job is not damaged: it is said whose it is and left alone.
        if (!edition.sOtherSignature.isEmpty() && ay.startsWith(yOther))
            Prompts().Notice(kOtherProgram.arg(edition.sOtherProgramName, sPath));
        else
            ShowCannotUse();
        return false;
    }
    msJobFile = sPath;

    CHostBusy busy(Prompts());
    // The tree is filled and its first images set as one bulk change, so a shown tree
    // makes its rows once; it ends before any message.
    std::optional<plat::TreeNodes::Bulk> bulk(std::in_place, mrModel.rTree());
    // A file not read whole keeps the job open with what was read; the file as it was
    // is copied aside first, so no later save loses the records that were not read.
    // Should no whole copy be made, the job is read-only until one is.
    const auto notReadWhole = [&]() {
        bulk.reset();
        const QString sAside = CopyAside(sPath, ay);
        ShowCorrupt();
        if (sAside.isEmpty()) {
            myUnkept = ay;
            Prompts().Notice(kNotKept, piExclamation);
        } else {
            Prompts().Notice(kKeptAside + sAside + QLatin1Char('.'));
        }
    };

    mrHost.SetTreeVisible(false);
    const int iLost = PlaceJob(read);
    if (!read.bJobOK || iLost > 0 || read.bFragment)
        notReadWhole();
    if (iLost > 0)
        Prompts().Notice(kCorruptComponent);

    // The passes after the read never make the file damaged: loads too large to
    // calculate are said as such, and any other failure by what it was.
    bool bTooLarge = false;
    QString sPassFailed;
    const auto step = [&](const std::function<void()>& aStep) {
        try {
            aStep();
        } catch (const plat::OverflowError&) {
            bTooLarge = true;
        } catch (const plat::QvError& e) {
            if (sPassFailed.isEmpty())
                sPassFailed = e.sText();
        } catch (const std::exception& e) {
            if (sPassFailed.isEmpty())
                sPassFailed = QString::fromLocal8Bit(e.what());
        }
    };
    plat::TreeNodes& tree = mrModel.rTree();
    const auto clickFirst = [&] {
        if (tree.Count() > 0) {
            plat::TreeNode& first = tree.Item(1);
            first.SetSelected(true);
            mrHost.EV_TreeNodeClick(first);
        }
    };
    step([&] { mrHost.JobRead(); });
    step([&] { mrHost.CalcBldgHLHG(); });
    if (bChecksBeforeFirstClick()) {
        step([&] { mrHost.ErrorCheckBldg(); });
        bulk.reset();
        step(clickFirst);
    } else {
        bulk.reset();
        step(clickFirst);
        step([&] { mrHost.ErrorCheckBldg(); });
    }
    step([&] { mrHost.ScrollTreeLeft(); });
    mrHost.SetTreeVisible(true);
    bulk.reset();
    if (bTooLarge || !mrHost.bLoadsCalculated()) {
        const QString sWhich = mrHost.LoadsTooLarge();
        Prompts().Notice(sWhich.isEmpty() ? kLoadsTooLarge : sWhich, piExclamation);
    }
    if (!sPassFailed.isEmpty())
        Prompts().Notice(kPassFailed + sPassFailed, piExclamation);
    return true;
}

int CDataMgr::PlaceJob(CJobReader::Result& arRead) {
    CAppWide& store = mrModel.rAppWide();
    plat::TreeNodes& tree = mrModel.rTree();
    int iLost = arRead.iBadRecords;
    store.ReserveBldg(static_cast<int32_t>(arRead.components.size()) + 1);
    tree.Reserve(tree.Count() + static_cast<int>(arRead.components.size()) + 1);

    try {
        CRecordCodec::PlaceJobNode(*arRead.rJob, &mrHost);
        store.AddToBldg(arRead.rJob);
        mrHost.RegisterAsDone(*arRead.rJob);
    } catch (const std::exception&) {
        arRead.bJobOK = false;
    }

    std::vector<CJobReader::Component>& comps = arRead.components;
    if (!bWritesPlacement()) {
        // Records without placement texts: each goes under its parent by the type order,
        // in file order, and every parent is written before its children. A record whose
        // parent has no node is corrupt, and reading stops there, as it does at a refused
        // record; what follows is kept in the as-found copy.
        const size_t iEnd = std::min(comps.size(), arRead.iBeforeFirstBad);
        iLost += static_cast<int>(comps.size() - iEnd);
        for (size_t i = 0; i < iEnd; ++i) {
            CJobReader::Component& c = comps[i];
            try {
                if (!tree.Contains(c.sParent.trimmed()))
                    throw CorruptJobError();
                CRecordCodec::PlaceNode(*c.rItem, QString(), c.sParent, &mrHost);
                store.AddToBldg(c.rItem);
                mrHost.RegisterAsDone(*c.rItem);
            } catch (const std::exception&) {
                return iLost + static_cast<int>(iEnd - i);
            }
        }
        return iLost;
    }
    // Who waits for which id; an id is still to be placed while its component is not done.
    QHash<QString, std::vector<size_t>> waiters;
    std::vector<char> done(comps.size(), 0);
    std::vector<size_t> work;
    const auto pending = [&](const QString& asId) {
        const auto it = arRead.ids.constFind(asId);
        return it != arRead.ids.cend() && it.value() < comps.size() && !done[it.value()];
    };

    // Each placement text read once, as the reader gave it; what follows mends the read
    // placement (past deleted neighbours, or to the type order) rather than the text.
    std::vector<TreePlacement> placements;
    placements.reserve(comps.size());
    for (const CJobReader::Component& c : comps)
        placements.push_back(TreePlacement::Read(c.sPlacement));

    // A component joins the store only once its node stands in the tree; a component
    // that cannot be placed is lost, and so are those that wait for it.
    // apRelative: the node the placement names, found already (nullptr: none stands).
    const auto place = [&](size_t i, plat::TreeNode* apRelative) {
        done[i] = 1;
        CJobReader::Component& c = comps[i];
        try {
            CRecordCodec::PlaceNode(*c.rItem, placements[i], apRelative, c.sParent, &mrHost);
            store.AddToBldg(c.rItem);
            mrHost.RegisterAsDone(*c.rItem);
        } catch (const std::exception&) {
            ++iLost;
        }
        const auto it = waiters.find(c.rItem->sLUID());
        if (it != waiters.end()) {
            std::vector<size_t> w = std::move(*it);
            waiters.erase(it);
            // In file order, the order in which they were written.
            work.insert(work.end(), w.rbegin(), w.rend());
        }
    };
    // Places the component when what it names stands in the tree (or never will);
    // otherwise it waits for that.
    const auto consider = [&](size_t i) {
        if (done[i])
            return;
        CJobReader::Component& c = comps[i];
        TreePlacement& placement = placements[i];
        if (!arRead.deletedPlacements.isEmpty())
            placement = placementPastDeleted(std::move(placement), arRead.deletedPlacements, tree);
        const QString sRelative = placement.sRelative();
        const QString sParent = c.sParent.trimmed();
        // A node that stands is placed, so it is waited for only when it does not.
        plat::TreeNode* pRelative = sRelative.isEmpty() ? nullptr : tree.Find(sRelative);
        for (const QString* pKey : {&sRelative, &sParent}) {
            if (!pKey->isEmpty() && !(pRelative && pKey == &sRelative) && pending(*pKey)) {
                waiters[*pKey].push_back(i);
                return;
            }
        }
        // A neighbour that never appears: the component goes under its own parent by
        // the type order, as after a deleted neighbour.
        if (!sRelative.isEmpty() && !pRelative && CRecordCodec::bIsLUID(sRelative))
            placement = TreePlacement();
        place(i, pRelative);
    };
    const auto drain = [&] {
        while (!work.empty()) {
            const size_t i = work.back();
            work.pop_back();
            consider(i);
        }
    };

    for (size_t i = 0; i < comps.size(); ++i) {
        consider(i);
        drain();
    }
    // Left waiting: a first child written before its next sibling, whose record, written
    // again since, names it. That first child goes first under its parent, and whoever
    // waits for it follows. What is left after that cannot be placed.
    for (bool bMore = std::find(done.begin(), done.end(), 0) != done.end(); bMore;) {
        bMore = false;
        for (size_t i = 0; i < comps.size(); ++i) {
            if (done[i])
                continue;
            TreePlacement& placement = placements[i];
            const QString sParent = comps[i].sParent.trimmed();
            if (placement.kind != TreePlacement::Kind::Placed ||
                placement.iRelationship != plat::tvwPrevious || !tree.Contains(sParent))
                continue;
            const plat::TreeNode& parent = tree.Item(sParent);
            if (parent.Child()) {
                placement.sKey = parent.Child()->Key();
                placement.iRelationship = plat::tvwFirst;
            } else {
                placement.sKey = sParent;
                placement.iRelationship = plat::tvwChild;
            }
            place(i, tree.Find(placement.sKey));
            drain();
            bMore = true;
            break;
        }
    }
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!done[i])
            ++iLost;
    }
    return iLost;
}

// ---------------------------------------------------------------- defaults file

QString CDataMgr::sDefaultsFile() const {
    return sJobDir() + mrModel.rEdition().sDefaultsFile;
}

QByteArray CDataMgr::BuiltInDefaults() const {
    const Edition& edition = mrModel.rEdition();
    QByteArray ay;
    for (int32_t t = edition.iFirstType; t <= edition.iLastType; ++t) {
        const EditionTemplate* pTemplate = nullptr;
        for (const EditionTemplate& e : edition.aBuiltInTemplates) {
            if (e.iType == t) {
                pTemplate = &e;
                break;
            }
        }
        if (t == edition.codes.iJob) {
            JobHeaderRecord h;
            h.iIsDefault = -1;
            h.sLUID = QStringLiteral("DefaultObj");
            // The name only; the other texts are never written.
            h.asTexts[0] = pTemplate ? pTemplate->sName : QString();
            ay += h.Encode();
            continue;
        }
        ItemRecord r;
        r.iIsDefault = -1;
        r.lType = t;
        r.sLUID = QStringLiteral("DefaultObj");
        if (pTemplate) {
            r.asTexts[0] = pTemplate->sName;
            r.asTexts[1] = pTemplate->sText1;
            for (const auto& [iSlot, lValue] : pTemplate->aProps) {
                if (iSlot >= 0 && static_cast<size_t>(iSlot) < r.alProps.size())
                    r.alProps[static_cast<size_t>(iSlot)] = lValue;
            }
        }
        ay += r.Encode();
    }
    return ay;
}

bool CDataMgr::ParseDefaults(const QByteArray& ayBytes, bool abWithSelections) {
    if (ayBytes.size() < iTemplatesLength() || ayBytes.left(kSignatureLength) != mySignature)
        return false;
    const Edition& edition = mrModel.rEdition();
    std::vector<std::shared_ptr<CItem>> templates;
    int iOffset = kSignatureLength;
    for (int32_t t = edition.iFirstType; t <= edition.iLastType; ++t) {
        std::shared_ptr<CItem> rTemplate = mrModel.rNewItem(t, QStringLiteral("empty"));
        if (t == edition.codes.iJob) {
            JobHeaderRecord h = JobHeaderRecord::Decode(ayBytes.mid(iOffset, kHeaderSize));
            h.iIsDefault = -1;
            CRecordCodec::RetrieveFileBuffer(*rTemplate, h, nullptr);
            iOffset += kHeaderSize;
        } else {
            ItemRecord r = ItemRecord::Decode(ayBytes.mid(iOffset, kItemSize));
            // A record of another type means the file is not one of ours.
            if (r.lType != t)
                return false;
            r.iIsDefault = -1;
            CRecordCodec::RetrieveFileBuffer(*rTemplate, r, nullptr);
            iOffset += kItemSize;
        }
        templates.push_back(std::move(rTemplate));
    }

    CAppWide& store = mrModel.rAppWide();
    for (const std::shared_ptr<CItem>& rTemplate : templates) {
        const QString sKey = store.sDefaultObjKey(rTemplate->iType());
        store.rDefaultObjs().Remove(sKey);
        store.rDefaultObjs().Add(rTemplate, sKey);
    }
    if (!abWithSelections)
        return true;
    // One choice per whole record; a trailing fragment is ignored and a key seen
    // before keeps its first record.
    for (; iOffset + kSelectionSize <= ayBytes.size(); iOffset += kSelectionSize) {
        const SelectionRecord r = SelectionRecord::Decode(ayBytes.mid(iOffset, kSelectionSize));
        if (r.sSelectionKey.isEmpty())
            continue;
        auto rSelection = std::make_shared<CSelection>();
        rSelection->sKey = r.sSelectionKey;
        rSelection->iListIndex = r.iSelectionIndex;
        mrSelections.Add(rSelection, rSelection->sKey);
    }
    return true;
}

void CDataMgr::UseBuiltInDefaults() {
    ParseDefaults(mySignature + BuiltInDefaults(), false);
}

bool CDataMgr::RebuildDefaults(const QString& asPath) {
    try {
        WriteWholeFile(asPath, mySignature + BuiltInDefaults());
        return true;
    } catch (const plat::QvError&) {
        return false;
    }
}

bool CDataMgr::ReadDefaults(const QString& asPath) {
    QByteArray ay;
    try {
        plat::CBinaryFile file(asPath, plat::ShareMode::SharedRead);
        ay = file.Get(1, file.lLength());
    } catch (const plat::QvError&) {
        return false;
    }
    bool bParsed = false;
    try {
        bParsed = ParseDefaults(ay, true);
    } catch (const std::exception&) {
        // Values no template can take: a damaged file like any other.
    }
    if (bParsed)
        return true;
    // Missing or empty: made from the built-in templates, silently, as nothing is lost.
    // Anything else (damaged, or the other program's) is first kept beside it as found,
    // and the user is told; a file that cannot be kept stays as it is.
    if (!ay.isEmpty() && !KeepUnusableDefaults(asPath, ay)) {
        UseBuiltInDefaults();
        return true;
    }
    // Should the rebuild fail, the built-in templates serve this run.
    RebuildDefaults(asPath);
    UseBuiltInDefaults();
    return true;
}

bool CDataMgr::KeepUnusableDefaults(const QString& asPath, const QByteArray& ayFound) {
    const Edition& edition = mrModel.rEdition();
    const bool bOther =
        !edition.sOtherSignature.isEmpty() &&
        ayFound.startsWith(plat::fixedText(edition.sOtherSignature, kSignatureLength));
    const QString sAside = CopyAside(asPath, ayFound);
    QString sText = bOther ? kDefaultsOther.arg(edition.sOtherProgramName) : kDefaultsDamaged;
    if (sAside.isEmpty())
        sText += kDefaultsLeft + asPath;
    else
        sText += kDefaultsKept + sAside;
    Prompts().Notice(sText, piExclamation);
    return !sAside.isEmpty();
}

void CDataMgr::LoadDefaults() {
    if (ReadDefaults(sDefaultsFile()))
        return;
    IAppSettings& settings = mrModel.rSettings();
    settings.SetsJobDir(QString());
    const QString sFolder = settings.sJobDir();
    Prompts().Notice(kFolderReset + sFolder + QStringLiteral(". "));
    if (ReadDefaults(sDefaultsFile()))
        return;
    UseBuiltInDefaults();
}

bool CDataMgr::SaveDefaults() {
    const Edition& edition = mrModel.rEdition();
    const CAppWide& store = mrModel.rAppWide();
    const QByteArray ayBuiltIn = BuiltInDefaults();
    const double dModified = dNow();
    QByteArray ayBody;
    int iBuiltInOffset = 0;
    for (int32_t t = edition.iFirstType; t <= edition.iLastType; ++t) {
        const bool bJob = t == edition.codes.iJob;
        const int iSize = bJob ? kHeaderSize : kItemSize;
        const std::shared_ptr<CItem> rTemplate = store.rDefaultObj(t);
        // A type without a usable template keeps its built-in one.
        if (!rTemplate || !rTemplate->bIsDefault())
            ayBody += ayBuiltIn.mid(iBuiltInOffset, iSize);
        else if (bJob)
            ayBody += CRecordCodec::LoadFileBuffer(*rTemplate, 0.0, dModified).Encode();
        else
            ayBody += CRecordCodec::LoadFileBuffer(*rTemplate, false).Encode();
        iBuiltInOffset += iSize;
    }
    for (const auto& entry : mrSelections.Entries()) {
        SelectionRecord r;
        r.sSelectionKey = entry.rItem->sKey;
        r.iSelectionIndex = entry.rItem->iListIndex;
        ayBody += r.Encode();
    }

    const QString sPath = sDefaultsFile();
    try {
        plat::MkDir(QFileInfo(sPath).path());
        WriteWholeFile(sPath, mySignature + ayBody);
    } catch (const plat::QvError&) {
        Prompts().Notice(kCannotSaveDefaults + msSupportPhone);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- job places

QString CDataMgr::sCleanName(const QString& asName) {
    QString s = asName;
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        const bool bKeep = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
                           (u >= u'a' && u <= u'z') || u == u'_';
        if (!bKeep)
            c = QLatin1Char('_');
    }
    return s;
}

QString CDataMgr::sFloppyFolder() {
    const QString s = plat::sRemovableMediaFolder();
    return s.isEmpty() ? s : withSlash(s);
}

QString CDataMgr::sPlaceFolder(enJobListView aenPlace) const {
    switch (aenPlace) {
    case jlvColdStorage:
        return sJobDir() + kColdStorage;
    case jlvFloppy:
        return sFloppyFolder();
    case jlvActive:
    default:
        return sJobDir();
    }
}

bool CDataMgr::bCheckDriveA() {
    for (;;) {
        try {
            const QString sFolder = sFloppyFolder();
            if (sFolder.isEmpty())
                throw plat::FileError(plat::errDeviceUnavailable,
                                      QStringLiteral("No removable medium is mounted."));
            const QString sProbe = sFolder + QStringLiteral("header.txt");
            if (plat::bFileExists(sProbe))
                plat::Kill(sProbe);
            plat::CBinaryFile probe(sProbe, plat::ShareMode::Unrestricted);
            PutBytes(probe, 1, mySignature);
            return true;
        } catch (const plat::QvError&) {
            if (!Prompts().bAskRetry(kFloppyNotReady, piExclamation))
                return false;
        }
    }
}

bool CDataMgr::KillFile(const QString& asFileName, enJobListView aenView) {
    if (!bIsPlainFileName(asFileName)) {
        Prompts().Notice(kDeleteFailed, piCritical);
        return false;
    }
    if (aenView == jlvFloppy && !bCheckDriveA())
        return false;
    const QString sPath = sPlaceFolder(aenView) + asFileName;
    // The open job's file is let go first, so nothing is written into a deleted file.
    if (sPath == msJobFile)
        CloseCurrentJob();
    try {
        plat::Kill(sPath);
    } catch (const plat::QvError& e) {
        Prompts().Notice(kDeleteFailed + QLatin1Char('\n') + e.sText(), piCritical);
        return false;
    }
    return true;
}

bool CDataMgr::bCopyFileChecked(const QString& asSource, const QString& asDest) {
    const QString sTemp = asDest + kCopySuffix;
    try {
        int64_t lSource = 0;
        if (asSource == msJobFile && mrJobFile && mrJobFile->bIsOpen()) {
            lSource = mrJobFile->lLength();
        } else {
            plat::CBinaryFile file(asSource, plat::ShareMode::NoReadByOthers);
            lSource = file.lLength();
        }
        // The copy is made beside the destination and only takes its name once it is
        // whole, so a failed copy never damages a file already there.
        plat::FileCopy(asSource, sTemp);
        int64_t lCopy = 0;
        {
            plat::CBinaryFile file(sTemp, plat::ShareMode::NoReadByOthers);
            lCopy = file.lLength();
        }
        if (lCopy != lSource) {
            tryKill(sTemp);
            return false;
        }
        plat::ReplaceFile(sTemp, asDest);
        // The new name must be on disk before a move deletes the source.
        FlushFolder(QFileInfo(asDest).path());
        return true;
    } catch (const plat::QvError&) {
        tryKill(sTemp);
        return false;
    }
}

bool CDataMgr::MoveOrCopyJob(const QString& asFileName, enJobListView aenDestination,
                             enJobListView aenSource, bool abMove) {
    CHostBusy busy(Prompts());
    const auto failed = [this] {
        Prompts().Notice(kCopyFailed, piCritical);
        return false;
    };
    if (!bIsPlainFileName(asFileName))
        return failed();
    const QString sDir = sJobDir();
    const QString sCold = sDir + kColdStorage;
    try {
        if (!plat::bDirExists(sDir))
            return failed();
        if (!plat::bDirExists(sCold))
            plat::MkDir(sCold);
    } catch (const plat::QvError&) {
        return failed();
    }

    QString sSource;
    QString sDest;
    switch (aenDestination) {
    case jlvActive:
        sDest = sDir + asFileName;
        if (aenSource == jlvColdStorage) {
            sSource = sCold + asFileName;
        } else if (aenSource == jlvFloppy) {
            if (!bCheckDriveA())
                return false;
            sSource = sFloppyFolder() + asFileName;
        } else {
            return failed();
        }
        break;
    case jlvColdStorage:
        sSource = sDir + asFileName;
        sDest = sCold + asFileName;
        break;
    case jlvFloppy:
        if (!bCheckDriveA())
            return false;
        sSource = sDir + asFileName;
        sDest = sFloppyFolder() + asFileName;
        break;
    default:
        return failed();
    }
    if (!plat::bFileExists(sSource))
        return failed();

    if (!bCopyFileChecked(sSource, sDest)) {
        Prompts().Notice(kCopyDiskFull, piCritical);
        return false;
    }
    if (abMove) {
        if (sSource == msJobFile)
            CloseCurrentJob();
        try {
            plat::Kill(sSource);
        } catch (const plat::QvError&) {
            return failed();
        }
    }
    return true;
}

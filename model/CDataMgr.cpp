#include "model/CDataMgr.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CJobHost.h"
#include "model/CModel.h"
#include "model/CRecordCodec.h"
#include "model/Enums.h"
#include "model/IAppSettings.h"
#include "platform/core/Codec.h"
#include "platform/widgets/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/widgets/Shell.h"
#include "platform/core/TreeNodes.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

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
const QString kFloppyNotReady =
    QStringLiteral("Floppy Drive A: is not ready.\nIs there a floppy disk in it?");
const QString kCopyDiskFull =
    QStringLiteral("The file could NOT be copied, sorry. Is your disk full?");
const QString kCopyFailed = QStringLiteral("The file could NOT be copied, sorry.");
const QString kDeleteFailed = QStringLiteral("The file could NOT be deleted, sorry.");
const QString kKeptAside =
    QStringLiteral("The Job file could not be read completely. A copy of the file as it was "
                   "is kept as ");
const QString kSaveFailed = QStringLiteral("The Job could not be saved, and its file was left as "
                                           "it was.");

const QString kCurrentBak = QStringLiteral("current.bak");
const QString kColdStorage = QStringLiteral("ColdStorage/");
const QString kTempSuffix = QStringLiteral(".saving");
const QString kCopySuffix = QStringLiteral(".copying");
const QString kAsideSuffix = QStringLiteral(".as-found");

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
QString sPlacementPastDeleted(const QString& asPlacement, const QHash<QString, QString>& aDeleted,
                              const plat::TreeNodes& arTree) {
    QString sKey;
    int iRelationship = 0;
    bool bExpanded = false;
    if (!asPlacement.contains(QLatin1Char('|')) ||
        !CRecordCodec::ParseTreePlacement(asPlacement, sKey, iRelationship, bExpanded))
        return asPlacement;
    bool bMoved = false;
    // Only "right after": under a deleted parent there is no place to take.
    for (qsizetype i = 0;
         i < aDeleted.size() && iRelationship == plat::tvwNext && !arTree.Contains(sKey); ++i) {
        const auto it = aDeleted.constFind(sKey);
        if (it == aDeleted.constEnd())
            break;
        bool bIgnored = false;
        if (!it->contains(QLatin1Char('|')) ||
            !CRecordCodec::ParseTreePlacement(*it, sKey, iRelationship, bIgnored))
            return QString();
        bMoved = true;
    }
    if (!bMoved)
        return asPlacement;
    return sKey + QLatin1Char('|') + QString::number(iRelationship) + QLatin1Char('|') +
           (bExpanded ? QStringLiteral("True") : QStringLiteral("False")) + QLatin1Char('|');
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
      msSupportPhone(QStringLiteral("technical support.")) {}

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

void CDataMgr::ShowCorrupt() const {
    plat::MsgBox(kCorrupt, plat::vbOKOnly);
}

void CDataMgr::ShowCannotUse() const {
    plat::MsgBox(kCannotUse, plat::vbOKOnly);
}

void CDataMgr::ShowSaveFailed(const QString& asReason) const {
    plat::MsgBox(kSaveFailed + QLatin1Char('\n') + asReason, plat::vbOKOnly | plat::vbCritical);
}

void CDataMgr::PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) {
    arFile.Put(alPos, ayBytes);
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
    return arJob.sLUID() + QLatin1Char('_') + sCleanName(arJob.sProps(0)) +
           mrModel.rEdition().sExtension;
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

// ---------------------------------------------------------------- the open job file

void CDataMgr::HoldJobFile(const QString& asPath) {
    auto rFile = std::make_unique<plat::CBinaryFile>(asPath, plat::ShareMode::Unrestricted);
    mrJobFile = std::move(rFile);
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
    mrJobFile.reset();
    msJobFile.clear();
}

bool CDataMgr::CreateJobFile(CItem& arJob) {
    if (!CRecordCodec::bIsLUID(arJob.sLUID())) {
        ShowSaveFailed(QStringLiteral("The Job's id \"%1\" is not valid.").arg(arJob.sLUID()));
        return false;
    }
    const QString sPath = sJobDir() + sJobFileName(arJob);
    try {
        tryKill(sPath);
        HoldJobFile(sPath);
        PutBytes(*mrJobFile, 1, mySignature);
    } catch (const plat::QvError& e) {
        mrJobFile.reset();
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
    plat::CBinaryFile* pFile = pJobFile();
    if (!pFile) {
        ShowSaveFailed(kSomeoneUsing);
        return false;
    }
    try {
        if (!bHeaderOK(*pFile)) {
            plat::MsgBox(kFileHeaderWrong, plat::vbOKOnly);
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

        const QByteArray ayRecord =
            CRecordCodec::LoadFileBuffer(arItem, bWritesPlacement()).Encode();
        if (arItem.iRecordNumber() < 1) {
            // Appended after the last whole record.
            const int32_t n = lNumRecords(pFile->lLength());
            if (n >= kMaxRecords) {
                ShowSaveFailed(
                    QStringLiteral("A Job file holds at most %1 components.").arg(kMaxRecords));
                return false;
            }
            PutBytes(*pFile, lRecordPosition(n + 1), ayRecord);
            arItem.SetiRecordNumber(static_cast<int16_t>(n + 1));
        } else {
            PutBytes(*pFile, lRecordPosition(arItem.iRecordNumber()), ayRecord);
        }
        return true;
    } catch (const plat::QvError& e) {
        ShowSaveFailed(e.sText());
        return false;
    }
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
                plat::Kill(msJobFile);
                break;
            } catch (const plat::SharingViolation&) {
                if (plat::MsgBox(kSomeoneUsing, plat::vbRetryCancel | plat::vbExclamation) !=
                    plat::vbRetry)
                    return false;
            } catch (const plat::QvError& e) {
                plat::MsgBox(kDeleteFailed + QLatin1Char('\n') + e.sText(),
                             plat::vbOKOnly | plat::vbCritical);
                return false;
            }
        }
        msJobFile.clear();
        return true;
    }

    // A component without a record number has nothing on disk.
    if (arItem.iRecordNumber() < 1)
        return true;
    plat::CBinaryFile* pFile = nullptr;
    while (!(pFile = pJobFile())) {
        if (plat::MsgBox(kSomeoneUsing, plat::vbRetryCancel | plat::vbExclamation) != plat::vbRetry)
            return false;
    }
    try {
        if (!bHeaderOK(*pFile)) {
            plat::MsgBox(kFileHeaderWrong, plat::vbOKOnly);
            return false;
        }
        if (arItem.iRecordNumber() > lNumRecords(pFile->lLength()))
            return true;
        PutBytes(*pFile, lRecordPosition(arItem.iRecordNumber()) + kDeletedOffset, i16Bytes(-1));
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

QString CDataMgr::WriteTempFile(const QString& asFinal, const QByteArray& ayImage) {
    const QString sTemp = asFinal + kTempSuffix;
    try {
        plat::CBinaryFile file(sTemp, plat::ShareMode::Exclusive);
        file.Truncate(0);
        PutBytes(file, 1, ayImage);
        file.Flush();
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

bool CDataMgr::SaveAll() {
    if (msJobFile.isEmpty())
        return true;
    const std::shared_ptr<CItem> rJob = mrModel.rAppWide().rBuildingItem();
    if (!rJob) {
        ShowSaveFailed(QStringLiteral("The job has no Job component."));
        return false;
    }
    if (!CRecordCodec::bIsLUID(rJob->sLUID())) {
        ShowSaveFailed(QStringLiteral("The Job's id \"%1\" is not valid.").arg(rJob->sLUID()));
        return false;
    }
    const QString sDir = sJobDir();
    const QString sFinal = sDir + sJobFileName(*rJob);
    const QString sBak = sDir + kCurrentBak;
    const QString sOld = msJobFile;

    std::vector<WalkEntry> order;
    QString sTemp;
    try {
        sTemp = WriteTempFile(sFinal, BuildJobImage(*rJob, order));
    } catch (const plat::QvError& e) {
        ShowSaveFailed(e.sText());
        return false;
    }

    // The new file is complete: the old one becomes "current.bak", the new one takes
    // its final name. Should the second rename fail, the old file goes back.
    bool bOldMoved = false;
    try {
        if (plat::bFileExists(sOld)) {
            plat::ReplaceFile(sOld, sBak);
            bOldMoved = true;
        }
        plat::ReplaceFile(sTemp, sFinal);
    } catch (const plat::QvError& e) {
        if (bOldMoved) {
            try {
                plat::ReplaceFile(sBak, sOld);
            } catch (const plat::QvError&) {
                // The old file is still there as "current.bak".
            }
        }
        tryKill(sTemp);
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
    try {
        const QString sTemp = WriteTempFile(sFinal, BuildJobImage(arNewJobItem, order));
        try {
            plat::ReplaceFile(sTemp, sFinal);
        } catch (...) {
            tryKill(sTemp);
            throw;
        }
    } catch (const plat::QvError& e) {
        ShowSaveFailed(e.sText());
        return false;
    }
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

QString CDataMgr::CopyAside(const QString& asPath) const {
    QString sAside = asPath + kAsideSuffix;
    for (int i = 2; plat::bFileExists(sAside) && i < 1000; ++i)
        sAside = asPath + kAsideSuffix + QLatin1Char('-') + QString::number(i);
    try {
        plat::FileCopy(asPath, sAside);
        return sAside;
    } catch (const plat::QvError&) {
        return QString();
    }
}

bool CDataMgr::bLoadJob(const QString& asFileName) {
    mrHost.RefreshMainWindow();
    CloseCurrentJob();
    if (!bIsPlainFileName(asFileName)) {
        ShowCannotUse();
        return false;
    }
    const QString sPath = sJobDir() + asFileName;
    if (!plat::bFileExists(sPath)) {
        ShowCannotUse();
        return false;
    }

    // Read the whole file under an exclusive lock: another running copy that has the job
    // open holds it, and then the job is in use.
    QByteArray ay;
    try {
        plat::CBinaryFile probe(sPath, plat::ShareMode::Exclusive);
        ay = probe.Get(1, probe.lLength());
    } catch (const plat::QvError&) {
        plat::MsgBox(kInUse, plat::vbOKOnly);
        return false;
    }

    // The header: the signature, a whole job header with a job id (never a template),
    // and no more records than a record number can count.
    if (ay.size() < kFirstRecordOffset || ay.left(kSignatureLength) != mySignature) {
        ShowCannotUse();
        return false;
    }
    const JobHeaderRecord header = JobHeaderRecord::Decode(ay.mid(kSignatureLength, kHeaderSize));
    const int32_t n = lNumRecords(ay.size());
    if (!CRecordCodec::bIsLUID(header.sLUID) || header.iIsDefault != 0 || n > kMaxRecords) {
        ShowCannotUse();
        return false;
    }

    try {
        HoldJobFile(sPath);
    } catch (const plat::QvError&) {
        plat::MsgBox(kInUse, plat::vbOKOnly);
        return false;
    }
    msJobFile = sPath;

    plat::CWaitCursor wait;
    CAppWide& store = mrModel.rAppWide();
    plat::TreeNodes& tree = mrModel.rTree();
    const Edition& edition = mrModel.rEdition();
    const int32_t iJobType = edition.codes.iJob;

    bool bFailed = false;
    QString sAside;
    // A failure keeps the job open with what was read; the file as it was is copied
    // aside first, so no later save loses the records that were not read.
    const auto fail = [&]() {
        bFailed = true;
        const bool bFirst = sAside.isEmpty();
        if (bFirst)
            sAside = CopyAside(sPath);
        ShowCorrupt();
        if (bFirst && !sAside.isEmpty())
            plat::MsgBox(kKeptAside + sAside + QLatin1Char('.'), plat::vbOKOnly);
    };

    const std::shared_ptr<CItem> rJob = mrModel.rNewItem(iJobType, QStringLiteral("empty"));
    try {
        CRecordCodec::RetrieveFileBuffer(*rJob, header, &mrHost);
    } catch (const std::exception&) {
        fail();
    }
    store.AddToBldg(rJob);

    mrHost.SetTreeVisible(false);
    bool bStopped = false;
    // Flagged records keep their place texts until the full rewrite, and the record of a
    // deleted component's next sibling still names it: that sibling stands where the
    // deleted one stood.
    QHash<QString, QString> deletedPlacements;
    for (int32_t i = 1; i <= n; ++i) {
        ItemRecord rec = ItemRecord::Decode(
            ay.mid(kFirstRecordOffset + static_cast<qsizetype>(i - 1) * kItemSize, kItemSize));
        if (rec.iDeleted != 0) {
            deletedPlacements.insert(rec.sLUID, rec.asTexts[2].value_or(QString()));
            continue;
        }
        rec.asTexts[2] =
            sPlacementPastDeleted(rec.asTexts[2].value_or(QString()), deletedPlacements, tree);
        if (bFailed) {
            plat::MsgBox(kCorruptComponent, plat::vbOKOnly);
            bFailed = false;
            bStopped = true;
            break;
        }
        // Only the program's own component types with ids of its own form.
        if (!edition.bIsType(rec.lType) || rec.lType == iJobType ||
            !CRecordCodec::bIsLUID(rec.sLUID)) {
            fail();
            continue;
        }
        std::shared_ptr<CItem> rItem;
        try {
            rItem = mrModel.rNewItem(rec.lType, QStringLiteral("empty"));
        } catch (const std::exception&) {
            fail();
            continue;
        }
        rec.iRecordNumber = static_cast<int16_t>(i);
        rec.iIsDefault = 0; // a job file holds no templates
        try {
            CRecordCodec::RetrieveFileBuffer(*rItem, rec, &mrHost);
        } catch (const std::exception&) {
            fail();
        }
        store.AddToBldg(rItem);
    }
    // Bytes after the last whole record are part of a record that was lost.
    if (!bStopped && !bFailed && (ay.size() - kFirstRecordOffset) % kItemSize != 0)
        fail();

    const auto step = [&](const std::function<void()>& aStep) {
        try {
            aStep();
        } catch (const std::exception&) {
            fail();
        }
    };
    step([&] { mrHost.SetPartandMobile(); });
    step([&] { mrHost.CalcBldgHLHG(); });
    step([&] {
        if (tree.Count() > 0) {
            plat::TreeNode& first = tree.Item(1);
            first.SetSelected(true);
            mrHost.EV_TreeNodeClick(first);
        }
    });
    step([&] { mrHost.ErrorCheckBldg(); });
    step([&] { mrHost.ScrollTreeLeft(); });
    mrHost.SetTreeVisible(true);
    return true;
}

// ---------------------------------------------------------------- defaults file

QString CDataMgr::sDefaultsFile() const {
    return sJobDir() + mrModel.rEdition().sDefaultsFile;
}

QByteArray CDataMgr::BuiltInDefaults() const {
    const auto blank = [](int32_t aiType, const QString& asName) {
        ItemRecord r;
        r.iIsDefault = -1;
        r.lType = aiType;
        r.sLUID = QStringLiteral("DefaultObj");
        r.asTexts[0] = asName;
        return r;
    };
    QByteArray ay;
    for (int32_t t = itCeiling; t <= itZone; ++t) {
        if (t == itJob) {
            JobHeaderRecord h;
            h.iIsDefault = -1;
            h.sLUID = QStringLiteral("DefaultObj");
            h.asTexts[0] = QString(); // the name all blanks, the other texts never written
            ay += h.Encode();
            continue;
        }
        ItemRecord r;
        switch (t) {
        case itCeiling:
            r = blank(t, QStringLiteral("Ceiling"));
            break;
        case itDesign: {
            r = blank(t, QStringLiteral("Design Conditions"));
            r.asTexts[1] = QStringLiteral("Newville");
            const int32_t aValues[] = {15, 13, 105, -25, 75, 72, 100, 2, 50};
            for (size_t i = 0; i < std::size(aValues); ++i)
                r.alProps[i] = aValues[i];
            break;
        }
        case itDoor:
            r = blank(t, QStringLiteral("Door"));
            break;
        case itDuct:
            r = blank(t, QStringLiteral("Duct"));
            break;
        case itFireplace:
            r = blank(t, QStringLiteral("Fireplace"));
            break;
        case itFloor:
            r = blank(t, QStringLiteral("Floor"));
            break;
        case itGlassdoor:
            r = blank(t, QStringLiteral("Glassdoor"));
            r.alProps[6] = 100;
            break;
        case itInfilt:
            r = blank(t, QStringLiteral("Infiltration"));
            r.alProps[0] = 2;
            break;
        case itMisc:
            r = blank(t, QStringLiteral("Miscellaneous"));
            r.alProps[0] = 2;
            break;
        case itPeople:
            r = blank(t, QStringLiteral("People"));
            r.alProps[0] = 2;
            break;
        case itRoom:
            r = blank(t, QStringLiteral("All Rooms"));
            r.alProps[0] = 2;
            break;
        case itSkylight:
            r = blank(t, QStringLiteral("Skylight"));
            r.alProps[0] = 2;
            break;
        case itWall:
            r = blank(t, QStringLiteral("Default Wall"));
            r.alProps[0] = 1;
            r.alProps[1] = 1;
            r.alProps[2] = 1;
            r.alProps[3] = dirN;
            r.alProps[6] = 100;
            break;
        case itWindow:
            r = blank(t, QStringLiteral("Window"));
            r.alProps[5] = 100;
            break;
        case itZone:
            r = blank(t, QStringLiteral("First Floor"));
            break;
        default:
            break;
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
        tryKill(asPath);
        plat::CBinaryFile file(asPath, plat::ShareMode::Exclusive);
        file.Truncate(0);
        PutBytes(file, 1, mySignature + BuiltInDefaults());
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
    if (ParseDefaults(ay, true))
        return true;
    // Missing, empty, foreign or short: made again from the built-in templates. Should
    // that fail, the built-in templates serve this run.
    RebuildDefaults(asPath);
    UseBuiltInDefaults();
    return true;
}

void CDataMgr::LoadDefaults() {
    if (ReadDefaults(sDefaultsFile()))
        return;
    IAppSettings& settings = mrModel.rSettings();
    settings.SetsJobDir(QString());
    const QString sFolder = settings.sJobDir();
    plat::MsgBox(kFolderReset + sFolder + QStringLiteral(". "), plat::vbOKOnly);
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
        plat::CBinaryFile file(sPath, plat::ShareMode::Exclusive);
        if (!bHeaderOK(file))
            PutBytes(file, 1, mySignature);
        PutBytes(file, kSignatureLength + 1, ayBody);
        file.Truncate(kSignatureLength + ayBody.size());
    } catch (const plat::QvError&) {
        plat::MsgBox(kCannotSaveDefaults + msSupportPhone, plat::vbOKOnly);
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
            if (plat::MsgBox(kFloppyNotReady, plat::vbRetryCancel | plat::vbExclamation) !=
                plat::vbRetry)
                return false;
        }
    }
}

bool CDataMgr::KillFile(const QString& asFileName, enJobListView aenView) {
    if (!bIsPlainFileName(asFileName)) {
        plat::MsgBox(kDeleteFailed, plat::vbOKOnly | plat::vbCritical);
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
        plat::MsgBox(kDeleteFailed + QLatin1Char('\n') + e.sText(),
                     plat::vbOKOnly | plat::vbCritical);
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
        return true;
    } catch (const plat::QvError&) {
        tryKill(sTemp);
        return false;
    }
}

bool CDataMgr::MoveOrCopyJob(const QString& asFileName, enJobListView aenDestination,
                             enJobListView aenSource, bool abMove) {
    plat::CWaitCursor wait;
    const auto failed = [] {
        plat::MsgBox(kCopyFailed, plat::vbOKOnly | plat::vbCritical);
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
        plat::MsgBox(kCopyDiskFull, plat::vbOKOnly | plat::vbCritical);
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

#include "model/CJobFile.h"

#include "model/CAppWide.h"
#include "model/CFileSteps.h"
#include "model/CItem.h"
#include "model/CJobFolder.h"
#include "model/CModel.h"
#include "model/CRecordCodec.h"
#include "model/CWholeSave.h"
#include "model/Enums.h"
#include "model/IHostPrompts.h"
#include "platform/core/Codec.h"
#include "platform/core/Errors.h"
#include "platform/core/TreeNodes.h"

#include <algorithm>
#include <optional>

namespace {

using namespace JobFileLayout;

const QString kFileHeaderWrong = QStringLiteral("File Header Wrong");
const QString kSomeoneUsing = CWholeSave::sSomeoneUsing();
const QString kSaveFailed = QStringLiteral("The Job could not be saved, and its file was left as "
                                           "it was.");
// A write of the job while the store holds no Job.
const QString kNoJob = QStringLiteral("The job has no Job component.");
// %1 says why no copy could be kept.
const QString kReadOnlyRefused = QStringLiteral(
    "This change was not saved: the Job is open read-only, because no copy of its damaged "
    "file could be kept (%1). Give the disk room or the folder permission, and try again.");
// Why the job cannot be written while it is read-only: %1 says why no copy could be kept.
const QString kReadOnlyWhy = QStringLiteral(
    "The Job is open read-only, because no copy of its damaged file could be kept (%1).");
// Make a Copy of This Job that made no copy: %1 says why, %2 is the copy's file or its
// folder, as the reason speaks of (CFileSteps::Refusal).
const QString kNoCopyMade = QStringLiteral("No copy of the Job was made, because %1:\n%2");
// The same, when what failed says why and names the file itself.
const QString kNoCopyMadeSaid = QStringLiteral("No copy of the Job was made.");
// Why a job file was not deleted (after CJobFile::sDeleteFailed): %1 says why, %2 is the
// file or its folder, as the reason speaks of (CFileSteps::Refusal).
const QString kWhyNotDeleted = QStringLiteral("It was not deleted, because %1:\n%2");
// A write into the job's file in place that failed after it had begun, and whose bytes
// could not be put back as they were: why, then this.
const QString kPartSaved = QStringLiteral("The Job could not be saved in full.");
const QString kPartInFile = QStringLiteral(
    "Part of this change may have gone into its file before the failure, and could not be "
    "taken out again: the Job as shown here is not all in the file.");

QByteArray i16Bytes(int16_t aiValue) {
    QByteArray ay;
    plat::putI16(ay, 0, aiValue);
    return ay;
}

} // namespace

const QString& CJobFile::sDeleteFailed() {
    static const QString sText = QStringLiteral("The file could NOT be deleted, sorry.");
    return sText;
}

CJobFile::CJobFile(CJobFolder& arFolder, const JobFileFormat& arFormat)
    : mrFolder(arFolder), mrFormat(arFormat), mHeld(arFolder.rSteps()), mLock(&arFolder.rSteps()) {}

QString CJobFile::sKeptAside(const QString& asAside) {
    return QStringLiteral("The Job file could not be read completely. A copy of the file as it "
                          "was is kept as ") +
           asAside + QLatin1Char('.');
}

void CJobFile::ShowSaveFailed(const QString& asReason) const {
    mrFolder.Prompts().Notice(kSaveFailed + QLatin1Char('\n') + asReason, piCritical);
}

QString CJobFile::sDeleteFailed(const QString& asFile, const plat::QvError& arError) {
    const CFileSteps::Refusal why = CFileSteps::WhyNot(CFileSteps::Act::Remove, asFile, arError);
    return sDeleteFailed() + QLatin1Char('\n') + kWhyNotDeleted.arg(why.sWhy, why.sWhere);
}

void CJobFile::HoldWritten(const QString& asPath, const std::vector<JobImageEntry>& aOrder,
                           const QByteArray& ayImage, plat::CBinaryFile* apWritten) {
    msPath = asPath;
    mHeld.Written(asPath, ayImage, apWritten);
    mbChangeUnsaved = false;
    for (const JobImageEntry& e : aOrder)
        e.rItem->SetiRecordNumber(e.iRecordNumber);
}

bool CJobFile::bHeaderOK(IRecordTarget& arFile) const {
    if (arFile.lLength() < kSignatureLength)
        return false;
    return arFile.Get(1, kSignatureLength) == mrFolder.ySignature();
}

int64_t CJobFile::lRecordPosition(int32_t alRecord) {
    return static_cast<int64_t>(kFirstRecordOffset) + 1 +
           static_cast<int64_t>(alRecord - 1) * kItemSize;
}

int32_t CJobFile::lNumRecords(int64_t alFileLength) {
    if (alFileLength <= kFirstRecordOffset)
        return 0;
    const int64_t n = (alFileLength - kFirstRecordOffset) / kItemSize;
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}
void CJobFile::Close() {
    // The lock file goes while the job file is still held: nobody may replace it
    // meanwhile.
    mLock.Release();
    mHeld.Close();
    msPath.clear();
    myUnkept.clear();
    mbChangeUnsaved = false;
}

bool CJobFile::SaveBeforeLeaving(bool abRewrite) {
    msWhyNotSaved.clear();
    // A change the file lacks goes with the whole job as shown, in either program. The save
    // carries no change of a command's own: a refusal said at its command is not said
    // again (the question that follows leaving gives why), a rewrite of a file that holds
    // every change loses nothing when it fails, and either says nothing then but what the
    // user has not heard of (another program's doing, a copy kept on the way).
    if (abRewrite || mbChangeUnsaved)
        return SaveJob(mbChangeUnsaved, true);
    if (msPath.isEmpty() || bReadOnly() || mHeld.bAsLeft(msPath))
        return true;
    return SaveJob(false, true);
}

void CJobFile::Opened(const QString& asPath, const plat::FileStamp& aRead,
                      const QByteArray& ayRead) {
    msPath = asPath;
    mHeld.Opened(aRead, ayRead);
    mbChangeUnsaved = false;
}

CJobFile::Reached CJobFile::eWriteInPlace(bool abRetry, const Records& arRecords) {
    for (;;) {
        CHeldJobFile::WriteResult eResult = CHeldJobFile::WriteResult::Refused;
        try {
            eResult = mHeld.eWrite(
                msPath, [&](CHeldJobFile::Writer& w) { return bPutRecords(w, arRecords); });
        } catch (const plat::QvError& e) {
            // What was put before the failure is taken back: the file then holds the job
            // as before this change. Only where that failed too does it hold part of it.
            if (mHeld.bPutBack())
                mrFolder.Prompts().Notice(CWholeSave::sCommandNotSaved(msPath, e), piCritical);
            else
                mrFolder.Prompts().Notice(
                    QStringList{kPartSaved, CWholeSave::sWhyNotWritten(msPath, e), kPartInFile}
                        .join(QLatin1Char('\n')),
                    piCritical);
            return Reached::Short;
        }
        switch (eResult) {
        case CHeldJobFile::WriteResult::Done:
            return Reached::Done;
        case CHeldJobFile::WriteResult::Refused:
            return Reached::Short;
        case CHeldJobFile::WriteResult::NotAsLeft:
            // Another program's file at the path: the whole job, which holds every
            // component's present state, goes there instead.
            return eReached(eWriteWhole({.sFinal = msPath, .bChanges = true}));
        case CHeldJobFile::WriteResult::NotOpen:
            if (abRetry && mrFolder.Prompts().bAskRetry(kSomeoneUsing, piExclamation))
                continue;
            if (!abRetry)
                ShowSaveFailed(kSomeoneUsing);
            return Reached::Short;
        }
    }
}

void CJobFile::RemoveSavingLeftovers(const QString& asJobPath) {
    CWholeSave::RemoveLeftovers(mrFolder, mLock, asJobPath);
}

// ---------------------------------------------------------------- record writes

bool CJobFile::UpdateDB(CItem& arItem) {
    // Templates live in the defaults file only.
    if (arItem.bIsDefault())
        return false;
    return UpdateDB(std::vector<CItem*>{&arItem});
}

bool CJobFile::UpdateDB(const std::vector<CItem*>& apItems) {
    std::vector<CItem*> items;
    items.reserve(apItems.size());
    for (CItem* pItem : apItems) {
        if (pItem && !pItem->bIsDefault())
            items.push_back(pItem);
    }
    if (items.empty())
        return true;
    const int32_t iJobType = mrFolder.rModel().rCodes().iJob;
    const auto bIsJob = [iJobType](const CItem* p) { return p->iType() == iJobType; };
    const auto itJob = std::find_if(items.begin(), items.end(), bIsJob);
    const bool bJob = itJob != items.end();
    std::shared_ptr<CItem> rJob = bJob ? nullptr : mrFolder.rModel().rAppWide().rBuildingItem();
    CItem* pJob = bJob ? *itJob : rJob.get();
    Records records;
    records.written = std::move(items);
    records.bJob = bJob;
    records.pJob = pJob;
    return WriteRecords(records, false);
}

CJobFile::Way CJobFile::eWayOf(const Records& arRecords) const {
    // The file lacks a change the job as shown holds: writing this command's records alone
    // would leave it holding part of the job. The whole job goes, which brings it level. A
    // job without a file yet is one whose file lacks all of it: the whole save makes it.
    if (mbChangeUnsaved || msPath.isEmpty())
        return Way::WholeJob;
    // Every record counts, flagged or written: a Delete whose removal renames one sibling
    // changes two records.
    return arRecords.iCount() > 1 ? Way::Copy : Way::InPlace;
}

bool CJobFile::WriteRecords(const Records& arRecords, bool abRetry) {
    const Reached eReached = eWriteRecords(arRecords, abRetry);
    // The one place a command's write marks the file as lacking a change: any write that
    // left part of the job as shown out of its file. Only one that brought the file level
    // with the job as shown (this command's records put into a level file, or the whole
    // job) clears it.
    mbChangeUnsaved = eReached == Reached::Short;
    // Every refusal is said where it happens; what the job's file held then is kept, so a
    // save at no command (the timed rewrite, the save at leaving) knows what the user has
    // heard.
    mbRefusalToldNotAsLeft = mbChangeUnsaved && (msPath.isEmpty() || !mHeld.bAsLeft(msPath));
    return eReached == Reached::Done;
}

CJobFile::Reached CJobFile::eWriteRecords(const Records& arRecords, bool abRetry) {
    // Nothing to write, and nothing the file lacks.
    if (arRecords.iCount() == 0 && !mbChangeUnsaved)
        return Reached::Done;
    // A read-only job's file is written only once its copy as read is kept.
    if (!bMayWrite())
        return Reached::Short;
    switch (eWayOf(arRecords)) {
    case Way::WholeJob:
        return eWriteWholeJob();
    case Way::Copy:
        return eWriteCommandCopy(arRecords);
    case Way::InPlace:
        break;
    }
    return eWriteInPlace(abRetry, arRecords);
}

CJobFile::Reached CJobFile::eWriteWholeJob() {
    // The job's first file takes the name its Job's id and name give.
    const QString sAt = msPath.isEmpty() ? sNamedPath(true) : msPath;
    if (sAt.isEmpty())
        return Reached::Short;
    return eReached(eWriteWhole({.sFinal = sAt, .bChanges = true, .bCommand = true}));
}

QString CJobFile::sNamedPath(bool abSay) const {
    const std::shared_ptr<CItem> rJob = mrFolder.rModel().rAppWide().rBuildingItem();
    if (!rJob) {
        if (abSay)
            ShowSaveFailed(kNoJob);
        return QString();
    }
    if (!CRecordCodec::bIsLUID(rJob->sLUID())) {
        if (abSay)
            ShowSaveFailed(QStringLiteral("The Job's id \"%1\" is not valid.").arg(rJob->sLUID()));
        return QString();
    }
    return mrFolder.sJobDir() + mrFolder.sJobFileName(*rJob);
}

CJobFile::Reached CJobFile::eReached(CWholeSave::Outcome aeOutcome) {
    switch (aeOutcome) {
    case CWholeSave::Outcome::Skipped:
    case CWholeSave::Outcome::Written:
        return Reached::Done;
    case CWholeSave::Outcome::NotNamed:
        return Reached::Level;
    case CWholeSave::Outcome::Failed:
        break;
    }
    return Reached::Short;
}

bool CJobFile::bPutRecords(IRecordTarget& arTarget, const Records& arRecords) {
    if (!bHeaderOK(arTarget)) {
        mrFolder.Prompts().Notice(kFileHeaderWrong);
        return false;
    }
    const int64_t lLength = arTarget.lLength();
    // A flag beyond the file's last record has nothing to flag.
    const int32_t nRecords = lNumRecords(lLength);
    std::vector<const CItem*> flagged;
    for (const CItem* pItem : arRecords.flagged) {
        if (pItem->iRecordNumber() <= nRecords)
            flagged.push_back(pItem);
    }
    if (flagged.empty() && arRecords.written.empty())
        return true;
    // The room the records take past the file's end is taken before any byte goes in: a
    // full disk then refuses them with the file as it was, wherever a kill comes.
    if (arTarget.bOnDisk()) {
        if (const int64_t lAfter = lLengthAfter(arRecords, lLength); lAfter > lLength)
            arTarget.Reserve(lLength + 1, lAfter - lLength);
    }
    for (const CItem* pItem : flagged)
        arTarget.Put(lRecordPosition(pItem->iRecordNumber()) + kDeletedOffset,
                     i16Bytes(kDeletedFlag));
    // The header: whole for the Job (dCreated as the file has it, a file without a header
    // gets it now), else its last-modified date, which follows every change, a deletion's
    // too.
    const double dModified = mrFolder.dNow();
    if (arRecords.bJob || lLength < kFirstRecordOffset) {
        if (!arRecords.pJob) {
            ShowSaveFailed(kNoJob);
            return false;
        }
        double dCreated = dModified;
        if (lLength >= kFirstRecordOffset)
            dCreated = plat::getF64(arTarget.Get(kSignatureLength + kCreatedOffset + 1, 8), 0);
        arTarget.Put(kSignatureLength + 1,
                     CRecordCodec::LoadFileBuffer(*arRecords.pJob, dCreated, dModified).Encode());
    } else {
        StampModified(arTarget, dModified);
    }
    // Stops at the first record that cannot go in (the file full): told once.
    const int32_t iJobType = mrFolder.rModel().rCodes().iJob;
    return std::all_of(arRecords.written.begin(), arRecords.written.end(), [&](CItem* p) {
        return p->iType() == iJobType || WriteRecord(arTarget, *p);
    });
}

int64_t CJobFile::lLengthAfter(const Records& arRecords, int64_t alLength) const {
    int64_t lAfter = std::max<int64_t>(alLength, kFirstRecordOffset);
    int32_t n = lNumRecords(alLength);
    const int32_t iJobType = mrFolder.rModel().rCodes().iJob;
    for (const CItem* pItem : arRecords.written) {
        if (pItem->iType() == iJobType)
            continue;
        const int32_t iAt = pItem->iRecordNumber() < 1 ? ++n : pItem->iRecordNumber();
        // WriteRecord refuses a record past the last a file may hold.
        if (iAt > kMaxRecords)
            break;
        lAfter = std::max(lAfter, lRecordPosition(iAt) + kItemSize - 1);
    }
    return lAfter;
}

namespace {
// A command's records put into a copy of the job file's bytes.
class ImageTarget : public IRecordTarget {
public:
    explicit ImageTarget(QByteArray ayBytes) : my(std::move(ayBytes)) {}
    QByteArray Get(int64_t alPos, int64_t alCount) override {
        return my.mid(static_cast<qsizetype>(alPos - 1), static_cast<qsizetype>(alCount));
    }
    int64_t lLength() const override { return my.size(); }
    void Put(int64_t alPos, const QByteArray& ayBytes) override {
        PutIntoBytes(my, alPos, ayBytes);
    }
    // The copy is written whole as a new file, which finds its own room.
    bool bOnDisk() const override { return false; }
    void Reserve(int64_t, int64_t) override {}
    const QByteArray& ayBytes() const { return my; }

private:
    QByteArray my;
};
} // namespace

CJobFile::Reached CJobFile::eWriteCommandCopy(const Records& arRecords) {
    // The one comparison of the command: the file still as this program left it, whose
    // bytes are then known. Another program's bytes there (or none known) get the whole
    // job as shown.
    const QByteArray* pAsLeft = mHeld.bAsLeft(msPath) ? mHeld.pBytesAsLeft() : nullptr;
    if (!pAsLeft)
        return eReached(eWriteWhole({.sFinal = msPath, .bChanges = true, .bCommand = true}));
    // A component appended keeps its new number only once the file holds it.
    std::vector<std::pair<CItem*, int16_t>> numbers;
    for (CItem* pItem : arRecords.written)
        numbers.emplace_back(pItem, pItem->iRecordNumber());
    const auto restoreNumbers = [&numbers] {
        for (const auto& [pItem, iNumber] : numbers)
            pItem->SetiRecordNumber(iNumber);
    };
    ImageTarget image(*pAsLeft);
    if (!bPutRecords(image, arRecords)) {
        restoreNumbers();
        return Reached::Short;
    }
    // Nothing of the file would change: it is left as it is.
    if (image.ayBytes() == *pAsLeft)
        return Reached::Done;
    const CWholeSave::Outcome eOutcome = eWriteWhole(
        {.sFinal = msPath, .bChanges = true, .bCommand = true, .pImage = &image.ayBytes()});
    // Written, the file holds the records under their new numbers, also where its name
    // could not be made to lead there.
    if (eOutcome == CWholeSave::Outcome::Failed)
        restoreNumbers();
    return eReached(eOutcome);
}

void CJobFile::StampModified(IRecordTarget& arFile, double adModified) {
    QByteArray ay;
    plat::putF64(ay, 0, adModified);
    arFile.Put(kSignatureLength + kModifiedOffset + 1, ay);
}

bool CJobFile::WriteRecord(IRecordTarget& arFile, CItem& arItem) {
    const QByteArray ayRecord =
        CRecordCodec::LoadFileBuffer(arItem, mrFormat.bPlacementTexts, bBeforeNext(arItem))
            .Encode();
    if (arItem.iRecordNumber() < 1) {
        // Appended after the last whole record.
        const int32_t n = lNumRecords(arFile.lLength());
        if (n >= kMaxRecords) {
            ShowSaveFailed(
                QStringLiteral("A Job file holds at most %1 components.").arg(kMaxRecords));
            return false;
        }
        arFile.Put(lRecordPosition(n + 1), ayRecord);
        arItem.SetiRecordNumber(static_cast<int16_t>(n + 1));
    } else {
        arFile.Put(lRecordPosition(arItem.iRecordNumber()), ayRecord);
    }
    return true;
}

bool CJobFile::bBeforeNext(const CItem& arItem) const {
    // Only when the next sibling's record stands earlier in the file: every reader then
    // finds it placed. Otherwise "child of the parent" puts the component first, as the
    // sibling is read after it.
    const plat::TreeNode* pNode = mrFolder.rModel().rTree().Find(arItem.sLUID());
    if (!pNode || pNode->Previous() || !pNode->Next())
        return false;
    const std::shared_ptr<CItem> rNext =
        mrFolder.rModel().rAppWide().rGetItemByKey(pNode->Next()->Key());
    if (!rNext || rNext->iRecordNumber() < 1)
        return false;
    return arItem.iRecordNumber() < 1 || rNext->iRecordNumber() < arItem.iRecordNumber();
}

bool CJobFile::DeleteItem(CItem& arItem) {
    const bool bJob = arItem.iType() == mrFolder.rModel().rCodes().iJob;
    if (msPath.isEmpty()) {
        // A job whose file was never made goes with nothing to delete: what its refused
        // writes left (the change its file lacks, the lock a failed first save took) goes
        // with it, so leaving asks nothing of a job that is gone.
        if (bJob)
            Close();
        return true;
    }
    if (bJob) {
        mHeld.Release();
        for (;;) {
            try {
                // Nobody else may have it open; a file the user made read-only may still
                // be deleted, as its folder allows.
                plat::CBinaryFile probe(msPath, plat::ShareMode::NoReadByOthers);
                probe.Close();
                mrFolder.rSteps().RemoveFile(msPath);
                break;
            } catch (const plat::SharingViolation&) {
                if (!mrFolder.Prompts().bAskRetry(kSomeoneUsing, piExclamation))
                    return false;
            } catch (const plat::QvError& e) {
                mrFolder.Prompts().Notice(sDeleteFailed(msPath, e), piCritical);
                return false;
            }
        }
        if (const QString* pLock = mLock.pPath())
            CFileSteps::TryRemove(*pLock);
        Close();
        return true;
    }

    return DeleteItems(std::vector<CItem*>{&arItem});
}

bool CJobFile::DeleteItems(const std::vector<CItem*>& apRemoved,
                           const std::vector<CItem*>& apChanged) {
    std::vector<CItem*> changed;
    for (CItem* pItem : apChanged) {
        if (pItem && !pItem->bIsDefault())
            changed.push_back(pItem);
    }
    Records records;
    records.written = std::move(changed);
    // A component without a record number has nothing on disk.
    for (CItem* pItem : apRemoved) {
        if (pItem && pItem->iRecordNumber() >= 1)
            records.flagged.push_back(pItem);
    }
    // A file without a header gets it from the Job.
    records.pJob = mrFolder.rModel().rAppWide().rBuildingItem().get();
    // A Delete may be tried again while another program holds the file.
    return WriteRecords(records, records.written.empty());
}

// ---------------------------------------------------------------- whole-file writes

QByteArray CJobFile::BuildJobImage(const CItem& arJob,
                                   std::vector<JobImageEntry>& aOrderBkt) const {
    aOrderBkt.clear();
    const double dStamp = mrFolder.dNow();
    QByteArray ay;
    ay.reserve(kFirstRecordOffset + mrFolder.rModel().rAppWide().rBldg().Count() * kItemSize);
    ay += mrFolder.ySignature();
    ay += CRecordCodec::LoadFileBuffer(arJob, dStamp, dStamp).Encode();

    const plat::TreeNodes& tree = mrFolder.rModel().rTree();
    const CAppWide& store = mrFolder.rModel().rAppWide();
    // A copy's Job stands in no tree: its components are the open Job's, and where their
    // records name the open Job (their parent, the node they are placed under) they name
    // the copy's.
    const plat::TreeNode* pRoot = tree.Find(arJob.sLUID());
    if (!pRoot)
        pRoot = tree.Find(store.sBuildingLUID());
    if (!pRoot)
        pRoot = tree.FirstRoot();
    if (!pRoot)
        return ay;
    const QString sRootKey = pRoot->Key();
    const QString sUnderRoot = sRootKey + QLatin1Char('|');
    const auto nameTheJob = [&](ItemRecord& r) {
        if (sRootKey == arJob.sLUID())
            return;
        if (r.sParentLUID == sRootKey)
            r.sParentLUID = arJob.sLUID();
        std::optional<QString>& sPlacement = r.asTexts[2];
        if (mrFormat.bPlacementTexts && sPlacement && sPlacement->startsWith(sUnderRoot))
            sPlacement = arJob.sLUID() + sPlacement->mid(sRootKey.size());
    };
    const int32_t iJobType = mrFolder.rModel().rCodes().iJob;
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
            ItemRecord r = CRecordCodec::LoadFileBuffer(*rItem, mrFormat.bPlacementTexts);
            nameTheJob(r);
            r.iRecordNumber = static_cast<int16_t>(n);
            ay += r.Encode();
            aOrderBkt.push_back(JobImageEntry{rItem, static_cast<int16_t>(n)});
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

bool CJobFile::SaveAll(bool abOnlyNews) {
    return SaveJob(true, abOnlyNews);
}

bool CJobFile::SaveJob(bool abChanges, bool abOnlyNews) {
    // Nothing to do without a job; a job whose file was never made gets it now.
    if (msPath.isEmpty() && !mrFolder.rModel().rAppWide().rBuildingItem())
        return true;
    const QString sFinal = sNamedPath(true);
    if (sFinal.isEmpty())
        return false;
    // A read-only job keeps its file as it is; the user heard why when it was opened and
    // hears it again at each change.
    if (bReadOnly() && !bMayWrite(false))
        return false;
    const CWholeSave::Outcome eOutcome =
        eWriteWhole({.sFinal = sFinal, .bChanges = abChanges, .bOnlyNews = abOnlyNews});
    return eOutcome == CWholeSave::Outcome::Written || eOutcome == CWholeSave::Outcome::Skipped;
}

CWholeSave::Outcome CJobFile::eWriteWhole(const WholeWrite& arWrite) {
    msWhyNotSaved.clear();
    const std::shared_ptr<CItem> rJob = mrFolder.rModel().rAppWide().rBuildingItem();
    if (!rJob) {
        msWhyNotSaved = kNoJob;
        ShowSaveFailed(kNoJob);
        return CWholeSave::Outcome::Failed;
    }
    CWholeSave::Request request;
    request.sOld = msPath;
    request.sFinal = arWrite.sFinal;
    request.bChanges = arWrite.bChanges;
    request.bCommand = arWrite.bCommand;
    request.bEarlierUnsaved = mbChangeUnsaved;
    request.bOnlyNews = arWrite.bOnlyNews;
    request.bRefusalToldNotAsLeft = mbChangeUnsaved && mbRefusalToldNotAsLeft;
    request.pImage = arWrite.pImage;
    CWholeSave save(mrFolder, mHeld, mLock);
    const CWholeSave::Outcome eOutcome = save.eRun(
        request, *rJob,
        [&](std::vector<JobImageEntry>& aOrderBkt) { return BuildJobImage(*rJob, aOrderBkt); },
        [this](const QString& asNowAt, const std::vector<JobImageEntry>& aOrder,
               const QByteArray& ayImage,
               plat::CBinaryFile* apNewFile) { HoldWritten(asNowAt, aOrder, ayImage, apNewFile); });
    if (eOutcome == CWholeSave::Outcome::Skipped) {
        // The file holds the job as shown already.
        for (const JobImageEntry& e : save.Order())
            e.rItem->SetiRecordNumber(e.iRecordNumber);
        mbChangeUnsaved = false;
    }
    if (eOutcome == CWholeSave::Outcome::Failed)
        msWhyNotSaved = save.sWhyFailed();
    return eOutcome;
}

bool CJobFile::CopyFile(CItem& arNewJobItem) {
    if (!CRecordCodec::bIsLUID(arNewJobItem.sLUID())) {
        ShowSaveFailed(
            QStringLiteral("The Job's id \"%1\" is not valid.").arg(arNewJobItem.sLUID()));
        return false;
    }
    const QString sFinal = mrFolder.sJobDir() + mrFolder.sJobFileName(arNewJobItem);
    std::vector<JobImageEntry> order;
    CJobLock oldLock = std::move(mLock);
    QString sOtherKept;
    QByteArray ayImage;
    try {
        mLock.Take(sFinal);
        RemoveSavingLeftovers(sFinal);
        // A file that bears the copy's name already is kept as it was.
        if (!mHeld.bHeldAt(sFinal))
            sOtherKept = CWholeSave::KeepReplaced(mrFolder, sFinal);
        ayImage = BuildJobImage(arNewJobItem, order);
        // The copy is as open as the job's file, no more.
        mrFolder.rSteps().WriteWholeFile(sFinal, ayImage, msPath);
    } catch (const plat::QvError& e) {
        mLock = std::move(oldLock);
        // Said as no copy made, and why: in the words of what failed where it said them
        // (the lock in the folder, a file kept aside), else of the copy's file and folder.
        QString sText;
        if (dynamic_cast<const plat::SharingViolation*>(&e)) {
            sText = kNoCopyMadeSaid + QLatin1Char('\n') + kSomeoneUsing;
        } else if (CFileSteps::bSaidAsItIs(e)) {
            sText = kNoCopyMadeSaid + QLatin1Char('\n') + e.sText();
        } else {
            const CFileSteps::Refusal why = CFileSteps::WhyNot(CFileSteps::Act::MakeIn, sFinal, e);
            sText = kNoCopyMade.arg(why.sWhy, why.sWhere);
        }
        mrFolder.Prompts().Notice(sText, piCritical);
        return false;
    }
    oldLock.Release();
    HoldWritten(sFinal, order, ayImage, nullptr);
    if (!sOtherKept.isEmpty())
        mrFolder.Prompts().Notice(CWholeSave::sOtherKept() + sOtherKept, piExclamation);
    return true;
}

bool CJobFile::bMayWrite(bool abSay) {
    if (!bReadOnly())
        return true;
    CFileSteps::Refusal why;
    const QString sAside = mrFolder.rSteps().CopyAside(msPath, myUnkept, &why);
    if (sAside.isEmpty()) {
        msWhyNotSaved = kReadOnlyWhy.arg(why.sWhy);
        if (abSay)
            mrFolder.Prompts().Notice(kReadOnlyRefused.arg(why.sWhy), piExclamation);
        return false;
    }
    myUnkept.clear();
    mrFolder.Prompts().Notice(sKeptAside(sAside));
    return true;
}

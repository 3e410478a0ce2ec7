#include "model/CJobFile.h"

#include "model/CAppWide.h"
#include "model/CFileSteps.h"
#include "model/CItem.h"
#include "model/CJobFolder.h"
#include "model/CJobReader.h"
#include "model/CModel.h"
#include "model/CRecordCodec.h"
#include "model/Enums.h"
#include "model/IHostPrompts.h"
#include "model/WholeSavePlan.h"
#include "platform/core/Codec.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TreeNodes.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

namespace {

using namespace JobFileLayout;

const QString kFileHeaderWrong = QStringLiteral("File Header Wrong");
const QString kSomeoneUsing =
    QStringLiteral("Someone is using the file right now, wait a few minutes and try again");
const QString kSaveFailed = QStringLiteral("The Job could not be saved, and its file was left as "
                                           "it was.");
// %1 says why no copy could be kept.
const QString kReadOnlyRefused = QStringLiteral(
    "This change was not saved: the Job is open read-only, because no copy of its damaged "
    "file could be kept (%1). Give the disk room or the folder permission, and try again.");
const QString kCurrentBak = QStringLiteral("current.bak");
// The job's file replaced or removed by another program while the job was open; %1 is
// kWithChanges when the save carried the user's changes, else nothing.
const QString kReplacedKept = QStringLiteral(
    "While this Job was open, another program put a different file in the place of its file. "
    "The whole Job%1 was saved in its place again. The file that stood there is kept as:\n");
const QString kRemovedWritten = QStringLiteral(
    "While this Job was open, another program deleted its file. The whole Job%1 was saved to "
    "its file again:\n");
const QString kWrittenOverKept = QStringLiteral(
    "While this Job was open, another program wrote over its file. The whole Job%1 was saved "
    "to its file again. What the other program had put in the file is kept as:\n");
const QString kWithChanges = QStringLiteral(", with your changes,");
// A save under the Job's file name, where a file other than the one opened stood.
const QString kOtherKept = QStringLiteral(
    "Another file stood under this Job's file name (a copy of the Job kept under another "
    "name, for example). The Job was saved under its name; the other file is kept, as it "
    "was, as:\n");

// A save through a link under the Job's name whose file could not be written; %1 says why,
// %2 is that file's path.
const QString kLinkNotWritten =
    QStringLiteral("The Job's file is a link to a file in another place, which could not be "
                   "written, because %1:\n%2");
// A whole save whose file could not be written; %1 says why, %2 is the file's path.
const QString kFileNotWritten =
    QStringLiteral("The Job's file could not be written, because %1:\n%2");
// No copy could be kept of what another program put at the job's place; %1 says why, %2
// is the file.
const QString kNoCopyKept =
    QStringLiteral("No copy could be kept of the file now at the Job's place, because %1:\n%2");
const QString kLinkFolderGone =
    QStringLiteral("the folder it is in is not there (is the disk it is on connected?)");

// A whole save that failed before it touched the job's file: kNotSaved, why, and what the
// file holds now.
const QString kNotSaved = QStringLiteral("The Job could not be saved.");
const QString kHoldsChanges =
    QStringLiteral("Its file was left as this program last wrote it: the changes you made are "
                   "in it, each written into it when you made it.");
const QString kHoldsAllBut =
    QStringLiteral("Its file was left as this program last wrote it: the changes you made are "
                   "in it, but for a change that could not be saved when you made it.");
const QString kHoldsBeforeCommand =
    QStringLiteral("Its file was left as this program last wrote it, before this change: "
                   "this change is not in it.");
const QString kHoldsBeforeCommandNorEarlier =
    QStringLiteral("Its file was left as this program last wrote it, before this change: "
                   "this change is not in it, nor the change that could not be saved before.");
// A write into the job's file in place that failed after it had begun: why, then this.
const QString kPartSaved = QStringLiteral("The Job could not be saved in full.");
const QString kPartInFile =
    QStringLiteral("Part of this change went into its file before the failure, the rest did "
                   "not: the Job as shown here is not all in the file.");
const QString kWrittenOverHolds =
    QStringLiteral("While this Job was open, another program wrote over its file, which now "
                   "holds what that program wrote");
const QString kReplacedHolds =
    QStringLiteral("While this Job was open, another program put a different file in the place "
                   "of its file, which stands there now");
const QString kAlsoKept = QStringLiteral(". A copy of it is kept as:\n");
const QString kGoneHolds =
    QStringLiteral("While this Job was open, its file went away (another program deleted it, or "
                   "the disk it is on is not connected).");
const QString kNotInFile = QStringLiteral("The Job as shown here is not in the file.");
const QString kNotInFileWithChanges =
    QStringLiteral("The Job as shown here, with the changes you made since, is not in the file.");
const QString kInNoFile = QStringLiteral("The Job as shown here is not in any file.");
const QString kInNoFileWithChanges =
    QStringLiteral("The Job as shown here, with your changes, is not in any file.");
// The whole job written, but its name (%3) could not be made to lead to its file (%1); %2
// says why.
const QString kNotNamed =
    QStringLiteral("The whole Job was written to its file:\n%1\nbut its name in the Job "
                   "Folder could not be made to lead there (%2):\n%3");
const QString kLeadsElsewhere = QStringLiteral("a link made there would lead elsewhere");
const QString kKeepsFormerName = QStringLiteral("\nThe Job keeps its former name:\n");
// A renamed Job saved under its new name (%1) whose file under the former name (%3) could
// not be removed; %2 says why.
const QString kFormerLeft =
    QStringLiteral("The Job was saved as:\n%1\nbut its file under its former name could not be "
                   "removed (%2), and was left as it was:\n%3");

// Whether asName leads to the file at asFile (the same device and file).
bool bLeadsTo(const QString& asName, const QString& asFile) {
    return plat::bSameFile(asName, asFile);
}

// Why a whole save could not write asFile, the job's file or the one its link leads to:
// the file, its folder and the cause in plain words.
QString sNotWritten(const QString& asFile, bool abThroughLink, const plat::QvError& arError) {
    const QString sWhy = plat::bDirExists(QFileInfo(asFile).path())
                             ? CFileSteps::sWhyNotWritten(asFile, arError)
                             : kLinkFolderGone;
    return (abThroughLink ? kLinkNotWritten : kFileNotWritten).arg(sWhy, asFile);
}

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
    : mrFolder(arFolder), mrFormat(arFormat), mHeld(arFolder.rSteps()) {}

QString CJobFile::sKeptAside(const QString& asAside) {
    return QStringLiteral("The Job file could not be read completely. A copy of the file as it "
                          "was is kept as ") +
           asAside + QLatin1Char('.');
}

void CJobFile::ShowSaveFailed(const QString& asReason) const {
    mrFolder.Prompts().Notice(kSaveFailed + QLatin1Char('\n') + asReason, piCritical);
}

void CJobFile::ShowSaveFailed(const plat::QvError& arError) const {
    // A file another program holds is said in the user's words, anything else as it came.
    ShowSaveFailed(dynamic_cast<const plat::SharingViolation*>(&arError) ? kSomeoneUsing
                                                                         : arError.sText());
}

void CJobFile::HoldWritten(const QString& asPath, const std::vector<WalkEntry>& aOrder,
                           const QByteArray& ayImage, plat::CBinaryFile* apWritten) {
    msPath = asPath;
    mHeld.Written(asPath, ayImage, apWritten);
    mbChangeUnsaved = false;
    for (const WalkEntry& e : aOrder)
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
    // A change the file lacks goes with the whole job as shown, in either program.
    if (abRewrite || mbChangeUnsaved)
        return SaveJob(mbChangeUnsaved);
    if (msPath.isEmpty() || bReadOnly() || mHeld.bAsLeft(msPath))
        return true;
    return SaveJob(false);
}

void CJobFile::Opened(const QString& asPath, const plat::FileStamp& aRead,
                      const QByteArray& ayRead) {
    msPath = asPath;
    mHeld.Opened(aRead, ayRead);
    mbChangeUnsaved = false;
}

CJobFile::Wrote CJobFile::WriteInPlace(bool abRetry, const Records& arRecords) {
    // A read-only job's file is written only once its copy as read is kept.
    if (!bMayWrite()) {
        mbChangeUnsaved = true;
        return Wrote::Not;
    }
    for (;;) {
        CHeldJobFile::WriteResult eResult = CHeldJobFile::WriteResult::Refused;
        try {
            eResult = mHeld.eWrite(
                msPath, [&](CHeldJobFile::Writer& w) { return bPutRecords(w, arRecords); });
        } catch (const plat::QvError& e) {
            mbChangeUnsaved = true;
            // Said as it is: a write that had begun may have put part of the change in.
            if (mHeld.bPutTried())
                mrFolder.Prompts().Notice(
                    QStringList{kPartSaved, e.sText(), kPartInFile}.join(QLatin1Char('\n')),
                    piCritical);
            else
                ShowSaveFailed(e.sText());
            return Wrote::Not;
        }
        switch (eResult) {
        case CHeldJobFile::WriteResult::Done:
            return Wrote::InPlace;
        case CHeldJobFile::WriteResult::Refused:
            mbChangeUnsaved = true;
            return Wrote::Not;
        case CHeldJobFile::WriteResult::NotAsLeft:
            // Another program's file at the path: the whole job, which holds every
            // component's present state, goes there instead.
            if (WriteWhole(msPath, true))
                return Wrote::Whole;
            mbChangeUnsaved = true;
            return Wrote::Not;
        case CHeldJobFile::WriteResult::NotOpen:
            if (abRetry && mrFolder.Prompts().bAskRetry(kSomeoneUsing, piExclamation))
                continue;
            mbChangeUnsaved = true;
            if (!abRetry)
                ShowSaveFailed(kSomeoneUsing);
            return Wrote::Not;
        }
    }
}

void CJobFile::RemoveSavingLeftovers(const QString& asJobPath) {
    // A full rewrite or copy stopped part way (the program killed) leaves its new file
    // under its temporary name. While the job's lock is held nobody else writes one, so
    // every such file of the job's id goes; ids differ in letter case, names compare
    // exactly.
    const QFileInfo fi(asJobPath);
    const QString sPrefix = fi.fileName().left(12) + QLatin1Char('_');
    if (!CRecordCodec::bIsLUID(sPrefix.left(12)))
        return;
    // A file of the job whose name carries another id: that id's leftovers are that job's.
    if (!mLock.bHolds(CJobLock::sLockFile(asJobPath)))
        return;
    const QString sFolder = CJobFolder::sWithSlash(fi.path());
    // Copies of the file as found cut short before they took their names, and the other
    // temporary names taken where a leftover could not be removed, too.
    const QString sPattern = sPrefix + QLatin1Char('*') + mrFolder.rModel().rEdition().sExtension +
                             QLatin1Char('*') + CFileSteps::sTempSuffix();
    for (const QString& sName : plat::Dir(sFolder, sPattern)) {
        if (!sName.startsWith(sPrefix))
            continue;
        try {
            mrFolder.rSteps().RemoveFile(sFolder + sName);
        } catch (const plat::QvError&) {
            // Left for the next time: a leftover harms nothing but space.
        }
    }
}

bool CJobFile::CreateJobFile(CItem& arJob) {
    if (!CRecordCodec::bIsLUID(arJob.sLUID())) {
        ShowSaveFailed(QStringLiteral("The Job's id \"%1\" is not valid.").arg(arJob.sLUID()));
        return false;
    }
    const QString sPath = mrFolder.sJobDir() + mrFolder.sJobFileName(arJob);
    try {
        mLock.Take(sPath);
    } catch (const plat::QvError& e) {
        ShowSaveFailed(e);
        return false;
    }
    QString sKept;
    bool bKept = false; // what bore the name is safe: the file there may go
    try {
        // A file that bears the new job's name already is none of this program's: it is
        // kept as it was before the new file takes the name.
        sKept = KeepReplaced(sPath);
        bKept = true;
        CFileSteps::TryRemove(sPath);
        mHeld.Create(sPath, mrFolder.ySignature());
        mrFolder.rSteps().FlushFolder(mrFolder.sJobDir());
    } catch (const plat::QvError& e) {
        mHeld.Release();
        mLock.Release();
        if (bKept)
            CFileSteps::TryRemove(sPath);
        ShowSaveFailed(e.sText());
        return false;
    }
    msPath = sPath;
    if (!sKept.isEmpty())
        mrFolder.Prompts().Notice(kOtherKept + sKept, piExclamation);
    return true;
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

    if (msPath.isEmpty()) {
        // A new job file always starts with the Job's header.
        if (!pJob) {
            ShowSaveFailed(QStringLiteral("The job has no Job component."));
            return false;
        }
        if (!CreateJobFile(*pJob))
            return false;
    }
    Records records;
    records.written = std::move(items);
    records.bJob = bJob;
    records.pJob = pJob;
    return WriteRecords(records, false);
}

CJobFile::Way CJobFile::eWayOf(const Records& arRecords) const {
    // The file lacks a change the job as shown holds: writing this command's records alone
    // would leave it holding part of the job. The whole job goes, which brings it level.
    if (mbChangeUnsaved)
        return Way::WholeJob;
    // Every record counts, flagged or written: a Delete whose removal renames one sibling
    // changes two records.
    return arRecords.iCount() > 1 ? Way::Copy : Way::InPlace;
}

bool CJobFile::WriteRecords(const Records& arRecords, bool abRetry) {
    if (arRecords.iCount() == 0)
        return true;
    switch (eWayOf(arRecords)) {
    case Way::WholeJob:
        return WriteCommandWhole();
    case Way::Copy:
        return WriteCommandCopy(arRecords);
    case Way::InPlace:
        break;
    }
    return WriteInPlace(abRetry, arRecords) != Wrote::Not;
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
    for (const CItem* pItem : flagged)
        arTarget.Put(lRecordPosition(pItem->iRecordNumber()) + kDeletedOffset,
                     i16Bytes(kDeletedFlag));
    // The header: whole for the Job (dCreated as the file has it, a file without a header
    // gets it now), else its last-modified date, which follows every change, a deletion's
    // too.
    const double dModified = mrFolder.dNow();
    if (arRecords.bJob || lLength < kFirstRecordOffset) {
        if (!arRecords.pJob) {
            ShowSaveFailed(QStringLiteral("The job has no Job component."));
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
        const qsizetype iAt = static_cast<qsizetype>(alPos - 1);
        if (my.size() < iAt + ayBytes.size())
            my.resize(iAt + ayBytes.size(), '\0');
        my.replace(iAt, ayBytes.size(), ayBytes);
    }
    const QByteArray& ayBytes() const { return my; }

private:
    QByteArray my;
};
} // namespace

bool CJobFile::WriteCommandCopy(const Records& arRecords) {
    if (!bMayWrite()) {
        mbChangeUnsaved = true;
        return false;
    }
    // The one comparison of the command: the file still as this program left it, whose
    // bytes are then known. Another program's bytes there (or none known) get the whole
    // job as shown.
    const QByteArray* pAsLeft = mHeld.bAsLeft(msPath) ? mHeld.pBytesAsLeft() : nullptr;
    if (!pAsLeft)
        return WriteWhole(msPath, true, true);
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
        mbChangeUnsaved = true;
        return false;
    }
    // Nothing of the file would change: it is left as it is.
    if (image.ayBytes() == *pAsLeft)
        return true;
    if (WriteWhole(msPath, true, true, &image.ayBytes()))
        return true;
    restoreNumbers();
    return false;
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
    if (msPath.isEmpty())
        return true;
    if (arItem.iType() == mrFolder.rModel().rCodes().iJob) {
        mHeld.Release();
        for (;;) {
            try {
                plat::CBinaryFile probe(msPath, plat::ShareMode::Exclusive);
                probe.Close();
                mrFolder.rSteps().RemoveFile(msPath);
                break;
            } catch (const plat::SharingViolation&) {
                if (!mrFolder.Prompts().bAskRetry(kSomeoneUsing, piExclamation))
                    return false;
            } catch (const plat::QvError& e) {
                mrFolder.Prompts().Notice(sDeleteFailed() + QLatin1Char('\n') + e.sText(),
                                          piCritical);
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
    if (msPath.isEmpty())
        return changed.empty() || UpdateDB(changed);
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

bool CJobFile::WriteCommandWhole() {
    // A read-only job's file is written only once its copy as read is kept.
    if (!bMayWrite()) {
        mbChangeUnsaved = true;
        return false;
    }
    return WriteWhole(msPath, true, true);
}

// ---------------------------------------------------------------- whole-file writes

QByteArray CJobFile::BuildJobImage(const CItem& arJob, std::vector<WalkEntry>& aOrderBkt) const {
    aOrderBkt.clear();
    const double dStamp = mrFolder.dNow();
    QByteArray ay;
    ay.reserve(kFirstRecordOffset + mrFolder.rModel().rAppWide().rBldg().Count() * kItemSize);
    ay += mrFolder.ySignature();
    ay += CRecordCodec::LoadFileBuffer(arJob, dStamp, dStamp).Encode();

    const plat::TreeNodes& tree = mrFolder.rModel().rTree();
    const plat::TreeNode* pRoot = tree.Find(arJob.sLUID());
    if (!pRoot)
        pRoot = tree.FirstRoot();
    if (!pRoot)
        return ay;
    const CAppWide& store = mrFolder.rModel().rAppWide();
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

bool CJobFile::SaveAll() {
    return SaveJob(true);
}

bool CJobFile::SaveJob(bool abChanges) {
    const std::shared_ptr<CItem> rJob = mrFolder.rModel().rAppWide().rBuildingItem();
    // Nothing to do without a job; a job whose file was never made gets it now.
    if (msPath.isEmpty() && !rJob)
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
    return WriteWhole(mrFolder.sJobDir() + mrFolder.sJobFileName(*rJob), abChanges);
}

QString CJobFile::KeepReplaced(const QString& asPath) {
    if (asPath.isEmpty())
        return QString();
    // Nothing there (deleted), or a link that leads nowhere: nothing to keep.
    const plat::PathKind eKind = plat::ePathKind(asPath);
    if (eKind == plat::PathKind::Missing || eKind == plat::PathKind::DeadLink)
        return QString();
    QByteArray ay;
    {
        plat::CBinaryFile file(asPath, plat::ShareMode::SharedRead);
        if (file.lLength() > CJobReader::lMaxFileLength())
            throw plat::FileError(plat::errPathFileAccess,
                                  QStringLiteral("The file now at the Job's place is too large to "
                                                 "keep a copy of:\n") +
                                      asPath);
        ay = file.Get(1, file.lLength());
    }
    QString sWhy;
    const QString sKept = mrFolder.rSteps().CopyAside(asPath, ay, &sWhy);
    // Said with the cause the system gave, naming the file itself (behind a link, the
    // file it leads to).
    if (sKept.isEmpty())
        throw plat::FileError(
            plat::errPathFileAccess,
            kNoCopyKept.arg(sWhy, plat::bIsLink(asPath) ? plat::sLinkTarget(asPath) : asPath));
    return sKept;
}

WholeSaveFacts CJobFile::FactsOfWholeSave(const QString& asFinal, const CItem& arJob,
                                          bool abAsLeft) const {
    WholeSaveFacts f;
    f.sOld = msPath;
    f.sFinal = asFinal;
    f.bAsLeft = abAsLeft;
    f.bHeldAtFinal = mHeld.bHeldAt(asFinal);
    if (f.sOld.isEmpty())
        return f;
    f.bOldThere = plat::bFileExists(f.sOld) || plat::bIsLink(f.sOld);
    f.bOwnName = QFileInfo(f.sOld).fileName().startsWith(arJob.sLUID() + QLatin1Char('_'));
    f.bSameFolder = QDir::cleanPath(QFileInfo(f.sOld).absolutePath()) ==
                    QDir::cleanPath(QFileInfo(asFinal).absolutePath());
    // Asked only of a renamed Job's file, the one such a save would remove.
    if (f.bOwnName && f.bOldThere && f.sOld != asFinal)
        f.bMayReplace = mrFolder.rSteps().bMayReplace(f.sOld);
    f.bLink = plat::bIsLink(f.sOld);
    if (f.bLink) {
        f.sLinkText = plat::sLinkText(f.sOld);
        f.bLinkRelative = QDir::isRelativePath(f.sLinkText);
        f.sLinkStep = plat::sLinkStep(f.sOld);
        f.sLinkFile = plat::sLinkTarget(f.sOld);
    }
    return f;
}

void CJobFile::WriteWholeAt(WholeSave& arSave) {
    const WholeSavePlan& plan = arSave.plan;
    CFileSteps& steps = mrFolder.rSteps();
    if (plan.bKeepOld)
        arSave.sKept = KeepReplaced(arSave.facts.sOld);
    if (plan.bKeepFinal)
        arSave.sOtherKept = KeepReplaced(plan.sFinal);
    // The renamed Job's link, under a temporary name until its file is written.
    if (!plan.sNewLinkText.isEmpty()) {
        arSave.sNewLink = CFileSteps::sFreeTempName(plan.sFinal);
        steps.MakeLink(plan.sNewLinkText, arSave.sNewLink);
    }
    try {
        const QString sTemp = steps.WriteTempFile(plan.sWriteAt, arSave.ayImage, plan.sBackupOf);
        // The new file is held from before it bears the job's name, so that name never
        // names a file nobody holds while the job is open: another account tells by that
        // whether it may replace a lock it cannot read.
        try {
            arSave.newFile.Open(sTemp, plat::ShareMode::Unrestricted);
        } catch (const plat::QvError&) {
            // Only the lock then says the job is open.
        }
        // The previous version of the job becomes "current.bak".
        steps.ReplaceWithTemp(sTemp, plan.sWriteAt, plan.sBackupOf,
                              mrFolder.sJobDir() + kCurrentBak);
    } catch (const plat::SharingViolation&) {
        throw; // said as the file in use
    } catch (const plat::QvError& e) {
        throw plat::FileError(e.iNumber(), sNotWritten(plan.sWriteAt, plan.bThroughLink, e));
    }
}

QString CJobFile::NameWritten(WholeSave& arSave) {
    const WholeSavePlan& plan = arSave.plan;
    CFileSteps& steps = mrFolder.rSteps();
    try {
        if (!arSave.sNewLink.isEmpty()) {
            steps.RenameOver(arSave.sNewLink, plan.sFinal);
            arSave.sNewLink.clear();
        }
    } catch (const plat::QvError& e) {
        CFileSteps::TryRemove(arSave.sNewLink);
        return e.sText();
    }
    if (!bLeadsTo(plan.sFinal, plan.sWriteAt)) {
        // A link made here that leads elsewhere goes; the former name still stands.
        if (!plan.sNewLinkText.isEmpty())
            CFileSteps::TryRemove(plan.sFinal);
        return kLeadsElsewhere;
    }
    // A renamed Job: the file (or link) under the old name goes once the new one stands.
    if (plan.bRemoveOld) {
        mHeld.Release();
        try {
            steps.RemoveFile(arSave.facts.sOld);
            steps.FlushFolder(mrFolder.sJobDir());
        } catch (const plat::QvError& e) {
            arSave.sOldLeft = e.sText();
        }
    }
    return QString();
}

void CJobFile::ShowNotSaved(const WholeSave& arSave, bool abChanges,
                            const plat::QvError& arError) const {
    const WholeSaveFacts& f = arSave.facts;
    QStringList as{kNotSaved, dynamic_cast<const plat::SharingViolation*>(&arError)
                                  ? kSomeoneUsing
                                  : arError.sText()};
    // What the file holds now: the job as this program left it, or what another program
    // put there, whose copy (made before the save failed) is named.
    if (f.sOld.isEmpty()) {
        // The job has no file yet.
    } else if (f.bAsLeft) {
        as << (arSave.bCommand
                   ? (arSave.bEarlierUnsaved ? kHoldsBeforeCommandNorEarlier : kHoldsBeforeCommand)
                   : (mbChangeUnsaved ? kHoldsAllBut : kHoldsChanges));
    } else {
        const bool bThere = plat::ePathKind(f.sOld) == plat::PathKind::File;
        const QString sAlsoKept =
            arSave.sKept.isEmpty() ? QStringLiteral(".") : kAlsoKept + arSave.sKept;
        if (arSave.bWrittenOver)
            as << kWrittenOverHolds + sAlsoKept;
        else if (bThere)
            as << kReplacedHolds + sAlsoKept;
        else
            as << kGoneHolds;
        as << (bThere ? (abChanges ? kNotInFileWithChanges : kNotInFile)
                      : (abChanges ? kInNoFileWithChanges : kInNoFile));
    }
    mrFolder.Prompts().Notice(as.join(QLatin1Char('\n')), piCritical);
}

bool CJobFile::bTellWholeSaved(const WholeSave& arSave, bool abChanges,
                               const QString& asNotNamed) const {
    if (!arSave.facts.bAsLeft) {
        const QString sWith = abChanges ? kWithChanges : QString();
        mrFolder.Prompts().Notice(
            arSave.sKept.isEmpty()
                ? kRemovedWritten.arg(sWith) + msPath
                : (arSave.bWrittenOver ? kWrittenOverKept : kReplacedKept).arg(sWith) +
                      arSave.sKept,
            piExclamation);
    }
    if (!arSave.sOtherKept.isEmpty())
        mrFolder.Prompts().Notice(kOtherKept + arSave.sOtherKept, piExclamation);
    if (!asNotNamed.isEmpty()) {
        QString sText = kNotNamed.arg(arSave.plan.sWriteAt, asNotNamed, arSave.plan.sFinal);
        if (arSave.plan.bRemoveOld)
            sText += kKeepsFormerName + arSave.facts.sOld;
        mrFolder.Prompts().Notice(sText, piCritical);
        return false;
    }
    if (!arSave.sOldLeft.isEmpty())
        mrFolder.Prompts().Notice(
            kFormerLeft.arg(arSave.plan.sFinal, arSave.sOldLeft, arSave.facts.sOld), piExclamation);
    return true;
}

bool CJobFile::WriteWhole(QString asFinal, bool abChanges, bool abCommand,
                          const QByteArray* apImage) {
    const std::shared_ptr<CItem> rJob = mrFolder.rModel().rAppWide().rBuildingItem();
    if (!rJob) {
        ShowSaveFailed(QStringLiteral("The job has no Job component."));
        return false;
    }
    // Another program may have renamed a file over the job's (as file-sync tools do),
    // written over it or deleted it: writing into the file held would lose the change or
    // mix it into the other bytes. The whole job then goes to the path, never skipped,
    // once what stands there is kept beside it.
    // A command's bytes come right after the comparison that found the file as left.
    const bool bAsLeft = apImage || mHeld.bAsLeft(msPath);
    WholeSave save;
    save.bCommand = abCommand;
    save.bEarlierUnsaved = mbChangeUnsaved;
    save.facts.sOld = msPath;
    save.facts.bAsLeft = bAsLeft;
    // Still the file held, its bytes another program's.
    save.bWrittenOver = !bAsLeft && mHeld.bHeldAt(msPath);
    // Until the file is replaced nothing at the job's names has changed: a failure leaves
    // the file as it was.
    try {
        save.facts = FactsOfWholeSave(asFinal, *rJob, bAsLeft);
        save.plan = WholeSavePlan::Of(save.facts);
        // A command's bytes differ from the file's: the caller found them so.
        if (apImage)
            save.plan.bMaySkip = false;
        // A save into another folder takes the job's lock there; the lock where the job is
        // stays taken until the job's name there goes, and comes back when the save fails.
        if (!mLock.bHolds(CJobLock::sLockFile(save.plan.sFinal)))
            save.formerLock = std::move(mLock);
        mLock.Take(save.plan.sFinal);
        RemoveSavingLeftovers(save.plan.sFinal);
        save.ayImage = apImage ? *apImage : BuildJobImage(*rJob, save.order);
        if (save.plan.bMaySkip && bFileHolds(save.ayImage)) {
            for (const WalkEntry& e : save.order)
                e.rItem->SetiRecordNumber(e.iRecordNumber);
            mbChangeUnsaved = false;
            return true;
        }
        WriteWholeAt(save);
    } catch (const plat::QvError& e) {
        // A temporary link is removed as a temporary file is.
        if (!save.sNewLink.isEmpty())
            CFileSteps::TryRemove(save.sNewLink);
        if (save.formerLock.pPath())
            mLock = std::move(save.formerLock);
        ShowNotSaved(save, abChanges, e);
        // A command's change is not in the file (a whole save's were written as made).
        if (abCommand)
            mbChangeUnsaved = true;
        return false;
    }
    // The file holds the whole job: the job's name must lead to it. A save that leaves the
    // name leading nowhere (or elsewhere) is no success: a renamed Job keeps its former
    // name, which still leads there, and the lock where that name is.
    const QString sNotNamed = NameWritten(save);
    const bool bFormerName = !sNotNamed.isEmpty() && save.plan.bRemoveOld;
    if (bFormerName && save.formerLock.pPath())
        mLock = std::move(save.formerLock);
    HoldWritten(bFormerName ? save.facts.sOld : save.plan.sFinal, save.order, save.ayImage,
                &save.newFile);
    return bTellWholeSaved(save, abChanges, sNotNamed);
}

bool CJobFile::CopyFile(CItem& arNewJobItem) {
    if (!CRecordCodec::bIsLUID(arNewJobItem.sLUID())) {
        ShowSaveFailed(
            QStringLiteral("The Job's id \"%1\" is not valid.").arg(arNewJobItem.sLUID()));
        return false;
    }
    const QString sFinal = mrFolder.sJobDir() + mrFolder.sJobFileName(arNewJobItem);
    std::vector<WalkEntry> order;
    CJobLock oldLock = std::move(mLock);
    QString sOtherKept;
    QByteArray ayImage;
    try {
        mLock.Take(sFinal);
        RemoveSavingLeftovers(sFinal);
        // A file that bears the copy's name already is kept as it was.
        if (!mHeld.bHeldAt(sFinal))
            sOtherKept = KeepReplaced(sFinal);
        ayImage = BuildJobImage(arNewJobItem, order);
        // The copy is as open as the job's file, no more.
        mrFolder.rSteps().WriteWholeFile(sFinal, ayImage, msPath);
    } catch (const plat::QvError& e) {
        mLock = std::move(oldLock);
        ShowSaveFailed(e.sText());
        return false;
    }
    oldLock.Release();
    HoldWritten(sFinal, order, ayImage, nullptr);
    if (!sOtherKept.isEmpty())
        mrFolder.Prompts().Notice(kOtherKept + sOtherKept, piExclamation);
    return true;
}

bool CJobFile::bMayWrite(bool abSay) {
    if (!bReadOnly())
        return true;
    QString sWhy;
    const QString sAside = mrFolder.rSteps().CopyAside(msPath, myUnkept, &sWhy);
    if (sAside.isEmpty()) {
        if (abSay)
            mrFolder.Prompts().Notice(kReadOnlyRefused.arg(sWhy), piExclamation);
        return false;
    }
    myUnkept.clear();
    mrFolder.Prompts().Notice(sKeptAside(sAside));
    return true;
}

bool CJobFile::bFileHolds(const QByteArray& ayImage) const {
    // Everything but the dates created and modified, which are the time of writing.
    return mHeld.bSeenHolds(ayImage, kSignatureLength + kCreatedOffset,
                            kSignatureLength + kModifiedOffset + 8);
}

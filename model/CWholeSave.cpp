#include "model/CWholeSave.h"

#include "model/CFileSteps.h"
#include "model/CHeldJobFile.h"
#include "model/CItem.h"
#include "model/CJobFolder.h"
#include "model/CJobReader.h"
#include "model/CModel.h"
#include "model/CRecordCodec.h"
#include "model/Edition.h"
#include "model/IHostPrompts.h"
#include "model/JobRecords.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

using namespace JobFileLayout;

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

// A save through a link under the Job's name whose file could not be written; %1 says why,
// %2 is that file's path, or its folder where the reason speaks of the folder.
const QString kLinkNotWritten =
    QStringLiteral("The Job's file is a link to a file in another place, which could not be "
                   "written, because %1:\n%2");
// A whole save whose file could not be written; %1 says why, %2 is the file's path, or its
// folder where the reason speaks of the folder.
const QString kFileNotWritten =
    QStringLiteral("The Job's file could not be written, because %1:\n%2");
// No copy could be kept of what another program put at the job's place; %1 says why, %2
// is the file, or the folder the copy goes in where the reason speaks of that folder.
// Where that copy would have gone, when not the file's own folder.
const QString kCopyFolder = QStringLiteral(" (the copy is made beside its name, in %1)");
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
const QString kKeepsFormerName = QStringLiteral("\nThe Job keeps its former name:\n");
// A renamed Job saved under its new name (%1) whose file under the former name (%3) could
// not be removed; %2 says why.
const QString kFormerLeft =
    QStringLiteral("The Job was saved as:\n%1\nbut its file under its former name could not be "
                   "removed (%2), and was left as it was:\n%3");

// Why a whole save could not write asFile, the job's file or the one its link leads to:
// the file, its folder and the cause in plain words.
QString sNotWritten(const QString& asFile, bool abThroughLink, const plat::QvError& arError) {
    if (!plat::bDirExists(QFileInfo(asFile).path()))
        return (abThroughLink ? kLinkNotWritten : kFileNotWritten).arg(kLinkFolderGone, asFile);
    const CFileSteps::Refusal why = CFileSteps::WhyNot(CFileSteps::Act::Write, asFile, arError);
    return (abThroughLink ? kLinkNotWritten : kFileNotWritten).arg(why.sWhy, why.sWhere);
}

} // namespace

const QString& CWholeSave::sSomeoneUsing() {
    static const QString sText =
        QStringLiteral("Someone is using the file right now, wait a few minutes and try again");
    return sText;
}

const QString& CWholeSave::sOtherKept() {
    // A save under the Job's file name, where a file other than the one opened stood.
    static const QString sText = QStringLiteral(
        "Another file stood under this Job's file name (a copy of the Job kept under another "
        "name, for example). The Job was saved under its name; the other file is kept, as it "
        "was, as:\n");
    return sText;
}

QString CWholeSave::sWhyNotWritten(const QString& asJobPath, const plat::QvError& arError) {
    const bool bLink = plat::bIsLink(asJobPath);
    return sWhyNotSaved(bLink ? plat::sLinkTarget(asJobPath) : asJobPath, bLink, arError);
}

QString CWholeSave::sWhyNotSaved(const QString& asFile, bool abThroughLink,
                                 const plat::QvError& arError) {
    // A file in use as such; a failure said in the program's words already (the file
    // written, a copy kept, the lock in the folder) as it is; any other as the file not
    // written, and why.
    if (dynamic_cast<const plat::SharingViolation*>(&arError))
        return sSomeoneUsing();
    if (CFileSteps::bSaidAsItIs(arError))
        return arError.sText();
    return sNotWritten(asFile, abThroughLink, arError);
}

QString CWholeSave::sCommandNotSaved(const QString& asJobPath, const plat::QvError& arError) {
    return QStringList{kNotSaved, sWhyNotWritten(asJobPath, arError), kHoldsBeforeCommand}.join(
        QLatin1Char('\n'));
}

void CWholeSave::RemoveLeftovers(CJobFolder& arFolder, const CJobLock& arLock,
                                 const QString& asJobPath) {
    // A full rewrite or copy stopped part way (the program killed) leaves its new file
    // under its temporary name. While the job's lock is held nobody else writes one, so
    // every such file of the job's id goes; ids differ in letter case, names compare
    // exactly.
    const QFileInfo fi(asJobPath);
    const QString sPrefix = fi.fileName().left(12) + QLatin1Char('_');
    if (!CRecordCodec::bIsLUID(sPrefix.left(12)))
        return;
    // A file of the job whose name carries another id: that id's leftovers are that job's.
    if (!arLock.bHolds(CJobLock::sLockFile(asJobPath)))
        return;
    const QString sFolder = CJobFolder::sWithSlash(fi.path());
    // Copies of the file as found cut short before they took their names, and the other
    // temporary names taken where a leftover could not be removed, too.
    const QString sPattern = sPrefix + QLatin1Char('*') + arFolder.rModel().rEdition().sExtension +
                             QLatin1Char('*') + CFileSteps::sTempSuffix();
    for (const QString& sName : plat::Dir(sFolder, sPattern)) {
        if (!sName.startsWith(sPrefix))
            continue;
        try {
            arFolder.rSteps().RemoveFile(sFolder + sName);
        } catch (const plat::QvError&) {
            // Left for the next time: a leftover harms nothing but space.
        }
    }
}

QString CWholeSave::KeepReplaced(CJobFolder& arFolder, const QString& asPath) {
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
            throw plat::SaidFileError(
                plat::errPathFileAccess,
                QStringLiteral("The file now at the Job's place is too large to "
                               "keep a copy of:\n") +
                    asPath);
        ay = file.Get(1, file.lLength());
    }
    CFileSteps::Refusal why;
    const QString sKept = arFolder.rSteps().CopyAside(asPath, ay, &why);
    if (!sKept.isEmpty())
        return sKept;
    // Said with the cause in the program's words, naming the file itself (behind a link, the
    // file it leads to); the copy is made beside the job's name, whose folder is named
    // too where it is not the file's.
    // A reason that speaks of the folder the copy goes in names that folder.
    if (why.bOfFolder())
        throw plat::SaidFileError(plat::errPathFileAccess, kNoCopyKept.arg(why.sWhy, why.sWhere));
    QString sWhy = why.sWhy;
    const QString sFile = plat::bIsLink(asPath) ? plat::sLinkTarget(asPath) : asPath;
    const QString sCopyFolder = QFileInfo(asPath).absolutePath();
    if (QFileInfo(sFile).absolutePath() != sCopyFolder)
        sWhy += kCopyFolder.arg(QDir::toNativeSeparators(sCopyFolder));
    throw plat::SaidFileError(plat::errPathFileAccess, kNoCopyKept.arg(sWhy, sFile));
}

WholeSaveFacts CWholeSave::FactsOf(const QString& asFinal, const CItem& arJob,
                                   bool abAsLeft) const {
    WholeSaveFacts f;
    f.sOld = mRequest.sOld;
    f.sFinal = asFinal;
    f.bAsLeft = abAsLeft;
    f.bHeldAtFinal = mrHeld.bHeldAt(asFinal);
    if (f.sOld.isEmpty())
        return f;
    f.bOldThere = plat::bFileExists(f.sOld) || plat::bIsLink(f.sOld);
    f.bOwnName = QFileInfo(f.sOld).fileName().startsWith(arJob.sLUID() + QLatin1Char('_'));
    f.bSameFolder = plat::bOneFolder(f.sOld, asFinal);
    // Asked only of a renamed Job's file, the one such a save would remove.
    if (f.bOwnName && f.bOldThere && f.sOld != asFinal)
        f.bMayReplace = mrFolder.rSteps().bMayReplace(f.sOld);
    f.bLink = plat::bIsLink(f.sOld);
    if (f.bLink) {
        f.sLinkText = plat::sLinkText(f.sOld);
        f.sLinkStep = plat::sLinkStep(f.sOld);
        f.sLinkFile = plat::sLinkTarget(f.sOld);
    }
    return f;
}

void CWholeSave::WriteAt() {
    const WholeSavePlan& plan = mPlan;
    CFileSteps& steps = mrFolder.rSteps();
    if (plan.bKeepOld)
        msKept = KeepReplaced(mrFolder, mFacts.sOld);
    if (plan.bKeepFinal)
        msOtherKept = KeepReplaced(mrFolder, plan.sFinal);
    // The renamed Job's link, under a temporary name until its file is written.
    if (!plan.sNewLinkText.isEmpty()) {
        msNewLink = CFileSteps::sFreeTempName(plan.sFinal);
        steps.MakeLink(plan.sNewLinkText, msNewLink);
    }
    try {
        const QString sTemp = steps.WriteTempFile(plan.sWriteAt, myImage, plan.sBackupOf);
        // The new file is held from before it bears the job's name, so that name never
        // names a file nobody holds while the job is open: another account tells by that
        // whether it may replace a lock it cannot read.
        try {
            mNewFile.Open(sTemp, plat::ShareMode::Unrestricted);
        } catch (const plat::QvError&) {
            // Only the lock then says the job is open.
        }
        // The previous version of the job becomes "current.bak".
        steps.ReplaceWithTemp(sTemp, plan.sWriteAt, plan.sBackupOf,
                              mrFolder.sJobDir() + kCurrentBak);
    } catch (const plat::SharingViolation&) {
        throw; // said as the file in use
    } catch (const plat::QvError& e) {
        const auto* pFile = dynamic_cast<const plat::FileError*>(&e);
        throw plat::SaidFileError(e.iNumber(), sNotWritten(plan.sWriteAt, plan.bThroughLink, e),
                                  pFile ? pFile->iSystemError() : 0);
    }
}

QString CWholeSave::NameWritten() {
    const WholeSavePlan& plan = mPlan;
    CFileSteps& steps = mrFolder.rSteps();
    try {
        if (!msNewLink.isEmpty()) {
            steps.RenameOver(msNewLink, plan.sFinal);
            msNewLink.clear();
        }
    } catch (const plat::QvError& e) {
        CFileSteps::TryRemove(msNewLink);
        return CFileSteps::sWhyNot(CFileSteps::Act::MakeIn, plan.sFinal, e);
    }
    if (!plat::bSameFile(plan.sFinal, plan.sWriteAt)) {
        // A link made here that leads elsewhere goes; the former name still stands.
        if (!plan.sNewLinkText.isEmpty())
            CFileSteps::TryRemove(plan.sFinal);
        return CFileSteps::sWhyLeadsElsewhere();
    }
    // A renamed Job: the file (or link) under the old name goes once the new one stands.
    if (plan.bRemoveOld) {
        mrHeld.Release();
        try {
            steps.RemoveFile(mFacts.sOld);
            steps.FlushFolder(mrFolder.sJobDir());
        } catch (const plat::QvError& e) {
            msOldLeft = CFileSteps::sWhyNot(CFileSteps::Act::Remove, mFacts.sOld, e);
        }
    }
    return QString();
}

QString CWholeSave::sWhyFailedWith(const plat::QvError& arError) const {
    // A step before the write fails as the file the plan writes (or the job's final path,
    // before there is a plan) not written.
    const QString sFile = mPlan.sWriteAt.isEmpty() ? mRequest.sFinal : mPlan.sWriteAt;
    return sWhyNotSaved(sFile, mPlan.bThroughLink, arError);
}

void CWholeSave::ShowNotSaved() const {
    const bool abChanges = mRequest.bChanges;
    const WholeSaveFacts& f = mFacts;
    QStringList as{kNotSaved, msWhyFailed};
    // What the file holds now: the job as this program left it, or what another program
    // put there, whose copy (made before the save failed) is named.
    if (f.sOld.isEmpty()) {
        // The job has no file yet.
    } else if (f.bAsLeft) {
        as << (mRequest.bCommand ? (mRequest.bEarlierUnsaved ? kHoldsBeforeCommandNorEarlier
                                                             : kHoldsBeforeCommand)
                                 : (mRequest.bEarlierUnsaved ? kHoldsAllBut : kHoldsChanges));
    } else {
        const bool bThere = plat::ePathKind(f.sOld) == plat::PathKind::File;
        const QString sAlsoKept = msKept.isEmpty() ? QStringLiteral(".") : kAlsoKept + msKept;
        if (mbWrittenOver)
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

bool CWholeSave::bHeardOf() const {
    if (!mRequest.bOnlyNews || !msKept.isEmpty())
        return false;
    if (!mFacts.sOld.isEmpty() && mFacts.bAsLeft)
        return true;
    return mRequest.bEarlierUnsaved && mRequest.bRefusalToldNotAsLeft;
}

bool CWholeSave::bTellSaved(const QString& asNowAt, const QString& asNotNamed) const {
    const bool abChanges = mRequest.bChanges;
    if (!mFacts.bAsLeft) {
        const QString sWith = abChanges ? kWithChanges : QString();
        mrFolder.Prompts().Notice(
            msKept.isEmpty()
                ? kRemovedWritten.arg(sWith) + asNowAt
                : (mbWrittenOver ? kWrittenOverKept : kReplacedKept).arg(sWith) + msKept,
            piExclamation);
    }
    if (!msOtherKept.isEmpty())
        mrFolder.Prompts().Notice(sOtherKept() + msOtherKept, piExclamation);
    if (!asNotNamed.isEmpty()) {
        QString sText = kNotNamed.arg(mPlan.sWriteAt, asNotNamed, mPlan.sFinal);
        if (mPlan.bRemoveOld)
            sText += kKeepsFormerName + mFacts.sOld;
        mrFolder.Prompts().Notice(sText, piCritical);
        return false;
    }
    if (!msOldLeft.isEmpty())
        mrFolder.Prompts().Notice(kFormerLeft.arg(mPlan.sFinal, msOldLeft, mFacts.sOld),
                                  piExclamation);
    return true;
}

bool CWholeSave::bFileHolds() const {
    // Everything but the dates created and modified, which are the time of writing.
    return mrHeld.bSeenHolds(myImage, kSignatureLength + kCreatedOffset,
                             kSignatureLength + kModifiedOffset + 8);
}

CWholeSave::Outcome CWholeSave::eRun(const Request& arRequest, const CItem& arJob,
                                     const ImageMaker& afnImage, const Written& afnWritten) {
    mRequest = arRequest;
    // Another program may have renamed a file over the job's (as file-sync tools do),
    // written over it or deleted it: writing into the file held would lose the change or
    // mix it into the other bytes. The whole job then goes to the path, never skipped,
    // once what stands there is kept beside it. A command's bytes come right after the
    // comparison that found the file as left.
    const bool bAsLeft = mRequest.pImage || mrHeld.bAsLeft(mRequest.sOld);
    mFacts.sOld = mRequest.sOld;
    mFacts.bAsLeft = bAsLeft;
    // Still the file held, its bytes another program's.
    mbWrittenOver = !bAsLeft && mrHeld.bHeldAt(mRequest.sOld);
    // Until the file is replaced nothing at the job's names has changed: a failure leaves
    // the file as it was.
    try {
        mFacts = FactsOf(mRequest.sFinal, arJob, bAsLeft);
        mPlan = WholeSavePlan::Of(mFacts);
        // A command's bytes differ from the file's: the caller found them so.
        if (mRequest.pImage)
            mPlan.bMaySkip = false;
        // A save into another folder takes the job's lock there; the lock where the job is
        // stays taken until the job's name there goes, and comes back when the save fails.
        if (!mrLock.bHolds(CJobLock::sLockFile(mPlan.sFinal)))
            mFormerLock = std::move(mrLock);
        mrLock.Take(mPlan.sFinal);
        RemoveLeftovers(mrFolder, mrLock, mPlan.sFinal);
        myImage = mRequest.pImage ? *mRequest.pImage : afnImage(mOrder);
        if (mPlan.bMaySkip && bFileHolds())
            return Outcome::Skipped;
        WriteAt();
    } catch (const plat::QvError& e) {
        // A temporary link is removed as a temporary file is.
        if (!msNewLink.isEmpty())
            CFileSteps::TryRemove(msNewLink);
        if (mFormerLock.pPath())
            mrLock = std::move(mFormerLock);
        msWhyFailed = sWhyFailedWith(e);
        if (!bHeardOf())
            ShowNotSaved();
        return Outcome::Failed;
    }
    // The file holds the whole job: the job's name must lead to it. A save that leaves the
    // name leading nowhere (or elsewhere) is no success: a renamed Job keeps its former
    // name, which still leads there, and the lock where that name is.
    const QString sNotNamed = NameWritten();
    const bool bFormerName = !sNotNamed.isEmpty() && mPlan.bRemoveOld;
    if (bFormerName && mFormerLock.pPath())
        mrLock = std::move(mFormerLock);
    const QString sNowAt = bFormerName ? mFacts.sOld : mPlan.sFinal;
    afnWritten(sNowAt, mOrder, myImage, &mNewFile);
    return bTellSaved(sNowAt, sNotNamed) ? Outcome::Written : Outcome::NotNamed;
}

#include "model/CJobLoad.h"

#include "model/CAppWide.h"
#include "model/CFileSteps.h"
#include "model/CItem.h"
#include "model/CJobFile.h"
#include "model/CJobFolder.h"
#include "model/CJobHost.h"
#include "model/CJobTwins.h"
#include "model/CModel.h"
#include "model/CorruptJobError.h"
#include "model/CRecordCodec.h"
#include "model/IHostPrompts.h"
#include "platform/core/Codec.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TreeNodes.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <QFileInfo>
#include <QHash>

namespace {

using namespace JobFileLayout;

const QString kInUse = QStringLiteral(
    "This file is marked as 'In Use'.  Is someone else working on this job at the same time?");
const QString kCannotUse =
    QStringLiteral("This Job file is corrupt and cannot be used.  You should delete it.");
// A file not read whole: one message says what was damaged, what was kept and where,
// and what to do.
const QString kCorrupt = QStringLiteral("This Job file is corrupt.");
const QString kJobValuesLost = QStringLiteral("The Job's own values could not be read.");
const QString kOneComponentLost =
    QStringLiteral("This Job has a corrupt component, which could not be read.");
const QString kComponentsLost =
    QStringLiteral("This Job has corrupt components: %1 of them could not be read.");
const QString kEndCut = QStringLiteral("The end of the file is cut off.");
const QString kKept = QStringLiteral(
    "The Job is open with what could be read. A copy of the file as it was is kept as:\n%1\n"
    "Check the Job and enter again what is missing; the copy keeps all that the file held.");
const QString kOtherProgram = QStringLiteral(
    "This Job was made with %1 and can only be opened there. Its file was left as it is:\n%2");
// What keeps a job from being opened when nobody else has it open.
// %1 says why (CFileSteps::WhyNot), %2 is the file (behind a link, the file it leads to),
// or its folder where the reason speaks of the folder.
const QString kFileReadOnly =
    QStringLiteral("This Job cannot be opened because its file cannot be written (%1):\n%2");
const QString kLinkReadOnly =
    QStringLiteral("This Job cannot be opened because its file is a link to a file in another "
                   "place, which cannot be written (%1):\n%2");
// Its folder cannot be written (%2): %1 says why (CFileSteps::sWhyNot).
const QString kFolderReadOnly =
    QStringLiteral("This Job cannot be opened because its folder cannot be written (%1):\n%2");
const QString kLockBlocked = QStringLiteral(
    "This Job cannot be opened because another user's marker that it is open, in its folder, "
    "cannot be used or replaced. Ask that user or your administrator to delete that marker. "
    "The folder:\n");
const QString kLockAndFolderBlocked = QStringLiteral(
    "This Job cannot be opened because its folder cannot be written and another user's "
    "marker that it is open cannot be used, so it cannot be replaced either. Ask your "
    "administrator to let you write in the folder (the marker is then replaced when the Job "
    "is opened), or to delete the marker. The folder:\n");
// A job that cannot be read for lack of permission is not damaged.
const QString kFolderNoPermission = QStringLiteral(
    "This Job cannot be opened because you have no permission to read its folder. The Job "
    "is not damaged: ask your administrator for access to the folder:\n");
const QString kFileNoPermission = QStringLiteral(
    "This Job cannot be opened because you have no permission to read its file. The Job is "
    "not damaged: ask your administrator for access to the file:\n");
// Nothing the job could be read from bears the name chosen: said as what it is.
const QString kFileGone =
    QStringLiteral("This Job cannot be opened because its file is gone: another program may "
                   "have moved or deleted it. It was looked for as:\n");
const QString kNotAFile =
    QStringLiteral("This Job cannot be opened because what bears its file's name is not a file "
                   "(a folder or a device, for example):\n");
const QString kDeadLink =
    QStringLiteral("This Job cannot be opened because its file is a link that leads nowhere (to "
                   "a file that is gone, or round in a loop):\n");
// A damaged job with an older file of its own set aside that reads whole: %1 is that
// file, %2 what its name bears after the job file's.
const QString kOlderWhole = QStringLiteral(
    "An older file of this Job, which can be read whole, was set aside as:\n%1\nTo open it "
    "instead: in the job list (Open Existing Job) move this Job to Cold Storage, then take "
    "\"%2\" off the end of that file's name; the job list then shows it.");
// A damaged job whose file could not be copied aside as it was.
const QString kNotKept = QStringLiteral(
    "The Job is open with what could be read, but no copy of the file as it was could be "
    "kept (%1). Until a copy can be kept, the Job is open read-only: nothing you change is "
    "saved, so the part that could not be read stays in its file. Give the disk room or the "
    "folder permission; the next change then keeps the copy and is saved.");

// Why nothing can be made in the folder of the job file asPath (its lock, a save's new
// file): the cause in the program's words.
QString sWhyFolder(const QString& asPath, const plat::QvError& arError) {
    return CFileSteps::sWhyNot(CFileSteps::Act::MakeIn, asPath, arError);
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

// The file a job's path leads to: the path itself, or the file at the end of its links.
QString sFileBehind(const QString& asPath) {
    try {
        return plat::sLinkTarget(asPath);
    } catch (const plat::QvError&) {
        return asPath;
    }
}

} // namespace

CJobLoad::CJobLoad(CJobFolder& arFolder, CJobFile& arFile, const CJobTwins& arTwins,
                   CJobHost& arHost, const JobFileFormat& arFormat)
    : mrFolder(arFolder), mrFile(arFile), mrTwins(arTwins), mrHost(arHost), mrFormat(arFormat) {}

QString CJobLoad::sDamaged(const CJobReader::Result& arRead, int aiLost, const QString& asAside,
                           const QString& asWhyNotKept, const QString& asOlder) const {
    QStringList as{kCorrupt};
    if (!arRead.bJobOK)
        as << kJobValuesLost;
    if (aiLost == 1)
        as << kOneComponentLost;
    else if (aiLost > 1)
        as << kComponentsLost.arg(aiLost);
    if (arRead.bFragment)
        as << kEndCut;
    as << (asAside.isEmpty() ? kNotKept.arg(asWhyNotKept) : kKept.arg(asAside));
    if (!asOlder.isEmpty())
        as << kOlderWhole.arg(asOlder, mrTwins.sSetAsideSuffix(asOlder));
    return as.join(QLatin1Char(' '));
}

void CJobLoad::ShowCannotUse() const {
    mrFolder.Prompts().Notice(kCannotUse);
}

bool CJobLoad::bLoadJob(const QString& asFileName) {
    mrHost.RefreshMainWindow();
    mrFile.Close();
    if (!CJobFolder::bIsPlainFileName(asFileName)) {
        ShowCannotUse();
        return false;
    }
    QString sPath = mrFolder.sJobDir() + asFileName;
    // A folder or file this account may not read is not damaged: it is said so.
    const QString sFolder = QFileInfo(sPath).path();
    if (!plat::bReadPermitted(sFolder)) {
        mrFolder.Prompts().Notice(kFolderNoPermission + sFolder, piExclamation);
        return false;
    }
    switch (plat::ePathKind(sPath)) {
    case plat::PathKind::Missing:
        mrFolder.Prompts().Notice(kFileGone + sPath, piExclamation);
        return false;
    case plat::PathKind::NotAFile:
        mrFolder.Prompts().Notice(kNotAFile + sPath, piExclamation);
        return false;
    case plat::PathKind::DeadLink:
        mrFolder.Prompts().Notice(kDeadLink + sPath, piExclamation);
        return false;
    case plat::PathKind::File:
        break;
    }
    if (!plat::bReadPermitted(sPath)) {
        mrFolder.Prompts().Notice(kFileNoPermission + sFileBehind(sPath), piExclamation);
        return false;
    }

    // The job's lock first, held from before the first read until the job is closed:
    // another running copy that has the job open holds it, and then the job is in use.
    // The lock bears the id inside the file, which all the job's files share whatever
    // their names. The file itself is read under an exclusive lock and then held open.
    const auto refuse = [this](const QString& asText) {
        mrFile.Close();
        mrFolder.Prompts().Notice(asText, piExclamation);
        return false;
    };
    JobHeaderRecord header;
    const QString sId = mrFolder.bReadJobHeader(sPath, header) ? header.sLUID.trimmed() : QString();
    try {
        mrFile.rLock().Take(sPath, sId);
    } catch (const plat::SharingViolation&) {
        mrFile.Close();
        mrFolder.Prompts().Notice(kInUse);
        return false;
    } catch (const plat::LockBlocked& e) {
        // Said of the job's folder, never of the marker's own file.
        if (!e.sFolderToo().isEmpty())
            return refuse(kLockAndFolderBlocked + sFolder);
        if (!e.bFolder())
            return refuse(kLockBlocked + sFolder);
        return refuse(kFolderReadOnly.arg(sWhyFolder(sPath, e), sFolder));
    } catch (const plat::QvError& e) {
        return refuse(kFolderReadOnly.arg(sWhyFolder(sPath, e), sFolder));
    }
    // Every save writes a new file beside the old one: in a folder that cannot be
    // written every change would be lost.
    if (!plat::bFolderWritable(sFolder))
        return refuse(kFolderReadOnly.arg(
            sWhyFolder(sPath, plat::ErrnoError(EACCES, QStringLiteral("Cannot write in"), sFolder)),
            sFolder));
    // Another file of the same job (a renamed Job whose old file outlived a stopped full
    // rewrite, a copy kept under another name): the newer is opened, the older set aside.
    // The lock, named after the id, covers both.
    const QStringList asTwins = mrTwins.Of(sPath, sId);
    if (!asTwins.isEmpty()) {
        QStringList asAside;
        const QString sKept = mrTwins.KeepNewest(CJobFolder::sWithSlash(sFolder),
                                                 asTwins + QStringList{QFileInfo(sPath).fileName()},
                                                 sId, asAside, mrFile.sPath(), mrFile.rLock());
        mrTwins.ShowSetAside(asAside);
        if (!sKept.isEmpty())
            sPath = CJobFolder::sWithSlash(sFolder) + sKept;
    }
    QByteArray ay;
    plat::FileStamp stampRead; // the file right after it was read
    try {
        mrFile.RemoveSavingLeftovers(sPath);
        plat::CBinaryFile probe;
        mrFolder.rSteps().OpenJobFile(probe, sPath, plat::ShareMode::Exclusive);
        // Nothing longer than a job file can be is read.
        const int64_t lLength = probe.lLength();
        if (lLength > CJobReader::lMaxFileLength()) {
            probe.Close();
            mrFile.Close();
            ShowCannotUse();
            return false;
        }
        ay = probe.Get(1, lLength);
        stampRead = probe.Stamp();
        probe.Close();
        mrFile.Hold(sPath);
        // Another account that could not read the lock replaces it only while nobody
        // holds the job file: if that happened before this program held it, the other
        // account has the job.
        if (!mrFile.rLock().bStillNamed())
            throw plat::SharingViolation(sPath);
    } catch (const plat::SharingViolation&) {
        mrFile.Close();
        mrFolder.Prompts().Notice(kInUse);
        return false;
    } catch (const plat::QvError& e) {
        // Not someone else: the job file cannot be read or cannot be written, which is said
        // of the file itself, behind a link too, with why.
        const QString sFile = sFileBehind(sPath);
        if (!plat::bReadPermitted(sPath))
            return refuse(kFileNoPermission + sFile);
        const CFileSteps::Refusal why = CFileSteps::WhyNot(CFileSteps::Act::Write, sFile, e);
        return refuse((sFile == sPath ? kFileReadOnly : kLinkReadOnly).arg(why.sWhy, why.sWhere));
    }

    CJobReader::Result read = CJobReader(mrFolder.rModel()).Read(ay);
    if (!read.bUsable) {
        mrFile.Close();
        const Edition& edition = mrFolder.rModel().rEdition();
        const QByteArray yOther = plat::fixedText(edition.sOtherSignature, kSignatureLength);
        // The other program's job is not damaged: it is said whose it is and left alone.
        if (!edition.sOtherSignature.isEmpty() && ay.startsWith(yOther))
            mrFolder.Prompts().Notice(kOtherProgram.arg(edition.sOtherProgramName, sPath));
        else
            ShowCannotUse();
        return false;
    }
    mrFile.Opened(sPath, stampRead, ay);

    CHostBusy busy(mrFolder.Prompts());
    // The tree is filled and its first images set as one bulk change, so a shown tree
    // makes its rows once; it ends before any message.
    std::optional<plat::TreeNodes::Bulk> bulk(std::in_place, mrFolder.rModel().rTree());
    mrHost.SetTreeVisible(false);
    const int iLost = PlaceJob(read);
    // A file not read whole keeps the job open with what was read; the file as it was
    // is copied aside first, so no later save loses the records that were not read.
    // Should no whole copy be made, the job is read-only until one is. The user is told
    // once the job stands on screen as it was read: the one message stands over the Job
    // it speaks of, never over the empty Job panel of the job list's New Job.
    const bool bDamaged = !read.bJobOK || iLost > 0 || read.bFragment;
    QString sAside;
    CFileSteps::Refusal whyNotKept;
    QString sOlder; // an older file of the job set aside, which the user may open instead
    if (bDamaged) {
        sAside = mrFolder.rSteps().CopyAside(sPath, ay, &whyNotKept);
        if (sAside.isEmpty())
            mrFile.KeepUnkept(ay);
        sOlder = mrTwins.sWholeSetAside(CJobFolder::sWithSlash(sFolder), sId);
    }

    // What follows the read is the program's (its calculation, validation and first
    // click, JobFollowUp); the tree's bulk change ends at the latest when it returns.
    mrHost.JobPlaced([&bulk] { bulk.reset(); });
    bulk.reset();
    if (bDamaged)
        mrFolder.Prompts().Notice(sDamaged(read, iLost, sAside, whyNotKept.sWhy, sOlder),
                                  piExclamation);
    return true;
}

int CJobLoad::PlaceJob(CJobReader::Result& arRead) {
    CAppWide& store = mrFolder.rModel().rAppWide();
    plat::TreeNodes& tree = mrFolder.rModel().rTree();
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
    if (!mrFormat.bPlacementTexts) {
        // Records without placement texts: each goes under its parent by the type order,
        // in file order, and every parent is written before its children. A record whose
        // parent has no node is corrupt, and reading stops there, as it does at a refused
        // record; what follows is kept in the as-found copy.
        const size_t iEnd = std::min(comps.size(), arRead.iBeforeFirstBad);
        iLost += static_cast<int>(comps.size() - iEnd);
        // The Job's node, and its component once it is in the store.
        plat::TreeNode* const pJobNode = arRead.rJob->pMyNode();
        CItem* const pJob = store.rBuildingItem() == arRead.rJob ? arRead.rJob.get() : nullptr;
        // The parent's node and component: the Job, or a component placed before, found
        // by the entry the reader gave for its id (else by the id); none for one not placed.
        const auto parentOf = [&](size_t i, CItem*& apParentBkt) -> plat::TreeNode* {
            const CJobReader::Component& c = comps[i];
            size_t iAt = c.iParentAt;
            if (iAt == CJobReader::Component::kNotGiven) {
                const QString sParent = c.sParent.trimmed();
                if (sParent == arRead.rJob->sLUID()) {
                    iAt = CJobReader::Result::kJobIndex;
                } else {
                    const auto it = arRead.ids.constFind(sParent);
                    if (it != arRead.ids.cend())
                        iAt = it.value();
                }
            }
            if (iAt == CJobReader::Result::kJobIndex) {
                apParentBkt = pJob;
                return pJobNode;
            }
            if (iAt >= i)
                return nullptr;
            apParentBkt = comps[iAt].rItem.get();
            return apParentBkt->pMyNode();
        };
        plat::TreeNode* pLast = nullptr;
        for (size_t i = 0; i < iEnd; ++i) {
            CJobReader::Component& c = comps[i];
            try {
                CItem* pParent = nullptr;
                plat::TreeNode* pParentNode = parentOf(i, pParent);
                if (!pParentNode)
                    throw CorruptJobError();
                pLast = &mrHost.rPlaceRead(*c.rItem, *pParentNode, pParent);
                store.AddToBldg(c.rItem);
                mrHost.RegisterAsDone(*c.rItem);
            } catch (const std::exception&) {
                iLost += static_cast<int>(iEnd - i);
                break;
            }
        }
        if (pLast)
            mrHost.EndPlacingRead(*pLast);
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
    // The same for an id whose entry the reader gave already (kNotGiven: look it up).
    const auto pendingAt = [&](size_t aiAt, const QString& asId) {
        if (aiAt == CJobReader::Component::kNotGiven)
            return pending(asId);
        return aiAt < comps.size() && !done[aiAt];
    };

    // Each placement text read once, by the reader; what follows mends the read
    // placement (past deleted neighbours, or to the type order) rather than the text.
    const auto placements = [&comps](size_t i) -> TreePlacement& { return comps[i].placement; };

    // A component joins the store only once its node stands in the tree; a component
    // that cannot be placed is lost, and so are those that wait for it.
    // apRelative: the node the placement names, found already (nullptr: none stands).
    const auto place = [&](size_t i, plat::TreeNode* apRelative) {
        done[i] = 1;
        CJobReader::Component& c = comps[i];
        try {
            CRecordCodec::PlaceNode(*c.rItem, placements(i), apRelative, c.sParent, &mrHost);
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
        TreePlacement& placement = placements(i);
        // The entries of the ids the reader found, while the placement names what it read.
        size_t iRelativeAt = c.iRelativeAt;
        if (!arRead.deletedPlacements.isEmpty()) {
            placement = placementPastDeleted(std::move(placement), arRead.deletedPlacements, tree);
            iRelativeAt = CJobReader::Component::kNotGiven;
        }
        const QString sRelative = placement.sRelative();
        // An id the reader found among those it read is one of the generator's form.
        const QString sParent =
            c.iParentAt == CJobReader::Component::kNotGiven ? c.sParent.trimmed() : c.sParent;
        // A node that stands is placed, so it is waited for only when it does not. A
        // component placed holds its node, whose key is its id.
        plat::TreeNode* pRelative = nullptr;
        if (iRelativeAt < comps.size() && done[iRelativeAt])
            pRelative = comps[iRelativeAt].rItem->pMyNode();
        else if (!sRelative.isEmpty())
            pRelative = tree.Find(sRelative);
        if (!sRelative.isEmpty() && !pRelative && pendingAt(iRelativeAt, sRelative)) {
            waiters[sRelative].push_back(i);
            return;
        }
        if (!sParent.isEmpty() && pendingAt(c.iParentAt, sParent)) {
            waiters[sParent].push_back(i);
            return;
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
            TreePlacement& placement = placements(i);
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

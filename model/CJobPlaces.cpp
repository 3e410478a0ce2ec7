#include "model/CJobPlaces.h"

#include "model/CFileSteps.h"
#include "model/CJobFile.h"
#include "model/CJobFolder.h"
#include "model/CJobTwins.h"
#include "model/CModel.h"
#include "model/IHostPrompts.h"
#include "platform/core/BinaryFile.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

const QString kFloppyNotReady =
    QStringLiteral("Floppy Drive A: is not ready.\nIs there a floppy disk in it?");
// Why a job file was not moved or copied, as the user asked (after kCopyFailed): %1 says
// why, %2 is the file or folder that reason speaks of (CFileSteps::Refusal).
const QString kWhyNotMoved = QStringLiteral("It was not moved, because %1:\n%2");
const QString kWhyNotCopied = QStringLiteral("It was not copied, because %1:\n%2");
// A copy that came out shorter than its file, as on a full disk.
const QString kWhyIncomplete =
    QStringLiteral("the copy came out incomplete (the disk may be full)");
// A move whose copy (%1) stands but whose file could not be deleted; %2 says why, %3 is
// the file or its folder, as the reason speaks of (CFileSteps::Refusal).
const QString kMovedNotDeleted =
    QStringLiteral("The file was copied to:\n%1\nbut it was not deleted where it was, because "
                   "%2:\n%3");
const QString kCopyFailed = QStringLiteral("The file could NOT be copied, sorry.");
const QString kColdStorage = QStringLiteral("ColdStorage/");
const QString kCopySuffix = QStringLiteral(".copying");

} // namespace

CJobPlaces::CJobPlaces(CJobFolder& arFolder, CJobFile& arFile, const CJobTwins& arTwins)
    : mrFolder(arFolder), mrFile(arFile), mrTwins(arTwins) {}

QStringList CJobPlaces::ListJobFiles(enJobListView aenView,
                                     QHash<QString, JobHeaderRecord>* apHeadersBkt) {
    const QString sFolder = sPlaceFolder(aenView);
    QHash<QString, JobHeaderRecord> headers;
    QStringList asFiles = mrFolder.JobFiles(sFolder);
    // The files of one job are those whose headers carry its id, whatever their names.
    const QHash<QString, QStringList> byId = mrTwins.ByJob(sFolder, asFiles, &headers);
    // The defaults file bears the extension and the signature too, but is no job.
    asFiles.removeIf([&headers](const QString& asName) {
        const auto it = headers.constFind(asName);
        return it != headers.cend() && !it->bOfJobFile();
    });
    if (apHeadersBkt)
        apHeadersBkt->insert(headers);
    QSet<QString> hidden;
    QStringList asAside;
    for (auto it = byId.cbegin(); it != byId.cend(); ++it) {
        if (it->size() < 2)
            continue;
        const QString sKept =
            mrTwins.KeepNewest(sFolder, *it, it.key(), asAside, mrFile.sPath(), mrFile.rLock());
        for (const QString& sName : *it) {
            if (sName != sKept)
                hidden.insert(sName);
        }
    }
    mrTwins.ShowSetAside(asAside);
    QStringList out;
    for (const QString& sName : asFiles) {
        if (!hidden.contains(sName))
            out << sName;
    }
    return out;
}

QString CJobPlaces::sFloppyFolder() {
    const QString s = plat::sRemovableMediaFolder();
    return s.isEmpty() ? s : CJobFolder::sWithSlash(s);
}

QString CJobPlaces::sPlaceFolder(enJobListView aenPlace) const {
    switch (aenPlace) {
    case jlvColdStorage:
        return mrFolder.sJobDir() + kColdStorage;
    case jlvFloppy:
        return sFloppyFolder();
    case jlvActive:
    default:
        return mrFolder.sJobDir();
    }
}

bool CJobPlaces::bCheckDriveA() {
    for (;;) {
        try {
            const QString sFolder = sFloppyFolder();
            if (sFolder.isEmpty())
                throw plat::ErrnoError(ENODEV, QStringLiteral("No removable medium is mounted"),
                                       sFolder, plat::errDeviceUnavailable);
            const QString sProbe = sFolder + QStringLiteral("header.txt");
            if (plat::bFileExists(sProbe))
                mrFolder.rSteps().RemoveFile(sProbe);
            // Opened so, the probe is made.
            plat::CBinaryFile probe;
            mrFolder.rSteps().OpenJobFile(probe, sProbe, plat::ShareMode::Unrestricted);
            mrFolder.rSteps().PutBytes(probe, 1, mrFolder.ySignature());
            return true;
        } catch (const plat::QvError&) {
            if (!mrFolder.Prompts().bAskRetry(kFloppyNotReady, piExclamation))
                return false;
        }
    }
}

bool CJobPlaces::KillFile(const QString& asFileName, enJobListView aenView) {
    if (!CJobFolder::bIsPlainFileName(asFileName)) {
        mrFolder.Prompts().Notice(CJobFile::sDeleteFailed(), piCritical);
        return false;
    }
    if (aenView == jlvFloppy && !bCheckDriveA())
        return false;
    const QString sPath = sPlaceFolder(aenView) + asFileName;
    // The open job's file is let go first, so nothing is written into a deleted file.
    if (sPath == mrFile.sPath())
        mrFile.Close();
    try {
        mrFolder.rSteps().RemoveFile(sPath);
    } catch (const plat::QvError& e) {
        mrFolder.Prompts().Notice(CJobFile::sDeleteFailed(sPath, e), piCritical);
        return false;
    }
    return true;
}

bool CJobPlaces::bPlaceMade(const QString& asSource, const QString& asDest,
                            const std::function<bool(const QString& asTemp)>& afnMake,
                            CFileSteps::Refusal& aWhyBkt) {
    // Made beside the destination under a temporary name, it takes its name only once it
    // is whole, so a failed copy never damages a file already there. A leftover of a copy
    // cut short goes first: the copy is made anew.
    const QString sTemp = asDest + kCopySuffix;
    try {
        CFileSteps::TryRemove(sTemp);
        if (!afnMake(sTemp)) {
            CFileSteps::TryRemove(sTemp);
            if (aWhyBkt.sWhy.isEmpty())
                aWhyBkt = {kWhyIncomplete, asDest};
            return false;
        }
        mrFolder.rSteps().RenameOver(sTemp, asDest);
        // The new name must be on disk before a move deletes the source.
        mrFolder.rSteps().FlushFolder(QFileInfo(asDest).path());
        return true;
    } catch (const plat::QvError& e) {
        CFileSteps::TryRemove(sTemp);
        // Said of the file the failure came from: the source, which could not be read (held
        // by another program, say), else the copy, a new file in the destination's folder.
        aWhyBkt = CFileSteps::bFailedAt(e, asSource)
                      ? CFileSteps::WhyNot(CFileSteps::Act::Read, asSource, e)
                      : CFileSteps::WhyNot(CFileSteps::Act::MakeIn, asDest, e);
        return false;
    }
}

bool CJobPlaces::bCopyFileChecked(const QString& asSource, const QString& asDest,
                                  CFileSteps::Refusal& aWhyBkt) {
    return bPlaceMade(
        asSource, asDest,
        [&](const QString& asTemp) {
            int64_t lSource = 0;
            const plat::CBinaryFile* pHeld = mrFile.pHeld();
            if (pHeld && asSource == mrFile.sPath()) {
                lSource = pHeld->lLength();
            } else {
                plat::CBinaryFile file(asSource, plat::ShareMode::NoReadByOthers);
                lSource = file.lLength();
            }
            // Never more open than its source.
            mrFolder.rSteps().CopyWholeFile(asSource, asTemp);
            plat::CBinaryFile file(asTemp, plat::ShareMode::NoReadByOthers);
            return file.lLength() == lSource;
        },
        aWhyBkt);
}

bool CJobPlaces::bMoveLinkChecked(const QString& asSource, const QString& asDest,
                                  CFileSteps::Refusal& aWhyBkt) {
    return bPlaceMade(
        asSource, asDest,
        [&](const QString& asTemp) {
            // Leading from beside the destination where the link moved leads.
            mrFolder.rSteps().MakeLink(plat::sLinkTextLike(asSource, asTemp), asTemp);
            if (plat::bSameFile(asSource, asTemp))
                return true;
            aWhyBkt = {CFileSteps::sWhyLeadsElsewhere(), asDest};
            return false;
        },
        aWhyBkt);
}

bool CJobPlaces::MoveOrCopyJob(const QString& asFileName, enJobListView aenDestination,
                               enJobListView aenSource, bool abMove) {
    CHostBusy busy(mrFolder.Prompts());
    const auto failed = [this] {
        mrFolder.Prompts().Notice(kCopyFailed, piCritical);
        return false;
    };
    if (!CJobFolder::bIsPlainFileName(asFileName))
        return failed();
    const QString sDir = mrFolder.sJobDir();
    const QString sCold = sDir + kColdStorage;
    // A reason that speaks of the Job Folder or of Cold Storage calls it by its role: "its
    // folder" would read as the job file's own.
    const auto named = [&](const CFileSteps::Refusal& aWhy) {
        return aWhy.Naming(sCold, CFileSteps::kColdStorageRole)
            .Naming(sDir, CFileSteps::kJobFolderRole);
    };
    // Why the job was not moved or copied is said of the file or folder the failure came
    // from.
    const auto failedBecause = [&](const CFileSteps::Refusal& aWhy) {
        const CFileSteps::Refusal why = named(aWhy);
        mrFolder.Prompts().Notice(
            kCopyFailed + QLatin1Char('\n') +
                (abMove ? kWhyNotMoved : kWhyNotCopied).arg(why.sWhy, why.sWhere),
            piCritical);
        return false;
    };
    if (!plat::bDirExists(sDir))
        return failed();
    try {
        if (!plat::bDirExists(sCold))
            mrFolder.rSteps().MakeFolder(sCold);
    } catch (const plat::QvError& e) {
        return failedBecause(
            CFileSteps::WhyNot(CFileSteps::Act::MakeFolder, QDir::cleanPath(sCold), e));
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

    // A job kept in another place behind a link stays there: between the job folder and its
    // Cold Storage the link moves, made anew to lead to the same file. To or from the
    // removable place the file's bytes go, to be carried away.
    const bool bLinkMoves =
        abMove && plat::bIsLink(sSource) && aenSource != jlvFloppy && aenDestination != jlvFloppy;
    CFileSteps::Refusal why;
    if (bLinkMoves && !bMoveLinkChecked(sSource, sDest, why))
        return failedBecause(why);
    if (!bLinkMoves && !bCopyFileChecked(sSource, sDest, why))
        return failedBecause(why);
    if (abMove) {
        if (sSource == mrFile.sPath())
            mrFile.Close();
        try {
            mrFolder.rSteps().RemoveFile(sSource);
        } catch (const plat::QvError& e) {
            // The copy stands; the file it was made from too.
            const CFileSteps::Refusal why =
                named(CFileSteps::WhyNot(CFileSteps::Act::Remove, sSource, e));
            mrFolder.Prompts().Notice(kMovedNotDeleted.arg(sDest, why.sWhy, why.sWhere),
                                      piCritical);
            return false;
        }
    }
    return true;
}

#include "commercial/calc/COldJobsImportC.h"

#include "model/CModel.h"
#include "model/IAppSettings.h"
#include "model/IHostPrompts.h"
#include "model/JobRecords.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Settings.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QString kImportSection = QStringLiteral("HeadingLines");
const QString kImportKey = QStringLiteral("importdir");
const QString kOldDataFolder = QStringLiteral("Comm4Data");
const QString kOldDefaults = QStringLiteral("sys4000.hdb");
const QString kColdStorage = QStringLiteral("ColdStorage");
const QString kJobPattern = QStringLiteral("*_*.hdb");
const QString kImportSuffix = QStringLiteral(".importing");

QString withSlash(const QString& asFolder) {
    return asFolder.endsWith(QLatin1Char('/')) ? asFolder : asFolder + QLatin1Char('/');
}

// The entry of the folder with that name in any case: a real folder (abFolder) or a
// regular file, never a link; "" when there is none.
QString sFindEntry(const QString& asFolder, const QString& asName, bool abFolder) {
    const QDir dir(asFolder);
    const QDir::Filters filters = (abFolder ? QDir::Dirs : QDir::Files) | QDir::NoSymLinks |
                                  QDir::NoDotAndDotDot | QDir::Hidden;
    for (const QFileInfo& fi : dir.entryInfoList(filters, QDir::Name)) {
        if (fi.isSymLink() || (abFolder ? !fi.isDir() : !fi.isFile()))
            continue;
        if (fi.fileName().compare(asName, Qt::CaseInsensitive) == 0)
            return fi.filePath();
    }
    return QString();
}

// The names a folder holds (anything, links included), in lower case: a name is taken
// whatever its case, so an import never puts a second file of the same job beside one.
QSet<QString> TakenNames(const QString& asFolder) {
    QSet<QString> names;
    const QDir::Filters filters =
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& s : QDir(asFolder).entryList(filters))
        names.insert(s.toLower());
    return names;
}

} // namespace

bool COldJobsImportC::bCopyToNewName(const QString& asSource, const QString& asDest) {
    const QString sTemp = asDest + kImportSuffix;
    // A leftover of an import that was cut short is ours to replace.
    if (QFileInfo(sTemp).isFile() && !QFileInfo(sTemp).isSymLink()) {
        try {
            mrSteps.RemoveFile(sTemp);
        } catch (const plat::QvError&) {
            // Said below as the name taken.
        }
    }
    if (plat::ePathKind(sTemp) != plat::PathKind::Missing)
        throw plat::ErrnoError(EEXIST, QStringLiteral("Cannot make"), sTemp,
                               plat::errPathFileAccess);
    try {
        // Never more open than the old job's file, nor in another group (plat::FileCopy).
        mrSteps.CopyWholeFile(asSource, sTemp);
        // Every change to a job is written to its file, so the copy is made readable and
        // writable by its owner, this account, even where the old file was read-only. The one
        // disk step past the job files' steps: a file this account has just made is its own to
        // change, and a copy that did not take it stays as the old file was (a save then says
        // why it may not write it).
        QFile::setPermissions(sTemp,
                              QFile::permissions(sTemp) | QFile::WriteOwner | QFile::ReadOwner);
        if (QFileInfo(sTemp).size() != QFileInfo(asSource).size())
            throw plat::ErrnoError(ENOSPC, QStringLiteral("Incomplete:"), sTemp, plat::errDiskFull);
        // A name taken meanwhile keeps its file.
        if (plat::ePathKind(asDest) != plat::PathKind::Missing) {
            mrSteps.RemoveFile(sTemp);
            return false;
        }
        mrSteps.Rename(sTemp, asDest);
    } catch (const plat::QvError&) {
        CFileSteps::TryRemove(sTemp);
        throw;
    }
    return true;
}

namespace {
// Counts one job not copied for the reason aWhy.
void countFailed(COldJobsImportC::ImportResult& aResultBkt, const CFileSteps::Refusal& aWhy) {
    ++aResultBkt.iFailed;
    for (auto& [why, iCount] : aResultBkt.whyFailed) {
        if (why.sWhy == aWhy.sWhy && why.sWhere == aWhy.sWhere) {
            ++iCount;
            return;
        }
    }
    aResultBkt.whyFailed.emplace_back(aWhy, 1);
}

// "1 job" or "2 jobs".
QString sJobs(int aiCount) {
    return QStringLiteral("%1 %2").arg(aiCount).arg(aiCount == 1 ? QStringLiteral("job")
                                                                 : QStringLiteral("jobs"));
}

// The notice of jobs that could not be copied: how many, from where, why, where they are
// left, and how the user brings them in (a job file copied into the job folder is listed
// there like any other).
QString sNotCopied(const COldJobsImportC::ImportResult& aResult, const QString& asJobDir) {
    QString s = QStringLiteral("%1 could not be copied from %2.")
                    .arg(sJobs(aResult.iFailed), QDir::toNativeSeparators(aResult.sFromFolder));
    // One reason for all: said of them all; several: each with how many it kept out.
    const bool bOne = aResult.whyFailed.size() == 1;
    const bool bOneJob = aResult.iFailed == 1;
    for (const auto& [why, iCount] : aResult.whyFailed) {
        const QString sWho =
            bOne ? (bOneJob ? QStringLiteral("It was") : QStringLiteral("They were"))
                 : QStringLiteral("%1 %2").arg(iCount).arg(iCount == 1 ? QStringLiteral("was")
                                                                       : QStringLiteral("were"));
        s += QStringLiteral("\n%1 not copied, because %2:\n%3")
                 .arg(sWho, why.sWhy, QDir::toNativeSeparators(why.sWhere));
    }
    QStringList asLeftIn;
    if (aResult.iFailed > aResult.iFailedArchived)
        asLeftIn << QDir::toNativeSeparators(aResult.sFromFolder);
    if (aResult.iFailedArchived > 0)
        asLeftIn << QDir::toNativeSeparators(aResult.sFromArchive);
    s += (bOneJob ? QStringLiteral("\nIt is left as it was in %1. Copy it into the Job Folder "
                                   "once it may be written, and the job list shows it:\n%2")
                  : QStringLiteral("\nThey are left as they were in %1. Copy them into the Job "
                                   "Folder once it may be written, and the job list shows "
                                   "them:\n%2"))
             .arg(asLeftIn.join(QStringLiteral(" and ")),
                  QDir::toNativeSeparators(QDir::cleanPath(asJobDir)));
    return s;
}
} // namespace

void COldJobsImportC::ImportFolder(const QString& asFrom, const QString& asTo,
                                   const QString& asToRole, ImportResult& aResultBkt,
                                   const CFileSteps::Refusal* apBlocked) {
    const QDir from(asFrom);
    const QFileInfoList files =
        from.entryInfoList(QStringList{kJobPattern}, QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                           QDir::Name | QDir::IgnoreCase);
    QSet<QString> taken = TakenNames(asTo);
    for (const QFileInfo& fi : files) {
        if (fi.isSymLink() || !fi.isFile())
            continue;
        if (apBlocked) {
            countFailed(aResultBkt, *apBlocked);
            continue;
        }
        if (taken.contains(fi.fileName().toLower())) {
            ++aResultBkt.iSkipped;
            continue;
        }
        const QString sDest = withSlash(asTo) + fi.fileName();
        try {
            if (bCopyToNewName(fi.filePath(), sDest)) {
                ++aResultBkt.iCopied;
                taken.insert(fi.fileName().toLower());
            } else {
                ++aResultBkt.iSkipped;
            }
        } catch (const plat::QvError& e) {
            // Said of the file the failure came from: the old job's, which could not be
            // read, else the copy, a new file in the job folder.
            countFailed(
                aResultBkt,
                CFileSteps::bFailedAt(e, fi.filePath())
                    ? CFileSteps::WhyNot(CFileSteps::Act::Read, fi.filePath(), e)
                    : CFileSteps::WhyNot(CFileSteps::Act::MakeIn, sDest, e).Naming(asTo, asToRole));
        }
    }
}

COldJobsImportC::ImportResult COldJobsImportC::CopyOldFiles() {
    ImportResult result;
    IAppSettings& settings = mrModel.rSettings();
    const QString sImport = plat::GetSetting(settings.sAppName(), kImportSection, kImportKey);
    if (sImport.trimmed().isEmpty())
        return result;
    const QString sData = sFindEntry(sImport, kOldDataFolder, true);
    if (sData.isEmpty())
        return result;
    result.sFromFolder = withSlash(sData);
    const QString sJobDir = withSlash(settings.sJobDir());

    ImportFolder(sData, sJobDir, CFileSteps::kJobFolderRole, result);
    const QString sOldCold = sFindEntry(sData, kColdStorage, true);
    if (!sOldCold.isEmpty()) {
        result.sFromArchive = withSlash(sOldCold);
        const QString sCold = sJobDir + kColdStorage;
        // The archive cannot be made in the job folder: no archived job is copied.
        std::optional<CFileSteps::Refusal> blocked;
        try {
            mrSteps.MakeFolder(sCold); // already there is fine
        } catch (const plat::QvError& e) {
            // Said as the job list says a Cold Storage folder not made.
            blocked = CFileSteps::WhyNot(CFileSteps::Act::MakeFolder, QDir::cleanPath(sCold), e)
                          .Naming(sCold, CFileSteps::kColdStorageRole)
                          .Naming(sJobDir, CFileSteps::kJobFolderRole);
        }
        const int iFailedBefore = result.iFailed;
        ImportFolder(sOldCold, sCold, CFileSteps::kColdStorageRole, result,
                     blocked ? &*blocked : nullptr);
        result.iFailedArchived = result.iFailed - iFailedBefore;
    }

    // The old defaults only where there are none yet, and only a commercial file.
    const QString sOldDefaults = sFindEntry(sImport, kOldDefaults, false);
    const QString& sDefaults = msDefaultsFile;
    const QFileInfo defaults(sDefaults);
    if (!sOldDefaults.isEmpty() &&
        !TakenNames(defaults.path()).contains(defaults.fileName().toLower())) {
        QFile old(sOldDefaults);
        const QByteArray aySignature =
            mrModel.rEdition().sSignature.toLatin1().left(JobFileLayout::kSignatureLength);
        if (old.open(QIODevice::ReadOnly) && old.read(aySignature.size()) == aySignature) {
            old.close();
            try {
                mrSteps.MakeFolder(QFileInfo(sDefaults).path());
                result.bDefaults = bCopyToNewName(sOldDefaults, sDefaults);
            } catch (const plat::QvError&) {
                // The defaults file is made from the built-in templates instead.
            }
        }
    }

    if (result.iFailed > 0)
        result.sMessage = sNotCopied(result, sJobDir);
    if (!result.sMessage.isEmpty())
        mrModel.rPrompts().Notice(result.sMessage, piExclamation);
    return result;
}

#include "commercial/calc/COldJobsImportC.h"

#include "model/CModel.h"
#include "model/IAppSettings.h"
#include "model/IHostPrompts.h"
#include "model/JobRecords.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Settings.h"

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
    if (QFileInfo(sTemp).isFile() && !QFileInfo(sTemp).isSymLink())
        QFile::remove(sTemp);
    // Never more open than the old job's file, nor in another group (plat::FileCopy).
    try {
        if (QFileInfo::exists(sTemp) || QFileInfo(sTemp).isSymLink())
            return false;
        plat::FileCopy(asSource, sTemp);
    } catch (const plat::QvError&) {
        QFile::remove(sTemp);
        return false;
    }
    QFile::setPermissions(sTemp, QFile::permissions(sTemp) | QFile::WriteOwner | QFile::ReadOwner);
    // Qt renames without replacing: a name taken meanwhile keeps its file.
    if (QFileInfo(sTemp).size() != QFileInfo(asSource).size() || !QFile::rename(sTemp, asDest)) {
        QFile::remove(sTemp);
        return false;
    }
    return true;
}

void COldJobsImportC::ImportFolder(const QString& asFrom, const QString& asTo,
                                   ImportResult& aResultBkt) {
    const QDir from(asFrom);
    const QFileInfoList files =
        from.entryInfoList(QStringList{kJobPattern}, QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                           QDir::Name | QDir::IgnoreCase);
    QSet<QString> taken = TakenNames(asTo);
    for (const QFileInfo& fi : files) {
        if (fi.isSymLink() || !fi.isFile())
            continue;
        if (taken.contains(fi.fileName().toLower())) {
            ++aResultBkt.iSkipped;
            continue;
        }
        if (bCopyToNewName(fi.filePath(), withSlash(asTo) + fi.fileName())) {
            ++aResultBkt.iCopied;
            taken.insert(fi.fileName().toLower());
        } else {
            ++aResultBkt.iFailed;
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

    ImportFolder(sData, sJobDir, result);
    const QString sOldCold = sFindEntry(sData, kColdStorage, true);
    if (!sOldCold.isEmpty()) {
        const QString sCold = sJobDir + kColdStorage;
        QDir().mkpath(sCold); // already there is fine; a failure shows in the copies
        ImportFolder(sOldCold, sCold, result);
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
            QDir().mkpath(QFileInfo(sDefaults).path());
            result.bDefaults = bCopyToNewName(sOldDefaults, sDefaults);
        }
    }

    if (result.iFailed > 0)
        result.sMessage =
            QStringLiteral("%1 %2 could not be copied from %3.")
                .arg(result.iFailed)
                .arg(result.iFailed == 1 ? QStringLiteral("job") : QStringLiteral("jobs"))
                .arg(QDir::toNativeSeparators(result.sFromFolder));
    if (!result.sMessage.isEmpty())
        mrModel.rPrompts().Notice(result.sMessage, piExclamation);
    return result;
}

/*
 * Builds the built-in set of default records, and imports jobs and defaults from an older
 * installation whose folder is named in the settings. CopyOldFiles finds the old data folder by a
 * case-insensitive name and copies each job file the job folder lacks, then does the same for the
 * ColdStorage subfolder, then copies the old defaults only when none exist and the file starts
 * with this edition's signature. Every copy goes through bCopyToNewName: it writes to a temporary
 * name and then renames it into place. The counts and a message return in ImportResult.
 */
#include "commercial/calc/CDataMgrC.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CModel.h"
#include "model/Enums.h"
#include "model/IAppSettings.h"
#include "model/JobRecords.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace cip = CommItemProps;

namespace {

const QString kImportSection = QStringLiteral("HeadingLines");
const QString kImportKey = QStringLiteral("importdir");
const QString kOldDataFolder = QStringLiteral("Comm4Data");
const QString kOldDefaults = QStringLiteral("sys4000.hdb");
const QString kColdStorage = QStringLiteral("ColdStorage");
// QDir name filters match without regard to case by default, so this also takes names in upper
// case.
const QString kJobPattern = QStringLiteral("*_*.hdb");
const QString kImportSuffix = QStringLiteral(".importing");

QString withSlash(const QString& asFolder) {
    return asFolder.endsWith(QLatin1Char('/')) ? asFolder : asFolder + QLatin1Char('/');
}

// The entry of the folder with that name in any case: a real folder (abFolder) or a
// regular file, never a link; "" when there is none.
QString sFindEntry(const QString& asFolder, const QString& asName, bool abFolder) {
    // Hidden entries are listed too; when several names differ only in case, the first one in
    // QDir::Name order wins.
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
    // System, hidden and link entries all count, so any existing entry of that name blocks an
    // import.
    const QDir::Filters filters =
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& s : QDir(asFolder).entryList(filters))
        names.insert(s.toLower());
    return names;
}

} // namespace

QByteArray CDataMgrC::BuiltInDefaultsC() {
    const auto blank = [](int32_t aiType, const QString& asName) {
        ItemRecord r;
        // Each default gets iIsDefault -1, the "DefaultObj" LUID and its display name in text slot
        // 0.
        r.iIsDefault = -1;
        r.lType = aiType;
        r.sLUID = QStringLiteral("DefaultObj");
        r.asTexts[0] = asName;
        return r;
    };
    QByteArray ay;
    // Emits one record per type code from ctCeiling through ctWindow, in code order; the Job code
    // gets a header record in place of an item record.
    for (int32_t t = ctCeiling; t <= ctWindow; ++t) {
        if (t == ctJob) {
            JobHeaderRecord h;
            h.iIsDefault = -1;
            h.sLUID = QStringLiteral("DefaultObj");
            h.asTexts[0] = QString(); // the name all blanks, the other texts never written
            ay += h.Encode();
            continue;
        }
        ItemRecord r;
        switch (t) {
        case ctCeiling:
            r = blank(t, QStringLiteral("Ceiling"));
            break;
        case ctDesign: {
            r = blank(t, QStringLiteral("Design Conditions"));
            r.asTexts[cip::Design::sLocation] = QStringLiteral("Sample City");
            // State 1 and city 2 (list positions), 94 F and 22 F outside, 75 F and 72 F
            // inside, 112 grains, latitude 33, daily range 21 F, 50 % RH.
            const int32_t aValues[] = {1, 2, 94, 22, 75, 72, 112, 33, 21, 50};
            // The ten values fill the first ten property slots, in the order given above.
            for (size_t i = 0; i < std::size(aValues); ++i)
                r.alProps[i] = aValues[i];
            break;
        }
        case ctDoor:
            r = blank(t, QStringLiteral("Door"));
            break;
        case ctDuct:
            r = blank(t, QStringLiteral("Duct"));
            break;
        case ctFloor:
            r = blank(t, QStringLiteral("Floor"));
            break;
        case ctInfilt:
            r = blank(t, QStringLiteral("Infilt/Exhaust"));
            break;
        case ctLights:
            r = blank(t, QStringLiteral("Lights"));
            break;
        case ctMisc:
            r = blank(t, QStringLiteral("Miscellaneous"));
            break;
        case ctPartition:
            r = blank(t, QStringLiteral("Partition"));
            break;
        case ctPeople:
            r = blank(t, QStringLiteral("People/Vent"));
            break;
        case ctSkylight:
            r = blank(t, QStringLiteral("Skylight"));
            break;
        case ctTime:
            r = blank(t, QStringLiteral("4:00 P.M."));
            r.alProps[cip::Time::iPeakHour] = ph4PM;
            break;
        case ctWall:
            // The first wall type, insulation and colour, facing north.
            r = blank(t, QStringLiteral("Wall"));
            r.alProps[cip::Wall::iType] = 1;
            r.alProps[cip::Wall::iInsul] = 1;
            r.alProps[cip::Wall::iColor] = 1;
            r.alProps[cip::Wall::iDirection] = dirN;
            break;
        case ctWindow:
            r = blank(t, QStringLiteral("Window"));
            break;
        default:
            break;
        }
        ay += r.Encode();
    }
    return ay;
}

bool CDataMgrC::bCopyToNewName(const QString& asSource, const QString& asDest) {
    // Returns true only when asDest holds a complete copy; every failure path removes the
    // temporary file.
    const QString sTemp = asDest + kImportSuffix;
    // A leftover of an import that was cut short is ours to replace.
    if (QFileInfo(sTemp).isFile() && !QFileInfo(sTemp).isSymLink())
        QFile::remove(sTemp);
    if (!QFile::copy(asSource, sTemp)) {
        QFile::remove(sTemp);
        return false;
    }
    // Owner read and write are added so that a copy of a read-only old job can still be saved.
    QFile::setPermissions(sTemp, QFile::permissions(sTemp) | QFile::WriteOwner | QFile::ReadOwner);
    // Qt renames without replacing: a name taken meanwhile keeps its file.
    if (QFileInfo(sTemp).size() != QFileInfo(asSource).size() || !QFile::rename(sTemp, asDest)) {
        QFile::remove(sTemp);
        return false;
    }
    return true;
}

void CDataMgrC::ImportFolder(const QString& asFrom, const QString& asTo, ImportResult& aResultBkt) {
    const QDir from(asFrom);
    const QFileInfoList files =
        from.entryInfoList(QStringList{kJobPattern}, QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                           QDir::Name | QDir::IgnoreCase);
    // The names are read once and then extended with each copied name, so of "A_1.hdb" and
    // "a_1.HDB" (sorted ignoring case) the first is copied and the second counts as skipped. A
    // failed name is not added.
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

CDataMgrC::ImportResult CDataMgrC::CopyOldFiles() {
    ImportResult result;
    IAppSettings& settings = rModel().rSettings();
    const QString sImport = plat::GetSetting(settings.sAppName(), kImportSection, kImportKey);
    // No setting, or a blank one, returns the empty result: zero counts, no folder and no message.
    if (sImport.trimmed().isEmpty())
        return result;
    const QString sData = sFindEntry(sImport, kOldDataFolder, true);
    if (sData.isEmpty())
        return result;
    // sFromFolder is set only once the old data folder is found, and it feeds the failure message.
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
    const QString sDefaults = sDefaultsFile();
    const QFileInfo defaults(sDefaults);
    if (!sOldDefaults.isEmpty() &&
        !TakenNames(defaults.path()).contains(defaults.fileName().toLower())) {
        QFile old(sOldDefaults);
        // The file must begin with the first kSignatureLength bytes of the edition signature in
        // Latin-1; a shorter file reads fewer bytes and so does not match.
        const QByteArray aySignature =
            rModel().rEdition().sSignature.toLatin1().left(JobFileLayout::kSignatureLength);
        if (old.open(QIODevice::ReadOnly) && old.read(aySignature.size()) == aySignature) {
            old.close();
            QDir().mkpath(QFileInfo(sDefaults).path());
            result.bDefaults = bCopyToNewName(sOldDefaults, sDefaults);
        }
    }

    // Only failures make a message: with one failure it reads "1 job could not be copied from"
    // followed by the folder in native separators; skipped and copied files leave it empty.
    if (result.iFailed > 0)
        result.sMessage =
            QStringLiteral("%1 %2 could not be copied from %3.")
                .arg(result.iFailed)
                .arg(result.iFailed == 1 ? QStringLiteral("job") : QStringLiteral("jobs"))
                .arg(QDir::toNativeSeparators(result.sFromFolder));
    return result;
}

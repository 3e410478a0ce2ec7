#include "model/CJobTwins.h"

#include "model/CFileSteps.h"
#include "model/CJobFolder.h"
#include "model/CJobLock.h"
#include "model/CJobReader.h"
#include "model/CModel.h"
#include "model/CRecordCodec.h"
#include "model/IHostPrompts.h"
#include "platform/core/BinaryFile.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"

#include <algorithm>
#include <optional>
#include <QDateTime>
#include <QFileInfo>
#include <tuple>
#include <vector>

namespace {
const QString kOlderSuffix = QStringLiteral(".older");
const QString kTwinsSetAside = QStringLiteral(
    "A job was found in two files (a copy kept under another name, or a save under a new "
    "name that was cut short). The newer file is used. The older one is kept, out of the job "
    "list, as:\n");
// A link set aside (%1) with the file that holds the older job (%2).
const QString kLinkSetAside = QStringLiteral("%1, a link to %2");
} // namespace

QString CJobTwins::KeepNewest(const QString& asFolder, const QStringList& asNames,
                              const QString& asId, QStringList& asAsideBkt,
                              const QString& asOpenJob, const CJobLock& arLock) const {
    struct Candidate {
        QString sName;
        double dModified;
        qint64 lFileTime;
        bool bOwnName;
        std::optional<plat::FileStamp> stamp; // the file the name leads to
    };
    std::vector<Candidate> found;
    for (const QString& sName : asNames) {
        JobHeaderRecord h;
        if (!mrFolder.bReadJobHeader(asFolder + sName, h))
            continue;
        const QString sOwn =
            mrFolder.sJobFileName(h.sLUID.trimmed(), h.asTexts[0].value_or(QString()).trimmed());
        plat::FileStamp stamp;
        const bool bStamped = plat::bStampOf(asFolder + sName, stamp);
        found.push_back(Candidate{
            sName, h.dModified, QFileInfo(asFolder + sName).lastModified().toMSecsSinceEpoch(),
            sOwn == sName, bStamped ? std::make_optional(stamp) : std::nullopt});
    }
    if (found.empty())
        return QString();
    // The open job's file is the one this program saves: it stays.
    const auto newer = [&asOpenJob, &asFolder](const Candidate& a, const Candidate& b) {
        const bool bOpenA = asFolder + a.sName == asOpenJob;
        const bool bOpenB = asFolder + b.sName == asOpenJob;
        return std::tie(bOpenA, a.dModified, a.lFileTime, a.bOwnName) >
               std::tie(bOpenB, b.dModified, b.lFileTime, b.bOwnName);
    };
    const Candidate kept = *std::min_element(found.begin(), found.end(), newer);
    // Names of the one file (a second name of it, a link in the folder that leads to it)
    // are one version of the job: the kept one stands for them, none is set aside.
    const auto bOneFile = [](const Candidate& a, const Candidate& b) {
        return a.stamp && b.stamp && a.stamp->bSameFile(*b.stamp);
    };
    std::vector<Candidate> older;
    for (const Candidate& c : found) {
        if (c.sName != kept.sName && !bOneFile(c, kept))
            older.push_back(c);
    }
    if (older.empty())
        return kept.sName;

    // Only while nobody has the job open: the lock is this program's or taken now.
    const QString sKept = asFolder + kept.sName;
    const QString sLock = CJobLock::sLockFile(sKept, asId);
    plat::CLockFile lock;
    if (!arLock.bHolds(sLock)) {
        try {
            mrFolder.rSteps().TakeLock(lock, sLock, sKept);
        } catch (const plat::QvError&) {
            return kept.sName;
        }
    }
    // The new path of each file set aside, by the file (device and inode).
    QHash<QString, QString> asideOf;
    const auto fileKey = [](const Candidate& c) {
        return c.stamp ? QStringLiteral("%1:%2").arg(c.stamp->iDevice).arg(c.stamp->iInode)
                       : QString();
    };
    // Where each link leads, before any name is set aside.
    QHash<QString, QString> leadsTo;
    for (const Candidate& c : older) {
        if (!plat::bIsLink(asFolder + c.sName))
            continue;
        try {
            leadsTo.insert(c.sName, plat::sLinkTarget(asFolder + c.sName));
        } catch (const plat::QvError&) {
            leadsTo.insert(c.sName, QString()); // round in a loop since it was read: left
        }
    }
    // The files first, then the links: a link set aside leads to the file it led to, under
    // the name that file now bears, so no link is left leading nowhere.
    std::stable_partition(older.begin(), older.end(),
                          [&leadsTo](const Candidate& c) { return !leadsTo.contains(c.sName); });
    CFileSteps& steps = mrFolder.rSteps();
    for (const Candidate& c : older) {
        const QString sPath = asFolder + c.sName;
        QString sAside = sPath + kOlderSuffix;
        for (int i = 2; plat::ePathKind(sAside) != plat::PathKind::Missing && i < 1000; ++i)
            sAside = sPath + kOlderSuffix + QLatin1Char('-') + QString::number(i);
        try {
            if (!leadsTo.contains(c.sName)) {
                steps.Rename(sPath, sAside);
                if (c.stamp)
                    asideOf.insert(fileKey(c), sAside);
                asAsideBkt << sAside;
                continue;
            }
            // Where the link leads: the file's new name when it was set aside too.
            const QString sFile = asideOf.value(fileKey(c), leadsTo.value(c.sName));
            if (sFile.isEmpty())
                continue;
            steps.Rename(sPath, sAside);
            // A link that led through a name set aside leads to the file itself. Its own
            // text named a name that is gone, so it cannot serve: the new text is made from
            // the file, as a link beside the file holding its name would be copied.
            if (!plat::bSameFile(sAside, sFile)) {
                steps.RemoveFile(sAside);
                steps.MakeLink(plat::sLinkTextTo(sFile, sAside), sAside);
            }
            asAsideBkt << kLinkSetAside.arg(sAside, sFile);
        } catch (const plat::QvError&) {
            // Left where it is; the list still shows only the newer file.
        }
    }
    try {
        steps.FlushFolder(asFolder);
    } catch (const plat::QvError&) {
    }
    return kept.sName;
}

QHash<QString, QStringList> CJobTwins::ByJob(const QString& asFolder, const QStringList& asNames,
                                             QHash<QString, JobHeaderRecord>* apHeadersBkt) const {
    QHash<QString, QStringList> out;
    for (const QString& sName : asNames) {
        JobHeaderRecord h;
        if (!mrFolder.bReadJobHeader(asFolder + sName, h))
            continue;
        if (apHeadersBkt)
            apHeadersBkt->insert(sName, h);
        if (!h.bOfJobFile())
            continue;
        // Ids differ in letter case: they compare exactly. A file whose header has none
        // cannot be told to be any job's.
        const QString sId = h.sLUID.trimmed();
        if (CRecordCodec::bIsLUID(sId))
            out[sId] << sName;
    }
    return out;
}

QStringList CJobTwins::Of(const QString& asJobPath, const QString& asId) const {
    QStringList out;
    if (!CRecordCodec::bIsLUID(asId))
        return out;
    const QFileInfo fi(asJobPath);
    const QString sFolder = CJobFolder::sWithSlash(fi.path());
    QStringList asOthers = mrFolder.JobFiles(sFolder);
    asOthers.removeAll(fi.fileName());
    return ByJob(sFolder, asOthers).value(asId);
}

void CJobTwins::ShowSetAside(const QStringList& asAside) const {
    if (!asAside.isEmpty())
        mrFolder.Prompts().Notice(kTwinsSetAside + asAside.join(QLatin1Char('\n')), piExclamation);
}

QString CJobTwins::sSetAsideSuffix(const QString& asPath) const {
    const QString& sExtension = mrFolder.rModel().rEdition().sExtension;
    const qsizetype iAt = asPath.lastIndexOf(sExtension + kOlderSuffix, -1, Qt::CaseInsensitive);
    if (iAt < 0)
        return QString();
    // ".older", else ".older-" and the number KeepNewest gave.
    const QString sSuffix = asPath.mid(iAt + sExtension.size());
    if (sSuffix == kOlderSuffix)
        return sSuffix;
    const QString sNumber = sSuffix.mid(kOlderSuffix.size() + 1);
    const bool bNumbered = sSuffix.startsWith(kOlderSuffix + QLatin1Char('-')) &&
                           !sNumber.isEmpty() &&
                           std::all_of(sNumber.cbegin(), sNumber.cend(),
                                       [](QChar c) { return c >= u'0' && c <= u'9'; });
    return bNumbered ? sSuffix : QString();
}

QString CJobTwins::sWholeSetAside(const QString& asFolder, const QString& asId) const {
    if (!CRecordCodec::bIsLUID(asId))
        return QString();
    const CJobReader reader(mrFolder.rModel());
    QString sBest;
    double dBest = 0.0;
    const QString sPattern = QLatin1Char('*') + mrFolder.rModel().rEdition().sExtension +
                             kOlderSuffix + QLatin1Char('*');
    for (const QString& sName : plat::Dir(asFolder, sPattern)) {
        const QString sPath = asFolder + sName;
        JobHeaderRecord h;
        if (plat::ePathKind(sPath) != plat::PathKind::File || sSetAsideSuffix(sPath).isEmpty() ||
            !mrFolder.bReadJobHeader(sPath, h) || h.sLUID.trimmed() != asId)
            continue;
        try {
            plat::CBinaryFile file(sPath, plat::ShareMode::SharedRead);
            const int64_t lLength = file.lLength();
            if (lLength > CJobReader::lMaxFileLength())
                continue;
            const CJobReader::Result read = reader.Read(file.Get(1, lLength));
            const bool bWhole =
                read.bUsable && read.bJobOK && read.iBadRecords == 0 && !read.bFragment;
            if (bWhole && (sBest.isEmpty() || h.dModified > dBest)) {
                sBest = sPath;
                dBest = h.dModified;
            }
        } catch (const std::exception&) {
            // Not read: not offered.
        }
    }
    return sBest;
}

#include "model/CJobTwins.h"

#include "model/CFileSteps.h"
#include "model/CJobFolder.h"
#include "model/CJobLock.h"
#include "model/CModel.h"
#include "model/CRecordCodec.h"
#include "model/IHostPrompts.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"

#include <algorithm>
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
} // namespace

QString CJobTwins::KeepNewest(const QString& asFolder, const QStringList& asNames,
                              const QString& asId, QStringList& asAsideBkt,
                              const QString& asOpenJob, const CJobLock& arLock) const {
    struct Candidate {
        QString sName;
        double dModified;
        qint64 lFileTime;
        bool bOwnName;
    };
    std::vector<Candidate> found;
    for (const QString& sName : asNames) {
        JobHeaderRecord h;
        if (!mrFolder.bReadJobHeader(asFolder + sName, h))
            continue;
        const QString sOwn =
            mrFolder.sJobFileName(h.sLUID.trimmed(), h.asTexts[0].value_or(QString()).trimmed());
        found.push_back(Candidate{sName, h.dModified,
                                  QFileInfo(asFolder + sName).lastModified().toMSecsSinceEpoch(),
                                  sOwn == sName});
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
    if (found.size() < 2)
        return kept.sName;

    // Only while nobody has the job open: the lock is this program's or taken now.
    const QString sKept = asFolder + kept.sName;
    const QString sLock = CJobLock::sLockFile(sKept, asId);
    plat::CLockFile lock;
    if (!arLock.bHolds(sLock)) {
        try {
            lock.Take(sLock, sKept);
        } catch (const plat::QvError&) {
            return kept.sName;
        }
    }
    for (const Candidate& c : found) {
        if (c.sName == kept.sName)
            continue;
        const QString sPath = asFolder + c.sName;
        QString sAside = sPath + kOlderSuffix;
        for (int i = 2; plat::bFileExists(sAside) && i < 1000; ++i)
            sAside = sPath + kOlderSuffix + QLatin1Char('-') + QString::number(i);
        try {
            plat::Name(sPath, sAside);
            asAsideBkt << sAside;
        } catch (const plat::QvError&) {
            // Left where it is; the list still shows only the newer file.
        }
    }
    try {
        mrFolder.rSteps().FlushFolder(asFolder);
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
        // Ids differ in letter case: they compare exactly.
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

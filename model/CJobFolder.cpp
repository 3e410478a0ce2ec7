#include "model/CJobFolder.h"

#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IAppSettings.h"
#include "platform/core/BinaryFile.h"
#include "platform/core/Codec.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"

#include <QDateTime>

namespace {
// The longest job file name: the file system's 255 bytes less the longest suffix a file
// beside it gets (".as-found-999").
constexpr int kMaxJobFileName = 255 - 13;
} // namespace

CJobFolder::CJobFolder(CModel& arModel, CFileSteps& arSteps)
    : mrModel(arModel), mrSteps(arSteps),
      mySignature(plat::fixedText(arModel.rEdition().sSignature, JobFileLayout::kSignatureLength)) {
}

IHostPrompts& CJobFolder::Prompts() const {
    return mrModel.rPrompts();
}

QString CJobFolder::sWithSlash(const QString& asFolder) {
    return asFolder.endsWith(QLatin1Char('/')) ? asFolder : asFolder + QLatin1Char('/');
}

QString CJobFolder::sJobDir() const {
    return sWithSlash(mrModel.rSettings().sJobDir());
}

double CJobFolder::dNow() const {
    return mNow ? mNow() : plat::dToOleDate(QDateTime::currentDateTime());
}

QString CJobFolder::sJobFileName(const CItem& arJob) const {
    return sJobFileName(arJob.sLUID(), arJob.sProps(0));
}

QString CJobFolder::sJobFileName(const QString& asId, const QString& asName) const {
    // The name part is cut so that the whole name, and the names of the files made beside
    // it, fit the file system; the id in front keeps it unique.
    const QString& sExtension = mrModel.rEdition().sExtension;
    const qsizetype iRoom = kMaxJobFileName - asId.size() - 1 - sExtension.size();
    return asId + QLatin1Char('_') + sCleanName(asName).left(iRoom) + sExtension;
}

bool CJobFolder::bReadJobHeader(const QString& asPath, JobHeaderRecord& aHeaderBkt) const {
    using namespace JobFileLayout;
    try {
        if (!plat::bFileExists(asPath))
            return false;
        // Without a lock: a job list or a program about to take the job's lock reads
        // headers, and a lock held for that moment would make another program's
        // exclusive open of the job fail as if the job were in use.
        plat::CBinaryFile file(asPath, plat::ShareMode::Glance);
        const QByteArray ay = file.Get(1, kFirstRecordOffset);
        if (ay.size() < kFirstRecordOffset || ay.left(kSignatureLength) != mySignature)
            return false;
        aHeaderBkt = JobHeaderRecord::Decode(ay.mid(kSignatureLength));
        return true;
    } catch (const plat::QvError&) {
        return false;
    }
}

QStringList CJobFolder::JobFiles(const QString& asFolder) const {
    QStringList asFiles;
    for (const QString& sName :
         plat::Dir(asFolder, QLatin1Char('*') + mrModel.rEdition().sExtension)) {
        if (plat::ePathKind(asFolder + sName) == plat::PathKind::File)
            asFiles << sName;
    }
    return asFiles;
}

QString CJobFolder::sCleanName(const QString& asName) {
    QString s = asName;
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        const bool bKeep = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
                           (u >= u'a' && u <= u'z') || u == u'_';
        if (!bKeep)
            c = QLatin1Char('_');
    }
    return s;
}

bool CJobFolder::bIsPlainFileName(const QString& asName) {
    return !asName.isEmpty() && !asName.contains(QLatin1Char('/')) &&
           !asName.contains(QLatin1Char('\\')) && !asName.contains(QStringLiteral("..")) &&
           !asName.contains(QChar(0)) && asName != QStringLiteral(".");
}

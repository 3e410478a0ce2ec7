#include "app/CSettings.h"

#include "platform/core/Settings.h"

#include <QDir>
#include <QStringList>

namespace {
const QString kSectionText = QString::fromLatin1(CSettings::kSection);
}

CSettings::CSettings(const Edition& aEdition)
    : msAppName(aEdition.sAppName), msDefaultJobFolder(aEdition.sDefaultJobFolder) {}

QString CSettings::sJobDir() {
    QString sDir = plat::GetSetting(msAppName, kSectionText, QStringLiteral("jobdir"));
    if (sDir.isEmpty() || !QDir(sDir).exists()) {
        // The root of the program's drive is the home folder. Create each level of the
        // default folder, then its "sysres"; a failure leaves the rest to the file
        // operations, which report their own.
        const QString sRoot = QDir::homePath() + QLatin1Char('/');
        QString sPath = sRoot;
        const QStringList asLevels = msDefaultJobFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& sLevel : asLevels) {
            sPath += sLevel + QLatin1Char('/');
            if (!QDir(sPath).exists())
                QDir().mkdir(sPath);
        }
        if (!QDir(sPath + QStringLiteral("sysres")).exists())
            QDir().mkdir(sPath + QStringLiteral("sysres"));
        sDir = sPath;
        plat::SaveSetting(msAppName, kSectionText, QStringLiteral("jobdir"), sDir);
    }
    return sDir;
}

void CSettings::SetsJobDir(const QString& asRHS) {
    plat::SaveSetting(msAppName, kSectionText, QStringLiteral("jobdir"), asRHS);
}

bool CSettings::bIsFirstTime() {
    if (plat::GetSetting(msAppName, kSectionText, QStringLiteral("FT")).isEmpty()) {
        plat::SaveSetting(msAppName, kSectionText, QStringLiteral("FT"),
                          QStringLiteral("NotFirst"));
        return true;
    }
    return false;
}

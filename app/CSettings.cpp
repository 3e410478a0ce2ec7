#include "app/CSettings.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"
#include "platform/core/SharedFolder.h"

#include <algorithm>
#include <QDir>
#include <QStringList>

namespace {
// The section name as a QString, built once and shared by every call below.
const QString kSectionText = QString::fromLatin1(CSettings::kSection);
}

CSettings::CSettings(const Edition& aEdition)
    : msAppName(aEdition.sAppName), mProfile(aEdition.settings),
      msDefaultJobFolder(aEdition.sDefaultJobFolder) {}

QString CSettings::sMakeDefaultJobDir() const {
    // The root of the program's drive is the home folder. Create each level of the
    // default folder, then its "sysres"; a failure leaves the rest to the file
    // operations, which report their own.
    QString sPath = QDir::homePath() + QLatin1Char('/');
    // SkipEmptyParts keeps a leading or doubled '/' from making an empty level. With "A/B/" this
    // makes home/A/, home/A/B/ and home/A/B/sysres, and returns home/A/B/. The results of mkdir
    // are not checked.
    const QStringList asLevels = msDefaultJobFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& sLevel : asLevels) {
        sPath += sLevel + QLatin1Char('/');
        if (!QDir(sPath).exists())
            QDir().mkdir(sPath);
    }
    if (!QDir(sPath + QStringLiteral("sysres")).exists())
        QDir().mkdir(sPath + QStringLiteral("sysres"));
    return sPath;
}

QString CSettings::sJobDir() {
    // The folder set for this run is returned without touching the store.
    if (!msRunJobDir.isEmpty())
        return msRunJobDir;
    QString sDir = plat::GetSetting(msAppName, kSectionText, QStringLiteral("jobdir"));
    // A folder this account may not reach is not missing: it stays the user's choice.
    if (sDir.isEmpty() || (!QDir(sDir).exists() && plat::bReadPermitted(sDir))) {
        // The default is written back, so the next call finds it stored and does not make it
        // again.
        sDir = sMakeDefaultJobDir();
        plat::SaveSetting(msAppName, kSectionText, QStringLiteral("jobdir"), sDir);
    }
    return sDir;
}

void CSettings::SetsJobDir(const QString& asRHS) {
    // Cleared first so that the next sJobDir reads the value stored just below.
    msRunJobDir.clear();
    plat::SaveSetting(msAppName, kSectionText, QStringLiteral("jobdir"), asRHS);
}

QString CSettings::UseDefaultJobDirThisRun() {
    // Not stored: it lasts until SetsJobDir or until this object is destroyed.
    msRunJobDir = sMakeDefaultJobDir();
    return msRunJobDir;
}

bool CSettings::bIsFirstTime() {
    // The marker is written on the first call, so every later call, in this run or a later one,
    // returns false. A stored empty value counts as a first time as well.
    if (plat::GetSetting(msAppName, kSectionText, QStringLiteral("FT")).isEmpty()) {
        plat::SaveSetting(msAppName, kSectionText, QStringLiteral("FT"),
                          QStringLiteral("NotFirst"));
        return true;
    }
    return false;
}

QString CSettings::sGet(const char* asKey) const {
    return plat::GetSetting(msAppName, kSectionText, QString::fromLatin1(asKey));
}

void CSettings::Put(const char* asKey, const QString& asValue) {
    plat::SaveSetting(msAppName, kSectionText, QString::fromLatin1(asKey), asValue);
}

QString CSettings::sHeading(int aiIndex) const {
    // Only 0 to 4 match the five slots of masHeading.
    if (aiIndex < 0 || aiIndex > 4)
        throw plat::SubscriptError();
    return masHeading[static_cast<size_t>(aiIndex)];
}

void CSettings::SetsHeading(int aiIndex, const QString& asRHS) {
    if (aiIndex < 0 || aiIndex > 4)
        throw plat::SubscriptError();
    masHeading[static_cast<size_t>(aiIndex)] = asRHS;
}

std::optional<bool> CSettings::bReadTruth(const QString& asText) {
    // For example, " true " gives true, "0" gives false, "2.5" gives true and "yes" gives nothing.
    // The empty text is caught before the number parse.
    const QString sText = asText.trimmed();
    if (sText.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (sText.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    double dValue = 0;
    if (!sText.isEmpty() && plat::bParseNumber(sText, dValue))
        return dValue != 0;
    return std::nullopt;
}

void CSettings::RestoreFromRegistry() {
    // Keys "H0" to "H4"; a missing key leaves its line empty. Kept values are then restored in the
    // order Keep added them, and those without a restore are skipped.
    for (int i = 0; i <= 4; ++i)
        masHeading[static_cast<size_t>(i)] =
            sGet(QStringLiteral("H%1").arg(i).toLatin1().constData());
    for (const Kept& kept : mKept) {
        if (kept.restore)
            kept.restore(sKept(kept.sKey));
    }
}

void CSettings::SaveHeadingLines() {
    Put("H2", masHeading[2]);
    Put("H3", masHeading[3]);
    Put("H4", masHeading[4]);
}

void CSettings::SaveMnuShowTons(const QString& asState) {
    Put("ST", asState);
}
void CSettings::SaveMnuPrinterChoice(const QString& asState) {
    Put("SPrinter", asState);
}
std::optional<bool> CSettings::bStoredShowTons() const {
    return bReadTruth(sGet("ST"));
}
std::optional<bool> CSettings::bStoredPrinterChoice() const {
    // With the profile off, the store is not read and the answer is the same as for a missing
    // value.
    if (!mProfile.bRestorePrinterChoice)
        return std::nullopt;
    return bReadTruth(sGet("SPrinter"));
}
void CSettings::SaveReportPdfDir(const QString& asDir) {
    Put("pdfdir", asDir);
}

void CSettings::Keep(const QString& asKey, KeptRestore aRestore) {
    // Keeping one key twice adds two entries, and start-up hands the stored text to both restores.
    mKept.push_back({asKey, std::move(aRestore)});
}

bool CSettings::bKeeps(const QString& asKey) const {
    return std::any_of(mKept.begin(), mKept.end(),
                       [&asKey](const Kept& arKept) { return arKept.sKey == asKey; });
}

QString CSettings::sKept(const QString& asKey) const {
    // A key not kept reads as "" even if the store holds a value under it.
    return bKeeps(asKey) ? plat::GetSetting(msAppName, kSectionText, asKey) : QString();
}

void CSettings::PutKept(const QString& asKey, const QString& asValue) {
    // A key not kept is silently not written.
    if (bKeeps(asKey))
        plat::SaveSetting(msAppName, kSectionText, asKey, asValue);
}

QString CSettings::sGetReportPdfDir() const {
    return sGet("pdfdir");
}

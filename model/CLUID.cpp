/*
 * Hands out component ids, each a two-letter prefix followed by a ten-digit counter. The counter
 * is reserved from the settings in blocks, so each run carries on past the last block end stored
 * there. A prefix and a starting counter are drawn at random when the settings hold no prefix or
 * an unreadable counter. Random draws come from a source that can be replaced, else from a
 * clock-seeded generator.
 */
#include "model/CLUID.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

namespace {

CLUID::RandomSource& randomSource() {
    static CLUID::RandomSource source;
    return source;
}

const QString kNoPrefix = QStringLiteral("^^");

} // namespace

void CLUID::SetRandomSource(RandomSource aSource) {
    randomSource() = std::move(aSource);
}

double CLUID::dRandom() {
    if (randomSource())
        return randomSource()();
    // Seeded from the clock before every draw.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937_64 generator(static_cast<uint64_t>(ticks));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

QChar CLUID::sRandomLetter() {
    for (;;) {
        const double r = dRandom();
        // With r in [0,1] this spans codes 65 to 122; codes 91 to 96, which lie between 'Z' and
        // 'a', are drawn again. For example, r=0.5 gives 93.5, which rounds to 94 and is refused.
        const int iCode = static_cast<int>(plat::dRoundHalfEven(57.0 * r + 65.0));
        if ((iCode >= 65 && iCode <= 90) || (iCode >= 97 && iCode <= 122))
            return QChar(iCode);
    }
}

void CLUID::NewPrefix(QString& asPrefixBkt, int32_t& alStartBkt) {
    const QChar cFirst = sRandomLetter();
    const QChar cSecond = sRandomLetter();
    asPrefixBkt = QString(cFirst) + cSecond;
    // The start lies in 0 to 1000000.
    alStartBkt = plat::lCLng(dRandom() * 1000000.0);
}

QString CLUID::sLUID() {
    // Once the reserved block is used up, another is taken from the settings first.
    if (mlNext > mlEnd)
        ReserveBlock();
    const int32_t lId = static_cast<int32_t>(mlNext++);
    // For example, prefix "Ab" and counter 42 give "Ab0000000042", twelve characters.
    return msPrefix + plat::sFormatPattern(lId, QStringLiteral("0000000000"));
}

void CLUID::ReserveBlock() {
    const QString sSection = QString::fromLatin1(kSection);
    QString sPrefix = plat::GetSetting(msAppName, sSection, QStringLiteral("sChar"), kNoPrefix);
    // Kept to exactly two characters; a shorter stored prefix is padded with blanks.
    sPrefix = sPrefix.left(2).leftJustified(2, QLatin1Char(' '));

    int32_t lCounter = 0;
    bool bNewPrefix = sPrefix == kNoPrefix;
    if (!bNewPrefix) {
        // A counter that is missing or unreadable is treated like a missing section: a
        // new prefix and a new start, so the user can still make components.
        const QString sStored = plat::GetSetting(msAppName, sSection, QStringLiteral("lLuid"));
        double dStored = 0;
        // These bounds let through only values that round into an int32.
        if (plat::bParseNumber(sStored, dStored) && dStored > -2147483648.5 &&
            dStored < 2147483647.5)
            lCounter = plat::lCLng(dStored);
        else
            bNewPrefix = true;
    }
    if (bNewPrefix) {
        NewPrefix(sPrefix, lCounter);
        plat::SaveSetting(msAppName, sSection, QStringLiteral("sChar"), sPrefix);
        plat::SaveSetting(msAppName, sSection, QStringLiteral("lLuid"), QString::number(lCounter));
    }

    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (lCounter == kMax)
        throw plat::OverflowError(QStringLiteral("Overflow: the id counter is exhausted"));
    // Ids run from the stored counter plus one up to lEnd, and lEnd becomes the stored value. For
    // example, a stored 500 gives 501 first. The end is capped at the int32 maximum.
    const int64_t lEnd = std::min<int64_t>(int64_t{lCounter} + kIdsPerBlock, kMax);
    // The block is stored before any of its ids is handed out.
    plat::SaveSetting(msAppName, sSection, QStringLiteral("lLuid"), QString::number(lEnd));
    msPrefix = sPrefix;
    mlNext = int64_t{lCounter} + 1;
    mlEnd = lEnd;
}

int32_t CLUID::lCLong(const QString& asLUID) {
    double dValue = 0;
    // The number is read after the two-character prefix.
    if (asLUID.size() < 2 || !plat::bParseNumber(asLUID.mid(2), dValue))
        throw plat::TypeMismatchError(QStringLiteral("Type mismatch: id \"%1\"").arg(asLUID));
    return plat::lCLng(dValue);
}

/*
 * Implements the rounding, checked conversions, pattern formatting and number reading that
 * Numbers.h declares. Each integer conversion rounds with dRoundHalfEven, then range-checks the
 * rounded value in checkedRound and throws OverflowError when it falls outside. sFormatPattern
 * reads the pattern, takes decimal digits from roundedDigits, then pads, groups and signs them.
 * bParseNumber rebuilds the text as a plain C-locale number string before converting it. lClng and
 * fCsng turn any parse failure or overflow into 0, and the display helpers at the end wrap
 * sFormatPattern with fixed patterns and a trailing blank.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace plat {

double dRoundHalfEven(double adValue) {
    // nearbyint rounds in the current rounding mode, which the program never changes from
    // round-to-nearest-even.
    return std::nearbyint(adValue);
}

namespace {
template <typename T> T checkedRound(double adValue, const char* asWhat) {
    if (std::isnan(adValue))
        throw OverflowError(QStringLiteral("Overflow converting to %1").arg(asWhat));
    const double r = dRoundHalfEven(adValue);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw OverflowError(
            QStringLiteral("Overflow converting %1 to %2").arg(adValue).arg(asWhat));
    return static_cast<T>(r);
}
} // namespace

int16_t iCInt(double adValue) {
    return checkedRound<int16_t>(adValue, "Integer");
}
int32_t lCLngChecked(double adValue) {
    return checkedRound<int32_t>(adValue, "Long");
}
uint8_t yCByte(double adValue) {
    return checkedRound<uint8_t>(adValue, "Byte");
}

namespace {
// An empty asWhat throws the default-constructed OverflowError instead of one with an empty text.
int32_t checkedResult(bool abOverflow, int32_t alResult, const QString& asWhat) {
    if (abOverflow)
        throw asWhat.isEmpty() ? OverflowError() : OverflowError(asWhat);
    return alResult;
}
} // namespace

void ThrowOverflow(const char* asWhat) {
    throw OverflowError(QString::fromUtf8(asWhat));
}

int32_t lAddChecked(int32_t alA, int32_t alB, const QString& asWhat) {
    int32_t l = 0;
    // The builtin stores the wrapped sum in l and reports the overflow, so 2147483647 + 1 throws
    // instead of returning a negative number.
    const bool overflow = __builtin_add_overflow(alA, alB, &l);
    return checkedResult(overflow, l, asWhat);
}

int32_t lMulChecked(int32_t alA, int32_t alB, const QString& asWhat) {
    int32_t l = 0;
    const bool overflow = __builtin_mul_overflow(alA, alB, &l);
    return checkedResult(overflow, l, asWhat);
}

float fCSng(double adValue) {
    // Unlike the integer conversions, NaN passes through as a float NaN. Infinity throws, since
    // its magnitude exceeds the float maximum.
    if (std::isnan(adValue))
        return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(adValue) > static_cast<double>(std::numeric_limits<float>::max()))
        throw OverflowError(QStringLiteral("Overflow converting %1 to Single").arg(adValue));
    return static_cast<float>(adValue);
}

namespace {

// The number's magnitude as decimal digits rounded (half away from zero) to `decimals`
// places, taken from its 15-significant-digit form so that 2.675 rounds to 2.68 as it reads.
void roundedDigits(double adAbs, int aiDecimals, QString& asWholeBkt, QString& asFracBkt) {
    char buf[64];
    // "%.14e" gives one digit before the point and fourteen after, for example 2.675 gives
    // "2.67500000000000e+00".
    std::snprintf(buf, sizeof buf, "%.14e", adAbs);
    // buf = d.dddddddddddddde[+-]xx
    const QString s = QString::fromLatin1(buf);
    const int e = s.indexOf('e');
    QString mant = s.left(e);
    mant.remove('.');
    const int exp10 = s.mid(e + 1).toInt();
    // Place the point: the digit string represents 0.mant * 10^(exp10 + 1).
    int pointPos = exp10 + 1; // digits before the decimal point
    QString digits = mant;
    if (pointPos <= 0) {
        digits = QString(-pointPos, '0') + digits;
        pointPos = 0;
    } else if (pointPos > digits.size()) {
        digits += QString(pointPos - digits.size(), '0');
    }
    QString whole = digits.left(pointPos);
    QString frac = digits.mid(pointPos);
    // The fraction is padded so that the digit just past the kept places always exists to decide
    // the rounding.
    if (frac.size() < aiDecimals + 1)
        frac += QString(aiDecimals + 1 - frac.size(), '0');
    // Only the first dropped digit decides. For 2.675 with 2 places that digit is '5', so "267"
    // becomes "268".
    const bool roundUp = frac.at(aiDecimals) >= '5';
    QString kept = whole + frac.left(aiDecimals);
    // The carry runs leftward over nines: "999" becomes "000", i drops below 0, and a '1' is
    // prepended to give "1000".
    if (roundUp) {
        int i = kept.size() - 1;
        while (i >= 0) {
            if (kept[i] == '9') {
                kept[i] = '0';
                --i;
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            kept.prepend('1');
    }
    asWholeBkt = kept.left(kept.size() - aiDecimals);
    asFracBkt = kept.right(aiDecimals);
    // Strip leading zeros of the whole part.
    int lead = 0;
    // The whole part may end up empty (0.04 with no places). sFormatPattern then pads it with
    // required zeros, or leaves it blank under "###".
    while (lead < asWholeBkt.size() && asWholeBkt[lead] == '0')
        ++lead;
    asWholeBkt = asWholeBkt.mid(lead);
}

} // namespace

QString sFormatPattern(double adValue, const QString& asPattern) {
    // Only '0's in the whole part set a minimum digit count. Every character after the point
    // counts as a decimal place, and only its '0's are required.
    const int point = asPattern.indexOf('.');
    const QString wholePat = point < 0 ? asPattern : asPattern.left(point);
    const QString fracPat = point < 0 ? QString() : asPattern.mid(point + 1);
    const bool grouped = wholePat.contains(',');
    const int requiredWhole = wholePat.count('0');
    const int decimals = fracPat.size();
    const int requiredFrac = fracPat.count('0');

    QString whole, frac;
    roundedDigits(std::fabs(adValue), decimals, whole, frac);

    // Optional decimal places drop their trailing zeros.
    while (frac.size() > requiredFrac && frac.endsWith('0'))
        frac.chop(1);
    if (whole.size() < requiredWhole)
        whole = QString(requiredWhole - whole.size(), '0') + whole;
    // left counts the digits still to the right, so a comma follows each group of three: "1234567"
    // becomes "1,234,567".
    if (grouped && whole.size() > 3) {
        QString g;
        const int n = whole.size();
        for (int i = 0; i < n; ++i) {
            g += whole[i];
            const int left = n - 1 - i;
            if (left > 0 && left % 3 == 0)
                g += ',';
        }
        whole = g;
    }
    QString out = whole;
    if (point >= 0)
        out += '.' + frac;
    // A minus sign is added only when a nonzero digit is shown, so -0.04 under "#.#" gives "."
    // rather than a negated zero.
    const bool isZero =
        !std::any_of(out.begin(), out.end(), [](QChar c) { return c >= '1' && c <= '9'; });
    if (adValue < 0 && !isZero)
        out.prepend('-');
    return out;
}

bool bParseNumber(const QString& asText, double& adValueBkt) {
    const QString t = asText.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-') {
        negative = t[i] == '-';
        ++i;
    }
    QString digits;
    bool sawDigit = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // The ASCII check keeps digits of other scripts, which isDigit accepts, out of the
        // C-locale conversion. Commas are dropped wherever they follow a digit, so "12,34" reads
        // 1234. A comma before any digit fails.
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            sawDigit = true;
        } else if (c == ',') {
            if (!sawDigit)
                return false;
        } else {
            break;
        }
    }
    // A digit in the fraction alone satisfies sawDigit, so ".5" and "5." are read, while a lone
    // "." is rejected.
    if (i < t.size() && t[i] == '.') {
        digits += '.';
        ++i;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            digits += t[i];
            sawDigit = true;
        }
    }
    if (!sawDigit)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        QString ex = "e";
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ex += t[i++];
        bool expDigit = false;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            ex += t[i];
            expDigit = true;
        }
        if (!expDigit)
            return false;
        digits += ex;
    }
    // Any character left over, such as in "12abc" or "1 2", rejects the whole text.
    if (i != t.size())
        return false;
    bool ok = false;
    double v = QStringView(digits).toDouble(&ok); // C locale: '.' is the point
    // The isfinite test rejects texts like "1e999" that convert to infinity.
    if (!ok || !std::isfinite(v))
        return false;
    adValueBkt = negative ? -v : v;
    return true;
}

// For example, "2.5" gives 2 and "3,000,000,000" parses but overflows 32 bits, so it gives 0.
int32_t lClng(const QString& asText) {
    double v = 0;
    if (!bParseNumber(asText, v))
        return 0;
    try {
        return lCLng(v);
    } catch (const OverflowError&) {
        return 0;
    }
}

float fCsng(const QString& asText) {
    double v = 0;
    if (!bParseNumber(asText, v))
        return 0.0f;
    try {
        return fCSng(v);
    } catch (const OverflowError&) {
        return 0.0f;
    }
}

} // namespace plat

namespace plat {

namespace {
const QString kWholeShown = QStringLiteral("###,###,###,##0");
const QString kOneDecimal = QStringLiteral("###,###,###,###.#");
const QString kTwoDecimals = QStringLiteral("###,###,###,###.##");

// The blank test compares the signed value, so negatives blank too. The whole pattern is chosen
// when the value lies within the threshold of its nearest whole number: with 0.1, 12.96 shows as
// "13 " and 12.25 shows as "12.3 ".
QString formatNear(double adValue, bool abBlankZero, double adThreshold,
                   const QString& asDecimalPattern) {
    if (adValue < adThreshold && abBlankZero)
        return {};
    const double r = dRoundHalfEven(adValue);
    const QString& pattern = std::fabs(adValue - r) < adThreshold ? kWholeShown : asDecimalPattern;
    return sFormatPattern(adValue, pattern) + ' ';
}
} // namespace

QString sFormatLng(int32_t alValue, bool abBlankZero) {
    if (alValue == 0 && abBlankZero)
        return {};
    return sFormatPattern(alValue, kWholeShown) + ' ';
}

QString sFormatSng(float afValue, bool abBlankZero) {
    return formatNear(afValue, abBlankZero, 0.1, kOneDecimal);
}

QString sFormatSng2Dec(float afValue, bool abBlankZero) {
    return formatNear(afValue, abBlankZero, 0.01, kTwoDecimals);
}

} // namespace plat

#pragma once
// The arithmetic and number-text rules of the whole program: rounding halves to even,
// checked conversions to 16-bit, 32-bit and byte values, and number formatting and
// reading with US conventions whatever the machine's locale.

#include <cmath>
#include <cstdint>
#include <QString>

namespace plat {

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double dRoundHalfEven(double adValue);

// Conversions with the rounding above; values outside the target range (or NaN) throw
// OverflowError.
int16_t iCInt(double adValue);
int32_t lCLngChecked(double adValue);
uint8_t yCByte(double adValue);

// lCLng is on the path of every load of every component: a value well inside the range
// is rounded inline (adding and taking away 2^52 rounds halves to even in the
// round-to-nearest mode the program never leaves, as dRoundHalfEven does); the rest,
// NaN included, goes through the checked conversion.
inline int32_t lCLng(double adValue) {
    if (std::fabs(adValue) < 2147483647.0) [[likely]] {
        const double dShift = std::copysign(4503599627370496.0, adValue);
        return static_cast<int32_t>((adValue + dShift) - dShift);
    }
    return lCLngChecked(adValue);
}
// A single-precision value; outside float range throws OverflowError.
float fCSng(double adValue);

// Exact 32-bit whole-number sum and product; a result beyond 32 bits throws OverflowError
// with the text given ("Overflow" when none is).
int32_t lAddChecked(int32_t alA, int32_t alB, const QString& asWhat = QString());
int32_t lMulChecked(int32_t alA, int32_t alB, const QString& asWhat = QString());
// The same sum with the text made only when the sum overflows, for the passes that add
// every load of a job.
[[noreturn]] void ThrowOverflow(const char* asWhat);
inline int32_t lAddChecked(int32_t alA, int32_t alB, const char* asWhat) {
    int32_t l = 0;
    if (__builtin_add_overflow(alA, alB, &l)) [[unlikely]]
        ThrowOverflow(asWhat);
    return l;
}

// Formats a number the way a pattern of '#', '0', ',' and '.' does:
//   "###,###,###,##0"     whole number, thousands grouped, zero shown as "0"
//   "###,###,###,###"     whole number, zero (or anything rounding to it) gives ""
//   "###,###,###,###.#"   up to one decimal, no required digit before the point
//   "0000000000"          fixed digits with leading zeros
// Digits are rounded half away from zero on the number's 15-digit decimal form.
// Optional decimal places drop trailing zeros but keep the point ("12." for 12 in "#.#").
QString sFormatPattern(double adValue, const QString& asPattern);

// Reads a number written with US conventions: surrounding blanks, a leading sign,
// thousands separators in the whole part, a decimal point, an exponent. Returns false
// for anything else (letters, an empty text, a lone sign or point).
bool bParseNumber(const QString& asText, double& adValueBkt);

// Text to number that never fails: blank or unusable text (or an overflow) gives 0.
// Fractions are rounded halves to even.
int32_t lClng(const QString& asText);
float fCsng(const QString& asText);

} // namespace plat

namespace plat {

// Display formats of entry boxes, labels and reports: thousands grouped and exactly one
// trailing blank.
// Whole number; 0 gives "" when abBlankZero, else "0 ".
QString sFormatLng(int32_t alValue, bool abBlankZero);
// Whole number when within 0.1 of one, else one decimal; with abBlankZero anything
// below 0.1 (zero, tiny and negative values) gives "".
QString sFormatSng(float afValue, bool abBlankZero);
// The same with 0.01 for both thresholds and up to two decimals.
QString sFormatSng2Dec(float afValue, bool abBlankZero);

} // namespace plat

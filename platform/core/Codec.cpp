#include "platform/core/Codec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace plat {

namespace {
// Code points of bytes 0x80 to 0x9F in Windows-1252; the five undefined bytes map to the
// C1 control of the same value so that they survive a round trip.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Encodes the text into the bytes at ap, one byte a character (the caller has room for
// them all).
void encodeInto(char* ap, QStringView asText) {
    const char16_t* s = asText.utf16();
    for (qsizetype i = 0; i < asText.size(); ++i)
        ap[i] = s[i] < 0x80 ? static_cast<char>(s[i]) : encodeOne(s[i]);
}

template <typename T> void putRaw(QByteArray& ayBuf, int aiOffset, T aValue) {
    if (ayBuf.size() < aiOffset + static_cast<int>(sizeof(T)))
        ayBuf.resize(aiOffset + sizeof(T), '\0');
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &aValue, sizeof(T));
    // Little-endian on every host.
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    std::memcpy(ayBuf.data() + aiOffset, bytes, sizeof(T));
}

template <typename T> T getRaw(const QByteArray& ayBuf, int aiOffset) {
    unsigned char bytes[sizeof(T)] = {};
    if (aiOffset >= 0 && aiOffset <= ayBuf.size() - static_cast<int>(sizeof(T))) {
        std::memcpy(bytes, ayBuf.constData() + aiOffset, sizeof(T)); // the whole field is there
    } else {
        for (size_t i = 0; i < sizeof(T); ++i) {
            const int at = aiOffset + static_cast<int>(i);
            if (at >= 0 && at < ayBuf.size())
                bytes[i] = static_cast<unsigned char>(ayBuf[at]);
        }
    }
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    T v;
    std::memcpy(&v, bytes, sizeof(T));
    return v;
}

const QDate kOleEpoch(1899, 12, 30);
} // namespace

QByteArray cp1252Encode(QStringView asText) {
    QByteArray out(asText.size(), Qt::Uninitialized);
    encodeInto(out.data(), asText);
    return out;
}

QString cp1252Decode(QByteArrayView ayBytes) {
    // Every byte is one character; only 0x80 to 0x9F differ from Latin-1, so a text
    // without them is Latin-1 (the usual case, decoded by Qt's vectorised routine).
    const auto bHigh = [](char b) {
        const auto u = static_cast<unsigned char>(b);
        return u >= 0x80 && u < 0xA0;
    };
    if (!ayBytes.isEmpty() && std::none_of(ayBytes.begin(), ayBytes.end(), bHigh))
        return QString::fromLatin1(ayBytes);
    QString out(ayBytes.size(), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    for (char b : ayBytes) {
        const auto u = static_cast<unsigned char>(b);
        *p++ = u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u);
    }
    return out;
}

QByteArray fixedText(QStringView asText, int aiWidth) {
    QByteArray out(std::max(aiWidth, 0), Qt::Uninitialized);
    putText(out, 0, aiWidth, asText);
    return out;
}

QByteArrayView trimmedBytes(QByteArrayView ayField) {
    const char* p = ayField.data();
    qsizetype b = 0, e = ayField.size();
    auto pad = [](char c) { return c == ' ' || c == '\0'; };
    // A field is mostly filler at its end: eight bytes at a time first. A byte is filler
    // (blank or zero) when no bit but the blank's is set.
    while (e >= 8) {
        uint64_t w;
        std::memcpy(&w, p + e - 8, sizeof w);
        if (w & ~0x2020202020202020ULL)
            break;
        e -= 8;
    }
    while (e > b && pad(p[e - 1]))
        --e;
    while (b < e && pad(p[b]))
        ++b;
    return ayField.sliced(b, e - b);
}

QString trimmedField(QByteArrayView ayField) {
    return cp1252Decode(trimmedBytes(ayField));
}

double dToOleDate(const QDateTime& adtLocal) {
    const QDateTime local = adtLocal.toLocalTime();
    const double days = static_cast<double>(kOleEpoch.daysTo(local.date()));
    const double frac = local.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the fraction still counts forward from midnight: -1.25 is
    // 29 December 1899, 06:00.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime dtFromOleDate(double adOle) {
    const double whole = std::trunc(adOle);
    const double frac = std::fabs(adOle - whole);
    const QDate date = kOleEpoch.addDays(static_cast<qint64>(whole));
    const qint64 ms = static_cast<qint64>(std::llround(frac * 86400000.0));
    QDateTime dt(date, QTime(0, 0), Qt::LocalTime);
    return dt.addMSecs(ms);
}

void putI16(QByteArray& ayBuf, int aiOffset, int16_t aiValue) {
    putRaw(ayBuf, aiOffset, aiValue);
}
void putI32(QByteArray& ayBuf, int aiOffset, int32_t alValue) {
    putRaw(ayBuf, aiOffset, alValue);
}
void putF32(QByteArray& ayBuf, int aiOffset, float afValue) {
    putRaw(ayBuf, aiOffset, afValue);
}
void putF64(QByteArray& ayBuf, int aiOffset, double adValue) {
    putRaw(ayBuf, aiOffset, adValue);
}

void putText(QByteArray& ayBuf, int aiOffset, int aiWidth, QStringView asText) {
    if (aiWidth <= 0)
        return;
    if (ayBuf.size() < aiOffset + aiWidth)
        ayBuf.resize(aiOffset + aiWidth, '\0');
    // Encoded straight into the field, blanks after the text: a record holds several
    // texts, and a whole job thousands of records.
    const qsizetype n = std::min<qsizetype>(asText.size(), aiWidth);
    char* p = ayBuf.data() + aiOffset;
    encodeInto(p, asText.first(n));
    std::memset(p + n, ' ', static_cast<size_t>(aiWidth - n));
}

int16_t getI16(const QByteArray& ayBuf, int aiOffset) {
    return getRaw<int16_t>(ayBuf, aiOffset);
}
int32_t getI32(const QByteArray& ayBuf, int aiOffset) {
    return getRaw<int32_t>(ayBuf, aiOffset);
}
float getF32(const QByteArray& ayBuf, int aiOffset) {
    return getRaw<float>(ayBuf, aiOffset);
}
double getF64(const QByteArray& ayBuf, int aiOffset) {
    return getRaw<double>(ayBuf, aiOffset);
}

QString getText(const QByteArray& ayBuf, int aiOffset, int aiWidth) {
    if (aiOffset >= ayBuf.size())
        return {};
    return trimmedField(QByteArrayView(ayBuf).sliced(
        aiOffset, std::min<qsizetype>(aiWidth, ayBuf.size() - aiOffset)));
}

} // namespace plat

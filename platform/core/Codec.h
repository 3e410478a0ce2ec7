#pragma once
// Field encodings of the program's binary files: Windows-1252 texts of fixed width,
// little-endian 16-bit, 32-bit and IEEE single and double fields, and OLE Automation
// dates (days since 30 December 1899, local time).

#include <cstdint>
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace plat {

// One byte per character; a character Windows-1252 cannot hold is written as '?'.
QByteArray cp1252Encode(QStringView asText);
QString cp1252Decode(QByteArrayView ayBytes);

// The text cut to its first aiWidth characters or filled up with blanks to that width.
QByteArray fixedText(QStringView asText, int aiWidth);

// A fixed-width text field read back: decoded, with blanks and zero bytes removed from
// both ends (a field that was never written holds zero bytes and reads as "").
QString trimmedField(QByteArrayView ayField);
// The same field with its blanks and zero bytes at both ends left out, not decoded.
QByteArrayView trimmedBytes(QByteArrayView ayField);

double dToOleDate(const QDateTime& adtLocal);
QDateTime dtFromOleDate(double adOle);

// Little-endian fields at a 0-based offset of a record buffer. The writers grow the
// buffer when the field ends past its end; the readers give 0 for bytes past the end.
void putI16(QByteArray& ayBuf, int aiOffset, int16_t aiValue);
void putI32(QByteArray& ayBuf, int aiOffset, int32_t alValue);
void putF32(QByteArray& ayBuf, int aiOffset, float afValue);
void putF64(QByteArray& ayBuf, int aiOffset, double adValue);
void putText(QByteArray& ayBuf, int aiOffset, int aiWidth, QStringView asText);
int16_t getI16(const QByteArray& ayBuf, int aiOffset);
int32_t getI32(const QByteArray& ayBuf, int aiOffset);
float getF32(const QByteArray& ayBuf, int aiOffset);
double getF64(const QByteArray& ayBuf, int aiOffset);
QString getText(const QByteArray& ayBuf, int aiOffset, int aiWidth);

} // namespace plat

#pragma once
// Readable QString and QByteArray values in GoogleTest failure messages.

#include <ostream>
#include <QByteArray>
#include <QString>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << "bytes[" << b.size() << "] " << b.toHex(' ').toStdString();
}
QT_END_NAMESPACE

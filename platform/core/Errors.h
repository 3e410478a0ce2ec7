#pragma once
// Typed faults that the program lets reach its callers. Each carries the number the
// program's own error checks compare against (overflow 6, subscript 9 and so on), so a
// caller can tell a sharing violation from a missing file without parsing texts.

#include <QString>
#include <stdexcept>

namespace plat {

enum ErrNumber : int {
    errOverflow = 6,
    errSubscript = 9,
    errTypeMismatch = 13,
    errFileNotFound = 53,
    errDiskFull = 61,
    errPermissionDenied = 70, // also what a sharing violation reports
    errDeviceUnavailable = 68,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectMissing = 91,
    errGeneral = 5,
};

class QvError : public std::runtime_error {
public:
    QvError(int aiNumber, const QString& asText)
        : std::runtime_error(asText.toStdString()), miNumber(aiNumber), msText(asText) {}
    int iNumber() const { return miNumber; }
    const QString& sText() const { return msText; }

private:
    int miNumber;
    QString msText;
};

class OverflowError : public QvError {
public:
    explicit OverflowError(const QString& asText = "Overflow") : QvError(errOverflow, asText) {}
};

class SubscriptError : public QvError {
public:
    explicit SubscriptError(const QString& asText = "Subscript out of range")
        : QvError(errSubscript, asText) {}
};

class TypeMismatchError : public QvError {
public:
    explicit TypeMismatchError(const QString& asText = "Type mismatch")
        : QvError(errTypeMismatch, asText) {}
};

class ObjectMissingError : public QvError {
public:
    explicit ObjectMissingError(const QString& asText = "Object not found")
        : QvError(errObjectMissing, asText) {}
};

// Any failure of a file operation; iNumber() tells which.
class FileError : public QvError {
public:
    FileError(int aiNumber, const QString& asText) : QvError(aiNumber, asText) {}
};

// Another opener holds the file in a mode that excludes this open.
class SharingViolation : public FileError {
public:
    explicit SharingViolation(const QString& asPath)
        : FileError(errPermissionDenied, "Permission denied: " + asPath + " is in use") {}
};

} // namespace plat

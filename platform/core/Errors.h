#pragma once
// Typed faults that the program lets reach its callers. Each carries the number the
// program's own error checks compare against (overflow 6, subscript 9 and so on), so a
// caller can tell a sharing violation from a missing file without parsing texts.

#include <cerrno>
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

protected:
    void SetText(const QString& asText) { msText = asText; }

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

// Any failure of a file operation; iNumber() tells which, iSystemError() the system's own
// number for it (errno; 0 when the system gave none), from which the program says why in its
// own words, and sPath() the file or folder the failed step was on ("" when not known), so a
// step over two files (a copy) tells which one failed. The text the platform gives is the
// system's, for a log: a text said to the user is one put in the program's words (bSaid(),
// see SaidFileError and SayAs).
class FileError : public QvError {
public:
    FileError(int aiNumber, const QString& asText, int aiSystemError = 0,
              const QString& asPath = QString())
        : QvError(aiNumber, asText), miSystemError(aiSystemError), msPath(asPath) {}
    int iSystemError() const { return miSystemError; }
    const QString& sPath() const { return msPath; }
    // Whether the text says what failed and why in the program's words, naming the job's
    // file or folder: it goes to the user as it is.
    bool bSaid() const { return mbSaid; }
    // The same failure, its text now in the program's words (see bSaid).
    void SayAs(const QString& asText) {
        SetText(asText);
        mbSaid = true;
    }

private:
    int miSystemError;
    QString msPath;
    bool mbSaid = false;
};

// A failure of a file operation said in the program's words from the start (see
// FileError::bSaid).
class SaidFileError : public FileError {
public:
    SaidFileError(int aiNumber, const QString& asText, int aiSystemError = 0)
        : FileError(aiNumber, asText, aiSystemError) {
        SayAs(asText);
    }
};

// Another opener holds the file in a mode that excludes this open.
class SharingViolation : public FileError {
public:
    explicit SharingViolation(const QString& asPath)
        : FileError(errPermissionDenied, "Permission denied: " + asPath + " is in use", EWOULDBLOCK,
                    asPath) {}
};

} // namespace plat

#pragma once
// The disk steps as a log a test reads: each read of the open job's file and each write,
// room taken ahead, truncation, flush, rename and removal, in the order they ran, and the
// reads one comparison of the job's file with its bytes as left makes
// (CHeldJobFile::bAsLeft), so a test can say how often and when the file is compared.

#include "model/CDataMgr.h"
#include "model/CFileSteps.h"
#include "model/CHeldJobFile.h"

#include <algorithm>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <vector>

// A read of the open job's file in a step log: "get", the file's name, the 1-based
// position and the count asked for.
inline QString sReadStep(const QString& asPath, int64_t alPos, int64_t alCount) {
    return QStringLiteral("get %1 %2 %3").arg(QFileInfo(asPath).fileName()).arg(alPos).arg(alCount);
}

// The reads of one whole comparison of a job file of aiLength bytes: every piece from the
// file's start to its end, in turn, then the byte after its end (which must not be there).
inline QStringList ComparisonReads(const QString& asName, qsizetype aiLength) {
    QStringList out;
    for (qsizetype i = 0; i < aiLength; i += CHeldJobFile::kComparedPiece)
        out << sReadStep(asName, i + 1, std::min(CHeldJobFile::kComparedPiece, aiLength - i));
    out << sReadStep(asName, aiLength + 1, 1);
    return out;
}

// Where aLog holds the reads of a whole comparison of the file, one after another: each
// place.
inline std::vector<qsizetype> ComparisonsAt(const QStringList& aLog, const QString& asName,
                                            qsizetype aiLength) {
    const QStringList pass = ComparisonReads(asName, aiLength);
    std::vector<qsizetype> at;
    for (qsizetype i = 0; i + pass.size() <= aLog.size(); ++i) {
        if (std::equal(pass.begin(), pass.end(), aLog.begin() + i))
            at.push_back(i);
    }
    return at;
}

// How many reads in aLog start a comparison of the file, whole or cut short.
inline qsizetype iComparisonsStarted(const QStringList& aLog, const QString& asName,
                                     qsizetype aiLength) {
    return aLog.count(ComparisonReads(asName, aiLength).first());
}

// Where aLog's first step that is no read stands (its length when there is none).
inline qsizetype iFirstWriteStep(const QStringList& aLog) {
    const auto it = std::find_if(aLog.begin(), aLog.end(),
                                 [](const QString& s) { return !s.startsWith("get "); });
    return it - aLog.begin();
}

// Disk steps that log every read of the open job's file and every write, room taken ahead,
// truncation, flush, rename and removal ("put", "reserve", "truncate", "flush", "rename",
// "remove" and the names), doing each as the plain steps do.
class LoggedSteps : public CFileSteps {
public:
    QStringList Log;

protected:
    QByteArray GetBytes(plat::CBinaryFile& arFile, int64_t alPos, int64_t alCount) override {
        Log << sReadStep(arFile.sPath(), alPos, alCount);
        return CFileSteps::GetBytes(arFile, alPos, alCount);
    }
    void PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) override {
        Log << "put " + Name(arFile.sPath());
        CFileSteps::PutBytes(arFile, alPos, ayBytes);
    }
    bool bReserveRoom(plat::CBinaryFile& arFile, int64_t alPos, int64_t alCount) override {
        Log << "reserve " + Name(arFile.sPath());
        return CFileSteps::bReserveRoom(arFile, alPos, alCount);
    }
    void TruncateFile(plat::CBinaryFile& arFile, int64_t alLength) override {
        Log << "truncate " + Name(arFile.sPath());
        CFileSteps::TruncateFile(arFile, alLength);
    }
    void FlushFile(plat::CBinaryFile& arFile) override {
        Log << "flush " + Name(arFile.sPath());
        CFileSteps::FlushFile(arFile);
    }
    void RenameOver(const QString& asFrom, const QString& asTo) override {
        Log << "rename " + Name(asFrom) + " " + Name(asTo);
        CFileSteps::RenameOver(asFrom, asTo);
    }
    void RemoveFile(const QString& asPath) override {
        Log << "remove " + Name(asPath);
        CFileSteps::RemoveFile(asPath);
    }

private:
    static QString Name(const QString& asPath) { return QFileInfo(asPath).fileName(); }
};

// Job files over logged steps, which they carry along (made first, gone last).
class LoggedDataMgr : public LoggedSteps, public CDataMgr {
public:
    LoggedDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections,
                  JobFileFormat aFormat)
        : CDataMgr(arModel, arHost, arSelections, std::move(aFormat),
                   static_cast<LoggedSteps&>(*this)) {}
};

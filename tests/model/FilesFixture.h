#pragma once
// The residential program without a window (model, tree, host), its settings' job folder
// in a temporary folder, the host logging the steps of a load and a CDataMgr with a fixed
// clock over disk steps that can fail: what the job-file tests need.

#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Codec.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessResidential.h"
#include "support/PromptQueue.h"
#include "support/QtPrinters.h"
#include "support/StepLog.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

// Disk steps whose whole-file writes can be made to fail half way, as a full disk or a
// pulled medium would, and whose every write, truncation, flush, rename and removal can be
// logged or watched (OnStep runs right before and right after each one); the reads of the
// open job's file are logged too while bLogReads is set.
class FailingSteps : public CFileSteps {
public:
    bool bFailLargeWrites = false;
    bool bLog = false;
    bool bLogReads = false;
    QStringList Log; // "put", "truncate", "flush", "rename", "remove", "folder" and names
                     // (the reads as sReadStep writes them)
    std::function<void()> OnStep;
    // Flushes do nothing but their step: a killed process loses nothing in the cache.
    bool bSkipSync = false;
    // Opening a job with this path reads as if the file or folder were read-only.
    QString sReadOnlyPath;
    // Names of files that may not be replaced or removed, as another account's in a
    // shared folder with the sticky bit.
    QStringList OthersFiles;

protected:
    QByteArray GetBytes(plat::CBinaryFile& arFile, int64_t alPos, int64_t alCount) override {
        if (bLog && bLogReads)
            Log << sReadStep(arFile.sPath(), alPos, alCount);
        return CFileSteps::GetBytes(arFile, alPos, alCount);
    }
    void PutBytes(plat::CBinaryFile& arFile, int64_t alPos, const QByteArray& ayBytes) override {
        Step("put " + Name(arFile.sPath()), [&] {
            if (bFailLargeWrites && ayBytes.size() > 600) {
                CFileSteps::PutBytes(arFile, alPos, ayBytes.left(ayBytes.size() / 2));
                throw plat::FileError(plat::errDiskFull, "Disk full");
            }
            CFileSteps::PutBytes(arFile, alPos, ayBytes);
        });
    }
    void TruncateFile(plat::CBinaryFile& arFile, int64_t alLength) override {
        Step("truncate " + Name(arFile.sPath()),
             [&] { CFileSteps::TruncateFile(arFile, alLength); });
    }
    void FlushFile(plat::CBinaryFile& arFile) override {
        Step("flush " + Name(arFile.sPath()), [&] {
            if (!bSkipSync)
                CFileSteps::FlushFile(arFile);
        });
    }
    void RenameOver(const QString& asFrom, const QString& asTo) override {
        Step("rename " + Name(asFrom) + " " + Name(asTo),
             [&] { CFileSteps::RenameOver(asFrom, asTo); });
    }
    void RemoveFile(const QString& asPath) override {
        Step("remove " + Name(asPath), [&] { CFileSteps::RemoveFile(asPath); });
    }
    void FlushFolder(const QString& asFolder) override {
        Step("folder", [&] {
            if (!bSkipSync)
                CFileSteps::FlushFolder(asFolder);
        });
    }
    void OpenJobFile(plat::CBinaryFile& arFile, const QString& asPath,
                     plat::ShareMode aeMode) override {
        if (!sReadOnlyPath.isEmpty() && asPath == sReadOnlyPath)
            throw plat::FileError(plat::errPermissionDenied, "Permission denied: " + asPath);
        CFileSteps::OpenJobFile(arFile, asPath, aeMode);
    }

    bool bMayReplace(const QString& asPath) override {
        return !OthersFiles.contains(Name(asPath)) && CFileSteps::bMayReplace(asPath);
    }

private:
    static QString Name(const QString& asPath) { return QFileInfo(asPath).fileName(); }
    template <class F> void Step(const QString& asWhat, F aDo) {
        if (bLog)
            Log << asWhat;
        if (OnStep)
            OnStep();
        aDo();
        if (OnStep)
            OnStep();
    }
};

// The job files over those steps, which they carry along (made first, gone last).
class FailingDataMgr : public FailingSteps, public CDataMgr {
public:
    FailingDataMgr(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections,
                   JobFileFormat aFormat)
        : CDataMgr(arModel, arHost, arSelections, std::move(aFormat),
                   static_cast<FailingSteps&>(*this)) {}
};

// One program run: the job folder given, falling back to the default folder when it is
// empty or missing; the host logs every step of a load but the registrations (it runs no
// calculation); the data manager can fail and reads the run's clock.
struct ProgramRun : HeadlessResidential<NoCalc, FailingDataMgr> {
    ProgramRun(const QString& asJobDir, const QString& asDefaultDir,
               IHostPrompts* apPrompts = nullptr)
        : HeadlessResidential(HeadlessSettings(sAppName(), asJobDir, asDefaultDir), apPrompts) {
        Host.LogSteps(HeadlessHost::stJobRead | HeadlessHost::stCalc | HeadlessHost::stClick |
                      HeadlessHost::stCheck | HeadlessHost::stScrollLeft |
                      HeadlessHost::stTooLarge);
        OpenFiles().SetClock([this] { return dClock; });
    }

    double dClock = 46000.25; // 9 December 2025, 06:00
};

// Every component in the store has its node in the tree and every node its component:
// what a load must leave, whatever the file held.
inline void ExpectStoreMatchesTree(ProgramRun& arRun) {
    EXPECT_EQ(arRun.Store().rBldg().Count(), arRun.Tree.Count());
    for (const auto& r : arRun.Store().rBldg().Items())
        EXPECT_TRUE(arRun.Tree.Contains(r->sLUID())) << r->sLUID().toStdString();
}

class FilesFixture : public ::testing::Test {
protected:
    FilesFixture() {
        msJobDir = mTemp.path() + "/jobs/";
        QDir().mkpath(msJobDir + "sysres");
        mRun = std::make_unique<ProgramRun>(msJobDir, mTemp.path() + "/default jobs/", &mPrompts);
    }

    FailingDataMgr& Mgr() { return *mRun->DataMgr; }
    CAppWide& Store() { return mRun->Store(); }
    CModel& Model() { return mRun->Model; }
    plat::TreeNodes& Tree() { return mRun->Tree; }

    // A new Job with a fixed id, in the store and as the tree's root.
    std::shared_ptr<CItem> NewJob(const QString& asName, const QString& asId = "AB0000000123") {
        auto r = Model().rNewItem(itJob, QStringLiteral("empty"));
        r->SetsLUID(asId);
        r->SetsProps(0, asName);
        Store().AddToBldg(r);
        Tree().Add(QString(), plat::tvwLast, asId, asName).SetTag(itJob);
        Tree().Item(asId).SetExpanded(true);
        return r;
    }

    // A new component under the parent, placed among its siblings by the type order.
    std::shared_ptr<CItem> Add(int aiType, const QString& asName,
                               const std::shared_ptr<CItem>& arParent) {
        auto r = Model().rNewItem(aiType);
        r->SetsProps(0, asName);
        Store().AddToBldg(r);
        Tree().SetSelectedItem(&Tree().Item(arParent->sLUID()));
        mRun->Host.rAddToTree(*r);
        return r;
    }

    QByteArray ReadAll(const QString& asPath) const {
        QFile f(asPath);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }
    void WriteAll(const QString& asPath, const QByteArray& ay) const {
        QFile f(asPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ay);
    }
    QStringList Files(const QString& asFolder) const {
        return QDir(asFolder).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir mTemp;
    QString msJobDir;
    PromptQueue mPrompts; // every run's notices and questions
    std::unique_ptr<ProgramRun> mRun;
};

// Bytes laid out by hand at fixed offsets, to compare files against.
class Bytes {
public:
    explicit Bytes(int aiSize) : ay(aiSize, '\0') {}
    Bytes& text(int aiOffset, const char* asText, int aiWidth) {
        const QByteArray s(asText);
        for (int i = 0; i < aiWidth; ++i)
            ay[aiOffset + i] = i < s.size() ? s[i] : ' ';
        return *this;
    }
    Bytes& raw(int aiOffset, const QByteArray& ayBytes) {
        for (int i = 0; i < ayBytes.size(); ++i)
            ay[aiOffset + i] = ayBytes[i];
        return *this;
    }
    Bytes& i16(int aiOffset, int16_t v) { return le(aiOffset, static_cast<uint16_t>(v), 2); }
    Bytes& i32(int aiOffset, int32_t v) { return le(aiOffset, static_cast<uint32_t>(v), 4); }
    Bytes& f32(int aiOffset, float v) {
        uint32_t u = 0;
        std::memcpy(&u, &v, 4);
        return le(aiOffset, u, 4);
    }
    Bytes& f64(int aiOffset, double v) {
        uint64_t u = 0;
        std::memcpy(&u, &v, 8);
        return le(aiOffset, u, 8);
    }
    // CR LF and one blank at the start of a record.
    Bytes& record(int aiOffset) { return raw(aiOffset, QByteArray("\r\n ")); }
    QByteArray ay;

private:
    Bytes& le(int aiOffset, uint64_t u, int aiWidth) {
        for (int i = 0; i < aiWidth; ++i)
            ay[aiOffset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
};

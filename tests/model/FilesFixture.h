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
#include "support/FailingSteps.h"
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

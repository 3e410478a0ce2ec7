#pragma once
// Another program's write of a job file that falls within the tick of the program's own
// write before it, so the file's stamp stays the one the program left: only the bytes
// can tell. Three clocks: one that counts whole seconds (the platform's stamps switched to
// whole seconds, the next second waited for when most of this one is gone), the coarse
// clock most kernels date files by (held still through the platform layer), and a real
// write through another program's shared mapping of the file, which leaves the change
// time as it was on any file system with no switch at all.
//
//     WithinATick tick(TickClock::Mapping);
//     tick.BeforeOwnWrite(sPath);        // right before the program's own write
//     ... the program writes the file ...
//     QByteArray ayOther;
//     tick.WriteOver(sPath, iAt, 'd', ayOther); // one byte changed, the length kept
//     ASSERT_FALSE(HasFatalFailure());

#include "support/WriteOver.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QFile>
#include <QString>

enum class TickClock { WholeSeconds, CoarseTick, Mapping };

inline const char* sTickClock(TickClock aeClock) {
    switch (aeClock) {
    case TickClock::WholeSeconds:
        return "whole seconds";
    case TickClock::CoarseTick:
        return "coarse tick";
    case TickClock::Mapping:
        return "shared mapping";
    }
    return "?";
}

class WithinATick {
public:
    // The clock's switch of the platform's stamps is on while this stands.
    explicit WithinATick(TickClock aeClock) : meClock(aeClock) {
        if (meClock == TickClock::WholeSeconds)
            mWholeSeconds.emplace();
        if (meClock == TickClock::CoarseTick)
            mStill.emplace();
    }

    // Right before the program's own write of the file at asPath: the other program maps
    // the file and writes through the mapping once, as it would when it first changed
    // something; with whole seconds a fresh second is waited for, so the two writes fall
    // within one.
    void BeforeOwnWrite(const QString& asPath) {
        if (meClock == TickClock::Mapping) {
            mpMapping = std::make_unique<SharedMapping>(asPath, QFile(asPath).size());
            ASSERT_TRUE(mpMapping->bMapped());
            mpMapping->TouchAll();
        }
        if (meClock == TickClock::WholeSeconds)
            WaitForAFreshSecond();
    }

    // Right after the program's own write: the other program changes the byte at aiAt to
    // acByte, the file's length and place kept, and ayOtherBkt gets what the file then
    // holds. A fatal failure when the file does not hold it or the program's stamp of the
    // file moved (the test would then not test what it exists for).
    void WriteOver(const QString& asPath, qsizetype aiAt, char acByte, QByteArray& ayOtherBkt) {
        plat::FileStamp own;
        ASSERT_TRUE(plat::bStampOf(asPath, own));
        ayOtherBkt = ReadWhole(asPath);
        ASSERT_LT(aiAt, ayOtherBkt.size());
        ayOtherBkt[aiAt] = acByte;
        if (meClock == TickClock::Mapping)
            mpMapping->Set(aiAt, acByte);
        else
            ASSERT_TRUE(bWriteOverAtOnce(asPath, ayOtherBkt));
        ASSERT_EQ(ReadWhole(asPath), ayOtherBkt);
        plat::FileStamp now;
        ASSERT_TRUE(plat::bStampOf(asPath, now));
        ASSERT_EQ(now, own) << "the other write moved the change time the program sees";
    }

private:
    static QByteArray ReadWhole(const QString& asPath) {
        QFile file(asPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TickClock meClock;
    std::optional<WholeSecondStamps> mWholeSeconds;
    std::optional<StillStamps> mStill;
    std::unique_ptr<SharedMapping> mpMapping;
};

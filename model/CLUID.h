#pragma once
// Makes the 12-character component ids: two letters chosen at random once per user and
// a counter written with 10 digits (Qm0000001234). Both live in the user's settings
// section "LUID" under the program's application name.
//
// Writing the settings file at every id would make each new component wait for the
// disk, so a generator reserves ids in blocks: the stored counter is the end of the last
// block reserved, and the ids of a block are handed out from memory. A program that
// ends early leaves the rest of its block unused; the next generator (the next run)
// starts after the stored end, so ids skip but never repeat.

#include "model/IAppSettings.h"

#include <cstdint>
#include <functional>
#include <QString>

class CLUID {
public:
    explicit CLUID(const IAppSettings& aSettings) : msAppName(aSettings.sAppName()) {}
    explicit CLUID(const QString& asAppName) : msAppName(asAppName) {}

    // How many ids one write of the settings reserves.
    static constexpr int32_t kIdsPerBlock = 1000;

    // A new id. The first id, and the first after a block is used up, reserves the next
    // block in the settings store. A stored counter that is missing or not a usable
    // number starts a new prefix and start value, as a missing section does; a stored
    // counter at 2147483647 throws plat::OverflowError and nothing is written. The last
    // block ends at 2147483647.
    QString sLUID();

    // Gives up the ids left in memory: the next id reserves a block from the store
    // again (after the store's section was cleared, it starts a new prefix).
    void Forget() { mlNext = mlEnd + 1; }

    // The numeric part of an id (Qm0000001234 gives 1234). A text shorter than 2
    // characters or whose rest is no number throws plat::TypeMismatchError.
    static int32_t lCLong(const QString& asLUID);

    // Draws r in [0, 1) after seeding from the clock. Tests replace it to fix the
    // letters and the start value; an empty function restores the clock-seeded one.
    using RandomSource = std::function<double()>;
    static void SetRandomSource(RandomSource aSource);

    static constexpr const char* kSection = "LUID";

private:
    void ReserveBlock();
    void NewPrefix(QString& asPrefixBkt, int32_t& alStartBkt);
    static QChar sRandomLetter();
    static double dRandom();

    QString msAppName;
    QString msPrefix;
    // The next id to hand out and the last id of the block; none reserved yet.
    int64_t mlNext = 1;
    int64_t mlEnd = 0;
};

#pragma once
// Makes the 12-character component ids: two letters chosen at random once per user and
// a counter written with 10 digits (Qm0000001234). Both live in the user's settings
// section "LUID" under the program's application name, and every new id saves the
// counter at once, so ids stay unique from one run of the program to the next.

#include "model/IAppSettings.h"

#include <cstdint>
#include <functional>
#include <QString>

class CLUID {
public:
    explicit CLUID(const IAppSettings& aSettings) : msAppName(aSettings.sAppName()) {}
    explicit CLUID(const QString& asAppName) : msAppName(asAppName) {}

    // A new id, recorded in the settings store. A stored counter that is missing or not
    // a usable number starts a new prefix and start value, as a missing section does; a
    // counter at 2147483647 throws plat::OverflowError and nothing is written.
    QString sLUID();

    // The numeric part of an id (Qm0000001234 gives 1234). A text shorter than 2
    // characters or whose rest is no number throws plat::TypeMismatchError.
    static int32_t lCLong(const QString& asLUID);

    // Draws r in [0, 1) after seeding from the clock. Tests replace it to fix the
    // letters and the start value; an empty function restores the clock-seeded one.
    using RandomSource = std::function<double()>;
    static void SetRandomSource(RandomSource aSource);

    static constexpr const char* kSection = "LUID";

private:
    void NewPrefix(QString& asPrefixBkt, int32_t& alStartBkt);
    static QChar sRandomLetter();
    static double dRandom();

    QString msAppName;
};

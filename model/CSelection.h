#pragma once
// One remembered list choice: the list index a user last picked in a list, kept under a
// key built from the list's tag and the picks of the lists it depends on. The
// remembered-choice manager keeps them in a CCollection keyed by sKey; the defaults file
// carries them from one run to the next.

#include <cstdint>
#include <QString>

class CSelection {
public:
    QString sKey;
    int16_t iListIndex = 0;
};

#pragma once
// The two Settings menu switches that decide which construction choices the wall,
// ceiling and floor type lists offer. The main window owns their state and hands it to
// every fill of those lists; the catalogue tables always keep the records, so stored
// components that use the choices are computed whatever the switches say.

struct CChoiceSettings {
    // "Include Mobile Home Choices": wall type 8, ceiling type 5, floor location 8.
    bool bMobileHome = false;
    // "Include Partition Wall Choices": wall types 9 and 10.
    bool bPartitionWalls = false;
};

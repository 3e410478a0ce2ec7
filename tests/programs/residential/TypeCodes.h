#pragma once
// The residential type codes, as the tests of the residential program name them.

enum : int {
    kCeiling = 1,
    kDesign = 2,
    kDoor = 3,
    kDuct = 4,
    kFireplace = 5,
    kFloor = 6,
    kGlassdoor = 7,
    kInfilt = 8,
    kJob = 9,
    kMisc = 10,
    kPeople = 11,
    kRoom = 12,
    kSkylight = 13,
    kWall = 14,
    kWindow = 15,
    kZone = 16
};

#pragma once
// The residential Quick Start Teacher's script: its steps through a sample house, which
// step the user has reached as read from the component tree (CTeach::DetermineState), and
// each step's texts and highlighted item button. The step codes are kept as they are; 11
// to 13 are never produced.

#include "guidance/TeachScript.h"

#include <cstdint>

enum enTeachState : int32_t {
    tsStartJob = 0,         // start or load a job (also while the job list is up)
    tsAddJob = 1,           // the tree is empty
    tsAddDesign = 2,        // only the Job
    tsAddInfilt = 3,        // Design Conditions, no Infiltration
    tsAddZone = 4,          // Infiltration, no Zone
    tsAddRoom = 5,          // a Zone, no Room
    tsAddFloor = 6,         // a Room, no Floor
    tsAddNorthWall = 7,     // a Floor, no Wall
    tsAddFirstWindow = 8,   // a Wall, no Window
    tsAddEastWall = 9,      // a Window, one Wall
    tsAddSecondWindow = 10, // a second Wall, one Window
    tsReserved11 = 11,
    tsReserved12 = 12,
    tsReserved13 = 13,
    tsAddCeiling = 14,  // a second Window, no Ceiling
    tsAddPeople = 15,   // a Ceiling, no People
    tsAddMisc = 16,     // People, no Miscellaneous
    tsViewResults = 17, // everything added, results not in view
    tsFinished = 18,    // everything added, the Results tab selected
    tsFloorError = 19,
    tsWallError = 20,
    tsWindowError = 21,
    tsCeilingError = 22,
    tsMiscError = 23,
    tsPeopleError = 24,
    tsDoorError = 25,
    tsGlassdoorError = 26,
    tsLost = 27, // no Design Conditions, or an error the tutorial has no step for
};

// The script the residential program gives its tutorial.
const TeachScript& ResidentialTeachScript();

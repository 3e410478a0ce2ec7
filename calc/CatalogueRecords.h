#pragma once
// Record layouts of the residential construction tables. Keys are the 1-based choice ids
// that components store; U-factors are BTU per hour, square foot and degree F.

#include <cstdint>

// Wall: one record per (wall type, cavity insulation, exterior insulation).
struct WallURecord {
    std::uint8_t yWallType;
    std::uint8_t yCavity;
    std::uint8_t yExterior;
    float fU;                 // the one coefficient of the wall, heating and cooling
    std::uint8_t yETDGroup;   // cooling temperature-difference group 1-11, 0 = by another rule
    std::uint8_t yCaptionSet; // step-caption set 1-5 of the wall type
};

// Ceiling: one record per (ceiling type, roof colour, insulation).
struct CeilingURecord {
    std::uint8_t yCeilingType;
    std::uint8_t yRoofColor;
    std::uint8_t yInsul;
    float fUHeat;
    float fUCool;
};

// Floor: one record per (location, floor type, insulation).
struct FloorURecord {
    std::uint8_t yFloorLoc;
    std::int16_t iFloorType;
    std::int16_t iFloorInsul;
    float fWinter; // slab locations 6 and 7: F-factor per foot of exposed perimeter; else U
    float fSummer; // 0 where the floor gains no heat
};

// Door: one record per (material, core, storm door); one U for both seasons.
struct DoorURecord {
    std::uint8_t yMaterial;
    std::uint8_t yCore;
    std::uint8_t yStorm;
    float fU;
};

// Duct: fractions of a room's loads that ductwork outside the conditioned space adds.
struct DuctRecord {
    std::uint8_t yLocation;
    std::uint8_t yInsul;
    float fGain;
    float fLoss;
};

struct WindowURecord {
    std::uint8_t yType;
    std::uint8_t yFrame;
    std::uint8_t yGlass;
    float fU;
};

// Window type and glass to the summer glass group 1-3 of the cooling table.
struct SummerTypeRecord {
    std::uint8_t yType;
    std::uint8_t yGlass;
    std::uint8_t ySummerGroup;
};

// Glass cooling: BTUH per square foot of glass.
struct WindowCoolRecord {
    std::uint8_t ySummerGroup;
    std::uint8_t yCoating;
    std::uint8_t yDirGroup;
    std::uint8_t yInShade;
    float fBase;  // per square foot of glass
    float fSolar; // per square foot of sunlit glass
    float fCond;  // per square foot and degree F of summer design difference
};

struct GlassDoorURecord {
    std::uint8_t yStyle;
    std::uint8_t yType;
    std::uint8_t yFrame;
    std::uint8_t yGlass;
    float fU;
};

struct SkylightURecord {
    std::uint8_t yType;
    std::uint8_t yFrame;
    float fU;
};

struct SkylightCoolRecord {
    std::uint8_t yGlassGroup;
    std::uint8_t yTreatment;
    std::uint8_t yDirGroup;
    std::uint8_t yAngle;
    float fBase;
    float fSolar;
    float fCond;
};

// An outside-shading choice of windows and glass doors: its id is the percentage of the
// glass left unshaded.
struct OutShadeChoice {
    std::uint8_t yPercentUnshaded;
    const char* sListText;
    const char* sReportText;
};

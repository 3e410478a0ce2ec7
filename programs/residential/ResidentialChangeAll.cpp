/*
 * Builds the residential Change All rule table from the edition's type codes, so each rule is
 * keyed by whatever code the edition gives its type. Each rule carries the confirmation question
 * and the list controls whose choices are quoted, some with a label shown before the choice. It
 * also carries a note of what stays unchanged, a plural name, a list of numbers and an optional
 * per-item callback. Walls are the only rule with a callback: RenameWall renames each changed wall
 * after its new type.
 */
#include "programs/residential/ResidentialChangeAll.h"

#include "calc/CInfWallR41.h"
#include "model/CItem.h"

#include <optional>

namespace {

// A wall takes its name from its direction and its (new) wall type; a type outside the
// table leaves the name as it is.
void RenameWall(CItem& arWall, const CItem&, IChangeAllHost& arHost) {
    // The suffix comes from the wall's first whole-number property, read after the change. An
    // empty optional means the type has no entry, so the name is left untouched. Otherwise the new
    // name is the direction text with the suffix appended directly; no separator is added here.
    if (const std::optional<QString> sSuffix = CInfWallR41::sNameSuffix(arWall.iProps(0)))
        arHost.Rename(arWall, arWall.sDir() + *sSuffix);
}

} // namespace

// Nine rules, in alphabetical order of type: ceiling, door, duct, fireplace, floor, glassdoor,
// skylight, wall and window. The field after the note is empty in every rule. For glassdoors and
// windows the number list is a reordering of 0 up to the count of quoted lines minus one: six
// entries and five entries.
std::vector<ChangeAllRule> ResidentialChangeAll(const EditionTypeCodes& c) {
    return {
        {c.iCeiling,
         "If you click on OK, I will change all the other ceilings to be:",
         {ChangeAllLine::Quote("LstCeilingType"), ChangeAllLine::Quote("LstCeilingColor"),
          ChangeAllLine::Quote("LstCeilingInsul")},
         "",
         "",
         "Ceilings",
         {0, 2, 4},
         {}},
        {c.iDoor,
         "If you click on OK, I will change all the other doors to be:",
         {ChangeAllLine::Quote("LstDoorType"), ChangeAllLine::Quote("LstDoorCore"),
          ChangeAllLine::Quote("LstDoorStorm")},
         "I won't change their area.",
         "",
         "Doors",
         {0, 1, 2},
         {}},
        {c.iDuct,
         "If you click on OK, I will change all the ducts in the other zones to be:",
         {ChangeAllLine::Quote("LstDuctSupplyAir"), ChangeAllLine::Quote("LstDuctLoc"),
          ChangeAllLine::Quote("LstDuctInsul")},
         "",
         "",
         "Duct",
         {0, 1, 2},
         {}},
        {c.iFireplace,
         "If you click on OK, I will change all the fireplaces to be:",
         {ChangeAllLine::Quote("Fireplace")},
         "",
         "",
         "Fireplaces",
         {0},
         {}},
        {c.iFloor,
         "If you click on OK, I will change all the other floors to be:",
         {ChangeAllLine::Quote("LstFloorLoc"), ChangeAllLine::Quote("LstFloorType", "Type: "),
          ChangeAllLine::Quote("LstFloorInsul", "Insulation: ")},
         "I won't change their area (or perimeter if applicable).",
         "",
         "Floors",
         {0, 1, 2},
         {}},
        {c.iGlassdoor,
         "If you click on OK, I will change all the other Glassdoors to be:",
         {ChangeAllLine::Quote("LstGlassdoorStyle"), ChangeAllLine::Quote("LstGlassdoorType"),
          ChangeAllLine::Quote("LstGlassdoorFrame"),
          ChangeAllLine::Quote("LstGlassdoorEmittance", "Emittance: "),
          ChangeAllLine::Quote("LstGlassdoorInShade"),
          ChangeAllLine::Quote("LstGlassdoorCoating", "Coating: ")},
         "I won't change the settings for outside shading",
         "",
         "Glassdoors",
         {0, 1, 3, 2, 5, 4},
         {}},
        {c.iSkylight,
         "If you click on OK, I will change all the other skylights to be:",
         {ChangeAllLine::Quote("LstSkylightType"), ChangeAllLine::Quote("LstSkylightFrame"),
          ChangeAllLine::Quote("LstSkylightTreatment")},
         "I won't change their area, direction or angle.",
         "",
         "Skylights",
         {0, 1, 2},
         {}},
        {c.iWall,
         "If you click on OK, I will change all the other walls to be:",
         {ChangeAllLine::Quote("LstWallType"), ChangeAllLine::Quote("LstWallInsul"),
          ChangeAllLine::Quote("LstWallSheath")},
         "I won't change their area or direction (or temp difference if applicable).",
         "",
         "Walls",
         {0, 1, 2},
         &RenameWall},
        {c.iWindow,
         "If you click on OK, I will change all the other windows to be:",
         {ChangeAllLine::Quote("LstWindowType"), ChangeAllLine::Quote("LstWindowFrame"),
          ChangeAllLine::Quote("LstWindowEmittance", "Emittance: "),
          ChangeAllLine::Quote("LstWindowInShade"),
          ChangeAllLine::Quote("LstWindowCoating", "Coating: ")},
         "I won't change the settings for outside shading",
         "",
         "Windows",
         {0, 2, 1, 4, 3},
         {}},
    };
}

#pragma once
// GENERATED DATA - do not edit by hand.
// The people catalogue's activities, applications and advice texts.

#include "commercial/calc/catalogues/CResPeople.h"

#include <array>

namespace CResPeopleData {

// clang-format off
// Activities, ids 1 to 10 (index 0 holds id 1): name, sensible and latent BTUH per person.
inline constexpr std::array<CResPeople::PeopleActivity, 10> kActivities{{
    {"Seated, at rest", 225, 105},
    {"Seated, eating", 275, 275},
    {"Seated, very light work", 245, 155},
    {"Moderately active work", 250, 200},
    {"Standing, slow walk, light work", 250, 200},
    {"Light bench work", 275, 475},
    {"Moderate dancing", 305, 545},
    {"3 mph walk, moderate work", 375, 625},
    {"Bowling or medium heavy work", 580, 870},
    {"Sports or very heavy work", 710, 1090},
}};

// Applications, ids 0 to 40 (index = id): name, suggested activity, square feet per
// person and outdoor CFM per person (0 or below: an advice code).
inline constexpr std::array<CResPeople::PeopleApplication, 41> kApplications{{
    {"Application not in this list", 1, 0, 0},
    {"Assembly hall", 1, 8, 15},
    {"Church", 1, 8, 15},
    {"School Auditorium", 1, 8, 15},
    {"Auditorium", 1, 8, 15},
    {"Theater", 1, 6, 15},
    {"Dining Room", 2, 14, 20},
    {"Cafeteria", 2, 10, 20},
    {"Fast-food restaurant", 2, 10, 20},
    {"Funeral parlor", 3, 8, 15},
    {"Barber shop", 3, 40, 15},
    {"Beauty parlor", 3, 40, 25},
    {"Dormitory", 3, 50, 15},
    {"Gymnasium spectators", 3, -1, 20},
    {"Hospital rooms (private)", 3, 100, 25},
    {"Hotel, motel bedrooms", 3, 100, 15},
    {"Office - private or semi private", 3, 100, 20},
    {"School classrooms", 3, 20, 15},
    {"Conference room", 4, 20, 20},
    {"Hotel, motel conference room", 4, 20, 20},
    {"Library", 4, 50, 15},
    {"Office - general", 4, 142, 20},
    {"Office - conference room", 4, 20, 20},
    {"Bank", 5, 50, 15},
    {"Cocktail lounge, bar, tavern", 5, 10, 30},
    {"Department stores, retail shops", 5, 33, 15},
    {"Drug store, sales area", 5, 50, 15},
    {"Hotel, motel lobby", 5, 33, 15},
    {"Locker rooms", 5, 15, 30},
    {"Office - reception, lobby", 5, 50, 15},
    {"Drug store, pharmacist's work area", 6, 50, 15},
    {"Kitchen", 6, -2, -1},
    {"Laboratory", 6, -2, -2},
    {"Pool room", 6, 20, 25},
    {"Hotel, motel ballroom", 7, 10, 15},
    {"Factory", 8, -2, 0},
    {"Repair garage", 8, -2, 0},
    {"Bowling alley", 9, -3, 15},
    {"Gymnasium participants", 9, -4, 20},
    {"Racket ball or tennis courts", 10, -5, 25},
    {"Hospital rooms (ward)", 3, 50, 20},
}};

// Quantity advice texts, codes 0 to 6, lines joined by CR LF.
inline constexpr std::array<const char*, 7> kQuantityAdvice{
    "Quorvent has no suggestions" "\r\n"
    "for the number of people.",
    "Suggestion: use 75% of seating capacity",
    "The number of people is not" "\r\n"
    "related to the floor area.",
    "Suggestion: use 75% of seating" "\r\n"
    "plus 6 per alley",
    "Suggestion: use 10 per basket",
    "Suggestion: use 75% seating" "\r\n"
    "plus 4 per court",
    "If you add a Floor component first," "\r\n"
    "I can help you with the number of people.",
};

// Fresh-air advice texts, codes 0 to 2, lines joined by CR LF.
inline constexpr std::array<const char*, 3> kFreshAirAdvice{
    "I have no suggestions for fresh air" "\r\n"
    "intake for this type of application",
    "Fresh air is usually brought" "\r\n"
    "in near exhaust hood. Be sure" "\r\n"
    "to pressurize the dining area",
    "Fresh air intake should be" "\r\n"
    "slightly less than air exhausted.",
};
// clang-format on

} // namespace CResPeopleData

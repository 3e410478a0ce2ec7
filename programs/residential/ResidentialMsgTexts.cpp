/*
 * Assembles the residential message-line texts: the prefix put before a type's name when one is
 * being added, the validation messages keyed by type and check name, and then the help texts. Each
 * validation text is stored under a type code from the calculation enums and a key, and several
 * types use an empty key. The area messages for ceilings, doors, floors, glass doors, skylights
 * and windows share one tail sentence built by sAreaText.
 */
#include "programs/residential/ResidentialMsgTexts.h"

#include "calc/EnumsR.h"
#include "programs/residential/ResidentialHelpTexts.h"

namespace {

// Starts with a space so it follows the component word, and ends without a full stop; sAreaText
// adds one only when asked.
const char* const kAreaHelpTail =
    " has 0 or less for its area.  You can enter the length and width and click the 'Plus' "
    "key, or just enter the area directly into the blue box.  Don't forget to click the "
    "'Change' button after fixing the area";

// Joins "This ", the component word and the tail. For example, ("door", true) gives "This door has
// 0 or less for its area. ... after fixing the area." ending with a period. ("ceiling", false)
// ends at "area" with none.
QString sAreaText(const char* asWhat, bool abPeriod) {
    return QStringLiteral("This ") + QLatin1String(asWhat) + QLatin1String(kAreaHelpTail) +
           (abPeriod ? QStringLiteral(".") : QString());
}

} // namespace

CMsgTexts ResidentialMsgTexts() {
    CMsgTexts t;
    // Types without a prefix of their own get "Adding a ". The Design, Infiltration and Job get
    // "Adding the " instead.
    t.SetDefaultAddingPrefix(QStringLiteral("Adding a "));
    for (int32_t type : {itDesign, itInfilt, itJob})
        t.SetAddingPrefix(type, QStringLiteral("Adding the "));

    t.AddValidationText(itCeiling, QStringLiteral("GrossAreaZero"), sAreaText("ceiling", false));
    t.AddValidationText(
        itCeiling, QStringLiteral("NetAreaZero"),
        QStringLiteral("After subtracting the area of the skylights owned by this ceiling, we are "
                       "left with a net area of zero or less.  To fix this, either this ceiling "
                       "needs to be larger or the skylights smaller."));
    t.AddValidationText(itDoor, QString(), sAreaText("door", true));
    t.AddValidationText(itFloor, QStringLiteral("AreaZero"), sAreaText("floor", false));
    t.AddValidationText(
        itFloor, QStringLiteral("PerimZero"),
        QStringLiteral(
            "You have indicated that this floor is a slab yet you have a perimeter of 0 "
            "outside length.  This can only happen if the space is entirely interior.  If "
            "it is, ignore the warning or if not, please enter the length of the outside "
            "perimeter."));
    t.AddValidationText(
        itFloor, QStringLiteral("NoTD"),
        QStringLiteral(
            "This floor is over an unconditioned space but it has no temperature "
            "difference, summer or winter.  Please enter a temperature difference in step "
            "5, or delete the floor, or choose a different location for the floor."));
    t.AddValidationText(itGlassdoor, QString(), sAreaText("glass door", true));
    t.AddValidationText(
        itMisc, QString(),
        QStringLiteral(
            "You have added a Miscellaneous component but set the BTUH of cooling load to 0.  "
            "Please either change the load to a number other than 0 or delete this "
            "component."));
    t.AddValidationText(
        itPeople, QString(),
        QStringLiteral(
            "You have added a People component with the number of people set to 0.  Please "
            "either change the number of people or delete this component."));
    t.AddValidationText(itSkylight, QString(), sAreaText("skylight", false));
    // Walls use their own text rather than sAreaText, asking for length and height instead of
    // length and width.
    t.AddValidationText(
        itWall, QStringLiteral("GrossAreaZero"),
        QStringLiteral(
            "This wall has 0 or less for its area.  You can enter the length and height "
            "and click the 'Plus' key, or just enter the area directly into the blue box.  "
            "Don't forget to click the 'Change' button after fixing the area"));
    t.AddValidationText(
        itWall, QStringLiteral("NetAreaZero"),
        QStringLiteral("After subtracting the area of the doors and windows owned by this wall, we "
                       "are left with a net area of zero or less.  To fix this, either this wall "
                       "needs to be larger or the windows and doors smaller."));
    t.AddValidationText(
        itWall, QStringLiteral("NoTD"),
        QStringLiteral("This partition has no temperature difference, summer or winter.  Please "
                       "enter a temperature difference in step 5, or delete the partition."));
    t.AddValidationText(itWindow, QString(), sAreaText("window", false));
    t.AddValidationText(
        itWindow, QStringLiteral("NoU"),
        QStringLiteral("This window's combination of type, glass and frame has no U-factor in the "
                       "window tables, so its heat loss cannot be calculated.  Please choose "
                       "another frame or glass and click the 'Change' button."));
    // Help texts go into the same object after all the validation texts.
    AddResidentialHelpTexts(t);
    return t;
}

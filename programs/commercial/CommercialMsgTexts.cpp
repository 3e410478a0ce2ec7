/*
 * Builds the commercial program's whole message-line table as one CMsgTexts value. It sets the
 * heading prefixes first, then the validation texts by component type and error key, and finally
 * the generated help texts. sAreaText gives the shared "area of zero or less" wording to five
 * types, which differ only in the noun and the second measure named. The table is returned by
 * value, and main hands a fresh one to the kit it builds.
 */
#include "programs/commercial/CommercialMsgTexts.h"

#include "commercial/calc/CommItemProps.h"
#include "programs/commercial/CommercialHelpTexts.h"

namespace {

// "This <what> has 0 or less for its area.  You can enter the length and <second>..."
QString sAreaText(const char* asWhat, const char* asSecond) {
    // Plain concatenation, so both arguments must be Latin-1 text. For example, ("wall", "height")
    // gives "This wall has 0 or less for its area.  You can enter the length and height and click
    // the 'Plus' key, ...".
    return QStringLiteral("This ") + QLatin1String(asWhat) +
           QStringLiteral(" has 0 or less for its area.  You can enter the length and ") +
           QLatin1String(asSecond) +
           QStringLiteral(" and click the 'Plus' key, or just enter the area directly into the "
                          "blue box.  Don't forget to click the 'Change' button after fixing "
                          "the area");
}

} // namespace

CMsgTexts CommercialMsgTexts() {
    CMsgTexts t;
    // Any type without its own prefix falls back to this one.
    t.SetDefaultAddingPrefix(QStringLiteral("Adding a "));
    // Only these five type codes get "Adding the " in place of "Adding a ".
    for (int32_t type : {ctDesign, ctInfilt, ctJob, ctLights, ctTime})
        t.SetAddingPrefix(type, QStringLiteral("Adding the "));

    // Types whose text depends on the key: a key not listed gives an empty text. The
    // others have one text for every key (an empty key in the table).
    const QString ceilingArea = sAreaText("ceiling", "width");
    // The ceiling shows the same text for two keys, so it is built once and added under both.
    t.AddValidationText(ctCeiling, QStringLiteral("AreaZero"), ceilingArea);
    t.AddValidationText(ctCeiling, QStringLiteral("GrossAreaZero"), ceilingArea);
    t.AddValidationText(
        ctCeiling, QStringLiteral("NetAreaZero"),
        QStringLiteral("After subtracting the area of the skylights owned by this ceiling, we are "
                       "left with a net area of zero or less.  To fix this, either this ceiling "
                       "needs to be larger or the skylights smaller."));
    t.AddValidationText(
        ctCeiling, QStringLiteral("NoTD"),
        QStringLiteral("This ceiling has no temperature difference, summer or winter.  Please "
                       "enter a temperature difference in step 4, or delete the ceiling."));
    t.AddValidationText(
        ctDoor, QStringLiteral("QZero"),
        QStringLiteral("You have added a Door Component with zero doors.  Please select or enter "
                       "a quantity of doors of this type in step 1."));
    t.AddValidationText(
        ctDuct, QStringLiteral("ZeroPCTotal"),
        QStringLiteral("You have added a Duct Component with 0% of the duct located where it "
                       "could have a heat loss or gain.  Please delete this component or correct "
                       "the percentage."));
    t.AddValidationText(ctDuct, QStringLiteral("SupplyOver100PC"),
                        QStringLiteral("The amount of supply duct adds up to over 100%.  Please "
                                       "correct this error and click Change."));
    t.AddValidationText(ctDuct, QStringLiteral("ReturnOver100PC"),
                        QStringLiteral("The amount of return duct adds up to over 100%.  Please "
                                       "correct this error and click Change."));
    // The floor's area text has only the AreaZero key, so a GrossAreaZero finding on a floor gives
    // an empty text.
    t.AddValidationText(ctFloor, QStringLiteral("AreaZero"), sAreaText("floor", "width"));
    t.AddValidationText(
        ctFloor, QStringLiteral("PerimZero"),
        QStringLiteral("You have indicated that this floor is a slab yet you have a perimeter of "
                       "0 outside length.  This can only happen if the space is entirely "
                       "interior.  If it is, ignore the warning or if not, please enter the "
                       "length of the outside perimeter."));
    t.AddValidationText(
        ctFloor, QStringLiteral("NoTD"),
        QStringLiteral("This floor is over an unconditioned space but it has no temperature "
                       "difference, summer or winter.  Please enter a temperature difference in "
                       "step 5, or delete the floor, or choose a different location for the "
                       "floor."));
    // Lights and miscellaneous components have a single key-free text, so every finding of these
    // types shows it.
    t.AddValidationText(ctLights, QString(),
                        QStringLiteral("This Lighting component is not contributing to the load, "
                                       "please check your selections or delete it."));
    t.AddValidationText(ctMisc, QString(),
                        QStringLiteral("This miscellaneous component is not contributing to the "
                                       "load, please check your selections or delete it."));
    // The partition's text has one blank after its first sentence.
    t.AddValidationText(
        ctPartition, QStringLiteral("AreaZero"),
        QStringLiteral("This partition has 0 for its area. You can enter the length and height "
                       "and click the 'Plus' key, or just enter the area directly into the blue "
                       "box.  Don't forget to click the 'Change' button after fixing the area"));
    t.AddValidationText(
        ctPartition, QStringLiteral("NoTD"),
        QStringLiteral("This partition has no temperature difference, summer or winter.  Please "
                       "enter a temperature difference in step 5, or delete the partition."));
    // The people component also has one text for all keys.
    t.AddValidationText(
        ctPeople, QString(),
        QStringLiteral("This People and Ventilation Component has zero people and zero fresh "
                       "air.  If a component does not contribute to the load, there is no need "
                       "to have it.  To correct, either delete it or put some people or fresh air "
                       "in it."));
    // Skylights and windows take the area text under an empty key, so any key gives it.
    t.AddValidationText(ctSkylight, QString(), sAreaText("skylight", "width"));
    // Walls know only GrossAreaZero and NetAreaZero; a wall finding under AreaZero gives an empty
    // text.
    t.AddValidationText(ctWall, QStringLiteral("GrossAreaZero"), sAreaText("wall", "height"));
    t.AddValidationText(
        ctWall, QStringLiteral("NetAreaZero"),
        QStringLiteral("After subtracting the area of the doors and windows owned by this wall, we "
                       "are left with a net area of zero or less.  To fix this, either this wall "
                       "needs to be larger or the windows and doors smaller."));
    t.AddValidationText(ctWindow, QString(), sAreaText("window", "width"));
    // The help texts go in after every validation text, in the loading order of the generated
    // list.
    AddCommercialHelpTexts(t);
    return t;
}

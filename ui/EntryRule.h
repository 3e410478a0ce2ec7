#pragma once
// What a number box may hold: the range of the slot its value is stored in, and the words
// that name the entry when a value is refused. Every number box of a panel whose slot
// cannot hold any number carries its range; the key filter (CCleaner) refuses a key that
// would take the box outside it, and the controller refuses to store a panel whose boxes
// hold text that is not such a value (a value pasted in, a blank where one is required).
// Boxes without a range accept whatever their input kind lets through.

#include <optional>
#include <QString>

namespace plat {
class Container;
class Control;
} // namespace plat

struct EntryRange {
    double dMin = 0;
    double dMax = 0;
    // Names the entry in a sentence: "The summer outdoor temperature".
    QString sName;
    // A blank box is refused rather than read as 0.
    bool bRequired = false;

    // The ranges of the slots a box is stored in.
    static EntryRange Whole16(const QString& asName, bool abSigned, bool abRequired = false);
    static EntryRange Whole32(const QString& asName, bool abSigned = false);
    static EntryRange Single(const QString& asName, bool abSigned = false);
    // A whole number that is read in single precision and stored times aiScale in a 32-bit
    // slot (a volume; a quantity kept in tenths): the largest number whose single-precision
    // value still fits the slot once scaled.
    static EntryRange WholeThroughSingle(const QString& asName, int aiScale = 1);
};

namespace EntryRule {

void SetRange(plat::Control& arBox, const EntryRange& arRange);
std::optional<EntryRange> Range(const plat::Control& arBox);

// The box's text as a number (thousands separators and surrounding blanks allowed);
// nothing when it reads as no number, a blank text among them.
std::optional<double> dValueOf(const QString& asText);

// Why a value does not fit the range, in plain words; empty when it fits.
QString sRefusal(const EntryRange& arRange, double adValue);
// Why a text that is no number of the box's kind cannot go in: it needs a number, or a
// whole number.
QString sKindRefusal(const EntryRange& arRange, bool abWhole);
// Why the text cannot be stored in the box's slot; empty when it can. A blank box reads
// as 0 unless the box requires a value; other text that reads as no number is refused.
QString sTextRefusal(const EntryRange& arRange, const QString& asText);

// The first visible, enabled box of the container (nested containers included) whose
// text cannot be stored; empty when every box's can.
QString sFirstRefusal(const plat::Container& arPanel);

} // namespace EntryRule

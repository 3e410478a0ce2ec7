#pragma once
// Keeps numbers clean on their way into and out of the screen: filters the keys typed
// into entry boxes by the input kind each box carries in its HelpContextID, and every other
// road text takes into a box, which reaches it as a key (TextRoutes.h): a paste, a drop or
// an input method's text goes into a number box only as it could be typed, and a command
// key (Esc, or a key held with Ctrl, Alt, Super or Hyper) never touches a number. It turns Enter in
// a single-line box into a move to the next field, reformats a box when it is left, and formats and
// reads numbers (thousands separators, one trailing blank, never failing on bad text). One instance
// serves the whole run.

#include "ui/IKeyGuard.h"

#include <cstdint>
#include <QString>

namespace plat {
class Control;
}

// Input kinds an entry box carries in its HelpContextID; any other value accepts
// every key.
enum enInputKind : int {
    enInputWhole = 10,         // digits
    enInputSignedWhole = 11,   // digits and a leading minus
    enInputDecimal = 12,       // digits and one decimal point
    enInputSignedDecimal = 13, // digits, one decimal point and a leading minus
};

// The key filter as the main window uses it on its entry boxes and combo boxes.
class IKeyFilter {
public:
    virtual ~IKeyFilter() = default;
    // The key-press filter: aiKeyAscii is set to 0 to drop the key, or left to let it
    // through.
    virtual void CheckKeyPressed(int& aiKeyAscii, plat::Control& arCtl) const = 0;
    // Reformat a box's text in place, on lost focus.
    virtual void FormatCtlAsLng(plat::Control& arCtl, bool abBlankZero) const = 0;
    virtual void FormatCtlAsSng(plat::Control& arCtl, bool abBlankZero) const = 0;
};

class CCleaner : public IKeyFilter {
public:
    // The main window's results guard, made after the filter (the window filters its keys
    // with it) and installed once by start-up; until then the named null lets every key
    // past it.
    void Install(const IKeyGuard& arGuard) { mpGuard = &arGuard; }

    // The key-press filter: aiKeyAscii is set to 0 to drop the key, or left to let it
    // through. Works on text boxes and combo boxes.
    void CheckKeyPressed(int& aiKeyAscii, plat::Control& arCtl) const override;

    // Reformat a text box's or combo box's text in place, on lost focus.
    void FormatCtlAsLng(plat::Control& arCtl, bool abBlankZero) const override;
    void FormatCtlAsSng(plat::Control& arCtl, bool abBlankZero) const override;

    QString sFormatLng(std::int32_t alValue, bool abBlankZero) const;
    QString sFormatSng(float afValue, bool abBlankZero) const;
    QString sFormatSng2Dec(float afValue, bool abBlankZero) const;
    std::int32_t lClng(const QString& asText) const;
    float fCsng(const QString& asText) const;

private:
    int iKeyWhole(int aiKeyAscii, plat::Control& arCtl) const;
    int iKeySignedWhole(int aiKeyAscii, plat::Control& arCtl) const;
    int iKeyDecimal(int aiKeyAscii, plat::Control& arCtl) const;
    int iKeySignedDecimal(int aiKeyAscii, plat::Control& arCtl) const;

    const IKeyGuard* mpGuard = &CNoKeyGuard::rShared();
};

#pragma once
// What Change All does for one component type, as a program's data: the confirmation it
// shows (a first line, the texts the panel's lists show at their current choices, a
// closing sentence; "Change All " and the plural as the title), the whole-number slots
// it copies from the component in view to every other component of the type, and a step
// after each copy (a new name, a recomputed area). A type without a rule has no Change
// All. The controller quotes the lists through the screen half (IItemScreen), which also
// says whether a control is shown.

#include <cstdint>
#include <functional>
#include <QString>
#include <vector>

class CItem;

// One quoted line: a tab, the prefix, the list's selected text.
struct ChangeAllLine {
    QString sListTag;
    QString sPrefix;
    bool bOnlyWhenShown = false; // left out while the panel does not show the list
    QString sLeaveOutText;       // left out when the list shows exactly this ("": never)

    // A list quoted as it stands, after the prefix.
    static ChangeAllLine Quote(const char* asListTag, const char* asPrefix = "") {
        return {QString::fromLatin1(asListTag), QString::fromLatin1(asPrefix), false, QString()};
    }
    // A list quoted only while the panel shows it.
    static ChangeAllLine QuoteShown(const char* asListTag) {
        return {QString::fromLatin1(asListTag), QString(), true, QString()};
    }
};

// What a step after the copy may ask of the controller.
class IChangeAllHost {
public:
    virtual ~IChangeAllHost() = default;
    // Gives the component a new name; its tree node follows, kept unique among its
    // siblings as any new name is.
    virtual void Rename(CItem& arItem, const QString& asName) = 0;
};

struct ChangeAllRule {
    int iType = -1;
    QString sFirstLine;
    std::vector<ChangeAllLine> aLines; // in the order of the message
    QString sClosing;                  // "" when the message ends after the lines
    QString sClosingShownTag;          // when set: the closing only while this is shown
    QString sPlural;                   // the title's word
    std::vector<int16_t> aiSlots;      // the whole-number slots copied, in order
    // Runs for each target after its slots were copied, before its record is written.
    std::function<void(CItem& arTarget, const CItem& arSource, IChangeAllHost& arHost)> fnAfter;
};

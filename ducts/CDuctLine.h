#pragma once
// One line of the duct sizing report: the rooms and outlets a sized duct serves (or the
// note that its airflow was typed), supply or return, material, airflow, speed and size.
// Made by the duct sizing tool from its state at the moment the user adds the duct, then
// never changed; read by the tool's report list and by the duct report.

#include <QString>

#include <vector>

// A checked node of the duct tree, in the order the tree is visited: zone by zone, room by
// room, a room's checked outlets before the room itself.
struct CDuctNodeRef {
    QString sKey;      // "[3]" for a room, "[3] A" for an outlet
    QString sText;     // the node's text, "[3] Kitchen CFM: 120" or "A CFM: 60"
    QString sRoomText; // for an outlet, its room's node text; empty for a room
};

// What the tool shows when a line is made.
struct CDuctLineSource {
    QString sCFM;     // the CFM box's text as it stands
    int lSpeedID = 0; // the selected speed's id
    QString sSize;    // selected texts of the size, material and type lists
    QString sMaterial;
    QString sSorR;
    std::vector<CDuctNodeRef> rChecked;
    bool bLowScreen = false; // the screen class is "Low"
};

class CDuctLine {
public:
    // Fills every field. A typed airflow, and also a line with no checked node (a number
    // pasted into the box marks nothing), is a direct entry: "Direct CFM entry" and a single
    // blank for the rooms, since no rooms can be claimed for it.
    void Constructor(bool abTyped, const CDuctLineSource& arSource);

    const QString& sListBoxLine() const { return msListBoxLine; }
    void sListBoxLine(const QString& asRHS) { msListBoxLine = asRHS; }
    const QString& sRoomsServiced() const { return msRoomsServiced; }
    void sRoomsServiced(const QString& asRHS) { msRoomsServiced = asRHS; }
    const QString& sSorR() const { return msSorR; }
    void sSorR(const QString& asRHS) { msSorR = asRHS; }
    const QString& sMaterial() const { return msMaterial; }
    void sMaterial(const QString& asRHS) { msMaterial = asRHS; }
    const QString& sSpeed() const { return msSpeed; }
    void sSpeed(const QString& asRHS) { msSpeed = asRHS; }
    const QString& sCFM() const { return msCFM; }
    void sCFM(const QString& asRHS) { msCFM = asRHS; }
    const QString& sSize() const { return msSize; }
    void sSize(const QString& asRHS) { msSize = asRHS; }

    // The room name in a room node's text: after the first "]" and its blank, up to the
    // node's own " CFM:" (the last one, so a name holding "CFM:" stays whole).
    static QString ExtractRoomName(const QString& asNodeText);
    // A key without its first "[" and first "]": "[3]" gives "3", "[3] A" gives "3 A".
    static QString StripBrackets(const QString& asKey);

private:
    void BuildListBoxLine(bool abTyped, const CDuctLineSource& arSource);
    void BuildRoomsServiced(bool abTyped, const CDuctLineSource& arSource);

    QString msListBoxLine;
    QString msRoomsServiced;
    QString msSorR;
    QString msMaterial;
    QString msSpeed;
    QString msCFM;
    QString msSize;
};

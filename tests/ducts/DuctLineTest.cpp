/*
 * Checks how a duct line builds its list-box line and its serviced-rooms text from a source. The
 * helpers make node references the way the tests feed them: a room carries its bracketed number
 * and a name-and-CFM text, and an outlet carries its own letter plus its room's text. Constructor
 * takes a typed-airflow flag and the source, and the getters read what it built.
 */
#include "ducts/CDuctLine.h"

#include <gtest/gtest.h>

namespace {

// The key is the bracketed number, e.g. "[1]", and the text is "[1] Kitchen CFM: 900", the form
// ExtractRoomName reads.
CDuctNodeRef Room(int aiNumber, const QString& asName, int aiCFM) {
    const QString sKey = QStringLiteral("[%1]").arg(aiNumber);
    return {sKey,
            sKey + QLatin1Char(' ') + asName + QStringLiteral(" CFM: ") + QString::number(aiCFM),
            {}};
}

// The key extends the room's key, as in "[3] A", and the third member holds the room's text, from
// which the line names the room as "Kitchen-Outlet A".
CDuctNodeRef Outlet(const CDuctNodeRef& arRoom, const QString& asLetter, int aiCFM) {
    return {arRoom.sKey + QLatin1Char(' ') + asLetter,
            asLetter + QStringLiteral(" CFM: ") + QString::number(aiCFM), arRoom.sText};
}

CDuctLineSource Source(std::vector<CDuctNodeRef> arChecked, const QString& asCFM = "1620",
                       const QString& asSize = "28 X 10") {
    CDuctLineSource rSource;
    rSource.sCFM = asCFM;
    rSource.lSpeedID = 900;
    rSource.sSize = asSize;
    rSource.sMaterial = QStringLiteral("Rigid");
    rSource.sSorR = QStringLiteral("Supply");
    rSource.rChecked = std::move(arChecked);
    return rSource;
}

TEST(DuctLine, CheckedRoomsGiveKeysAndNames) {
    CDuctLine rLine;
    rLine.Constructor(false, Source({Room(1, "Kitchen", 900), Room(2, "Den", 720)}));
    // Keys lose their own brackets and share one pair, joined by ", "; CFM, speed and size follow
    // after tabs, and each room name in the serviced-rooms text ends with "||".
    EXPECT_EQ(rLine.sListBoxLine(), "[1, 2]\t1620 CFM at 900 fpm\tSize: 28 X 10");
    EXPECT_EQ(rLine.sRoomsServiced(), "Kitchen||Den||");
    EXPECT_EQ(rLine.sSpeed(), "900");
    EXPECT_EQ(rLine.sSorR(), "Supply");
    EXPECT_EQ(rLine.sMaterial(), "Rigid");
}

TEST(DuctLine, OutletsNameTheirRoom) {
    const CDuctNodeRef rKitchen = Room(3, "Kitchen", 125);
    CDuctLine rLine;
    rLine.Constructor(false, Source({Outlet(rKitchen, "A", 62), Outlet(rKitchen, "B", 62)}, "124"));
    EXPECT_TRUE(rLine.sListBoxLine().startsWith("[3 A, 3 B]\t124 CFM"));
    EXPECT_EQ(rLine.sRoomsServiced(), "Kitchen-Outlet A||Kitchen-Outlet B||");
}

TEST(DuctLine, TypedAirflowAndLinesWithoutCheckedRoomsAreDirectEntries) {
    struct Case {
        bool bTyped;
        std::vector<CDuctNodeRef> rChecked;
    };
    // A typed airflow makes a direct entry even with a room checked, and so does an untyped line
    // with no rooms; each gives a serviced-rooms text of one blank.
    const Case aCases[] = {{true, {}}, {true, {Room(1, "Kitchen", 900)}}, {false, {}}};
    for (const Case& rCase : aCases) {
        CDuctLineSource rSource = Source(rCase.rChecked, "500", "18 X 6");
        rSource.lSpeedID = 700;
        CDuctLine rLine;
        rLine.Constructor(rCase.bTyped, rSource);
        EXPECT_EQ(rLine.sListBoxLine(), "Direct CFM entry\t500 CFM at 700 fpm\tSize: 18 X 6");
        EXPECT_EQ(rLine.sRoomsServiced(), " ");
    }
}

TEST(DuctLine, LongKeyListsAreCutByScreenClassCountingTheOpeningBracket) {
    struct Case {
        int iRooms;
        bool bLow;
        const char* sRoomsPart;
    };
    // The low screen allows 36 characters and the others 46, both counting the opening bracket.
    // With 12 rooms the list reaches 38, so the low screen stops at 11 and adds ", ...]". With 15
    // rooms it reaches 50, so the others stop at 14 and add "...]".
    const Case aCases[] = {
        // "[1, ..., 11" is 34 characters: within the low screen's 36
        {11, true, "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]"},
        {12, true, "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, ...]"},
        {20, true, "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, ...]"},
        // "[1, ..., 14" is 46 characters: exactly the other screens' limit
        {14, false, "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]"},
        {20, false, "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14...]"},
    };
    for (const Case& rCase : aCases) {
        std::vector<CDuctNodeRef> rRooms;
        for (int i = 1; i <= rCase.iRooms; ++i) {
            rRooms.push_back(Room(i, QStringLiteral("Room %1").arg(i), 10));
        }
        CDuctLineSource rSource = Source(rRooms);
        rSource.bLowScreen = rCase.bLow;
        CDuctLine rLine;
        rLine.Constructor(false, rSource);
        EXPECT_EQ(rLine.sListBoxLine().section(QLatin1Char('\t'), 0, 0), rCase.sRoomsPart)
            << rCase.iRooms << (rCase.bLow ? " low" : " other");
    }
}

TEST(DuctLine, RoomNamesHoldingCfmOrBracketsStayWhole) {
    // The name is taken between the first "] " and the last " CFM: ", so "CFM: " or brackets
    // inside a name stay in it.
    EXPECT_EQ(CDuctLine::ExtractRoomName("[3] Room CFM: 1 CFM: 12"), "Room CFM: 1");
    EXPECT_EQ(CDuctLine::ExtractRoomName("[12] Bed [2] CFM: 80"), "Bed [2]");
    EXPECT_EQ(CDuctLine::StripBrackets("[3] A"), "3 A");
    EXPECT_EQ(CDuctLine::StripBrackets("[14]"), "14");
}

} // namespace

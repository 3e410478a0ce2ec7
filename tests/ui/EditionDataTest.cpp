// The per-program and per-type values of the main window, filled for both programs.

#include "model/Edition.h"
#include "programs/commercial/CommercialEdition.h"
#include "programs/residential/ResidentialEdition.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Gathers the type codes from iFirstType through iLastType, both included, whose row has the flag
// chosen by the pointer to member, so one helper can check any bool column of the type table; the
// set comes back empty when no row has the flag.
std::set<int> TypesWhere(const Edition& arEdition, bool EditionTypeRow::*apFlag) {
    std::set<int> types;
    for (int t = arEdition.iFirstType; t <= arEdition.iLastType; ++t) {
        if (arEdition.rTypeRow(t).*apFlag)
            types.insert(t);
    }
    return types;
}

// The types whose Change All is offered: those with a rule.
std::set<int> TypesOfferingChangeAll(const Edition& arEdition) {
    // A type counts as offering Change All exactly when pChangeAllRule gives a rule for it.
    std::set<int> types;
    for (int t = arEdition.iFirstType; t <= arEdition.iLastType; ++t) {
        if (const ChangeAllRule* pRule = arEdition.pChangeAllRule(t)) {
            // The rule must also name the code it was looked up by, so a rule filed under the
            // wrong type fails here, not just in the set comparison.
            EXPECT_EQ(pRule->iType, t);
            types.insert(t);
        }
    }
    return types;
}

// Both programs share the maker line and the version numbers; the residential program starts with
// its splitter at 2460 and has both bars under the tree, while the commercial one starts at 2250
// and has neither.
TEST(EditionData, WindowCaptionsLinksAndLayoutOfBothPrograms) {
    struct Case {
        const Edition& e;
        const char* caption;
        const char* report;
        const char* footer;
        int splitter;
        bool bars;
    };
    const Case cases[] = {
        {ResidentialEdition(), "Quorvent Residential 4.0.70A", "Quorvent Residential 4.0 Report",
         "Quorvent Residential 4.0", 2460, true},
        {CommercialEdition(), "Quorvent Commercial 4.0.70A", "Quorvent Commercial 4.0 Report",
         "Quorvent Commercial 4.0", 2250, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.e.sMainCaption, c.caption);
        EXPECT_EQ(c.e.sReportCaption, c.report);
        EXPECT_EQ(c.e.sReportProgramLine, c.footer);
        EXPECT_EQ(c.e.sReportMakerLine, "by Ostrowand Ltd.");
        EXPECT_EQ(c.e.iSplitterLeft, c.splitter);
        EXPECT_EQ(c.e.bTreeExpanderBar, c.bars);
        EXPECT_EQ(c.e.bRoomMoverBar, c.bars);
        EXPECT_EQ(c.e.iJobButton, c.e.codes.iJob);
        // The three number fields alone must read 4.0.70; the "A" seen in the main captions is not
        // part of them.
        EXPECT_EQ(QStringLiteral("%1.%2.%3")
                      .arg(c.e.iVersionMajor)
                      .arg(c.e.iVersionMinor)
                      .arg(c.e.iVersionRevision),
                  "4.0.70");
        // Every maker, help, video, reader and contact text must be filled in for both programs.
        for (const QString& s : {c.e.sMakerName, c.e.sMakerURL, c.e.sHelpSiteURL, c.e.sVideoURL,
                                 c.e.sReaderURL, c.e.sContactLines, c.e.sDisclaimer})
            EXPECT_FALSE(s.isEmpty());
    }
}

TEST(EditionData, WhichTypesMoveExpandAndOfferChangeAll) {
    const Edition& r = ResidentialEdition();
    const EditionTypeCodes& rc = r.codes;
    // In the residential program only rooms and zones can be moved.
    EXPECT_EQ(TypesWhere(r, &EditionTypeRow::bMoves), (std::set<int>{rc.iRoom, rc.iZone}));
    EXPECT_EQ(TypesOfferingChangeAll(r),
              (std::set<int>{rc.iCeiling, rc.iDoor, rc.iDuct, rc.iFireplace, rc.iFloor,
                             rc.iGlassdoor, rc.iSkylight, rc.iWall, rc.iWindow}));
    struct Level {
        int iType;
        int iLevel;
    };
    // The expander level goes one deeper for each step down the ownership chain: job 0, zone 1,
    // room 2, and both wall and window 3.
    for (const Level l : {Level{rc.iJob, 0}, Level{rc.iZone, 1}, Level{rc.iRoom, 2},
                          Level{rc.iWall, 3}, Level{rc.iWindow, 3}})
        EXPECT_EQ(r.rTypeRow(l.iType).iExpanderLevel, l.iLevel) << l.iType;

    const Edition& c = CommercialEdition();
    const EditionTypeCodes& cc = c.codes;
    // No commercial type can be moved.
    EXPECT_TRUE(TypesWhere(c, &EditionTypeRow::bMoves).empty());
    EXPECT_EQ(TypesOfferingChangeAll(c),
              (std::set<int>{cc.iCeiling, cc.iDoor, cc.iFloor, cc.iPartition, cc.iSkylight,
                             cc.iWall, cc.iWindow}));
    // A code without a row reads as an empty row.
    EXPECT_EQ(c.pChangeAllRule(15), nullptr);
    // Codes outside the table, such as -1 and 99, give an empty row instead of failing, and code
    // 15 has no commercial Change All rule.
    EXPECT_FALSE(c.rTypeRow(-1).bMoves);
    EXPECT_FALSE(r.rTypeRow(99).bMoves);
}

// The per-type rules shared code reads by row: node images by ownership, the single
// types under an owner, the panels' closer rows, the compass centre.
TEST(EditionData, TypeRulesOfBothPrograms) {
    const Edition& r = ResidentialEdition();
    const EditionTypeCodes& rc = r.codes;
    const Edition& c = CommercialEdition();
    const EditionTypeCodes& cc = c.codes;
    for (const Edition* e : {&r, &c}) {
        SCOPED_TRACE(e->sProgramName.toStdString());
        // A type owns others exactly when the ownership tree gives it children.
        std::set<int> owners;
        // For each node, the entry whose sKey matches the node's sOwnerKey is its owner; that
        // owner's type goes into the set. A node whose owner key matches no entry adds nothing.
        for (const EditionOwnedType& node : e->aOwnershipTree) {
            for (const EditionOwnedType& owner : e->aOwnershipTree) {
                if (owner.sKey == node.sOwnerKey)
                    owners.insert(owner.iType);
            }
        }
        // The bOwnsOthers column must agree with the owners found in the ownership tree.
        EXPECT_EQ(TypesWhere(*e, &EditionTypeRow::bOwnsOthers), owners);
        // A type single under an owner is single, and that owner owns it.
        for (int t = e->iFirstType; t <= e->iLastType; ++t) {
            const int iOwner = e->rTypeRow(t).iSingleUnder;
            // A negative iSingleUnder means the type is not held singly under any owner.
            if (iOwner < 0)
                continue;
            EXPECT_TRUE(e->rTypeRow(t).bSingle) << t;
            EXPECT_TRUE(e->rTypeRow(iOwner).bOwnsOthers) << t;
        }
        // Ceiling and Floor panels stand closer on a low window; only a skylight faces up.
        for (int t = e->iFirstType; t <= e->iLastType; ++t) {
            // Only ceilings (7800) and floors (7300) have a small-gap height; every other type
            // must read 0.
            const int iBelow = t == e->codes.iCeiling ? 7800 : t == e->codes.iFloor ? 7300 : 0;
            EXPECT_EQ(e->rTypeRow(t).iSmallGapBelowHeight, iBelow) << t;
            EXPECT_EQ(e->AreaWidget(t).bFacesUp, t == e->codes.iSkylight) << t;
        }
    }
    // In the residential program a duct is single under a zone and people are single under a room.
    EXPECT_EQ(r.rTypeRow(rc.iDuct).iSingleUnder, rc.iZone);
    EXPECT_EQ(r.rTypeRow(rc.iPeople).iSingleUnder, rc.iRoom);
    EXPECT_EQ(TypesWhere(r, &EditionTypeRow::bOwnsOthers),
              (std::set<int>{rc.iCeiling, rc.iJob, rc.iRoom, rc.iWall, rc.iZone}));
    EXPECT_EQ(TypesWhere(c, &EditionTypeRow::bOwnsOthers),
              (std::set<int>{cc.iCeiling, cc.iJob, cc.iWall}));
    // No commercial type is single under an owner.
    for (int t = c.iFirstType; t <= c.iLastType; ++t)
        EXPECT_EQ(c.rTypeRow(t).iSingleUnder, -1) << t;
}

} // namespace

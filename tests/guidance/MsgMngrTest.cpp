// The message manager: keyed validation findings, what the message line shows.

#include "calc/CalcFixture.h"
#include "guidance/CMsgMngr.h"
#include "guidance/FakeMessageLine.h"
#include "programs/residential/ResidentialMsgTexts.h"

#include <QStringList>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Exercises the message manager against a small model built by the calculation fixture: a job, its
// design conditions, a zone, a room and one north wall of area 100. The calculation raises and
// removes findings through HaveError and RemoveError, each one keyed by message key and component
// id. Findings are ordered by the last HaveError argument, then by when they were raised. The
// manager then writes the message line for whichever component the installed callback reports in
// view, showing that component's finding, or else a help text found from the control tag, template
// prefix and type caption.
class MsgMngrTest : public CalcFixture {
protected:
    MsgMngrTest() : CalcFixture(mMsgs) {
        // The in-view callback reads mpInView on every call, so tests change what the line
        // describes by assigning it. Until then no component is in view.
        mMsgs.Install({.rLine = mLine, .inView = [this] { return mpInView; }});
        AddJob();
        AddDesign(95, 75, 0, 70);
        mZone = Add(itZone, "Zone", mJob);
        mRoom = Add(itRoom, "Room", mZone);
        mWall = Add(itWall, "North wall", mRoom);
        SetIds(*mWall, {1, 3, 1, dirN});
        SetArea(*mWall, 100.0f);
    }
    // Calculation first, then the error check, which raises or removes findings based on that
    // calculation.
    void Recheck() {
        mCalc.CalcBldgHLHG();
        mCalc.ErrorCheckBldg();
    }
    // Key of the finding the manager would show for the component, or an empty string when there
    // is none.
    QString ShownKey(const rItem& arItem) {
        auto r = mMsgs.rErrorOf(*arItem);
        return r ? r->sMsgKey : QString();
    }

    CMsgMngr mMsgs{ResidentialMsgTexts()};
    FakeMessageLine mLine;
    CItem* mpInView = nullptr;
    rItem mZone, mRoom, mWall;
};

TEST_F(MsgMngrTest, ClearingOneFindingKeepsAnotherOfTheSamePriority) {
    mWall->SetiProps(0, 9); // partition without differences
    SetArea(*mWall, 0.0f);
    Recheck();
    // Zero area on this partition raises three findings at once.
    EXPECT_EQ(mMsgs.FindingsOf(*mWall).size(), 3u);
    EXPECT_EQ(ShownKey(mWall), "GrossAreaZero"); // priority 0, raised first
    SetArea(*mWall, 100.0f);
    Recheck();
    // The partition still has no temperature difference: its error stays on the line.
    EXPECT_EQ(ShownKey(mWall), "NoTD");
    EXPECT_TRUE(mWall->bHasError());
    // After this change the check raises nothing for the wall, so no key is shown.
    mWall->SetiProps(4, 10);
    Recheck();
    EXPECT_EQ(ShownKey(mWall), "");
}

TEST_F(MsgMngrTest, FindingsShowInPriorityOrder) {
    SetArea(*mWall, 0.0f);
    Recheck();
    EXPECT_EQ(ShownKey(mWall), "GrossAreaZero");
    // The gross area comes back but openings fill it: only the net finding stands.
    SetArea(*mWall, 10.0f);
    // The wall is 10 and its window is 10. The gross area is no longer zero, but the net is 10 −
    // 10 = 0, so the net finding replaces the gross one.
    SetArea(*Add(itWindow, "Window", mWall), 10.0f);
    Recheck();
    EXPECT_EQ(ShownKey(mWall), "NetAreaZero");
    EXPECT_EQ(mMsgs.rErrorOf(*mWall)->sStoredMsg(),
              "After subtracting the area of the doors and windows owned by this wall, we are "
              "left with a net area of zero or less.  To fix this, either this wall needs to be "
              "larger or the windows and doors smaller.");
}

TEST_F(MsgMngrTest, RaisingAStandingFindingKeepsTheFirst) {
    mMsgs.HaveError("AreaZero", *mWall, 1, 0);
    // The same key on the same component with other values is ignored, so the stored finding keeps
    // its first value of 1.
    mMsgs.HaveError("AreaZero", *mWall, 2, 1);
    ASSERT_EQ(mMsgs.FindingsOf(*mWall).size(), 1u);
    EXPECT_EQ(mMsgs.rErrorOf(*mWall)->enErrorMsg, 1);
    mMsgs.RemoveError("NoTD", *mWall, 0); // not stored: nothing happens
    EXPECT_EQ(mMsgs.FindingsOf(*mWall).size(), 1u);
    // Removing the only finding leaves nothing to show, so rErrorOf returns null.
    mMsgs.RemoveError("AreaZero", *mWall, 0);
    EXPECT_EQ(mMsgs.rErrorOf(*mWall), nullptr);
}

TEST_F(MsgMngrTest, FindingsBelongToTheirComponent) {
    auto other = Add(itWall, "South wall", mRoom);
    // Findings are kept per component. The other wall sees none, and a removal on it does not
    // touch this wall's finding.
    mMsgs.HaveError("GrossAreaZero", *mWall, 1, 0);
    EXPECT_EQ(mMsgs.rErrorOf(*other), nullptr);
    mMsgs.RemoveError("GrossAreaZero", *other, 0);
    EXPECT_NE(mMsgs.rErrorOf(*mWall), nullptr);
}

// A component's findings are found by its id whatever the letter case, in the order raised
// within a priority, a finding raised again after its removal last; clearing one
// component's findings leaves another's.
TEST_F(MsgMngrTest, FindingsFollowTheirRaisingRemovalAndClearing) {
    auto other = Add(itWall, "South wall", mRoom);
    const auto keys = [this](const rItem& arItem) {
        QStringList asKeys;
        for (const auto& rMsg : mMsgs.FindingsOf(*arItem))
            asKeys << rMsg->sMsgKey;
        return asKeys;
    };
    for (const char* sKey : {"A", "B", "C"})
        mMsgs.HaveError(sKey, *mWall, 1, 1);
    // Priority 0 goes ahead of the three raised earlier at priority 1, whatever the raising order.
    mMsgs.HaveError("Z", *mWall, 1, 0);
    mMsgs.HaveError("A", *other, 1, 0);
    EXPECT_EQ(keys(mWall), (QStringList{"Z", "A", "B", "C"}));
    mMsgs.RemoveError("b", *mWall, 0); // keys compare without regard to case
    EXPECT_EQ(keys(mWall), (QStringList{"Z", "A", "C"}));
    // Raised again after its removal, it goes last within priority 1 rather than back to its old
    // place.
    mMsgs.HaveError("B", *mWall, 1, 1);
    EXPECT_EQ(keys(mWall), (QStringList{"Z", "A", "C", "B"}));
    // The same id in other letters names the same component's findings.
    auto rLower = mWall->rCopyConstructor();
    rLower->SetsLUID(mWall->sLUID().toLower());
    EXPECT_EQ(keys(rLower), keys(mWall));
    for (const char* sKey : {"Z", "A", "C", "B"})
        mMsgs.RemoveError(sKey, *mWall, 0);
    EXPECT_TRUE(keys(mWall).isEmpty());
    mMsgs.HaveError("A", *mWall, 1, 0);
    // Clearing through the lower-case copy removes the original wall's findings and only those;
    // the other wall keeps its A.
    mMsgs.ClearFindingsOf(*rLower);
    EXPECT_TRUE(keys(mWall).isEmpty());
    EXPECT_EQ(keys(other), QStringList{"A"});
}

struct TextCase {
    int iType;
    const char* sKey;
    const char* sStart;
    const char* sEnd;
};

// Parameterised on TextCase, reusing the whole fixture, model and line included.
class ValidationTextTest : public MsgMngrTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ValidationTextTest, TextByTypeAndKey) {
    const TextCase& c = GetParam();
    // A fresh component of the case's type with a fixed id, so only the type and key decide its
    // text.
    auto item = mModel.rNewItem(c.iType, QStringLiteral("fixed"));
    item->SetsLUID(QStringLiteral("TX0000000001"));
    mMsgs.HaveError(QLatin1String(c.sKey), *item, 1, 0);
    const QString sText = mMsgs.rErrorOf(*item)->sStoredMsg();
    // An empty expected start marks a type and key that have no text. The finding is still stored,
    // but its message is empty.
    if (*c.sStart == '\0') {
        EXPECT_TRUE(sText.isEmpty()) << sText.toStdString(); // no text for this type and key
        return;
    }
    EXPECT_TRUE(sText.startsWith(QLatin1String(c.sStart))) << sText.toStdString();
    EXPECT_TRUE(sText.endsWith(QLatin1String(c.sEnd))) << sText.toStdString();
}

// Doors, windows, glass doors, skylights, floors, ceilings, walls, misc and people each have
// texts. A window gets its area text for a key it was never given, while a room and a wall with
// AreaZero get none, since the wall's area text sits under GrossAreaZero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValidationTextTest,
    ::testing::Values(
        TextCase{itDoor, "AreaZero",
                 "This door has 0 or less for its area.  You can enter the "
                 "length and width and click the 'Plus' key",
                 "after fixing the area."},
        TextCase{itWindow, "AnyKey", "This window has 0 or less", "after fixing the area"},
        TextCase{itGlassdoor, "AreaZero", "This glass door has 0", "fixing the area."},
        TextCase{itSkylight, "AreaZero", "This skylight has 0", "fixing the area"},
        TextCase{itFloor, "AreaZero", "This floor has 0", "fixing the area"},
        TextCase{itFloor, "PerimZero", "You have indicated that this floor is a slab",
                 "please enter the length of the outside perimeter."},
        TextCase{itFloor, "NoTD", "This floor is over an unconditioned space",
                 "choose a different location for the floor."},
        TextCase{itCeiling, "GrossAreaZero", "This ceiling has 0", "fixing the area"},
        TextCase{itCeiling, "NetAreaZero", "After subtracting the area of the skylights",
                 "or the skylights smaller."},
        TextCase{itWall, "GrossAreaZero",
                 "This wall has 0 or less for its area.  You can enter the length and height",
                 "fixing the area"},
        TextCase{itWall, "NoTD",
                 "This partition has no temperature difference, summer or "
                 "winter.  Please enter",
                 "or delete the partition."},
        TextCase{itMisc, "MiscZero", "You have added a Miscellaneous component",
                 "or delete this component."},
        TextCase{itPeople, "PeopleZero", "You have added a People component",
                 "or delete this component."},
        TextCase{itRoom, "AreaZero", "", ""}, TextCase{itWall, "AreaZero", "", ""}));

TEST_F(MsgMngrTest, LineShowsTheErrorOfTheComponentInView) {
    SetArea(*mWall, 0.0f);
    Recheck();
    mpInView = mWall.get();
    // Blanks around the tag are trimmed before it is stored.
    mMsgs.SetsCtrlTag("  LstWallType ");
    EXPECT_EQ(mMsgs.sCtrlTag(), "LstWallType");
    EXPECT_EQ(mLine.msHeading, "North wall Error:");
    EXPECT_EQ(mLine.mlRGB, CMsgMngr::kRed);
    // Blanks as wide as the heading and two more, then the text.
    const QString sPad(QString("North wall Error:").size() + 2, QLatin1Char(' '));
    EXPECT_TRUE(mLine.msText.startsWith(sPad + "This wall has 0"));
    mMsgs.SetsCtrlTag("Tree"); // every control, the tree included, shows the error
    EXPECT_EQ(mLine.msHeading, "North wall Error:");

    SetArea(*mWall, 100.0f);
    Recheck();
    mMsgs.SetsCtrlTag("LstWallType");
    // Without a finding, the heading is just the name, in blue, and the text is the help text for
    // the tag.
    EXPECT_EQ(mLine.msHeading, "North wall");
    EXPECT_EQ(mLine.mlRGB, CMsgMngr::kBlue);
    EXPECT_TRUE(mLine.msText.endsWith(mMsgs.rHelpText("LstWallType")->sStoredMsg()));
}

// A line whose blanks are not whole pixels wide (or have no width at all), with a heading
// of a given width: the padding is the fewest blanks at least as wide as the heading and
// two blanks, as adding blanks one at a time until they are finds, and never more than
// 1000 blanks.
class UnevenLine : public FakeMessageLine {
public:
    // The heading width is fixed, and text width is chars × tenths / 10 in integer arithmetic, so
    // a blank can count as a fraction of a unit. Three blanks at 37 tenths measure 111 / 10 = 11.
    UnevenLine(int32_t alTenthsPerBlank, int32_t alHeading)
        : mlTenths(alTenthsPerBlank), mlHeading(alHeading) {}
    int32_t lHeadingWidth() const override { return mlHeading; }
    int32_t lTextWidth(const QString& asText) const override {
        return static_cast<int32_t>(asText.size()) * mlTenths / 10;
    }
    // The count of leading blanks of the text.
    int iPad() const {
        int n = 0;
        while (n < msText.size() && msText[n] == QLatin1Char(' '))
            ++n;
        return n;
    }

private:
    int32_t mlTenths, mlHeading;
};

TEST_F(MsgMngrTest, PaddingIsTheFewestBlanksAsWideAsTheHeading) {
    SetArea(*mWall, 0.0f);
    Recheck();
    mpInView = mWall.get();
    for (const auto& [lTenths, lHeading] : std::vector<std::pair<int32_t, int32_t>>{{37, 0},
                                                                                    {37, 1},
                                                                                    {37, 100},
                                                                                    {37, 111},
                                                                                    {35, 97},
                                                                                    {10, 3},
                                                                                    {1, 5},
                                                                                    {91, 900},
                                                                                    {0, 50},
                                                                                    {3, 400}}) {
        UnevenLine line(lTenths, lHeading);
        mMsgs.SetActiveLine(&line);
        mMsgs.DisplayMsg();
        // The target is the heading plus two blanks. With 37 tenths and heading 100 the target is
        // 100 + 74 / 10 = 107; 29 blanks (1073 / 10 = 107) are the fewest that reach it, since 28
        // give only 103.
        const int32_t lTarget = lHeading + line.lTextWidth(QStringLiteral("  "));
        int iExpected = 0;
        // Zero-width blanks ({0, 50}) or a target out of reach ({3, 400} would need 1334 blanks)
        // stop at 1000.
        while (line.lTextWidth(QString(iExpected, QLatin1Char(' '))) < lTarget && iExpected < 1000)
            ++iExpected;
        EXPECT_EQ(line.iPad(), iExpected) << lTenths << " tenths, heading " << lHeading;
        // After the padding, the text is the stored message unchanged.
        EXPECT_EQ(line.msText.mid(line.iPad()), mMsgs.rErrorOf(*mWall)->sStoredMsg());
    }
    // Puts the fixture's line back, because the last UnevenLine was destroyed when the loop ended
    // and the manager would otherwise still point at it.
    mMsgs.SetActiveLine(&mLine);
}

TEST_F(MsgMngrTest, WarningHeadingIsMagenta) {
    auto floor = Add(itFloor, "Slab", mRoom);
    // These ids and this area give the slab a warning rather than an error.
    SetIds(*floor, {6, 3, 8});
    SetArea(*floor, 100.0f);
    Recheck();
    mpInView = floor.get();
    mMsgs.DisplayMsg();
    EXPECT_EQ(mLine.msHeading, "Slab Warning:");
    EXPECT_EQ(mLine.mlRGB, CMsgMngr::kMagenta);
}

// Keys built from the tag, the template prefix and the type's button caption, looked up in
// the program's catalogue.
TEST_F(MsgMngrTest, HelpTextKeys) {
    auto tmpl = mModel.rNewItem(itWall, QStringLiteral("fixed"));
    tmpl->SetsLUID(QStringLiteral("DefaultObj"));
    tmpl->SetbIsDefault(true);
    mpInView = tmpl.get();
    mMsgs.SetsCtrlTag("area");
    // The template key is "default", then the type's button caption "Wall", then the tag "area".
    // The catalogue row "defaultwallarea" is found because lookup ignores case.
    EXPECT_EQ(mMsgs.sHelpTextKey(*tmpl), "defaultWallarea");
    EXPECT_TRUE(mLine.msText.endsWith(mMsgs.rHelpText("defaultwallarea")->sStoredMsg()));
    // A template's heading is the adding prefix followed by the caption.
    EXPECT_EQ(mLine.msHeading, "Adding a Wall");
    mMsgs.SetsCtrlTag("");
    // An empty tag leaves the key as "default" plus the caption, which is the component's general
    // text.
    EXPECT_TRUE(mLine.msText.endsWith(mMsgs.rHelpText("defaultwall")->sStoredMsg()));
    mMsgs.SetsCtrlTag("AREA"); // the test for "area" respects case
    // Only the exact tag "area" brings in the caption, so "AREA" makes "defaultAREA". The
    // catalogue lacks that key, so heading and text are both blank.
    EXPECT_EQ(mMsgs.sHelpTextKey(*tmpl), "defaultAREA");
    EXPECT_EQ(mLine.msHeading, "");
    EXPECT_EQ(mLine.msText, "");
    mMsgs.SetsCtrlTag("NoSuchTag"); // a tag the catalogue lacks blanks the line
    EXPECT_EQ(mLine.msHeading + mLine.msText, "");

    auto glass = Add(itGlassdoor, "GD1", mWall);
    mpInView = glass.get();
    mMsgs.SetsCtrlTag("area");
    // A component that is not a template gets no prefix. Its caption "Glass Door" plus "area"
    // finds the "Glass doorArea" row, and its heading is the component's own name.
    EXPECT_EQ(mMsgs.sHelpTextKey(*glass), "Glass Doorarea");
    EXPECT_TRUE(mLine.msText.endsWith(mMsgs.rHelpText("Glass doorArea")->sStoredMsg()));
    EXPECT_EQ(mLine.msHeading, "GD1");
}

TEST_F(MsgMngrTest, TemplateHelpTextsAndTheirHeadings) {
    auto design = mModel.rNewItem(itDesign, QStringLiteral("fixed"));
    design->SetbIsDefault(true);
    mpInView = design.get();
    mMsgs.SetsCtrlTag("DesGrains");
    // A catalogue row with its own heading takes the place of the template's adding heading.
    EXPECT_EQ(mLine.msHeading, "Grains of moisture - source of confusion");
    EXPECT_TRUE(mLine.msText.endsWith("the absolute outside grains per pound."));
    mMsgs.SetsCtrlTag("AreaLbl");
    EXPECT_EQ(mLine.msHeading, "Tip:");

    auto infilt = mModel.rNewItem(itInfilt, QStringLiteral("fixed"));
    infilt->SetbIsDefault(true);
    mpInView = infilt.get();
    mMsgs.SetsCtrlTag("InfiltActualACH"); // no template twin: a blank line
    EXPECT_EQ(mLine.msHeading + mLine.msText, "");
    mMsgs.SetsCtrlTag("LstInfiltTightness");
    // This row has no heading, so the template heading applies.
    EXPECT_EQ(mLine.msHeading, "Adding the Infiltration");
}

TEST_F(MsgMngrTest, TemplateHeadings) {
    auto design = mModel.rNewItem(itDesign, QStringLiteral("fixed"));
    design->SetbIsDefault(true);
    CMessage help;
    uint32_t lRGB = 0;
    // With an empty message heading, a template gets the adding prefix and caption, and the colour
    // output is set to blue.
    EXPECT_EQ(mMsgs.sHeadingOf(help, design.get(), lRGB), "Adding the Design Conditions");
    EXPECT_EQ(lRGB, CMsgMngr::kBlue);
    help.SetsHeading("What's Next?");
    // A heading set on the message wins over the template heading.
    EXPECT_EQ(mMsgs.sHeadingOf(help, design.get(), lRGB), "What's Next?");
}

// Another program brings its own table: the manager shows what the table holds, with no
// residential text left behind.
TEST_F(MsgMngrTest, TextsAndHeadingWordsComeFromTheProgramsTable) {
    CMsgTexts texts;
    // The default prefix covers every type that has no prefix of its own; here only wall has one.
    texts.SetDefaultAddingPrefix(QStringLiteral("Adding an "));
    texts.SetAddingPrefix(itWall, QStringLiteral("Adding one "));
    texts.AddValidationText(itWall, QStringLiteral("GrossAreaZero"), QStringLiteral("Wall area."));
    // An empty key registers the door text for any key, as the door's AreaZero case below shows.
    texts.AddValidationText(itDoor, QString(), QStringLiteral("Door, any key."));
    CMsgMngr other(texts);
    const std::tuple<int, const char*, const char*> cases[] = {
        {itWall, "GrossAreaZero", "Wall area."},
        {itWall, "NoTD", ""}, // the residential partition text is not there
        {itDoor, "AreaZero", "Door, any key."},
        {itWindow, "AreaZero", ""}};
    for (const auto& [type, key, text] : cases) {
        auto item = mModel.rNewItem(type, QStringLiteral("fixed"));
        // The id is "TX" plus the type padded to ten digits, so each case's component has its own
        // id.
        item->SetsLUID(QStringLiteral("TX%1").arg(type, 10, 10, QLatin1Char('0')));
        other.HaveError(QLatin1String(key), *item, 1, 0);
        EXPECT_EQ(other.rErrorOf(*item)->sStoredMsg(), QLatin1String(text)) << key;
        // Removed again so each case leaves the manager with no findings.
        other.RemoveError(QLatin1String(key), *item, 0);
    }
    CMessage help;
    uint32_t lRGB = 0;
    for (const auto& [type, heading] : {std::pair{itWall, "Adding one Wall"},
                                        std::pair{itDesign, "Adding an Design Conditions"}}) {
        auto item = mModel.rNewItem(type, QStringLiteral("fixed"));
        item->SetbIsDefault(true);
        // Prefix and caption are joined as they stand, so the design conditions read "Adding an
        // Design Conditions" under the default prefix.
        EXPECT_EQ(other.sHeadingOf(help, item.get(), lRGB), heading);
    }
}

TEST_F(MsgMngrTest, TreeShowsGuidance) {
    // Installs again, this time with a guidance callback that builds a new message on each call.
    mMsgs.Install({.rLine = mLine,
                   .inView = [this] { return mpInView; },
                   .guidance =
                       [] {
                           auto r = std::make_shared<CMessage>();
                           r->SetsHeading("What's Next?");
                           r->SetsMsg("Add a room.");
                           return r;
                       }});
    mpInView = mZone.get();
    // The zone has no finding, so with the tree tag the line shows the guidance message, both
    // heading and text.
    mMsgs.SetsCtrlTag("Tree");
    EXPECT_EQ(mLine.msHeading, "What's Next?");
    EXPECT_TRUE(mLine.msText.endsWith("Add a room."));
}

} // namespace

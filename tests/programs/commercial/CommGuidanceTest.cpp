// The commercial "What's Next?" guidance: the text by type and template, the names it
// reads from the tree, and the reminder of the missing Design Conditions and Time of
// Peak Load components on the Floor and Infiltration texts.

#include "commercial/app/CommercialGuidance.h"
#include "CommLineFixture.h"

#include <gtest/gtest.h>

namespace {

class CommGuidance : public CommLineFixture {
protected:
    // Installs the line and two callbacks into mMsgs. Both lambdas capture this and read mpInView
    // only when called, so each later Show changes what they return without installing again. When
    // nothing is in view, the guidance callback hands back nullptr instead of building inputs.
    CommGuidance() {
        mMsgs.Install({.rLine = mLine,
                       .inView = [this] { return mpInView; },
                       .guidance =
                           [this] {
                               // The inputs are built from the item in view together with the
                               // model and the tree, so the text can use names taken from tree
                               // nodes as well as the item's own type and template flag.
                               return mpInView ? rCommGuidanceMsg(CommGuidanceInputsFor(
                                                     *mpInView, mModel, mTree))
                                               : nullptr;
                           }});
    }
    // Only the job is added here, so each test chooses whether the Design Conditions and Time of
    // Peak Load components exist; that choice decides which reminder, if any, is appended.
    void SetUp() override { AddJob(); }
    // Makes a new item of the type and flags it as a default, so the guidance treats it as a
    // template rather than a component.
    rItem Template(int aiType) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("fixed"));
        r->SetbIsDefault(true);
        return r;
    }
};

// Design Conditions is present but Time of Peak Load is not, so only the Time of Peak Load
// sentence should be appended.
TEST_F(CommGuidance, FloorTemplateWithoutTimeOfPeakLoadRemindsOfIt) {
    AddDesign();
    Show(Template(ctFloor), "Tree");
    EXPECT_EQ(mLine.msHeading, "What's Next?");
    EXPECT_EQ(mLine.mlRGB, CMsgMngr::kBlue);
    const QString text = mLine.sTrimmedText();
    EXPECT_TRUE(text.startsWith("The program can help you figure out people loads and other "
                                "loads after you put in the floor component.  "))
        << text.toStdString();
    // The reminder follows the floor text's last words after two spaces, so the check on the end
    // also pins the joining spaces.
    EXPECT_TRUE(text.endsWith("near the beginning  Don't forget to add a Time of Peak Load "
                              "component."))
        << text.toStdString();
}

TEST_F(CommGuidance, TheReminderNamesWhatIsMissing) {
    struct Case {
        bool bDesign, bTime;
        const char* sReminder;
    };
    // One row for each of the four combinations; when both components exist the reminder is empty.
    const Case cases[] = {
        {true, true, ""},
        {false, true, "  Don't forget to add a Design Conditions component."},
        {true, false, "  Don't forget to add a Time of Peak Load component."},
        {false, false, "  Don't forget to add Design Conditions and Time of Peak Load components."},
    };
    for (const Case& c : cases) {
        CommGuidanceInputs in;
        in.bHasDesign = c.bDesign;
        in.bHasTime = c.bTime;
        EXPECT_EQ(sCommGuidanceReminder(in), c.sReminder);
        // Only the Floor and Infiltration texts carry it, template or component.
        for (int type = ctCeiling; type <= ctWindow; ++type) {
            // Every type from ctCeiling to ctWindow is tried both as a template and as a
            // component, so a reminder attached to only one of the two forms would be caught.
            for (bool isDefault : {true, false}) {
                in.iType = type;
                in.bIsDefault = isDefault;
                const QString text = sCommGuidanceText(in);
                SCOPED_TRACE(
                    QStringLiteral("type %1 template %2").arg(type).arg(isDefault).toStdString());
                EXPECT_FALSE(text.isEmpty());
                const bool carries = type == ctFloor || type == ctInfilt;
                // Skipped for the empty reminder, because every string ends with an empty string.
                // Without this guard, types that carry no reminder would compare true against
                // false and fail.
                if (*c.sReminder) {
                    EXPECT_EQ(text.endsWith(QLatin1String(c.sReminder)), carries);
                }
                // This holds in all four cases. For example, a wall text must never contain the
                // reminder phrase, even when both components are missing.
                EXPECT_FALSE(text.contains("Don't forget to add") && !carries);
            }
        }
    }
}

TEST_F(CommGuidance, WallAndFloorComponentsNameTheJobNode) {
    // The node's text is changed but the item is not, so the expected sentence proves the guidance
    // reads the job's name from the tree.
    mTree.Item(mJob->sLUID()).SetText("Main Street Store");
    auto wall = Add(ctWall, "East wall", mJob);
    // The selection is set before Show because the guidance callback reads the tree's current
    // state when the line is refreshed.
    mTree.SetSelectedItem(&mTree.Item(wall->sLUID()));
    Show(wall, "Tree");
    EXPECT_EQ(mLine.sTrimmedText(),
              "You have the East wall selected. You can add Window and Door Components to this "
              "Wall.  If there are no more, you can select Main Street Store in the Tree and add "
              "some other components.");

    // Both components are added first so the floor text ends without a reminder and can be
    // compared whole.
    AddDesign();
    AddTime();
    auto floor = Add(ctFloor, "Floor", mJob);
    Show(floor, "Tree");
    EXPECT_EQ(mLine.sTrimmedText(),
              "Floors do not 'own' anything, so there is nothing to add to a floor.  To add "
              "another component to this job, select Main Street Store at the top of the Tree "
              "and then click on the button of the component you want to add.");
}

// The owner's name "South wall" appears in the window's text, so the guidance looks past the
// selected window node to its parent.
TEST_F(CommGuidance, WindowComponentNamesTheSelectedNodesParent) {
    auto wall = Add(ctWall, "South wall", mJob);
    auto window = Add(ctWindow, "Window", wall);
    mTree.SetSelectedItem(&mTree.Item(window->sLUID()));
    Show(window, "Tree");
    EXPECT_EQ(mLine.sTrimmedText(),
              "You have a Window owned by the South wall selected. You can add as many windows "
              "as necessary to this wall.  Walls also own Door Components.");
}

// The duct text is identical for a template and a component. The people component's text is the
// template's text with one closing sentence appended, joined by two spaces.
TEST_F(CommGuidance, DuctHasOneTextAndPeopleComponentsAddAClosingSentence) {
    CommGuidanceInputs in;
    in.iType = ctDuct;
    in.bIsDefault = true;
    const QString ductTemplate = sCommGuidanceText(in);
    in.bIsDefault = false;
    EXPECT_EQ(sCommGuidanceText(in), ductTemplate);
    EXPECT_TRUE(ductTemplate.startsWith("Often the duct is in the conditioned space"));

    in.iType = ctPeople;
    in.bIsDefault = true;
    const QString peopleTemplate = sCommGuidanceText(in);
    in.bIsDefault = false;
    EXPECT_EQ(sCommGuidanceText(in),
              peopleTemplate +
                  "  As always, just keep adding components until you are finished the load.");
}

} // namespace

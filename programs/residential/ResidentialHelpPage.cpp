// The residential program's general help page.

#include "programs/residential/ResidentialHelpPage.h"

#include <utility>

namespace {

// The line break used throughout the page: carriage return, then line feed.
const QString kCrLf = QStringLiteral("\r\n");

// Builds the ownership chart text, with indentation growing by five blanks per level. For example,
// {20, "Windows"} becomes twenty spaces, then "Windows", then CR LF.
QString sOwnershipChart() {
    // Each line indented by its depth in the ownership tree, each ended by a line break.
    const std::pair<int, const char*> lines[] = {
        {0, "House owns:"},  {5, "Design Conditions"},
        {5, "Infiltration"}, {5, "Zones own:"},
        {10, "Duct"},        {10, "Rooms own:"},
        {15, "Floors"},      {15, "Walls own"},
        {20, "Windows"},     {20, "Doors"},
        {20, "Glass Doors"}, {15, "Ceilings own"},
        {20, "Skylights"},   {15, "People"},
        {15, "Fireplaces"},  {15, "Misc"},
    };
    // Starts empty and grows by one indented line per chart entry, sixteen in all.
    QString sChart;
    for (const auto& [iBlanks, sLine] : lines)
        sChart += QString(iBlanks, QLatin1Char(' ')) + QLatin1String(sLine) + kCrLf;
    return sChart;
}

// Each label pairs a level string with text: "1" for the single heading first, then alternating
// "2" questions and "3" answers. Answers join string literals and kCrLf with QString's + operator.
// Two CR LF in a row leave a blank line before the chart's introduction. The last answer ends with
// the chart itself, so the page ends with the chart's final CR LF.
std::vector<HelpPageLabel> BuildPage() {
    return {
        {"1", "General Help"},
        {"2", "How Does Help Work?"},
        {"3", "Quorvent provides help at the bottom of the screen as you work.  Whenever you "
              "need help on a specific item, just put the mouse cursor on that item and read "
              "the help on the bottom of your screen."},
        {"2", "Is there a manual available?"},
        {"3", "When you installed the program, an extensive manual was also installed on your "
              "hard drive.  I would suggest that the first thing you do is to print out the "
              "manual.  It has an easy to follow tutorial as well as the background knowledge "
              "you need.  " +
                  kCrLf +
                  "To see the manual, click on 'Complete Instruction Manual' at the top of this "
                  "page, or on View Manual in the menu."},
        {"2", "How Do I Do My Load Calculation?"},
        {"3", "Do your load calculation by adding components to the house.  Quorvent keeps "
              "track of the components that have been added in the 'Tree' on the left hand "
              "side." +
                  kCrLf +
                  "To get started, first add a Job Component.  Each component is owned by "
                  "another component.  When you select (highlight) a component in the Tree, "
                  "take a look at the buttons in the Button Bar.  The enabled buttons are the "
                  "types of components that can be added to the selected component."},
        {"2", "How Do I Know What Component Owns What?"},
        {"3", "It's actually very logical and once you 'get it' you will always remember.  If "
              "you look around in the room you are in right now, you can see that the Windows "
              "and Doors are attached or owned by a specific wall, such as the East Wall.  The "
              "four Walls are owned by the Room.  So are the Ceiling and Floor owned by the "
              "Room. Other things that Rooms can own are People, Fireplaces and Miscellaneous "
              "Components.  Rooms themselves are owned by Zones.  Zones also own Duct "
              "Components.  The Job Component owns Design Conditions, Infiltration and Zones." +
                  kCrLf + kCrLf + "Here is a chart that sets out what is owned by what." + kCrLf +
                  sOwnershipChart()},
    };
}

} // namespace

// Built once on the first call and shared by every caller afterwards.
const std::vector<HelpPageLabel>& ResidentialHelpPage() {
    static const std::vector<HelpPageLabel> page = BuildPage();
    return page;
}

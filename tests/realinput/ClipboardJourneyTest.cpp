// The clipboard in the number boxes of both programs, by real keys and the middle button:
// a stored component's number copied changes nothing, Change keeps it; letters or two
// numbers pasted with Ctrl+V or Shift+Insert leave the box as it was and say why; a number
// pasted replaces the selection and Change stores it; a number cut and pasted back, or
// pasted from the mouse selection, is stored as well.

#include "CommercialJourney.h"
#include "NumberBoxSteps.h"
#include "ResidentialJourney.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "panels/CJobPanel.h"
#include "panels/CPeoplePanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"
#include "support/WhenModalShown.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace realinput {
namespace {

class ResidentialClipboardJourney : public ResidentialJourney {};

TEST_F(ResidentialClipboardJourney, TheClipboardKeysInThePeopleBox) {
    // A job, a zone, a room and 4 people in it.
    StartWithJobZoneRoom(QStringLiteral("Smith"), QStringLiteral("Upstairs"),
                         QStringLiteral("Bedroom"));
    if (HasFatalFailure())
        return;
    const std::shared_ptr<CItem> people = AddPeopleInView(QStringLiteral("4"));
    ASSERT_TRUE(people);
    ASSERT_EQ(people->iProps(0), 4);
    NumberBoxSteps steps = PeopleBoxSteps(people);
    steps.CopyChangesNothing(4);
    steps.PasteRefused(QStringLiteral("12ab"),
                       QStringLiteral("The number of people needs a number."));
    steps.PasteRefused(QStringLiteral("166.5 250"),
                       QStringLiteral("The number of people needs a number."));
    steps.PasteRefused(QStringLiteral("2147483648"),
                       QStringLiteral("The number of people can be at most 2,147,483,647."));
    EXPECT_EQ(people->iProps(0), 4);
    steps.PasteStored("ctrl+v", QStringLiteral("250"), 250);
    steps.PasteStored("shift+Insert", QStringLiteral("6"), 6);
    steps.CutAndPasteBack("ctrl+x", 6);
    steps.CutAndPasteBack("shift+Delete", 6);
    steps.MiddleClickPaste(QStringLiteral("9"), 9);
    SaveScreen(QStringLiteral("clipboard-residential"));
}

class CommercialClipboardJourney : public CommercialJourney {};

TEST_F(CommercialClipboardJourney, TheClipboardKeysInThePeopleBox) {
    OpenNewJob();
    if (HasFatalFailure())
        return;
    AddNamed(ctJob, QStringLiteral("Clinic"));
    if (HasFatalFailure())
        return;
    namespace pe = CommItemProps::People;
    ClickNode(QStringLiteral("Clinic"));
    ShowPanel(ctPeople);
    if (HasFatalFailure())
        return;
    plat::TextBox& box = *C().people.txtPeople;
    TypeInto(box.Widget(), QStringLiteral("25"));
    const int iBefore = tree().Count();
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    std::shared_ptr<CItem> people;
    for (const auto& r : mpProgram->rModel().rAppWide().rBldg())
        if (r->iType() == ctPeople)
            people = r;
    ASSERT_TRUE(people);
    ASSERT_EQ(people->iProps(pe::iQuantity), 25);
    ClickNode(tree().Item(people->sLUID()).Text());
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == people; }));

    NumberBoxSteps steps(
        static_cast<QLineEdit*>(box.Widget()), Acd(1),
        [&] { return people->iProps(pe::iQuantity); }, [&] { return box.Text(); });
    steps.CopyChangesNothing(25);
    steps.PasteRefused(QStringLiteral("abc"),
                       QStringLiteral("The number of people needs a number."));
    steps.PasteRefused(QStringLiteral("166.5 250"),
                       QStringLiteral("The number of people needs a number."));
    EXPECT_EQ(people->iProps(pe::iQuantity), 25);
    steps.PasteStored("ctrl+v", QStringLiteral("250"), 250);
    steps.PasteStored("shift+Insert", QStringLiteral("30"), 30);
    steps.CutAndPasteBack("ctrl+x", 30);
    steps.CutAndPasteBack("shift+Delete", 30);
    steps.MiddleClickPaste(QStringLiteral("12"), 12);
    SaveScreen(QStringLiteral("clipboard-commercial"));
}

} // namespace
} // namespace realinput

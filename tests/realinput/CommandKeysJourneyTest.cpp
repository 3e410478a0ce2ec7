// The command keys in the number boxes of both programs, by real keys: Esc, every Ctrl letter
// but A, C, X and V, Alt with a key, Super with a key, Hyper with a key on a modifier of its
// own and the function keys, each pressed over a stored component's selected number in the
// People box and the summer outdoor temperature box, then Change: the box and the component
// keep the number. Super and Hyper with Backspace and Delete in the residential Job's name
// box: the Job keeps its name.

#include "CommercialJourney.h"
#include "NumberBoxSteps.h"
#include "ResidentialJourney.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "panels/CDesignPanel.h"
#include "panels/CJobPanel.h"
#include "panels/CPeoplePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/TextBox.h"

#include <QLineEdit>

namespace realinput {
namespace {

enum : int { itDesignR = 2 };

// The stored component of the type, the last one added.
std::shared_ptr<CItem> Stored(CProgram& arProgram, int aiType) {
    std::shared_ptr<CItem> found;
    for (const auto& r : arProgram.rModel().rAppWide().rBldg())
        if (r->iType() == aiType)
            found = r;
    return found;
}

class ResidentialCommandKeysJourney : public ResidentialJourney {
protected:
    // The component's node clicked: waits until it is in view.
    void Show(const std::shared_ptr<CItem>& arItem) {
        ClickNode(tree().Item(arItem->sLUID()).Text());
        ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == arItem; }));
    }
};

TEST_F(ResidentialCommandKeysJourney, TheCommandKeysInThePeopleAndTemperatureBoxes) {
    StartWithJobZoneRoom(QStringLiteral("Smith"), QStringLiteral("Upstairs"),
                         QStringLiteral("Bedroom"));
    if (HasFatalFailure())
        return;
    // 14 people in the room.
    const std::shared_ptr<CItem> rPeople = AddPeopleInView(QStringLiteral("14"));
    ASSERT_TRUE(rPeople);
    ASSERT_EQ(rPeople->iProps(0), 14);
    PeopleBoxSteps(rPeople).CommandKeysChangeNothing(14);

    // Design Conditions from the catalogue's first city, its summer outdoor temperature
    // changed to 78.
    ClickNode(QStringLiteral("Smith"));
    Click(ItemButton(itDesignR));
    CDesignPanel& design = drawer().rDesign();
    Click(design.cmdDesUseThisSet->Widget());
    ASSERT_TRUE(WaitUntil([&] { return !design.txtDesCity->Text().isEmpty(); }));
    const int iWithPeople = tree().Count();
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iWithPeople + 1; }));
    const std::shared_ptr<CItem> rDesign = Stored(*mpProgram, itDesignR);
    ASSERT_TRUE(rDesign);
    Show(rDesign);
    if (HasFatalFailure())
        return;
    auto* pSummer = static_cast<QLineEdit*>(design.txtDesOutSummer->Widget());
    NumberBoxSteps summer(
        pSummer, Acd(1), [&] { return int32_t{rDesign->iProps(dpSummerOut)}; },
        [&] { return design.txtDesOutSummer->Text(); });
    summer.SelectAll();
    Type(QStringLiteral("78"));
    summer.Change();
    ASSERT_EQ(rDesign->iProps(dpSummerOut), 78);
    summer.CommandKeysChangeNothing(78);
    SaveScreen(QStringLiteral("command-keys-residential"));
}

// The Job's name box of a stored Job: Super+Backspace, and Hyper+Backspace and Hyper+Delete
// with Hyper on a modifier of its own, each pressed with the caret after the name and with
// the name selected, delete nothing; Change then keeps the name.
TEST_F(ResidentialCommandKeysJourney, SuperAndHyperDeleteNothingInTheJobName) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    Settle(200);
    plat::TextBox& name = *drawer().rJob().txtJob[0];
    auto* pName = static_cast<QLineEdit*>(name.Widget());
    const int iBefore = tree().Count();
    TypeInto(pName, QStringLiteral("Smith"));
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    const std::shared_ptr<CItem> rJob = Stored(*mpProgram, itJob);
    ASSERT_TRUE(rJob);
    ASSERT_EQ(rJob->sProps(0), QStringLiteral("Smith"));
    const auto eachKeyDeletesNothing = [&](const QStringList& aKeys) {
        for (const QString& sKey : aKeys) {
            for (const char* sPlace : {"End", "End shift+Home"}) {
                Click(pName);
                Key(QString::fromLatin1(sPlace));
                Key(sKey);
                Settle();
                EXPECT_EQ(name.Text().toStdString(), "Smith")
                    << sKey.toStdString() << " " << sPlace;
            }
        }
    };
    eachKeyDeletesNothing({QStringLiteral("super+BackSpace")});
    {
        const HyperOnItsOwnModifier hyper;
        ASSERT_TRUE(hyper.bSet) << LastError().toStdString();
        eachKeyDeletesNothing(
            {QStringLiteral("Hyper_L+BackSpace"), QStringLiteral("Hyper_L+Delete")});
        Click(pName);
        SaveScreen(QStringLiteral("super-hyper-job-name"));
    }
    Click(Acd(1));
    Settle(200);
    EXPECT_EQ(rJob->sProps(0).toStdString(), "Smith");
    EXPECT_EQ(tree().Item(rJob->sLUID()).Text().toStdString(), "Smith");
    // Without them the keys delete as ever.
    Click(pName);
    Key(QStringLiteral("End BackSpace"));
    EXPECT_TRUE(WaitUntil([&] { return name.Text() == QStringLiteral("Smit"); }))
        << name.Text().toStdString();
}

class CommercialCommandKeysJourney : public CommercialJourney {};

TEST_F(CommercialCommandKeysJourney, TheCommandKeysInThePeopleAndTemperatureBoxes) {
    namespace pe = CommItemProps::People;
    namespace de = CommItemProps::Design;
    OpenNewJob();
    if (HasFatalFailure())
        return;
    AddNamed(ctJob, QStringLiteral("Clinic"));
    if (HasFatalFailure())
        return;
    AddNamed(ctDesign, QStringLiteral("Design Conditions"));
    if (HasFatalFailure())
        return;
    const std::shared_ptr<CItem> rDesign = Stored(*mpProgram, ctDesign);
    ASSERT_TRUE(rDesign);
    ClickNode(tree().Item(rDesign->sLUID()).Text());
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == rDesign; }));
    plat::TextBox& summerBox = *C().design.txtOutSummer;
    NumberBoxSteps summer(
        static_cast<QLineEdit*>(summerBox.Widget()), Acd(1),
        [&] { return int32_t{rDesign->iProps(de::iSummerOut)}; }, [&] { return summerBox.Text(); });
    summer.SelectAll();
    Type(QStringLiteral("78"));
    summer.Change();
    ASSERT_EQ(rDesign->iProps(de::iSummerOut), 78);
    summer.CommandKeysChangeNothing(78);

    // 14 people.
    ClickNode(QStringLiteral("Clinic"));
    ShowPanel(ctPeople);
    if (HasFatalFailure())
        return;
    plat::TextBox& peopleBox = *C().people.txtPeople;
    TypeInto(peopleBox.Widget(), QStringLiteral("14"));
    const int iBefore = tree().Count();
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    const std::shared_ptr<CItem> rPeople = Stored(*mpProgram, ctPeople);
    ASSERT_TRUE(rPeople);
    ASSERT_EQ(rPeople->iProps(pe::iQuantity), 14);
    ClickNode(tree().Item(rPeople->sLUID()).Text());
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == rPeople; }));
    NumberBoxSteps(
        static_cast<QLineEdit*>(peopleBox.Widget()), Acd(1),
        [&] { return rPeople->iProps(pe::iQuantity); }, [&] { return peopleBox.Text(); })
        .CommandKeysChangeNothing(14);
    SaveScreen(QStringLiteral("command-keys-commercial"));
}

} // namespace
} // namespace realinput

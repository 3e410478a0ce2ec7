#pragma once
// The residential program started for a real-input journey, with its message texts, and
// its panels.

#include "NumberBoxSteps.h"
#include "ProgramJourney.h"

#include "app/modMain.h"
#include "calc/EnumsR.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "panels/CDrawerR.h"
#include "panels/CJobPanel.h"
#include "panels/CPeoplePanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/TextBox.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"

#include <QLineEdit>

namespace realinput {

class ResidentialJourney : public ProgramJourney {
protected:
    // A fresh job folder starts from an empty job list.
    explicit ResidentialJourney(bool abFreshJobFolder = false)
        : ProgramJourney([] { return modMain::Main(ResidentialKit(ResidentialMsgTexts())); },
                         QStringLiteral("Quorvent Jobs"), abFreshJobFolder) {}
    // The program made by aStart, on a residential kit of the journey's own.
    ResidentialJourney(const Start& aStart, bool abFreshJobFolder)
        : ProgramJourney(aStart, QStringLiteral("Quorvent Jobs"), abFreshJobFolder) {}

    CDrawerR& drawer() { return rResidentialKit(*mpProgram).rDrawer(); }

    // The window shown and active, then a job, a zone and a room typed into their panels
    // and added, each waited for in the tree.
    void StartWithJobZoneRoom(const QString& asJob, const QString& asZone, const QString& asRoom) {
        ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
        ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
        Settle(200);
        const int iBefore = tree().Count();
        Click(drawer().rJob().txtJob[0]->Widget());
        Type(asJob);
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
        Click(ItemButton(itZone));
        TypeInto(*drawer().rZone().cmbZoneName, asZone);
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 2; }));
        Click(ItemButton(itRoom));
        TypeInto(*drawer().rRoom().cmbRoomName, asRoom);
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 3; }));
    }
    // People added to the room in view with the count typed into the People box, then
    // their node clicked: waits until they are in view. Null when they could not be added.
    std::shared_ptr<CItem> AddPeopleInView(const QString& asCount) {
        Click(ItemButton(itPeople));
        TypeInto(*drawer().rPeople().cmbPeople, asCount);
        const int iBefore = tree().Count();
        Click(Acd(0));
        if (!WaitUntil([&] { return tree().Count() == iBefore + 1; }))
            return nullptr;
        std::shared_ptr<CItem> people;
        for (const auto& r : mpProgram->rModel().rAppWide().rBldg())
            if (r->iType() == itPeople)
                people = r;
        if (!people)
            return nullptr;
        ClickNode(tree().Item(people->sLUID()).Text());
        EXPECT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == people; }));
        return people;
    }
    // The steps in the People box of the people in view, whose count Change stores.
    NumberBoxSteps PeopleBoxSteps(const std::shared_ptr<CItem>& arPeople) {
        plat::ComboBox& box = *drawer().rPeople().cmbPeople;
        return NumberBoxSteps(
            box.Widget()->findChild<QLineEdit*>(), Acd(1),
            [arPeople] { return arPeople->iProps(0); }, [&box] { return box.Text(); });
    }
};

} // namespace realinput

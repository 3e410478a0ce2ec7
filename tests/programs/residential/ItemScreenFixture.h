#pragma once
// The whole residential program with its own screen half over the real panels (not the
// recording one), and a user's Add: click the owner, press the item button, type into
// the panel, press Add.

#include "BrainFixture.h"

#include "panels/CDrawerR.h"
#include "panels/CItemScreenR.h"
#include "panels/CJobPanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/TextBox.h"
#include "programs/residential/CResidentialKit.h"

#include <functional>

class ItemScreenFixture : public BrainFixture {
protected:
    void SetUp() override {
        mbRealScreen = true;
        BrainFixture::SetUp();
    }
    CDrawerR& drawer() { return rResidentialKit(*program).rDrawer(); }
    CItemScreenR& itemScreen() { return rResidentialKit(*program).rItemScreen(); }
    // Adds a component of the type under the owner (a fresh click on it first; none for
    // the Job) with what the user typed.
    std::shared_ptr<CItem> AddTyped(const std::shared_ptr<CItem>& arOwner, int aiType,
                                    const std::function<void()>& aType) {
        if (arOwner) {
            brain().ForgetLastClickedNode();
            Click(Node(arOwner));
        }
        PressItemButton(aiType);
        aType();
        const int iBefore = store().rBldg().Count();
        brain().EV_AddCurrentObj();
        EXPECT_EQ(store().rBldg().Count(), iBefore + 1);
        std::shared_ptr<CItem> rLast;
        for (const auto& r : store().rBldg())
            rLast = r;
        return rLast;
    }
    // The Job "Smith" with the zone "Main" and the room "Kitchen", all typed.
    void MakeRealHouse() {
        job = AddTyped(nullptr, kJob, [&] { drawer().rJob().txtJob[0]->SetText("Smith"); });
        zone = AddTyped(job, kZone, [&] { drawer().rZone().cmbZoneName->SetText("Main"); });
        room = AddTyped(zone, kRoom, [&] { drawer().rRoom().cmbRoomName->SetText("Kitchen"); });
    }
};

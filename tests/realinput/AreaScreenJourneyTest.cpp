// Area components built on the real main window by real pointer and keys: a slab floor
// whose perimeter box appears when the slab location is clicked, a wall facing north
// chosen on the compass, and a window in it whose compass shows the wall's direction.
// After each Add the stored component is checked. With QV_SCREENSHOT_DIR set, each step
// is saved there as area-<n>.png for a look by eye.

#include "ResidentialJourney.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "panels/CDrawerR.h"
#include "panels/CFloorPanel.h"
#include "panels/CJobPanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CWallPanel.h"
#include "panels/CZonePanel.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/ResidentialEdition.h"
#include "ui/CArea.h"
#include "ui/CPerimeter.h"
#include "ui/CPropList.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>

namespace realinput {
namespace {

enum : int { itFloor = 6, itJob = 9, itRoom = 12, itWall = 14, itWindow = 15, itZone = 16 };

class AreaScreenJourney : public ResidentialJourney {
protected:
    CArea& area() { return mpProgram->rArea(); }
    std::shared_ptr<CItem> Last() {
        std::shared_ptr<CItem> r;
        for (const auto& p : mpProgram->rModel().rAppWide().rBldg())
            r = p;
        return r;
    }
    using ResidentialJourney::TypeInto;
    void TypeInto(plat::TextBox& arBox, const QString& asText) {
        Click(arBox.Widget());
        Key("ctrl+a");
        Type(asText);
        Key("Tab");
    }
    // Clicks the row of a property list that shows the text.
    void ClickRow(CPropList& arList, const QString& asText) {
        QWidget* pOuter = arList.rListBox().Widget();
        QListWidget* w = qobject_cast<QListWidget*>(pOuter);
        if (!w)
            w = pOuter->findChild<QListWidget*>();
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < w->count(); ++i) {
            if (w->item(i)->text() == asText) {
                w->scrollToItem(w->item(i));
                Settle(50);
                const QRect r = w->visualItemRect(w->item(i));
                Click(w->viewport(), QPoint(r.left() + 10, r.center().y()));
                ASSERT_TRUE(WaitUntil([&] { return arList.sSelectedText() == asText; }));
                return;
            }
        }
        ADD_FAILURE() << "no row " << asText.toStdString();
    }
    void AddAndWait() {
        const int iBefore = tree().Count();
        Click(Acd(0));
        ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    }
    void Screenshot(int aiStep) const {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QProcess::execute("import", {"-window", "root",
                                         QDir(dir).filePath(QString("area-%1.png").arg(aiStep))});
    }
};

TEST_F(AreaScreenJourney, SlabFloorWallAndWindow) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    Settle(200);

    // A job, a zone and a room to hold the components.
    Click(drawer().rJob().txtJob[0]->Widget());
    Type("Smith");
    AddAndWait();
    Click(ItemButton(itZone));
    TypeInto(*drawer().rZone().cmbZoneName, "Main");
    AddAndWait();
    Click(ItemButton(itRoom));
    TypeInto(*drawer().rRoom().cmbRoomName, "Kitchen");
    AddAndWait();

    // 1. A slab floor: its perimeter box appears with the slab location.
    Click(ItemButton(itFloor));
    CFloorPanel& floor = drawer().rFloor();
    CPerimeter& perim = mpProgram->rPerim();
    ClickRow(*floor.rLstFloorLoc, "Over unheated basement");
    EXPECT_FALSE(perim.rPicPerim()->Widget()->isVisible());
    ClickRow(*floor.rLstFloorLoc, "Concrete slab on grade");
    ASSERT_TRUE(WaitUntil([&] { return perim.rPicPerim()->Widget()->isVisible(); }));
    EXPECT_GT(floor.rLstFloorInsul->lCount(), 0);
    TypeInto(*area().rTxtArea(), "150");
    TypeInto(*perim.rTxtTotal(), "48.5");
    Screenshot(1);
    AddAndWait();
    std::shared_ptr<CItem> slab = Last();
    ASSERT_EQ(slab->iType(), itFloor);
    EXPECT_EQ(slab->iProps(0), 6);
    EXPECT_FLOAT_EQ(slab->fValStored(1), 48.5f);
    EXPECT_FLOAT_EQ(slab->rAreaInfo()->fArea(), 150.0f);

    // 2. A log wall facing north, 10 ft 6 in by 8 ft.
    Click(ItemButton(itWall));
    CWallPanel& wall = drawer().rWall();
    ClickRow(*wall.rLstWallType, "Logs");
    Click(area().rPicCompass()->Widget(), QPoint(30, 5));
    ASSERT_TRUE(WaitUntil([&] { return area().iDir() == 8; }));
    TypeInto(*area().rTxtFt1(), "10");
    TypeInto(*area().rTxtIn1(), "6");
    TypeInto(*area().rTxtFt2(), "8");
    Click(area().rCmdPlus()->Widget());
    ASSERT_TRUE(WaitUntil([&] { return area().rTxtArea()->Text() == "84 "; }));
    Screenshot(2);
    AddAndWait();
    std::shared_ptr<CItem> north = Last();
    ASSERT_EQ(north->iType(), itWall);
    EXPECT_EQ(north->sProps(0), "N Wall");
    EXPECT_EQ(north->iProps(3), 8);
    EXPECT_FLOAT_EQ(north->rAreaInfo()->fArea(), 84.0f);

    // 3. A window in it: the compass shows the wall's direction, the window keeps none.
    ASSERT_TRUE(WaitUntil([&] { return f().cmdItemButton()(itWindow).Enabled(); }));
    Click(ItemButton(itWindow));
    ASSERT_TRUE(WaitUntil([&] { return area().iDir() == 8; }));
    TypeInto(*area().rTxtArea(), "15");
    Screenshot(3);
    AddAndWait();
    std::shared_ptr<CItem> window = Last();
    ASSERT_EQ(window->iType(), itWindow);
    EXPECT_FLOAT_EQ(window->rAreaInfo()->fArea(), 15.0f);
    EXPECT_EQ(window->rMyParent(), north);
    EXPECT_EQ(area().iDir(), 8);
}

} // namespace
} // namespace realinput

// The commercial results frame in the real commercial program, by real pointer clicks: a
// small calculated job (its Job, Design Conditions, Time of Peak Load, a wall, the
// Infiltration and a People/Vent, added through the controller with their templates'
// values); the Results tab clicked shows the building line and the fourteen category
// rows, and clicks on tree nodes under that tab change the component line to the node's
// component, named by its type. With QV_SCREENSHOT_DIR set, cresults-job.png and
// cresults-people.png are saved there at 1024 x 768 for a look by eye.

#include "CommercialJourney.h"
#include "ProgramJourney.h"

#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CAreaInfo.h"
#include "model/CItem.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TabStrip.h"
#include "programs/commercial/CommercialEdition.h"
#include "ui/CResults.h"

#include <functional>
#include <QTabBar>

namespace realinput {
namespace {

class CommResultsJourney : public CommercialJourney {
protected:
    CResults& results() { return mpProgram->rResults(); }
    // A component of the type under the owner (none for the Job), from its template as
    // aSet leaves it, through the controller's Add; the one the store took last.
    std::shared_ptr<CItem> Add(const std::shared_ptr<CItem>& arOwner, int aiType,
                               const QString& asName,
                               const std::function<void(CItem&)>& aSet = {}) {
        CBrain& brain = mpProgram->rBrain();
        if (arOwner) {
            plat::TreeNode& node = tree().Item(arOwner->sLUID());
            brain.ForgetLastClickedNode();
            tree().SetSelectedItem(&node);
            brain.EV_TreeNodeClick(node);
        }
        brain.EV_ItemButtonClick(f().cmdItemButton()(aiType));
        CAppWide& store = mpProgram->rModel().rAppWide();
        const std::shared_ptr<CItem> rTemplate = store.rDefaultObj(aiType);
        rTemplate->SetsProps(0, asName);
        if (aSet)
            aSet(*rTemplate);
        kit().rScreen().XferMyDataToScreen(*rTemplate);
        brain.EV_AddCurrentObj();
        std::shared_ptr<CItem> rLast;
        for (const auto& r : store.rBldg())
            rLast = r;
        return rLast;
    }
    // The small calculated job of the journeys: Job "Warehouse", its Design Conditions,
    // Time of Peak Load, a north wall, the Infiltration and 20 people.
    std::shared_ptr<CItem> AddJob() {
        auto job = Add(nullptr, ctJob, "Warehouse");
        Add(job, ctDesign, "Design Conditions");
        Add(job, ctTime, "4:00 P.M.");
        Add(job, ctWall, "N Wall", [](CItem& arItem) { arItem.rAreaInfo()->SetfArea(400.0f); });
        Add(job, ctInfilt, "Infilt/Exhaust");
        Add(job, ctPeople, "People/Vent",
            [](CItem& arItem) { arItem.SetiProps(CommItemProps::People::iQuantity, 20); });
        return job;
    }
    // The Results tab clicked by the pointer; waits for the frame.
    void ClickResultsTab() {
        QTabBar* bar = f().TabStrip().TabBar();
        Click(bar, bar->tabRect(1).center());
        ASSERT_TRUE(WaitUntil(
            [&] { return f().bResultsShowing() && results().rResFrame()->Widget()->isVisible(); }));
        Settle(200);
    }
    // Every heading, line and category cell shows whole inside the results frame, each
    // cell at least as tall as its text needs.
    void ExpectEveryRowWhole(const std::string& asWhen) {
        const QWidget* pFrame = results().rResFrame()->Widget();
        const QRect frame(QPoint(0, 0), pFrame->size());
        std::vector<const plat::Label*> cells(results().Headings().begin(),
                                              results().Headings().end());
        cells.insert(cells.end(), results().Lines().begin(), results().Lines().end());
        for (const auto& row : results().Categories())
            cells.insert(cells.end(), row.begin(), row.end());
        for (const plat::Label* pCell : cells) {
            const QWidget* w = pCell->Widget();
            const QRect at(w->mapTo(pFrame, QPoint(0, 0)), w->size());
            EXPECT_TRUE(w->isVisible()) << asWhen << ": " << pCell->Caption().toStdString();
            EXPECT_TRUE(frame.contains(at))
                << asWhen << ": \"" << pCell->Caption().toStdString() << "\" spans " << at.top()
                << ".." << at.bottom() << " in a frame " << frame.height() << " high";
            EXPECT_GE(w->height(), w->fontMetrics().height())
                << asWhen << ": \"" << pCell->Caption().toStdString() << "\" is cut";
        }
    }
    // The component line: name, loss and gain.
    QString sComponentLine() {
        const auto& a = results().Lines();
        return a[0]->Caption() + "|" + a[1]->Caption() + "|" + a[2]->Caption();
    }
};

TEST_F(CommResultsJourney, ResultsTabShowsTheJobAndFollowsTheTree) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    f().SetWindowState(plat::vbNormal);
    Settle(200);
    ResizeByWindowManager(f().Window(), 1024, 768);
    Settle(300);

    auto job = Add(nullptr, ctJob, "Warehouse");
    ASSERT_TRUE(job);
    Add(job, ctDesign, "Design Conditions");
    Add(job, ctTime, "4:00 P.M.");
    Add(job, ctWall, "N Wall", [](CItem& arItem) { arItem.rAreaInfo()->SetfArea(400.0f); });
    auto infilt = Add(job, ctInfilt, "Infilt/Exhaust");
    ASSERT_TRUE(infilt);
    auto people = Add(job, ctPeople, "People/Vent", [](CItem& arItem) {
        arItem.SetiProps(CommItemProps::People::iQuantity, 20);
    });
    ASSERT_TRUE(people);
    ASSERT_EQ(people->iType(), ctPeople);
    ClickNode(QStringLiteral("Warehouse"));
    Settle(150);

    // The Results tab, by the pointer.
    QTabBar* bar = f().TabStrip().TabBar();
    Click(bar, bar->tabRect(1).center());
    ASSERT_TRUE(WaitUntil(
        [&] { return f().bResultsShowing() && results().rResFrame()->Widget()->isVisible(); }));
    Settle(150);
    const plat::Label& msg = *results().MessageLabel();
    EXPECT_FALSE(msg.Visible()) << msg.Caption().toStdString();
    EXPECT_EQ(sComponentLine(), "||");
    const CItem& rJob = *job;
    EXPECT_EQ(results().Lines()[4]->Caption(), CResults::sLoad(rJob.lVal(0)));
    EXPECT_EQ(results().Lines()[5]->Caption(), CResults::sLoad(CResults::llGain(rJob)));
    EXPECT_NE(results().Lines()[5]->Caption(), "0 ");
    ASSERT_EQ(results().Categories().size(), 14u);
    EXPECT_EQ(results().Categories()[13][0]->Caption(), "Miscellaneous  ");
    EXPECT_TRUE(results().Categories()[9][1]->Widget()->isVisible());
    SaveScreen(QStringLiteral("cresults-job"));

    // Clicks on the tree under the Results tab: the line follows the node.
    ClickNode(infilt->sProps(0));
    EXPECT_TRUE(WaitUntil([&] { return sComponentLine().startsWith("Infiltration |"); }))
        << sComponentLine().toStdString();
    ClickNode(people->sProps(0));
    EXPECT_TRUE(WaitUntil([&] {
        return sComponentLine() == "People  |" + CResults::sLoad(people->lVal(0)) + "|" +
                                       CResults::sLoad(CResults::llGain(*people));
    })) << sComponentLine().toStdString();
    EXPECT_TRUE(f().bResultsShowing());
    SaveScreen(QStringLiteral("cresults-people"));
    ClickNode(QStringLiteral("Warehouse"));
    EXPECT_TRUE(WaitUntil([&] { return sComponentLine() == "||"; }))
        << sComponentLine().toStdString();
}

// The window un-maximised on a 1600 x 1000 screen comes up at the smallest size the
// program allows: the Results tab then shows every row whole, Miscellaneous included, in
// the compact grid; maximised again, the larger grid comes back, whole too.
TEST_F(CommResultsJourney, EveryRowShowsWholeInTheSmallestWindow) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    ASSERT_TRUE(ShowActive(f().Window())) << LastError().toStdString();
    AddJob();
    ClickNode(QStringLiteral("Warehouse"));
    f().SetWindowState(plat::vbNormal);
    Settle(200);
    ResizeByWindowManager(f().Window(), 320, 240);
    Settle(300);
    ClickResultsTab();
    if (HasFatalFailure())
        return;
    SaveScreen(QStringLiteral("cresults-smallest"));
    EXPECT_LE(f().Window()->height(), 520) << "the window did not come down to its smallest";
    EXPECT_TRUE(results().bCompact());
    EXPECT_EQ(results().Categories()[13][0]->Caption(), "Miscellaneous  ");
    ExpectEveryRowWhole("smallest window");

    f().SetWindowState(plat::vbMaximized);
    ASSERT_TRUE(WaitUntil([&] { return f().Window()->height() > 800; }, 5000));
    Settle(300);
    SaveScreen(QStringLiteral("cresults-maximised"));
    EXPECT_FALSE(results().bCompact());
    ExpectEveryRowWhole("maximised");
}

} // namespace
} // namespace realinput

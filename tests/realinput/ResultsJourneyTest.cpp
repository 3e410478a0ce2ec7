// The results frame and the message line in the real program under real pointer moves:
// a small computed house under the Results tab; pointing at the frame shows its help
// text, pointing at the tree the guidance, and a component in error shows its finding on
// both. With QV_SCREENSHOT_DIR set, results.png, msg-help.png and msg-error.png are saved
// there (whole-screen pictures) for a look by eye.

#include "RealInput.h"

#include "app/CProgram.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TreeView.h"
#include "programs/residential/CResidentialKit.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialMsgTexts.h"
#include "ui/CResults.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QWidget>

namespace realinput {
namespace {

// The residential type codes used here.
enum Type : int { itDesign = 2, itInfilt = 8, itJob = 9, itRoom = 12, itWall = 14, itZone = 16 };

class ResultsJourney : public ::testing::Test {
protected:
    ResultsJourney() {
        mpProgram = modMain::Main(ResidentialKit(ResidentialMsgTexts()));
        mpProgram->SetProgramEnd([] {});
    }
    ~ResultsJourney() override { mpProgram->rMain().Unload(); }

    std::shared_ptr<CItem> Add(int aiType, const QString& asName,
                               const std::shared_ptr<CItem>& arParent = nullptr) {
        auto r = mpProgram->rModel().rNewItem(aiType, QStringLiteral("fixed"));
        r->SetsLUID(QStringLiteral("RJ%1").arg(++miNext, 10, 10, QLatin1Char('0')));
        r->SetsProps(0, asName);
        mpProgram->rModel().rAppWide().AddToBldg(r);
        plat::TreeNodes& nodes = mpProgram->rMain().Tree().Nodes();
        if (arParent)
            nodes.Add(arParent->sLUID(), plat::tvwChild, r->sLUID(), asName).SetTag(aiType);
        else
            nodes.Add(QString(), plat::tvwLast, r->sLUID(), asName).SetTag(aiType);
        return r;
    }
    void Screenshot(const char* asName) const {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QProcess::execute("import", {"-window", "root", QDir(dir).filePath(asName)});
    }
    QString Heading() { return mpProgram->rMain().lblMsgHeading().Caption(); }
    QString Text() { return mpProgram->rMain().lblMsg().Caption(); }

    std::unique_ptr<CProgram> mpProgram;
    int miNext = 0;
};

TEST_F(ResultsJourney, LineFollowsThePointer) {
    ASSERT_TRUE(WaitForWindowManager()) << LastError().toStdString();
    frmMain& f = mpProgram->rMain();
    ASSERT_TRUE(ShowActive(f.Window())) << LastError().toStdString();

    // A small house, calculated.
    auto job = Add(itJob, "My House");
    auto design = Add(itDesign, "Design Conditions", job);
    for (auto [slot, value] :
         {std::pair{0, 0}, {1, 0}, {2, 95}, {3, 0}, {4, 75}, {5, 70}, {6, 110}, {7, 2}, {8, 50}})
        design->SetiProps(static_cast<int16_t>(slot), value);
    auto infilt = Add(itInfilt, "Infiltration", job);
    infilt->SetiProps(0, 2);
    infilt->SetiProps(2, 1);
    auto zone = Add(itZone, "Zone 1", job);
    auto room = Add(itRoom, "All Rooms", zone);
    auto wall = Add(itWall, "N Wall", room);
    for (auto [slot, value] : {std::pair{0, 1}, {1, 3}, {2, 1}, {3, 8}})
        wall->SetiProps(static_cast<int16_t>(slot), value);
    wall->rAreaInfo()->SetfArea(320.0f);
    rResidentialKit(*mpProgram).rCalc().CalcBldgHLHG();
    plat::TreeNodes& nodes = f.Tree().Nodes();
    nodes.SetSelectedItem(&nodes(job->sLUID()));

    // The Results tab shows the frame.
    CResults& results = mpProgram->rResults();
    results.LoadControls();
    f.TabStrip().SetSelectedItem(&f.TabStrip().Tabs(2));
    results.rResFrame()->SetVisible(true);
    results.rResFrame()->ZOrder(0);
    results.DrawControls();
    results.Display();
    mpProgram->rBrain().SetrObjInView(job);
    Settle(150);
    EXPECT_EQ(results.Lines()[0]->Caption(), "My House  ");
    EXPECT_FALSE(results.MessageLabel()->Visible());
    Screenshot("results.png");

    MoveTo(results.Categories()[2][1]->Widget());
    EXPECT_TRUE(WaitUntil([&] { return Heading() == "Results:"; })) << Heading().toStdString();
    EXPECT_TRUE(Text().endsWith("To print reports, select Reports on the menu."));
    Screenshot("msg-help.png");

    MoveTo(f.Tree().Widget());
    EXPECT_TRUE(WaitUntil([&] { return Heading() == "What's Next?"; })) << Heading().toStdString();

    // A component in error: its finding on every control, the tree included.
    mpProgram->rMsgMngr().HaveError("GrossAreaZero", *wall, 1, 0);
    mpProgram->rBrain().SetrObjInView(wall);
    MoveTo(results.Categories()[3][1]->Widget());
    EXPECT_TRUE(WaitUntil([&] { return Heading() == "N Wall Error:"; })) << Heading().toStdString();
    MoveTo(f.Tree().Widget());
    EXPECT_TRUE(WaitUntil([&] { return Heading() == "N Wall Error:"; }));
    EXPECT_TRUE(Text().trimmed().startsWith("This wall has 0 or less for its area."));
    Screenshot("msg-error.png");
}

} // namespace
} // namespace realinput

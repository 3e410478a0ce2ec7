// The panel kit as both programs use it: their panel builders on the shared lifecycle
// (a type's panel built once in its frame, laid out again at every call, built before its
// first layout, nothing for a code outside the types or without a frame, the results frame
// with the Job panel) and their screen halves' fill and read-back over their transfer
// tables. One table of the programs drives every check.

#include "calc/EnumsR.h"
#include "commercial/panels/CItemScreenC.h"
#include "commercial/panels/PanelPartsC.h"
#include "model/CItem.h"
#include "panels/CItemScreenR.h"
#include "panels/CJobPanel.h"
#include "panels/PanelPartsR.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCleaner.h"
#include "ui/CSmartSelect.h"
#include "ui/IItemScreen.h"
#include "ui/IResultsFrame.h"
#include "ui/PanelFrames.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct NoSignals : IEditSignals {
    void bACDRedEnabled(bool) override {}
    void bEqualsRedEnabled(bool) override {}
    void AdjustRedACD(bool) override {}
};

// The results frame a program's builder is made with: the test's, once it gives one.
struct ResultsSlot : IResultsFrame {
    IResultsFrame* pTo = nullptr;
    void LoadFrame() override {
        if (pTo)
            pTo->LoadFrame();
    }
    void LoadControls() override {
        if (pTo)
            pTo->LoadControls();
    }
    void DrawControls() override {
        if (pTo)
            pTo->DrawControls();
    }
};

// One program's window, panel builder and screen half, and what the checks ask of them.
class ProgramPanels {
public:
    virtual ~ProgramPanels() = default;
    // Where the builder finds the frames, when the test says (else the window's own).
    std::function<plat::Frame*(int)> framesFrom;
    ResultsSlot results;
    virtual CPanelBuilder& rBuilder() = 0;
    virtual frmMain& rMain() = 0;
    virtual IItemScreen& rScreen() = 0;
    // The builder finds frames made by the screen half, as in the program.
    virtual void FramesFromTheScreen() = 0;
    // A component of the type, kept by the program's model.
    virtual std::unique_ptr<CItem> Item(int aiType) = 0;
    // The Job panel's box of a text slot.
    virtual plat::TextBox* JobBox(size_t aiSlot) = 0;
    // The controls made so far, of the kinds every panel makes.
    int iControls() {
        return rMain().lblStep().Count() + rMain().lst().Count() + rMain().ListCmb().Count();
    }
};

// What both programs' panels share over their panel window: the window, the frames the
// screen half makes, and components of the program's model named by a letter and the type.
template <class Parts, char Letter>
class PanelsOn : public ProgramPanels, public PanelWindow<Parts> {
public:
    frmMain& rMain() override { return this->mMain; }
    void FramesFromTheScreen() override {
        framesFrom = [this](int aiType) { return mScreenFrames.pFrame(aiType); };
    }
    plat::Frame* pFrame(int aiType) override {
        return framesFrom ? framesFrom(aiType) : this->Frame(aiType);
    }
    std::unique_ptr<CItem> Item(int aiType) override {
        return std::make_unique<CItem>(this->mModel, aiType,
                                       QLatin1Char(Letter) + QString::number(aiType));
    }

protected:
    PanelFrames mScreenFrames{this->mEdition};
    CSmartSelect mSmart;
};

class ResidentialPanels : public PanelsOn<PanelPartsR, 'R'> {
public:
    CPanelBuilder& rBuilder() override { return mBuilder; }
    IItemScreen& rScreen() override { return mItemScreen; }
    plat::TextBox* JobBox(size_t aiSlot) override { return mBuilder.rJob().txtJob.at(aiSlot); }

private:
    CDrawerR mBuilder{mMain, mRunTimeUI, PanelShared{*this, mArea, mPerim, results},
                      CDrawerR::Catalogues{mCalc, mDesign, mDesignLists, mChoices}};
    NoSignals mSignals;
    CItemScreenR mItemScreen{
        mMain,    mRunTimeUI,
        mModel,   mScreenFrames,
        mBuilder, mCleaner,
        mSignals, CItemScreenR::Parts{mCalc, mSmart, mDesign, mChoices, mArea, mPerim}};
};

class CommercialPanels : public PanelsOn<PanelPartsC, 'C'> {
public:
    CPanelBuilder& rBuilder() override { return mBuilder; }
    IItemScreen& rScreen() override { return mItemScreen; }
    plat::TextBox* JobBox(size_t aiSlot) override {
        return mBuilder.rControls().job.txt.at(aiSlot);
    }

private:
    CPanelsC mBuilder{mMain,
                      mRunTimeUI,
                      mEdition,
                      mCalc,
                      PanelShared{*this, mArea, mPerim, results},
                      CPanelsC::Parts{mController, mVolume, mDesign, mDesignLists}};
    NoSignals mSignals;
    CItemScreenC mItemScreen{
        mMain,    mRunTimeUI, mEdition, mScreenFrames,
        mBuilder, mSignals,   mCleaner, CItemScreenC::Parts{mArea, mVolume, mSmart}};
};

struct Program {
    const char* sName;
    std::function<std::unique_ptr<ProgramPanels>()> make;
    int iFirstType;
    int iLastType;
    // Codes that are none of the program's types.
    std::vector<int> aOutside;
    int iJob;
    // A type other than the Job.
    int iOther;
    // A type the frame lookup finds no frame for when it answers none.
    int iNoFrame;
};

const Program kPrograms[] = {
    {"Residential",
     [] { return std::unique_ptr<ProgramPanels>(new ResidentialPanels); },
     1,
     16,
     {0, 17, -3, 1000},
     itJob,
     itZone,
     itZone},
    {"Commercial",
     [] { return std::unique_ptr<ProgramPanels>(new CommercialPanels); },
     0,
     CPanelsC::kTypes - 1,
     {-1, 15, 16, 1000},
     ctJob,
     ctTime,
     ctWall},
};

class PanelKitPrograms : public ::testing::TestWithParam<Program> {
protected:
    const Program& program = GetParam();
    std::unique_ptr<ProgramPanels> panels = program.make();
    CPanelBuilder& builder = panels->rBuilder();
};

TEST_P(PanelKitPrograms, EachTypeIsBuiltOnceAndLaterCallsOnlyLayItOutAgain) {
    for (int type = program.iFirstType; type <= program.iLastType; ++type) {
        EXPECT_FALSE(builder.bLoaded(type)) << type;
        builder.LoadControls(type);
        builder.DrawControls(type);
        EXPECT_TRUE(builder.bLoaded(type)) << type;
    }
    const int controls = panels->iControls();
    for (int type = program.iFirstType; type <= program.iLastType; ++type) {
        builder.LoadControls(type);
        builder.DrawControls(type);
    }
    EXPECT_EQ(panels->iControls(), controls);
}

TEST_P(PanelKitPrograms, ALayoutWithoutABuildBuildsFirst) {
    const int controls = panels->iControls();
    builder.DrawControls(program.iOther);
    EXPECT_TRUE(builder.bLoaded(program.iOther));
    EXPECT_GT(panels->iControls(), controls);
}

TEST_P(PanelKitPrograms, CodesOutsideTheTypesOrWithoutAFrameDoNothing) {
    const int controls = panels->iControls();
    for (int type : program.aOutside) {
        builder.LoadControls(type);
        builder.DrawControls(type);
        EXPECT_FALSE(builder.bLoaded(type)) << type;
    }
    panels->framesFrom = [](int) -> plat::Frame* { return nullptr; };
    builder.LoadControls(program.iNoFrame);
    builder.DrawControls(program.iNoFrame);
    EXPECT_FALSE(builder.bLoaded(program.iNoFrame));
    EXPECT_EQ(panels->iControls(), controls);
}

// The Job panel builds and lays out the results frame with its own controls; no other
// panel touches it.
TEST_P(PanelKitPrograms, TheJobPanelCarriesTheResultsFrame) {
    struct Results : IResultsFrame {
        QStringList calls;
        void LoadFrame() override { calls << "Frame"; }
        void LoadControls() override { calls << "Load"; }
        void DrawControls() override { calls << "Draw"; }
    } results;
    panels->results.pTo = &results;
    builder.LoadControls(program.iJob);
    builder.DrawControls(program.iJob);
    builder.DrawControls(program.iJob);
    builder.DrawControls(program.iOther);
    EXPECT_EQ(results.calls, QStringList({"Load", "Draw", "Draw"}));
}

TEST_P(PanelKitPrograms, TheJobTextsGoToTheirBoxesAndBack) {
    panels->FramesFromTheScreen();
    IItemScreen& screen = panels->rScreen();
    std::unique_ptr<CItem> job = panels->Item(program.iJob);
    job->SetsProps(0, QStringLiteral("Smith residence"));
    job->SetsProps(1, QStringLiteral("12 Elm Street"));

    // No panel yet: nothing is read.
    screen.UpdateMeFromScreen(*job);
    EXPECT_EQ(job->sProps(0), "Smith residence");

    job->SetCWbNeedsRedraw(true);
    screen.XferMyDataToScreen(*job);
    ASSERT_TRUE(builder.bLoaded(program.iJob));
    EXPECT_EQ(panels->JobBox(0)->Text(), "Smith residence");
    EXPECT_EQ(panels->JobBox(1)->Text(), "12 Elm Street");

    panels->JobBox(1)->SetText(QStringLiteral("14 Elm Street"));
    screen.UpdateMeFromScreen(*job);
    EXPECT_EQ(job->sProps(1), "14 Elm Street");
    // A job without a name is given one that says so.
    panels->JobBox(0)->SetText(QString());
    screen.UpdateMeFromScreen(*job);
    EXPECT_EQ(job->sProps(0), "Job name is missing");

    // Another component of the type, through the same rows.
    std::unique_ptr<CItem> other = panels->Item(program.iJob);
    other->SetsProps(0, QStringLiteral("Jones office"));
    screen.XferMyDataToScreen(*other);
    EXPECT_EQ(panels->JobBox(0)->Text(), "Jones office");
    EXPECT_EQ(panels->JobBox(1)->Text(), "");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, PanelKitPrograms, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& arInfo) {
                             return std::string(arInfo.param.sName);
                         });

} // namespace

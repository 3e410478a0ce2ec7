#pragma once
// One program's panels in a loaded main window, as the panel tests of both programs build
// them: the screen metrics fixed by the test (15 twips per pixel unless a test overrides),
// the program's edition and model, a controller that says which component is in view, the
// main window with its run-time machinery and key filter, the design catalogue's lists,
// and a TypeFra frame per type sized like the largest panel frame (9360 x 7185 twips),
// made on first use. What differs between the programs is a parts class (PanelPartsR,
// PanelPartsC): its edition and store, its types, its calculation, design catalogue and
// panel builder, how the main window is wired before it loads and the builder after, and
// how a type's panel is shown.
//
// A parts class has
//   static const Edition& rEdition();  static CModel::StoreMaker MakeStore();
//   static constexpr int kFirstType, kLastType;  static constexpr char kItemPrefix;
//   static constexpr bool kWindowKeyFilter;  (the main window's boxes go through the key
//   filter)
//   explicit Parts(PanelWindowCore&);  void BeforeLoad();  void AfterLoad();
//   void BeforeUnload();
// and whatever its tests reach (its builder, its Show).

#include "design/DesignPanelLists.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/ListControl.h"
#include "platform/widgets/Screen.h"
#include "ui/CCleaner.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"
#include "ui/PanelFrames.h"
#include "ui/RecordingController.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <QStringList>
#include <vector>

// Says which component is in view.
class InViewController : public RecordingController {
public:
    CItem* pInView = nullptr;
    CItem* pObjInView() const override { return pInView; }
};

// What every program's panel window holds; its frames are the ones the program's panel
// builder finds.
struct PanelWindowCore : IPanelFrames {
    PanelWindowCore(const Edition& aEdition, const CModel::StoreMaker& aMakeStore,
                    int aiTwipsPerPixel, int aiWidthPixels, int aiFirstType, int aiLastType,
                    char acItemPrefix, bool abWindowKeyFilter)
        : mScreen(aiTwipsPerPixel, aiWidthPixels, 768), mEdition(aEdition),
          mModel(aEdition, aMakeStore), mMain(mEdition, {.rKeys = rWindowKeys(abWindowKeyFilter)}),
          mFrames(static_cast<size_t>(aiLastType) + 1), miFirstType(aiFirstType),
          miLastType(aiLastType), mcItemPrefix(acItemPrefix),
          mItems(static_cast<size_t>(aiLastType) + 1) {}
    PanelWindowCore(const PanelWindowCore&) = delete;
    PanelWindowCore& operator=(const PanelWindowCore&) = delete;

    // The key filter the main window's boxes go through: the window's own, or none.
    const IKeyFilter& rWindowKeys(bool abOn) const {
        if (abOn)
            return mCleaner;
        return CNoKeyFilter::rShared();
    }
    plat::Frame* pFrame(int aiType) override { return Frame(aiType); }
    // The type's frame, made on first use at the largest panel size; none for a code
    // outside the program's types.
    plat::Frame* Frame(int aiType) {
        if (aiType < miFirstType || aiType > miLastType)
            return nullptr;
        plat::Frame*& p = mFrames[static_cast<size_t>(aiType)];
        if (!p) {
            p = &mRunTimeUI.rLoadTypeFrame();
            p->Move(0, 0, CRunTimeUI::kMaxFrameWidth, CRunTimeUI::kMaxFrameHeight);
        }
        return p;
    }
    // A component of the type, made on first use and kept.
    CItem& Item(int aiType) {
        auto& p = mItems.at(static_cast<size_t>(aiType));
        if (!p)
            p = std::make_unique<CItem>(
                mModel, aiType, QString(QLatin1Char(mcItemPrefix)) + QString::number(aiType));
        return *p;
    }

    static QStringList Items(const plat::ListControl& arList) {
        QStringList s;
        for (int i = 0; i < arList.ListCount(); ++i)
            s << arList.List(i);
        return s;
    }
    static std::vector<int32_t> Data(const plat::ListControl& arList) {
        std::vector<int32_t> v;
        for (int i = 0; i < arList.ListCount(); ++i)
            v.push_back(arList.ItemData(i));
        return v;
    }

    plat::ScreenOverride mScreen;
    const Edition& mEdition;
    CModel mModel;
    InViewController mController;
    CCleaner mCleaner;
    frmMain mMain;
    CRunTimeUI mRunTimeUI{mMain, mEdition};
    DesignPanelLists mDesignLists;
    // Each type's frame once made, by type code.
    std::vector<plat::Frame*> mFrames;

private:
    int miFirstType;
    int miLastType;
    char mcItemPrefix;
    std::vector<std::unique_ptr<CItem>> mItems;
};

// The main window loaded with the program's parts wired around it.
template <class Parts> struct PanelWindow : PanelWindowCore, Parts {
    explicit PanelWindow(int aiTwipsPerPixel = 15, int aiWidthPixels = 1024)
        : PanelWindowCore(Parts::rEdition(), Parts::MakeStore(), aiTwipsPerPixel, aiWidthPixels,
                          Parts::kFirstType, Parts::kLastType, Parts::kItemPrefix,
                          Parts::kWindowKeyFilter),
          Parts(static_cast<PanelWindowCore&>(*this)) {
        Parts::BeforeLoad();
        mMain.Load();
        Parts::AfterLoad();
    }
    ~PanelWindow() {
        Parts::BeforeUnload();
        if (mMain.IsLoaded())
            mMain.Unload();
    }
};

template <class Parts> class PanelFixture : public ::testing::Test, public PanelWindow<Parts> {};

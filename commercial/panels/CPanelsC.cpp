/*
 * Implements the commercial panel builder. For a type code, MakeLoader creates a fresh panel
 * builder, and Load or Draw runs it over a context assembled from the shared part and this
 * object's registry, calculator, list filler and run parts. Load also captions the frame and tags
 * the Floor frame, and after the Job panel it loads the results frame. Draw lays out the results
 * frame after the Job panel. The destructor detaches the Design panel's state and city lists from
 * the catalogue record.
 */
#include "commercial/panels/CPanelsC.h"

#include "commercial/calc/CommItemProps.h"
#include "commercial/panels/CLoaderCeiling.h"
#include "commercial/panels/CLoaderDesign.h"
#include "commercial/panels/CLoaderDoor.h"
#include "commercial/panels/CLoaderDuct.h"
#include "commercial/panels/CLoaderFloor.h"
#include "commercial/panels/CLoaderInfilt.h"
#include "commercial/panels/CLoaderJob.h"
#include "commercial/panels/CLoaderLights.h"
#include "commercial/panels/CLoaderMisc.h"
#include "commercial/panels/CLoaderPartition.h"
#include "commercial/panels/CLoaderPeople.h"
#include "commercial/panels/CLoaderSkylight.h"
#include "commercial/panels/CLoaderTime.h"
#include "commercial/panels/CLoaderWall.h"
#include "commercial/panels/CLoaderWindow.h"
#include "design/DesignPanelLists.h"
#include "model/Edition.h"
#include "platform/widgets/Frame.h"
#include "ui/CChoiceBox.h"
#include "ui/CRunTimeUI.h"
#include "ui/CTempDiff.h"
#include "ui/IMainController.h"
#include "ui/IResultsFrame.h"

CPanelsC::CPanelsC(frmMain& arMain, CRunTimeUI& arRunTimeUI, const Edition& arEdition,
                   CCalcC& arCalc, const PanelShared& arShared, const Parts& arParts)
    : CPanelBuilder(arMain, arRunTimeUI, 0, kTypes - 1, arShared), mrEdition(arEdition),
      mrCalc(arCalc), mParts(arParts), mLists(arCalc, mControls, arRunTimeUI, arShared.rPerimeter) {
}

CPanelsC::~CPanelsC() {
    // The catalogue must not reach lists that are gone.
    DesignPanelLists& lists = mParts.rDesignLists;
    // Each pointer is cleared only when it still points at this object's list, so lists registered
    // from elsewhere are left in place.
    if (lists.rStateCmb == mControls.design.pStateList.get())
        lists.rStateCmb = nullptr;
    if (lists.rCityCmb == mControls.design.pCityList.get())
        lists.rCityCmb = nullptr;
}

// There is one case for each commercial type, kTypes (15) in all; any other code yields nullptr.
std::unique_ptr<IPanelC> CPanelsC::MakeLoader(int32_t aiType) {
    switch (aiType) {
    case ctCeiling:
        return std::make_unique<CLoaderCeiling>();
    case ctDesign:
        return std::make_unique<CLoaderDesign>();
    case ctDoor:
        return std::make_unique<CLoaderDoor>();
    case ctDuct:
        return std::make_unique<CLoaderDuct>();
    case ctFloor:
        return std::make_unique<CLoaderFloor>();
    case ctInfilt:
        return std::make_unique<CLoaderInfilt>();
    case ctJob:
        return std::make_unique<CLoaderJob>();
    case ctLights:
        return std::make_unique<CLoaderLights>();
    case ctMisc:
        return std::make_unique<CLoaderMisc>();
    case ctPartition:
        return std::make_unique<CLoaderPartition>();
    case ctPeople:
        return std::make_unique<CLoaderPeople>();
    case ctSkylight:
        return std::make_unique<CLoaderSkylight>();
    case ctTime:
        return std::make_unique<CLoaderTime>();
    case ctWall:
        return std::make_unique<CLoaderWall>();
    case ctWindow:
        return std::make_unique<CLoaderWindow>();
    default:
        return nullptr;
    }
}

PanelContextC CPanelsC::Context(const PanelContext& arShared) {
    // The object in view is read from the controller at each call, so every Load or Draw sees the
    // current one.
    return PanelContextC(arShared, mControls, mrCalc, mLists, mParts.rVolume, mParts.rDesign,
                         mParts.rDesignLists, mParts.rController.pObjInView());
}

void CPanelsC::Load(int32_t aiType, const PanelContext& arShared) {
    PanelContextC ctx = Context(arShared);
    plat::Frame& frame = ctx.rFrame;
    // A negative code turns into a very large size_t, so it fails the range check just like a code
    // past the key list, and the caption ends with an empty key.
    const size_t iKey = static_cast<size_t>(aiType);
    frame.SetCaption(QStringLiteral("Frame: ") +
                     (iKey < mrEdition.asTypeKeys.size() ? mrEdition.asTypeKeys[iKey] : QString()));
    MakeLoader(aiType)->LoadControls(ctx);
    if (aiType == ctFloor)
        frame.SetTag(QStringLiteral("Floor"));
    if (aiType == ctJob)
        rResults().LoadControls();
}

void CPanelsC::Draw(int32_t aiType, const PanelContext& arShared) {
    PanelContextC ctx = Context(arShared);
    MakeLoader(aiType)->DrawControls(ctx);
    if (aiType == ctJob)
        rResults().DrawControls();
}

#pragma once
// The commercial program without a window, over the commercial engine kit (CEngineC: its
// store, item rules, nodes placed by the backward scan of the type order, the calculation
// reaching the tree through the host), with settings under the program's own name unless
// a run gives others. TCalc is CCalcC, or NoCalc for a run of the model alone; TFiles the
// job files (CDataMgr in the commercial format, or a test's own).

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CEngineC.h"
#include "model/CDataMgr.h"
#include "programs/commercial/CommercialEdition.h"
#include "support/HeadlessProgram.h"

template <class TCalc = CCalcC, class TFiles = CDataMgr>
class HeadlessCommercial : public HeadlessProgram<CEngineC, TCalc, TFiles> {
    using Base = HeadlessProgram<CEngineC, TCalc, TFiles>;

public:
    // The calculation's findings go to arSink.
    explicit HeadlessCommercial(HeadlessSettings aSettings = HeadlessSettings(sAppName()),
                                IHostPrompts* apPrompts = nullptr,
                                IMsgSink& arSink = CNoMsgSink::rShared())
        : Base(CEngineC(CommercialEdition()), std::move(aSettings), apPrompts, arSink) {}

    CAppWideC& Store() { return static_cast<CAppWideC&>(this->Model.rAppWide()); }

    // The name the commercial program keeps its settings under.
    static QString sAppName() { return CommercialEdition().sAppName; }
};
